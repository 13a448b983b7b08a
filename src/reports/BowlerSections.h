#pragma once
// The lower sections of the standing sheet: the bowler standings, two teams side by side with
// every bowler's pins, games, average and an extra figure of the league's choice, a totals line
// per team; and the subs, two to a line or one to a line with the phone number.
//
// The bowler section is text with marker lines that become colour changes in the rich report:
// "#~~#" before a team heading line (black, the lines after it blue), "~##~" before a totals line
// (dark red), "~#~#" before the bowler lines of teams without a heading (blue).

#include <string>
#include <string_view>
#include <vector>

#include "reports/RichSheet.h"
#include "reports/SheetNames.h"
#include "store/LeagueConstants.h"
#include "store/WeekState.h"

namespace tolvane {

inline constexpr std::string_view TeamHeadingMarker = "#~~#";
inline constexpr std::string_view TotalsMarker = "~##~";
inline constexpr std::string_view BlueMarker = "~#~#";

// The extra column between a name and the pins (LastColumnKind 1..16; 0 is taken as 2).
struct ExtraColumn {
    int choice = 2;
    std::string heading; // written over the heading line
    int shift = 0;       // the figure starts at column 20 - shift (60 - shift on the right)
    int width = 6;       // names are cut to 24 - width characters
};
// The column of the bowler section, and of the sub section (where the choice may differ).
ExtraColumn bowlerExtraColumn(const LeagueConstants& c, int lastColumnKind);
ExtraColumn subExtraColumn(const LeagueConstants& c, int lastColumnKind);

// The figure a bowler's line shows in the extra column.
std::string extraFigure(const ExtraColumn& column, const BowlerLine& b, const LeagueConstants& c);

// The heading of the bowler section and its 79 "=".
std::string PrintBowlerStandingsHeader(const LeagueConstants& c, int lastColumnKind);

// What the bowler section reads besides the league's constants.
struct BowlerSectionInput {
    const WeekState& week;
    const LeagueConstants& constants;
    const SheetNames& names;
    std::vector<int> teamOrder; // the week's bowling order, places 1..NumTeams
    std::vector<int> lanes;     // the lane number of each lane position (index 0 = position 1)
};

// The bowler lines with their marker lines.
std::string PrintBowlerStandings(const BowlerSectionInput& in);

// Copies marked text into the rich report: markers are dropped, the line after a marker starts a
// segment of its colour.
void MarkedTextToRtf(RichSheet& out, std::string_view markedText);

// The subs: nothing when the league leaves them off; two empty paragraphs when no sub is
// shown; else a red heading segment and a blue segment with the subs sorted by sex code and name
// (BLIND and VACANT placeholders and hidden subs are never listed).
void PrintSubsSection(RichSheet& out, const WeekState& week, const LeagueConstants& c,
                      const SheetNames& names);

} // namespace tolvane
