#pragma once
// The full-size league the benchmarks share: 58 teams of 15, 100 subs, six games bowled by every
// bowler, averages and handicaps with fractions as a season produces them, and a high table with
// every place taken. Written to a folder with its record files, so the week can be saved, loaded
// and opened as the program does.

#include <string>

#include "store/League.h"
#include "support/LeagueBuilder.h"

namespace tolvane::bench {

inline League fullLeague(const fs::path& folder) {
    test::LeagueBuilder builder(folder);
    builder.teams(MaxTeams, MaxPositions);
    for (int s = 1; s <= MaxSubs; ++s)
        builder.sub({"Sub", std::to_string(s), s % 2 + 1, 140.0f + static_cast<float>(s % 40)});
    League league = builder.build();
    league.BowlersBowling = 9;
    league.constants.setGamesPerSession(6);
    league.WeekNo = 30;
    league.DateBowled = "03-27-2025";
    unsigned pins = 7;
    auto game = [&pins] { return static_cast<float>(100 + (pins = (pins * 37 + 11) % 200)); };
    auto bowl = [&](BowlerLine& b) {
        float series = 0;
        for (int g = 0; g < 6; ++g)
            series += (b[BowlerLine::Game1 + g] = game());
        b[BowlerLine::ScrSeries] = series;
        b[BowlerLine::Games] = 174;
        b[BowlerLine::TotalPins] = 174 * 150 + series;
        b[BowlerLine::CurAvg] = b[BowlerLine::TotalPins] / b[BowlerLine::Games];
        b[BowlerLine::PriorAvg] = b[BowlerLine::CurAvg] - 0.37f;
        b[BowlerLine::CurHcp] = (220 - b[BowlerLine::CurAvg]) * 0.9f;
        b[BowlerLine::HiGameScr] = 279;
        b[BowlerLine::HiSerScr] = 733;
        b[BowlerLine::PaidToDate] = 412.5f;
    };
    for (int t = 1; t <= league.NumTeams; ++t) {
        float teamSeries = 0;
        for (int p = 1; p <= league.BowlersPerTeam; ++p) {
            bowl(league.Bowlers(p, t));
            teamSeries += league.Bowlers(p, t)[BowlerLine::ScrSeries];
        }
        TeamLine& team = league.Teams[t];
        for (int g = 0; g < 6; ++g)
            team[TeamLine::Game1 + g] = teamSeries / 6;
        team[TeamLine::ScrSeries] = teamSeries;
        team[TeamLine::WonYear] = 61.5f;
        team[TeamLine::LostYear] = 42.5f;
        team[TeamLine::PinsScr] = teamSeries * 30;
    }
    for (int s = 1; s <= league.NumSubs; ++s)
        bowl(league.Subs[s]);
    for (int c = 1; c <= HighTable::Categories; ++c)
        for (int k = 1; k <= HighTable::Ranks; ++k)
            league.HighTable.at(c, k) = {static_cast<std::int16_t>(c * 20 + k),
                                         static_cast<std::int16_t>(300 - k)};
    league.Comments = "Full-size league for the benchmarks";
    return league;
}

} // namespace tolvane::bench
