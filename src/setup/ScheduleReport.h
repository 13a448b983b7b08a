#pragma once
// The schedule printout: the lane pairs heading, one line per week (or inserted week) with the
// teams that meet on each pair of lanes, then the list of team numbers and names.

#include <string>
#include <vector>

#include "print/ReportText.h"
#include "setup/Schedule.h"
#include "store/League.h"

namespace tolvane {

// `teamNames` is indexed by team number (entry 0 unused); a missing name prints blank.
void PrintSchedule(LinePrinter& out, const Schedule& schedule,
                   const std::vector<std::string>& teamNames);
std::string ScheduleReport(const Schedule& schedule, const std::vector<std::string>& teamNames);
// Writes the printout to the league folder's report text file; an empty string on success, else
// the reason.
[[nodiscard]] std::string WriteScheduleReport(const fs::path& leagueFolder,
                                              const Schedule& schedule,
                                              const std::vector<std::string>& teamNames);

// The Print menu's schedule: the league's "Lanes.Tvk" printed to the report text file. An empty
// string on success, else what to tell the user (a missing or damaged schedule, a failed write).
[[nodiscard]] std::string WriteLeagueScheduleReport(const League& league);

// The names of the league's teams 1..count, from the team records of the team lines.
std::vector<std::string> TeamNames(const League& league, int count);

} // namespace tolvane
