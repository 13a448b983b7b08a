/*
 * Tests the team standings built from one week's team figures: the win-percentage text, the
 * ranking each sort key gives, and the exact column text of the lines and the header. The helpers
 * fill a WeekState with team t in slot t and record number t, make constants with a single
 * won/lost pair and a chosen sort key, and name the teams "Team 1", "Team 2" and so on. order()
 * runs BuildTeamStandings and keeps only the ranked team numbers.
 */
#include "reports/TeamStandings.h"

#include <gtest/gtest.h>

#include "print/ReportText.h"

namespace tolvane {
namespace {

// The text is the fraction cut, not rounded, to three places with no leading zero, so 2-1 gives
// .666 rather than .667; an unbeaten record prints 1000 and 0-0 prints .000. winPercentValue uses
// the same scale, so 1-0 counts as 1000.
TEST(TeamStandings, WinPercentText) {
    struct Case {
        float won, lost;
        const char* text;
    };
    const Case cases[] = {
        {2, 1, ".666"}, {1, 2, ".333"}, {1, 1, ".500"}, {3, 1, ".750"},       {5, 3, ".625"},
        {1, 0, "1000"}, {0, 5, ".000"}, {0, 0, ".000"}, {0.5f, 0.5f, ".500"}, {7, 1, ".875"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WinPercentText(c.won, c.lost), c.text) << c.won << "-" << c.lost;
    EXPECT_DOUBLE_EQ(winPercentValue(1, 0), 1000.0);
    EXPECT_DOUBLE_EQ(winPercentValue(2, 1), 0.666);
}

// Fields left out of a brace initializer stay zero, so {} stands for a team that has bowled
// nothing.
struct TeamSpec {
    float wonYear = 0, lostYear = 0, pins = 0, games = 0;
    int division = 0;
    float wonCur = 0, lostCur = 0;
};

// Slot 0 of Teams is left unused. Scratch and handicap pins get the same value, so a ranking on
// either pin figure gives the same order.
WeekState weekOf(const std::vector<TeamSpec>& teams) {
    WeekState w;
    w.NumTeams = static_cast<int>(teams.size());
    for (int t = 1; t <= w.NumTeams; ++t) {
        const TeamSpec& s = teams[static_cast<std::size_t>(t - 1)];
        TeamLine& l = w.Teams[static_cast<std::size_t>(t)];
        l[TeamLine::RecNo] = static_cast<float>(t);
        l[TeamLine::WonYear] = s.wonYear;
        l[TeamLine::LostYear] = s.lostYear;
        l[TeamLine::WonCur] = s.wonCur;
        l[TeamLine::LostCur] = s.lostCur;
        l[TeamLine::PinsHcp] = l[TeamLine::PinsScr] = s.pins;
        l[TeamLine::GamesBowled] = s.games;
        l[TeamLine::Division] = static_cast<float>(s.division);
    }
    return w;
}

// Turns off the second won/lost pair; a test that needs two pairs turns it back on.
LeagueConstants oneWonLostPair(int sortKey) {
    LeagueConstants c;
    InitConstants(c);
    c.setTwoWonLostColumns(0);
    c.setStandingsSortKey(static_cast<std::int16_t>(sortKey));
    return c;
}

SheetNames teamNames(int count) {
    SheetNames n;
    for (int t = 1; t <= count; ++t)
        n.setTeamName(t, "Team " + std::to_string(t));
    return n;
}

std::vector<int> order(const WeekState& w, const LeagueConstants& c) {
    return BuildTeamStandings(w, c, teamNames(w.NumTeams)).teams;
}

TEST(TeamStandings, RankingBySortKey) {
    struct Case {
        const char* what;
        int sortKey;
        std::vector<TeamSpec> teams;
        std::vector<int> expected;
    };
    // In the second case team 2 leads with 6 won. Teams 1, 3 and 4 tie on 5 won; team 4 has the
    // most pins (1600), and team 3 beats team 1 at equal pins by having bowled more games (9
    // against 6).
    const std::vector<Case> cases = {
        {"nothing bowled keeps team-number order", 0, {{}, {}, {}}, {1, 2, 3}},
        {"won, then pins, then games",
         0,
         {{5, 3, 1500, 6}, {6, 2, 1400, 6}, {5, 3, 1500, 9}, {5, 3, 1600, 3}},
         {2, 4, 3, 1}},
        {"equal keys: the later team first",
         1,
         {{4, 4, 1500, 6}, {4, 4, 1500, 6}, {4, 4, 1500, 6}},
         {3, 2, 1}},
        {"a perfect record above every fraction",
         2,
         {{9, 1, 2000, 10}, {1, 0, 100, 1}, {8, 2, 2500, 10}},
         {2, 1, 3}},
        {"divisions 1..9 ascending, above 9 first, 0 last",
         3,
         {{2, 0, 900, 3, 2},
          {1, 1, 900, 3, 1},
          {0, 2, 900, 3, 0},
          {0, 2, 800, 3, 12},
          {3, 1, 800, 3, 1}},
         {4, 5, 2, 1, 3}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(order(weekOf(k.teams), oneWonLostPair(k.sortKey)), k.expected) << k.what;
}

// With points only and two won/lost pairs the season points stand where a lost figure would,
// and the ranking still goes by the points, not by whatever figure shares their columns.
TEST(TeamStandings, PointsOnlyTwoPairsRanksByPoints) {
    LeagueConstants c = oneWonLostPair(0);
    c.setTwoWonLostColumns(1);
    c.setPointsOnlyNoLosses(1);
    // Here team 1 has 10 season and 2 current points, and team 2 has 20 and 1. Team 2 still ranks
    // first although team 1 has more current points and more pins.
    WeekState w = weekOf({{10, 0, 3000, 9, 0, 2, 0}, {20, 0, 2000, 9, 0, 1, 0}});
    TeamStandings s = BuildTeamStandings(w, c, teamNames(2));
    EXPECT_EQ(s.teams, (std::vector<int>{2, 1}));
    // NUM, NAME, the current points, ten blanks, the season points, four blanks, then pins.
    EXPECT_EQ(s.lines[0].substr(0, 57), "   2 " + std::string("Team 2") + std::string(16, ' ') +
                                            "    1" + std::string(10, ' ') + "   20" +
                                            std::string(4, ' ') + "  2000");
}

// Once any figure carries a half point, whole figures print with one decimal as well, so 1 prints
// as 1.0.
TEST(TeamStandings, HalfPointsGiveEveryFigureADecimal) {
    WeekState w = weekOf({{2.5f, 1.5f, 600, 3}, {1, 3, 500, 3}});
    TeamStandings s = BuildTeamStandings(w, oneWonLostPair(0), teamNames(2));
    EXPECT_EQ(s.lines[0].substr(27, 11), "  2.5   1.5");
    EXPECT_EQ(s.lines[1].substr(27, 11), "  1.0   3.0");
}

// Sort key 3 groups the teams by division, and Pos starts again at 1 in each division. Avg is pins
// over games, cut to a whole number: 470/3 prints 156 and 440/3 prints 146.
TEST(TeamStandings, LinesAndPositionsByDivision) {
    LeagueConstants c = oneWonLostPair(3);
    WeekState w = weekOf({{2, 1, 450, 3, 1}, {1, 2, 440, 3, 2}, {3, 0, 470, 3, 1}});
    w.Teams[1][TeamLine::HiGameHcp] = 170;
    w.Teams[1][TeamLine::HiSerHcp] = 450;
    TeamStandings s = BuildTeamStandings(w, c, teamNames(3));
    EXPECT_EQ(s.teams, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(PrintTeamStandings(s, c, false),
              "  1   3 Team 3                    3     0         1      470   3  156    0    0\r\n"
              "  2   1 Team 1                    2     1         1      450   3  150  170  450\r\n"
              "  1   2 Team 2                    1     2         2      440   3  146    0    0\r\n"
              "\r\n");
    EXPECT_EQ(
        PrintTeamStandingsHeader(c),
        "Pos. No. Team Name              Won  Lost    Division  PinsH Gms  Avg HiGH HiSH\r\n" +
            std::string(79, '=') + "\r\n");
}

// With sort key 4 the order follows the computed Peterson column, not games won: team 1, with 12
// won, ranks above team 2, with 13.
TEST(TeamStandings, PetersonColumnIsComputedForTheSheetOnly) {
    LeagueConstants c = oneWonLostPair(4);
    c.setPetersonPoints(1);
    WeekState w = weekOf({{12, 4, 2378, 12}, {13, 3, 2200, 12}});
    TeamStandings s = BuildTeamStandings(w, c, teamNames(2));
    EXPECT_EQ(s.teams, (std::vector<int>{1, 2})); // 59.28 against 57.00
    EXPECT_EQ(s.lines[0].substr(38, 19), "      59.28    2378");
}

} // namespace
} // namespace tolvane
