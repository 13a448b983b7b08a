// The roster editor on a full-size league (58 teams of 15, 100 subs): building the editing
// session from the working lines and the record files, as opening the window does, and
// committing a session with a few edits, as OK does. The baseline reads the same two record
// files whole, so the figures show what the session adds to the file reading it cannot avoid.
#include <benchmark/benchmark.h>

#include "rosters/RosterEditModel.h"
#include "store/Dates.h"
#include "store/LeagueRecords.h"
#include "store/RecordFile.h"
#include "support/LeagueBuilder.h"

using namespace tolvane;

namespace {

const std::int32_t Today = DateToDayNumber("06-15-2026");

League fullLeague(const fs::path& folder) {
    test::LeagueBuilder builder(folder);
    builder.teams(MaxTeams, MaxPositions);
    for (int s = 0; s < MaxSubs; ++s)
        builder.sub({"Sub", std::to_string(s), s % 2 + 1, 140});
    League league = builder.build();
    league.constants.setGamesPerSession(3);
    return league;
}

void readRecordFiles(benchmark::State& state) {
    test::TempFolder folder;
    League league = fullLeague(folder.path());
    for (auto _ : state) {
        auto teams = RecordFile<TeamRec>(league.file(TeamFileName)).readAll();
        auto people = RecordFile<BowlrRec>(league.file(BowlerFileName)).readAll();
        if (!teams || !people || people->size() != MaxTeams * MaxPositions + MaxSubs)
            state.SkipWithError("the record files did not read");
        benchmark::DoNotOptimize(people);
    }
}
BENCHMARK(readRecordFiles)->Unit(benchmark::kMillisecond);

void buildSession(benchmark::State& state) {
    test::TempFolder folder;
    League league = fullLeague(folder.path());
    for (auto _ : state) {
        RosterEditModel model(league, Today);
        if (model.rowCount(RosterGrid::Names) != MaxTeams * MaxPositions + MaxSubs)
            state.SkipWithError("the names grid is not whole");
        benchmark::DoNotOptimize(model);
    }
}
BENCHMARK(buildSession)->Unit(benchmark::kMillisecond);

// A game of every bowler of one team, a name and a team name typed, then OK.
void editAndCommit(benchmark::State& state) {
    test::TempFolder folder;
    League league = fullLeague(folder.path());
    int round = 0;
    for (auto _ : state) {
        RosterEditModel model(league, Today);
        std::string game = std::to_string(100 + round++ % 100);
        for (int p = 1; p <= MaxPositions; ++p)
            if (!model.setCell(RosterGrid::Bowlers, p, 7, game))
                state.SkipWithError("a game was refused");
        model.setCell(RosterGrid::Names, 0, 2, "Name" + game);
        model.setCell(RosterGrid::Teams, 0, 1, "Team" + game);
        if (!model.commit(league).empty()) state.SkipWithError("the commit failed");
        if (league.Bowlers(1, 1)[BowlerLine::Game1] != std::stof(game))
            state.SkipWithError("the game was not stored");
    }
}
BENCHMARK(editAndCommit)->Unit(benchmark::kMillisecond);

} // namespace
