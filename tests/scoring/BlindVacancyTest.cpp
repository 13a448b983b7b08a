// Blind scores, vacancy values and the vacant team's games, in single precision.

#include <gtest/gtest.h>

#include <vector>

#include "scoring/BlindVacancy.h"

namespace tolvane {
namespace {

LeagueConstants defaults() {
    LeagueConstants c;
    InitConstants(c); // blind 10 pins, vacancy -120 with a set male handicap of 10
    return c;
}

struct BlindCase {
    float d, average, expected;
};

TEST(BlindScore, PinsFractionOrShareOfTheAverage) {
    const std::vector<BlindCase> cases{
        {10, 150, 140},    // drop ten pins
        {10, 150.7f, 140}, // the average's whole part
        {0.1f, 150, 135},  // drop 10 %
        {0.49f, 201, 103}, // 201 - Fix(98.49)
        {0.01f, 150, 149}, // lower bound of the fraction
        {0.9f, 150, 135},  // 90 % of the average: 134 if worked in double
        {0.9f, 30, 27},    // 26 in double
        {0.5f, 151, 75},   {1, 150, 150}, {0.495f, 150, 149}, // between the two ranges: pins
        {0, 150, 150},     {10, 5, 0},                        // never below 0
    };
    for (const BlindCase& t : cases) {
        LeagueConstants c = defaults();
        c.setBlindMalePins(t.d);
        EXPECT_EQ(blindScore(c, t.average, 1), t.expected)
            << "d = " << t.d << ", average " << t.average;
    }
}

TEST(BlindScore, OddCodesAreMale) {
    LeagueConstants c = defaults();
    c.setBlindMalePins(10);
    c.setBlindFemalePins(0.9f);
    EXPECT_EQ(blindScore(c, 150, 1), 140);
    EXPECT_EQ(blindScore(c, 150, 3), 140);
    EXPECT_EQ(blindScore(c, 150, 2), 135);
    EXPECT_EQ(blindScore(c, 150, 4), 135);
}

TEST(Vacancy, KeyValuesFollowTheLeaguesChoices) {
    LeagueConstants c = defaults();
    VacancyValues male = vacancyKeyValues(c, 1);
    EXPECT_EQ(male.score, -120);
    EXPECT_EQ(male.handicap, 10.0f);
    EXPECT_FALSE(male.average);
    VacancyValues female = vacancyKeyValues(c, 2);
    EXPECT_EQ(female.score, -120);
    EXPECT_FALSE(female.handicap) << "no set handicap for vacant women by default";

    c.setVacantAvgIsScore(1);
    c.setVacantFemaleScore(130); // stored the wrong way round: still entered negative
    female = vacancyKeyValues(c, 4);
    EXPECT_EQ(female.score, -130);
    EXPECT_EQ(female.average, 130.0f);
}

TEST(Vacancy, NamedVacancyRowsGetTheScoreAsAverage) {
    LeagueConstants c = defaults();
    c.setTeamHdcpMethod(2);
    VacancyValues v = vacancyRowValues(c, 2);
    EXPECT_EQ(v.score, -120);
    EXPECT_EQ(v.average, 120.0f);
    EXPECT_EQ(v.handicap, 10.0f);
    c.setTeamHdcpMethod(3);
    EXPECT_FALSE(vacancyRowValues(c, 1).handicap)
        << "a set handicap only where bowlers' handicaps are summed";
}

struct VacantCase {
    float within, average, game, series;
};

TEST(VacantTeam, BowlsTheOpponentsAverageLessTheAllowance) {
    const std::vector<VacantCase> cases{
        {10, 150, 140, 420},   // within 10 pins
        {0.2f, 150, 120, 360}, // within 20 %: 80 % of the average
        {0.2f, 153, 123, 369}, // Fix(30.6) = 30
        {0, 150, 150, 450},    // exactly the average
        {10, 5, 0, 0},         // never below 0
    };
    for (const VacantCase& t : cases) {
        LeagueConstants c = defaults();
        c.setVacantTeamWithinPins(t.within);
        VacantTeamScore s = vacantTeamScore(c, t.average);
        EXPECT_EQ(s.game, t.game) << "within " << t.within << " of " << t.average;
        EXPECT_EQ(s.series, t.series) << "within " << t.within << " of " << t.average;
    }
}

} // namespace
} // namespace tolvane
