#pragma once
// The most improved bowlers: everyone's average against the average they entered the season
// with, the biggest gain first, in two columns.

#include <string>

#include "reports/RecapCommon.h"
#include "store/LeagueConstants.h"
#include "store/WeekState.h"

namespace tolvane {

// Which people a statistics list takes: one sex class (1..4) or everyone (5).
inline constexpr int AllClasses = 5;
// The class options as the windows caption them, classes 1..5.
const char* classCaption(int which);
// Whether the league has the class (everyone always).
bool leagueHasClass(const LeagueConstants& c, int which);

struct MostImprovedOptions {
    int which = AllClasses;
    int minGames = 21;          // "Ignore Scores Lower Than" .. "Games"
    bool includeSubs = false;   // subs that are not hidden follow the regular bowlers
    bool includeNoBook = false; // people without an entering average are listed at -99
    bool useNicknames = false;
    bool decimals = false; // the gain with four decimals, which breaks most ties

    // The window as it opens: the league's class (everyone when it has none or lacks it), its
    // nickname and decimals settings.
    static MostImprovedOptions fromConstants(const LeagueConstants& c);
    // OK: the class, the decimals and the nicknames become the league's settings. True when the
    // record changed.
    bool store(LeagueConstants& c) const;
};

std::string PrintMostImproved(const WeekState& week, const LeagueConstants& c,
                              const RecapNames& names, const MostImprovedOptions& o);

} // namespace tolvane
