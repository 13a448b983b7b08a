#pragma once
// The high-score sections of the standing sheet: the league's high-score lists (HighTable) printed
// as a grid of scratch and handicap games and series per group (teams, then the four classes of
// people), or in one of the two mixed layouts that set one kind of team highs beside the other
// kind of bowler highs. Also the table of last week's top scores, built from the week's games
// alone on a copy, so the league's own table is never changed by printing it.

#include <string>
#include <string_view>

#include "reports/RichSheet.h"
#include "reports/SheetNames.h"
#include "scoring/HighScores.h"
#include "store/HighTable.h"
#include "store/LeagueConstants.h"
#include "store/WeekState.h"

namespace tolvane {

enum class HighsLayout { Grid, BowlerFirst, TeamFirst };
HighsLayout highsLayout(HighsKinds kinds);

// The grid's heading line for the kinds (empty when both are 0).
std::string highsGridHeading(HighsKinds kinds, bool seriesFirst);

// One high-score section as text: the optional title line, the heading lines and the rows.
struct HighsSection {
    std::string title;   // "<title at column 30>" line, or empty
    std::string heading; // heading line(s); the grid adds 79 "="
    std::string rows;
};

// Builds the section from `table`. Hidden entries (negative scores) and empty ones print blank and
// add nothing to a line's total; a grid rank line is printed only when its scores add up to more
// than 0.
HighsSection PrintHighsSection(const HighTable& table, const LeagueConstants& c, int teamHighsKind,
                               const SheetNames& names, std::string_view title = {});

// The section's segments: the title (red), the heading (red) and the rows (green).
void writeHighsSection(RichSheet& out, const HighsSection& section);

// The week's own top scores: an empty table filled from the games of the week alone (what
// posting folds into the season's table) and ordered by the precedence rules. The week is not
// changed.
HighTable lastWeekHighTable(const WeekState& week, const LeagueConstants& c);

} // namespace tolvane
