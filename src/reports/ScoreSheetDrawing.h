#pragma once
// The score sheets that are drawn rather than written: the pre-printed form A (kind 5: the week,
// the lanes, the names and the chosen figures set into the fields of a printed form) and the
// card-stock sheet (kind 6: the whole sheet drawn with its rules and captions). Two teams, the
// two of a pair, share a page: the first on the upper half, the second on the lower. Every
// position comes from the layout tables in millimetres below.

#include <optional>

#include "reports/ScoreSheets.h"
#include "reports/SheetDrawing.h"

namespace tolvane {

// The card-stock sheet of one team, in millimetres from the top-left corner of its half page.
struct CardLayout {
    double left = 12, right = 203.9; // the outer frame
    double top = 10;
    double bandHeight = 11;    // the LEAGUE / DATE / WEEK / LANES band and the TEAM band
    double headingHeight = 7;  // the column captions
    double rowHeight = 7.5;    // a bowler row at most (rows shrink to fit the half page)
    double bottomSpace = 22;   // below the table: POINTS WON and the comment
    double playersWidth = 60;  // PLAYERS
    double avgWidth = 16;      // AVG
    double handicapWidth = 20; // HANDICAP
    double totalWidth = 22;    // TOTALS (the game columns share what is left)
    double leagueWidth = 88;   // the band's cells: LEAGUE, DATE, WEEK, then LANES
    double dateWidth = 36;
    double weekWidth = 20;
    double pointsWidth = 60;    // POINTS WON, at the right under the table
    double captionPoints = 6.5; // the captions in the corner of a cell
    double valuePoints = 11;    // what is printed into a cell
    double headingPoints = 8;
    double rule = 0.35, frameRule = 0.7;
};
inline constexpr CardLayout CardStockLayout{};

// The fields of pre-printed form A of one team, in millimetres from the top-left corner of its
// half page: the baseline of each line and where its items stand.
struct FormALayout {
    double headerY = 16; // week and lanes
    double weekX = 150, lanesX = 185;
    double teamY = 27, teamX = 25;
    double firstRowY = 42, rowStep = 7.2;
    double nameX = 18, nameWidth = 70;
    double handicapRight = 102, averageRight = 117; // right ends of the figures
    double totalsGap = 2;                           // extra space above the totals row
};
inline constexpr FormALayout FormASheetLayout{};

// Kinds 5 and 6. With selective printing the prompter is asked about each pair ("Skip these two
// teams?"; Yes skips it); nothing when the options ask for another kind.
std::optional<SheetDrawing> DrawScoreSheets(const ScoreSheetInput& in, Prompter& prompter);

} // namespace tolvane
