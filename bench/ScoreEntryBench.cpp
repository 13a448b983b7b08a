// Score entry on a full pair (9 rows a side, 6 games, team handicap by method 3): committing one
// game, as every Enter does, and recalculating the whole pair, as Esc, Recalculate and every
// lineup change do. Both must stay far below the time between two keystrokes.
#include <benchmark/benchmark.h>

#include <vector>

#include "scoring/PairSheet.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;

namespace {

LeagueConstants fullLeague() {
    LeagueConstants c;
    InitConstants(c);
    c.setGamesPerSession(6);
    c.setTeamHdcpMethod(3);
    c.setTeamHdcpBase(1600);
    c.setTeamHdcpPct(0.9f);
    c.setTurboKey(0);
    return c;
}

SheetTeam fullTeam(int no) {
    SheetTeam t;
    t.team = no;
    t.name = "Team " + std::to_string(no);
    for (int r = 1; r <= 9; ++r)
        t.rows.push_back({r, no * 10 + r, "Bowler " + std::to_string(r), r % 2 + 1,
                          static_cast<float>(140 + r), static_cast<float>(50 - r)});
    return t;
}

// A pair with every game typed.
struct FullPair {
    LeagueConstants c = fullLeague();
    test::ScriptedPrompter prompter;
    PairSheet sheet{c, 9, prompter};
    FullPair() {
        sheet.fill(fullTeam(1), fullTeam(2));
        for (int side = 0; side < 2; ++side)
            for (int r = 1; r <= 9; ++r)
                for (int g = 0; g < 6; ++g) {
                    for (char ch : std::to_string(120 + r * 7 + g * 3))
                        sheet.key(ch);
                    sheet.key('\r');
                }
    }
};

void CommitOneCell(benchmark::State& state) {
    FullPair pair;
    for (auto _ : state) {
        pair.sheet.moveTo(0, 5, 8); // the last game of a row: series and entry rules too
        pair.sheet.key('1');
        pair.sheet.key('9');
        pair.sheet.key('9');
        benchmark::DoNotOptimize(pair.sheet.key('\r'));
    }
}
BENCHMARK(CommitOneCell)->Unit(benchmark::kMicrosecond);

void RecalculateFullPair(benchmark::State& state) {
    FullPair pair;
    for (auto _ : state) {
        pair.sheet.autoCalculate();
        benchmark::DoNotOptimize(pair.sheet.cell(1, PairSheet::TotalsRow, PairSheet::SeriesCol));
    }
}
BENCHMARK(RecalculateFullPair)->Unit(benchmark::kMicrosecond);

} // namespace
