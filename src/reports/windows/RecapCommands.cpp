/*
 * Runs the recap commands. Each builds a RecapWeek from the open league, its constants, a team
 * order and the names read from the league folder. It writes the report through ReportOutput, then
 * shows it as plain text in the report viewer or sends it to the print window. RecapSteps supplies
 * optional callbacks for lane setup, team order, saving data and choosing week files; a missing
 * callback is skipped or ends the command.
 */
#include "reports/windows/RecapCommands.h"

#include "reports/IndividualRecaps.h"
#include "reports/RecapReports.h"
#include "reports/windows/ShowReport.h"
#include "reports/windows/frmInRecap.h"
#include "reports/windows/frmPrcpOptions.h"
#include "reports/windows/frmToPrint.h"

namespace tolvane {

namespace {

std::vector<int> orderOf(const League& league, const RecapSteps& steps) {
    // A supplied team order callback takes precedence over the league's stored TeamOrder.
    if (steps.teamOrder) return steps.teamOrder();
    std::vector<int> order(league.TeamOrder.begin(), league.TeamOrder.end());
    return order;
}

} // namespace

void ClassicRecapCommand(League& league, Session& session, Prompter& prompter,
                         const RecapSteps& steps, QWidget* parent) {
    // Lanes are set up first when no start lane is set and a callback is given.
    if (league.StartLane == 0 && steps.configureLanes) steps.configureLanes();
    std::optional<ClassicRecapOptions> options;
    // RecapBypass 1 takes the options from the constants and skips the window; cancelling the
    // window prints nothing.
    if (league.constants.RecapBypass() == 1)
        options = ClassicRecapOptions::fromConstants(league.constants);
    else
        options = frmPrcpOptions::choose(league, session, prompter, parent);
    if (!options) return;

    session.ReportTitle = ClassicRecapTitle;
    const RecapNames names = RecapNames::read(league.folder);
    const RecapWeek week{league, league.constants, orderOf(league, steps), names};
    ReportOutput out(league.folder);
    (void)WriteClassicRecap(out, week, *options, session.VersionStr);
    if (!out.finishReport(prompter)) return;
    ShowReport(league, session, prompter, ReportRequest{.plainText = true}, parent);
}

void TrueRecapCommand(League& league, Session& session, Prompter& prompter, const RecapSteps& steps,
                      QWidget* parent) {
    session.ReportTitle = TrueRecapTitle;
    const RecapNames names = RecapNames::read(league.folder);
    const RecapWeek week{league, league.constants, orderOf(league, steps), names};
    ReportOutput out(league.folder);
    (void)WriteTrueRecap(out, week);
    if (!out.finishReport(prompter)) return;
    // Underlining every line makes the 70-column recap read as a grid.
    ShowReport(league, session, prompter, ReportRequest{.plainText = true, .underlineAll = true},
               parent);
}

void IndividualRecapsCommand(League& league, Session& session, Prompter& prompter,
                             const RecapSteps& steps, QWidget* parent) {
    // Declining the save question ends the command; a failed restore of the season start file is
    // only reported.
    if (steps.askSaveData && !steps.askSaveData()) return;
    if (std::string error = restoreSeasonStartFile(league.folder); !error.empty())
        prompter.message(error, "", Icon::Exclamation);
    if (!steps.chooseWeekFiles) return;
    std::optional<std::vector<std::string>> files =
        steps.chooseWeekFiles(recapWeekFiles(league.folder));
    // A missing callback, a cancelled choice or an empty list ends the command before any names
    // are read.
    if (!files || files->empty()) return;

    const RecapNames names = RecapNames::read(league.folder);
    std::optional<frmInRecap::Result> chosen = frmInRecap::choose(
        league, prompter, individualRecapList(league, names, league.constants.UseNicknames() == 1),
        parent);
    if (!chosen) return;

    session.ReportTitle = "Individual Recap Sheets";
    ReportOutput out(league.folder);
    IndividualRecapRun run = RunIndividualRecaps(league.folder, league.constants, *files,
                                                 chosen->chosen, chosen->options, prompter, out);
    if (!out.finishReport(prompter)) return;
    // Nothing opens when no recap printed and there is no notice. Printed recaps go straight to
    // the print window when the options ask for it; otherwise the viewer shows the recaps or the
    // notice.
    if (!run.printed && !run.showNotice) return;
    const ReportRequest request{.plainText = true};
    if (run.printed && chosen->options.directToPrinter) {
        frmToPrint window(league, prompter, request, parent);
        window.exec();
        return;
    }
    ShowReport(league, session, prompter, request, parent);
}

// Opens the classic recap options window on its own; its result is discarded, and nothing prints.
void ConfigureRecapsCommand(League& league, Session& session, Prompter& prompter, QWidget* parent) {
    (void)frmPrcpOptions::choose(league, session, prompter, parent);
}

} // namespace tolvane
