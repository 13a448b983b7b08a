/*
 * Lays out the financial sheet and the weekly money sheet as fixed-column text through a
 * LinePrinter. Both functions copy the sheet they are given and run computeFinance on the copy,
 * because that call writes computed boxes back; the caller's sheet stays as it was. Section items
 * go through item, which drops zero amounts. Each section closes with total, which always prints.
 * Figures come from the FinanceTotals rather than being added up again here.
 */
#include "finance/FinanceReports.h"

#include <algorithm>

#include "print/ReportText.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// Labels at 3 (items at 5), amounts ending in column 64.
constexpr int AmountColumn = 53;

// Right-justified in 12 characters, so every amount started at AmountColumn ends in the same
// column.
std::string amountText(Cents a) {
    return rightJustify(formatCents(a, "###,###,##0.00"), 12);
}

// Prints nothing for a zero amount, so an unused box leaves no line at all. A negative amount
// still prints.
void item(LinePrinter& out, int column, std::string_view label, Cents amount) {
    if (amount == Cents()) return;
    out.tab(column).print(label).tab(AmountColumn).print(amountText(amount)).endLine();
}

// Unlike item, this prints even a zero total, under a dashed rule that spans the amount column.
void total(LinePrinter& out, int column, std::string_view label, Cents amount) {
    out.tab(AmountColumn).print("------------").endLine();
    out.tab(column).print(label).tab(AmountColumn).print(amountText(amount)).endLine();
}

std::string textOf(const FinanceSheet& sheet, int index) {
    return TrimName(sheet.texts[static_cast<std::size_t>(index)]);
}

} // namespace

std::string financeSheetText(const FinanceSheet& input, const LeagueConstants& c) {
    using namespace FinanceBox;
    // computeFinance writes box 11 and the expense boxes back, so it runs on this copy and the
    // caller's sheet is left untouched.
    FinanceSheet sheet = input;
    const FinanceTotals t = computeFinance(sheet);
    LinePrinter out;
    const std::string title = TrimName(c.LeagueName()) + FinanceSheetTitle;
    // Centres the title on column 40: a 30-character title starts at 40 - 15 = 25. A title of 79
    // or more characters starts at column 1.
    out.tab(std::max(1, 40 - static_cast<int>(title.size()) / 2)).print(title).endLine();
    out.tab(30).print("Season " + sheet.values[YearFrom] + " - " + sheet.values[YearTo]);
    out.endLine();
    out.line("Secretary: " + TrimName(c.SecretaryName()) +
             "   Phone: " + TrimName(c.SecretaryPhone()));
    out.separator();

    out.line("Per Person Per Week");
    item(out, 3, "Lineage:", sheet.amount(Lineage));
    // With a lump sum, the bowler fee replaces the five itemised charges, matching how
    // computeFinance adds up the weekly total in that case.
    if (sheet.lumpSum) item(out, 3, "Bowler Fee:", sheet.amount(LumpSum));
    if (!sheet.lumpSum) {
        item(out, 3, "Secretary:", sheet.amount(Secretary));
        item(out, 3, "Treasurer:", sheet.amount(Treasurer));
        item(out, 3, "Prize Fund:", sheet.amount(PointFund));
        item(out, 3, "Place Money:", sheet.amount(PlaceMoney));
        item(out, 3, "Trophies:", sheet.amount(Trophies));
    }
    // Boxes 8..10 take their labels from text boxes 0..2 in the same order. An empty name prints
    // as a bare colon.
    for (int b = PerPersonMisc; b <= PerPersonLast; ++b)
        item(out, 3, textOf(sheet, FinanceText::PerPersonMisc + b - PerPersonMisc) + ":",
             sheet.amount(b));
    total(out, 3, "Total Per Person Per Week", t.perPersonWeek);
    out.line();

    out.line("Total Seasons Projected Income");
    // Only the label uses this count; the amount beside it is t.bowlingFees, which also multiplies
    // by the weeks. For 10 teams of 4 bowlers, "40 members x 10.00 x 30 weeks" shows 12,000.00.
    const int members = sheet.count(NumTeams) * sheet.count(BowlersPerTeam);
    out.tab(3).print("1. Bowling fees").endLine();
    out.tab(6).print(std::to_string(members) + " members x " +
                     formatCents(t.perPersonWeek, "##0.00") + " x " +
                     std::to_string(sheet.count(WeeksBowled)) + " weeks");
    out.tab(AmountColumn).print(amountText(t.bowlingFees)).endLine();
    out.tab(3).print("2. Other Income Sources:").endLine();
    item(out, 6, "Sponsor Fees", sheet.amount(SponsorFees));
    item(out, 6, "Entry Fee", sheet.amount(EntryFee));
    item(out, 6, "Tickets", sheet.amount(Tickets));
    item(out, 6, "50 /50", sheet.amount(Pot));
    for (int b = IncomeMisc; b <= IncomeLast; ++b)
        item(out, 6, textOf(sheet, FinanceText::IncomeMisc + b - IncomeMisc), sheet.amount(b));
    total(out, 3, "Total Income", t.totalIncome);
    out.line();

    out.line("Yearly Expences:");
    // Expense boxes are reached from the per-person box through expenseBoxOf. The point fund and
    // place money boxes are not listed here, since they appear under the prize fund.
    item(out, 3, "Lineage Fees", sheet.amount(expenseBoxOf(Lineage)));
    item(out, 3, "Secretary Fees", sheet.amount(expenseBoxOf(Secretary)));
    item(out, 3, "Treasurers Fees", sheet.amount(expenseBoxOf(Treasurer)));
    item(out, 3, "Trophies", sheet.amount(expenseBoxOf(Trophies)));
    for (int b = ExpenseMisc; b <= ExpenseMiscLast; ++b)
        item(out, 3, textOf(sheet, FinanceText::ExpenseMisc + b - ExpenseMisc), sheet.amount(b));
    total(out, 3, "Total Expenses", t.expenses);
    // Printed through item, so a budget that comes out exactly even shows no line here.
    item(out, 3, "Available After Expenses", t.available);
    out.line();

    out.line("League Prize Fund");
    item(out, 3, "1. Individual & Team Prizes", t.prizes);
    for (int b = PrizeFirst; b <= PrizeLast; ++b)
        item(out, 6, textOf(sheet, FinanceText::Prize + b - PrizeFirst), sheet.amount(b));
    item(out, 3, "2. Place Money", t.placeMoney);
    if (t.pointFund != Cents()) {
        // The points the season can award: every pair of teams, every week, every game and the
        // series.
        const std::int64_t pairs = sheet.count(NumTeams) / 2;
        const std::int64_t perPair =
            static_cast<std::int64_t>(c.PointsPerGame()) * c.GamesPerSession() +
            c.PointsPerSeries();
        const std::int64_t possible =
            std::max<std::int64_t>(0, pairs * sheet.count(WeeksBowled) * perPair);
        out.tab(3).print("Point/Prize Money");
        // When no points can be won, the per-point text is left out and only the fund's amount
        // prints.
        if (possible > 0)
            out.print("  " + std::to_string(possible) + " possible wins at " +
                      formatCents(share(t.pointFund, possible), "##0.00") + " per point");
        out.tab(AmountColumn).print(amountText(t.pointFund)).endLine();
    }
    total(out, 3, "Total Prize Fund", t.prizeFund);
    out.tab(3).print("Unallocated Funds").tab(AmountColumn).print(amountText(t.unallocated));
    out.endLine();
    out.line();

    out.line("Summary");
    out.tab(3).print("Total Income").tab(AmountColumn).print(amountText(t.totalIncome)).endLine();
    out.tab(3).print("Total Expenses").tab(AmountColumn).print(amountText(t.expenses)).endLine();
    out.tab(3).print("Total Prize Fund").tab(AmountColumn).print(amountText(t.prizeFund)).endLine();
    out.tab(3).print("Unallocated Funds").tab(AmountColumn).print(amountText(t.unallocated));
    out.endLine();
    // Unallocated is income less expenses less prize fund, so this sum always equals the Total
    // Income line above.
    total(out, 3, "Total League funds accounted for:", t.expenses + t.prizeFund + t.unallocated);
    out.line();
    out.line("The figures shown can only be achieved if: All Weekly fees are paid in full");
    return out.text();
}

std::string moneySheetText(const FinanceSheet& input, const std::vector<std::string>& teamNames) {
    using namespace FinanceBox;
    FinanceSheet sheet = input;
    const FinanceTotals t = computeFinance(sheet);
    LinePrinter out;
    out.tab(30).print(MoneySheetTitle).endLine();
    out.separator(ReportWidth, '_');
    out.tab(27).print("Amt Due").tab(39).print("Amt Pd.").tab(51).print("Amt +");
    out.tab(61).print("Amt -").tab(71).print("Total Pd").endLine();
    // One week's dues for the whole league: the per-person weekly total times teams times bowlers,
    // widened to 64 bits before multiplying.
    const Cents due = t.perPersonWeek * (static_cast<std::int64_t>(sheet.count(NumTeams)) *
                                         sheet.count(BowlersPerTeam));
    out.print("Team #").tab(28).print(formatCents(due, "####.00")).endLine();
    out.separator(ReportWidth, '_');
    // Starts at 1 because entry 0 of teamNames is unused. A list holding only entry 0, or nothing,
    // prints no team rows.
    for (std::size_t team = 1; team < teamNames.size(); ++team) {
        // The name fits before the columns it is written into.
        out.print(rightJustify(std::to_string(team), 2));
        out.tab(4).print(padField(teamNames[team], 30).substr(0, 20));
        // The bars are fixed text, leaving blank cells under each column heading for the treasurer
        // to fill in by hand.
        out.tab(25).print("|          |          |          |          |         |").endLine();
        out.separator(ReportWidth, '_');
    }
    out.line();
    out.tab(50).print("Total paid").tab(70).print("_________").endLine();
    out.line();
    out.tab(50).print("Expences (lineage)").tab(70).print("_________").endLine();
    out.line();
    out.tab(50).print("Total to be banked").tab(70).print("_________").endLine();
    return out.text();
}

} // namespace tolvane
