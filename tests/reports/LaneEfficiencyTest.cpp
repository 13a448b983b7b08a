/*
 * Checks the lane efficiency report on a three-team league with two bowlers a team and lanes
 * numbered from 11. bodyLines trims every line of the printed report and keeps it from the column
 * heading on. placed builds each expected line by putting texts at columns of a 79-wide line and
 * trimming it the same way. The second test checks laneFigures directly when games per session is
 * zero.
 */
#include "reports/LaneEfficiency.h"

#include <gtest/gtest.h>

#include "print/ReportText.h"
#include "reports/RecapCommon.h"
#include "support/LeagueBuilder.h"

namespace tolvane {
namespace {

// Three teams of two: team 1 bowls above its averages, team 2 has no averages yet, team 3 bowls
// with a sub on its second row (its own bowler there sits out).
League threeTeams(const fs::path& folder, int gamesPerSession) {
    // The sub joins the league's subs list and bowls for team 3 below. The team's own second
    // bowler stays out of the lineup.
    test::LeagueBuilder builder(folder);
    builder.teams(3, 2);
    builder.sub({"Sam", "Sub", 1, 140});
    League league = builder.build();
    // Games per session divides each lane's scratch series into its current average: team 1 is
    // (480 + 390) / 3 = 290.
    league.constants.setGamesPerSession(static_cast<std::int16_t>(gamesPerSession));
    league.StartLane = 11;
    // A row that did not bowl gets lineup team and position 0, so its prior average of 100 counts
    // nowhere.
    struct Row {
        int team, position;
        float prior, series;
        bool bowled;
    };
    // Lane 11 (team 1) gives 290 / (150 + 120) = 1.074. Lane 12 (team 2) gives 630 / 3 = 210 with
    // no prior, which shows as 0.000. Lane 13 (team 3) gives (540 + 450) / 3 = 330 against 200 +
    // 140 = 340, which is 0.971.
    const Row rows[] = {{1, 1, 150, 480, true}, {1, 2, 120, 390, true}, {2, 1, 0, 300, true},
                        {2, 2, 0, 330, true},   {3, 1, 200, 540, true}, {3, 2, 100, 0, false}};
    for (const Row& r : rows) {
        BowlerLine& b = league.Bowlers(r.position, r.team);
        b[BowlerLine::PriorAvg] = r.prior;
        b[BowlerLine::ScrSeries] = r.series;
        b[BowlerLine::LineupTeam] = r.bowled ? static_cast<float>(r.team) : 0;
        b[BowlerLine::LineupPos] = r.bowled ? static_cast<float>(r.position) : 0;
    }
    // The sub's prior of 140 and series of 450 are what lift team 3's figures to 340 and 330.
    BowlerLine& sub = league.Subs[1];
    sub[BowlerLine::PriorAvg] = 140;
    sub[BowlerLine::ScrSeries] = 450;
    sub[BowlerLine::LineupTeam] = 3;
    sub[BowlerLine::LineupPos] = 1002;
    return league;
}

std::string placed(std::initializer_list<std::pair<int, std::string_view>> items) {
    LineBuffer line(79);
    for (const auto& [column, text] : items)
        line.put(column, text);
    std::string out = line.text();
    // On an all-blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is
    // empty.
    return out.substr(0, out.find_last_not_of(' ') + 1);
}

std::vector<std::string> bodyLines(const std::string& text) {
    std::vector<std::string> lines = splitLines(text);
    for (std::string& l : lines)
        l = l.substr(0, l.find_last_not_of(' ') + 1);
    // If no line starts with the heading, find_if returns end and the body is empty, which the
    // size checks then catch.
    const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("   Lane  Cur.", 0) == 0;
    });
    return std::vector<std::string>(heading, lines.end());
}

TEST(LaneEfficiency, LanesPairsAndLeagueFigures) {
    test::TempFolder folder;
    const League league = threeTeams(folder.path(), 3);
    const std::vector<std::string> lines =
        bodyLines(PrintLaneEfficiency(league, league.constants, nullptr, "7.1.01"));
    // The seven lines are the heading, the rule, the two lane lines, a line between, the league
    // figures and the footnote.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[1], std::string(79, '='));
    // 290 / 270 beside a lane without averages (0.000, left out of the combined figure).
    EXPECT_EQ(lines[2], placed({{5, "11"},
                                {10, "290"},
                                {14, "/"},
                                {16, "270"},
                                {20, "="},
                                {22, "1.074"},
                                {45, "12"},
                                {50, "210"},
                                {54, "/"},
                                {60, "="},
                                {62, "0.000"},
                                {75, "1.074"}}));
    // The odd team's lane stands alone; the sub counts, the bowler who sat out does not.
    EXPECT_EQ(lines[3], placed({{5, "13"},
                                {10, "330"},
                                {14, "/"},
                                {16, "340"},
                                {20, "="},
                                {22, "0.971"},
                                {75, "0.971"}}));
    // League average over the lanes with averages; total efficiency over the number of teams
    // from the lanes' own figures only: (1.074 + 0 + 0.971) / 3.
    EXPECT_EQ(
        lines[5],
        placed({{3, "League Average"}, {19, "310.00"}, {56, "Total Efficiency"}, {75, "0.682"}}));
    // The league average is (290 + 330) / 2 = 310.00, because the lane without averages is left
    // out.
    EXPECT_EQ(lines[6],
              " Lane Efficiency = Current average divided by last weeks average for each lane");
}

TEST(LaneEfficiency, NoGamesPerSessionGivesNoCurrentAverage) {
    test::TempFolder folder;
    const League league = threeTeams(folder.path(), 0);
    // There is one figure per entry of the first list. Entry 1 is team 1's lane: its last figure
    // of 270 is still summed while the current one stays 0.
    const std::vector<LaneFigures> figures =
        laneFigures(league, league.constants, {0, 1, 2, 3}, {11, 12, 13});
    ASSERT_EQ(figures.size(), 4u);
    EXPECT_EQ(figures[1].current, 0);
    EXPECT_EQ(figures[1].last, 270);
    // Efficiency is 0 here instead of a division of a zero current average.
    EXPECT_EQ(figures[1].efficiency(), 0);
    const std::string text = PrintLaneEfficiency(league, league.constants, nullptr, "7.1.01");
    EXPECT_NE(text.find("Total Efficiency"), std::string::npos);
}

} // namespace
} // namespace tolvane
