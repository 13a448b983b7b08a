#include "awards/AwardReportKinds.h"

#include "awards/AwardsRun.h"
#include "session/Session.h"

namespace tolvane {

namespace {

// Built from a private copy of the week with real names, as the Earned Awards window prints
// them. Ages are counted from the birthdays but not written back: building a report only reads.
// The season's report checks the saved weeks up to the week of the report. What the window says
// in a message box (no award at all, week files it could not read) ends the text here, so a run
// without a window does not hide it.
BuiltReport awards(const ReportInput& in, bool yearly) {
    AwardsRunRequest request;
    request.yearly = yearly;
    request.today = todayDayNumber();
    if (yearly) request.lastWeek = std::string(in.weekFile);
    const AwardsRunResult run =
        runAwards(in.folder, in.constants, in.week, programVersionStr(), request);
    std::string text = run.report.text;
    if (!run.report.anyAward) text += std::string(NoAwardsPendingMessage) + "\r\n";
    if (!run.problems.empty()) {
        text += "These week files could not be read; their awards are not listed:\r\n";
        for (const std::string& problem : run.problems)
            text += problem + "\r\n";
    }
    return BuiltReport::text(std::move(text));
}

} // namespace

std::vector<ReportKind> awardReportKinds() {
    // The Print menu offers both through the Earned Awards window, which sets the league's award
    // choices first (its own handler).
    return {
        {"awards",
         WeeklyAwardsTitle,
         {},
         "",
         [](const ReportInput& in) { return awards(in, false); }},
        {"yearly-awards",
         YearlyAwardsTitle,
         {},
         "",
         [](const ReportInput& in) { return awards(in, true); }},
    };
}

} // namespace tolvane
