// A season walk over a full-size league: each of 52 weekly files loaded and saved again, as a
// rebuild of the season's averages and standings does.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "FullLeague.h"
#include "session/WeekCycle.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;

namespace {

constexpr int Weeks = 52;

std::string weekName(int week) {
    char name[16];
    std::snprintf(name, sizeof name, "%02dWk%03d.Tvl", week, week);
    return name;
}

void SeasonWalk(benchmark::State& state) {
    test::TempFolder folder;
    League league = bench::fullLeague(folder.path());
    Session session;
    session.VersionStr = "7.1.01";
    test::ScriptedPrompter prompter;
    for (int week = 1; week <= Weeks; ++week) {
        league.WeekNo = week;
        session.LeagueFile = weekName(week);
        if (!SaveWeek(league, session, prompter)) {
            state.SkipWithError("a week of the season was not written");
            return;
        }
    }
    int walked = 0;
    for (auto _ : state) {
        for (int week = 1; week <= Weeks; ++week) {
            session.LeagueFile = weekName(week);
            if (!LoadWeek(league, session, prompter).loaded || league.WeekNo != week ||
                !SaveWeek(league, session, prompter)) {
                state.SkipWithError("a week of the season did not load and save");
                return;
            }
            ++walked;
        }
    }
    state.counters["weeks"] = benchmark::Counter(walked, benchmark::Counter::kAvgIterations);
}
BENCHMARK(SeasonWalk)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
