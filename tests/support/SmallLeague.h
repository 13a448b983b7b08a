#pragma once
// The small posted league of the report suites: four teams of three bowlers, three subs (one of
// them a BLIND placeholder) and a lane schedule of eight weeks, with weeks 1 and 2 posted from
// their games as score entry posts them. Small enough to read a whole printout of it by eye.

#include <functional>
#include <string>

#include "store/League.h"

namespace tolvane::test {

// The games of a posted week as a score file gives them ("team,row,g1,g2,g3" lines).
std::string smallLeagueGames(int week);

// Builds the league's record files and "Lanes.Tvk" in `folder` and returns the working state after
// week `weeksPosted` (0..2) has been posted. The week's team order is that week's pairing.
// `rules`, when given, changes the league's constants before any week is posted.
League buildSmallLeague(const fs::path& folder, int weeksPosted = 2,
                        const std::function<void(LeagueConstants&)>& rules = {});

} // namespace tolvane::test
