#include "reports/HandicapTables.h"

#include <map>

#include <gtest/gtest.h>

#include "print/ReportText.h"
#include "scoring/Handicap.h"
#include "store/Numbers.h"

namespace tolvane {
namespace {

// The (value, result) pairs of the table rows: five pairs a row, at columns (1, 7), (16, 23),
// (32, 39), (48, 54) and (64, 71); rows are the lines whose first column holds a number.
std::map<int, float> tablePairs(const std::string& text) {
    constexpr int columns[5][2] = {{1, 7}, {16, 23}, {32, 39}, {48, 54}, {64, 71}};
    std::map<int, float> pairs;
    for (const std::string& line : splitLines(text)) {
        if (line.size() < 72 || line[0] != ' ' || line[1] < '0' || line[1] > '9') continue;
        for (const auto& col : columns) {
            const auto at = [&](int c) { return line.substr(static_cast<std::size_t>(c - 1)); };
            pairs[static_cast<int>(Val(at(col[0])))] = static_cast<float>(Val(at(col[1])));
        }
    }
    return pairs;
}

TEST(HandicapTable, PercentTypedAsWholeNumberAndTheLeaguesRule) {
    // 80 is taken as 0.80; the handicap is the one score entry applies (single precision), so an
    // average one pin over the base gets 0 and ten pins over gets -8.
    const HandicapTableOptions o = handicapTableOptions("80", "200", true);
    EXPECT_FLOAT_EQ(o.pct, 0.8f);
    EXPECT_EQ(o.base, 200);
    const std::string text = PrintHandicapSheet(o, PageBreakText);
    const struct {
        int average;
        float handicap;
    } cases[] = {{0, 160},  {150, 40},  {199, 0},   {200, 0},   {201, 0},
                 {210, -8}, {249, -39}, {250, -40}, {499, -239}};
    for (const auto& c : cases)
        EXPECT_EQ(tablePairs(text).at(c.average), c.handicap) << c.average;
    // The same figures as a bowler of that average gets.
    for (int avg : {137, 150, 188, 210})
        EXPECT_EQ(tablePairs(text).at(avg), percentHandicap({200, 0.8f}, static_cast<float>(avg)));
}

TEST(HandicapTable, NinetyPercentTruncatesInSinglePrecision) {
    // 0.9 x 150 in double is 134.99999..., which would print 134.
    const std::string text = PrintHandicapSheet(handicapTableOptions(".9", "300", false), "");
    EXPECT_EQ(tablePairs(text).at(150), 135);
}

TEST(HandicapTable, PageLayoutAndSecondPage) {
    const std::string one = PrintHandicapSheet(handicapTableOptions(".8", "200", false), "BREAK");
    const std::vector<std::string> lines = splitLines(one);
    ASSERT_EQ(lines.size(), 56u);
    EXPECT_EQ(lines[0], std::string(23, ' ') + "Handicap = (200 - Average) X.8");
    EXPECT_EQ(lines[3],
              "Avg   Hndcp    Avg    Hndcp    Avg    Hndcp    Avg   Hndcp     Avg    Hndcp");
    EXPECT_EQ(lines[4], std::string(79, '='));
    EXPECT_EQ(lines[5].substr(0, 12), " 0     160  ");
    EXPECT_EQ(lines[55], std::string(79, '='));
    EXPECT_EQ(one.find("BREAK"), std::string::npos);
    EXPECT_EQ(one.find(" 250 "), std::string::npos);

    // The second page starts on a page of its own and carries the averages 250..499.
    const std::string two = PrintHandicapSheet(handicapTableOptions(".8", "200", true), "BREAK");
    const std::vector<std::string> all = splitLines(two);
    ASSERT_EQ(all.size(), 113u);
    EXPECT_EQ(all[56], "BREAK");
    EXPECT_EQ(all[57], lines[0]);
    EXPECT_EQ(tablePairs(two).at(499), -239);
}

TEST(HandicapTable, BoxesOpenOnTheLeaguesFigures) {
    LeagueConstants c;
    EXPECT_EQ(handicapTableBoxes(c).pct, ".80");
    EXPECT_EQ(handicapTableBoxes(c).base, "200");
    c.setFemaleHdcpPct(0.9f);
    c.setFemaleHdcpBase(210);
    EXPECT_EQ(handicapTableBoxes(c).pct, ".9");
    EXPECT_EQ(handicapTableBoxes(c).base, "210");
    c.setMaleHdcpPct(0.85f);
    c.setMaleHdcpBase(220);
    EXPECT_EQ(handicapTableBoxes(c).pct, ".85");
    EXPECT_EQ(handicapTableBoxes(c).base, "220");
    // The base is rounded to a whole number.
    EXPECT_EQ(handicapTableOptions(".8", "200.5", false).base, 200);
    EXPECT_EQ(handicapTableOptions(".8", "201.5", false).base, 202);
}

TEST(AverageTable, TwoPagesOfSeries) {
    const std::string text = PrintAverageSheet("BREAK");
    const std::vector<std::string> lines = splitLines(text);
    ASSERT_EQ(lines.size(), 2u * 55 + 1);
    EXPECT_EQ(lines[0], std::string(27, ' ') + "Averages for specific series");
    EXPECT_EQ(lines[55], "BREAK");
    EXPECT_EQ(text.find('\f'), std::string::npos);
    EXPECT_EQ(tablePairs(text).at(200), 66);
    EXPECT_EQ(tablePairs(text).at(449), 149);
    EXPECT_EQ(tablePairs(text).at(450), 150);
    EXPECT_EQ(tablePairs(text).at(699), 233);
    // Nothing follows the last page.
    EXPECT_EQ(lines.back(), std::string(79, '='));
}

} // namespace
} // namespace tolvane
