// Reading and writing the week file of a full-size league (58 teams of 15, 100 subs): the work
// behind every load, save and season-wide walk over week files.
#include <benchmark/benchmark.h>

#include "store/WeekFile.h"

using namespace tolvane;

namespace {

WeekState fullLeague() {
    WeekState w;
    w.NumTeams = MaxTeams;
    w.BowlersPerTeam = w.BowlersBowling = MaxPositions;
    w.NumSubs = MaxSubs;
    w.WeekNo = 30;
    w.DateBowled = "03-27-2025";
    // Element 0 of every line is its record number, a whole number; the rest vary.
    float v = 1.0f;
    int recNo = 0;
    auto fill = [&v, &recNo](auto& line) {
        for (float& e : line)
            e = (v += 1.37f);
        line[0] = static_cast<float>(++recNo);
    };
    for (int t = 1; t <= MaxTeams; ++t) {
        fill(w.Teams[t]);
        for (int p = 1; p <= MaxPositions; ++p)
            fill(w.Bowlers(p, t));
    }
    for (int s = 1; s <= MaxSubs; ++s)
        fill(w.Subs[s]);
    return w;
}

// The written file must read back whole: a benchmark of a failing read times nothing useful.
bool readsBack(benchmark::State& state, const std::string& bytes) {
    WeekState w;
    WeekReadResult r = readWeekFile(bytes, w);
    if (!r.ok()) {
        state.SkipWithError(weekReadMessage("the benchmark's week", *r.error).c_str());
        return false;
    }
    if (w.NumTeams != MaxTeams || w.NumSubs != MaxSubs ||
        w.Subs[MaxSubs][0] != fullLeague().Subs[MaxSubs][0]) {
        state.SkipWithError("the week read back is not the week written");
        return false;
    }
    return true;
}

void writeFullWeek(benchmark::State& state) {
    WeekState w = fullLeague();
    std::string bytes;
    for (auto _ : state) {
        bytes = writeWeekFile(w, "7.1.01");
        benchmark::DoNotOptimize(bytes);
    }
    readsBack(state, bytes);
}
BENCHMARK(writeFullWeek)->Unit(benchmark::kMillisecond);

void readFullWeek(benchmark::State& state) {
    std::string bytes = writeWeekFile(fullLeague(), "7.1.01");
    if (!readsBack(state, bytes)) return;
    WeekState w;
    for (auto _ : state) {
        if (!readWeekFile(bytes, w).ok()) {
            state.SkipWithError("the week file did not read");
            break;
        }
        benchmark::DoNotOptimize(w.Teams);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(readFullWeek)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
