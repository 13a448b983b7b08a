/*
 * Tests the sortable grids of teams and bowlers, their printed reports, and the sort options
 * state. GridLeague builds ten teams of two with two subs, the second marked hidden, three games a
 * session and team handicap method 2. The tests check sort order by column kind, the class filter,
 * hidden columns and the text of average and handicap cells. They also check that printed bars
 * line up under heading bars, and how SortOptions opens, toggles, adjusts its threshold and stores
 * back to the constants.
 */
#include <gtest/gtest.h>

#include "StatsFixture.h"
#include "print/ReportText.h"
#include "stats/SortGrids.h"
#include "stats/SortOptions.h"

using namespace tolvane;
using tolvane::test::LeagueBuilder;
using tolvane::test::TempFolder;

namespace {

struct GridLeague {
    TempFolder folder;
    League league;
    RecapNames names;
    GridLeague() {
        LeagueBuilder b(folder.path());
        b.teams(10, 2);
        b.sub({"Zed", "Sub", 1, 0});
        b.sub({"Hid", "Den", 2, 0});
        league = b.build();
        league.constants.setGamesPerSession(3);
        league.constants.setTeamHdcpMethod(2);
        league.Subs[2][BowlerLine::Hidden] = 1;
        names = RecapNames::read(folder.path());
    }
};

// Collects one column's cells in row order, so the order after a sort can be checked at either
// end.
std::vector<std::string> column(const SortGrid& grid, std::size_t col) {
    std::vector<std::string> out;
    for (const GridRow& r : grid.rows)
        out.push_back(r[col]);
    return out;
}

TEST(SortGrids, NamesSortAsTextAndNumbersAsNumbers) {
    GridLeague f;
    SortGrid teams = teamGrid(f.league, f.league.constants, f.names);
    ASSERT_EQ(teams.rows.size(), 10u);
    sortGrid(teams, 0, false); // record numbers 1..10: 10 after 9, not after 1
    EXPECT_EQ(column(teams, 0).back(), "10");
    sortGrid(teams, 1, true); // names: "Team 9" before "Team 10" descending as text
    EXPECT_EQ(column(teams, 1).front(), "Team 9 ");
    EXPECT_EQ(column(teams, 1).back(), "Team 1 ");

    SortGrid people = bowlerGrid(f.league, f.league.constants, f.names, 7);
    ASSERT_EQ(people.rows.size(), 21u); // twenty bowlers and the sub that is not hidden
    sortGrid(people, 0, true);
    EXPECT_EQ(column(people, 0).front(), "21");
    sortGrid(people, 18, false); // "Bowler" before "Sub"
    EXPECT_EQ(column(people, 18).back(), "Sub");
    // Sorting column 18 ascending puts the sub last, and column 1 shows its name there.
    EXPECT_EQ(column(people, 1).back(), "Zed Sub ");
}

TEST(SortGrids, GenderFilterAndHiddenColumns) {
    GridLeague f;
    // The builder makes odd positions men and even ones women.
    EXPECT_EQ(bowlerGrid(f.league, f.league.constants, f.names, 2).rows.size(), 10u);
    EXPECT_EQ(bowlerGrid(f.league, f.league.constants, f.names, 3).rows.size(), 20u);
    // Under team handicap method 1 the odd columns 3 to 11 get zero width, so the grid hides them,
    // while column 2 keeps 750 twips.
    f.league.constants.setTeamHdcpMethod(1);
    const SortGrid teams = teamGrid(f.league, f.league.constants, f.names);
    for (int col : {3, 5, 7, 9, 11})
        EXPECT_EQ(teams.columns[static_cast<std::size_t>(col)].widthTwips, 0) << col;
    EXPECT_EQ(teams.columns[2].widthTwips, 750);
}

TEST(SortGrids, BowlerCells) {
    GridLeague f;
    BowlerLine& b = f.league.Bowlers(1, 1);
    test::setGames(b, {180, 0, 200});
    test::setSeason(b, 1112, 6);
    b[BowlerLine::BookAvg] = 170;
    b[BowlerLine::PriorHcp] = 12;
    b[BowlerLine::GamesWon] = 4.5f;
    BowlerLine& noBook = f.league.Bowlers(2, 1);
    test::setSeason(noBook, 900, 6);
    noBook[BowlerLine::BookAvg] = 0;
    const SortGrid grid = bowlerGrid(f.league, f.league.constants, f.names, 7);
    // Worked: high game 200 plus handicap 12 is 212. The series 180+0+200 is 380, and 380 plus
    // three games of 12 is 416. 1112 pins over 6 games average 185.33, 15.333 above the book of
    // 170.
    EXPECT_EQ(grid.rows[0],
              (GridRow{"1", "Bowler 1-1 ", "200", "212", "380", "416", "0", "0", "0", "0", "1112",
                       "4.5", ".0", "185.33", "170", "15.333", "6", "Male", "Bowler"}));
    // A bowler with pins but a book average of 0 gets No Book in the difference column.
    EXPECT_EQ(grid.rows[1][15], "No Book");
    EXPECT_EQ(grid.rows[2][15], "No Avg");      // a bowler who has not bowled
    EXPECT_EQ(grid.rows.back()[15], "No Book"); // a sub who has not bowled
    EXPECT_EQ(grid.rows[2][5], "0");            // no series, no handicap series
}

// Every bar of a printed row's figures (from `from` on) stands under a bar of the column
// heading.
void expectBarsUnderBars(const std::string& heading, const std::string& row, std::size_t from) {
    for (std::size_t i = from; i < row.size(); ++i)
        if (row[i] == '|') {
            EXPECT_TRUE(i < heading.size() && heading[i] == '|')
                << "bar at column " << i + 1 << "\n"
                << heading << "\n"
                << row;
        }
}

TEST(SortGrids, PrintoutsKeepTheirColumns) {
    GridLeague f;
    TeamLine& t = f.league.Teams[3];
    t[TeamLine::PinsHcp] = 123456; // wider than its column: it spills, the bars after it shift
    t[TeamLine::WonYear] = 12.5f;
    test::setGames(f.league.Bowlers(1, 1), {199, 201, 210});
    test::setSeason(f.league.Bowlers(1, 1), 610, 3);
    const std::vector<std::string> teams =
        splitLines(teamGridReport(teamGrid(f.league, f.league.constants, f.names)));
    // Three heading lines then ten teams. Row 5 holds team 3's oversized pins and is skipped in
    // the bar check, since its later bars shift.
    ASSERT_EQ(teams.size(), 13u);
    EXPECT_EQ(teams[3], " 1|Team 1                        |   0|    0|   0|    0|   0|    0|   0|"
                        "    0|     0|     0|   .0|    .0|    0|");
    for (std::size_t i = 3; i < teams.size(); ++i)
        if (i != 5) expectBarsUnderBars(teams[2], teams[i], 33);

    SortGrid people = bowlerGrid(f.league, f.league.constants, f.names, 7);
    const std::vector<std::string> printed = splitLines(bowlerGridReport(people, 3));
    ASSERT_EQ(printed.size(), 5u); // one bowler has three games
    // 610 pins over 3 games average 203.33, which is 53.333 above the shown book of 150.
    EXPECT_EQ(printed[4], "  1|Bowler 1-1         | 210|  210| 610|  610|   0|    0|   0|    0|"
                          "  610|   .0|    .0| 203.33|  150| 53.333|    3|");
    expectBarsUnderBars(printed[3], printed[4], 23);
    // Rows are numbered as printed, whatever their place in the grid.
    sortGrid(people, 16, false);
    EXPECT_EQ(splitLines(bowlerGridReport(people, 3))[4].substr(0, 4), "  1|");
}

TEST(SortOptions, OpeningToggleAndStore) {
    TempFolder folder;
    League league = LeagueBuilder(folder.path()).teams(2, 2).build();
    LeagueConstants& c = league.constants;
    c.setHasAdultMales(1);
    c.setHasAdultFemales(0);
    c.setSortsIncludeSubs(1);
    c.setSortLowToHigh(1);
    c.setMaxGameScore(300);
    league.BowlerHcpHighAfter = 6;
    // firstOpening takes the class, subs and order flags from the constants and the handicap-games
    // count from the league. With only adult males set, only the first class box is on.
    SortOptions o = SortOptions::firstOpening(c, league);
    EXPECT_EQ(o.sexClass, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_TRUE(o.includeSubs);
    EXPECT_TRUE(o.lowToHigh);
    EXPECT_EQ(o.handicapGamesAfter, 6);

    // toggleAll inverts each class box and leaves highest-game-only, key heading and
    // last-name-first all set.
    o.toggleAll();
    EXPECT_EQ(o.sexClass, (std::array<bool, 4>{false, true, true, true}));
    EXPECT_TRUE(o.highestGameOnly && o.keyHeading && o.lastNameFirst);
    EXPECT_TRUE(o.includeSubs); // the subs box is not one of the toggled

    o.threshold = 650;
    o.prepareFor(8, c); // a series: kept
    EXPECT_EQ(o.threshold, 650);
    o.prepareFor(3, c); // a game cannot reach it
    EXPECT_EQ(o.threshold, 100);
    // Key 9 is labelled for series and key 11 for games, and key 12 gets ThresholdLabelAny.
    EXPECT_EQ(thresholdLabel(9), "Ignore series lower than");
    EXPECT_EQ(thresholdLabel(11), "Ignore games lower than");
    EXPECT_EQ(thresholdLabel(12), ThresholdLabelAny);

    o.lowToHigh = false;
    o.includeSubs = false;
    // store tells whether any constant changed. The first call writes the two cleared flags and
    // returns true, and the second finds nothing new.
    EXPECT_TRUE(o.store(c));
    EXPECT_EQ(c.SortLowToHigh(), 0);
    EXPECT_EQ(c.SortsIncludeSubs(), 0);
    EXPECT_FALSE(o.store(c));
}

} // namespace
