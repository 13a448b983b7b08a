// Posting a full-size week: 58 teams of 15 bowlers (9 bowling), 100 subs, 6 games, every game
// typed. The posting itself (not the typing) must stay far below what a user notices.
#include <benchmark/benchmark.h>

#include "scoring/LineupSession.h"
#include "scoring/Posting.h"
#include "scoring/WeekEntry.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;

namespace {

// Every question posting may ask is answered without a change: the pair's points are left as
// computed, and high series are not tracked.
class NoQuestions : public PostingQuestions {
public:
    void manualWins(const League&, int, int, PairPoints&) override {}
    void manualPoints(const League&, int, int, int, PairPoints&) override {}
    bool trackHighSeriesNow(int) override { return false; }
};

// The whole week is typed once outside the loop; only PostWeek is timed.
void PostFullWeek(benchmark::State& state) {
    test::TempFolder folder;
    test::LeagueBuilder builder(folder.path());
    builder.teams(58, 15);
    for (int s = 1; s <= 100; ++s)
        builder.sub({"Sub", std::to_string(s), s % 2 + 1, 150});
    League league = builder.build();
    league.BowlersBowling = 9;
    league.constants.setGamesPerSession(6);
    league.constants.setTeamHdcpMethod(2);
    league.constants.setTurboKey(0);
    league.WeekNo = 1;
    ResetWeek(league, false);
    test::ScriptedPrompter prompter;
    WeekEntry entry(league, prompter);
    // Each of the 2 × 9 × 6 cells of a pair is typed digit by digit and then Enter. For example,
    // pair 0, side 0, row 1, game 0 types 127; the largest value, at row 9, game 5, side 1, i % 5
    // = 4, is 203.
    for (int i = 0; i < entry.pairCount(); ++i) {
        entry.show(i);
        for (int side = 0; side < 2; ++side)
            for (int r = 1; r <= 9; ++r)
                for (int g = 0; g < 6; ++g) {
                    entry.sheet().moveTo(side, r, PairSheet::FirstGameCol + g);
                    for (char ch : std::to_string(120 + r * 7 + g * 3 + side + i % 5))
                        entry.sheet().key(ch);
                    entry.sheet().key('\r');
                }
        entry.sheet().autoCalculate();
    }
    // These pointers point into entry, which must outlive the timed loop.
    std::vector<const PairSheet*> sheets;
    for (int i = 0; i < entry.pairCount(); ++i)
        sheets.push_back(&entry.sheet(i));
    const League start = league;
    NoQuestions questions;
    for (auto _ : state) {
        // The league is restored to the unposted week outside the timing, so every post starts
        // from the same state.
        state.PauseTiming();
        league = start;
        state.ResumeTiming();
        PostWeek(league, sheets, questions);
        benchmark::DoNotOptimize(league.Teams[1][TeamLine::WonCur]);
    }
    // Every team bowled its six games and every bowler in the lineup has them counted.
    for (int t = 1; t <= league.NumTeams; ++t) {
        // Only team totals and the first lineup position are checked, each needing exactly 6 more
        // games than before posting.
        if (league.Teams[t][TeamLine::GamesBowled] != start.Teams[t][TeamLine::GamesBowled] + 6 ||
            league.Bowlers(1, t)[BowlerLine::Games] != start.Bowlers(1, t)[BowlerLine::Games] + 6) {
            state.SkipWithError("the week was not posted whole");
            return;
        }
    }
}
BENCHMARK(PostFullWeek)->Unit(benchmark::kMillisecond);

} // namespace
