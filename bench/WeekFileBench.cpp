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
    float v = 1.0f;
    auto fill = [&v](auto& line) {
        for (float& e : line)
            e = (v += 1.37f);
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

void writeFullWeek(benchmark::State& state) {
    WeekState w = fullLeague();
    for (auto _ : state)
        benchmark::DoNotOptimize(writeWeekFile(w, "7.1.01"));
}
BENCHMARK(writeFullWeek)->Unit(benchmark::kMillisecond);

void readFullWeek(benchmark::State& state) {
    std::string bytes = writeWeekFile(fullLeague(), "7.1.01");
    WeekState w;
    for (auto _ : state)
        benchmark::DoNotOptimize(readWeekFile(bytes, w).ok());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(readFullWeek)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
