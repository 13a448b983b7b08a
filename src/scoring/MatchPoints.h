#pragma once
// Head-to-head points of the match point system: the bowler on row r of the top team bowls against
// row r of the bottom team. Posting awards these points and score entry previews them, both
// through this one function, so the preview shows what posting will award.
#include <array>

#include "store/LeagueConstants.h"

namespace tolvane {

// One head-to-head row. Games as entered (negative for a blind or vacancy), series the sum of
// their absolute values, handicaps from the rows' handicap cells. teamMarks are the won marks of
// the pair for each game: top marked only, bottom marked only, both (tie) or neither.
struct MatchRow {
    std::array<float, 6> topGames{};
    std::array<float, 6> bottomGames{};
    float topSeries = 0;
    float bottomSeries = 0;
    float topHcp = 0;
    float bottomHcp = 0;
    std::array<bool, 6> topMarked{};
    std::array<bool, 6> bottomMarked{};
};

// Points of one row for each side; per game who took it (for the preview's colours).
struct MatchRowPoints {
    float topWon = 0, topLost = 0, bottomWon = 0, bottomLost = 0;
    enum class Result { None, Top, Bottom, Tie };
    std::array<Result, 6> games{};
    Result series = Result::None;
};

// The points of one row. vacantPair: one team of the pair is the league's vacant team, which
// turns off handicaps and gives ties to the top row.
MatchRowPoints matchRowPoints(const LeagueConstants& c, const MatchRow& row, bool vacantPair);

} // namespace tolvane
