/*
 * Sizes every line vector to capacity plus one, filled with empty lines.
 */
#include "store/WeekState.h"

namespace tolvane {

WeekState::WeekState()
    : Teams(MaxTeams + 1, emptyTeamLine()), Subs(MaxSubs + 1, emptyBowlerLine()),
      m_bowlers((MaxTeams + 1) * (MaxPositions + 1), emptyBowlerLine()) {}

} // namespace tolvane
