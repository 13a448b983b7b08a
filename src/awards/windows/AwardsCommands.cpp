/*
 * Runs the awards check and turns its result into the report window. Problems from the run are
 * told through the prompter first. The report text then goes line by line through ReportOutput,
 * and ShowReport displays it as plain text. showAwardsAfterPosting takes the same path as a weekly
 * run, using the league's own nickname setting.
 */
#include "awards/windows/AwardsCommands.h"

#include "awards/AwardsRun.h"
#include "print/ReportOutput.h"
#include "reports/windows/ShowReport.h"

namespace tolvane {

bool showEarnedAwards(League& league, Session& session, Prompter& prompter, bool yearly,
                      bool useNicknames, const NewsReportText& newsReport, QWidget* parent) {
    AwardsRunRequest request;
    request.yearly = yearly;
    request.useNicknames = useNicknames;
    request.today = todayDayNumber();
    request.storeAges = true;
    request.newsReport = newsReport;
    // The folder and constants go in apart from the league itself. With storeAges set, an age
    // write that fails comes back in ageError, and the run carries on.
    const AwardsRunResult result =
        runAwards(league.folder, league.constants, league, session.VersionStr, request);
    if (!result.ageError.empty())
        prompter.message("Can't save file BowlrRec.Tvk\n" + result.ageError, "", Icon::Exclamation);
    if (!result.problems.empty()) {
        std::string list = "These week files could not be read; their awards are not listed:";
        for (const std::string& p : result.problems)
            list += "\n" + p;
        prompter.message(list, YearlyAwardsTitle, Icon::Exclamation);
    }
    // Having no award is told but does not stop anything: the empty report still goes on to the
    // window below.
    if (!result.report.anyAward)
        prompter.message(NoAwardsPendingMessage, NoAwardsPendingTitle, Icon::Information);

    session.ReportTitle = yearly ? YearlyAwardsTitle : WeeklyAwardsTitle;
    ReportOutput out(league.folder);
    out.OpenReportText();
    for (const std::string& line : splitLines(result.report.text))
        out.text().line(line);
    (void)out.closeReportText();
    if (!out.finishReport(prompter)) return false;
    ShowReport(league, session, prompter, ReportRequest{.plainText = true}, parent);
    return true;
}

void showAwardsAfterPosting(League& league, Session& session, Prompter& prompter,
                            const NewsReportText& newsReport, QWidget* parent) {
    // UseNicknames() is compared with 1, so any other stored value runs without nicknames.
    showEarnedAwards(league, session, prompter, false, league.constants.UseNicknames() == 1,
                     newsReport, parent);
}

} // namespace tolvane
