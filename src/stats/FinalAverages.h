#pragma once
// The final averages: the season's list of everyone who bowled enough games, in alphabetical
// order, with pins, games and average, and (in the long layouts) the social security number,
// birthday and membership card of each.

#include <string>

#include "reports/RecapCommon.h"
#include "stats/MostImproved.h"
#include "store/LeagueConstants.h"
#include "store/WeekState.h"

namespace tolvane {

enum class FinalLayout { SsAndBirthday, SsNoBirthday, TwoWide };

struct FinalAverageOptions {
    int which = AllClasses;
    FinalLayout layout = FinalLayout::SsAndBirthday;
    bool withHeading = true;    // the league heading block, else the name and the season
    bool showHiddenSubs = true; // subs hidden from the roster (not those removed) are listed
    bool useNicknames = false;  // for this list only; the league's setting is not changed
    bool noSsNumber = true;     // "Do not print Social Security #"
    int minGames = 21;
};

// The birthday as the list prints it: "mm-dd-yyyy", "00-00-0000" when there is none.
std::string finalBirthday(std::string_view stored);

std::string PrintFinalAverages(const WeekState& week, const LeagueConstants& c,
                               const RecapNames& names, const FinalAverageOptions& o,
                               std::string_view versionStr);

} // namespace tolvane
