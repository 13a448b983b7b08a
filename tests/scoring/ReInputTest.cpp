// Re-input of a week: the week goes back to the week before it, its games are typed again as they
// were saved, and posting saves it under its own name.

#include <gtest/gtest.h>

#include "scoring/ReInput.h"
#include "scoring/SeasonFixture.h"

namespace tolvane {
namespace {

using test::readFile;
using test::Season;

const std::string week1 = "1,1,150,160,170\n1,2,180,175,190\n1,3,140,145,150\n"
                          "2,1,140,150,160\n2,2,200,210,220\n2,3,130,120,140\n"
                          "3,1,155,165,175\n3,2,185,195,205\n3,3,145,150,140\n"
                          "4,1,160,170,180\n4,2,150,155,160\n4,3,120,130,135\n";
const std::string week2 = "1,1,201,155,160\n1,2,150,150,151\n1,3,160,170,171\n"
                          "2,1,140,241,142\n2,2,280,181,182\n2,3,150,152,154\n"
                          "3,1,170,171,172\n3,2,160,161,162\n3,3,150,151,153\n"
                          "4,1,190,191,192\n4,2,140,142,144\n4,3,130,131,132\n";
const std::string mistyped = "1,1,210,220,230\n1,2,150,160,170\n1,3,140,150,160\n"
                             "2,1,145,155,165\n2,2,175,185,195\n2,3,135,145,155\n"
                             "3,1,165,175,185\n3,2,155,165,175\n3,3,125,135,145\n"
                             "4,1,185,195,205\n4,2,150,151,152\n4,3,160,161,162\n";
const std::string corrected = "1,1,210,220,230\n1,2,150,160,170\n1,3,140,150,160\n"
                              "2,1,145,155,165\n2,2,175,185,195\n2,3,135,145,155\n"
                              "3,1,165,175,185\n3,2,155,165,175\n3,3,125,135,145\n"
                              "4,1,185,195,205\n4,2,150,151,215\n4,3,160,161,162\n";

// Week 3 has the sub bowling row 2 of team 1 in place of its second bowler.
void subOnRowTwo(League& league) {
    league.Bowlers(2, 1)[BowlerLine::LineupTeam] = 0;
    league.Bowlers(2, 1)[BowlerLine::LineupPos] = 0;
    league.Subs[1][BowlerLine::LineupTeam] = 1;
    league.Subs[1][BowlerLine::LineupPos] = 1002;
    league.LineupFlags[2][1] = 1001;
}

TEST(ReInput, TheNewestWeekIsReplacedByTheRetypedGamesUnderItsName) {
    struct Case {
        const char* name;
        std::string fix; // retyped over the saved games
        std::string expected;
    } cases[] = {
        {"nothing changed gives the same file", "", mistyped},
        {"a corrected game gives the week as if typed right", "4,2,,,215\n", corrected},
    };
    for (const Case& c : cases) {
        Season s, right;
        for (Season* league : {&s, &right}) {
            league->post(week1);
            league->post(week2);
        }
        s.post(mistyped, {}, subOnRowTwo);
        right.post(c.expected, {}, subOnRowTwo);
        const auto before = s.files();

        const auto plan = planReInput(s.league, s.session, s.prompter);
        ASSERT_TRUE(plan) << c.name;
        EXPECT_EQ(plan->earlierFile, "02Week2.Tvl");
        const auto entry = prepareReInput(s.league, s.session, s.prompter, *plan);
        ASSERT_TRUE(entry) << c.name;
        EXPECT_TRUE(entry->notPlaced.empty());
        WeekEntry week(s.league, s.prompter);
        enterScores(week, entry->games);
        // The sub's games come back on the sub's row, not on the absent bowler's.
        week.show(0);
        EXPECT_EQ(week.sheet().cell(0, 2, PairSheet::FirstGameCol), "150") << c.name;
        EXPECT_EQ(week.sheet().side(0).recNo[2], s.league.Subs[1][BowlerLine::RecNo]);
        if (!c.fix.empty()) enterScores(week, readScoreFile(s.league, c.fix).lines);
        std::vector<const PairSheet*> sheets;
        for (int i = 0; i < week.pairCount(); ++i)
            sheets.push_back(&week.sheet(i));
        PostWeek(s.league, sheets, s.questions);
        std::string backup;
        ASSERT_TRUE(
            saveReInput(s.league, s.session, s.prompter, *plan, "Re-input test", {}, &backup));

        EXPECT_EQ(s.session.LeagueFile, "03Week3.Tvl");
        EXPECT_EQ(readFile(s.folder() / "03Week3.Tvl"), readFile(right.folder() / "03Week3.Tvl"))
            << c.name;
        EXPECT_EQ(readFile(s.folder() / backup / "03Week3.Tvl"), before.at("03Week3.Tvl"));
        for (const char* f : {"00START.Tvl", "01Week1.Tvl", "02Week2.Tvl"})
            EXPECT_EQ(readFile(s.folder() / f), before.at(f)) << f;
    }
}

// A correction made after the earlier week was saved (here a bowler's average put right before
// week 3 was typed) is part of what week 3 was posted with: entered again, the rows show the
// average and handicap the week was posted with, and posting again gives the same file.
TEST(ReInput, RowsKeepTheAverageAndHandicapTheWeekWasPostedWith) {
    Season s;
    LeagueConstants& c = s.league.constants;
    c.setMaleHdcpBase(220);
    c.setFemaleHdcpBase(220);
    c.setMaleHdcpPct(1);
    c.setFemaleHdcpPct(1);
    c.setMaxMaleHdcp(100);
    c.setMaxFemaleHdcp(100);
    s.post(week1);
    s.post(week2);
    BowlerLine& correctedBowler = s.league.Bowlers(2, 1);
    ASSERT_NE(correctedBowler[BowlerLine::CurAvg], 200);
    correctedBowler[BowlerLine::CurAvg] = 200;
    correctedBowler[BowlerLine::CurHcp] = 20;
    s.post(mistyped);
    const auto before = s.files();
    ASSERT_EQ(s.week("03Week3.Tvl").Bowlers(2, 1)[BowlerLine::PriorAvg], 200);

    const auto plan = planReInput(s.league, s.session, s.prompter);
    ASSERT_TRUE(plan);
    const auto entry = prepareReInput(s.league, s.session, s.prompter, *plan);
    ASSERT_TRUE(entry);
    WeekEntry week(s.league, s.prompter);
    enterScores(week, entry->games);
    week.show(0);
    EXPECT_EQ(week.sheet().cell(0, 2, PairSheet::AvgCol), "200");
    EXPECT_EQ(week.sheet().cell(0, 2, PairSheet::HndCol), "20");
    std::vector<const PairSheet*> sheets;
    for (int i = 0; i < week.pairCount(); ++i)
        sheets.push_back(&week.sheet(i));
    PostWeek(s.league, sheets, s.questions);
    ASSERT_TRUE(saveReInput(s.league, s.session, s.prompter, *plan, "Re-input test", {}));
    EXPECT_TRUE(readFile(s.folder() / "03Week3.Tvl") == before.at("03Week3.Tvl"));
}

// A bowler who had no average going into the week has none to put back: entered again, the
// average follows the games as typed, so a corrected game gives the week as if typed right.
TEST(ReInput, ABowlerWithoutAnAverageTakesItFromTheGamesAgain) {
    auto without = [](std::string scores, const std::string& line) {
        return scores.erase(scores.find(line), line.size());
    };
    Season s, right;
    for (Season* league : {&s, &right}) {
        BowlerLine& newcomer = league->league.Bowlers(3, 4);
        for (int e : {BowlerLine::BookAvg, BowlerLine::PriorAvg, BowlerLine::CurAvg})
            newcomer[e] = 0;
        league->post(without(week1, "4,3,120,130,135\n"));
        league->post(without(week2, "4,3,130,131,132\n"));
        ASSERT_EQ(league->league.Bowlers(3, 4)[BowlerLine::CurAvg], 0);
    }
    s.post(mistyped);
    std::string typedRight = mistyped;
    typedRight.replace(typedRight.find("4,3,160,161,162"), 15, "4,3,160,161,215");
    right.post(typedRight);

    const auto plan = planReInput(s.league, s.session, s.prompter);
    ASSERT_TRUE(plan);
    const auto entry = prepareReInput(s.league, s.session, s.prompter, *plan);
    ASSERT_TRUE(entry);
    WeekEntry week(s.league, s.prompter);
    enterScores(week, entry->games);
    enterScores(week, readScoreFile(s.league, "4,3,,,215\n").lines);
    std::vector<const PairSheet*> sheets;
    for (int i = 0; i < week.pairCount(); ++i)
        sheets.push_back(&week.sheet(i));
    PostWeek(s.league, sheets, s.questions);
    ASSERT_TRUE(saveReInput(s.league, s.session, s.prompter, *plan, "Re-input test", {}));
    EXPECT_TRUE(readFile(s.folder() / "03Week3.Tvl") == readFile(right.folder() / "03Week3.Tvl"));
}

TEST(ReInput, ARowWhosePersonIsNotInTheEarlierWeekIsLeftEmpty) {
    Season s;
    s.post(week1);
    // A new person took over team 1's second position for week 2.
    s.league.Bowlers(2, 1)[BowlerLine::RecNo] = 99;
    s.post(week2);
    const auto plan = planReInput(s.league, s.session, s.prompter);
    ASSERT_TRUE(plan);
    const auto entry = prepareReInput(s.league, s.session, s.prompter, *plan);
    ASSERT_TRUE(entry);
    ASSERT_EQ(entry->notPlaced.size(), 1u);
    EXPECT_EQ(entry->notPlaced[0].rfind("Team 1, row 2", 0), 0u);
    // No game of that row lands on the person who held the position in week 1.
    EXPECT_EQ(entry->games.size(), 11u);
    for (const ScoreLine& l : entry->games)
        EXPECT_FALSE(l.team == 1 && l.row == 2);
    EXPECT_EQ(s.league.LineupFlags[2][1], 0);
}

TEST(ReInput, APositionRoundIsEnteredAgainInTheOrderItWasBowled) {
    Season s;
    s.post(week1);
    // Week 2 is a position round: its entry kept the team of each lane position in the team
    // lines; the week before holds none.
    s.post(week2, {}, [](League& league) {
        for (int k = 1; k <= 4; ++k) {
            league.TeamOrder[k] = static_cast<std::int16_t>(5 - k);
            league.Teams[k][TeamLine::SchedPos] = static_cast<float>(5 - k);
        }
    });
    const auto plan = planReInput(s.league, s.session, s.prompter);
    ASSERT_TRUE(plan);
    ASSERT_TRUE(prepareReInput(s.league, s.session, s.prompter, *plan));
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(s.league.Teams[k][TeamLine::SchedPos], 5 - k) << k;
}

TEST(ReInput, RefusedOrWarnedWeeksChangeNothing) {
    Season s;
    s.post(week1);
    s.post(week2);
    const auto before = s.files();
    // The season start.
    s.session.LeagueFile = "00START.Tvl";
    EXPECT_FALSE(planReInput(s.league, s.session, s.prompter));
    // A week that follows the temporary copy kept while teams were being removed.
    ASSERT_EQ(writeFileAtomic(s.folder() / "01Week1.Tvl.tmp", ""), "");
    fs::rename(s.folder() / "01Week1.Tvl", s.folder() / "01xxxxx.Tvl");
    s.session.LeagueFile = "02Week2.Tvl";
    EXPECT_FALSE(planReInput(s.league, s.session, s.prompter));
    EXPECT_EQ(s.prompter.messages().back(), std::string(ReInputTemporaryRefusal) + "01xxxxx.Tvl");
    fs::rename(s.folder() / "01xxxxx.Tvl", s.folder() / "01Week1.Tvl");
    fs::remove(s.folder() / "01Week1.Tvl.tmp");
    // An older week: the later weeks are named, and Cancel stops.
    s.session.LeagueFile = "01Week1.Tvl";
    s.prompter.answer(Answer::Cancel);
    EXPECT_FALSE(planReInput(s.league, s.session, s.prompter));
    EXPECT_NE(s.prompter.shown().back().text.find("02Week2.Tvl"), std::string::npos);
    EXPECT_EQ(s.files(), before);
}

} // namespace
} // namespace tolvane
