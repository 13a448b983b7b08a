#pragma once
// The open league: its folder, its constants record and the week's working state, plus the
// per-week arrays that are not saved in the week file (team order and lineup codes).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/LeagueConstants.h"
#include "store/LeagueFolder.h"
#include "store/WeekState.h"

namespace tolvane {

// What the user is told when no record number is left for a new team ("team") or person.
std::string NoRecordNumberLeft(std::string_view what);

class League : public WeekState {
public:
    League() { InitArrays(); }

    fs::path folder; // the league folder; empty when no league is open
    LeagueConstants constants;

    // The team in each place of the week's display and bowling order, 1..NumTeams + 2.
    std::vector<std::int16_t> TeamOrder;
    // Lineup codes of each team's rows: 1..15 a roster position, 1000 nobody, 1001+ a sub.
    std::array<std::array<std::int16_t, MaxTeams + 1>, MaxPositions + 1> LineupFlags{};
    int WeekStartLane = 0;

    // Empties the working state: every line, the high table, the counts and the week globals.
    void InitArrays();
    // TeamOrder(i) = i for every team.
    void resetTeamOrder();

    // A file of the league folder, found without regard to case.
    fs::path file(std::string_view name) const { return findInFolder(folder, name); }

    // Raise LastTeamRecNo / LastBowlerRecNo to the largest record number in use.
    void RefreshLastTeamRecNo();
    void RefreshLastBowlerRecNo();

    // The number a new team or person gets: the refreshed highest number + 1 (the refresh is
    // kept in the constants). Nothing when that would pass MaxRecNo, the last record a record
    // file can number: the caller stops and shows NoRecordNumberLeft.
    std::optional<int> newTeamRecNo();
    std::optional<int> newBowlerRecNo();
};

} // namespace tolvane
