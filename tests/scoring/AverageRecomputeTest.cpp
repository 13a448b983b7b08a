// Handicaps, kept or calculated averages and entering averages recomputed in every week file.

#include <gtest/gtest.h>

#include "scoring/AverageRecompute.h"
#include "scoring/SeasonFixture.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "store/WeekFile.h"

namespace tolvane {
namespace {

using test::readFile;
using test::Season;

// Every bowler bowls `games` in each game of the week.
std::string sameGames(const std::string& games) {
    std::string out;
    for (int t = 1; t <= 4; ++t)
        for (int p = 1; p <= 3; ++p)
            out += std::to_string(t) + "," + std::to_string(p) + "," + games + "\n";
    return out;
}

std::string weekFile(int w) {
    return "0" + std::to_string(w) + "Week" + std::to_string(w) + ".Tvl";
}

WalkOptions options() {
    return {"Recompute", "7.1.01", {}, {}};
}

TEST(AverageRecompute, HandicapsFollowANewPercentageInEveryWeek) {
    Season s;
    for (int w = 1; w <= 4; ++w)
        s.post(sameGames("170,170,170"));
    LeagueConstants c = s.league.constants;
    c.setMaleHdcpPct(0.9f);
    c.setFemaleHdcpPct(0.9f);
    const WalkResult r = recomputeHandicaps(s.folder(), c, options());
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.changed.front(), "Constant.Tvk");
    for (int w = 1; w <= 4; ++w) {
        const WeekState week = s.week(weekFile(w));
        for (int t = 1; t <= 4; ++t)
            for (int p = 1; p <= 3; ++p) {
                // 0.9 x (200 - 170) is 27 in single precision (26.999... in double).
                EXPECT_EQ(week.Bowlers(p, t)[BowlerLine::CurHcp], 27) << w << " " << t << p;
                EXPECT_EQ(week.Bowlers(p, t)[BowlerLine::CurAvg], 170);
            }
    }
    EXPECT_EQ(ReadConstants(s.folder()).constants.MaleHdcpPct(), 0.9f);
}

TEST(AverageRecompute, AveragesAreKeptForTheFirstGamesThenCalculated) {
    Season s;
    // Bowler 1-1 has a book average of 190; bowler 1-2 misses game 3 of week 3.
    std::string week3 = sameGames("150,160,170");
    week3.replace(week3.find("1,2,150,160,170"), 15, "1,2,150,160,");
    s.post(sameGames("150,160,170"));
    s.post(sameGames("150,160,170"));
    s.post(week3);
    for (int w = 0; w <= 3; ++w) {
        const std::string f = w == 0 ? "00START.Tvl" : weekFile(w);
        WeekState week = s.week(f);
        week.Bowlers(1, 1)[BowlerLine::BookAvg] = 190;
        week.Bowlers(2, 1)[BowlerLine::BookAvg] = 180;
        ASSERT_EQ(writeFileAtomic(s.folder() / f, writeWeekFile(week, "7.1.01")), "");
    }
    LeagueConstants c = s.league.constants;
    c.setUseEnterAvgGames(static_cast<std::int16_t>(calcKeepGames("6")));
    const WalkResult r = resetCalcKeep(s.folder(), c, options());
    ASSERT_TRUE(r.ok()) << r.message;
    for (int w = 1; w <= 2; ++w) {
        const BowlerLine kept = s.week(weekFile(w)).Bowlers(1, 1);
        EXPECT_EQ(kept[BowlerLine::AvgMode], 2) << w;
        EXPECT_EQ(kept[BowlerLine::CurAvg], 190) << w;
        EXPECT_EQ(kept[BowlerLine::PriorAvg], 190) << w;
        EXPECT_EQ(kept[BowlerLine::CurHcp], 8) << w; // 80 % of 10
        EXPECT_EQ(kept[BowlerLine::PriorHcp], 8) << w;
    }
    const WeekState w3 = s.week(weekFile(3));
    const BowlerLine& calc = w3.Bowlers(1, 1);
    EXPECT_EQ(calc[BowlerLine::AvgMode], 1);
    EXPECT_EQ(calc[BowlerLine::PriorAvg], 160); // the six games before the week
    EXPECT_EQ(calc[BowlerLine::CurAvg], 160);
    // Two games bowled this week: the average before it is over the other six, not seven.
    const BowlerLine& missed = w3.Bowlers(2, 1);
    EXPECT_EQ(missed[BowlerLine::Games], 8);
    EXPECT_EQ(missed[BowlerLine::PriorAvg], 160);
    EXPECT_EQ(ReadConstants(s.folder()).constants.UseEnterAvgGames(), 6);
    EXPECT_EQ(calcKeepGames("25"), 21);
    EXPECT_EQ(calcKeepGames(""), 0);

    // A week whose games are the bowler's only ones: the average before it is the book average.
    c.setUseEnterAvgGames(0);
    ASSERT_TRUE(resetCalcKeep(s.folder(), c, options()).ok());
    EXPECT_EQ(s.week(weekFile(1)).Bowlers(1, 1)[BowlerLine::PriorAvg], 190);
    EXPECT_EQ(s.week(weekFile(1)).Bowlers(1, 1)[BowlerLine::CurAvg], 160);
}

TEST(AverageRecompute, EnteringAveragesComeFromTheGamesThatReachTheNumber) {
    Season s;
    // After 4 games. Bowler 1-1 bowls all; 1-2 misses game 3 of week 2, so the games past the
    // number that week are game 2 (bowled), not the empty game 3.
    std::string week2 = sameGames("160,180,200");
    week2.replace(week2.find("1,2,160,180,200"), 15, "1,2,160,180,");
    s.post(sameGames("150,160,170"));
    s.post(week2);
    s.post(sameGames("100,100,100"));
    LeagueConstants c = s.league.constants;
    c.setEnterAvgAfterGames(4);
    // Bowler 1-3 came with an entering average of 175; the others with none.
    std::map<int, float> entering = enteringAverages(s.league, true);
    for (auto& [rec, avg] : entering)
        avg = 0;
    entering[3] = 175;
    const WalkResult r = recomputeEnteringAverages(s.folder(), c, entering, options());
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_NE(std::find(r.changed.begin(), r.changed.end(), "BowlrRec.Tvk"), r.changed.end());
    const float first = Fix((150 + 160 + 170 + 160) / 4.0f);  // 160
    const float missed = Fix((150 + 160 + 170 + 160) / 4.0f); // 180 left out, not 0
    EXPECT_EQ(s.week(weekFile(1)).Bowlers(1, 1)[BowlerLine::BookAvg], 0);
    for (int w = 2; w <= 3; ++w) {
        const WeekState week = s.week(weekFile(w));
        EXPECT_EQ(week.Bowlers(1, 1)[BowlerLine::BookAvg], first) << w;
        EXPECT_EQ(week.Bowlers(2, 1)[BowlerLine::BookAvg], missed) << w;
        EXPECT_EQ(week.Bowlers(3, 1)[BowlerLine::BookAvg], 175) << w;
    }
    EXPECT_EQ(GetBowlerRec(s.folder(), 1).EnteringAvg(), first);
    EXPECT_EQ(GetBowlerRec(s.folder(), 2).EnteringAvg(), missed);
    EXPECT_EQ(GetBowlerRec(s.folder(), 3).EnteringAvg(), 175);
    // The season start is left alone.
    EXPECT_EQ(s.week("00START.Tvl").Bowlers(1, 1)[BowlerLine::BookAvg], 150);

    // Zeroing takes them all away again, records too; no number of games computes nothing.
    ASSERT_TRUE(zeroEnteringAverages(s.folder(), c, options()).ok());
    EXPECT_EQ(s.week(weekFile(3)).Bowlers(3, 1)[BowlerLine::BookAvg], 0);
    EXPECT_EQ(GetBowlerRec(s.folder(), 3).EnteringAvg(), 0);
    EXPECT_EQ(s.week("00START.Tvl").Bowlers(1, 1)[BowlerLine::BookAvg], 150);
    c.setEnterAvgAfterGames(0);
    ASSERT_TRUE(recomputeEnteringAverages(s.folder(), c, {}, options()).ok());
    EXPECT_EQ(s.week(weekFile(3)).Bowlers(1, 1)[BowlerLine::BookAvg], 0);
}

TEST(AverageRecompute, TheListShowsWhatTheNewestWeekHolds) {
    Season s;
    s.post(sameGames("150,160,170"));
    s.league.Bowlers(1, 1)[BowlerLine::BookAvg] = 182;
    EXPECT_EQ(enteringAverages(s.league, true).at(1), 182);
    EXPECT_EQ(enteringAverages(s.league, false).at(1), 0); // the record's own
    // Reading the list wrote nothing.
    EXPECT_EQ(GetBowlerRec(s.folder(), 1).EnteringAvg(), 0);
}

} // namespace
} // namespace tolvane
