#pragma once
// The sorts and statistics lists written to the league folder's report files ("Screen.Txt" and
// its rich copy "Screen.Rtf") for the report window to show. Each returns true when there is a
// report to show; a failed write has been told to the user, "Nothing to print" too.

#include <string_view>

#include "print/ReportOutput.h"
#include "reports/RecapCommon.h"
#include "session/Prompter.h"
#include "stats/SortOptions.h"
#include "store/LeagueConstants.h"
#include "store/WeekState.h"

namespace tolvane {

// A text report and its rich copy.
[[nodiscard]] bool writeTextReport(ReportOutput& out, Prompter& prompter, std::string_view text);

// "Print && Sort &Teams", one item.
bool SortAndPrintTeams(ReportOutput& out, Prompter& prompter, const WeekState& week,
                       const LeagueConstants& c, const RecapNames& names, int item);
// "Print && Sort &Bowlers", one item, with the options the sort options window gave.
bool SortAndPrintBowlers(ReportOutput& out, Prompter& prompter, const WeekState& week,
                         const LeagueConstants& c, const RecapNames& names,
                         const SortOptions& options, int item);

} // namespace tolvane
