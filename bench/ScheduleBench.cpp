// The lane schedule of a full-size league (58 teams, 52 weeks): building it from the rotation and
// saving it, as the Schedule tab does on Redo, and finding a week's pairing in the saved file, as
// score entry and the reports do for every week they handle.
#include <benchmark/benchmark.h>

#include "setup/Schedule.h"
#include "support/LeagueBuilder.h"

using namespace tolvane;

namespace {

void BM_BuildAndSaveSchedule(benchmark::State& state) {
    test::TempFolder folder;
    const RotationTable rotation = makeRoundRobin(MaxTeams);
    const fs::path file = folder.path() / "Lanes.Tvk";
    for (auto _ : state) {
        Schedule s = Schedule::build(rotation, MaxTeams, 52, "09-04-2025", 7, false, 1);
        s.insertRow(10, "Christmas", 7, false);
        s.setHeadings(1, 0, 0);
        std::string error = s.write(file);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    auto read = Schedule::read(file, MaxTeams);
    if (!read.schedule || read.schedule->rows.size() != 53)
        state.SkipWithError("the saved schedule does not read back");
}
BENCHMARK(BM_BuildAndSaveSchedule)->Unit(benchmark::kMillisecond);

void BM_LoadWeekPairing(benchmark::State& state) {
    test::TempFolder folder;
    League league = test::LeagueBuilder(folder.path()).teams(MaxTeams, 3).build();
    Schedule s = Schedule::build(makeRoundRobin(MaxTeams), MaxTeams, 52, "09-04-2025", 7, false, 1);
    s.insertRow(10, "Christmas", 7, false);
    s.setHeadings(1, 0, 0);
    if (!s.write(folder.path() / "Lanes.Tvk").empty()) {
        state.SkipWithError("the schedule could not be written");
        return;
    }
    league.WeekNo = 52;
    for (auto _ : state) {
        WeekPairing p = LoadWeekPairing(league, 0);
        if (!p.found) {
            state.SkipWithError("week 52 was not found");
            return;
        }
        benchmark::DoNotOptimize(league.TeamOrder.data());
    }
}
BENCHMARK(BM_LoadWeekPairing)->Unit(benchmark::kMicrosecond);

} // namespace
