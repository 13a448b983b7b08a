#pragma once
// A pair's points of the week, step by step: each game and the series on the deciding figures,
// the head-to-head match points, the team high-game and margin bonuses, the scratch points of a
// scratch-and-handicap league and the individual high-game bonus. Posting books the sum of the
// steps and Explain shows the steps, so what is explained is what is posted.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "store/LeagueConstants.h"
#include "store/Lines.h"

namespace tolvane {

// The four points of one pair (or of one head-to-head row): "lost" counts what the opponent won.
struct PairPoints {
    float leftWon = 0, leftLost = 0, rightWon = 0, rightLost = 0;
    bool operator==(const PairPoints&) const = default;
    PairPoints& operator+=(const PairPoints& o);
};

// Books `points` for a result: to the side that won it, half to each on a tie (both marked).
void awardPoints(PairPoints& p, bool top, bool bottom, float points);

// Who takes one game or the series on two figures: the higher figure, both on equal figures,
// nobody while it is not `decided`. Against the league's vacant team (`vacantSide` 0 top,
// 1 bottom; -1 none) the vacant team takes it only with the higher figure.
std::pair<bool, bool> decideResult(float top, float bottom, bool decided, int vacantSide = -1);

// The figures one team of a pair is judged on.
struct TeamWeekFigures {
    std::array<float, 6> games{}; // the team's scratch games
    std::array<float, 6> hcps{};  // its team handicap of each game (0 in a scratch league)
    std::array<bool, 7> marked{}; // the won marks of the games and (index 6) the series
    float indBonus = 0;           // the individual high-game bonus its bowlers took
};

struct PairWeekFigures {
    int games = 3;
    std::array<TeamWeekFigures, 2> teams{}; // top, bottom
    // The scratch results of the games and (6) the series, paid in a scratch-and-handicap league.
    std::array<std::pair<bool, bool>, 7> scratch{};
    PairPoints match;    // the head-to-head rows' points summed (a match-point league)
    int vacantSide = -1; // the league's vacant team: 0 top, 1 bottom, -1 neither
    // False when the head-to-head points and the individual bonus are not known (a posted week,
    // whose rows are not kept by pair).
    bool rowsKnown = true;
};

// One step: what was decided, the two figures compared (when there were two) and the points.
struct PointsStep {
    std::string what;
    bool compared = false;
    float top = 0, bottom = 0;
    PairPoints points;
    // Paid after the won-lost the secretary may type by hand, so never typed over.
    bool paidOnTop = false;
};

struct PairWeekPoints {
    bool fieldSystem = false; // the game points are ranked over the whole league, not by pair
    int vacantSide = -1;      // as in the figures
    std::vector<PointsStep> steps;
    // The steps' points added in their order: those before the won-lost typed by hand, or those
    // paid on top.
    PairPoints sum(bool paidOnTop) const;
};

PairWeekPoints pairWeekPoints(const LeagueConstants& c, const PairWeekFigures& f);

// The figures of a posted pair from its two team lines' games and handicaps, the won marks
// decided as score entry decides them. `vacantSide` as for decideResult.
PairWeekFigures postedWeekFigures(const LeagueConstants& c, const TeamLine& top,
                                  const TeamLine& bottom, int vacantSide);

} // namespace tolvane
