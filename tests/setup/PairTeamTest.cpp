#include "setup/PairTeam.h"

#include <gtest/gtest.h>

#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;

namespace {

struct Fixture {
    test::TempFolder folder;
    League league = test::LeagueBuilder(folder.path()).teams(4, 2).build();
    Session session;
    test::ScriptedPrompter prompter;

    Fixture() {
        RotationTable rotation;
        rotation.weeks = {{1, 2, 3, 4}, {4, 1, 2, 3}, {3, 1, 4, 2}};
        Schedule s = Schedule::build(rotation, 4, 3, "09-04-2025", 7, false, 5);
        s.setHeadings(5, 0, 0);
        s.setNote(2, SplitSeasonNote);
        EXPECT_EQ(s.write(folder.path() / "Lanes.Tvk"), "");
        league.StartLane = 5;
        league.DateBowled = "01-01-2025";
    }
};

} // namespace

TEST(PairTeam, ShowsTheWeekAndOkGivesTheLeagueItsOrder) {
    Fixture f;
    f.league.WeekNo = 2;
    PairTeamPresenter p(f.league);
    EXPECT_EQ(p.date(), "09-11-2025");
    EXPECT_EQ(p.description(), "Regular Week");
    EXPECT_EQ(p.leftLane(), 5);
    EXPECT_EQ(p.rightLane(), 6);
    EXPECT_EQ(p.leftTeams(), (std::vector<std::string>{"[ 4] Team 4", "[ 2] Team 2"}));
    EXPECT_EQ(p.rightTeams(), (std::vector<std::string>{"[ 1] Team 1", "[ 3] Team 3"}));
    // Nothing reaches the league before OK.
    EXPECT_EQ(f.league.TeamOrder[1], 1);
    EXPECT_EQ(f.league.DateBowled, "01-01-2025");
    EXPECT_FALSE(p.askSplitSeason(f.prompter));

    p.accept(f.session);
    EXPECT_EQ(f.league.WeekStartLane, 5);
    EXPECT_EQ((std::vector<int>(f.league.TeamOrder.begin() + 1, f.league.TeamOrder.begin() + 5)),
              (std::vector<int>{4, 1, 2, 3}));
    EXPECT_EQ(f.league.DateBowled, "09-11-2025");
    EXPECT_EQ(f.session.ReportTitle, "Schedule Only");
    EXPECT_TRUE(f.prompter.shown().empty());
}

TEST(PairTeam, APositionRoundKeepsItsOrderInTheTeamLinesOnOk) {
    Fixture f;
    RotationTable rotation;
    rotation.weeks = {{1, 2, 3, 4}};
    Schedule s = Schedule::build(rotation, 4, 3, "09-04-2025", 7, false, 5);
    ASSERT_TRUE(s.insertPositionRound(1));
    ASSERT_EQ(s.write(f.folder.path() / "Lanes.Tvk"), "");
    f.league.WeekNo = 2;
    PairTeamPresenter p(f.league, {false, {3, 1, 4, 2}});
    EXPECT_EQ(p.description(), "Position Round");
    EXPECT_EQ(p.leftTeams(), (std::vector<std::string>{"[ 3] Team 3", "[ 4] Team 4"}));
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(f.league.Teams[k][TeamLine::SchedPos], 0) << "nothing before OK";
    p.accept(f.session);
    EXPECT_EQ((std::vector<float>{
                  f.league.Teams[1][TeamLine::SchedPos], f.league.Teams[2][TeamLine::SchedPos],
                  f.league.Teams[3][TeamLine::SchedPos], f.league.Teams[4][TeamLine::SchedPos]}),
              (std::vector<float>{3, 1, 4, 2}));
}

TEST(PairTeam, SplitSeasonWeekAsksOncePerShowing) {
    for (Answer answer : {Answer::Yes, Answer::No}) {
        Fixture f;
        f.league.WeekNo = 3;
        PairTeamPresenter p(f.league);
        EXPECT_EQ(p.description(), "Split Season");
        f.prompter.answer(answer);
        EXPECT_EQ(p.askSplitSeason(f.prompter), answer == Answer::Yes);
        EXPECT_FALSE(p.askSplitSeason(f.prompter));
        ASSERT_EQ(f.prompter.shown().size(), 1u);
        EXPECT_EQ(f.prompter.shown()[0].title, "Zero wins and losses");
        p.reload();
        f.prompter.answer(Answer::No);
        EXPECT_FALSE(p.askSplitSeason(f.prompter));
        EXPECT_EQ(f.prompter.shown().size(), 2u);
    }
}
