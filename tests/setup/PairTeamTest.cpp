/*
 * Tests PairTeamPresenter, which reads the lane schedule for the league's current week and shows
 * its date, description, lanes and the teams on left and right. Only accept writes the team order,
 * start lane, date and report title to the League and Session. The fixture builds four teams of
 * two and a three-week schedule from 09-04-2025 at seven-day steps on lanes from 5, with the third
 * week noted as a split season. The tests also cover weeks the schedule cannot pair, and the
 * split-season question that is asked once until reload.
 */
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
        // The three rotation rows become weeks 1 to 3, a week apart from 09-04-2025, with lane
        // headings starting at 5.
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
    // Week 2 uses rotation {4, 1, 2, 3}. Positions alternate sides, so teams 4 and 2 go left on
    // lane 5 and teams 1 and 3 go right on lane 6.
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

    // An empty string means accepted. TeamOrder is read from index 1, so slots 1 to 4 take the
    // week's order 4, 1, 2, 3.
    EXPECT_EQ(p.accept(f.session), "");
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
    // The explicit order is given with the presenter, and after accept team k's SchedPos holds
    // entry k of it, 3, 1, 4, 2.
    PairTeamPresenter p(f.league, {false, {3, 1, 4, 2}});
    EXPECT_EQ(p.description(), "Position Round");
    EXPECT_EQ(p.leftTeams(), (std::vector<std::string>{"[ 3] Team 3", "[ 4] Team 4"}));
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(f.league.Teams[k][TeamLine::SchedPos], 0) << "nothing before OK";
    EXPECT_EQ(p.accept(f.session), "");
    EXPECT_EQ((std::vector<float>{
                  f.league.Teams[1][TeamLine::SchedPos], f.league.Teams[2][TeamLine::SchedPos],
                  f.league.Teams[3][TeamLine::SchedPos], f.league.Teams[4][TeamLine::SchedPos]}),
              (std::vector<float>{3, 1, 4, 2}));
}

// A week the schedule cannot pair says so; a week beyond its rows asks for its date, proposed
// as the last date bowled plus the days between weeks, and takes only a real date.
TEST(PairTeam, AWeekTheScheduleCannotPairSaysSoAndAsksForItsDate) {
    Fixture f;
    f.league.constants.setDaysBetween(7);
    f.league.WeekNo = 4;
    f.league.DateBowled = "09-18-2025"; // week 3, the schedule's last
    PairTeamPresenter beyond(f.league);
    // Week 4 is past the three rows, so the numbered order 1 to 4 is used and the date must be
    // typed. The proposed date is 09-18-2025 plus 7 days, 09-25-2025.
    EXPECT_EQ(beyond.notice(),
              "The lane schedule has no week 4; the teams keep their numbered order.");
    EXPECT_TRUE(beyond.asksDate());
    EXPECT_EQ(beyond.proposedDate(), "09-25-2025");
    EXPECT_EQ(beyond.leftTeams(), (std::vector<std::string>{"[ 1] Team 1", "[ 3] Team 3"}));
    // Each bad input returns the same message and leaves the date and report title untouched.
    // Surrounding spaces in a valid date are trimmed.
    for (const char* bad : {"", "09-31-2025", "9-25-2025", "next week"}) {
        EXPECT_EQ(beyond.accept(f.session, bad),
                  "Enter the date week 4 is bowled on, as mm-dd-yyyy.")
            << bad;
        EXPECT_EQ(f.league.DateBowled, "09-18-2025") << bad;
        EXPECT_EQ(f.session.ReportTitle, "") << bad;
    }
    EXPECT_EQ(beyond.accept(f.session, " 09-26-2025 "), "");
    EXPECT_EQ(f.league.DateBowled, "09-26-2025");

    // With no date bowled yet the schedule's last date is the one to go on from.
    f.league.DateBowled = "";
    f.league.WeekNo = 5;
    EXPECT_EQ(PairTeamPresenter(f.league).proposedDate(), "09-25-2025");

    // A row left without lanes has its own date; it is paired in the numbered order.
    Schedule s = *Schedule::read(f.folder.path() / "Lanes.Tvk", 4).schedule;
    // Week 2 gets no lanes and week 3 leaves teams 1 and 3 without one, so each gets its own
    // notice. Both keep the numbered order and take the row's date without asking for one.
    s.rows[1].lanes = {0, 0, 0, 0};
    s.rows[2].lanes = {4, 0, 2, 4};
    ASSERT_EQ(s.write(f.folder.path() / "Lanes.Tvk"), "");
    const char* says[] = {"Week 2 of the lane schedule has no lanes; the teams keep their "
                          "numbered order.",
                          "Week 3 of the lane schedule does not give every team a lane; the "
                          "teams keep their numbered order."};
    for (int week : {2, 3}) {
        f.league.WeekNo = week;
        PairTeamPresenter empty(f.league);
        EXPECT_EQ(empty.notice(), says[week - 2]);
        EXPECT_FALSE(empty.asksDate());
        EXPECT_EQ(empty.leftTeams(), (std::vector<std::string>{"[ 1] Team 1", "[ 3] Team 3"}));
        EXPECT_EQ(empty.rightTeams(), (std::vector<std::string>{"[ 2] Team 2", "[ 4] Team 4"}));
        EXPECT_EQ(empty.accept(f.session), "");
        EXPECT_EQ(f.league.DateBowled, week == 2 ? "09-11-2025" : "09-18-2025");
    }
}

TEST(PairTeam, SplitSeasonWeekAsksOncePerShowing) {
    for (Answer answer : {Answer::Yes, Answer::No}) {
        Fixture f;
        f.league.WeekNo = 3;
        PairTeamPresenter p(f.league);
        EXPECT_EQ(p.description(), "Split Season");
        f.prompter.answer(answer);
        // The first call asks and returns the answer. The second returns false without a prompt,
        // and reload lets the question be asked again.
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
