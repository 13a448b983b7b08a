/*
 * Runs the statistics print commands. Top averages and most improved get their options from a
 * window, and top averages skips the window when the league bypasses print options. Both write the
 * chosen values into a copy of the league constants and save them through keepSettings; final
 * averages keeps nothing. Each command then sets the session's report title, writes the report
 * text with writeTextReport and shows it as plain text. Cancelling a window ends the command with
 * no report.
 */
#include "stats/windows/StatsCommands.h"

#include "reports/windows/ShowReport.h"
#include "stats/FinalAverages.h"
#include "stats/StatsReports.h"
#include "stats/windows/frmFinalAvg.h"
#include "stats/windows/frmMostImproved.h"
#include "stats/windows/frmTopAverages.h"
#include "store/LeagueRecords.h"

namespace tolvane {

namespace {

// Writes the league's constants with the settings a window changed; the league takes them only
// when the record was written.
void keepSettings(League& league, Prompter& prompter, const LeagueConstants& c) {
    // Unchanged settings, compared byte for byte, write nothing and raise no message.
    if (c.bytes() == league.constants.bytes()) return;
    // An empty error string means the record was written.
    if (std::string error = WriteConstants(league.folder, c); !error.empty()) {
        prompter.message("Can't save file " + std::string(ConstantsFileName) + "\n" + error, "",
                         Icon::Exclamation);
        return;
    }
    // Only now does the league take the values, so a failed write leaves memory agreeing with the
    // file.
    league.constants = c;
}

void showTextReport(League& league, Session& session, Prompter& prompter, const std::string& text,
                    QWidget* parent) {
    ReportOutput out(league.folder);
    // The report is shown only when writing its text succeeded.
    if (writeTextReport(out, prompter, text))
        ShowReport(league, session, prompter, ReportRequest{.plainText = true}, parent);
}

} // namespace

std::optional<TopAverageOptions> chooseTopAverages(League& league, Prompter& prompter,
                                                   QWidget* parent) {
    const TopAverageOptions start = TopAverageOptions::fromConstants(league.constants);
    // With the bypass set to 1, the stored options come back unchanged and nothing is written.
    if (league.constants.BypassPrintOptions() == 1) return start;
    std::optional<TopAverageOptions> chosen =
        frmTopAverages::choose(start, league, prompter, parent);
    if (!chosen) return std::nullopt;
    // A copy is filled so that the league's constants stay as they were until keepSettings has
    // written them.
    LeagueConstants c = league.constants;
    chosen->store(c);
    keepSettings(league, prompter, c);
    return chosen;
}

std::optional<MostImprovedOptions> chooseMostImproved(League& league, Prompter& prompter,
                                                      const StatsHooks& hooks, QWidget* parent) {
    // There is no bypass check here, so this window is always shown.
    std::optional<MostImprovedOptions> chosen =
        frmMostImproved::choose(MostImprovedOptions::fromConstants(league.constants),
                                league.constants, hooks.recomputeEnteringAverages, parent);
    if (!chosen) return std::nullopt;
    LeagueConstants c = league.constants;
    chosen->store(c);
    keepSettings(league, prompter, c);
    return chosen;
}

void MostImprovedCommand(League& league, Session& session, Prompter& prompter,
                         const StatsHooks& hooks, QWidget* parent) {
    const std::optional<MostImprovedOptions> options =
        chooseMostImproved(league, prompter, hooks, parent);
    if (!options) return;
    session.ReportTitle = "Most Improved";
    showTextReport(
        league, session, prompter,
        PrintMostImproved(league, league.constants, RecapNames::read(league.folder), *options),
        parent);
}

void FinalAveragesCommand(League& league, Session& session, Prompter& prompter, QWidget* parent) {
    // These options are not stored in the constants; the window starts from its own defaults each
    // time.
    const std::optional<FinalAverageOptions> options =
        frmFinalAvg::choose(league.constants, parent);
    if (!options) return;
    session.ReportTitle = "Final Averages";
    showTextReport(league, session, prompter,
                   PrintFinalAverages(league, league.constants, RecapNames::read(league.folder),
                                      *options, session.VersionStr),
                   parent);
}

void TopAveragesCommand(League& league, Session& session, Prompter& prompter, QWidget* parent) {
    const std::optional<TopAverageOptions> options = chooseTopAverages(league, prompter, parent);
    if (!options) return;
    session.ReportTitle = "Top Averages";
    showTextReport(
        league, session, prompter,
        topAveragesReport(league, league.constants, RecapNames::read(league.folder), *options),
        parent);
}

} // namespace tolvane
