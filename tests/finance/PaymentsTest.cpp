/*
 * Tests the payment rules and PaymentsBook, the editing session over a league's weekly payments.
 * Free functions turn the weekly fee, the week, a bowler's starting offset and the amount paid
 * into money due, charge counts, plus/minus and season payoff. A PaymentsBook is built from a
 * League, fills the week's payments on opening unless the week is marked filled, and takes edits
 * through setters that can ask questions or show messages through a prompter. It changes only its
 * own copies until commit: dropping it uncommitted leaves files and the league as they were, and a
 * failed commit takes back what it wrote.
 */
#include <gtest/gtest.h>

#include "finance/Payments.h"
#include "store/LeagueFolder.h"
#include "support/FileSizeLimit.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// Lets cases give amounts in whole units.
Cents dollars(std::int64_t d) {
    return Cents::whole(d);
}

TEST(PaymentRules, ChargesPlusMinusAndPayoff) {
    struct Case {
        int week, offset;
        std::int64_t paid;
        const char* charges;
        std::int64_t plusMinus, payoff;
    } cases[] = {
        // Fee 10, a season of 30 weeks.
        {5, 0, 30, " 2", -20, 270}, // two weeks behind
        {5, 3, 30, " 0", 10, 240},  // started in week 4: 20 due, 270 for the season
        {5, 0, 45, "+ 0", -5, 255}, // half a charge owed
        {5, 0, 80, " 0", 30, 220},  // paid ahead: never a negative count
        {2, 4, 15, " 0", 15, 245},  // offset beyond the week: nothing due yet
        {12, 0, 0, " 12", -120, 300},
    };
    for (const Case& k : cases) {
        // Due is the fee times the weeks since the offset, never below zero: week 5 with offset 0
        // gives 50, offset 3 gives 20, and week 2 with offset 4 gives 0.
        const Cents due = dueSoFar(dollars(10), k.week, k.offset);
        const Cents paid = dollars(k.paid);
        // The count is the whole fees still owed, prefixed with "+" when part of a fee remains: 50
        // - 30 = 20 is " 2", 50 - 45 = 5 is "+ 0", and 80 paid is " 0".
        EXPECT_EQ(chargeText(chargeCount(due, paid, dollars(10))), k.charges) << k.paid;
        EXPECT_EQ(plusMinus(paid, due), dollars(k.plusMinus)) << k.paid;
        // Payoff is the fee times the weeks of the season after the offset, less what was paid: 10
        // x 30 - 30 = 270, and with offset 3, 10 x 27 - 30 = 240.
        EXPECT_EQ(seasonPayoff(dollars(10), 30, k.offset, paid), dollars(k.payoff)) << k.paid;
    }
    // A zero fee gives a count of 0 even with 50 due and nothing paid.
    EXPECT_EQ(chargeText(chargeCount(dollars(50), Cents(), Cents())), " 0"); // no fee, no count
}

TEST(PaymentRules, NamesSponsorShareAndSanctionTexts) {
    EXPECT_TRUE(isChargedName("Ann Lee"));
    // A name ending in "Vacant" is left uncharged too, so the check does not depend on the case of
    // the letters.
    for (const char* name : {"", "  ", "VACANT", "Blind Bowler", "Bob Vacant"})
        EXPECT_FALSE(isChargedName(name)) << name;
    EXPECT_TRUE(isHiddenPaymentName("Dummy Smith"));
    EXPECT_FALSE(isHiddenPaymentName("Ann Lee"));
    // 1000.50 rounds to 1000 (halves to even), shared by 3 teams: 333 each.
    EXPECT_EQ(sponsorShare(Cents::parse("1000.50"), 3), dollars(333));
    // 1001.50 rounds to the even 1002, which halves to 501.
    EXPECT_EQ(sponsorShare(Cents::parse("1001.50"), 2), dollars(501));
    // Zero teams gives a zero share.
    EXPECT_EQ(sponsorShare(dollars(500), 0), Cents());
    // Codes 0 to 3 map to not paid, paid with the date, paid other, and paid "L" with the date.
    EXPECT_EQ(sanctionText(0, "01-02-2025"), "Not Paid");
    EXPECT_EQ(sanctionText(1, "01-02-2025"), "Paid 01-02-2025");
    EXPECT_EQ(sanctionText(2, "01-02-2025"), "Paid Other");
    EXPECT_EQ(sanctionText(3, "01-02-2025"), "Paid L 01-02-2025");
}

class PaymentsBookTest : public ::testing::Test {
protected:
    // Two teams of three; team 2 has a VACANT slot; one sub bowled for team 1. Fee 10, 30 weeks,
    // week 5, nothing of week 5 filled in yet, every bowler paid 30 before this week.
    void SetUp() override {
        LeagueBuilder b(folder.path());
        b.teams(2, 3).person(2, 3, {"", "VACANT", 1, 0}).sub({"Sue", "Sub", 2, 140});
        league = b.build();
        league.constants.setWeeklyFee(10);
        league.constants.setWeeksInSeason(30);
        league.constants.setHideChargeColumn(0);
        league.constants.setAskSpecialFund(0);
        league.WeekNo = 5;
        league.DateBowled = "10-02-2025";
        for (int t = 1; t <= 2; ++t)
            for (int p = 1; p <= 3; ++p) {
                league.Bowlers(p, t)[BowlerLine::PaidBefore] = 30;
                league.Bowlers(p, t)[BowlerLine::PaidToDate] = 30;
                // A nonzero scratch series marks each regular as having bowled; the red-row test
                // clears it for one bowler.
                league.Bowlers(p, t)[BowlerLine::ScrSeries] = 450;
            }
        // Puts the first sub on team 1's page.
        league.Subs[1][BowlerLine::LineupTeam] = 1;
    }
    // Raw file bytes, so tests can compare before and after.
    std::string file(const char* name) { return *readWholeFile(league.file(name)); }

    TempFolder folder;
    League league;
    ScriptedPrompter prompter;
};

TEST_F(PaymentsBookTest, OpeningFillsTheWeekOnce) {
    PaymentsBook book(league);
    const PaymentRow ann{false, 1, 1};
    // Opening with the week unfilled charges each charged regular the fee as today's payment. Ann
    // goes from 30 to 40 against 50 due, which is one charge and -10, with a payoff of 300 - 40 =
    // 260.
    EXPECT_EQ(book.paidToday(ann), dollars(10));
    EXPECT_EQ(book.paidToDate(ann), dollars(40));
    EXPECT_EQ(book.chargeText(ann), " 1");
    EXPECT_EQ(book.plusMinus(ann), dollars(-10));
    EXPECT_EQ(book.payoff(ann), dollars(260));
    // The book marks its own copy of the week as filled.
    EXPECT_EQ(book.week().PaymentsFilled, -1.0f);
    // The VACANT slot is hidden and never charged; the sub is on team 1's page, not charged.
    const std::vector<PaymentRow> rows = book.rows(1);
    // The three regulars of team 1 plus the sub make four rows, with the sub last.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3], (PaymentRow{true, 1, 1}));
    EXPECT_EQ(book.paidToday(rows[3]), Cents());
    EXPECT_TRUE(book.hidden({false, 2, 3}));
    EXPECT_EQ(book.paidToday({false, 2, 3}), Cents());

    // A week already filled in is shown as stored.
    league.PaymentsFilled = -1;
    PaymentsBook again(league);
    // With the week marked filled, nothing is added: Ann shows 30 paid and two charges behind.
    EXPECT_EQ(again.paidToday(ann), Cents());
    EXPECT_EQ(again.paidToDate(ann), dollars(30));
    EXPECT_EQ(again.chargeText(ann), " 2");
    EXPECT_EQ(again.plusMinus(ann), dollars(-20));
    EXPECT_EQ(again.payoff(ann), dollars(270));
}

TEST_F(PaymentsBookTest, ABowlerPaidUpForTheSeasonIsNotCharged) {
    // 300 is the whole season at 10 a week, so opening adds nothing and the payoff is zero.
    league.Bowlers(1, 1)[BowlerLine::PaidBefore] = 300;
    league.Bowlers(1, 1)[BowlerLine::PaidToDate] = 300;
    PaymentsBook book(league);
    EXPECT_EQ(book.paidToday({false, 1, 1}), Cents());
    EXPECT_EQ(book.paidToDate({false, 1, 1}), dollars(300));
    EXPECT_EQ(book.payoff({false, 1, 1}), Cents());
}

TEST_F(PaymentsBookTest, TypingAPaymentMovesPaidToDateAndTheTotals) {
    PaymentsBook book(league);
    const PaymentRow ann{false, 1, 1};
    ASSERT_TRUE(book.setPaidToday(ann, dollars(25), prompter));
    // Paid to date moves by the change in today's amount: 40 - 10 + 25 = 55, and 55 - 50 due gives
    // +5.
    EXPECT_EQ(book.paidToDate(ann), dollars(55));
    EXPECT_EQ(book.plusMinus(ann), dollars(5));
    EXPECT_EQ(book.chargeText(ann), " 0");
    const PaymentTotals t = book.totals(1);
    EXPECT_EQ(t.today, dollars(45));      // 25 + 10 + 10 (+ the sub's 0)
    EXPECT_EQ(t.toDate, dollars(135));    // 55 + 40 + 40
    EXPECT_EQ(t.plusMinus, dollars(-15)); // 5 - 10 - 10, and the sub owes nothing
    // A corrected paid-to-date is kept when today's payment changes again.
    ASSERT_TRUE(book.setPaidToDate(ann, dollars(100), prompter));
    ASSERT_TRUE(book.setPaidToday(ann, dollars(10), prompter));
    // With paid to date set to 100 and today at 25, changing today to 10 gives 100 - 25 + 10 = 85.
    EXPECT_EQ(book.paidToDate(ann), dollars(85));
}

TEST_F(PaymentsBookTest, NoPaymentBeforeWeekOne) {
    league.WeekNo = 0;
    PaymentsBook book(league);
    // Before week one, both setters refuse and show a message each time, and every amount reads as
    // zero.
    EXPECT_FALSE(book.setPaidToday({false, 1, 1}, dollars(10), prompter));
    EXPECT_FALSE(book.setPaidToDate({false, 1, 1}, dollars(10), prompter));
    EXPECT_EQ(prompter.messages(),
              (std::vector<std::string>{NoPaymentsBeforeWeekOne, NoPaymentsBeforeWeekOne}));
    EXPECT_EQ(book.paidToday({false, 1, 1}), Cents());
    EXPECT_EQ(book.paidToDate({false, 1, 1}), Cents());
    EXPECT_EQ(book.plusMinus({false, 1, 1}), Cents());
}

TEST_F(PaymentsBookTest, HiddenChargeColumnShowsNoCount) {
    league.constants.setHideChargeColumn(1);
    PaymentsBook book(league);
    // Hiding the column gives empty text rather than a count.
    EXPECT_EQ(book.chargeText({false, 1, 1}), "");
}

TEST_F(PaymentsBookTest, RedRowsAreThoseWithoutPinsUnlessTreasurerOnly) {
    league.Bowlers(2, 1)[BowlerLine::ScrSeries] = 0;
    // A regular with no pins is shown red, unless the league is set to treasurer only.
    EXPECT_TRUE(PaymentsBook(league).red({false, 1, 2}));
    EXPECT_FALSE(PaymentsBook(league).red({false, 1, 1}));
    league.constants.setTreasurerOnly(1);
    EXPECT_FALSE(PaymentsBook(league).red({false, 1, 2}));
}

TEST_F(PaymentsBookTest, InitializeEveryoneAsPaidKeepsOffsetsAndAmountsInStep) {
    // Ann starts with 70 to date, a stored offset of 3 and a fees-paid-in code of 1; the sub has
    // 15.
    league.Bowlers(1, 1)[BowlerLine::PaidToDate] = 70;
    BowlrRec rec = GetBowlerRec(league.folder, 1);
    rec.setPayOffset(3);
    rec.setFeesPaidIn(1);
    ASSERT_EQ(PutBowlerRec(league.folder, 1, rec), "");
    league.Subs[1][BowlerLine::PaidToDate] = 15;
    PaymentsBook book(league);

    prompter.answer(Answer::No);
    EXPECT_FALSE(book.initializeAllPaid(prompter));
    // Declining changes nothing. The second prompt shown defaults to No.
    EXPECT_EQ(prompter.shown()[1].defaultAnswer, Answer::No);
    EXPECT_EQ(book.payOffset({false, 1, 1}), 3);

    prompter.answer(Answer::Yes);
    // After Yes, each regular has 50 to date (5 weeks x 10) including today's 10, with plus/minus,
    // offset and fees-paid-in all at zero. The sub's paid to date is cleared, and PaidBefore
    // becomes 50 less today's 10.
    ASSERT_TRUE(book.initializeAllPaid(prompter));
    for (PaymentRow row : book.rows(1)) {
        if (row.sub) {
            EXPECT_EQ(book.paidToDate(row), Cents());
            continue;
        }
        EXPECT_EQ(book.paidToDate(row), dollars(50));
        EXPECT_EQ(book.paidToday(row), dollars(10));
        EXPECT_EQ(book.plusMinus(row), Cents());
        EXPECT_EQ(book.payOffset(row), 0);
        EXPECT_EQ(book.feesPaidIn(row), 0);
        EXPECT_EQ(book.chargeText(row), " 0");
    }
    EXPECT_EQ(book.week().Bowlers(1, 1)[BowlerLine::PaidBefore], 40.0f);
}

TEST_F(PaymentsBookTest, SettingAFeeNeverOverwritesPaymentHistoryUnasked) {
    league.constants.setWeeklyFee(0);
    PaymentsBook book(league);
    // A zero fee makes the book open on the settings.
    ASSERT_TRUE(book.startsOnSettings());
    PaymentSettings s = book.settings();
    s.weeklyFee = dollars(12);
    prompter.answer(Answer::No);
    book.leaveSettings(s, prompter);
    // Asked because payments are recorded; No charges this week's fee on top of what was paid.
    EXPECT_EQ(prompter.shown().at(0).kind, "yesNo");
    EXPECT_EQ(prompter.shown().at(0).defaultAnswer, Answer::No);
    // Declining keeps the 30 already paid and adds this week's new fee as today's payment: 30 + 12
    // = 42.
    EXPECT_EQ(book.paidToDate({false, 1, 1}), dollars(42));
    EXPECT_EQ(book.constants().WeeklyFee(), 12.0f);
    // Leaving another box asks nothing more.
    s.weeksInSeason = 32;
    book.leaveSettings(s, prompter);
    // Only the fee change asks; leaving the settings with another value changed shows nothing.
    EXPECT_TRUE(prompter.allAnswered());
    EXPECT_EQ(prompter.shown().size(), 1u);
}

TEST_F(PaymentsBookTest, ANewLeaguesFeeSetsEveryoneAsPaidWithoutAsking) {
    league.constants.setWeeklyFee(0);
    for (int t = 1; t <= 2; ++t)
        for (int p = 1; p <= 3; ++p)
            league.Bowlers(p, t)[BowlerLine::PaidBefore] =
                league.Bowlers(p, t)[BowlerLine::PaidToDate] = 0;
    // With nothing paid by anyone, setting a fee counts everyone as paid through week 5 (5 x 10 =
    // 50) without a prompt.
    PaymentsBook book(league);
    PaymentSettings s = book.settings();
    s.weeklyFee = dollars(10);
    book.leaveSettings(s, prompter);
    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_EQ(book.paidToDate({false, 2, 1}), dollars(50));
}

TEST_F(PaymentsBookTest, CancelLeavesRecordsAndWeekAsTheyWere) {
    const std::string people = file(BowlerFileName), teams = file(TeamFileName),
                      constants = file(ConstantsFileName);
    const League before = league;
    {
        PaymentsBook book(league);
        book.setPayOffset({false, 1, 2}, 2);
        book.setSponsorPaid(1, true);
        book.setFeesPaidIn({false, 1, 1}, 1);
        ASSERT_TRUE(book.setPaidToday({false, 1, 1}, dollars(20), prompter));
        book.setPotToday(dollars(15));
    } // Cancel: the book goes without a commit.
    // The files and the league match their snapshots, so the setters changed only the book's
    // copies.
    EXPECT_EQ(file(BowlerFileName), people);
    EXPECT_EQ(file(TeamFileName), teams);
    EXPECT_EQ(file(ConstantsFileName), constants);
    for (int t = 1; t <= 2; ++t)
        for (int p = 1; p <= 3; ++p)
            EXPECT_EQ(league.Bowlers(p, t), before.Bowlers(p, t));
    EXPECT_EQ(league.Subs, before.Subs);
    EXPECT_EQ(league.PaymentsFilled, before.PaymentsFilled);
    EXPECT_EQ(league.PotToDate, before.PotToDate);
}

TEST_F(PaymentsBookTest, ExitWritesEveryChangeAtOnce) {
    PaymentsBook book(league);
    book.setPayOffset({false, 1, 2}, 2);
    book.setSponsorPaid(2, true);
    book.setFeesPaidIn({false, 1, 1}, 1);
    book.setDatePaid({false, 1, 1}, "10-02-2025");
    ASSERT_TRUE(book.setPaidToday({false, 1, 1}, dollars(20), prompter));
    book.setPotToday(dollars(15));
    book.setComment("Bring the money\nby game 2");
    ASSERT_EQ(book.commit(league), "");
    EXPECT_EQ(GetBowlerRec(league.folder, 2).PayOffset(), 2);
    EXPECT_EQ(GetBowlerRec(league.folder, 1).FeesPaidIn(), 1);
    EXPECT_EQ(GetBowlerRec(league.folder, 1).DatePaid(), "10-02-2025");
    EXPECT_EQ(GetTeamRec(league.folder, 2).SponsorPaid(), 1.0f);
    // Ann's 30 plus today's 20 is 50; Bob, left alone, gets the opening 10 for 40.
    EXPECT_EQ(league.Bowlers(1, 1)[BowlerLine::PaidToDate], 50.0f);
    EXPECT_EQ(league.Bowlers(2, 1)[BowlerLine::PaidToDate], 40.0f);
    EXPECT_EQ(league.PaymentsFilled, -1.0f);
    // The pot to date becomes the 15 set for today, added to the fixture's zero.
    EXPECT_EQ(league.PotToDate, 15.0f);
    // The comment is stored with CRLF line ends and read back with plain newlines.
    EXPECT_EQ(file(CommentFileName), "Bring the money\r\nby game 2");
    EXPECT_EQ(readPaymentComment(league.folder), "Bring the money\nby game 2");
}

TEST_F(PaymentsBookTest, AFailedExitTakesBackWhatItWrote) {
    const std::string people = file(BowlerFileName);
    PaymentsBook book(league);
    book.setPayOffset({false, 1, 2}, 2);
    PaymentSettings s = book.settings();
    s.weeksInSeason = 33;
    book.leaveSettings(s, prompter);
    std::string error;
    {
        FileSizeLimit limit(1000); // the constants record (2048 bytes) cannot be written
        error = book.commit(league);
    }
    EXPECT_NE(error, "");
    // The bowler file, the season length and the week's filled mark are as they were, so the
    // offset written earlier in the same commit was undone.
    EXPECT_EQ(file(BowlerFileName), people);
    EXPECT_EQ(league.constants.WeeksInSeason(), 30);
    EXPECT_EQ(league.PaymentsFilled, 0.0f);
}

TEST_F(PaymentsBookTest, TheSpecialFundIsAskedOnceWhenTheLeagueWantsIt) {
    league.constants.setAskSpecialFund(1);
    league.PotToDate = 100;
    PaymentsBook book(league);
    prompter.answerInput("25.50");
    book.askSpecialFund(prompter);
    // 25.50 today adds to the 100 already in the pot, giving 125.50.
    EXPECT_EQ(book.potToday(), Cents::parse("25.50"));
    EXPECT_EQ(book.potToDate(), Cents::parse("125.50"));
    book.askSpecialFund(prompter); // asked already
    EXPECT_TRUE(prompter.allAnswered());
    // Typing over today's amount replaces it in the to-date amount.
    book.setPotToday(dollars(30));
    // 100 + 30, with the earlier 25.50 replaced.
    EXPECT_EQ(book.potToDate(), dollars(130));
}

} // namespace
