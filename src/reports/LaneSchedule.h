#pragma once
// The lane sections at the top of the standing sheet: next week's lane assignments with the
// weeks after it from the lane schedule, and the line telling the treasurer and the secretary
// which lanes they bowl on.

#include <string>
#include <vector>

#include "setup/Schedule.h"
#include "store/LeagueConstants.h"
#include "store/WeekState.h"

namespace tolvane {

// The lane numbers of lane positions 1..count: the schedule's lane heading when it has one,
// else counting up from `startLane`.
std::vector<int> sheetLaneNumbers(const Schedule* schedule, int count, int startLane);

// The lane assignment section. `schedule` is the league's lane schedule (nullptr when it has
// none); `standing` the teams in ranking order, which pairs a position round (first meets
// second, third meets fourth).
std::string PrintLaneSchedule(const WeekState& week, const LeagueConstants& c,
                              const Schedule* schedule, const std::vector<int>& standing);

// The officers' lane line: the lanes of the pair of places in `teamOrder` (index 1..NumTeams)
// that holds the treasurer's team and the secretary's. An officer whose team is not in the order
// is left out. Empty unless the league prints officer lanes.
std::string PrintOfficerLanes(const WeekState& week, const LeagueConstants& c,
                              const Schedule* schedule, const std::vector<int>& teamOrder);

// The week's bowling order as the schedule gives it (the numbered order when the schedule has no
// row for the week); a position round's order is the one posting kept in the team lines.
// Index 0 unused.
std::vector<int> scheduledTeamOrder(const Schedule* schedule, const WeekState& week);

} // namespace tolvane
