#pragma once
// Bowler handicaps from averages, in single precision as the league files store them.

#include "store/LeagueConstants.h"

namespace tolvane {

// Base and percentage by sex: odd sex codes (adult and junior male) use the male figures.
struct HandicapRule {
    int base;
    float pct;
};
HandicapRule handicapRule(const LeagueConstants& c, int sexCode);

// The largest handicap a bowler of this sex code may have: codes 2 and 4 use the female cap,
// every other code the male one.
int maxHandicap(const LeagueConstants& c, int sexCode);

// A regular bowler's handicap for an average: Fix(pct * (base - Fix(avg))), raised to the minimum
// (or the full negative difference when negative handicaps are allowed), capped, 0 for no average.
float bowlerHandicap(const LeagueConstants& c, float average, int sexCode);

} // namespace tolvane
