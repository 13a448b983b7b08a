/*
 * Tests the printed lists of top averages, most improved bowlers and final averages on a small
 * league. ListLeague builds two teams of four named people, one of them the blind, plus a sub,
 * with the season dates that headings show. Each test sets pins, games and book averages on chosen
 * bowlers and compares exact printed lines, covering columns, tie order, decimals and which
 * bowlers are left out. The last tests also cover the top averages count limit and how stored
 * birthdays are shown.
 */
#include <gtest/gtest.h>

#include "StatsFixture.h"
#include "print/ReportText.h"
#include "stats/FinalAverages.h"
#include "stats/MostImproved.h"
#include "stats/TopAverages.h"

using namespace tolvane;
using tolvane::test::LeagueBuilder;
using tolvane::test::TempFolder;

namespace {

// Two teams of four: men at odd positions, women at even ones.
struct ListLeague {
    TempFolder folder;
    League league;
    RecapNames names;
    ListLeague() {
        league = LeagueBuilder(folder.path())
                     .teams(2, 4)
                     .person(1, 1, {"Al", "Ames", 1, 0})
                     .person(1, 2, {"Bea", "Bell", 2, 0})
                     .person(1, 3, {"Cy", "Cole", 1, 0})
                     .person(1, 4, {"Di", "Dorn", 2, 0})
                     .person(2, 1, {"Ed", "Eng", 1, 0})
                     .person(2, 2, {"Flo", "Fisk", 2, 0})
                     .person(2, 3, {"Blind", "Man", 1, 0})
                     .person(2, 4, {"Gwen", "Gray", 4, 0})
                     .sub({"Hal", "Hoyt", 1, 0})
                     .build();
        league.constants.setLeagueName("Test League");
        league.constants.setStartDate("09-05-2024");
        league.constants.setEndDate("04-24-2025");
        names = RecapNames::read(folder.path());
    }
    // Takes team first and position second, the reverse of the order Bowlers takes.
    BowlerLine& at(int team, int position) { return league.Bowlers(position, team); }
};

TEST(TopAverages, TiesOfTheShownAverageGoToTheMorePins) {
    ListLeague f;
    // Three women all shown at 185.4: 5400 and 9000 pins, and 10000 pins, which glued on as
    // further decimals ranked below both.
    test::setSeason(f.at(1, 2), 185.46f * 30, 30);
    f.at(1, 2)[BowlerLine::TotalPins] = 5400;
    f.at(1, 2)[BowlerLine::CurAvg] = 185.46f;
    f.at(1, 4)[BowlerLine::TotalPins] = 9000;
    f.at(1, 4)[BowlerLine::CurAvg] = 185.45f;
    f.at(2, 2)[BowlerLine::TotalPins] = 10000;
    f.at(2, 2)[BowlerLine::CurAvg] = 185.4f;
    for (auto [t, p] : {std::pair{1, 2}, {1, 4}, {2, 2}})
        f.at(t, p)[BowlerLine::Games] = 0; // the league's own average is shown
    // Clearing the other averages leaves the women's class as the only one with averages.
    for (auto [t, p] : {std::pair{1, 1}, {1, 3}, {2, 1}, {2, 3}, {2, 4}})
        f.at(t, p)[BowlerLine::CurAvg] = 0;
    // At one decimal all three show 185.4, so the tie goes by total pins: 10000, then 9000, then
    // 5400.
    TopAverageOptions o;
    o.decimals = 1;
    o.nextToName = 3;
    const std::vector<std::string> lines =
        splitLines(PrintTopAverages(f.league, f.league.constants, f.names, o));
    ASSERT_EQ(lines.size(), 2u);
    // Only one class has averages: its list fills two columns, the first half on the left.
    EXPECT_EQ(lines[0], "  1 Flo Fisk           10000   0 185.4    3 Bea Bell            5400   0 "
                        "185.4");
    EXPECT_EQ(lines[1], "  2 Di Dorn             9000   0 185.4");
}

TEST(TopAverages, AverageCutNotRoundedAndTheTwoClassesSideBySide) {
    ListLeague f;
    test::setSeason(f.at(1, 1), 5564, 30); // 185.466..
    test::setSeason(f.at(1, 3), 4980, 30); // 166
    test::setSeason(f.at(1, 2), 4500, 30); // 150
    test::setSeason(f.at(2, 3), 6000, 30); // the blind: no place
    f.at(1, 1)[BowlerLine::CurHcp] = 25;
    for (auto [t, p] : {std::pair{1, 4}, {2, 1}, {2, 2}, {2, 4}})
        f.at(t, p)[BowlerLine::CurAvg] = 0;
    TopAverageOptions o;
    // The average is cut, not rounded: 185.466 shows as 185, 185.4 and 185.46. Men fill the left
    // half and women start at column 40, each class numbered from 1.
    for (auto [decimals, shown] : {std::pair{0, "185"}, {1, "185.4"}, {2, "185.46"}}) {
        o.decimals = decimals;
        const std::vector<std::string> lines =
            splitLines(PrintTopAverages(f.league, f.league.constants, f.names, o));
        ASSERT_EQ(lines.size(), 2u) << decimals;
        EXPECT_EQ(lines[0].substr(0, 33), "  1 Al Ames         25  5564  30 ");
        EXPECT_EQ(lines[0].substr(33, std::string(shown).size() + 1), std::string(shown) + " ");
        EXPECT_EQ(lines[0].substr(40, 12), "  1 Bea Bell");
        EXPECT_EQ(lines[1].substr(0, 33), "  2 Cy Cole          0  4980  30 ");
    }
    // The heading repeats its columns for both halves and sets the title between 31 and 32 equals
    // signs.
    EXPECT_EQ(splitLines(PrintTopAveragesHeader(o))[0],
              "No. Name         Hndcp TPins Gms Avg    No. Name         Hndcp TPins Gms Avg");
    EXPECT_EQ(splitLines(PrintTopAveragesHeader(o))[1],
              std::string(31, '=') + "[ Top Averages ]" + std::string(32, '='));
}

TEST(TopAverages, CountBoxLimit) {
    ListLeague f;
    // For this league a count of 8 is accepted and 9 is refused with the count message.
    EXPECT_FALSE(topAverageCountError(8, f.league).has_value());
    EXPECT_EQ(topAverageCountError(9, f.league).value_or(""), TopAverageCountMessage);
    // A stored count of 0 opens the options at 10.
    f.league.constants.setTopAvgCount(0);
    EXPECT_EQ(TopAverageOptions::fromConstants(f.league.constants).count, 10);
}

TEST(MostImproved, GainsAndBowlersWithoutABook) {
    ListLeague f;
    // 163.8 over an entering 150: 13 without decimals.
    test::setSeason(f.at(1, 1), 163.8f * 30, 30);
    f.at(1, 1)[BowlerLine::BookAvg] = 150;
    test::setSeason(f.at(1, 2), 4200, 30); // 140 over 145: -5
    f.at(1, 2)[BowlerLine::BookAvg] = 145;
    test::setSeason(f.at(1, 3), 4500, 30); // no book
    f.at(1, 3)[BowlerLine::BookAvg] = 0;
    test::setSeason(f.at(2, 1), 3000, 20); // too few games
    f.at(2, 1)[BowlerLine::BookAvg] = 120;
    test::setSeason(f.at(2, 3), 9000, 30); // the blind: no place
    f.at(2, 3)[BowlerLine::BookAvg] = 100;
    for (auto [t, p] : {std::pair{1, 4}, {2, 2}, {2, 4}})
        f.at(t, p)[BowlerLine::BookAvg] = 0;
    MostImprovedOptions o;
    // At 21 games the 20-game bowler is left out, and the no-book bowler is left out while
    // includeNoBook is off, leaving Al and Bea in one row.
    o.minGames = 21;
    std::vector<std::string> lines =
        splitLines(PrintMostImproved(f.league, f.league.constants, f.names, o));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "Test League                                                    From "
                        "09-05-2024 To 04-24-2025");
    EXPECT_EQ(lines[1], "                               Most Improved After 21 Games");
    EXPECT_EQ(lines[6],
              "  1 Al Ames                163   150       13   2 Bea Bell               140"
              "   145       -5");

    // With no-book bowlers included there are six entries. They fill down two columns, 1 to 3 on
    // the left and 4 to 6 on the right, and decimals print the gain 163.8 - 150 as 13.8000.
    o.includeNoBook = true;
    o.decimals = true;
    lines = splitLines(PrintMostImproved(f.league, f.league.constants, f.names, o));
    ASSERT_EQ(lines.size(), 9u);
    // Without a book the gain is -99, below every real gain; of equal gains the one listed later
    // comes first.
    EXPECT_EQ(lines[6],
              "  1 Al Ames                163   150  13.8000   4 Flo Fisk                 "
              "0     0  -99");
    EXPECT_EQ(lines[7].substr(0, 46), "  2 Bea Bell               140   145  -5.0000 ");
    EXPECT_EQ(lines[8].substr(0, 12), "  3 Gwen Gra");
    EXPECT_EQ(lines[8].substr(46, 12), "  6 Cy Cole ");
}

TEST(FinalAverages, TwoWideAlphabeticalAndTheLongLayout) {
    ListLeague f;
    // Everyone gets 4505 pins over 30 games, which shows as 150 with the fraction dropped.
    for (auto [t, p] : {std::pair{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {2, 3}, {2, 4}})
        test::setSeason(f.at(t, p), 4505, 30);
    test::setSeason(f.league.Subs[1], 1300, 10); // too few games
    FinalAverageOptions o;
    o.layout = FinalLayout::TwoWide;
    o.withHeading = false;
    std::vector<std::string> lines =
        splitLines(PrintFinalAverages(f.league, f.league.constants, f.names, o, "7.1.01"));
    // Seven people (the blind left out): four rows, the last right half empty.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "Test League                                       From 09-05-2024 To "
                        "04-24-2025");
    EXPECT_EQ(lines[1], "Name                   Pins Gms   Avg     Name                   Pins Gms"
                        "   Avg");
    // Sorted by last name, the first four fill the left column and the other three the right. Ames
    // pairs with Eng, and Dorn stands alone on the last row.
    EXPECT_EQ(lines[3], "Ames Al                4505  30   150     Eng Ed                 4505  30"
                        "   150");
    EXPECT_EQ(lines[6], "Dorn Di                4505  30   150");

    o.layout = FinalLayout::SsAndBirthday;
    o.noSsNumber = false;
    // With which set to 4, only Gwen, the one person built with 4, is listed.
    o.which = 4;
    // Gwen's record 8 gets the SS number, birthday and card parts, and the names are read again so
    // the printout sees them.
    BowlrRec gwen = GetBowlerRec(f.folder.path(), 8);
    gwen.setSsNumber("123-45-6789");
    gwen.setBirthday("3/7/2011");
    gwen.setWibcCardPart1(1234);
    gwen.setWibcCardPart2(56);
    ASSERT_EQ(PutBowlerRec(f.folder.path(), 8, gwen), "");
    f.names = RecapNames::read(f.folder.path());
    lines = splitLines(PrintFinalAverages(f.league, f.league.constants, f.names, o, "7.1.01"));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "Name                        SS #        Birthday     Card No.   Pins  Gms"
                        "  Avg");
    EXPECT_EQ(lines[3], "Gray Gwen                   123-45-6789 03-07-2011   1234-56     4505  "
                        "30  150");
}

TEST(FinalAverages, Birthdays) {
    // Empty and 0 show as zeros, and a slash date gets two-digit month and day. The two-digit year
    // 85 becomes 1985, and text that is no date is padded to ten places.
    for (auto [stored, shown] : {std::pair{"", "00-00-0000"},
                                 {"0", "00-00-0000"},
                                 {"03-07-2011", "03-07-2011"},
                                 {"3/7/2011", "03-07-2011"},
                                 {"12-31-85", "12-31-1985"},
                                 {"soon", "soon      "}})
        EXPECT_EQ(finalBirthday(stored), shown) << stored;
}

} // namespace
