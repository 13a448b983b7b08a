// The week's pairs: stepping with Next and Back, the rows each team shows, and a lineup change
// refilling only the pair shown.

#include <gtest/gtest.h>

#include "scoring/WeekEntry.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"

namespace tolvane {
namespace {

TEST(WeekEntry, PairsOfTheWeeksOrder) {
    struct Case {
        int teams;
        int pairs;
        int lastBottom; // the bottom team of the last pair (0: a bye)
    } cases[] = {{2, 1, 2}, {4, 2, 4}, {5, 3, 0}};
    for (const Case& t : cases) {
        test::TempFolder folder;
        League league = test::LeagueBuilder(folder.path()).teams(t.teams, 3).build();
        ResetWeek(league, false);
        test::ScriptedPrompter prompter;
        WeekEntry entry(league, prompter);
        entry.show(0);
        EXPECT_EQ(entry.pairCount(), t.pairs) << t.teams;
        EXPECT_FALSE(entry.previous());
        int shown = 1;
        while (entry.next())
            ++shown;
        EXPECT_EQ(shown, t.pairs) << t.teams;
        EXPECT_TRUE(entry.isLastPair());
        EXPECT_EQ(entry.bottomTeam(), t.lastBottom) << t.teams;
        EXPECT_EQ(entry.sheet().side(0).rowsShown, 3);
    }
}

TEST(WeekEntry, OrderAndExtraRowsDecideWhatAPairShows) {
    test::TempFolder folder;
    League league = test::LeagueBuilder(folder.path()).teams(4, 5).build();
    league.BowlersBowling = 3;
    ResetWeek(league, false);
    league.TeamOrder[1] = 4;
    league.TeamOrder[2] = 2;
    league.TeamOrder[3] = 3;
    league.TeamOrder[4] = 1;
    league.StartLane = 7;
    test::ScriptedPrompter prompter;
    WeekEntry entry(league, prompter);
    entry.show(0);
    EXPECT_EQ(entry.caption(), "Teams 4 and 2 on Lanes { 7 -  8 }");
    EXPECT_EQ(entry.sheet().cell(0, 0, 0), " Team 4");
    entry.sheet().key('9');
    entry.sheet().key('\r');

    // A fifth row for team 2 after the lineup window: the typed game stays.
    league.LineupFlags[4][2] = 4;
    league.LineupFlags[5][2] = 5;
    league.Teams[2][TeamLine::ExtraRows] = 2;
    entry.lineupClosed(false, true);
    EXPECT_EQ(entry.rowsShown(2), 5);
    EXPECT_EQ(entry.sheet().side(1).rowsShown, 5);
    EXPECT_EQ(entry.sheet().cell(1, 5, 0), " Bowler 2-5");
    EXPECT_EQ(entry.sheet().cell(0, 1, 3), "9");
    EXPECT_TRUE(entry.next());
    EXPECT_EQ(entry.caption(), "Teams 3 and 1 on Lanes { 9 -  10 }");
    EXPECT_TRUE(entry.previous());
    EXPECT_EQ(entry.sheet().cell(0, 1, 3), "9");
}

// The '=' key's value is one count for the whole week: it goes on rising on the next pair and
// after going back.
TEST(WeekEntry, TheQuickFillValueRunsOnAcrossPairs) {
    test::TempFolder folder;
    League league = test::LeagueBuilder(folder.path()).teams(4, 3).build();
    ResetWeek(league, false);
    test::ScriptedPrompter prompter;
    WeekEntry entry(league, prompter);
    entry.show(0);
    entry.sheet().key('=');
    EXPECT_EQ(entry.sheet().cell(0, 1, 3), "100");
    ASSERT_TRUE(entry.next());
    entry.sheet().key('=');
    EXPECT_EQ(entry.sheet().cell(0, 1, 3), "101");
    ASSERT_TRUE(entry.previous());
    entry.sheet().key('=');
    EXPECT_EQ(entry.sheet().cell(0, 1, 3), "102");
}

} // namespace
} // namespace tolvane
