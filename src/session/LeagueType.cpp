/*
 * Sets or tests the four bowler-category flags of a league's constants.
 */
#include "session/LeagueType.h"

namespace tolvane {

void applyLeagueType(LeagueConstants& c, LeagueType type) {
    // Every flag is written, so earlier values never survive. For example, AllFemale sets adult
    // females to 1 and the other three to 0, while AdultJunior sets all four to 1.
    const bool all = type == LeagueType::AdultJunior;
    c.setHasAdultMales(type == LeagueType::Mixed || type == LeagueType::AllMale || all ? 1 : 0);
    c.setHasAdultFemales(type == LeagueType::Mixed || type == LeagueType::AllFemale || all ? 1 : 0);
    c.setHasJuniorMales(all ? 1 : 0);
    c.setHasJuniorFemales(all ? 1 : 0);
}

// True only when all four flags are zero, so any nonzero value counts as set.
bool leagueTypeMissing(const LeagueConstants& c) {
    return c.HasAdultMales() == 0 && c.HasAdultFemales() == 0 && c.HasJuniorMales() == 0 &&
           c.HasJuniorFemales() == 0;
}

} // namespace tolvane
