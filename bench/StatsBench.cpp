// The ranked bowler lists of the sorts window over a full-size league (58 teams of 15, 100 subs,
// six games a week): every one of the thirteen keys, with every sex class, the subs and every
// printed column, so each list holds every person (a game sort every game of every person). Each
// must stay well under what a user notices; the lists are held to 5 ms. The baseline collects the
// same people's averages and sorts them, without the filters, the tie order or the printing. The
// bowler grid (what opening the sorts window fills) is timed beside them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FullLeague.h"
#include "stats/BowlerSort.h"
#include "stats/SortGrids.h"

using namespace tolvane;

namespace {

struct StatsLeague {
    test::TempFolder folder;
    League league = bench::fullLeague(folder.path());
    RecapNames names = RecapNames::read(folder.path());
    SortOptions options;

    StatsLeague() {
        // The season figures the shared league leaves at 0: points won and the handicap highs.
        auto season = [n = 0](BowlerLine& b) mutable {
            b[BowlerLine::GamesWon] = static_cast<float>(++n % 90) + 0.5f;
            b[BowlerLine::PriorHcp] = b[BowlerLine::CurHcp];
            b[BowlerLine::HiGameHcp] = b[BowlerLine::HiGameScr] + 40;
            b[BowlerLine::HiSerHcp] = b[BowlerLine::HiSerScr] + 120;
        };
        for (int t = 1; t <= league.NumTeams; ++t)
            for (int p = 1; p <= league.BowlersPerTeam; ++p)
                season(league.Bowlers(p, t));
        for (int s = 1; s <= league.NumSubs; ++s)
            season(league.Subs[static_cast<std::size_t>(s)]);
        options.sexClass = {true, true, true, true};
        options.includeSubs = true;
        for (bool* box : {&options.teamNumbers, &options.gamesBowled, &options.pointsWon,
                          &options.totalPins, &options.scratchGames, &options.handicapGames,
                          &options.scratchSeries, &options.handicapSeries, &options.keyHeading})
            *box = true;
    }
};

StatsLeague& statsLeague() {
    static StatsLeague league;
    return league;
}

void BowlerSortKey(benchmark::State& state, int item) {
    const StatsLeague& f = statsLeague();
    std::size_t size = 0;
    for (auto _ : state) {
        const std::optional<std::string> text =
            bowlerSortReport(f.league, f.league.constants, f.names, f.options, item);
        if (!text) {
            state.SkipWithError("nothing to print");
            return;
        }
        size = text->size();
        benchmark::DoNotOptimize(text->data());
    }
    // The work succeeded: the list reaches the subs (the last people of the roster).
    const std::optional<std::string> text =
        bowlerSortReport(f.league, f.league.constants, f.names, f.options, item);
    if (!text || text->find("Sub ") == std::string::npos)
        state.SkipWithError("the list is missing the subs");
    state.counters["bytes"] = static_cast<double>(size);
}

// The same people's averages collected and sorted high to low.
void BowlerSortKey_Baseline(benchmark::State& state) {
    const League& league = statsLeague().league;
    for (auto _ : state) {
        std::vector<std::pair<float, int>> keys;
        for (int t = 1; t <= league.NumTeams; ++t)
            for (int p = 1; p <= league.BowlersPerTeam; ++p)
                keys.emplace_back(league.Bowlers(p, t)[BowlerLine::CurAvg], t * 100 + p);
        for (int s = 1; s <= league.NumSubs; ++s)
            keys.emplace_back(league.Subs[static_cast<std::size_t>(s)][BowlerLine::CurAvg], s);
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& a, const auto& b) { return b.first < a.first; });
        benchmark::DoNotOptimize(keys.data());
        if (keys.size() != 58u * 15u + 100u) state.SkipWithError("people missing");
    }
}
BENCHMARK(BowlerSortKey_Baseline)->Unit(benchmark::kMillisecond);

// Opening the sorts window: the bowler grid of everyone, subs included.
void BowlerGridFullLeague(benchmark::State& state) {
    const StatsLeague& f = statsLeague();
    for (auto _ : state) {
        const SortGrid grid = bowlerGrid(f.league, f.league.constants, f.names, 7);
        if (grid.rows.size() != 58u * 15u + 100u) {
            state.SkipWithError("the grid is missing people");
            return;
        }
        benchmark::DoNotOptimize(grid.rows.data());
    }
}
BENCHMARK(BowlerGridFullLeague)->Unit(benchmark::kMillisecond);

// One benchmark for each key, named by its number in the menu's order (BowlerSortKey01..13).
const bool registered = [] {
    for (const BowlerSortItem& item : bowlerSortItems()) {
        const std::string number = (item.item < 10 ? "0" : "") + std::to_string(item.item);
        benchmark::RegisterBenchmark(("BowlerSortKey" + number).c_str(), BowlerSortKey, item.item)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace

BENCHMARK_MAIN();
