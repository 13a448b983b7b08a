// Makeup games: a team that missed its night bowls later; the week it belongs to and every later
// week file must end up as if it had bowled on time.

#include <gtest/gtest.h>

#include "reports/RecapCommon.h"
#include "scoring/Makeup.h"
#include "scoring/SeasonFixture.h"
#include "scoring/WeekRewrite.h"

namespace tolvane {
namespace {

using test::readFile;
using test::Season;

const std::string week1 = "1,1,150,160,170\n1,2,180,175,190\n1,3,140,145,150\n"
                          "2,1,140,150,160\n2,2,200,210,220\n2,3,130,120,140\n"
                          "3,1,155,165,175\n3,2,185,195,205\n3,3,145,150,140\n"
                          "4,1,160,170,180\n4,2,150,155,160\n4,3,120,130,135\n";
const std::string team1 = "1,1,201,155,160\n1,2,150,150,151\n1,3,160,170,171\n";
const std::string team2 = "2,1,140,241,142\n2,2,280,181,182\n2,3,150,152,154\n";
const std::string teams34 = "3,1,170,171,172\n3,2,160,161,162\n3,3,150,151,153\n"
                            "4,1,190,191,192\n4,2,140,142,144\n4,3,130,131,132\n";
const std::string later = "1,1,210,220,230\n1,2,150,160,170\n1,3,140,150,160\n"
                          "2,1,145,155,165\n2,2,175,185,195\n2,3,135,145,155\n"
                          "3,1,165,175,185\n3,2,155,165,175\n3,3,125,135,145\n"
                          "4,1,185,195,205\n4,2,150,151,152\n4,3,160,161,162\n";

// The season figures a week file holds, which a makeup must leave as an on-time week would.
void expectSameSeason(const WeekState& a, const WeekState& b, const std::string& file) {
    for (int t = 1; t <= 4; ++t) {
        for (int e :
             std::initializer_list<int>{TeamLine::PinsScr, TeamLine::PinsHcp, TeamLine::GamesBowled,
                                        TeamLine::WonYear, TeamLine::LostYear, TeamLine::WonCur,
                                        TeamLine::LostCur, TeamLine::HiGameScr, TeamLine::HiSerScr})
            EXPECT_EQ(a.Teams[t][e], b.Teams[t][e])
                << file << " team " << t << " " << TeamLine::elementNames()[e];
        for (int p = 1; p <= 3; ++p)
            for (int e : std::initializer_list<int>{
                     BowlerLine::TotalPins, BowlerLine::Games, BowlerLine::CurAvg,
                     BowlerLine::CurHcp, BowlerLine::GamesWon, BowlerLine::GamesLost,
                     BowlerLine::HiGameScr, BowlerLine::HiSerScr, BowlerLine::Count1,
                     BowlerLine::Count2, BowlerLine::Count3})
                EXPECT_EQ(a.Bowlers(p, t)[e], b.Bowlers(p, t)[e])
                    << file << " bowler " << t << "-" << p << " " << BowlerLine::elementNames()[e];
    }
}

TEST(Makeup, AnOlderWeekMadeUpEndsAsIfTheTeamHadBowledOnTime) {
    // Six weeks; team 2 misses week 3 and makes it up after week 6.
    Season late, onTime;
    const std::vector<std::string> weeks = {week1, later, team1 + team2 + teams34,
                                            later, week1, later};
    for (std::size_t w = 0; w < weeks.size(); ++w) {
        onTime.post(weeks[w]);
        if (w == 2)
            late.post(team1 + teams34, {2});
        else
            late.post(weeks[w]);
    }
    const auto before = late.files();
    const auto result = late.makeup("03Week3.Tvl", 1, 2, team2);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->written, (std::vector<std::string>{"03Week3.Tvl", "04Week4.Tvl",
                                                         "05Week5.Tvl", "06Week6.Tvl"}));
    EXPECT_TRUE(result->skipped.empty());
    // Weeks before the makeup are untouched; each changed week was kept as it was.
    EXPECT_EQ(readFile(late.folder() / "01Week1.Tvl"), before.at("01Week1.Tvl"));
    EXPECT_EQ(readFile(late.folder() / "02Week2.Tvl"), before.at("02Week2.Tvl"));
    for (const std::string& f : result->written)
        EXPECT_EQ(readFile(late.folder() / result->backupFolder / f), before.at(f)) << f;
    for (const std::string& f : result->written)
        expectSameSeason(late.week(f), onTime.week(f), f);
    // The games themselves are stored in the makeup week only.
    const WeekState made = late.week("03Week3.Tvl"), next = late.week("04Week4.Tvl");
    EXPECT_EQ(made.Bowlers(2, 2)[BowlerLine::Game1], 280);
    EXPECT_EQ(made.Teams[2][TeamLine::ScrSeries],
              onTime.week("03Week3.Tvl").Teams[2][TeamLine::ScrSeries]);
    EXPECT_EQ(next.Bowlers(2, 2)[BowlerLine::Game1], 175);
    EXPECT_EQ(next.Teams[2][TeamLine::Game1], onTime.week("04Week4.Tvl").Teams[2][TeamLine::Game1]);
}

TEST(Makeup, TheNewestWeekGainsThePairOnceAndNoOtherFileChanges) {
    Season s;
    s.post(week1);
    s.post(team1 + teams34, {2});
    const auto before = s.files();
    const WeekState was = s.week("02Week2.Tvl");
    {
        // Choosing the week and the pair writes nothing; leaving without posting is a cancel.
        MakeupSession m(s.league, s.session.VersionStr, s.prompter);
        ASSERT_TRUE(m.chooseWeek("02Week2.Tvl"));
        ASSERT_TRUE(m.chooseTeams(1, 2, false));
        EXPECT_FALSE(m.makeupSide(0));
        EXPECT_TRUE(m.makeupSide(1));
        // The side that bowled shows its games and cannot be typed in.
        EXPECT_EQ(m.entry().sheet().cell(0, 1, PairSheet::FirstGameCol), "201");
        EXPECT_FALSE(m.entry().sheet().side(0).enabled);
    }
    EXPECT_EQ(s.files(), before);

    const auto result = s.makeup("02Week2.Tvl", 1, 2, team2);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->written, std::vector<std::string>{"02Week2.Tvl"});
    const auto after = s.files();
    for (const auto& [file, bytes] : before)
        if (file != "02Week2.Tvl") {
            EXPECT_EQ(after.at(file), bytes) << file;
        }
    const WeekState now = s.week("02Week2.Tvl");
    const float series = 140 + 241 + 142 + 280 + 181 + 182 + 150 + 152 + 154;
    EXPECT_EQ(now.Teams[2][TeamLine::PinsScr], was.Teams[2][TeamLine::PinsScr] + series);
    EXPECT_EQ(now.Teams[2][TeamLine::GamesBowled], was.Teams[2][TeamLine::GamesBowled] + 3);
    EXPECT_EQ(now.Teams[1][TeamLine::PinsScr], was.Teams[1][TeamLine::PinsScr]);
    // Four points shared once between the pair (the cleared marks gave none on the night).
    EXPECT_EQ(now.Teams[1][TeamLine::WonYear] + now.Teams[2][TeamLine::WonYear] -
                  was.Teams[1][TeamLine::WonYear] - was.Teams[2][TeamLine::WonYear],
              4);
    EXPECT_EQ(now.Bowlers(2, 2)[BowlerLine::TotalPins],
              was.Bowlers(2, 2)[BowlerLine::TotalPins] + 280 + 181 + 182);
    EXPECT_EQ(now.Bowlers(2, 2)[BowlerLine::Games], was.Bowlers(2, 2)[BowlerLine::Games] + 3);
    EXPECT_EQ(now.Bowlers(1, 1)[BowlerLine::TotalPins], was.Bowlers(1, 1)[BowlerLine::TotalPins]);
    // Team 1's bowlers share its points from the pair.
    EXPECT_EQ(now.Bowlers(1, 1)[BowlerLine::GamesWon] - was.Bowlers(1, 1)[BowlerLine::GamesWon],
              now.Teams[1][TeamLine::WonYear] - was.Teams[1][TeamLine::WonYear]);
}

TEST(Makeup, ExcludeMakeupsInHighsKeepsTheGamesOutOfEveryHigh) {
    for (bool exclude : {false, true}) {
        Season s;
        s.post(week1);
        s.post(team1 + teams34, {2});
        ASSERT_TRUE(s.makeup("02Week2.Tvl", 1, 2, team2, exclude));
        const WeekState w = s.week("02Week2.Tvl");
        const BowlerLine& b = w.Bowlers(2, 2); // bowled 280 in the makeup, 220 before
        EXPECT_EQ(b[BowlerLine::HiGameScr], exclude ? 220 : 280) << exclude;
        EXPECT_EQ(b[BowlerLine::PreBowl], exclude ? 1 : 0) << exclude;
        // The scratch game list of the bowler's sex.
        const int category = 1 + 4 * static_cast<int>(b[BowlerLine::SexCode]);
        bool listed = false;
        for (int r = 1; r <= HighTable::Ranks; ++r)
            listed = listed || (w.HighTable.at(category, r).recNo == b[BowlerLine::RecNo] &&
                                w.HighTable.at(category, r).score == 280);
        EXPECT_EQ(listed, !exclude) << exclude;
        // Pins, games and the average count either way.
        EXPECT_EQ(b[BowlerLine::Games], 6) << exclude;
    }
}

// The makeup week's recap shows the makeup side's rows that bowled: a bowler who bowled no game
// of the makeup leaves the lineup, one with blind scores keeps his row.
TEST(Makeup, RowsThatBowledNoGameLeaveTheLineup) {
    struct Case {
        const char* name;
        std::string row3; // the score line of team 2's third row, if any
        int code;         // what the recap finds on that row afterwards
    } cases[] = {
        {"absent", "", 0},
        {"blind scores", "2,3,-140,-140,-140\n", 3},
    };
    for (const Case& c : cases) {
        Season s;
        s.post(week1);
        s.post(team1 + teams34, {2});
        const std::vector<LineupRows> before = bowledLineup(s.week("02Week2.Tvl"));
        ASSERT_EQ(before[2][3], 3) << c.name;
        ASSERT_TRUE(s.makeup("02Week2.Tvl", 1, 2, "2,1,140,241,142\n2,2,280,181,182\n" + c.row3))
            << c.name;
        const WeekState w = s.week("02Week2.Tvl");
        const LineupRows rows = bowledLineup(w)[2];
        EXPECT_EQ(rows[1], 1) << c.name;
        EXPECT_EQ(rows[2], 2) << c.name;
        EXPECT_EQ(rows[3], c.code) << c.name;
        EXPECT_EQ(bowledLineup(w)[1], before[1]) << c.name; // the side that bowled on its night
    }
}

TEST(Makeup, APairWithoutAZeroSeriesIsRefused) {
    Season s;
    s.post(week1);
    const auto before = s.files();
    MakeupSession m(s.league, s.session.VersionStr, s.prompter);
    ASSERT_TRUE(m.chooseWeek("01Week1.Tvl"));
    EXPECT_FALSE(m.chooseTeams(1, 2, false));
    EXPECT_EQ(s.prompter.messages().back(), NoZeroSeriesMessage);
    EXPECT_EQ(s.files(), before);
}

TEST(Makeup, TheTeamListOffersThePairsShortOfPoints) {
    Season s;
    s.post(week1);
    s.post(team1 + teams34, {2});
    MakeupSession m(s.league, s.session.VersionStr, s.prompter);
    ASSERT_TRUE(m.chooseWeek("02Week2.Tvl"));
    const auto only = m.teamItems(true);
    ASSERT_EQ(only.size(), 2u);
    EXPECT_EQ(only[0].team, 1);
    EXPECT_EQ(only[1].text, padField("Team 2", 30) + "[ 2] ");
    EXPECT_EQ(m.teamItems(false).size(), 4u);
}

TEST(Makeup, AFailedWritePutsBackTheFilesWrittenBefore) {
    test::TempFolder dir;
    ASSERT_EQ(writeFileAtomic(dir.path() / "01A.Tvl", "old"), "");
    test::ScriptedPrompter prompter;
    EXPECT_FALSE(writeWeekFilesOrRollBack(dir.path(), {{"01A.Tvl", "new"}, {"../02B.Tvl", "new"}},
                                          prompter, "Makeup Games"));
    EXPECT_EQ(readFile(dir.path() / "01A.Tvl"), "old");
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_NE(prompter.messages()[0].find("../02B.Tvl could not be written"), std::string::npos);
}

} // namespace
} // namespace tolvane
