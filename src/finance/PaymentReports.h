#pragma once
// The treasurer's printouts of the payments window: the bowler's charges report and the weekly
// payment sheets handed to the team captains. Both are plain-text reports built from the window's
// working copy, so they show what the window shows.

#include <string>
#include <vector>

#include "finance/Payments.h"
#include "print/ReportOutput.h"

namespace tolvane {

inline constexpr const char* ChargesReportTitle = "Bowler's Charges";
inline constexpr const char* PaymentSheetsTitle = "Weekly Payment Sheets";

// The sanction fees counted over the bowlers and subs the charges report prints, by sex: 'T'
// paid in this league, 'L' paid to the local association (each today and to date, with their
// amounts), 'O' paid in another league and those not paid (counted only).
struct SanctionCounts {
    struct Cell {
        int count = 0;
        Cents amount;
    };
    struct Row {
        Cell thisToday, thisToDate, localToday, localToDate;
        int other = 0, notPaid = 0;
    };
    Row male, female;
};

// The report's text: the league heading, each team's bowlers with their charges, payments and
// sanction fees, the team and league totals, the subs, the 50/50 pot, the sanction fee tables
// and the sponsor fees paid.
std::string chargesReportText(const PaymentsBook& book, std::string_view versionStr);
// The sanction table's figures (a fee paid "today" is one whose date is the week's date).
SanctionCounts sanctionCounts(const PaymentsBook& book);

// The week the payment sheets are for: the week after the one open, its date and each team's
// lane from the lane schedule.
struct PaymentSheetWeek {
    int weekNo = 0;
    std::string date;
    std::vector<int> order; // the team on each lane position 1..NumTeams (index 0 unused)
    std::vector<int> lanes; // the lane of each position 1..NumTeams (index 0 unused)
};
// Read from the league's lane schedule; a week beyond it (or a league without one) keeps the
// numbered order and is dated the league's days between weeks after the week bowled.
PaymentSheetWeek comingWeek(const League& league);

// One sheet per team in the coming week's order, a page break between them. The lineage and the
// lump-sum bowler fee come from the financial sheet ("Finance.Tvk") when the league has one.
std::string paymentSheetsText(const PaymentsBook& book, const PaymentSheetWeek& week);

// Writes a finance report's text as the plain report "Screen.Txt" with its rich copy, as every
// plain report of the program is written. False when a write failed (`out` says why).
[[nodiscard]] bool writeFinanceReport(ReportOutput& out, std::string_view text);

} // namespace tolvane
