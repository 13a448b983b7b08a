// Peterson points from season pins and wins, in whole hundredths.

#include <gtest/gtest.h>

#include "scoring/PetersonPoints.h"
#include "store/WeekState.h"

using namespace tolvane;

TEST(PetersonPoints, FromPinsAndWins) {
    struct Case {
        float pins, wonYear, points;
    } cases[] = {
        {2378, 12, 59.28f}, // 23 hundreds = 46, 78 beyond them = 1.28, 12 wins
        {2349, 0, 46.49f},  // under fifty beyond the hundreds: hundredths only
        {2350, 0, 47.00f},  // exactly fifty makes a point
        {0, 0, 0.0f},         {2310, 3.5f, 49.35f}, // a part win adds a quarter: 46.10 + 3 + .25
        {2340, 0.5f, 47.15f}, // 46.40 + .25 = 46.65, whose hundredths are raised by a half
        {100, 0, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pins);
        EXPECT_FLOAT_EQ(petersonPoints(c.pins, c.wonYear), c.points);
    }
}

TEST(PetersonPoints, EveryTeamFromTheChosenPins) {
    WeekState week;
    week.NumTeams = 2;
    week.Teams.resize(3);
    week.Teams[1][TeamLine::PinsScr] = 2378;
    week.Teams[1][TeamLine::PinsHcp] = 2849;
    week.Teams[1][TeamLine::WonYear] = 12;
    week.Teams[2][TeamLine::PinsScr] = 1000;
    week.Teams[2][TeamLine::PinsHcp] = 1000;
    ComputePetersonPoints(week, true);
    EXPECT_FLOAT_EQ(week.Teams[1][TeamLine::PetersonPts], 59.28f);
    EXPECT_FLOAT_EQ(week.Teams[2][TeamLine::PetersonPts], 20.0f);
    ComputePetersonPoints(week, false);
    // 28 hundreds = 56, 49 beyond = .49, 12 wins
    EXPECT_FLOAT_EQ(week.Teams[1][TeamLine::PetersonPts], 68.49f);
    EXPECT_EQ(week.Teams[0][TeamLine::PetersonPts], 0.0f); // index 0 is never a team
}
