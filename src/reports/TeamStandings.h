#pragma once
// The team standings of the standing sheet: one line per team with its won and lost figures, a
// percentage, division or Peterson column, pins, games, average and highs, sorted by the
// league's ranking rule. The ranking is also what a position round pairs teams by.

#include <string>
#include <vector>

#include "reports/SheetNames.h"
#include "store/LeagueConstants.h"
#include "store/WeekState.h"

namespace tolvane {

// The winning percentage as four characters: won / (won + lost) rounded to four decimals,
// without the leading zero and cut to four characters (".666" for two wins and a loss); "1000"
// for a perfect record; ".000" without wins.
std::string WinPercentText(float won, float lost);
// The number the percentage text stands for (".666" is 0.666, "1000" is 1000).
double winPercentValue(float won, float lost);

// The options as the standings print them: the field system implies points only and no
// percentage column. Nothing is written back to the league.
struct StandingsOptions {
    bool pointsOnly = false;
    bool noPercent = false;
    bool twoPairs = false;
    bool sortOnCurrent = false;
    bool peterson = false;
    bool scratchPins = false;
    bool noAverages = false;
    bool fieldSystem = false;
    int sortKey = 0;
};
StandingsOptions standingsOptions(const LeagueConstants& c);

struct TeamStandings {
    std::vector<int> teams;         // the team number in each place, best first
    std::vector<std::string> lines; // the text of each place (without the position)
    std::vector<int> divisions;     // the division of each place
};

// Builds one text per team and sorts them. When no team has won or lost anything (and no
// Peterson points are counted) the teams stay in team-number order. Peterson points are computed
// for the sheet from the season pins and wins; the week is not changed.
TeamStandings BuildTeamStandings(const WeekState& week, const LeagueConstants& c,
                                 const SheetNames& names);

// The heading line of the standings and its 79 "=". The next-week form (the compact standings
// beside next week's lanes) captions the percentage place "Total Pins  " and ends with "Next
// Weeks Schedule" instead of the pins captions.
std::string PrintTeamStandingsHeader(const LeagueConstants& c, bool nextWeekForm = false);

// The standings lines: the position right-justified in 3 and the text. A blank line after every
// team with `doubleSpace`, else one after the last. Sorted by division, positions restart with
// each division.
std::string PrintTeamStandings(const TeamStandings& standings, const LeagueConstants& c,
                               bool doubleSpace);

} // namespace tolvane
