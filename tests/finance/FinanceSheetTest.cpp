/*
 * Exercises the league financial sheet: a FinanceSheet of typed box values and label texts,
 * computeFinance deriving totals, and the line-based file format. It also covers reading and
 * writing the sheet in a league folder, working out the season years, and the printed sheet and
 * weekly money sheet. Tests build a sheet with budget() or FinanceSheet::fresh, set boxes by their
 * FinanceBox index, then compare Cents totals, stored box text or printed lines. computeFinance
 * also writes derived figures back into the sheet, so checks on values follow a call to it.
 */
#include <gtest/gtest.h>

#include "finance/FinanceReports.h"
#include "finance/FinanceSheet.h"
#include "print/ReportText.h"
#include "setup/Schedule.h"
#include "store/LeagueRecords.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"

using namespace tolvane;
using namespace tolvane::test;
namespace B = tolvane::FinanceBox;

namespace {

// Lets expected amounts read as the text a user would type.
Cents money(const char* text) {
    return Cents::parse(text);
}

// Ten teams of four over 30 weeks; per person a week: lineage 8.50, secretary and treasurer .25
// each, point fund 2, trophies .50, place money 1 (12.50 in all).
FinanceSheet budget() {
    // The arguments are teams, bowlers per team and the two season years, as the later checks on
    // NumTeams, BowlersPerTeam and the years bear out.
    FinanceSheet s = FinanceSheet::fresh(10, 4, 2025, 2026);
    s.setValue(B::WeeksBowled, "30");
    const std::pair<int, const char*> items[] = {
        {B::Lineage, "8.50"},    {B::Secretary, ".25"},   {B::Treasurer, ".25"},
        {B::PointFund, "2"},     {B::Trophies, ".50"},    {B::PlaceMoney, "1"},
        {B::SponsorFees, "500"}, {B::PrizeFirst, "1000"}, {B::PrizeFirst + 1, "500"}};
    // Boxes take typed strings, the way they are entered, so every amount goes through Cents
    // parsing.
    for (const auto& [box, typed] : items)
        s.setValue(box, typed);
    s.texts[FinanceText::Prize] = "High game";
    s.texts[FinanceText::Prize + 1] = "High series";
    return s;
}

TEST(FinanceSheet, TotalsInExactCents) {
    FinanceSheet s = budget();
    const FinanceTotals t = computeFinance(s);
    // 10 teams x 4 bowlers x 30 weeks = 1200 bowler-weeks; at 12.50 each that is 15000 in fees,
    // and the 500 in sponsor fees brings income to 15500.
    EXPECT_EQ(t.totalBowlers, 1200);
    EXPECT_EQ(t.perPersonWeek, money("12.50"));
    EXPECT_EQ(t.bowlingFees, money("15000"));
    // computeFinance writes the derived fee total back into its box, with two decimals.
    EXPECT_EQ(s.values[B::BowlingFees], "15000.00");
    EXPECT_EQ(t.totalIncome, money("15500"));
    // Lineage costs 8.50 x 1200 = 10200, and trophies cost .50 x 1200 = 600.
    EXPECT_EQ(s.amount(B::expenseBoxOf(B::Lineage)), money("10200"));
    EXPECT_EQ(s.amount(B::expenseBoxOf(B::Trophies)), money("600"));
    EXPECT_EQ(t.expenses, money("11400")); // lineage, secretary, treasurer, trophies
    // Available is income less expenses: 15500 - 11400 = 4100.
    EXPECT_EQ(t.available, money("4100"));
    EXPECT_EQ(t.prizes, money("1500"));
    // Place money is 1 x 1200 and the point fund is 2 x 1200. The prize fund of 5100 adds both to
    // the 1500 in named prizes, and unallocated is 4100 - 5100 = -1000.
    EXPECT_EQ(t.placeMoney, money("1200"));
    EXPECT_EQ(t.pointFund, money("2400"));
    EXPECT_EQ(t.prizeFund, money("5100"));
    EXPECT_EQ(t.unallocated, money("-1000"));

    // By lump sum: lineage, the lump-sum fee and the named items only.
    s.setValue(B::LumpSum, "10");
    s.setValue(B::PerPersonMisc, "1");
    s.texts[FinanceText::PerPersonMisc] = "Banquet";
    s.lumpSum = true;
    const FinanceTotals lump = computeFinance(s);
    // 8.50 lineage + 10 lump sum + 1 misc = 19.50, so the secretary, treasurer, point fund, trophy
    // and place-money items drop out of the weekly rate.
    EXPECT_EQ(lump.perPersonWeek, money("19.50"));
    // The per-person misc item becomes an expense of 1 x 1200, and its label is copied to the
    // expense misc text.
    EXPECT_EQ(s.amount(B::expenseBoxOf(B::PerPersonMisc)), money("1200"));
    EXPECT_EQ(s.texts[FinanceText::ExpenseMisc], "Banquet");
}

TEST(FinanceSheet, SumsOfManyCentsStayExact) {
    FinanceSheet s = FinanceSheet::fresh(2, 2, 2025, 2026);
    // The loop covers every prize box from PrizeFirst to PrizeLast inclusive; the total must be
    // exact to the cent after all the additions.
    for (int b = B::PrizeFirst; b <= B::PrizeLast; ++b)
        s.setValue(b, "440.89");
    const FinanceTotals t = computeFinance(s);
    EXPECT_EQ(t.prizes, money("12344.92")); // 28 x 440.89
}

TEST(FinanceSheet, FileRoundTripsByteForByte) {
    FinanceSheet s = budget();
    s.setValue(B::Tickets, "12.50");
    s.texts[FinanceText::IncomeMisc] = "Raffle, spring";
    const std::string bytes = s.bytes();
    const std::vector<std::string> lines = splitLines(bytes);
    ASSERT_EQ(lines.size(), 202u);
    EXPECT_EQ(lines[0], "2025");
    EXPECT_EQ(lines[14], "12.50");
    EXPECT_EQ(lines[70], "0");
    EXPECT_EQ(lines[100], "0");
    EXPECT_EQ(lines[101 + FinanceText::IncomeMisc], "Raffle, spring");
    EXPECT_EQ(lines[101 + 46], "0");
    EXPECT_EQ(lines[201], "0");
    // Parsing the bytes over a blank default sheet and writing again must reproduce them exactly,
    // so every box and text survives the round trip.
    EXPECT_EQ(FinanceSheet::parse(bytes, FinanceSheet::fresh(0, 0, 0, 0)).bytes(), bytes);

    // Values that read as 0 are written "0"; a short file keeps the rest of the defaults.
    const FinanceSheet shortSheet =
        FinanceSheet::parse("2024\r\n2025\r\n0.00\r\nabc\r\n", FinanceSheet::fresh(9, 5, 1, 2));
    EXPECT_EQ(shortSheet.values[2], "0");
    EXPECT_EQ(shortSheet.values[3], "0");
    EXPECT_EQ(shortSheet.values[B::NumTeams], "9");
    EXPECT_EQ(shortSheet.values[0], "2024");
}

TEST(FinanceSheet, OpensFromTheFileOrAnewForTheSeason) {
    TempFolder folder;
    LeagueBuilder b(folder.path());
    b.teams(4, 3);
    League league = b.build();
    league.constants.setSponsorFeeTotal(400);
    Schedule sched = Schedule::build(makeRoundRobin(4), 4, 30, "09-04-2025", 7, false, 1);
    mustWrite(sched.write(folder.path() / LanesFileName));

    // With no file, the sheet is made anew. The years follow the schedule's 09-04-2025 start, the
    // team and bowler counts come from the league, and the sponsor fees come from the league
    // constants.
    FinanceSheetRead fresh = ReadFinanceSheet(league);
    EXPECT_FALSE(fresh.found);
    EXPECT_EQ(fresh.sheet.values[B::YearFrom], "2025");
    EXPECT_EQ(fresh.sheet.values[B::YearTo], "2026");
    EXPECT_EQ(fresh.sheet.count(B::NumTeams), 4);
    EXPECT_EQ(fresh.sheet.count(B::BowlersPerTeam), 3);
    EXPECT_EQ(fresh.sheet.amount(B::SponsorFees), money("400"));

    FinanceSheet s = fresh.sheet;
    s.setValue(B::Lineage, "9");
    s.setValue(B::SponsorFees, "350"); // the sponsor fees always come from the league
    // An empty result means the write succeeded.
    ASSERT_EQ(WriteFinanceSheet(league.folder, s), "");
    const FinanceSheetRead read = ReadFinanceSheet(league);
    EXPECT_TRUE(read.found);
    EXPECT_EQ(read.sheet.amount(B::Lineage), money("9"));
    // Reading replaces the stored 350 with the league's 400.
    EXPECT_EQ(read.sheet.amount(B::SponsorFees), money("400"));
}

TEST(FinanceSheet, SeasonYearsWithoutASchedule) {
    League league;
    league.DateBowled = "10-14-2024";
    // October 2024 and March 2025 both give 2024 to 2025, so early-year dates belong to the season
    // begun the year before. With euro dates the day comes first, so 14-10-2024 still reads as
    // October.
    EXPECT_EQ(seasonYears(league), std::pair(2024, 2025));
    league.DateBowled = "03-03-2025";
    EXPECT_EQ(seasonYears(league), std::pair(2024, 2025));
    league.constants.setEuroDates(1);
    league.DateBowled = "14-10-2024";
    EXPECT_EQ(seasonYears(league), std::pair(2024, 2025));
}

TEST(FinancePrintouts, SheetAndWeeklyMoneySheet) {
    LeagueConstants c;
    c.setLeagueName("Test League");
    c.setSecretaryName("Pat Doe");
    c.setSecretaryPhone("555-1234");
    c.setPointsPerGame(1);
    c.setPointsPerSeries(1);
    c.setGamesPerSession(3);
    const std::string text = financeSheetText(budget(), c);
    EXPECT_NE(text.find("Test League Financial Sheet"), std::string::npos);
    EXPECT_NE(text.find("Secretary: Pat Doe   Phone: 555-1234"), std::string::npos);
    // 40 members is 10 teams of 4.
    EXPECT_NE(text.find("  40 members x 12.50 x 30 weeks"), std::string::npos);
    EXPECT_NE(text.find("  High game"), std::string::npos);
    // 5 pairs x 30 weeks x 4 points: 600 points for 2400.00.
    EXPECT_NE(text.find("600 possible wins at 4.00 per point"), std::string::npos);
    EXPECT_EQ(text.find("Entry Fee"), std::string::npos); // amounts of 0 are left out
    EXPECT_NE(text.find("The figures shown can only be achieved if: All Weekly fees are paid in "
                        "full"),
              std::string::npos);
    // Every printed line must fit in 79 columns.
    for (const std::string& line : splitLines(text))
        EXPECT_LE(line.size(), 79u) << line;

    const std::vector<std::string> sheet =
        splitLines(moneySheetText(budget(), {"", "Pin Pals", "A team with a very long name"}));
    EXPECT_EQ(sheet[0], std::string(29, ' ') + MoneySheetTitle);
    EXPECT_EQ(sheet[3], "Team #                     500.00"); // 12.50 x 10 teams x 4 bowlers
    EXPECT_EQ(sheet[5], " 1 Pin Pals             |          |          |          |          |"
                        "         |");
    // A long name is cut to 20 characters so the column rules stay aligned.
    EXPECT_EQ(sheet[7].substr(0, 24), " 2 A team with a very l ");
}

} // namespace
