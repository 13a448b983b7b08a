#pragma once
// Team handicaps per game by the league's TeamHdcpMethod:
//   1 scratch, no team handicap;
//   2 the sum of the bowlers' handicaps;
//   3 (TeamHdcpBase - the team's average sum) x TeamHdcpPct;
//   4 only the team with the lower average sum gets the difference x TeamHdcpPct.
// The part of an average sum above FullHdcpAbovePins counts at full value (999 or less than 1:
// not used). All arithmetic in float, truncated.

#include <array>
#include <optional>
#include <utility>

#include "store/LeagueConstants.h"

namespace tolvane {

// Method 2: the handicap sum, lowered to MaxTeamHdcp when that is above 0.
float teamHandicapMethod2(const LeagueConstants& c, float handicapSum);

// Method 3 for one game. Nothing when the team's scratch series is 0 (a team that has not bowled
// keeps what it had). Above FullHdcpAbovePins the excess lowers the handicap pin for pin. Bounded
// by MinTeamHdcp and MaxTeamHdcp (when above 0).
std::optional<float> teamHandicapMethod3(const LeagueConstants& c, float averageSum,
                                         float scratchSeries);

// Method 4 for one game: (top, bottom) handicaps from the two average sums. Only the lower sum
// gets a handicap; where FullHdcpAbovePins lies between the sums (or equals one) the part of the
// difference above it counts in full. Lowered to MaxTeamHdcp when above 0; no minimum.
std::pair<float, float> teamHandicapMethod4(const LeagueConstants& c, float topSum,
                                            float bottomSum);

// One team of a pair as the score entry window holds it: per game the sum over its bowlers (the
// average sums for methods 3 and 4, the handicap sums for method 2), the team's scratch series,
// and the team handicap of each game.
struct TeamGames {
    std::array<float, 6> sums{};
    float scratchSeries = 0;
    std::array<float, 6> handicaps{};
};

// The team handicap of every game of the session (GamesPerSession) for both teams of a pair, by
// the league's method. Method 1 leaves the handicaps as they are; method 3 leaves a team that has
// not bowled as it is.
void computeTeamHandicaps(const LeagueConstants& c, TeamGames& top, TeamGames& bottom);

// The minimum team average (MinTeamAvgPins above 0): when the team's average sum shown for the
// current game is below it, that sum and the sums of every game become MinTeamAvgPins and the
// handicaps are computed again by method 3. Returns true when it applied.
bool applyMinimumTeamAverage(const LeagueConstants& c, float& shownAverageSum, TeamGames& team);

// The team handicap per game of the two teams of a pair before they bowl, as score entry will
// apply it from the bowlers' average cells: `topAverages` and `bottomAverages` are the sums of the
// whole averages of the teams' bowlers, `topHandicaps` and `bottomHandicaps` the sums of their
// handicaps (method 2). Method 3 takes the minimum team average into account; method 1 gives 0.
std::pair<float, float> pairTeamHandicaps(const LeagueConstants& c, float topAverages,
                                          float bottomAverages, float topHandicaps,
                                          float bottomHandicaps);

} // namespace tolvane
