#pragma once
// The lane efficiency report: how each lane of the week bowled against what its bowlers averaged
// going into the week (the current game average of the lane divided by last week's), pair by
// pair, with the league's figures below.

#include <string>
#include <string_view>
#include <vector>

#include "setup/Schedule.h"
#include "store/LeagueConstants.h"
#include "store/WeekState.h"

namespace tolvane {

inline constexpr std::string_view LaneEfficiencyTitle = "Lane Efficiency Report";

// One lane position of the week: the sums over the people who bowled there of their game
// average this week (CUR) and of their average going into the week (LAST).
struct LaneFigures {
    int team = 0;
    int lane = 0;
    int current = 0;
    int last = 0;
    // CUR / LAST; 0 for a lane whose bowlers had no average going into the week.
    float efficiency() const;
};

// The figures of every lane position 1..NumTeams (index 0 unused) of the week's order.
// `teamOrder` holds the team on each position, `lanes` the lane number above each (index 0 the
// first position). The people are those who bowled on the team's rows: a regular bowler with a
// series, and every sub in the lineup.
std::vector<LaneFigures> laneFigures(const WeekState& week, const LeagueConstants& c,
                                     const std::vector<int>& teamOrder,
                                     const std::vector<int>& lanes);

// The report: the league heading, the pairs of lanes side by side with their combined
// efficiency, the league's average game and the total efficiency (the lanes' efficiencies over
// the number of teams). Reads the week's order and the lane numbers from `schedule` (nullptr when
// the league has none).
std::string PrintLaneEfficiency(const WeekState& week, const LeagueConstants& c,
                                const Schedule* schedule, std::string_view versionStr);

} // namespace tolvane
