#pragma once
// The classic recap sheet: every team's bowlers with their games of the week, the team totals
// and the subs who bowled (or every slot as it was bowled, subs included).

#include <string>
#include <vector>

#include "reports/RecapCommon.h"

namespace tolvane {

// What the recap options window sets (RecapHdcpKind 1..4, RecapPrintFlags, ...).
struct ClassicRecapOptions {
    // 1 last week's handicap, 2 this week's handicap, 3 averages only, 4 as they bowled.
    int hdcpKind = 1;
    bool printZeroScores = false; // slots whose series is 0 are printed
    bool byTeamNumber = false;    // teams in number order, not in the week's order
    bool useNicknames = false;
    bool scratchTotals = false;   // the team totals without handicap
    bool matchWinsToDate = false; // the games won to date instead of the handicap

    // The options as the constants store them (0 read as kind 1). The match-wins choice is not
    // stored; it is given.
    static ClassicRecapOptions fromConstants(const LeagueConstants& c,
                                             bool matchWinsToDate = false);
};

// The week a recap is printed from: the week's lines, the league's rules, the order of the
// week's teams (index k the team in place k; index 0 unused) and the record names.
struct RecapWeek {
    const WeekState& week;
    const LeagueConstants& constants;
    std::vector<int> teamOrder;
    const RecapNames& names;
};

// The column heading and the team blocks (without the league heading).
void PrintClassicRecap(LinePrinter& out, const RecapWeek& in, const ClassicRecapOptions& options);
// Its two parts, which the alternate standing sheet prints in colours of their own: the column
// heading with its separator, and the team blocks with the subs.
void PrintClassicRecapHeader(LinePrinter& out, const RecapWeek& in,
                             const ClassicRecapOptions& options);
void PrintClassicRecapTeams(LinePrinter& out, const RecapWeek& in,
                            const ClassicRecapOptions& options);

} // namespace tolvane
