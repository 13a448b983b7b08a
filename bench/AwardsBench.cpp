// The earned-awards report of a full-size league: the week's check (the person file read, every
// bowler and sub against every rule, the report's text), and the season's check over 30 saved
// weeks, each read into a private copy. The baselines do the same reading without the rules: the
// person file and one pass over every line's games, and the 30 week files read.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "FullLeague.h"
#include "awards/AwardsRun.h"
#include "session/WeekCycle.h"
#include "store/LeagueRecords.h"
#include "store/RecordFile.h"
#include "store/WeekFile.h"

using namespace tolvane;

namespace {

constexpr int Weeks = 30;

std::string weekName(int week) {
    char name[16];
    std::snprintf(name, sizeof name, "%02dWk%03d.Tvl", week, week);
    return name;
}

// Every group of awards on, with a special award that many bowlers reach.
League awardsLeague(const fs::path& folder) {
    League league = bench::fullLeague(folder);
    LeagueConstants& c = league.constants;
    c.setIncludeAbcAwards(1);
    c.setIncludeWibcAwards(1);
    c.setIncludeYabaAwards(1);
    c.setIncludeSeniorAwards(1);
    c.setIncludeSpecMale(1);
    c.setIncludeSpecFemale(1);
    c.setSpecMaleHiGame(250);
    c.setSpecFemaleHiSeries(600);
    return league;
}

void AwardsWeekFullLeague(benchmark::State& state) {
    test::TempFolder folder;
    const League league = awardsLeague(folder.path());
    AwardsRunRequest request;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const AwardsRunResult run =
            runAwards(folder.path(), league.constants, league, "7.1.01", request);
        if (!run.report.anyAward) {
            state.SkipWithError("the full league earned no award");
            return;
        }
        bytes = run.report.text.size();
    }
    state.counters["report_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(AwardsWeekFullLeague)->Unit(benchmark::kMillisecond);

void AwardsWeekFullLeague_Baseline(benchmark::State& state) {
    test::TempFolder folder;
    const League league = awardsLeague(folder.path());
    for (auto _ : state) {
        int people = 0;
        RecordFile<BowlrRec>(findInFolder(folder.path(), BowlerFileName))
            .forEach([&people](int, const BowlrRec&) { ++people; });
        float pins = 0;
        auto add = [&pins](const BowlerLine& line) {
            for (int g = 0; g < 6; ++g)
                pins += line[BowlerLine::Game1 + g];
        };
        for (int t = 1; t <= league.NumTeams; ++t)
            for (int p = 1; p <= league.BowlersPerTeam; ++p)
                add(league.Bowlers(p, t));
        for (int s = 1; s <= league.NumSubs; ++s)
            add(league.Subs[static_cast<std::size_t>(s)]);
        if (people == 0 || pins <= 0) {
            state.SkipWithError("nothing was read");
            return;
        }
        benchmark::DoNotOptimize(pins);
    }
}
BENCHMARK(AwardsWeekFullLeague_Baseline)->Unit(benchmark::kMillisecond);

// A season of 30 saved weeks in the folder of a full-size league.
struct SavedSeason {
    test::TempFolder folder;
    League league = awardsLeague(folder.path());
    bool written = true;
    SavedSeason() {
        for (int week = 1; week <= Weeks; ++week) {
            league.WeekNo = week;
            if (!writeFileAtomic(folder.path() / weekName(week), writeWeekFile(league, "7.1.01"))
                     .empty())
                written = false;
        }
    }
};

void AwardsSeasonFullLeague(benchmark::State& state) {
    SavedSeason season;
    if (!season.written) {
        state.SkipWithError("the season was not written");
        return;
    }
    AwardsRunRequest request;
    request.yearly = true;
    for (auto _ : state) {
        const AwardsRunResult run = runAwards(season.folder.path(), season.league.constants,
                                              season.league, "7.1.01", request);
        if (!run.problems.empty() || !run.report.anyAward) {
            state.SkipWithError("the season's weeks were not all checked");
            return;
        }
        benchmark::DoNotOptimize(run.report.text.data());
    }
}
BENCHMARK(AwardsSeasonFullLeague)->Unit(benchmark::kMillisecond);

void AwardsSeasonFullLeague_Baseline(benchmark::State& state) {
    SavedSeason season;
    for (auto _ : state) {
        for (int week = 1; week <= Weeks; ++week) {
            const WeekFileRead read = readWeekState(season.folder.path(), weekName(week));
            if (!read.week) {
                state.SkipWithError("a week was not read");
                return;
            }
            benchmark::DoNotOptimize(read.week->NumTeams);
        }
    }
}
BENCHMARK(AwardsSeasonFullLeague_Baseline)->Unit(benchmark::kMillisecond);

} // namespace
