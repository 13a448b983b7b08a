#include <gtest/gtest.h>

#include "finance/Calculator.h"

using namespace tolvane;

namespace {

TEST(PocketCalculator, WorksLeftToRight) {
    struct Case {
        const char* keys;
        const char* readout;
    } cases[] = {
        {"", "0."},
        {"12", "12."},
        {"12 + 3 X 2 =", "30"},
        {"1.5 * 2 =", "3"},
        {"0.25 + .5 =", "0.75"},
        {"- 5 + 8 =", "3"}, // a minus before any number starts a negative number
        {"3 - - 2 =", "5"}, // and after an operator
        {"10 / 4 =", "2.5"},
        {"50 + 10 % =", "5"},     // the percentage multiplies the first number
        {"7 + 1 E 2 =", "9"},     // clear entry drops the 1
        {"7 + 1 C 2 + 3 =", "5"}, // clear all starts over
        {"9 = 4 =", "4"},
        {"1 / 3 =", "0.333333333333333"},
    };
    for (const Case& k : cases) {
        PocketCalculator calc;
        calc.keys(k.keys);
        EXPECT_EQ(calc.readout(), k.readout) << k.keys;
        EXPECT_FALSE(calc.takeError()) << k.keys;
    }
}

TEST(PocketCalculator, DivisionByZeroIsRefused) {
    PocketCalculator calc;
    calc.keys("5 / 0 =");
    EXPECT_EQ(calc.takeError(), std::optional<std::string>(DivideByZeroMessage));
    EXPECT_EQ(calc.readout(), "5");
    EXPECT_FALSE(calc.takeError()); // told once
    calc.keys("+ 1 =");
    EXPECT_EQ(calc.readout(), "6");
    EXPECT_FALSE(calc.key('?'));
}

TEST(HandicapCalculator, BaseLessAverageTimesPercent) {
    struct Case {
        float base, percent, average, difference, handicap;
    } cases[] = {
        {200, .8f, 160, 40, 32}, {200, .8f, 210, -10, -8}, {200, .8f, 0, 200, 0},
        {220, .9f, 150, 70, 63}, // 70 * .9 in single precision is 63, not 62.99...
        {200, .8f, 187, 13, 10}, // the whole part: 10.4
    };
    for (const Case& k : cases) {
        const HandicapCalc h = handicapCalc(k.base, k.percent, k.average);
        EXPECT_EQ(h.difference, k.difference) << k.average;
        EXPECT_EQ(h.handicap, k.handicap) << k.average;
    }
}

} // namespace
