/*
 * Resets the league's working state and hands out record numbers for new teams and people. Before
 * a number is given, the matching refresh scans every team line, or every roster and sub line, and
 * raises the last number kept in the constants to the highest it finds. nextAbove then adds one,
 * or reports that MaxRecNo has been reached. This way a number already held by a line in memory,
 * even one not yet saved, is not handed out again.
 */
#include "store/League.h"

#include <algorithm>

#include "store/RecordFile.h"

namespace tolvane {

void League::InitArrays() {
    // Only the WeekState base is reset, so the folder and constants stay as loaded.
    static_cast<WeekState&>(*this) = WeekState{};
    // Sized MaxTeams + 3 so that places 1..NumTeams + 2 fit; index 0 stays unused.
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

std::string NoRecordNumberLeft(std::string_view what) {
    return "No record number is left for a new " + std::string(what) +
           ": the league already uses " + "number " + std::to_string(MaxRecNo) +
           ", the last one the record files can hold. Nothing was changed.";
}

namespace {

// The highest number as the Integer field can hold it; numbers in the lines are never above
// MaxRecNo once read, but a line set in memory is held to the same bound.
std::int16_t asRecNoField(int highest) {
    // A highest above MaxRecNo is stored as MaxRecNo, so the next request for a number returns
    // nothing.
    return static_cast<std::int16_t>(std::clamp(highest, -32768, MaxRecNo));
}

std::optional<int> nextAbove(int highest) {
    // A highest of zero or below gives 1, the first record number.
    if (highest < 0) highest = 0;
    // When MaxRecNo is already the highest, nothing is returned and the caller shows
    // NoRecordNumberLeft.
    if (highest >= MaxRecNo) return std::nullopt;
    return highest + 1;
}

} // namespace

std::optional<int> League::newTeamRecNo() {
    // The refresh comes first so the kept number is at least as high as any team line in memory.
    RefreshLastTeamRecNo();
    return nextAbove(constants.LastTeamRecNo());
}

std::optional<int> League::newBowlerRecNo() {
    RefreshLastBowlerRecNo();
    return nextAbove(constants.LastBowlerRecNo());
}

void League::RefreshLastTeamRecNo() {
    int highest = constants.LastTeamRecNo();
    for (int t = 1; t <= NumTeams; ++t)
        highest = std::max(highest, static_cast<int>(Teams[t][TeamLine::RecNo]));
    constants.setLastTeamRecNo(asRecNoField(highest));
}

void League::RefreshLastBowlerRecNo() {
    int highest = constants.LastBowlerRecNo();
    for (int t = 1; t <= NumTeams; ++t)
        for (int p = 1; p <= BowlersPerTeam; ++p)
            highest = std::max(highest, static_cast<int>(Bowlers(p, t)[BowlerLine::RecNo]));
    for (int s = 1; s <= NumSubs; ++s)
        highest = std::max(highest, static_cast<int>(Subs[s][BowlerLine::RecNo]));
    constants.setLastBowlerRecNo(asRecNoField(highest));
}

} // namespace tolvane
