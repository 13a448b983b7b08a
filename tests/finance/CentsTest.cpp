/*
 * Checks the Cents money type through its integer cent count: parsing typed text, reading back
 * single-precision floats without drift, formatting against report patterns, plain text, and
 * rounded products. Expected values come from tables or from the c helper, and are compared either
 * as cents or as text.
 */
#include <gtest/gtest.h>

#include "finance/Cents.h"

using namespace tolvane;

namespace {

// Lets table rows give amounts as raw integer cents.
Cents c(std::int64_t cents) {
    return Cents::fromCents(cents);
}

TEST(Cents, ParsesTypedAmountsExactly) {
    struct Case {
        const char* text;
        std::int64_t cents;
    } cases[] = {
        {"12.34", 1234}, {".5", 50},         {"  -3", -300},    {"100", 10000}, {"abc", 0},
        {"", 0},         {"12,50", 1250},    {"12,5", 1250},    {"1,000", 100}, {"0.125", 13},
        {"-0.125", -13}, {"12.34xyz", 1234}, {"1E+03", 100000}, {"+7.1", 710},
    };
    // From the table: a half cent rounds away from zero ("0.125" gives 13, "-0.125" gives -13), a
    // comma reads as a decimal point ("1,000" gives 100), trailing text is ignored, and unreadable
    // text gives 0.
    for (const Case& k : cases)
        EXPECT_EQ(Cents::parse(k.text).cents(), k.cents) << k.text;
}

TEST(Cents, StoredSinglesComeBackToTheirCent) {
    // Amounts typed with cents are not exact in single precision; each must read back as typed,
    // and sums of many of them must not drift.
    Cents sum;
    // Each of the 1000 round trips must land on exactly 1234 cents, so a one-cent error anywhere
    // would put the sum off by a multiple of it.
    for (int i = 0; i < 1000; ++i)
        sum += Cents::fromFloat(Cents::parse("12.34").toFloat());
    EXPECT_EQ(sum.cents(), 1234000);
    EXPECT_EQ(Cents::fromFloat(0.1f).cents(), 10);
    EXPECT_EQ(Cents::fromFloat(-20.0f).cents(), -2000);
    // 99999.99 is close to the limit of single-precision accuracy, so this checks the rounding to
    // the nearest cent at large sizes.
    EXPECT_EQ(Cents::fromFloat(99999.99f).cents(), 9999999);
}

TEST(Cents, FormatsReportPatterns) {
    struct Case {
        std::int64_t cents;
        const char* pattern;
        const char* text;
    } cases[] = {
        {0, "###.00", ".00"},
        {50, "###.00", ".50"},
        {-2000, "###.00", "-20.00"},
        {27000, "###.00", "270.00"},
        {123456, "###.00", "1234.56"}, // the whole part is never cut short
        {1234500, "##,####.00", "12,345.00"},
        {123456789, "###,###.00", "1,234,567.89"},
        {2500, "$###.00", "$25.00"},
        {-2500, "$####.00", "-$25.00"},
        {0, "####0.00", "0.00"},
        {1250, "##0.0", "12.5"},
        {1225, "####.0", "12.3"},
        {0, "####.0", ".0"},
        {700, "#0", "7"},
    };
    // A "#" place is filled only as needed yet never cuts the whole part short, "0" forces a
    // digit, a comma groups thousands, the minus goes before "$", and one decimal place rounds
    // 12.25 up to 12.3.
    for (const Case& k : cases)
        EXPECT_EQ(formatCents(c(k.cents), k.pattern), k.text) << k.pattern << " " << k.cents;
}

TEST(Cents, PlainTextAndProducts) {
    // Trailing zeros and a lone leading zero are dropped, yet zero itself prints as "0".
    EXPECT_EQ(plainCents(c(1250)), "12.5");
    EXPECT_EQ(plainCents(c(50)), ".5");
    EXPECT_EQ(plainCents(c(0)), "0");
    EXPECT_EQ(plainCents(c(-300)), "-3");
    // 12.5 games at 1.25 a game; 4.125 rounds away from zero.
    EXPECT_EQ(times(c(125), c(1250)).cents(), 1563);
    // 0.33 x 12.50 = 4.125, so 413 cents; the negative case mirrors it to -413.
    EXPECT_EQ(times(c(33), c(1250)).cents(), 413);
    EXPECT_EQ(times(c(-33), c(1250)).cents(), -413);
}

} // namespace
