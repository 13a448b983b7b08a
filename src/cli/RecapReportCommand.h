#pragma once
// tolvane-cli report LEAGUE_FOLDER recap|true-recap: the classic or the true recap of a week read
// from its file, with the options the league keeps for the recap (the week's pairing from the
// lane schedule). The league's files are only read.

#include <optional>
#include <string>

#include "cli/ReportCommand.h"
#include "store/LeagueConstants.h"
#include "store/WeekState.h"

namespace tolvane {

bool isRecapReport(const std::string& report);

// The report's bytes in the chosen format; "rtf" gives the classic recap's rich copy (and the
// true recap's text as one rich segment).
std::optional<std::string> recapReportBytes(const ReportCommand& command,
                                            const LeagueConstants& constants, const WeekState& week,
                                            std::string& error);

} // namespace tolvane
