#pragma once
// The arithmetic shown: how a bowler's average and handicap, a blind score, a team handicap and
// a team's points of the week were reached, in words and numbers from the league's own rules.
// Each explanation's result comes from the very function that computes the figure, and its words
// are made from the same terms, so what is explained is what was posted.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "scoring/Averages.h"
#include "scoring/WeekPoints.h"
#include "store/HighTable.h"
#include "store/League.h"
#include "store/LeagueConstants.h"
#include "store/Lines.h"

namespace tolvane {

struct Explanation {
    std::string text; // one sentence: "handicap 27 = 90 % of (200 - 170), cut to whole pins"
    float result = 0; // the figure, as the computing function returns it
};

// The posted average of a line: TotalPins over Games by the league's decimals, the floor, or the
// average kept as entered.
Explanation explainAverage(const LeagueConstants& c, const BowlerLine& line);

// A bowler's handicap for an average (what posting stores as CurHcp from CurAvg).
Explanation explainHandicap(const LeagueConstants& c, float average, int sexCode);

// A sub's current handicap, by the sub's own rule.
Explanation explainSubHandicap(const LeagueConstants& c, const BowlerLine& line);

// The blind score of an absent bowler with this average.
Explanation explainBlindScore(const LeagueConstants& c, float average, int sexCode);

// A team's handicap for one game by the league's method: `sums` are the team's bowlers' figures
// (their handicaps for method 2, their averages for methods 3 and 4), `opponentSum` the
// opponent's average sum (method 4 only), `scratchSeries` the team's series (method 3 leaves a
// team that has not bowled as it is).
Explanation explainTeamHandicap(const LeagueConstants& c, std::span<const float> sums,
                                float opponentSum, float scratchSeries);

// A team's (`side` 0 top, 1 bottom) points of the week from its pair's steps, each step with the
// two figures compared and the points it gave; a field-system league says how the field ranks.
Explanation explainWeekPoints(const LeagueConstants& c, const PairWeekPoints& w, int side);

// A team's points of the posted week against `opponent` (`top`: the team bowled as the pair's
// top team), stepped from the two team lines. Where the posted figure differs (won marks or
// won-lost set by hand, or the rows' match points and the individual bonus, which are not kept
// by pair) a last line says so and gives the posted figure.
std::vector<Explanation> explainPostedWeekPoints(const League& league, int team, int opponent,
                                                 bool top);

// Which of the high-score lists the league prints (`teamHighsKind` the week's setting for teams)
// the team (`group` 0) or person (`group` their sex code 1..4) with record `recNo` holds a place
// in, one line a list, from `table` as posting built it: the place and score, or why there is
// none (`best`, the season's best scratch game, handicap game, scratch series and handicap series,
// against the list's last place; a score given up under the league's one-place rule). The result
// is the place, 0 for none.
std::vector<Explanation> explainHighPlaces(const LeagueConstants& c, const HighTable& table,
                                           int teamHighsKind, int group, int recNo,
                                           const std::array<float, 4>& best);

// explainHighPlaces of a team of the league, or of the person on `line`, with their season bests.
std::vector<Explanation> explainTeamHighPlaces(const League& league, int team);
std::vector<Explanation> explainPersonHighPlaces(const League& league, const BowlerLine& line);

// Everything about one person's line: average, handicap and (for a placeholder) the blind score.
std::vector<Explanation> explainBowler(const LeagueConstants& c, const BowlerLine& line,
                                       LineKind kind);

// The text an Explain box shows: a heading and one explanation a line.
std::string explanationText(const std::string& heading, const std::vector<Explanation>& lines);

} // namespace tolvane
