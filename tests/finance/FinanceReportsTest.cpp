#include <gtest/gtest.h>

#include "finance/FinanceSheet.h"
#include "finance/PaymentReports.h"
#include "print/ReportText.h"
#include "scoring/LineupSession.h"
#include "setup/Schedule.h"
#include "support/GoldenFile.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// Two teams of three at week 5 of 30, fee 10, the week already filled in: Ann has paid 30
// (two charges behind), Bob 45 (half a charge), Cy is paid up, team 2 has a VACANT slot that
// once held money. A sub bowled for team 1; sanction fees paid in all four ways.
class PaymentReports : public ::testing::Test {
protected:
    void SetUp() override {
        LeagueBuilder b(folder.path());
        b.teams(2, 3)
            .person(1, 1, {"Ann", "Lee", 2, 150})
            .person(1, 2, {"Bob", "Ray", 1, 160})
            .person(1, 3, {"Cy", "Young", 1, 170})
            .person(2, 3, {"", "VACANT", 1, 0})
            .sub({"Sue", "Sub", 2, 140})
            .sub({"Sam", "Spare", 1, 150});
        league = b.build();
        league.constants.setLeagueName("Test League");
        league.constants.setWeeklyFee(10);
        league.constants.setWeeksInSeason(30);
        league.constants.setHideChargeColumn(0);
        league.constants.setMaleSanctionFee(20);
        league.constants.setFemaleSanctionFee(18);
        league.constants.setMaleSanctionFeeOther(5);
        league.constants.setFemaleSanctionFeeOther(4);
        league.constants.setSponsorFeeTotal(301);
        league.constants.setEditorPath("RICHEDIT");
        league.WeekNo = 5;
        league.DateBowled = "10-02-2025";
        league.PaymentsFilled = -1;
        league.PotToday = 25;
        league.PotToDate = 120;
        const float paid[2][3] = {{30, 45, 50}, {50, 40, 12}};
        for (int t = 1; t <= 2; ++t)
            for (int p = 1; p <= 3; ++p) {
                BowlerLine& l = league.Bowlers(p, t);
                l[BowlerLine::PaidToDate] = paid[t - 1][p - 1];
                l[BowlerLine::PaidToday] = p == 3 ? 0 : 10;
                l[BowlerLine::PlusMinus] = paid[t - 1][p - 1] - 50;
            }
        league.Subs[1][BowlerLine::LineupTeam] = 1;
        people({{1, 1, "10-02-2025"}, {2, 2, ""}, {3, 3, "09-04-2025"}, {7, 1, "09-11-2025"}});
        TeamRec team = GetTeamRec(league.folder, 2);
        team.setSponsorPaid(1);
        mustWrite(PutTeamRec(league.folder, 2, team));
        Schedule s = Schedule::build(makeRoundRobin(2), 2, 10, "09-04-2025", 7, false, 5);
        mustWrite(s.write(folder.path() / LanesFileName));
    }
    struct Fees {
        int recNo, where;
        const char* date;
    };
    void people(std::initializer_list<Fees> fees) {
        for (const Fees& f : fees) {
            BowlrRec rec = GetBowlerRec(league.folder, f.recNo);
            rec.setFeesPaidIn(static_cast<std::int16_t>(f.where));
            rec.setDatePaid(f.date);
            mustWrite(PutBowlerRec(league.folder, f.recNo, rec));
        }
    }
    TempFolder folder;
    League league;
};

TEST_F(PaymentReports, ChargesReport) {
    const PaymentsBook book(league);
    const std::string text = chargesReportText(book, "7.1.01");
    expectGolden("reports/finance-charges.txt", text);
    const std::vector<std::string> lines = splitLines(text);
    // Ann: two charges, -20.00, and the season payoff of 30 weeks less what she paid: 270.00.
    auto ann = std::find_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("Ann Lee", 0) == 0; });
    ASSERT_NE(ann, lines.end());
    EXPECT_EQ(ann->substr(22, 2), " 2");
    EXPECT_EQ(ann->substr(44, 7), " -20.00");
    EXPECT_EQ(ann->substr(54, 7), " 270.00");
    for (const std::string& l : lines)
        EXPECT_LE(l.size(), 81u) << l;
}

TEST_F(PaymentReports, SanctionCounts) {
    const SanctionCounts c = sanctionCounts(PaymentsBook(league));
    // Ann (F) paid here today; Cy (M) paid to the association earlier; Bob (M) elsewhere; Sue
    // (F, the first sub) here on another day. The VACANT slot is printed (it once held money)
    // and counts as not paid, with the other three bowlers of team 2 and Sam.
    EXPECT_EQ(c.female.thisToday.count, 1);
    EXPECT_EQ(c.female.thisToday.amount, Cents::whole(18));
    EXPECT_EQ(c.female.thisToDate.count, 2);
    EXPECT_EQ(c.female.thisToDate.amount, Cents::whole(36));
    EXPECT_EQ(c.male.localToDate.count, 1);
    EXPECT_EQ(c.male.localToDate.amount, Cents::whole(5));
    EXPECT_EQ(c.male.localToday.count, 0);
    EXPECT_EQ(c.male.other, 1);
    EXPECT_EQ(c.male.notPaid + c.female.notPaid, 4);
}

TEST_F(PaymentReports, PaymentSheetsAreForTheComingWeek) {
    // The lineage and the lump-sum fee come from the financial sheet.
    FinanceSheet sheet = ReadFinanceSheet(league).sheet;
    sheet.setValue(FinanceBox::Lineage, "8.5");
    sheet.setValue(FinanceBox::LumpSum, "12");
    mustWrite(WriteFinanceSheet(league.folder, sheet));
    PaymentsBook book(league);
    book.setComment("Bring exact change\nThank you");
    const PaymentSheetWeek week = comingWeek(league);
    EXPECT_EQ(week.weekNo, 6);
    EXPECT_EQ(week.date, "10-09-2025");
    EXPECT_EQ(league.WeekNo, 5); // the league's week is never moved
    EXPECT_EQ(league.DateBowled, "10-02-2025");
    const std::string text = paymentSheetsText(book, week);
    expectGolden("reports/finance-payment-sheets.txt", text);
    const std::vector<std::string> lines = splitLines(text);
    EXPECT_NE(lines[3].find("Week # 6"), std::string::npos);
    EXPECT_NE(lines[3].find("Lane 5"), std::string::npos);
    EXPECT_NE(lines[9].find("$ 8.50"), std::string::npos);
    EXPECT_NE(lines[10].find("$12.00"), std::string::npos);
    EXPECT_NE(lines[3].find("Date: 10-09-2025"), std::string::npos);
    for (const std::string& l : lines)
        EXPECT_LE(l.size(), 79u) << l; // without the season payoff column

    league.constants.setSeasonPayoffColumn(1);
    const std::vector<std::string> wide = splitLines(paymentSheetsText(PaymentsBook(league), week));
    auto ann = std::find_if(wide.begin(), wide.end(), [](const std::string& l) {
        return l.find("Ann Lee") != std::string::npos;
    });
    ASSERT_NE(ann, wide.end());
    EXPECT_EQ(ann->substr(80), "  270.00  |");
    EXPECT_EQ(std::count(wide.begin(), wide.end(), std::string(PageBreakText)), 1);
}

TEST_F(PaymentReports, TheWeekStartCarriesPaymentsIntoTheNextWeek) {
    // What the new week's entry does, then the payments window opening on it.
    league.WeekNo = 6;
    league.Subs[1][BowlerLine::PaidToday] = 5;
    league.PaymentsFilled = -1;
    ResetWeek(league, false);
    EXPECT_EQ(league.PaymentsFilled, 0.0f);
    EXPECT_EQ(league.PotToday, 0.0f);
    EXPECT_EQ(league.PotToDate, 120.0f);
    EXPECT_EQ(league.Subs[1][BowlerLine::PaidToday], 0.0f);
    const PaymentsBook book(league);
    EXPECT_EQ(book.paidToDate({false, 1, 1}), Cents::whole(40));
    EXPECT_EQ(book.paidToDate({false, 1, 3}), Cents::whole(60));
}

} // namespace
