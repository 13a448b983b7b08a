// Bowler handicaps: posting (bowlers and subs) and score entry, in single precision.

#include <gtest/gtest.h>

#include <vector>

#include "scoring/Handicap.h"

namespace tolvane {
namespace {

using enum BowlerLine::Element;

LeagueConstants defaults() {
    LeagueConstants c;
    InitConstants(c); // base 200 at 80 % for both sexes, no caps, minimum 0
    return c;
}

// Only the male base and percentage vary, so female cases keep the default 200 at 80 % and differ
// only by the cap.
struct HandicapCase {
    const char* what;
    int minimum, maxMale, maxFemale, maleBase;
    float malePct;
    float average;
    int sex;
    float expected;
};

TEST(BowlerHandicap, PercentageMinimumAndCaps) {
    // 185.9 uses 185, so 80 % of 15 = 12. Above the base, minimum 0 gives 0, minimum -99 gives the
    // full difference -15, and minimum -10 raises the percentage's -12 to -10. 0.9 x 150 = 135
    // holds in single precision.
    const std::vector<HandicapCase> cases{
        {"plain", 0, 999, 999, 200, 0.8f, 150, 1, 40},
        {"whole part of the average", 0, 999, 999, 200, 0.8f, 185.9f, 1, 12},
        {"above the base, no negatives", 0, 999, 999, 200, 0.8f, 215, 1, 0},
        {"negatives allowed: full difference", -99, 999, 999, 200, 0.8f, 215, 1, -15},
        {"minimum -10 raises -12", -10, 999, 999, 200, 0.8f, 215, 1, -10},
        {"999 caps nothing", 0, 999, 999, 200, 0.8f, 120, 1, 64},
        {"male cap", 0, 40, 999, 200, 0.8f, 120, 1, 40},
        {"junior male uses the male cap", 0, 40, 999, 200, 0.8f, 120, 3, 40},
        {"female cap not the male", 0, 40, 999, 200, 0.8f, 120, 2, 64},
        {"junior female cap", 0, 999, 30, 200, 0.8f, 120, 4, 30},
        {"code 0 uses the male cap", 0, 40, 999, 200, 0.8f, 120, 0, 40},
        {"no average", 0, 999, 999, 200, 0.8f, 0, 1, 0},
        {"whole part 0", 0, 999, 999, 200, 0.8f, 0.5f, 1, 0},
        {"single precision: 0.9 x 150", 0, 999, 999, 300, 0.9f, 150, 1, 135},
    };
    // Each case gets fresh constants, so no setting carries over to the next.
    for (const HandicapCase& t : cases) {
        LeagueConstants c = defaults();
        c.setMinBowlerHdcp(static_cast<std::int16_t>(t.minimum));
        c.setMaxMaleHdcp(static_cast<std::int16_t>(t.maxMale));
        c.setMaxFemaleHdcp(static_cast<std::int16_t>(t.maxFemale));
        c.setMaleHdcpBase(static_cast<std::int16_t>(t.maleBase));
        c.setMaleHdcpPct(t.malePct);
        EXPECT_EQ(bowlerHandicap(c, t.average, t.sex), t.expected) << t.what;
    }
}

TEST(BowlerHandicap, SexPicksBaseAndPercentage) {
    // Female 0.9 x (220 - 150) = 63 holds for codes 2, 4 and 0, while code 3, odd, takes the male
    // 80 % of 50 = 40. The cap cases above put code 0 under the male cap instead.
    LeagueConstants c = defaults();
    c.setFemaleHdcpBase(220);
    c.setFemaleHdcpPct(0.9f);
    EXPECT_EQ(bowlerHandicap(c, 150, 2), 63);
    EXPECT_EQ(bowlerHandicap(c, 150, 4), 63);
    EXPECT_EQ(bowlerHandicap(c, 150, 0), 63) << "an even code is not male";
    EXPECT_EQ(bowlerHandicap(c, 150, 3), 40);
}

TEST(PostingHandicap, BowlerGetsCurrentAndPriorHandicaps) {
    LeagueConstants c = defaults();
    c.setMinBowlerHdcp(-99);
    BowlerLine l = emptyBowlerLine();
    l[SexCode] = 1;
    l[CurAvg] = 215;
    l[PriorAvg] = 150;
    // CurHcp follows CurAvg 215 (-15, in full), and PriorHcp follows PriorAvg 150 (40).
    postBowlerHandicap(c, l);
    EXPECT_EQ(l[CurHcp], -15);
    EXPECT_EQ(l[PriorHcp], 40);
}

TEST(PostingHandicap, SubWithoutAverageKeepsItsPriorHandicap) {
    LeagueConstants c = defaults();
    BowlerLine l = emptyBowlerLine();
    l[SexCode] = 1;
    l[CurHcp] = 30;
    l[PriorHcp] = 25;
    // With no average the current handicap is zeroed, but the prior 25 stays.
    postSubHandicap(c, l);
    EXPECT_EQ(l[CurHcp], 0);
    EXPECT_EQ(l[PriorHcp], 25);
}

TEST(PostingHandicap, SubNegativeAndCappedOnlyOnTheCurrentHandicap) {
    LeagueConstants c = defaults();
    c.setMinBowlerHdcp(-99);
    BowlerLine l = emptyBowlerLine();
    l[SexCode] = 1;
    l[CurAvg] = 215;
    l[PriorAvg] = 215;
    // The current 215 gives the full difference -15, and the prior gives the percentage's -12.
    postSubHandicap(c, l);
    EXPECT_EQ(l[CurHcp], -15);
    EXPECT_EQ(l[PriorHcp], -12);

    c.setMinBowlerHdcp(0);
    c.setMaxMaleHdcp(40);
    l[CurAvg] = 150;
    l[PriorAvg] = 120;
    // The current 80 % of 50 = 40 meets the cap, and the prior 80 % of 80 = 64 is left above it.
    // The female cap 30 below cuts only the current handicap.
    postSubHandicap(c, l);
    EXPECT_EQ(l[CurHcp], 40);
    EXPECT_EQ(l[PriorHcp], 64) << "a sub's prior handicap is not held to the maximum";

    l[SexCode] = 2; // the female maximum, the same rule
    c.setMaxFemaleHdcp(30);
    postSubHandicap(c, l);
    EXPECT_EQ(l[CurHcp], 30);
    EXPECT_EQ(l[PriorHcp], 64);
}

TEST(EntryHandicap, SeriesOverTheLeaguesGames) {
    LeagueConstants c = defaults(); // 3 games
    EXPECT_EQ(entryHandicap(c, 450, 1), 40);
    // The series is divided by the league's three games, not by those bowled: 450 gives 40, and
    // 300 gives 80, which the later female cap cuts to 50 for codes 2 and 0.
    EXPECT_EQ(entryHandicap(c, 300, 1), 80) << "two games of 150 still count as three";
    EXPECT_EQ(entryHandicap(c, 0, 1), 0);
    c.setMaxMaleHdcp(30);
    c.setMaxFemaleHdcp(50);
    EXPECT_EQ(entryHandicap(c, 450, 1), 30);
    EXPECT_EQ(entryHandicap(c, 300, 2), 50);
    EXPECT_EQ(entryHandicap(c, 300, 0), 50) << "not male: the female figures";
    c.setMinBowlerHdcp(-99);
    // 645 / 3 = 215, so at entry -15 is taken at 80 % as -12, not in full as in posting.
    EXPECT_EQ(entryHandicap(c, 645, 1), -12) << "at entry a negative handicap keeps the percentage";
    c.setMinBowlerHdcp(0);
    EXPECT_EQ(entryHandicap(c, 645, 1), 0);
}

} // namespace
} // namespace tolvane
