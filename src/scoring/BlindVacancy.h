#pragma once
// What an absent bowler, an empty position and the league's vacant team score. Blind and vacancy
// games are entered negative: they count for the team but not for the person.

#include <optional>

#include "store/LeagueConstants.h"

namespace tolvane {

// The blind score of a bowler with this average (whole part taken), by BlindMalePins for odd sex
// codes, else BlindFemalePins, read as:
//   .01 .. .49  drop that fraction of the average (150 at .1 -> 135);
//   .5 .. 1     that fraction of the average (150 at .9 -> 135);
//   other       drop that many pins (150 at 10 -> 140).
// Never below 0, so that its negated entry can never read as a game really bowled.
float blindScore(const LeagueConstants& c, float average, int sexCode);

// The numbers an empty position gets; the score is negative. The average and handicap are set
// only where the league asks for them.
struct VacancyValues {
    float score = 0;
    std::optional<float> average;
    std::optional<float> handicap; // when set, the entry-time handicap rule is skipped
};

// The "V" key of score entry: the set handicap when VacantMaleSetHdcp / VacantFemaleSetHdcp is
// 1, the score as the average when VacantAvgIsScore is 1.
VacancyValues vacancyKeyValues(const LeagueConstants& c, int sexCode);

// A row whose bowler is named "Vacancy Male" or "Vacancy Female": the score in every game, the
// score as the average, and the vacancy handicap when the team handicap is the bowlers' sum
// (method 2).
VacancyValues vacancyRowValues(const LeagueConstants& c, int sexCode);

// A game of the league's vacant team against an opposing bowler's average: the average less the
// allowance (VacantTeamWithinPins as pins when above 1, else as a fraction of the average, whole
// part), never below 0; the series is that game in every game of the session.
struct VacantTeamScore {
    float game = 0;
    float series = 0;
};
VacantTeamScore vacantTeamScore(const LeagueConstants& c, float opposingAverage);

} // namespace tolvane
