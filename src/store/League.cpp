#include "store/League.h"

#include <algorithm>

namespace tolvane {

void League::InitArrays() {
    static_cast<WeekState&>(*this) = WeekState{};
    TeamOrder.assign(MaxTeams + 3, 0);
    for (auto& row : LineupFlags)
        row.fill(0);
    WeekStartLane = 0;
}

void League::resetTeamOrder() {
    TeamOrder.assign(MaxTeams + 3, 0);
    for (int i = 1; i <= NumTeams; ++i)
        TeamOrder[i] = static_cast<std::int16_t>(i);
}

void League::RefreshLastTeamRecNo() {
    int highest = constants.LastTeamRecNo();
    for (int t = 1; t <= NumTeams; ++t)
        highest = std::max(highest, static_cast<int>(Teams[t][TeamLine::RecNo]));
    constants.setLastTeamRecNo(static_cast<std::int16_t>(highest));
}

void League::RefreshLastBowlerRecNo() {
    int highest = constants.LastBowlerRecNo();
    for (int t = 1; t <= NumTeams; ++t)
        for (int p = 1; p <= BowlersPerTeam; ++p)
            highest = std::max(highest, static_cast<int>(Bowlers(p, t)[BowlerLine::RecNo]));
    for (int s = 1; s <= NumSubs; ++s)
        highest = std::max(highest, static_cast<int>(Subs[s][BowlerLine::RecNo]));
    constants.setLastBowlerRecNo(static_cast<std::int16_t>(highest));
}

} // namespace tolvane
