// The options a report is given: a whole number within the report's range, its default when the
// option is absent, and nothing for anything else, so that the report can refuse it.
#include <gtest/gtest.h>

#include "print/ReportRegistry.h"

using namespace tolvane;

TEST(ReportOptions, NumbersWithinTheRangeOrTheDefault) {
    struct Case {
        const char* given; // nullptr: the option is not given
        std::optional<int> expected;
    };
    const Case cases[] = {
        {nullptr, 10},         {"1", 1},
        {"300", 300},          {"0", std::nullopt},
        {"301", std::nullopt}, {"", std::nullopt},
        {"12x", std::nullopt}, {" 12", std::nullopt},
        {"-5", std::nullopt},  {"99999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        ReportOptions options;
        if (c.given) options.set("--games", c.given);
        EXPECT_EQ(options.number("--games", 10, 1, 300), c.expected)
            << (c.given ? c.given : "(not given)");
    }
}

TEST(ReportOptions, TheLastValueGivenCountsAndOthersAreApart) {
    ReportOptions options;
    EXPECT_TRUE(options.empty());
    options.set("--kind", "men");
    options.set("--kind", "women");
    options.set("--key", "7");
    EXPECT_EQ(options.text("--kind"), "women");
    EXPECT_EQ(options.text("--key"), "7");
    EXPECT_EQ(options.text("--count"), std::nullopt);
    EXPECT_EQ(options.number("--kind", 3, 1, 9), std::nullopt);
}

TEST(ReportKind, TakesOnlyTheOptionsItNames) {
    const ReportKind kind{"most-improved", "Most Improved", {{"--threshold", "PINS"}}, "", nullptr};
    EXPECT_TRUE(kind.takes("--threshold"));
    EXPECT_FALSE(kind.takes("--week"));
    EXPECT_FALSE(kind.takes("--thresh"));
}
