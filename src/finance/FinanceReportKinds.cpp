#include "finance/FinanceReportKinds.h"

#include "finance/FinanceReports.h"
#include "finance/PaymentReports.h"
#include "finance/PrizeReports.h"
#include "session/Session.h"
#include "setup/ScheduleReport.h"

namespace tolvane {

namespace {

// The payments as the payments window opens them: this week filled in for every bowler who still
// owes, when the league charges a fee and the week was not filled in yet.
BuiltReport charges(const ReportInput& in) {
    const PaymentsBook book(leagueOf(in));
    return BuiltReport::text(chargesReportText(book, programVersionStr()));
}

BuiltReport paymentSheets(const ReportInput& in) {
    const League league = leagueOf(in);
    const PaymentsBook book(league);
    return BuiltReport::text(paymentSheetsText(book, comingWeek(league)));
}

// The financial sheet as its window opens it ("Finance.Tvk", or a new sheet when the league has
// none); a file that cannot be read is refused rather than printed as a new sheet.
std::optional<FinanceSheet> financeSheet(const League& league, std::string& error) {
    FinanceSheetRead read = ReadFinanceSheet(league);
    if (!read.message.empty()) {
        error = league.file(FinanceFileName).string() + " cannot be read";
        return std::nullopt;
    }
    return std::move(read.sheet);
}

BuiltReport financeSheetReport(const ReportInput& in, bool moneySheet) {
    const League league = leagueOf(in);
    std::string error;
    const std::optional<FinanceSheet> sheet = financeSheet(league, error);
    if (!sheet) return BuiltReport::refused(error);
    return BuiltReport::text(moneySheet
                                 ? moneySheetText(*sheet, TeamNames(league, league.teamCount()))
                                 : financeSheetText(*sheet, in.constants));
}

// The amounts kept for the payees of this season with their breakdown; a kept file that cannot
// be read is refused rather than printed as zeros.
BuiltReport prizeFund(const ReportInput& in) {
    std::string message;
    (void)ReadPrizeFile(in.folder, &message);
    if (message.empty()) (void)ReadPrizeAmounts(in.folder, &message);
    if (!message.empty()) return BuiltReport::refused(message);
    return BuiltReport::text(keptPrizeFundText(PrizeFund(leagueOf(in))));
}

} // namespace

std::vector<ReportKind> financeReportKinds() {
    return {
        {"payments", PaymentSheetsTitle, {}, "mnuFinance_2", paymentSheets},
        {"charges", ChargesReportTitle, {}, "mnuFinance_1", charges},
        {"money-sheet",
         MoneySheetTitle,
         {},
         "",
         [](const ReportInput& in) { return financeSheetReport(in, true); }},
        {"finance-sheet",
         "Financial Sheet",
         {},
         "",
         [](const ReportInput& in) { return financeSheetReport(in, false); }},
        {"prize-fund", "Prize Fund", {}, "", prizeFund},
    };
}

} // namespace tolvane
