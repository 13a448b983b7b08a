/*
 * Checks the store's number helpers against fixed cases: truncation in single precision,
 * round-half-even and saturating conversion, reading the leading number of a text, the seven-digit
 * number text, pattern formatting and justification. The last test sweeps float bit patterns and
 * compares numberDigits with the C library's "%.7G", so any change to the digit rules shows up
 * there first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "store/Numbers.h"

using namespace tolvane;

TEST(Numbers, FixTruncatesTowardZeroInSinglePrecision) {
    EXPECT_EQ(Fix(2.9f), 2.0f);
    EXPECT_EQ(Fix(-2.9f), -2.0f);
    // 150 * 0.9 is 134.99999... in double but 135 in single precision.
    float pct = 0.9f;
    // Held in a float so the product is rounded to single precision before Fix sees it.
    float product = 150.0f * pct;
    EXPECT_EQ(Fix(product), 135.0f);
    // The same rounding on a smaller value: 0.9f times 30 is about 26.9999993. That is less than
    // half a float step (about 0.00000095) below 27, so the product is 27 and Fix leaves it.
    EXPECT_EQ(Fix(30.0f * pct), 27.0f);
    // Values no whole-number type holds (read from a damaged record) stay as they are.
    EXPECT_EQ(Fix(1.09277e24f), 1.09277e24f);
    EXPECT_EQ(Fix(-3e38f), -3e38f);
    EXPECT_EQ(Fix(std::numeric_limits<float>::infinity()), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(Fix(std::numeric_limits<float>::quiet_NaN())));
    // Truncating -0.5 gives a positive zero, not -0, so nothing later prints or tests a minus sign
    // for it.
    EXPECT_FALSE(std::signbit(Fix(-0.5f)));
}

TEST(Numbers, RoundHalfEven) {
    struct Case {
        float in, out;
    };
    // Ties go to the even neighbour: 2.5 gives 2 and -1.5 gives -2, while -0.5 gives a zero that
    // compares equal to 0.
    for (Case c :
         {Case{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}})
        EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
    // toInteger rounds the same way and clamps at 32767; -3.5 is a tie and goes to the even -4.
    EXPECT_EQ(toInteger(40000.0f), 32767);
    EXPECT_EQ(toInteger(-3.5f), -4);
}

TEST(Numbers, ValReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    };
    // Leading blanks are skipped, and reading stops at the first character that cannot extend the
    // number: the second point of "6.1.05", an exponent marker with no digits, or a lone sign.
    for (Case c : {Case{"12abc", 12},
                   {"  -3.5x", -3.5},
                   {"abc", 0},
                   {"", 0},
                   {".5", 0.5},
                   {"6.1.05", 6.1},
                   {"1E+2", 100},
                   {"1E", 1},
                   {"+7", 7},
                   {"-", 0}})
        EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
}

TEST(Numbers, NumberTextHasSevenDigitsAndNoLeadingZero) {
    struct Case {
        float v;
        const char* text;
    };
    // Non-negative values get a leading blank where a minus would stand. 0.8f, stored as
    // 0.80000001, is cut to seven digits and loses its trailing zeros, giving " .8". Ten million
    // and 0.00001 switch to the exponent form.
    for (Case c : {Case{0, " 0"},
                   {5, " 5"},
                   {-1, "-1"},
                   {0.5f, " .5"},
                   {-0.25f, "-.25"},
                   {126.19f, " 126.19"},
                   {1.0f / 3.0f, " .3333333"},
                   {200.3333f, " 200.3333"},
                   {1234567, " 1234567"},
                   {10000000, " 1E+07"},
                   {0.00001f, " 1E-05"},
                   {0.001f, " .001"},
                   {0.8f, " .8"}})
        EXPECT_EQ(numberText(c.v), c.text) << c.v;
}

TEST(Numbers, FormatPatterns) {
    struct Case {
        float v;
        const char* pattern;
        const char* text;
    };
    // '#' writes a digit only when needed and '0' always writes one, and the point stays even with
    // nothing after it ("185."). Ties such as 12.25 round up here. 2.675f, stored slightly below
    // 2.675, still gives 2.68, so rounding does not follow the exact binary value. A carry may add
    // a digit beyond the pattern (99.995 gives "100.00"), and a value that rounds to zero loses
    // its minus sign.
    for (Case c : {Case{185.333f, "###.###", "185.333"},
                   {185.0f, "###.###", "185."},
                   {0, "###.0", ".0"},
                   {12.25f, "###.0", "12.3"},
                   {4.5f, "###.0", "4.5"},
                   {0, "###", ""},
                   {0, "##0", "0"},
                   {7, "#0", "7"},
                   {1234, "###", "1234"},
                   {0.5f, "##0.000", "0.500"},
                   {59.28f, "####.00", "59.28"},
                   {2.675f, "0.00", "2.68"},
                   {-3.5f, "###.0", "-3.5"},
                   {-0.04f, "###.0", ".0"},
                   {99.995f, "###.00", "100.00"},
                   {6, "##", "6"},
                   {0.1f, ".#", ".1"},
                   {0.05f, ".00", ".05"}})
        EXPECT_EQ(formatNumber(c.v, c.pattern), c.text) << c.v << " " << c.pattern;
}

TEST(Numbers, JustifiedNumbersSpillLeftInsteadOfLosingDigits) {
    EXPECT_EQ(rightJustify("42", 5), "   42");
    EXPECT_EQ(rightJustify("123456", 5), "123456");
    EXPECT_EQ(leftJustify("ab", 4), "ab  ");
}

TEST(Numbers, NumberDigitsAgreeWithPrintfOverTheFloatRange) {
    // The seven-digit form is printf's "%.7G" without the zero before the point and with a
    // two-digit exponent; sweeping the floats by a prime stride reaches every binade and sign.
    auto reference = [](float v) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(v));
        std::string s = buffer;
        if (s.starts_with("0.")) s.erase(0, 1);
        if (s.starts_with("-0.")) s.erase(1, 1);
        return s;
    };
    // The stride 65521 is prime. The bits start at 1 and stop below the pattern of infinity, so
    // zero, the infinities and NaN are left to the checks after the loop. ASSERT stops at the
    // first mismatch and prints the value in hex-float form.
    for (std::uint64_t bits = 1; bits < 0x7F800000u; bits += 65521) {
        for (std::uint32_t sign : {0u, 0x80000000u}) {
            const std::uint32_t b = static_cast<std::uint32_t>(bits) | sign;
            float v;
            std::memcpy(&v, &b, sizeof v);
            ASSERT_EQ(numberDigits(v), reference(v)) << std::hexfloat << v;
        }
    }
    // Values that cannot be stored are written as 0.
    EXPECT_EQ(numberDigits(std::numeric_limits<float>::quiet_NaN()), "0");
    EXPECT_EQ(numberDigits(std::numeric_limits<float>::infinity()), "0");
    // numberText adds the sign column to these digits, so minus infinity and negative zero both
    // become " 0".
    EXPECT_EQ(numberText(-std::numeric_limits<float>::infinity()), " 0");
    EXPECT_EQ(numberText(-0.0f), " 0");
}
