// The standing sheet of a full-size league: 58 teams of 15 bowlers, 100 subs, a season's lane
// schedule and a filled high-score table. Building it (names and lanes read from the league's
// files, as the Print menu does) must stay well under what a user notices (50 ms). The baseline
// formats the same figures into columns without any of the sheet's rules.
//
// The split-season window rebuilds its preview on every click: the week copied, the chosen
// zeroings applied and the sheet built. Its baseline is the sheet alone on the same league.
//
// The standing sheet's configuration window does the same after every change: one option of the
// team list clicked (its rules applied to the window's copy of the league), then the whole sheet
// built again from that copy. Its baseline is the sheet built once from the league.
#include <benchmark/benchmark.h>

#include "reports/StandingSheet.h"
#include "reports/StandingSheetConfig.h"
#include "scoring/HighScores.h"
#include "season/SplitSeason.h"
#include "setup/Schedule.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "support/LeagueBuilder.h"

using namespace tolvane;

namespace {

struct FullLeague {
    test::TempFolder folder;
    League league;

    FullLeague() {
        test::LeagueBuilder builder(folder.path());
        builder.teams(58, 15);
        for (int s = 1; s <= 100; ++s)
            builder.sub({"Sub", std::to_string(s), s % 2 + 1, 150});
        league = builder.build();
        LeagueConstants& c = league.constants;
        c.setGamesPerSession(3);
        c.setWeeksInSeason(32);
        c.setScheduleWeeksToPrint(3);
        c.setPrintSeasonAndLastWeekHighs(1);
        c.setHighsToPrint(5);
        league.WeekNo = 10;
        league.StartLane = 1;
        league.TeamHighsKind = 3;
        league.TotalAverages = 1;
        league.TotalHandicaps = 1;
        league.Comments = "Banquet in May.\r\nDues by Friday.";
        for (int t = 1; t <= 58; ++t) {
            TeamLine& team = league.Teams[t];
            team[TeamLine::WonYear] = static_cast<float>((t * 7) % 31);
            team[TeamLine::LostYear] = 30 - team[TeamLine::WonYear];
            team[TeamLine::WonCur] = static_cast<float>(t % 4);
            team[TeamLine::LostCur] = 3 - team[TeamLine::WonCur];
            team[TeamLine::GamesBowled] = 30;
            for (int p = 1; p <= 15; ++p) {
                BowlerLine& b = league.Bowlers(p, t);
                for (int g = 0; g < 3; ++g)
                    b[BowlerLine::Game1 + g] = static_cast<float>(120 + (t * 13 + p * 7 + g) % 130);
                b[BowlerLine::ScrSeries] =
                    b[BowlerLine::Game1] + b[BowlerLine::Game1 + 1] + b[BowlerLine::Game1 + 2];
                b[BowlerLine::Games] = 30;
                b[BowlerLine::TotalPins] = b[BowlerLine::ScrSeries] * 10;
                b[BowlerLine::CurAvg] = b[BowlerLine::TotalPins] / 30;
                b[BowlerLine::CurHcp] = 20;
                team[TeamLine::PinsScr] += b[BowlerLine::TotalPins];
            }
            team[TeamLine::PinsHcp] = team[TeamLine::PinsScr] + 3000;
        }
        UpdateHighTable(league, c);
        OrderHighTable(league, c);
        const Schedule schedule =
            Schedule::build(makeRoundRobin(58), 58, 32, "09-05-2024", 7, false, 1);
        if (!schedule.write(folder.path() / LanesFileName).empty()) std::abort();
    }
};

FullLeague& fullLeague() {
    static FullLeague league;
    return league;
}

void StandingSheetFullLeague(benchmark::State& state) {
    const League& league = fullLeague().league;
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string rtf = standingSheetForLeague(league).rtf();
        size = rtf.size();
        benchmark::DoNotOptimize(rtf.data());
    }
    // The work succeeded: the sheet holds the last team and the last sub.
    const std::string text = richSheetText(standingSheetForLeague(league).rtf());
    if (text.find("#[58] Team 58") == std::string::npos || text.find("Sub 99") == std::string::npos)
        state.SkipWithError("the sheet is missing teams or subs");
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(StandingSheetFullLeague)->Unit(benchmark::kMillisecond);

// The same figures formatted into columns, one line per team and per bowler.
void StandingSheetFullLeague_Baseline(benchmark::State& state) {
    const League& league = fullLeague().league;
    for (auto _ : state) {
        std::string out;
        for (int t = 1; t <= league.NumTeams; ++t) {
            const TeamLine& team = league.Teams[t];
            out += rightJustify(numberDigits(team[TeamLine::WonYear]), 5) +
                   rightJustify(numberDigits(team[TeamLine::LostYear]), 5) +
                   rightJustify(numberDigits(team[TeamLine::PinsHcp]), 6) + "\r\n";
            for (int p = 1; p <= league.BowlersPerTeam; ++p) {
                const BowlerLine& b = league.Bowlers(p, t);
                out += rightJustify(numberDigits(b[BowlerLine::TotalPins]), 5) +
                       rightJustify(numberDigits(b[BowlerLine::Games]), 3) +
                       rightJustify(numberDigits(Fix(b[BowlerLine::CurAvg])), 3) + "\r\n";
            }
        }
        benchmark::DoNotOptimize(out.data());
        if (out.empty()) state.SkipWithError("nothing formatted");
    }
}
BENCHMARK(StandingSheetFullLeague_Baseline)->Unit(benchmark::kMillisecond);

// One click in the split window: every zeroing box on, then the preview rebuilt.
void SplitPreviewFullLeague(benchmark::State& state) {
    SplitSeason split(fullLeague().league);
    for (SplitBox box : {SplitBox::ZeroSeason, SplitBox::ZeroPins, SplitBox::ZeroTeamHighs,
                         SplitBox::ZeroTeamTable, SplitBox::ZeroBowlerTable, SplitBox::ZeroPoints})
        split.set(box, true);
    std::string text;
    for (auto _ : state) {
        const std::string rtf = split.previewSheet().rtf();
        benchmark::DoNotOptimize(rtf.data());
        text = rtf;
    }
    // The work succeeded: the preview holds every team, their won column zeroed.
    const League zeroed = split.preview();
    if (richSheetText(text).find("#[58] Team 58") == std::string::npos ||
        zeroed.Teams[58][TeamLine::WonYear] != 0 || zeroed.Teams[58][TeamLine::PinsScr] != 0)
        state.SkipWithError("the preview is missing teams or was not zeroed");
}
BENCHMARK(SplitPreviewFullLeague)->Unit(benchmark::kMillisecond);

void SplitPreviewFullLeague_Baseline(benchmark::State& state) {
    const League& league = fullLeague().league;
    for (auto _ : state) {
        const std::string rtf = standingSheetForLeague(league).rtf();
        benchmark::DoNotOptimize(rtf.data());
        if (rtf.empty()) state.SkipWithError("no sheet");
    }
}
BENCHMARK(SplitPreviewFullLeague_Baseline)->Unit(benchmark::kMillisecond);

// One change in the configuration window: "Remove team averages" toggled, the preview rebuilt.
void ConfigPreviewFullLeague(benchmark::State& state) {
    StandingSheetConfig config(fullLeague().league);
    std::string rtf;
    int changes = 0;
    for (auto _ : state) {
        config.clickTeamList({TeamListClick::Item, NoAveragesItem});
        rtf = config.preview(PreviewPart::WholeSheet).rtf();
        benchmark::DoNotOptimize(rtf.data());
        ++changes;
    }
    // The work succeeded: the option follows the clicks, and the sheet holds every team and sub.
    const bool on = config.teamList().items[NoAveragesItem];
    const bool wasOn = fullLeague().league.constants.NoTeamAverages() != 0;
    const std::string text = richSheetText(rtf);
    if (on != (wasOn != (changes % 2 == 1)) || text.find("#[58] Team 58") == std::string::npos ||
        text.find("Sub 99") == std::string::npos)
        state.SkipWithError("the change was not taken or the preview is missing teams or subs");
}
BENCHMARK(ConfigPreviewFullLeague)->Unit(benchmark::kMillisecond);

void ConfigPreviewFullLeague_Baseline(benchmark::State& state) {
    const League& league = fullLeague().league;
    for (auto _ : state) {
        const std::string rtf = standingSheetForLeague(league).rtf();
        benchmark::DoNotOptimize(rtf.data());
        if (rtf.empty()) state.SkipWithError("no sheet");
    }
}
BENCHMARK(ConfigPreviewFullLeague_Baseline)->Unit(benchmark::kMillisecond);

} // namespace
