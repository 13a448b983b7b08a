/*
 * Writes a sorts-window list to the report output. The sort's text is built first, and only when
 * there is one is the output opened, filled, its rich copy finished and the report finished
 * through the prompter.
 */
#include "stats/StatsReports.h"

#include "stats/BowlerSort.h"
#include "stats/TeamSort.h"

namespace tolvane {

bool writeTextReport(ReportOutput& out, Prompter& prompter, std::string_view text) {
    out.StartRtfCopy();
    out.OpenReportText();
    out.text().print(text);
    (void)out.FinishRtfCopy();
    return out.finishReport(prompter);
}

bool SortAndPrintTeams(ReportOutput& out, Prompter& prompter, const WeekState& week,
                       const LeagueConstants& c, const RecapNames& names, int item) {
    const std::optional<std::string> text = teamSortReport(week, c, names, item);
    return text && writeTextReport(out, prompter, *text);
}

bool SortAndPrintBowlers(ReportOutput& out, Prompter& prompter, const WeekState& week,
                         const LeagueConstants& c, const RecapNames& names,
                         const SortOptions& options, int item) {
    const std::optional<std::string> text = bowlerSortReport(week, c, names, options, item);
    // An empty bowler sort is told to the user here, while an unknown team item returns false with
    // no message.
    if (!text) {
        prompter.message(NothingToPrint);
        return false;
    }
    return writeTextReport(out, prompter, *text);
}

} // namespace tolvane
