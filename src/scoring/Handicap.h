#pragma once
// Bowler handicaps from averages, in single precision as the league files store them. Score
// entry, posting, the score sheets and the recompute commands all take handicaps from here.

#include "store/LeagueConstants.h"
#include "store/Lines.h"

namespace tolvane {

// Base and percentage by sex: odd sex codes (adult and junior male) use the male figures.
struct HandicapRule {
    int base;
    float pct;
};
HandicapRule handicapRule(const LeagueConstants& c, int sexCode);

// The largest handicap a bowler of this sex code may have: codes 2 and 4 use the female cap,
// every other code (0 included) the male one.
int maxHandicap(const LeagueConstants& c, int sexCode);

// The one handicap rule every handicap starts from: Fix(pct * (base - Fix(average))), every step
// in float. Negative for an average above the base. Score entry, posting and the printed
// handicap table all take their figures from here, so the table on the wall shows what the
// program applies.
float percentHandicap(const HandicapRule& rule, float average);

// A regular bowler's handicap for an average: Fix(pct * (base - Fix(avg))); with MinBowlerHdcp
// -99 an average above the base gives the full negative difference, otherwise the handicap is
// raised to MinBowlerHdcp (and is 0 for an average whose whole part is 0); then capped by sex,
// and 0 for no average.
float bowlerHandicap(const LeagueConstants& c, float average, int sexCode);

// Posting: a regular bowler's CurHcp from CurAvg and PriorHcp from PriorAvg.
void postBowlerHandicap(const LeagueConstants& c, BowlerLine& line);

// Posting: a sub's handicaps. They are recomputed only while the sub has a current average; with
// negative handicaps allowed only the current one gets the full negative difference, and only the
// current one is held to the league's maximum for the sub's sex.
void postSubHandicap(const LeagueConstants& c, BowlerLine& line);

// Score entry, for a bowler without an established average: the handicap the row's series gives,
// taking the series over the league's games per session (not the games bowled). 0 for no series.
float entryHandicap(const LeagueConstants& c, float series, int sexCode);

} // namespace tolvane
