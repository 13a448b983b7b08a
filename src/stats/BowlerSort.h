#pragma once
// The ranked bowler lists of the sorts window's "Print && Sort &Bowlers" menu: thirteen keys,
// six of the week and seven of the season, over the regular bowlers and (when asked) the subs,
// filtered by sex class, games bowled, a threshold and pre-bowling as the sort options say.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "reports/RecapCommon.h"
#include "stats/SortOptions.h"
#include "stats/StatsCommon.h"
#include "store/LeagueConstants.h"
#include "store/WeekState.h"

namespace tolvane {

struct BowlerSortItem {
    int item = 0; // 1..13, the menu's order; 1..6 the week's, 7..13 the season's
    const char* menuText;
    const char* title;
    const char* subtitle;
};
std::span<const BowlerSortItem> bowlerSortItems();
const BowlerSortItem* findBowlerSortItem(int item);

// One entry of a bowler list: a person (a regular bowler by team and position, a sub by its
// place) with a key. A game sort may list one person once for every game.
struct BowlerSortEntry {
    int recNo = 0;
    RankKey key;
    float value = 0;  // the key as one figure (what most items print)
    int team = 0;     // a regular bowler's team; 0 for a sub
    int position = 0; // a regular bowler's position; a sub's place + 1000
    bool isSub() const { return position > 999; }
};

// The entries that pass the item's key test and the options' filters, in roster order (regular
// bowlers team by team, then the subs), placeholders left out.
std::vector<BowlerSortEntry> bowlerSortEntries(const WeekState& week, const LeagueConstants& c,
                                               const RecapNames& names, const SortOptions& options,
                                               int item);

// The entries ranked in the options' direction; of equal keys the later entry comes first.
std::vector<BowlerSortEntry> rankBowlers(std::vector<BowlerSortEntry> entries,
                                         const SortOptions& options);

// The printed list; nothing when no one passes the filters (the caller says "Nothing to
// print") or the item is not one.
std::optional<std::string> bowlerSortReport(const WeekState& week, const LeagueConstants& c,
                                            const RecapNames& names, const SortOptions& options,
                                            int item);

inline constexpr const char* NothingToPrint = "Nothing to print";

} // namespace tolvane
