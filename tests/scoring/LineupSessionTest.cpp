// The weekly lineup of a pair: picks, Redo, when OK is allowed, and what is written to the week.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scoring/LineupSession.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"

namespace tolvane {
namespace {

using test::ScriptedPrompter;

// Four teams of 5 positions, 4 bowling, and three subs.
class Lineup : public ::testing::Test {
protected:
    // The third sub is flagged Hidden so the tests can check it is left out of the sub list.
    // ResetWeek(false) sets the default order for every team.
    void SetUp() override {
        league = test::LeagueBuilder(folder.path())
                     .teams(4, 5)
                     .sub({"Zed", "Zulu", 1, 150})
                     .sub({"Amy", "Alpha", 2, 140})
                     .sub({"Hal", "Hidden", 1, 130})
                     .build();
        league.BowlersBowling = 4;
        league.Subs[3][BowlerLine::Hidden] = 1;
        ResetWeek(league, false);
    }
    // Regulars are coded by their position number and subs by 1000 plus their sub index, as the
    // expected lists show (1001, 1002).
    std::vector<int> codes(const LineupSession& s, int side) {
        std::vector<int> out;
        for (const LineupItem& i : s.order(side))
            out.push_back(i.code);
        return out;
    }
    // LineupFlags is indexed by row first and team second, and rows count from 1.
    std::vector<int> flags(int team, int rows) {
        std::vector<int> out;
        for (int r = 1; r <= rows; ++r)
            out.push_back(league.LineupFlags[r][team]);
        return out;
    }
    test::TempFolder folder;
    League league;
    LineupWeek week;
    ScriptedPrompter prompter;
};

TEST_F(Lineup, OpensWithTheDefaultOrderAndTheActiveSubs) {
    // Pair 1 puts team 1 on side 0 and team 2 on side 1.
    LineupSession s(league, 1, week, prompter);
    EXPECT_EQ(s.label(0), "Team #1 Team 1");
    EXPECT_EQ(s.roster(0).size(), 5u);
    EXPECT_EQ(codes(s, 0), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(s.order(1)[0].name, "Bowler 2-1");
    // Hidden subs are left out; the list is in last-name order.
    ASSERT_EQ(s.subs().size(), 2u);
    EXPECT_EQ(s.subs()[0], (LineupItem{1002, "Alpha Amy"}));
    EXPECT_EQ(s.subs()[1].code, 1001);
    EXPECT_TRUE(s.okEnabled());
    // finish returns the number of rows on each side. Here both sides have 4, the BowlersBowling
    // value.
    EXPECT_EQ(s.finish(), (std::array<int, 2>{4, 4}));
    EXPECT_FALSE(s.lineupChanged(0));
}

TEST_F(Lineup, ASubAfterTheRegularsIsAnExtraRow) {
    LineupSession s(league, 1, week, prompter);
    // Each pick takes the first entry left on the roster list. Picked regulars leave that list, so
    // four picks give positions 1..4.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(s.pickRoster(0, 0));
    s.setActiveSide(0);
    // The sub list is sorted by last name, so index 0 is sub 2.
    ASSERT_TRUE(s.pickSub(0)); // Amy Alpha, sub 2
    EXPECT_EQ(codes(s, 0), (std::vector<int>{1, 2, 3, 4, 1002}));
    EXPECT_EQ(s.roster(0).size(), 1u) << "picked regulars leave the roster list";
    EXPECT_EQ(s.finish(), (std::array<int, 2>{5, 4}));
    // The fifth row is one past BowlersBowling, so ExtraRows counts it. The sub's LineupPos
    // carries 1005 for that row.
    EXPECT_EQ(league.Teams[1][TeamLine::ExtraRows], 1);
    EXPECT_EQ(flags(1, 5), (std::vector<int>{1, 2, 3, 4, 1002}));
    EXPECT_EQ(league.Subs[2][BowlerLine::LineupTeam], 1);
    EXPECT_EQ(league.Subs[2][BowlerLine::LineupPos], 1005);
    EXPECT_EQ(league.Bowlers(4, 1)[BowlerLine::LineupPos], 4);
    EXPECT_TRUE(s.lineupChanged(0));
    EXPECT_FALSE(s.lineupChanged(1));
}

TEST_F(Lineup, ASubFirstClearsTheOrderUntilItIsFullAgain) {
    LineupSession s(league, 1, week, prompter);
    s.setActiveSide(1);
    // A sub as the first pick clears the side's order. OK stays off until the side has
    // BowlersBowling rows again.
    ASSERT_TRUE(s.pickSub(1)); // Zed Zulu for team 2, row 1
    EXPECT_EQ(codes(s, 1), (std::vector<int>{1001}));
    EXPECT_FALSE(s.okEnabled());
    for (int p : {2, 3})
        EXPECT_EQ(league.Bowlers(p, 2)[BowlerLine::LineupTeam], 0) << "the old order is released";
    // Roster index 4 is position 5. After it leaves the list, index 0 gives position 1 and then
    // position 2.
    ASSERT_TRUE(s.pickRoster(1, 4)); // position 5
    ASSERT_TRUE(s.pickRoster(1, 0)); // position 1
    EXPECT_FALSE(s.okEnabled());
    ASSERT_TRUE(s.pickRoster(1, 0)); // position 2
    EXPECT_TRUE(s.okEnabled());
    s.finish();
    // Position 5 sits in row 2, so its LineupPos is 2. Position 3 was not picked, so its LineupPos
    // is 0.
    EXPECT_EQ(flags(2, 4), (std::vector<int>{1001, 5, 1, 2}));
    EXPECT_EQ(league.Bowlers(5, 2)[BowlerLine::LineupPos], 2);
    EXPECT_EQ(league.Bowlers(3, 2)[BowlerLine::LineupPos], 0);
}

TEST_F(Lineup, TheSameSubTwiceIsRefused) {
    LineupSession s(league, 1, week, prompter);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(s.pickRoster(0, 0));
    s.setActiveSide(0);
    ASSERT_TRUE(s.pickSub(0));
    ASSERT_TRUE(s.pickSub(1));
    // Five regulars plus two subs make 7 rows.
    EXPECT_EQ(s.order(0).size(), 7u);
    // The same sub again is refused: a person bowls once a week.
    EXPECT_FALSE(s.pickSub(1));
    EXPECT_EQ(prompter.messages().back(), "Zulu Zed is already in this week's lineup.");
    EXPECT_EQ(s.order(0).size(), 7u);
}

TEST_F(Lineup, ATenthPickIsRefused) {
    // 12 positions, so the roster outlasts the nine-row limit checked below.
    league = test::LeagueBuilder(folder.path()).teams(2, 12).build();
    league.BowlersBowling = 4;
    ResetWeek(league, false);
    LineupSession s(league, 1, week, prompter);
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(s.pickRoster(0, 0));
    EXPECT_FALSE(s.pickRoster(0, 0));
    // The tenth pick is refused with one beep and one message, and the order and roster are
    // unchanged: 12 - 9 = 3 left.
    EXPECT_EQ(prompter.beeps(), 1);
    EXPECT_EQ(prompter.messages(),
              (std::vector<std::string>{"Maximum number of bowlers and subs have been reached."}));
    EXPECT_EQ(s.order(0).size(), 9u);
    EXPECT_EQ(s.roster(0).size(), 3u);
}

TEST_F(Lineup, ASubOnOneSideCannotBowlForTheOtherOrAnotherPair) {
    {
        // The session is scoped so that finish stores the sub's team before the pair 3 session
        // opens.
        LineupSession s(league, 1, week, prompter);
        s.setActiveSide(0);
        ASSERT_TRUE(s.pickSub(0));
        s.setActiveSide(1);
        EXPECT_FALSE(s.pickSub(0)) << "the other side of the pair";
        s.finish();
    }
    LineupSession other(league, 3, week, prompter);
    other.setActiveSide(0);
    EXPECT_FALSE(other.pickSub(0)) << "another pair";
    // Sub index 1 (the other active sub) is still free, so only the sub already taken is refused.
    EXPECT_TRUE(other.pickSub(1));
}

TEST_F(Lineup, RedoPutsOneSideBackToItsDefault) {
    LineupSession s(league, 1, week, prompter);
    ASSERT_TRUE(s.pickRoster(0, 4));
    ASSERT_TRUE(s.pickRoster(1, 4));
    // Only side 0 goes back to its default, and the flags are written at once. Side 1 keeps its
    // pick of position 5.
    s.redo(0);
    EXPECT_EQ(codes(s, 0), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(s.roster(0).size(), 5u);
    EXPECT_EQ(flags(1, 4), (std::vector<int>{1, 2, 3, 4})) << "what is shown is stored";
    EXPECT_EQ(codes(s, 1), (std::vector<int>{5})) << "the other side keeps its picks";
    EXPECT_EQ(s.activeSide(), 0);
    // The next pick on the side starts it afresh.
    ASSERT_TRUE(s.pickRoster(0, 2));
    EXPECT_EQ(codes(s, 0), (std::vector<int>{3}));
}

TEST_F(Lineup, PairsVisitedOutOfOrderKeepTheirPicks) {
    {
        // Picks position 5 and then positions 1, 2 and 3 for team 3. Opening pair 1 afterwards
        // must leave this order alone.
        LineupSession s(league, 3, week, prompter); // the second pair first
        for (int i : {4, 0, 0, 0})
            ASSERT_TRUE(s.pickRoster(0, i));
        s.finish();
    }
    {
        LineupSession first(league, 1, week, prompter);
        EXPECT_EQ(codes(first, 0), (std::vector<int>{1, 2, 3, 4}));
        first.finish();
    }
    LineupSession again(league, 3, week, prompter);
    EXPECT_EQ(codes(again, 0), (std::vector<int>{5, 1, 2, 3}));
    EXPECT_EQ(again.order(0)[0].name, "Bowler 3-5");
}

TEST_F(Lineup, EscapeWithAShortSidePutsItBack) {
    {
        LineupSession s(league, 1, week, prompter);
        ASSERT_TRUE(s.pickRoster(0, 4));
        ASSERT_TRUE(s.pickRoster(1, 4));
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(s.pickRoster(1, 0));
        EXPECT_FALSE(s.okEnabled());
        // Side 0 has one row, so escape puts it back to its default, while side 1's full order is
        // kept. Both sides then report 4 rows.
        EXPECT_EQ(s.escape(), (std::array<int, 2>{4, 4}));
        EXPECT_FALSE(s.lineupChanged(0));
        EXPECT_TRUE(s.lineupChanged(1));
    }
    EXPECT_EQ(flags(1, 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(league.Bowlers(1, 1)[BowlerLine::LineupTeam], 1);
    EXPECT_EQ(flags(2, 4), (std::vector<int>{5, 1, 2, 3}));
    EXPECT_EQ(league.Teams[2][TeamLine::ExtraRows], 0);
}

TEST_F(Lineup, ResetWeekClearsLastWeekAndRestoresTheDefault) {
    test::TempFolder f2;
    League l = test::LeagueBuilder(f2.path())
                   .teams(2, 3)
                   .person(2, 3, {"Blind", "Man", 1, 140})
                   .sub({"Sue", "Sub", 2, 120})
                   .build();
    l.BowlersBowling = 2;
    // Fills elements 1..9 with 7 on a regular, on the bowler at team 2 position 3 and on a sub, to
    // see which elements ResetWeek clears.
    for (int e = 1; e <= 9; ++e) {
        l.Bowlers(1, 1)[e] = 7;
        l.Bowlers(3, 2)[e] = 7;
        l.Subs[1][e] = 7;
    }
    l.Bowlers(1, 1)[BowlerLine::CurAvg] = 161;
    l.Teams[1][TeamLine::Game2] = 500;
    l.Teams[1][TeamLine::ExtraRows] = 2;
    l.Teams[1][TeamLine::WinOverride] = -1;
    l.LineupFlags[1][1] = 1001;
    // ResetWeek(false) clears games, series, team games, ExtraRows and WinOverride. It moves
    // CurAvg into PriorAvg, resets the flags to positions 1..BowlersBowling and clears row 3,
    // which lies past BowlersBowling = 2.
    ResetWeek(l, false);
    EXPECT_EQ(l.Bowlers(1, 1)[BowlerLine::Game1], 0);
    EXPECT_EQ(l.Bowlers(1, 1)[BowlerLine::ScrSeries], 0);
    EXPECT_EQ(l.Bowlers(1, 1)[BowlerLine::PriorAvg], 161);
    EXPECT_EQ(l.Bowlers(3, 2)[BowlerLine::Game3], 7) << "a blind keeps its games";
    EXPECT_EQ(l.Bowlers(3, 2)[BowlerLine::ScrSeries], 0);
    EXPECT_EQ(l.Bowlers(3, 2)[BowlerLine::LineupTeam], 0) << "beyond the bowlers bowling";
    EXPECT_EQ(l.Subs[1][BowlerLine::LineupTeam], 0);
    EXPECT_EQ(l.Subs[1][BowlerLine::Game1], 0);
    EXPECT_EQ(l.Teams[1][TeamLine::Game2], 0);
    EXPECT_EQ(l.Teams[1][TeamLine::ExtraRows], 0);
    EXPECT_EQ(l.Teams[1][TeamLine::WinOverride], 0);
    EXPECT_EQ(l.LineupFlags[1][1], 1);
    EXPECT_EQ(l.LineupFlags[3][1], 0);
    EXPECT_EQ(l.Bowlers(2, 1)[BowlerLine::LineupPos], 2);

    // A re-input keeps the lineup and its elements.
    l.LineupFlags[1][1] = 2;
    l.Bowlers(2, 1)[BowlerLine::LineupPos] = 1;
    // With true, ResetWeek keeps the lineup flags and positions set just above.
    ResetWeek(l, true);
    EXPECT_EQ(l.LineupFlags[1][1], 2);
    EXPECT_EQ(l.Bowlers(2, 1)[BowlerLine::LineupPos], 1);
}

TEST_F(Lineup, ShowLineupFirstIsStoredAtOnce) {
    LineupSession s(league, 1, week, prompter);
    // The setting is written to the constants in the folder at once, as reading them back with
    // ReadConstants shows.
    EXPECT_TRUE(s.setShowLineupFirst(false));
    EXPECT_EQ(ReadConstants(folder.path()).constants.ShowLineupFirst(), 0);
    EXPECT_TRUE(s.setShowLineupFirst(true));
    EXPECT_EQ(ReadConstants(folder.path()).constants.ShowLineupFirst(), 1);
}

} // namespace
} // namespace tolvane
