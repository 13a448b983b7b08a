#pragma once
// The ranked team lists of the sorts window's "Print && Sort &Teams" menu: ten keys, each a
// figure of the week or of the season, every team ranked high to low.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "reports/RecapCommon.h"
#include "store/LeagueConstants.h"
#include "store/WeekState.h"

namespace tolvane {

struct TeamSortItem {
    int item = 0;         // 1..10, the menu's order
    const char* menuText; // the menu item
    const char* title;    // the printed title
};
// The ten keys in menu order.
std::span<const TeamSortItem> teamSortItems();
const TeamSortItem* findTeamSortItem(int item);

// The team's key for an item (1..10); 0 for an item that is not one.
float teamSortKey(const WeekState& week, const LeagueConstants& c, int team, int item);

struct RankedTeam {
    int team = 0; // the team's place in the week's lines
    float key = 0;
};
// Every team with its key, highest first; of equal keys the later team comes first.
std::vector<RankedTeam> rankTeams(const WeekState& week, const LeagueConstants& c, int item);

// The printed list: "Team Name" and the title, then one line per team: the place, the team's
// name led out with dots to column 74 and the key ending at column 79. Nothing for an item that
// is not one.
std::optional<std::string> teamSortReport(const WeekState& week, const LeagueConstants& c,
                                          const RecapNames& names, int item);

// The week's highest game of a team or person over the session's games (0 when none), with a
// handicap added to each game that was bowled.
float highestGame(const std::array<float, 46>& line, int firstGame, int games, float handicap = 0);

} // namespace tolvane
