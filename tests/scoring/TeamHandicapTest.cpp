// Team handicaps per game by the four methods, and the minimum team average.

#include <gtest/gtest.h>

#include <vector>

#include "scoring/TeamHandicap.h"

namespace tolvane {
namespace {

// Checks the four team handicap methods and the minimum team average against hand-worked numbers.
// This helper starts from InitConstants and sets only the method, base and percentage; each test
// then adds a maximum, minimum or threshold. The method 2 and 3 functions return one handicap from
// a sum, method 4 returns a pair, and computeTeamHandicaps fills every game of both teams of a
// pair through whichever method the constants name.
LeagueConstants league(int method, int base, float pct) {
    LeagueConstants c;
    InitConstants(c); // no maximum (999), minimum 0, no threshold (999), 3 games
    c.setTeamHdcpMethod(static_cast<std::int16_t>(method));
    c.setTeamHdcpBase(static_cast<std::int16_t>(base));
    c.setTeamHdcpPct(pct);
    return c;
}

TEST(TeamHandicap, Method2IsTheSumUpToTheMaximum) {
    LeagueConstants c = league(2, 0, 0);
    EXPECT_EQ(teamHandicapMethod2(c, 85), 85);
    c.setMaxTeamHdcp(60);
    EXPECT_EQ(teamHandicapMethod2(c, 85), 60);
    c.setMaxTeamHdcp(0);
    EXPECT_EQ(teamHandicapMethod2(c, 85), 85) << "0 is no maximum";
}

struct Method3Case {
    const char* what;
    int base;
    float pct;
    int threshold, minimum, maximum;
    float sum, expected;
};

TEST(TeamHandicap, Method3BaseLessTheAverageSum) {
    const std::vector<Method3Case> cases{
        {"plain", 700, 0.8f, 999, 0, 999, 600, 80},
        {"single precision", 750, 0.9f, 999, 0, 999, 600, 135},
        {"above the base, minimum 0", 700, 0.8f, 999, 0, 999, 750, 0},
        {"negative allowed", 700, 0.8f, 999, -99, 999, 750, -40},
        {"maximum", 700, 0.8f, 999, 0, 60, 600, 60},
        {"at the threshold", 700, 0.8f, 650, 0, 999, 650, 40},
        {"excess above the threshold lowers it", 700, 0.8f, 650, 0, 999, 680, 10},
        {"excess below zero meets the minimum", 700, 0.8f, 650, 0, 999, 700, 0},
        {"excess with negatives allowed", 700, 0.8f, 650, -99, 999, 700, -10},
        {"threshold 0 is not used", 1100, 0.8f, 0, 0, 999, 1000, 80},
        {"threshold 999 is not used", 1100, 0.8f, 999, 0, 999, 1000, 80},
    };
    for (const Method3Case& t : cases) {
        LeagueConstants c = league(3, t.base, t.pct);
        c.setFullHdcpAbovePins(static_cast<std::int16_t>(t.threshold));
        c.setMinTeamHdcp(static_cast<std::int16_t>(t.minimum));
        c.setMaxTeamHdcp(static_cast<std::int16_t>(t.maximum));
        // The third argument is non-zero in every case here; with 0, as in the next test, no
        // handicap comes back.
        auto h = teamHandicapMethod3(c, t.sum, 600);
        ASSERT_TRUE(h) << t.what;
        EXPECT_EQ(*h, t.expected) << t.what;
    }
}

TEST(TeamHandicap, Method3LeavesATeamThatHasNotBowled) {
    LeagueConstants c = league(3, 700, 0.8f);
    EXPECT_FALSE(teamHandicapMethod3(c, 600, 0));
}

struct Method4Case {
    const char* what;
    int threshold;
    float top, bottom, topHcp, bottomHcp;
};

TEST(TeamHandicap, Method4OnlyTheLowerTeamGetsTheDifference) {
    const std::vector<Method4Case> cases{
        {"equal sums", 650, 650, 650, 0, 0},
        {"threshold between the sums", 650, 600, 700, 90, 0},
        {"between, bottom lower", 650, 700, 600, 0, 90},
        {"both above", 650, 660, 700, 32, 0},
        {"both below", 650, 600, 640, 32, 0},
        {"threshold equals the lower sum", 650, 650, 700, 50, 0},
        {"threshold equals the higher sum", 650, 600, 650, 40, 0},
        {"no threshold", 999, 600, 700, 80, 0},
        {"threshold below 1 is not used", 0, 600, 700, 80, 0},
    };
    for (const Method4Case& t : cases) {
        LeagueConstants c = league(4, 0, 0.8f);
        c.setFullHdcpAbovePins(static_cast<std::int16_t>(t.threshold));
        c.setMinTeamHdcp(10); // never applies to method 4
        auto [top, bottom] = teamHandicapMethod4(c, t.top, t.bottom);
        EXPECT_EQ(top, t.topHcp) << t.what;
        EXPECT_EQ(bottom, t.bottomHcp) << t.what;
    }
    LeagueConstants capped = league(4, 0, 0.8f);
    capped.setFullHdcpAbovePins(650);
    capped.setMaxTeamHdcp(60);
    // The same split case that gives 90 uncapped is held to the maximum 60.
    EXPECT_EQ(teamHandicapMethod4(capped, 600, 700).first, 60);
}

TEST(TeamHandicap, EveryGameOfThePairByTheLeaguesMethod) {
    LeagueConstants c = league(3, 700, 0.8f);
    TeamGames top{{600, 610, 620, 500, 0, 0}, 540, {7, 7, 7, 7, 7, 7}};
    TeamGames bottom{{650, 650, 650, 0, 0, 0}, 0, {5, 5, 5, 5, 5, 5}};
    computeTeamHandicaps(c, top, bottom);
    // Method 3 per game: (700 - 600) × 0.8 = 80, (700 - 610) × 0.8 = 72, (700 - 620) × 0.8 = 64;
    // game 4 lies past the three games and keeps its prior 7.
    EXPECT_EQ(top.handicaps[0], 80);
    EXPECT_EQ(top.handicaps[1], 72);
    EXPECT_EQ(top.handicaps[2], 64);
    EXPECT_EQ(top.handicaps[3], 7) << "beyond the league's three games";
    EXPECT_EQ(bottom.handicaps[0], 5) << "a team that has not bowled keeps its handicap";

    c.setTeamHdcpMethod(4);
    computeTeamHandicaps(c, top, bottom);
    // Method 4 compares the two teams game by game: 650 - 600 = 50 × 0.8 = 40 and 650 - 620 = 30 ×
    // 0.8 = 24, while the higher team gets 0.
    EXPECT_EQ(top.handicaps[0], 40);
    EXPECT_EQ(bottom.handicaps[0], 0);
    EXPECT_EQ(top.handicaps[2], 24);

    c.setTeamHdcpMethod(1);
    TeamGames scratch{{600, 600, 600, 0, 0, 0}, 540, {3, 3, 3, 0, 0, 0}};
    TeamGames other = scratch;
    computeTeamHandicaps(c, scratch, other);
    EXPECT_EQ(scratch.handicaps[0], 3) << "a scratch league computes no team handicap";
}

// A shown sum of 550 below the minimum 600 is raised to 600, the game sums are raised with it, and
// the handicaps recomputed by method 3 become (700 - 600) × 0.8 = 80. A sum already at or above
// the minimum, or a minimum of 0, changes nothing and returns false.
TEST(TeamHandicap, MinimumTeamAverageRecomputesByMethod3) {
    LeagueConstants c = league(3, 700, 0.8f);
    c.setMinTeamAvgPins(600);
    TeamGames team{{550, 560, 570, 0, 0, 0}, 500, {}};
    float shown = 550;
    EXPECT_TRUE(applyMinimumTeamAverage(c, shown, team));
    EXPECT_EQ(shown, 600);
    EXPECT_EQ(team.sums[1], 600);
    EXPECT_EQ(team.handicaps[0], 80);
    EXPECT_EQ(team.handicaps[2], 80);

    float enough = 650;
    EXPECT_FALSE(applyMinimumTeamAverage(c, enough, team));
    c.setMinTeamAvgPins(0);
    float low = 100;
    EXPECT_FALSE(applyMinimumTeamAverage(c, low, team));
}

} // namespace
} // namespace tolvane
