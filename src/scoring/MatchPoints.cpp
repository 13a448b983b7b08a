/*
 * Computes the head-to-head points of one match row. Each game goes to the higher score with the
 * row handicap added. When the league gives blind matches to the winner, a game with a blind or
 * vacancy score is decided by the pair's won marks instead. A vacant pair compares absolute scores
 * with no handicap, and ties go to the top row. Series points are added only when the league pays
 * them. The file-local award helper books every result on both sides, so for every point one side
 * wins, the other side loses one.
 */
#include "scoring/MatchPoints.h"

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace {

using Result = MatchRowPoints::Result;

// Every point won by one side is lost by the other. A tie splits the points in half four ways:
// with 2 points per game, each side books 1 won and 1 lost. None books nothing.
void award(MatchRowPoints& p, Result r, float points) {
    switch (r) {
    case Result::Top:
        p.topWon += points;
        p.bottomLost += points;
        break;
    case Result::Bottom:
        p.bottomWon += points;
        p.topLost += points;
        break;
    case Result::Tie:
        p.topWon += points / 2;
        p.topLost += points / 2;
        p.bottomWon += points / 2;
        p.bottomLost += points / 2;
        break;
    case Result::None:
        break;
    }
}

Result compare(float top, float bottom) {
    if (top > bottom) return Result::Top;
    if (bottom > top) return Result::Bottom;
    return Result::Tie;
}

} // namespace

MatchRowPoints matchRowPoints(const LeagueConstants& c, const MatchRow& row, bool vacantPair) {
    MatchRowPoints p;
    // A team handicap method of 1 means no handicap is added, and a vacant pair never adds one.
    const bool useHcp = c.teamHdcpMethodRead() != 1 && !vacantPair;
    const float e = useHcp ? row.topHcp : 0.0f;
    const float f = useHcp ? row.bottomHcp : 0.0f;
    const float perGame = static_cast<float>(c.IndPointsPerGame());
    const float perSeries = static_cast<float>(c.IndPointsPerSeries());
    // The row arrays hold six games, so a larger setting is cut to six.
    const int games = std::clamp<int>(c.GamesPerSession(), 0, 6);
    for (int g = 0; g < games; ++g) {
        const float top = row.topGames[g];
        const float bottom = row.bottomGames[g];
        Result r;
        // A negative game is a blind or vacancy score. With neither side marked the result is
        // None, and nobody gets points for that game.
        if (c.BlindMatchPointToWinner() == 1 && (top < 0 || bottom < 0)) {
            const bool t = row.topMarked[g], b = row.bottomMarked[g];
            r = t && b ? Result::Tie : t ? Result::Top : b ? Result::Bottom : Result::None;
        } else if (vacantPair) {
            // Absolute values are compared so a negative vacancy score counts by its pins. Equal
            // scores go to the top row.
            r = std::fabs(top) >= std::fabs(bottom) ? Result::Top : Result::Bottom;
        } else {
            r = compare(std::fabs(top) + e, std::fabs(bottom) + f);
        }
        p.games[g] = r;
        award(p, r, perGame);
    }
    if (perSeries > 0) {
        const float gps = static_cast<float>(c.GamesPerSession());
        // The series handicap is the per-game handicap times the games per session. For example, a
        // handicap of 20 over 3 games adds 60.
        const float l = row.topSeries + e * gps;
        const float o = row.bottomSeries + f * gps;
        if (vacantPair) {
            // A tie gives both bowlers the full points.
            if (l >= o)
                p.topWon += perSeries;
            else
                p.topLost += perSeries;
            if (l <= o)
                p.bottomWon += perSeries;
            else
                p.bottomLost += perSeries;
            // The result is kept only to colour the preview; the points were booked just above.
            p.series = l > o ? Result::Top : l < o ? Result::Bottom : Result::Tie;
        } else {
            p.series = compare(l, o);
            award(p, p.series, perSeries);
        }
    }
    return p;
}

} // namespace tolvane
