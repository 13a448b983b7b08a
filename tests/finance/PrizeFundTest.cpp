/*
 * Exercises the prize-fund code at three levels: the split of payouts into denominations, the
 * fixed-layout denomination and settings file and the season amounts file with their tolerant
 * parsers, and a PrizeFund built over a three-team league for entry, navigation, saving, reports
 * and labels. The fixture writes a schedule file because saved amounts are tied to its start date,
 * and changing that date starts a new season. Payee indexes passed to line() are 0-based, so
 * line(Teams, 1) is team 2. Amounts go in through leaveBox, which stores the current payee's line,
 * and are read back through line(), boxes() and breakdown().
 */
#include <gtest/gtest.h>

#include "finance/PrizeFund.h"
#include "finance/PrizeReports.h"
#include "print/ReportText.h"
#include "setup/Schedule.h"
#include "store/LeagueRecords.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// Parses decimal text such as "47.50" or ".50" into Cents, so expected amounts read as they appear
// on screen.
Cents money(const char* text) {
    return Cents::parse(text);
}

// Starts from the default denomination table and sets use on each given index; every other index
// keeps its default flag.
Denominations using_(std::initializer_list<int> indexes) {
    Denominations d = defaultDenominations();
    for (int k : indexes)
        d[static_cast<std::size_t>(k)].use = true;
    return d;
}

// A prize line whose only amount is the place money, so its total is the text given.
PrizeLine paying(const char* total) {
    PrizeLine l;
    l.place = money(total);
    return l;
}

TEST(PrizeBreakdown, TakesTheHighestValueFirstAndShowsWhatIsLeft) {
    // Twenties, Fives and Ones for 47.50: 2, 1 and 2, and .50 not covered.
    std::vector<PrizeLine> lines{paying("47.50")};
    Breakdown b = breakDown(lines, using_({2, 4, 5}));
    EXPECT_EQ(b.count[2], 2);
    EXPECT_EQ(b.count[4], 1);
    EXPECT_EQ(b.count[5], 2);
    EXPECT_EQ(b.uncovered, money(".50"));
    // The uncovered part is also written back onto the line itself as its remainder, not only
    // summed into the breakdown.
    EXPECT_EQ(lines[0].remainder, money(".50"));

    // A spare denomination typed after the ones is still taken before them.
    Denominations d = using_({5});
    // Index 6 gets a value of 50 while index 5 is also in use, and the test expects index 6 to be
    // used first, so pieces are taken by value, not by table position: 151 gives 3 × 50 = 150,
    // then one piece of index 5 for the last 1.
    d[6] = {"Fifty bills", "50", true};
    lines = {paying("151"), paying("-20")};
    b = breakDown(lines, d);
    EXPECT_EQ(b.count[6], 3);
    EXPECT_EQ(b.count[5], 1);
    EXPECT_EQ(b.uncovered, Cents()); // a total below 0 takes no pieces and leaves nothing
    EXPECT_EQ(lines[1].remainder, Cents());

    // A value of 0 never takes pieces, even when in use; coins make up the cents.
    d = using_({0, 6, 8, 10, 12});
    lines = {paying("100.61")};
    b = breakDown(lines, d);
    // 100.61 takes one piece each of indexes 0, 8, 10 and 12 and none of index 6, whose default
    // value is 0, leaving nothing uncovered.
    EXPECT_EQ(b.count[0], 1);
    EXPECT_EQ(b.count[6], 0);
    EXPECT_EQ(b.count[8], 1);
    EXPECT_EQ(b.count[10], 1);
    EXPECT_EQ(b.count[12], 1);
    EXPECT_EQ(b.uncovered, Cents());
}

TEST(PrizeFile, KeepsItsLayoutByteForByte) {
    PrizeFile f;
    f.denominations = using_({0, 2, 9});
    f.denominations[7] = {"Twos", "2", true};
    f.settings[DisableSubs] = f.settings[SupplyBowlerWins] = true;
    const std::string bytes = f.bytes();
    const std::vector<std::string> lines = splitLines(bytes);
    ASSERT_EQ(lines.size(), 80u);
    EXPECT_EQ(lines[0], " 1 ");
    EXPECT_EQ(lines[1], " 0 ");
    EXPECT_EQ(lines[19], " 0 ");
    EXPECT_EQ(lines[20], "One Hundreds");
    EXPECT_EQ(lines[29], "Quartes");
    EXPECT_EQ(lines[36], "Temp");
    EXPECT_EQ(lines[48], ".50");
    EXPECT_EQ(lines[47], "2");
    EXPECT_EQ(lines[56], ".00");
    EXPECT_EQ(lines[62], " 1 ");
    EXPECT_EQ(lines[65], " 1 ");
    EXPECT_EQ(lines[79], " 0 ");
    EXPECT_EQ(bytes.substr(bytes.size() - 5), " 0 \r\n");

    // Parsing the bytes and writing them again must give the same bytes, both for this file and
    // for a default one.
    const PrizeFile back = PrizeFile::parse(bytes);
    EXPECT_EQ(back.denominations, f.denominations);
    EXPECT_EQ(back.settings, f.settings);
    EXPECT_EQ(back.bytes(), bytes);
    EXPECT_EQ(PrizeFile{}.bytes(), PrizeFile::parse(PrizeFile{}.bytes()).bytes());
}

TEST(PrizeFile, ReadsWhatItCanOfADamagedFile) {
    // A name is read up to a comma; a value that is no number is 0; missing lines keep defaults.
    std::vector<std::string> lines(41, "Twos");
    lines[0] = " 1 ";
    lines[20] = "Big bills, old";
    lines[40] = "lots";
    const PrizeFile f = PrizeFile::parse(joinLines(lines));
    EXPECT_TRUE(f.denominations[0].use);
    EXPECT_FALSE(f.denominations[1].use);
    EXPECT_EQ(f.denominations[0].name, "Big bills");
    EXPECT_EQ(f.denominations[15].name, "Twos");
    EXPECT_EQ(f.denominations[0].value, "0");
    EXPECT_EQ(f.denominations[1].value, "50");
    // Nothing reaches the settings block, so every setting keeps its default.
    EXPECT_EQ(f.settings, PrizeSettings{});
}

class PrizeFundTest : public ::testing::Test {
protected:
    // Three teams of two bowlers plus one sub. Team t has 10.5 × t season wins and 20 losses but t
    // current wins and 2 losses, so the two standings can be told apart. Bowler 1 of team 1 has 7
    // games won.
    void SetUp() override {
        LeagueBuilder b(folder.path());
        b.teams(3, 2).sub({"Mary Ann", "Fitzgeraldson", 2, 140});
        league = b.build();
        for (int t = 1; t <= 3; ++t) {
            league.Teams[t][TeamLine::WonYear] = 10.5f * static_cast<float>(t);
            league.Teams[t][TeamLine::LostYear] = 20;
            league.Teams[t][TeamLine::WonCur] = static_cast<float>(t);
            league.Teams[t][TeamLine::LostCur] = 2;
        }
        league.Bowlers(1, 1)[BowlerLine::GamesWon] = 7;
        // The schedule file fixes the season start date that saved amounts are stamped with, which
        // OkKeepsTheAmountsForTheSeason relies on.
        Schedule s = Schedule::build(makeRoundRobin(4), 4, 10, "09-04-2025", 7, false, 1);
        mustWrite(s.write(folder.path() / LanesFileName));
    }
    TempFolder folder;
    League league;
    ScriptedPrompter prompter;
};

TEST_F(PrizeFundTest, TeamWinsComeFromTheChosenStandings) {
    PrizeFund fund(league);
    // Season standings are used by default: team 2 has 10.5 × 2 = 21 wins. The boxes belong to the
    // current payee, team 1, and show wins and losses with one decimal.
    EXPECT_EQ(fund.line(PrizeCategory::Teams, 1).wins, money("21"));
    EXPECT_EQ(fund.boxes(PrizeCategory::Teams)[0], "10.5");
    EXPECT_EQ(fund.boxes(PrizeCategory::Teams)[1], "20.0");
    // After switching to current standings, team 2 has 2 wins and 2 losses, and team 1's box shows
    // "1.0".
    fund.setCurrent(true);
    EXPECT_EQ(fund.line(PrizeCategory::Teams, 1).wins, money("2"));
    EXPECT_EQ(fund.line(PrizeCategory::Teams, 2).losses, money("2"));
    EXPECT_EQ(fund.boxes(PrizeCategory::Teams)[0], "1.0");
    // Bowlers are supplied only when asked.
    EXPECT_EQ(fund.line(PrizeCategory::Bowlers, 0).wins, Cents());
    fund.setSetting(SupplyBowlerWins, true);
    EXPECT_EQ(fund.line(PrizeCategory::Bowlers, 0).wins, money("7"));
}

TEST_F(PrizeFundTest, EntryCarriesTheAmountsPerGameAndCopyCarriesAll) {
    PrizeFund fund(league);
    const PrizeCategory t = PrizeCategory::Teams;
    // Box 2 is the amount per win, box 4 the place money and box 6 the charges; stored amounts are
    // shown back with two decimals.
    fund.leaveBox(t, 2, "2");
    fund.leaveBox(t, 4, "50");
    fund.leaveBox(t, 6, "5.25");
    EXPECT_EQ(fund.boxes(t)[2], "2.00");
    EXPECT_EQ(fund.line(t, 0).total(), money("65.75")); // 10.5 x 2 + 50 - 5.25
    // next stores team 1 and moves to team 2. It keeps the amount per win shown but loads team 2's
    // own place money.
    ASSERT_TRUE(fund.next(t, prompter));
    // Team 2 shows its own wins and place money, and the amount per win still on the screen.
    EXPECT_EQ(fund.boxes(t)[2], "2.00");
    EXPECT_EQ(fund.boxes(t)[4], ".00");
    ASSERT_TRUE(fund.next(t, prompter)); // storing team 2 gave it the amount per win
    // Team 2's total is 21 wins × 2.00 = 42.
    EXPECT_EQ(fund.line(t, 1).total(), money("42"));
    EXPECT_TRUE(fund.atLast(t));
    EXPECT_FALSE(fund.printReady(t));
    // At the last payee, next fails and beeps once instead of moving, and only then is the
    // category ready to print.
    EXPECT_FALSE(fund.next(t, prompter));
    EXPECT_TRUE(fund.printReady(t));
    EXPECT_EQ(prompter.beeps(), 1);

    // Copy: the boxes shown go to the next payee as they are.
    const PrizeCategory b = PrizeCategory::Bowlers;
    fund.leaveBox(b, 4, "12");
    fund.leaveBox(b, 5, "3");
    // copyToNext moves to payee 1 with the shown boxes. next then stores them and moves on, so
    // previous lands back on payee 1.
    ASSERT_TRUE(fund.copyToNext(b, prompter));
    ASSERT_TRUE(fund.next(b, prompter));
    EXPECT_EQ(fund.line(b, 1).place, money("12"));
    EXPECT_EQ(fund.line(b, 1).highs, money("3"));
    ASSERT_TRUE(fund.previous(b, prompter));
    EXPECT_EQ(fund.currentPayee(b), 1);
    EXPECT_EQ(fund.boxes(b)[4], "12.00");
}

TEST_F(PrizeFundTest, OkKeepsTheAmountsForTheSeason) {
    {
        // The fund is saved inside a scope so the second PrizeFund sees only what save wrote; save
        // returns "" on success.
        PrizeFund fund(league);
        fund.leaveBox(PrizeCategory::Subs, 4, "30");
        fund.denominations()[3].use = true;
        ASSERT_EQ(fund.save(league.folder), "");
    }
    PrizeFund again(league);
    EXPECT_EQ(again.line(PrizeCategory::Subs, 0).place, money("30"));
    EXPECT_TRUE(again.denominations()[3].use);
    // The saved denomination flags apply to the reloaded amounts: 30 takes three pieces of index
    // 3.
    EXPECT_EQ(again.breakdown(PrizeCategory::Subs).count[3], 3);

    // A new season (its schedule starts on another date) starts the amounts empty.
    Schedule s = Schedule::build(makeRoundRobin(4), 4, 10, "09-03-2026", 7, false, 1);
    mustWrite(s.write(folder.path() / LanesFileName));
    PrizeFund next(league);
    EXPECT_EQ(next.line(PrizeCategory::Subs, 0).place, Cents());
    EXPECT_TRUE(next.denominations()[3].use); // the denominations stay
}

TEST_F(PrizeFundTest, TheAmountsFileSurvivesDamage) {
    // The amounts file holds the season key and one entry per category, payee and line, and
    // rewrites byte for byte.
    PrizeAmounts a;
    a.season = "09-04-2025";
    a.entries.push_back({PrizeCategory::Bowlers, 4, paying("12.34")});
    const std::string bytes = a.bytes();
    EXPECT_EQ(PrizeAmounts::parse(bytes).bytes(), bytes);
    const PrizeAmounts damaged =
        PrizeAmounts::parse(bytes + "B 99999 1 2\r\nX 1 1 1 1 1 1 1 1\r\n");
    ASSERT_EQ(damaged.entries.size(), 1u);
    EXPECT_EQ(damaged.entries[0].line.place, money("12.34"));
    EXPECT_TRUE(PrizeAmounts::parse("not ours").entries.empty());
}

TEST_F(PrizeFundTest, ResetPutsTheDenominationsBackInPlace) {
    PrizeFund fund(league);
    fund.leaveBox(PrizeCategory::Teams, 4, "75");
    fund.denominations()[0] = {"Grand", "1000", true};
    // Resetting restores only the denomination table; entered amounts such as team 1's 75 in place
    // money stay.
    fund.resetDenominations();
    EXPECT_EQ(fund.denominations(), defaultDenominations());
    EXPECT_EQ(fund.line(PrizeCategory::Teams, 0).place, money("75"));
}

TEST_F(PrizeFundTest, MoneyBreakdownReport) {
    PrizeFund fund(league);
    const PrizeCategory s = PrizeCategory::Subs;
    fund.leaveBox(s, 4, "47.50");
    for (int k : {2, 4, 5})
        fund.denominations()[static_cast<std::size_t>(k)].use = true;
    fund.leaveBox(s, 6, "0"); // stores the sub again with the denominations in use
    // Expected split of 47.50: 2 × 20.00 = 40.00, 1 × 5.00 and 2 × 1.00 = 2.00, with 0.50 not
    // covered; both the column total and the grand total are 47.50.
    const std::vector<std::string> lines = splitLines(moneyBreakdownText(fund, s));
    const std::vector<std::string> expected = {
        "                  No of Amt per No of Amt per Place Hi G/S   Sub  Total   Total",
        "Name              Wins    Win   Losses  Loss  Money Amount  Total Chgs   Amount",
        std::string(79, '='),
        // A sub's name is cut to its last 16 characters.
        "nn Fitzgeraldson   0.0   0.00   0.00   0.00  47.50   0.00   47.50  0.00   47.50",
        std::string(79, '='),
        "                                                             Total        47.50",
        "",
        "Number of Twenties     =       2         40.00",
        "Number of Fives        =       1          5.00",
        "Number of Ones         =       2          2.00",
        "Not covered by these   =                  0.50",
        "                                       ========",
        "                             Total       47.50",
    };
    EXPECT_EQ(lines, expected);
}

// What `tolvane-cli report ... prize-fund` prints: each category's breakdown under its name, a
// disabled category left out.
TEST_F(PrizeFundTest, KeptAmountsPrintEveryCategoryInUse) {
    {
        PrizeFund fund(league);
        fund.leaveBox(PrizeCategory::Subs, 4, "30");
        // Disabling bowlers before saving is what keeps their section out of the kept report.
        fund.setSetting(DisableBowlers, true);
        ASSERT_EQ(fund.save(league.folder), "");
    }
    const PrizeFund kept(league);
    const std::string text = keptPrizeFundText(kept);
    const std::vector<std::string> lines = splitLines(text);
    EXPECT_EQ(lines.front(), "Team Money Breakdown");
    EXPECT_EQ(text.find("Bowler Money Breakdown"), std::string::npos);
    const std::size_t subs = text.find("Sub Money Breakdown\r\n");
    ASSERT_NE(subs, std::string::npos);
    // The sub section holds exactly the subs' moneyBreakdownText, starting right after its heading
    // line.
    EXPECT_EQ(text.substr(subs).find(moneyBreakdownText(kept, PrizeCategory::Subs)),
              std::string("Sub Money Breakdown\r\n").size());
    EXPECT_NE(moneyBreakdownText(kept, PrizeCategory::Subs).find("30.00"), std::string::npos);
}

TEST_F(PrizeFundTest, LabelsOneUnderTheOtherAndThreeAcross) {
    PrizeFund fund(league);
    fund.leaveBox(PrizeCategory::Teams, 2, "1.50");
    const std::vector<std::string> single =
        splitLines(singleLabelsText(fund, PrizeCategory::Teams));
    // Three teams at six lines each (five of text and a blank) give 18 lines; team 1 earns 10.5 ×
    // 1.50 = 15.75.
    ASSERT_EQ(single.size(), 18u);
    EXPECT_EQ(single[0], "          Team 1"); // centred on column 14
    EXPECT_EQ(single[1], "Games Won  10.5 @   1.50  15.75");
    EXPECT_EQ(single[2], "Games Lost 20.0 @   0.00   0.00");
    EXPECT_EQ(single[3], "Place   0.00 Highs  0.00   0.00");
    EXPECT_EQ(single[4], "Less Chgs.  0.00  Total   15.75");
    EXPECT_EQ(single[5], "");
    const std::vector<std::string> bowlers =
        splitLines(singleLabelsText(fund, PrizeCategory::Bowlers));
    // Bowler labels lay out their last line differently from team labels.
    EXPECT_EQ(bowlers[4], "Less Chgs  0.00 Total      0.00");

    // Six bowlers: two rows of three, four empty lines under each.
    const std::vector<std::string> avery =
        splitLines(averyLabelsText(fund, PrizeCategory::Bowlers, "RICHEDIT"));
    ASSERT_EQ(avery.size(), 18u);
    EXPECT_EQ(avery[0].find("Bowler 1-1"), 8u);
    EXPECT_EQ(avery[0].find("Bowler 1-2"), 52u);
    EXPECT_EQ(avery[0].find("Bowler 2-1"), 97u);
    EXPECT_EQ(avery[9].find("Bowler 2-2"), 8u);
}

TEST(AveryLabels, ElevenTeamsAndThirtyOneBowlers) {
    TempFolder folder;
    LeagueBuilder b(folder.path());
    // Eleven teams of three positions give 33 bowlers.
    b.teams(11, 3);
    League league = b.build();
    PrizeFund fund(league);
    // Eleven teams: four rows, the last with two labels and an empty cell.
    std::vector<std::string> lines =
        splitLines(averyLabelsText(fund, PrizeCategory::Teams, "RICHEDIT"));
    // Four rows of nine lines make 36.
    ASSERT_EQ(lines.size(), 36u);
    EXPECT_NE(lines[27].find("Team 10"), std::string::npos);
    EXPECT_NE(lines[27].find("Team 11"), std::string::npos);
    // A third label would push the row past 88 characters.
    EXPECT_LT(lines[27].size(), 89u);
    // 33 bowlers: eleven rows, a page break after the tenth (a form feed outside the window).
    lines = splitLines(averyLabelsText(fund, PrizeCategory::Bowlers, "C:\\EDIT.EXE"));
    ASSERT_EQ(lines.size(), 11u * 9 + 1);
    EXPECT_EQ(lines[90], "\f");
    lines = splitLines(averyLabelsText(fund, PrizeCategory::Bowlers, "RICHEDIT"));
    EXPECT_EQ(lines[90], PageBreakText);
}

} // namespace
