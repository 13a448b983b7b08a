#pragma once
// Small leagues for the sorts and statistics suites: people named as the test needs, lines set
// figure by figure.

#include <initializer_list>

#include "reports/RecapCommon.h"
#include "support/LeagueBuilder.h"

namespace tolvane::test {

// Sets a line's week games and series.
inline void setGames(BowlerLine& b, std::initializer_list<float> games) {
    int g = 0;
    float series = 0;
    for (float v : games) {
        b[static_cast<std::size_t>(BowlerLine::Game1 + g++)] = v;
        series += v > 0 ? v : 0;
    }
    b[BowlerLine::ScrSeries] = series;
}

// Sets the season figures: pins, games and the average they give.
inline void setSeason(BowlerLine& b, float pins, float games) {
    b[BowlerLine::TotalPins] = pins;
    b[BowlerLine::Games] = games;
    b[BowlerLine::CurAvg] = games > 0 ? pins / games : 0;
}

} // namespace tolvane::test
