/*
 * Collects the week's highs for each class of bowler from the roster lines that have a series,
 * then prints them in male and female columns. weeklyHighs walks each team and position and offers
 * each bowler's best game, series and pins over average to a WeeklyHigh, which keeps the top value
 * and joins tied names. PrintWeeklyHighsRows rebuilds that table and prints one group of four rows
 * for classes 1 and 2, and a second group for classes 3 and 4.
 */
#include "reports/RecapWeeklyHighs.h"

#include <algorithm>

#include "store/Numbers.h"

namespace tolvane {

namespace {

enum { HighGame, HighSeries, OverGame, OverSeries };

// Sex codes 2..4 keep their own class. Code 1, any out-of-range code and anything lineInt reads as
// 0 all fall into class 1.
int classOf(float sexCode) {
    const int code = lineInt(sexCode);
    return code >= 2 && code <= 4 ? code : 1;
}

int seriesGames(const LeagueConstants& c) {
    const int n = c.HighSeriesGames();
    return n >= 1 && n <= 6 ? n : recapGamesPerSession(c);
}

} // namespace

void WeeklyHigh::offer(float v, const std::string& name) {
    // Written as a negated comparison, so NaN is dropped along with 0 and negative values.
    if (!(v > 0)) return;
    if (v > value) {
        value = v;
        names = name;
    } else if (v == value) {
        // The first tie keeps 9 characters of each name; every further one adds its 9.
        const std::string kept = names.find('+') == std::string::npos ? names.substr(0, 9) : names;
        names = kept + "+" + name.substr(0, 9);
    }
}

std::string WeeklyHigh::printedNames() const {
    // A single long name is cut to the column; only tied names that cannot all be shown give way.
    if (names.find('+') == std::string::npos) return names.substr(0, 22);
    // Two 9-character tied names joined are 19 characters and print; a third makes 29 and gives
    // "Too Many to Print".
    return names.size() > 22 ? "Too Many to Print" : names;
}

WeeklyHighsTable weeklyHighs(const WeekState& week, const LeagueConstants& c,
                             const RecapNames& names) {
    WeeklyHighsTable t;
    const int games = recapGamesPerSession(c);
    const float series = static_cast<float>(seriesGames(c));
    const bool nick = c.UseNicknames() == 1;
    for (int team = 1; team <= week.teamCount(); ++team)
        for (int p = 1; p <= week.positionCount(); ++p) {
            const BowlerLine& line = week.Bowlers(p, team);
            // Only lines with a scratch series above 0 count, so empty positions add no names.
            if (!(line[BowlerLine::ScrSeries] > 0)) continue;
            const std::string name = recapPersonName(names, line, nick).text;
            auto& highs = t.byClass[static_cast<std::size_t>(classOf(line[BowlerLine::SexCode]))];
            // One value per bowler, so two equal games of one bowler are not a tie.
            float best = 0;
            for (int g = 1; g <= games; ++g)
                best = std::max(best, line[BowlerLine::Game1 + g - 1]);
            const float hcp = line[BowlerLine::PriorHcp];
            // The over-average highs need a prior average above 0 after Fix; a bowler without one
            // still counts for the handicap highs. Series over average is the scratch series minus
            // the average times the series games, e.g. 600 - 180 * 3 = 60.
            const float avg = Fix(line[BowlerLine::PriorAvg]);
            highs[HighGame].offer(best + hcp, name);
            // The per-game handicap is added once per series game, e.g. 540 + 20 * 3 = 600.
            highs[HighSeries].offer(line[BowlerLine::ScrSeries] + hcp * series, name);
            if (avg > 0) {
                highs[OverGame].offer(best - avg, name);
                highs[OverSeries].offer(line[BowlerLine::ScrSeries] - avg * series, name);
            }
        }
    return t;
}

void PrintWeeklyHighs(LinePrinter& out, const WeekState& week, const LeagueConstants& c,
                      const RecapNames& names) {
    PrintWeeklyHighsHeader(out, c);
    PrintWeeklyHighsRows(out, week, c, names);
}

void PrintWeeklyHighsHeader(LinePrinter& out, const LeagueConstants& c) {
    const bool both = c.HasAdultMales() != 0 && c.HasAdultFemales() != 0;
    out.tab(2).print("High weekly bowlers");
    if (both) out.tab(24).print("Male").tab(52).print("Female");
    out.endLine();
    out.separator();
}

void PrintWeeklyHighsRows(LinePrinter& out, const WeekState& week, const LeagueConstants& c,
                          const RecapNames& names) {
    const WeeklyHighsTable t = weeklyHighs(week, c, names);
    const bool both = c.HasAdultMales() != 0 && c.HasAdultFemales() != 0;
    const bool femaleOnly = c.HasAdultFemales() != 0 && c.HasAdultMales() == 0;
    const std::string kind =
        c.MaleHdcpPct() == 0 && c.FemaleHdcpPct() == 0 ? " Scratch " : " Handicap ";

    const std::string labels[] = {"High" + kind + "Game ", "High" + kind + "Series",
                                  "Most Pins over Average", "Most Pins over Series"};
    auto group = [&](int male, int female) {
        for (int i = 0; i < 4; ++i) {
            out.tab(1).print(labels[i]);
            const WeeklyHigh& m = t.byClass[static_cast<std::size_t>(male)][i];
            const WeeklyHigh& f = t.byClass[static_cast<std::size_t>(female)][i];
            if (both) {
                out.tab(24).print(m.printedNames());
                printNumberAt(out, 45, m.value, 5);
                out.tab(52).print(f.printedNames());
                printNumberAt(out, 74, f.value, 5);
            } else {
                // With a single column, a female-only league shows the female class (2 or 4);
                // every other league shows the male class.
                const WeeklyHigh& one = femaleOnly ? f : m;
                out.tab(24).print(one.printedNames());
                printNumberAt(out, 45, one.value, 5);
            }
            out.endLine();
        }
        out.endLine();
    };
    group(1, 2);
    if (t.byClass[3][HighGame].value > 0 || t.byClass[4][HighGame].value > 0) group(3, 4);
}

} // namespace tolvane
