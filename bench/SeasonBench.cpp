// Walks over a full-size league's season of 52 weekly files. SeasonWalk loads and saves each file
// as a rebuild of the season's averages and standings does. RebuildHighs rebuilds the season's
// high games, series and high-score lists from the games of every week ("Update High Scores"),
// with the dated copy of the files it changes; its baseline is the load-and-save walk over the
// same files.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "FullLeague.h"
#include "scoring/HighScoreRebuild.h"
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

// The full league's season: each week's games differ, so the highs move from week to week.
struct FullSeason {
    test::TempFolder folder;
    League league = bench::fullLeague(folder.path());
    Session session;
    test::ScriptedPrompter prompter;

    bool write() {
        session.VersionStr = "7.1.01";
        for (int week = 1; week <= Weeks; ++week) {
            league.WeekNo = week;
            auto shift = [week](BowlerLine& b) {
                for (int g = 0; g < 6; ++g)
                    b[BowlerLine::Game1 + g] = static_cast<float>(
                        100 + (static_cast<int>(b[BowlerLine::Game1 + g]) + week * 7) % 200);
            };
            for (int t = 1; t <= league.NumTeams; ++t)
                for (int p = 1; p <= league.BowlersPerTeam; ++p)
                    shift(league.Bowlers(p, t));
            for (int s = 1; s <= league.NumSubs; ++s)
                shift(league.Subs[s]);
            session.LeagueFile = weekName(week);
            if (!SaveWeek(league, session, prompter)) return false;
        }
        return true;
    }

    // Loads and saves every week file in turn; false when one did not load or save.
    bool loadAndSave() {
        for (int week = 1; week <= Weeks; ++week) {
            session.LeagueFile = weekName(week);
            if (!LoadWeek(league, session, prompter).loaded || league.WeekNo != week ||
                !SaveWeek(league, session, prompter))
                return false;
        }
        return true;
    }
};

void SeasonWalk(benchmark::State& state) {
    FullSeason season;
    if (!season.write()) {
        state.SkipWithError("a week of the season was not written");
        return;
    }
    for (auto _ : state)
        if (!season.loadAndSave()) {
            state.SkipWithError("a week of the season did not load and save");
            return;
        }
    state.counters["weeks"] = benchmark::Counter(Weeks);
}
BENCHMARK(SeasonWalk)->Unit(benchmark::kMillisecond)->UseRealTime();

void RebuildHighs_Baseline(benchmark::State& state) {
    FullSeason season;
    if (!season.write()) {
        state.SkipWithError("a week of the season was not written");
        return;
    }
    for (auto _ : state)
        if (!season.loadAndSave()) {
            state.SkipWithError("a week of the season did not load and save");
            return;
        }
}
BENCHMARK(RebuildHighs_Baseline)->Unit(benchmark::kMillisecond)->UseRealTime();

void RebuildHighs(benchmark::State& state) {
    FullSeason season;
    if (!season.write()) {
        state.SkipWithError("a week of the season was not written");
        return;
    }
    LeagueConstants c = season.league.constants;
    const WalkOptions options{"Update High Scores", "7.1.01", {}, {}};
    // Every timed rebuild changes every week: the lists are kept for each week alone, then
    // carried on, in turn.
    auto rebuild = [&](bool zeroWeekly) {
        c.setZeroHighsWeekly(zeroWeekly ? 1 : 0);
        const WalkResult r = rebuildHighScores(season.folder.path(), c, {}, options);
        std::error_code ec;
        if (!r.backupFolder.empty()) fs::remove_all(season.folder.path() / r.backupFolder, ec);
        return r;
    };
    if (!rebuild(false).ok()) {
        state.SkipWithError("the first rebuild failed");
        return;
    }
    bool zeroWeekly = false;
    for (auto _ : state) {
        zeroWeekly = !zeroWeekly;
        c.setZeroHighsWeekly(zeroWeekly ? 1 : 0);
        const WalkResult r = rebuildHighScores(season.folder.path(), c, {}, options);
        state.PauseTiming();
        std::error_code ec;
        if (!r.backupFolder.empty()) fs::remove_all(season.folder.path() / r.backupFolder, ec);
        state.ResumeTiming();
        // The constants and every week but the first, whose list is its own either way.
        if (!r.ok() || r.changed.size() != Weeks) {
            state.SkipWithError(("the rebuild did not rewrite the season: " + r.message).c_str());
            return;
        }
    }
    state.counters["weeks"] = benchmark::Counter(Weeks);
}
BENCHMARK(RebuildHighs)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
