#pragma once
// The newspaper report the earned-awards report ends with when the league asks for it
// (IncludeNewsReport). The awards report takes the newspaper report's lines from here and from
// nowhere else, so joining the two is this one function.

#include <string>
#include <vector>

#include "store/LeagueConstants.h"
#include "store/LeagueFolder.h"
#include "store/WeekState.h"

namespace tolvane {

// Whether this version can print the newspaper report. While it cannot, the Earned Awards window
// offers its "Include News Paper Report" box disabled, and the awards report ends with its awards.
bool newsReportAvailable();

// The lines of the league's configured newspaper report for the week (built with the league's
// stored newspaper settings, as "Configured News Paper Report" prints it); empty while the
// newspaper report is not available.
std::vector<std::string> awardsNewsLines(const fs::path& leagueFolder, const LeagueConstants& c,
                                         const WeekState& week);

} // namespace tolvane
