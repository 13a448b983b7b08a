// Whole-league operations on a full-size league (58 teams of 15, 100 subs): opening a week from
// its folder, as the main window does on every load, and bringing the high-score lists up to date,
// as every posting does.
#include <benchmark/benchmark.h>

#include "scoring/HighScores.h"
#include "session/Session.h"
#include "session/WeekCycle.h"
#include "store/LeagueRecords.h"
#include "store/RecordFile.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;

namespace {

// A full-size league with a bowled week: every bowler has games, averages and handicaps.
League bowledLeague(const fs::path& folder) {
    test::LeagueBuilder builder(folder);
    builder.teams(MaxTeams, MaxPositions);
    for (int s = 0; s < MaxSubs; ++s)
        builder.sub({"Sub", std::to_string(s), s % 2 + 1, 140});
    League league = builder.build();
    league.WeekNo = 12;
    int pins = 100;
    for (int t = 1; t <= league.NumTeams; ++t) {
        for (int p = 1; p <= league.BowlersPerTeam; ++p) {
            BowlerLine& b = league.Bowlers(p, t);
            for (int g = 0; g < 3; ++g)
                b[BowlerLine::Game1 + g] =
                    static_cast<float>(100 + (pins = (pins * 37 + 11) % 200));
            b[BowlerLine::ScrSeries] =
                b[BowlerLine::Game1] + b[BowlerLine::Game2] + b[BowlerLine::Game3];
            b[BowlerLine::CurHcp] = 20;
            b[BowlerLine::Games] = 36;
        }
        league.Teams[t][TeamLine::Game1] = 800;
        league.Teams[t][TeamLine::ScrSeries] = 2400;
    }
    return league;
}

void openFullWeek(benchmark::State& state) {
    test::TempFolder folder;
    League saved = bowledLeague(folder.path());
    Session session;
    session.LeagueFile = "12Mar20.Tvl";
    test::ScriptedPrompter prompter;
    if (!SaveWeek(saved, session, prompter)) state.SkipWithError("the week could not be saved");
    for (auto _ : state) {
        League league;
        league.folder = folder.path();
        league.constants = ReadConstants(folder.path()).constants;
        if (!LoadWeek(league, session, prompter).loaded || league.NumTeams != MaxTeams)
            state.SkipWithError("the week did not load");
    }
}
BENCHMARK(openFullWeek)->Unit(benchmark::kMillisecond);

void updateHighTable(benchmark::State& state) {
    test::TempFolder folder;
    League league = bowledLeague(folder.path());
    WeekState week = league;
    for (auto _ : state) {
        week = league;
        UpdateHighTable(week, league.constants);
        benchmark::DoNotOptimize(week.HighTable);
    }
    // The lists must have taken the week's scores, or nothing was timed.
    if (week.HighTable == league.HighTable)
        state.SkipWithError("the high-score lists did not change");
}
BENCHMARK(updateHighTable)->Unit(benchmark::kMillisecond);

} // namespace
