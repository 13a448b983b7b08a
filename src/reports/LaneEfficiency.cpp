/*
 * Computes each lane position's figures for the week and prints them two positions to a line.
 * PrintLaneEfficiency gets the bowling order from scheduledTeamOrder and the lane numbers from
 * sheetLaneNumbers, and passes both to laneFigures. That function sums, over the people on each
 * team's lineup rows, their game average this week (CUR) and their average going into the week
 * (LAST). The printing loop then adds the combined efficiency of each pair, and below the pairs
 * the league average and the total efficiency.
 */
#include "reports/LaneEfficiency.h"

#include <algorithm>

#include "print/LeagueHeading.h"
#include "print/ReportText.h"
#include "reports/LaneSchedule.h"
#include "reports/RecapCommon.h"
#include "store/Numbers.h"

namespace tolvane {

// A lane whose LAST sum is 0 or below gives 0 rather than dividing by it. For example, CUR 540
// over LAST 600 gives 0.900.
float LaneFigures::efficiency() const {
    if (last <= 0) return 0;
    return static_cast<float>(current) / static_cast<float>(last);
}

std::vector<LaneFigures> laneFigures(const WeekState& week, const LeagueConstants& c,
                                     const std::vector<int>& teamOrder,
                                     const std::vector<int>& lanes) {
    const int numTeams = week.teamCount();
    // A negative games-per-session setting counts as 0, so the current average is then left out
    // below.
    const int games = std::max<int>(c.GamesPerSession(), 0);
    const std::vector<LineupRows> lineup = bowledLineup(week);
    // Index 0 is left at its defaults so that position j is read straight at out[j].
    std::vector<LaneFigures> out(static_cast<std::size_t>(numTeams) + 1);
    for (int j = 1; j <= numTeams; ++j) {
        LaneFigures& lane = out[static_cast<std::size_t>(j)];
        lane.team = teamInPlace(teamOrder, j, numTeams);
        // A lane list shorter than the number of teams leaves lane number 0 on the positions past
        // its end.
        lane.lane =
            j - 1 < static_cast<int>(lanes.size()) ? lanes[static_cast<std::size_t>(j - 1)] : 0;
        // A lineup code of 1..positionCount is a roster position of the team, and one above 1000
        // is a sub record offset by 1000. Any other code is an empty row and is skipped. A roster
        // bowler counts only with a positive scratch series; a sub counts whether or not there is
        // a series.
        for (int row = 1; row <= MaxPositions; ++row) {
            const int code =
                lineup[static_cast<std::size_t>(lane.team)][static_cast<std::size_t>(row)];
            const BowlerLine* line = nullptr;
            if (code >= 1 && code <= week.positionCount()) {
                line = &week.Bowlers(code, lane.team);
                if (!((*line)[BowlerLine::ScrSeries] > 0)) continue;
            } else if (code > 1000 && code - 1000 <= week.subCount()) {
                line = &week.Subs[static_cast<std::size_t>(code - 1000)];
            } else {
                continue;
            }
            // Each person's figures go through Fix and lineInt before being added, so the sums are
            // of whole numbers. For example, a series of 540 in 3 games adds 180 to CUR.
            lane.last += lineInt(Fix((*line)[BowlerLine::PriorAvg]));
            // A league without games per session has no game average to add.
            if (games > 0)
                lane.current +=
                    lineInt(Fix((*line)[BowlerLine::ScrSeries] / static_cast<float>(games)));
        }
    }
    return out;
}

namespace {

// One half of a pair's line: the lane, CUR / LAST = efficiency, from column `at`.
void printLane(LinePrinter& out, const LaneFigures& lane, int at) {
    out.tab(at).print(rightJustify(formatNumber(static_cast<float>(lane.lane), "#0"), 2));
    out.tab(at + 5).print(formatNumber(static_cast<float>(lane.current), "###"));
    out.tab(at + 9).print("/");
    out.tab(at + 11).print(formatNumber(static_cast<float>(lane.last), "###"));
    out.tab(at + 15).print("=");
    out.tab(at + 17).print(formatNumber(lane.efficiency(), "##0.000"));
}

} // namespace

std::string PrintLaneEfficiency(const WeekState& week, const LeagueConstants& c,
                                const Schedule* schedule, std::string_view versionStr) {
    const int numTeams = week.teamCount();
    const std::vector<int> order = scheduledTeamOrder(schedule, week);
    const std::vector<int> lanes = sheetLaneNumbers(schedule, numTeams, week.StartLane);
    const std::vector<LaneFigures> figures = laneFigures(week, c, order, lanes);

    LinePrinter out;
    PrintLeagueHeading(out, c, week.DateBowled, versionStr);
    out.line("   Lane  Cur. Last Efficiency              Lane  Cur. Last Efficiency  Combined");
    out.separator();
    float total = 0, sumOfEfficiencies = 0;
    int lanesBowled = 0;
    for (int j = 1; j <= numTeams; j += 2) {
        // An odd number of teams leaves the last lane without a partner: its half stands alone.
        float combined = 0;
        int counted = 0;
        for (int k = j; k <= std::min(j + 1, numTeams); ++k) {
            const LaneFigures& lane = figures[static_cast<std::size_t>(k)];
            // The first position of a pair starts at column 5 and its partner at column 45.
            printLane(out, lane, k == j ? 5 : 45);
            // Every lane adds to the total efficiency, including those at 0, and the sum is
            // divided by the number of teams. The pair's combined figure averages only the lanes
            // above 0. So a pair of 0.950 and 0 shows 0.950 combined, but both lanes weigh in the
            // total.
            sumOfEfficiencies += lane.efficiency();
            if (lane.efficiency() > 0) {
                combined += lane.efficiency();
                ++counted;
            }
            // The league average is the mean CUR sum over the lanes that had a LAST sum. For
            // example, two such lanes at 720 and 680 give 700.00.
            if (lane.last > 0) {
                total += static_cast<float>(lane.current);
                ++lanesBowled;
            }
        }
        out.tab(75).print(
            formatNumber(counted > 0 ? combined / static_cast<float>(counted) : 0.0f, "##0.000"));
        out.endLine();
    }
    out.separator();
    const float leagueAverage = lanesBowled > 0 ? total / static_cast<float>(lanesBowled) : 0.0f;
    out.tab(3).print("League Average").tab(19).print(formatNumber(leagueAverage, "####.00"));
    const float totalEfficiency =
        numTeams > 0 ? sumOfEfficiencies / static_cast<float>(numTeams) : 0.0f;
    out.tab(56).print("Total Efficiency").tab(75).print(formatNumber(totalEfficiency, "##0.000"));
    out.endLine();
    out.line(" Lane Efficiency = Current average divided by last weeks average for each lane ");
    return out.text();
}

} // namespace tolvane
