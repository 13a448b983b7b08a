/*
 * Checks the ranking code in three layers. The first compares the fast exchange sort with a
 * literal quadratic one. The second covers the gender filters and placeholder names that decide
 * who is ranked at all. The third covers team and bowler sort keys, filters and printed reports.
 * The ThreeTeams and Bowlers fixtures each build a small league in their own temporary folder and
 * read its recap names. A test then sets figures line by line and reads results through
 * teamSortKey, teamSortReport, bowlerSortEntries with rankBowlers, or bowlerSortReport. Every test
 * makes a fresh fixture, so no figures carry from one test to the next.
 */
#include <gtest/gtest.h>

#include <random>

#include "StatsFixture.h"
#include "print/ReportText.h"
#include "stats/BowlerSort.h"
#include "stats/StatsCommon.h"
#include "stats/TeamSort.h"

using namespace tolvane;
using tolvane::test::LeagueBuilder;
using tolvane::test::TempFolder;

namespace {

// The exchange sort exactly as the ranked lists were always sorted: every later item that is
// not below (above, for low to high) the one at place j is exchanged with it.
std::vector<std::pair<int, int>> literalExchangeSort(std::vector<std::pair<int, int>> items,
                                                     RankOrder order) {
    // For each place j the inner loop swaps in any later item whose key is at least as high
    // (HighToLow), so equal keys keep changing places. With keys (5,0),(5,1),(5,2) the pairs swap
    // three times and end as (5,2),(5,1),(5,0): equal keys come out in reverse of their input
    // order.
    for (std::size_t j = 0; j + 1 < items.size(); ++j)
        for (std::size_t m = j + 1; m < items.size(); ++m) {
            const bool swap = order == RankOrder::HighToLow ? items[j].first <= items[m].first
                                                            : items[j].first >= items[m].first;
            if (swap) std::swap(items[j], items[m]);
        }
    return items;
}

// The fixed seed makes every run draw the same lists. Keys 0..5 across up to 39 items force many
// ties, and the identity in second lets ASSERT_EQ check the order among equal keys, not only the
// keys.
TEST(ExchangeSort, EqualsTheQuadraticExchangeSortWithManyTies) {
    std::mt19937 random(31);
    for (RankOrder order : {RankOrder::HighToLow, RankOrder::LowToHigh})
        for (int round = 0; round < 200; ++round) {
            std::vector<std::pair<int, int>> items; // (key, identity)
            // n runs from 0 to 39, so empty and one-item lists are among the rounds; the reference
            // loop does nothing for them.
            const int n = static_cast<int>(random() % 40);
            for (int i = 0; i < n; ++i)
                items.emplace_back(static_cast<int>(random() % 6), i);
            std::vector<std::pair<int, int>> fast = items;
            // Only first goes into the RankKey, so the identity can never influence where an item
            // lands.
            exchangeSort(
                fast, [](const auto& p) { return RankKey(p.first); }, order);
            ASSERT_EQ(fast, literalExchangeSort(items, order)) << "round " << round;
        }
}

// A code outside every list, such as 0 or 5, must be refused by every filter. Filters 0 and 7 both
// admit all four codes.
TEST(StatsCommon, GenderFiltersAndPlaceholders) {
    struct Case {
        int filter;
        std::vector<int> codes; // the sex codes it lists
    };
    for (const Case& c : {Case{1, {1}}, Case{2, {2}}, Case{3, {1, 2}}, Case{4, {3}}, Case{5, {4}},
                          Case{6, {3, 4}}, Case{7, {1, 2, 3, 4}}, Case{0, {1, 2, 3, 4}}})
        for (int code = 0; code <= 5; ++code)
            EXPECT_EQ(genderFilterHas(c.filter, code),
                      std::find(c.codes.begin(), c.codes.end(), code) != c.codes.end())
                << "filter " << c.filter << " code " << code;
    // Blank and all-space names are left out. The marker words are refused in any case, while "Bob
    // Blind" is kept, so a marker only excludes when it leads the name.
    for (const char* name :
         {"", "  ", "BLIND", "Blind Male", "vacant", "Vacancy Female", "DUMMY 3"})
        EXPECT_TRUE(leftOutOfRankings(name)) << name;
    for (const char* name : {"Bob Blind", "Vance Acker", "Dumm Y"})
        EXPECT_FALSE(leftOutOfRankings(name)) << name;
}

// Three teams A, B, C (records 1..3).
struct ThreeTeams {
    // folder is declared before league, and members are built in declaration order, so
    // folder.path() exists when LeagueBuilder uses it.
    TempFolder folder;
    League league = LeagueBuilder(folder.path()).teams(3, 2).build();
    RecapNames names;
    // The records are written to disk first and RecapNames::read runs last, so the names read back
    // are A, B and C for teams 1..3.
    ThreeTeams() {
        for (int t = 1; t <= 3; ++t) {
            TeamRec rec;
            ClearTeamRec(rec);
            rec.setTeamName(std::string(1, static_cast<char>('A' + t - 1)));
            EXPECT_EQ(PutTeamRec(folder.path(), t, rec), "");
        }
        league.constants.setGamesPerSession(3);
        names = RecapNames::read(folder.path());
    }
    // If the report is empty, the EXPECT fails and value_or gives an empty text, so the callers'
    // size checks fail rather than crash.
    std::vector<std::string> reportLines(int item) {
        auto text = teamSortReport(league, league.constants, names, item);
        EXPECT_TRUE(text.has_value());
        return splitLines(text.value_or(""));
    }
};

// Teams 1 and 3 tie at 600, and team 3 (C) prints before team 1 (A), matching the reversal of ties
// that literalExchangeSort produces. Each line is a 3-wide place, a space, the name, dot fill and
// a 5-wide key, 79 characters in all.
TEST(TeamSort, EqualKeysPrintTheLaterTeamFirst) {
    ThreeTeams f;
    f.league.Teams[1][TeamLine::ScrSeries] = 600;
    f.league.Teams[2][TeamLine::ScrSeries] = 640;
    f.league.Teams[3][TeamLine::ScrSeries] = 600;
    const std::vector<std::string> lines = f.reportLines(1);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Team Name                              Team Scratch Series (Week)");
    EXPECT_EQ(lines[1], std::string(79, '='));
    EXPECT_EQ(lines[2], "  1 B" + std::string(69, '.') + "  640");
    EXPECT_EQ(lines[3], "  2 C" + std::string(69, '.') + "  600");
    EXPECT_EQ(lines[4], "  3 A" + std::string(69, '.') + "  600");
    EXPECT_EQ(lines[5], std::string(79, '='));
}

// The worked keys are as follows. Item 1 is the scratch series, 1255, and item 2 adds the series
// handicap, 1255+250=1505. Item 3 is the best game, 655. Item 4 is that game plus the game
// handicap, 655+83=738, where 250/3 is 83.3 and is cut to 83. Item 6 is the pins and item 10 the
// stored high game.
TEST(TeamSort, KeysOfTheWeekAndTheSeason) {
    ThreeTeams f;
    TeamLine& t = f.league.Teams[1];
    t[TeamLine::Game1] = 600;
    t[TeamLine::Game2] = 0; // not bowled: its handicap alone is no game
    t[TeamLine::Game3] = 655;
    t[TeamLine::ScrSeries] = 1255;
    t[TeamLine::HcpSeries] = 250; // 83.3 a game, counted 83
    t[TeamLine::PinsHcp] = 123456;
    t[TeamLine::HiGameHcp] = 701;
    struct Case {
        int item;
        float key;
    };
    for (Case c : {Case{1, 1255}, Case{2, 1505}, Case{3, 655}, Case{4, 738}, Case{6, 123456},
                   Case{10, 701}, Case{11, 0}})
        EXPECT_EQ(teamSortKey(f.league, f.league.constants, 1, c.item), c.key) << c.item;
    // Six-figure pins print whole: the key is never cut to the column's five places.
    const std::vector<std::string> lines = f.reportLines(6);
    // The key takes six characters here, so this line runs one past the usual 79.
    EXPECT_EQ(lines[2], "  1 A" + std::string(69, '.') + "123456");
}

// A league of two teams of three and two subs, three games a week.
struct Bowlers {
    TempFolder folder;
    League league;
    RecapNames names;
    SortOptions options;
    Bowlers() {
        league = LeagueBuilder(folder.path())
                     .teams(2, 3)
                     .person(1, 1, {"Al", "Ames", 1, 0})
                     .person(1, 2, {"Bea", "Bell", 2, 0})
                     .person(1, 3, {"Blind", "Male", 1, 0})
                     .person(2, 1, {"Cy", "Cole", 1, 0})
                     .person(2, 2, {"Di", "Dorn", 2, 0})
                     .person(2, 3, {"Ed", "Eng", 3, 0})
                     .sub({"Flo", "Fisk", 2, 0})
                     .sub({"Gus", "Gray", 1, 0})
                     .build();
        // High series games equal to the session's games makes the series key cover all three
        // games unless a test changes it.
        league.constants.setGamesPerSession(3);
        league.constants.setHighSeriesGames(3);
        names = RecapNames::read(folder.path());
        // All four classes are on, so no bowler is dropped by sex code unless a test turns a class
        // off.
        options.sexClass = {true, true, true, true};
    }
    // league.Bowlers takes the position first and the team second, the reverse of this helper's
    // arguments.
    BowlerLine& at(int team, int position) { return league.Bowlers(position, team); }
    // s indexes Subs directly; the tests show sub(1) is the first sub added and sub(2) the second.
    BowlerLine& sub(int s) { return league.Subs[static_cast<std::size_t>(s)]; }
    // Each entry's person and key, in ranked order.
    std::vector<std::pair<std::string, float>> ranked(int item) {
        // Entries are built for the item, ranked with the same options, and mapped from recNo to a
        // name. The false argument gives first name first, as the expected lists show.
        std::vector<std::pair<std::string, float>> out;
        for (const BowlerSortEntry& e : rankBowlers(
                 bowlerSortEntries(league, league.constants, names, options, item), options))
            out.emplace_back(personNames(names, e.recNo, false).BowlerName, e.value);
        return out;
    }
    std::optional<std::string> report(int item) {
        return bowlerSortReport(league, league.constants, names, options, item);
    }
};

using Ranked = std::vector<std::pair<std::string, float>>;

// With two of three games, the series is the first two bowled games. Bowler (1,1) has 180+190=370,
// and with 10 handicap a game 390. Bowler (2,1) has 200+210=410 and 430. Bowler (1,2) has one game
// only, so a key of 0, and is still listed.
TEST(BowlerSort, SeriesOfTheFirstTwoGamesBowled) {
    Bowlers f;
    f.league.constants.setHighSeriesGames(2);
    test::setGames(f.at(1, 1), {0, 180, 190});
    test::setGames(f.at(1, 2), {150, 0, 0}); // no two games: key 0, still listed
    test::setGames(f.at(2, 1), {200, 0, 210});
    for (auto [team, pos] : {std::pair{1, 1}, {1, 2}, {2, 1}})
        f.at(team, pos)[BowlerLine::PriorHcp] = 10;
    EXPECT_EQ(f.ranked(1), (Ranked{{"Cy Cole", 410}, {"Al Ames", 370}, {"Bea Bell", 0}}));
    EXPECT_EQ(f.ranked(2), (Ranked{{"Cy Cole", 430}, {"Al Ames", 390}, {"Bea Bell", 0}}));
    // Any other count: the first games, whether bowled or not, each with its handicap.
    f.league.constants.setGamesPerSession(4);
    test::setGames(f.at(1, 1), {0, 180, 190, 170});
    f.league.constants.setHighSeriesGames(3);
    // Four games a week with a three-game series take games 1 to 3 as they stand. Bowler (1,1) has
    // 0+180+190+3×10=400, (2,1) has 200+0+210+30=440, and (1,2) has 150+30=180.
    EXPECT_EQ(f.ranked(2), (Ranked{{"Cy Cole", 440}, {"Al Ames", 400}, {"Bea Bell", 180}}));
}

TEST(BowlerSort, GameSortsListEachGameOrTheBestOne) {
    Bowlers f;
    test::setGames(f.at(1, 1), {201, 0, 215});
    test::setGames(f.at(2, 1), {190, 222, -140}); // a blind score is no game of his
    f.at(1, 1)[BowlerLine::PriorHcp] = 9.5f;      // counted 10 (halves to even)
    f.options.threshold = 200;
    // Item 3 lists each scratch game of at least 200 separately, so one bowler can appear twice.
    // The 190 falls short and the negative blind score is not counted.
    EXPECT_EQ(f.ranked(3), (Ranked{{"Cy Cole", 222}, {"Al Ames", 215}, {"Al Ames", 201}}));
    // Item 4 adds the rounded handicap to each game. Bowler (1,1) gets 201+10=211 and 215+10=225,
    // while (2,1) has no handicap, so 222 stands and 190 stays under the threshold.
    EXPECT_EQ(f.ranked(4), (Ranked{{"Al Ames", 225}, {"Cy Cole", 222}, {"Al Ames", 211}}));
    f.options.highestGameOnly = true;
    EXPECT_EQ(f.ranked(4), (Ranked{{"Al Ames", 225}, {"Cy Cole", 222}}));
    // A threshold is "at least", for bowlers and subs alike.
    f.options.threshold = 225;
    f.options.includeSubs = true;
    test::setGames(f.sub(2), {225, 0, 0});
    // The sub has no handicap, so 225 scratch ties the regular bowler's 225 handicap game, and
    // both pass a threshold of exactly 225.
    EXPECT_EQ(f.ranked(4), (Ranked{{"Gus Gray", 225}, {"Al Ames", 225}}));
}

TEST(BowlerSort, FiltersOfTheOptions) {
    Bowlers f;
    // Every regular non-blind bowler gets the same 180 average, so the order among those kept
    // follows the exchange sort's handling of ties.
    for (auto [team, pos] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}})
        test::setSeason(f.at(team, pos), 1800, 10);
    test::setSeason(f.sub(1), 1900, 10);
    f.at(2, 1)[BowlerLine::Games] = 9;     // one game short
    f.at(2, 2)[BowlerLine::PreBowl] = 1;   // bowled ahead of the week
    f.at(1, 3)[BowlerLine::TotalPins] = 5; // the blind: never listed
    f.options.minGames = 10;
    // Classes 3 and 4 are off, which removes the code-3 bowler until the "juniors" case turns
    // sexClass[2] back on.
    f.options.sexClass = {true, true, false, false};
    struct Case {
        const char* what;
        std::function<void(SortOptions&)> set;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {"games at least 10, no juniors, no prebowl", [](SortOptions&) {}, {"Bea Bell", "Al Ames"}},
        {"prebowl kept",
         [](SortOptions& o) { o.prebowl = true; },
         {"Di Dorn", "Bea Bell", "Al Ames"}},
        {"juniors",
         [](SortOptions& o) { o.sexClass[2] = true; },
         {"Ed Eng", "Bea Bell", "Al Ames"}},
        {"subs", [](SortOptions& o) { o.includeSubs = true; }, {"Flo Fisk", "Bea Bell", "Al Ames"}},
        {"women only", [](SortOptions& o) { o.sexClass[0] = false; }, {"Bea Bell"}},
        {"nine games", [](SortOptions& o) { o.minGames = 9; }, {"Cy Cole", "Bea Bell", "Al Ames"}},
    };
    // Each case gets a fresh fixture, so one case's option change never reaches the next.
    for (const Case& c : cases) {
        Bowlers g;
        // Only the WeekState part of f's league, holding the figures set above, is copied over;
        // the rest of g's league stays as g built it.
        static_cast<WeekState&>(g.league) = f.league;
        g.options = f.options;
        c.set(g.options);
        std::vector<std::string> got;
        for (const auto& [name, key] : g.ranked(6))
            got.push_back(name);
        EXPECT_EQ(got, c.names) << c.what;
    }
}

// Here 168.5×100000+1 and 168×100000+50001 are both 16850001, so a single combined figure would
// tie. The separate keys keep the half point first and then break the 168 tie by 50001 pins over
// 50000.
TEST(BowlerSort, PointsRankByWinsThenPinsWithoutLosingTheHalfPoint) {
    Bowlers f;
    // In one single-precision figure (wins x 100000 + pins) the half point is lost from about
    // 42 points on: 168.5 points and 1 pin would tie 168 points and 50001 pins.
    f.at(1, 1)[BowlerLine::GamesWon] = 168.5f;
    test::setSeason(f.at(1, 1), 1, 3);
    f.at(1, 2)[BowlerLine::GamesWon] = 168;
    test::setSeason(f.at(1, 2), 50001, 300);
    f.at(2, 1)[BowlerLine::GamesWon] = 168;
    test::setSeason(f.at(2, 1), 50000, 300);
    EXPECT_EQ(f.ranked(12), (Ranked{{"Al Ames", 168.5f}, {"Bea Bell", 168}, {"Cy Cole", 168}}));
}

TEST(BowlerSort, NothingToPrintAndPlacesWithoutGaps) {
    Bowlers f;
    for (auto [team, pos] : {std::pair{1, 1}, {1, 2}, {1, 3}, {2, 1}})
        test::setGames(f.at(team, pos), {200, 210, 220});
    // A threshold no series reaches leaves nothing to list, and the report is then an empty
    // optional rather than headings alone.
    f.options.threshold = 999;
    EXPECT_FALSE(f.report(1).has_value());
    f.options.threshold = 0;
    // All four series are 630, so the printed order comes from the tie handling, and the places
    // run 1, 2, 3 with no gap where the blind ranks.
    const std::string text = f.report(1).value_or("");
    // The blind bowler's series ranks with the others but takes no place.
    const std::vector<std::string> lines = splitLines(text);
    ASSERT_EQ(lines.size(), 9u) << text;
    EXPECT_EQ(lines[0], "                         Bowler Scratch Series [Week]");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Order Bowler's");
    EXPECT_EQ(lines[3], "No.   Name");
    EXPECT_EQ(lines[4], std::string(79, '='));
    EXPECT_EQ(lines[5], "  1 Cy Cole" + std::string(61, ' ') + "    630");
    EXPECT_EQ(lines[6].substr(0, 11), "  2 Bea Bel");
    EXPECT_EQ(lines[7].substr(0, 11), "  3 Al Ames");
}

TEST(BowlerSort, EveryColumnInItsPlace) {
    Bowlers f;
    BowlerLine& al = f.at(1, 1);
    test::setGames(al, {180, 201, 190});
    test::setSeason(al, 5712, 30);
    al[BowlerLine::GamesWon] = 12.5f;
    al[BowlerLine::PriorHcp] = 20;
    al[BowlerLine::HiGameScr] = 245;
    al[BowlerLine::HiGameHcp] = 268;
    al[BowlerLine::HiSerScr] = 640;
    al[BowlerLine::HiSerHcp] = 702;
    BowlerLine& gus = f.sub(2);
    test::setGames(gus, {150, 160, 170});
    test::setSeason(gus, 1440, 9);
    // Resetting the options to their defaults before switching on every column makes the expected
    // lines depend only on the flags set here.
    f.options = {};
    f.options.sexClass = {true, true, true, true};
    f.options.includeSubs = f.options.teamNumbers = f.options.gamesBowled = f.options.pointsWon =
        f.options.totalPins = f.options.scratchGames = f.options.handicapGames =
            f.options.scratchSeries = f.options.handicapSeries = f.options.keyHeading =
                f.options.lastNameFirst = true;
    // Item 2 sorts on the week's handicap series. Bowler (1,1) has 180+201+190=571, plus 3×20
    // gives 631, the sorted column. The sub, with no handicap, has 480 for both series, and its
    // team column reads "Sub".
    const std::vector<std::string> week = splitLines(f.report(2).value_or(""));
    ASSERT_EQ(week.size(), 9u);
    EXPECT_EQ(week[2], "                            [ Below are the high scores for the week ]"
                       "   [Week]");
    EXPECT_EQ(week[3], "Order Bowler's        Team Games  Pts Total Scratch Hndcp Scratch Hndcp"
                       "  Sorted");
    EXPECT_EQ(week[4], "No.   Name            No.  Bowled Won Pins  Game    Game  Series  Series"
                       " Column");
    EXPECT_EQ(week[6], "  1 Ames Al              1   30  12.5  5712   201     221   571     631"
                       "     631");
    EXPECT_EQ(week[7], "  2 Gray Gus           Sub    9    .0  1440   170     170   480     480"
                       "     480");
    // Item 9 prints the season highs instead: 245 and 268 for games, 640 and 702 for series, and
    // sorts on 702.
    const std::vector<std::string> year = splitLines(f.report(9).value_or(""));
    ASSERT_EQ(year.size(), 8u);
    EXPECT_EQ(year[6], "  1 Ames Al              1   30  12.5  5712  245     268    640    702"
                       "      702");
}

} // namespace
