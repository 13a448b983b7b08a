// Posting averages with the league's decimal places, the floor, the entering average earned after
// N games, and the provisional average of score entry.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "scoring/Averages.h"

namespace tolvane {
namespace {

using enum BowlerLine::Element;

// Each test starts from the constants InitConstants sets, where a 150 average gets handicap 80 %
// of (200 - 150) = 40.
LeagueConstants defaults() {
    LeagueConstants c;
    InitConstants(c);
    return c;
}

// These are floats as a bowler line stores them, and expected is compared with exact float
// equality, so it must be the very float returned.
struct AverageCase {
    float pins, games;
    int decimals;
    float expected;
};

TEST(PostingAverage, FollowsTheLeaguesDecimalPlaces) {
    // At three decimals the digits after the point are the pins over the whole average times
    // games, and zero games gives 0.
    const std::vector<AverageCase> cases{
        {1111, 6, 0, 185},      // remainder dropped, not 185.17
        {1112, 6, 1, 185.3f},   // 185.333 cut to five characters
        {1112, 6, 2, 185.33f},  // six characters
        {1112, 6, 3, 185.02f},  // 185 x 6 = 1110, 2 pins over
        {4555, 36, 3, 126.19f}, // 126 x 36 = 4536, 19 pins over (not 126.53)
        {573, 6, 1, 95.5f},     // below 100: "95.5" read back whole
        {574, 6, 1, 95.66f},    // below 100 five characters keep two decimals
        {574, 6, 2, 95.667f},   {574, 6, 3, 95.04f},
        {573, 6, 0, 95},        {600, 3, 1, 200}, // "200." reads back as 200
        {500, 0, 2, 0},
    };
    for (const AverageCase& t : cases)
        EXPECT_EQ(postingAverage(t.pins, t.games, t.decimals), t.expected)
            << t.pins << " pins in " << t.games << " games, " << t.decimals << " decimals";
}

// Builds a male line (code 1) in AvgMode 1, the calculated mode; the tests below show 2 as the
// kept mode.
BowlerLine bowler(float pins, float games, float curAvg, float priorAvg) {
    BowlerLine l = emptyBowlerLine();
    l[SexCode] = 1;
    l[TotalPins] = pins;
    l[Games] = games;
    l[CurAvg] = curAvg;
    l[PriorAvg] = priorAvg;
    l[AvgMode] = 1;
    return l;
}

// 1112 / 6 = 185.333 posts as 185.33, and the handicap uses the whole part, 80 % of (200 - 185) =
// 12. The bowler's missing prior average becomes 185.
TEST(PostingAverage, RecomputesTheLineAndReportsAChange) {
    LeagueConstants c = defaults();
    c.setAvgDecimals(2);
    BowlerLine l = bowler(1112, 6, 180, 0);
    EXPECT_TRUE(postAverageAndHandicap(c, l, LineKind::Bowler));
    EXPECT_EQ(l[CurAvg], 185.33f);
    EXPECT_EQ(l[PriorAvg], 185) << "a bowler's missing prior average is the whole part";
    EXPECT_EQ(l[CurHcp], 12);
    EXPECT_EQ(l[PriorHcp], 12);

    BowlerLine sub = bowler(1112, 6, 180, 0);
    postAverageAndHandicap(c, sub, LineKind::Sub);
    EXPECT_EQ(sub[PriorAvg], 185.33f) << "a sub's missing prior average is the average itself";

    BowlerLine same = bowler(1112, 6, 185.33f, 180);
    // CurAvg already holds 185.33 and PriorAvg is set, so no change is reported.
    EXPECT_FALSE(postAverageAndHandicap(c, same, LineKind::Bowler));
    EXPECT_EQ(same[PriorAvg], 180);
}

TEST(PostingAverage, NoGamesKeepsTheAverage) {
    LeagueConstants c = defaults();
    // With no games the kept 150 still yields handicap 40.
    BowlerLine kept = bowler(0, 0, 150, 150);
    EXPECT_FALSE(postAverageAndHandicap(c, kept, LineKind::Bowler));
    EXPECT_EQ(kept[CurAvg], 150);
    EXPECT_EQ(kept[CurHcp], 40);

    // A zero average clears even a stale handicap.
    BowlerLine none = bowler(0, 0, 0, 0);
    none[CurHcp] = 33;
    postAverageAndHandicap(c, none, LineKind::Bowler);
    EXPECT_EQ(none[CurAvg], 0);
    EXPECT_EQ(none[CurHcp], 0) << "no average, no handicap";
}

TEST(PostingAverage, AKeptAverageStaysUntilUseEnterAvgGamesIsReached) {
    LeagueConstants c = defaults();
    c.setUseEnterAvgGames(9);
    // Six games are fewer than the nine the entered 170 is kept for. At nine games the line turns
    // to mode 1 with 1350 / 9 = 150.
    BowlerLine l = bowler(900, 6, 170, 170);
    l[AvgMode] = 2;
    postAverageAndHandicap(c, l, LineKind::Bowler);
    EXPECT_EQ(l[CurAvg], 170) << "six games bowled, the entered average is used for nine";
    EXPECT_EQ(l[AvgMode], 2);

    l[TotalPins] = 1350;
    l[Games] = 9;
    postAverageAndHandicap(c, l, LineKind::Bowler);
    EXPECT_EQ(l[AvgMode], 1);
    EXPECT_EQ(l[CurAvg], 150);

    // With the default 0 the average is calculated from the first posting on.
    c.setUseEnterAvgGames(0);
    BowlerLine m = bowler(900, 6, 170, 170);
    m[AvgMode] = 2;
    postAverageAndHandicap(c, m, LineKind::Bowler);
    EXPECT_EQ(m[CurAvg], 150);
}

TEST(PostingAverage, FloorHoldsTheAverageNearTheEnteringAverage) {
    LeagueConstants c = defaults();
    c.setAvgFloorPins(10);
    // The floor is 180 - 10 = 170, so 165 is raised to it and 172 is left.
    EXPECT_EQ(applyAverageFloor(c, 165, 180), 170);
    EXPECT_EQ(applyAverageFloor(c, 172, 180), 172);
    EXPECT_EQ(applyAverageFloor(c, 0, 180), 0) << "no average stays no average";
    c.setAvgFloorPins(0);
    EXPECT_EQ(applyAverageFloor(c, 120, 180), 120);

    c.setAvgFloorPins(10);
    // 990 / 6 = 165 is floored to 170, giving handicap 80 % of 30 = 24.
    BowlerLine l = bowler(990, 6, 175, 175);
    l[BookAvg] = 180;
    postAverageAndHandicap(c, l, LineKind::Bowler);
    EXPECT_EQ(l[CurAvg], 170);
    EXPECT_EQ(l[CurHcp], 24) << "the handicap follows the floored average";
}

TEST(EnteringAverage, EarnedExactlyAfterTheLeaguesGameCount) {
    LeagueConstants c = defaults();
    c.setEnterAvgAfterGames(3);
    // 500 / 3 = 166.67 cuts to 166. An entering average already set is kept, and four games, past
    // the exact count, earn none.
    BowlerLine l = bowler(500, 3, 0, 0);
    enteringAverageAfterGames(c, l);
    EXPECT_EQ(l[BookAvg], 166);

    BowlerLine had = bowler(500, 3, 0, 0);
    had[BookAvg] = 150;
    enteringAverageAfterGames(c, had);
    EXPECT_EQ(had[BookAvg], 150);

    BowlerLine later = bowler(700, 4, 0, 0);
    enteringAverageAfterGames(c, later);
    EXPECT_EQ(later[BookAvg], 0);
}

TEST(EntryAverage, CountsOnlyTheGamesBowled) {
    // The series is divided by the non-zero games, a negative blind included: 290 / 2 = 145, and
    // 451 / 3 cuts to 150. A zero series or no games bowled gives 0.
    const std::array<float, 3> games{150, -140, 0};
    EXPECT_EQ(entryAverage(games, 290), 145) << "a blind counts as a game of the row";
    const std::array<float, 3> three{151, 150, 150};
    EXPECT_EQ(entryAverage(three, 451), 150);
    EXPECT_EQ(entryAverage(three, 0), 0);
    const std::array<float, 3> none{0, 0, 0};
    EXPECT_EQ(entryAverage(none, 10), 0);
}

} // namespace
} // namespace tolvane
