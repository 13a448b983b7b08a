#include "reports/ReportKinds.h"

#include "reports/RecapReports.h"
#include "reports/StandingSheet.h"
#include "session/Session.h"
#include "setup/Schedule.h"
#include "store/League.h"

namespace tolvane {

namespace {

BuiltReport standings(const ReportInput& in) {
    return BuiltReport::rich(standingSheetForWeek(in.folder, in.constants, in.week));
}

// The recaps print the week's pairing from the lane schedule (a position round already bowled
// keeps the order it was bowled in), with the recap options the league keeps.
BuiltReport recap(const ReportInput& in, bool classic) {
    League league = leagueOf(in);
    PairingSource source;
    source.fromTeamLines = true;
    LoadWeekPairing(league, 0, source);
    const std::vector<int> order(league.TeamOrder.begin(), league.TeamOrder.end());

    const RecapNames names = RecapNames::read(in.folder);
    const RecapWeek week{league, in.constants, order, names};
    return BuiltReport::text(
        classic ? ClassicRecapText(week, ClassicRecapOptions::fromConstants(in.constants),
                                   programVersionStr())
                : TrueRecapText(week));
}

} // namespace

std::vector<ReportKind> weekReportKinds() {
    return {
        {"standings", StandingSheetTitle, {}, "mnuPrint_1", standings},
        {"recap",
         ClassicRecapTitle,
         {},
         "mnuPrint_3",
         [](const ReportInput& in) { return recap(in, true); }},
        {"true-recap",
         "True Recap Sheet",
         {},
         "mnuPrint_2",
         [](const ReportInput& in) { return recap(in, false); }},
    };
}

} // namespace tolvane
