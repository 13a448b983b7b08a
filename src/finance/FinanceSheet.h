#pragma once
// The league financial sheet: a season budget of projected income, expenses and prize fund, kept
// in "Finance.Tvk" of the league folder. The file holds 202 lines: the 70 numeric boxes (0..69) as
// typed and "0" up to line 101, then the 46 text boxes (0..45) and "0" up to line 202.

#include <array>
#include <optional>
#include <string>

#include "finance/Cents.h"
#include "store/League.h"

namespace tolvane {

inline constexpr const char* FinanceFileName = "Finance.Tvk";
inline constexpr int FinanceValueLines = 101;
inline constexpr int FinanceTextLines = 101;
inline constexpr int FinanceValueBoxes = 70;
inline constexpr int FinanceTextBoxes = 46;

// Numbers of the numeric boxes.
namespace FinanceBox {
inline constexpr int YearFrom = 0, YearTo = 1;
// Per person per week: 2 lineage, 3 secretary, 4 treasurer, 5 point / prize fund, 6 trophies,
// 7 place money, 8..10 three items named in text boxes 0..2.
inline constexpr int Lineage = 2, Secretary = 3, Treasurer = 4, PointFund = 5, Trophies = 6,
                     PlaceMoney = 7, PerPersonMisc = 8, PerPersonLast = 10;
// Income: 11 bowling fees, 12 sponsor fees, 13 entry fee, 14 tickets, 15 the 50/50 pot,
// 16..20 items named in text boxes 3..7.
inline constexpr int BowlingFees = 11, SponsorFees = 12, EntryFee = 13, Tickets = 14, Pot = 15,
                     IncomeMisc = 16, IncomeLast = 20;
// Expenditures fed by the per-person items (item + 19: 21..26), then items named in text boxes
// 8..17 (55..64).
inline constexpr int ExpenseFirst = 21, ExpenseLast = 26, ExpenseMisc = 55, ExpenseMiscLast = 64;
// The team and individual prize money list, named in text boxes 18..45.
inline constexpr int PrizeFirst = 27, PrizeLast = 54;
inline constexpr int NumTeams = 65, BowlersPerTeam = 66, WeeksBowled = 67, LumpSum = 68;
// The expenditure box a per-person item (2..10) is multiplied into.
int expenseBoxOf(int perPersonBox);
} // namespace FinanceBox

namespace FinanceText {
inline constexpr int PerPersonMisc = 0; // names of boxes 8..10
inline constexpr int IncomeMisc = 3;    // names of boxes 16..20
inline constexpr int ExpenseMisc = 8;   // names of boxes 55..64
inline constexpr int Prize = 18;        // names of boxes 27..54
} // namespace FinanceText

struct FinanceSheet {
    // Lines 1..101 and 102..202 of the file, as typed (a value that reads as 0 is "0").
    std::array<std::string, FinanceValueLines> values;
    std::array<std::string, FinanceTextLines> texts;
    // How the bowler fee is collected: a lump sum (box 68) or by the week.
    bool lumpSum = false;

    // A new sheet: the league's teams and bowlers, the season's years, zeros elsewhere.
    static FinanceSheet fresh(int numTeams, int bowlersPerTeam, int yearFrom, int yearTo);
    // The file's text: every line ended by CR LF.
    std::string bytes() const;
    // Reads the file's text; lines the text lacks keep the fresh sheet's values.
    static FinanceSheet parse(std::string_view text, const FinanceSheet& defaults);

    Cents amount(int box) const { return Cents::parse(values[static_cast<std::size_t>(box)]); }
    // A count box (teams, bowlers, weeks, years) as a whole number.
    int count(int box) const;
    void setAmount(int box, Cents amount);
    void setValue(int box, std::string_view typed);
};

// The sheet as the window opens it: "Finance.Tvk" when it exists and can be read, else a fresh
// one. The sponsor fees (box 12) always come from the league's settings. `message` names the file
// and why it could not be read.
struct FinanceSheetRead {
    FinanceSheet sheet;
    bool found = false;
    std::string message;
};
FinanceSheetRead ReadFinanceSheet(const League& league);
// Writes "Finance.Tvk" whole and atomically; an empty string on success, else the reason.
[[nodiscard]] std::string WriteFinanceSheet(const fs::path& folder, const FinanceSheet& sheet);

// The season's years for a new sheet: the years of the lane schedule's first and last weeks,
// else of the week bowled (a season that starts in autumn ends the next year), else this year.
std::pair<int, int> seasonYears(const League& league);

// The sheet's figures, as the window's labels and the printout show them.
struct FinanceTotals {
    std::int64_t totalBowlers = 0;       // teams x bowlers x weeks
    Cents perPersonWeek;                 // "Total Per Person Per Week"
    Cents bowlingFees;                   // box 11
    Cents totalIncome;                   // boxes 11..20
    std::array<Cents, 9> itemExpenses{}; // the per-person items 2..10 over the season
    Cents expenses;                      // lineage, secretary, treasurer, trophies and the others
    Cents available;                     // income less expenses
    Cents prizes;                        // boxes 27..54
    Cents placeMoney;                    // the place money item
    Cents pointFund;                     // the point / prize fund item
    Cents prizeFund;                     // prizes + place money + point fund
    Cents unallocated;                   // available less the prize fund
};
// Computes the totals and writes the computed boxes back into the sheet: the bowling fees (11) and
// the expense box of every per-person item above 0, with the names of the named items.
FinanceTotals computeFinance(FinanceSheet& sheet);

} // namespace tolvane
