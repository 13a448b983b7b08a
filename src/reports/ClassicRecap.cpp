/*
 * Prints the classic recap: a column heading, then for each team a block of bowler lines and a
 * totals line, then the visible subs. Layout bundles the week, the options, the games per session
 * and whether handicaps apply. Each public entry rebuilds Layout, so the header and the team
 * blocks can be printed separately. Column positions are fixed tab stops shared by printHeader,
 * printFigures and printTeamTotals, so a change in one must be matched in the others. With
 * hdcpKind 4 the slots are walked in bowled order, and subs are printed inside their teams instead
 * of in a block of their own.
 */
#include "reports/ClassicRecap.h"

#include <cmath>

#include "store/Numbers.h"

namespace tolvane {

namespace {

// Game g prints at 26 + 5(g-1), so game 1 is at 26 and game 6 at 51; the header's G labels sit two
// columns further right.
constexpr int GameColumn = 26; // the first game; the next ones follow every 5 columns

struct Layout {
    const RecapWeek& in;
    const ClassicRecapOptions& o;
    int games;
    bool handicaps;
};

void printHeader(LinePrinter& out, const Layout& l) {
    out.tab(1).print("Bowler");
    // Wins to date take the handicap column's place. Kind 3 gets no heading because printFigures
    // prints no handicap for it.
    if (l.o.matchWinsToDate) {
        out.tab(14).print("Match Point");
    } else if (l.handicaps) {
        switch (l.o.hdcpKind) {
        case 2:
            out.tab(16).print("Cur Hndcp");
            break;
        case 3:
            break;
        case 4:
            out.tab(20).print("Hndcp");
            break;
        default:
            out.tab(14).print("Prior Hndcp");
            break;
        }
    }
    // One label for each game of the session: three games label columns 28, 33 and 38.
    for (int g = 1; g <= l.games; ++g)
        out.tab(28 + 5 * (g - 1)).print("G" + std::to_string(g));
    out.tab(56).print("Total Gtotal Games   Avg").endLine();
    out.separator();
}

// The columns after the name: handicap (or wins), games, series, pins, games bowled and the
// whole average, which is returned for the team's sum.
float printFigures(LinePrinter& out, const Layout& l, const BowlerLine& line, bool sub) {
    // Wins to date print with one decimal, right-aligned in five characters, at the same column
    // the handicap would use.
    if (l.o.matchWinsToDate) {
        out.tab(21).print(fitRight(formatNumber(line[BowlerLine::GamesWon], "###.0"), 5));
    } else if (l.handicaps && l.o.hdcpKind != 3) {
        // Kind 2 shows this week's handicap; every other kind that prints one shows the prior
        // handicap.
        const float hcp = l.o.hdcpKind == 2 ? line[BowlerLine::CurHcp] : line[BowlerLine::PriorHcp];
        printNumberAt(out, 21, hcp, 4);
    }
    for (int g = 1; g <= l.games; ++g)
        printNumberAt(out, GameColumn + 5 * (g - 1), line[BowlerLine::Game1 + g - 1], 4);
    printNumberAt(out, 57, line[BowlerLine::ScrSeries], 4);
    printNumberAt(out, 63, line[BowlerLine::TotalPins], 5);
    printNumberAt(out, 70, line[BowlerLine::Games], 4);
    // Only roster bowlers under kind 4 show the prior average; subs always show the current one.
    // Fix keeps the whole part, so 187.6 prints as 187, and that whole figure is what the team sum
    // adds.
    const float avg =
        Fix(!sub && l.o.hdcpKind == 4 ? line[BowlerLine::PriorAvg] : line[BowlerLine::CurAvg]);
    printNumberAt(out, 76, avg, 4);
    out.endLine();
    return avg;
}

std::string subLabel(const RecapPersonName& name) {
    // The name is cut to 17 characters for a nickname or 18 otherwise before the [S] mark, so a
    // label is at most 20 or 21 characters.
    return name.text.substr(0, name.nickname ? 17 : 18) + "[S]";
}

// A sub's line; returns the whole average printed.
float printSub(LinePrinter& out, const Layout& l, const BowlerLine& line) {
    const RecapPersonName name = recapPersonName(l.in.names, line, l.o.useNicknames);
    out.tab(2).print(subLabel(name));
    return printFigures(out, l, line, true);
}

// A roster position's line; false when the slot is skipped (no name and no games).
bool printBowler(LinePrinter& out, const Layout& l, const BowlerLine& line, float& avgSum) {
    const RecapPersonName name = recapPersonName(l.in.names, line, l.o.useNicknames);
    // Names are cut to 19 characters.
    std::string shown = name.text.substr(0, 19);
    // An empty name with pins in games 1 to 3 is a vacant slot and is labelled by vacantName from
    // its sex code. With no pins it is skipped and adds nothing to avgSum. The negated comparison
    // also skips a non-number sum.
    if (shown.empty()) {
        const float firstThree =
            line[BowlerLine::Game1] + line[BowlerLine::Game2] + line[BowlerLine::Game3];
        if (!(firstThree > 0)) return false;
        shown = vacantName(line[BowlerLine::SexCode]);
    }
    out.tab(2).print(shown);
    avgSum += printFigures(out, l, line, false);
    return true;
}

void printTeamTotals(LinePrinter& out, const Layout& l, const TeamLine& team, float avgSum) {
    // Under kind 4 the handicap series is the sum of all six per-game handicaps, not the stored
    // HcpSeries.
    const bool asBowled = l.o.hdcpKind == 4;
    float hcpSeries = team[TeamLine::HcpSeries];
    if (asBowled) {
        hcpSeries = 0;
        for (int g = 1; g <= 6; ++g)
            hcpSeries += team[TeamLine::Hcp1 + g - 1];
    }
    // The extra line of per-game team handicaps appears only under kind 4, with a team handicap
    // method above 1 and a positive stored handicap series.
    if (asBowled && l.in.constants.TeamHdcpMethod() > 1 && team[TeamLine::HcpSeries] > 0) {
        for (int g = 1; g <= l.games; ++g)
            printNumberAt(out, GameColumn + 5 * (g - 1), team[TeamLine::Hcp1 + g - 1], 4);
        out.endLine();
    }
    for (int g = 1; g <= l.games; ++g) {
        float total = team[TeamLine::Game1 + g - 1];
        // Unless scratch totals are asked for, each game total includes its handicap: 800 scratch
        // with 60 handicap prints 860.
        if (!l.o.scratchTotals) total += team[TeamLine::Hcp1 + g - 1];
        printNumberAt(out, GameColumn + 5 * (g - 1), total, 4);
    }
    float series = team[TeamLine::ScrSeries];
    if (!l.o.scratchTotals) series += hcpSeries;
    printNumberAt(out, 57, series, 4);
    printNumberAt(out, 63, team[TeamLine::PinsScr], 5);
    printNumberAt(out, 70, team[TeamLine::GamesBowled], 4);
    // The last column is the sum of the whole averages printed on the team's lines, not a stored
    // figure.
    printNumberAt(out, 76, avgSum, 4);
    out.endLine();
}

} // namespace

ClassicRecapOptions ClassicRecapOptions::fromConstants(const LeagueConstants& c,
                                                       bool matchWinsToDate) {
    ClassicRecapOptions o;
    // Any kind outside 1..4, including 0, falls back to 1.
    o.hdcpKind = c.RecapHdcpKind() >= 1 && c.RecapHdcpKind() <= 4 ? c.RecapHdcpKind() : 1;
    // Flag value 1 prints zero scores, 2 orders teams by number, 3 does both; any other value sets
    // neither.
    o.printZeroScores = c.RecapPrintFlags() == 1 || c.RecapPrintFlags() == 3;
    o.byTeamNumber = c.RecapPrintFlags() == 2 || c.RecapPrintFlags() == 3;
    o.useNicknames = c.UseNicknames() == 1;
    o.scratchTotals = c.RecapTeamScratchTotals() == 1;
    o.matchWinsToDate = matchWinsToDate;
    return o;
}

void PrintClassicRecap(LinePrinter& out, const RecapWeek& in, const ClassicRecapOptions& options) {
    PrintClassicRecapHeader(out, in, options);
    PrintClassicRecapTeams(out, in, options);
}

void PrintClassicRecapHeader(LinePrinter& out, const RecapWeek& in,
                             const ClassicRecapOptions& options) {
    printHeader(out, Layout{in, options, recapGamesPerSession(in.constants),
                            leagueUsesHandicaps(in.constants)});
}

void PrintClassicRecapTeams(LinePrinter& out, const RecapWeek& in,
                            const ClassicRecapOptions& options) {
    const Layout l{in, options, recapGamesPerSession(in.constants),
                   leagueUsesHandicaps(in.constants)};
    const WeekState& week = in.week;
    const int teams = week.teamCount();
    const bool asBowled = options.hdcpKind == 4;
    // The bowled lineup is built only under kind 4; otherwise it stays empty and is never indexed.
    const std::vector<LineupRows> lineup =
        asBowled ? bowledLineup(week) : std::vector<LineupRows>{};

    for (int k = 1; k <= teams; ++k) {
        // k is the place on the sheet; t is the team number, taken from teamOrder unless
        // byTeamNumber is set.
        const int t = options.byTeamNumber ? k : teamInPlace(in.teamOrder, k, teams);
        const TeamLine& team = week.Teams[static_cast<std::size_t>(t)];
        // The team name is padded and cut to exactly 30 characters after the bracketed team
        // number.
        out.line("[" + numberText(static_cast<float>(t)) + "] " +
                 leftJustify(in.names.teamName(lineInt(team[TeamLine::RecNo])), 30).substr(0, 30));
        float avgSum = 0;
        if (asBowled) {
            for (int row = 1; row <= MaxPositions; ++row) {
                const int code = lineup[static_cast<std::size_t>(t)][static_cast<std::size_t>(row)];
                // Codes 1..positionCount name a roster position. Codes above 1000 name a sub by
                // code minus 1000, so 1002 is sub 2. Any other code prints nothing.
                if (code >= 1 && code <= week.positionCount()) {
                    printBowler(out, l, week.Bowlers(code, t), avgSum);
                } else if (code > 1000 && code - 1000 <= week.subCount()) {
                    avgSum += printSub(out, l, week.Subs[static_cast<std::size_t>(code - 1000)]);
                }
            }
        } else {
            for (int p = 1; p <= week.positionCount(); ++p) {
                const BowlerLine& line = week.Bowlers(p, t);
                // Outside kind 4, a slot without a positive series is skipped unless zero scores
                // are printed; a skipped slot adds nothing to avgSum.
                if (!options.printZeroScores && !(line[BowlerLine::ScrSeries] > 0)) continue;
                printBowler(out, l, line, avgSum);
            }
        }
        printTeamTotals(out, l, team, avgSum);
    }

    // Under kind 4 the subs were already printed inside their teams' blocks.
    if (asBowled) return;
    bool anyVisible = false;
    // The Subs heading is printed when any sub is not hidden, even if every visible sub is then
    // skipped for a zero series.
    for (int s = 1; s <= week.subCount(); ++s)
        anyVisible = anyVisible || week.Subs[static_cast<std::size_t>(s)][BowlerLine::Hidden] == 0;
    if (!anyVisible) return;
    // 35 + 8 + 36 gives a heading 79 characters wide.
    out.line(std::string(35, '=') + "[ Subs ]" + std::string(36, '='));
    for (int s = 1; s <= week.subCount(); ++s) {
        const BowlerLine& line = week.Subs[static_cast<std::size_t>(s)];
        if (line[BowlerLine::Hidden] != 0) continue;
        if (line[BowlerLine::ScrSeries] == 0 && !options.printZeroScores) continue;
        printSub(out, l, line);
    }
    out.endLine();
}

} // namespace tolvane
