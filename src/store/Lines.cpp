/*
 * Supplies the element-name tables for team and person lines, index by index in the order the week
 * file stores the numbers, each table handed out as a span through its line type.
 */
#include "store/Lines.h"

namespace tolvane {

// clang-format off
static const char* const teamNames[LineElements] = {
    "RecNo", "SchedPos", "E2", "Game1", "Game2", "Game3", "Game4", "Game5", "Game6", "ScrSeries",
    "PinsScr", "PinsHcp", "WonYear", "LostYear", "WonCur", "LostCur", "PetersonPts", "GamesBowled",
    "HiGameScr", "HiGameHcp", "HiSerScr", "HiSerHcp", "Division", "Hcp1", "Hcp2", "Hcp3", "Hcp4",
    "Hcp5", "Hcp6", "HcpSeries", "WinOverride", "AvgTotal", "ExtraRows", "E33", "WonToday", "E35",
    "E36", "E37", "E38", "E39", "E40", "E41", "E42", "E43", "E44", "E45"};

// Each table has exactly LineElements entries, so an Element value indexes its name directly.
// Reserved slots carry "E" and their own index, as "E39" at index 39.
static const char* const bowlerNames[LineElements] = {
    "RecNo", "LineupTeam", "LineupPos", "Game1", "Game2", "Game3", "Game4", "Game5", "Game6",
    "ScrSeries", "TotalPins", "Games", "BookAvg", "PriorAvg", "CurAvg", "CurHcp", "PriorHcp",
    "HiGameScr", "HiGameHcp", "HiSerScr", "HiSerHcp", "GamesWon", "GamesLost", "Division",
    "Count1", "Count2", "Count3", "Count4", "Count5", "Count6", "AvgMode", "SexCode", "Pacer",
    "PreBowl", "Hidden", "PaidToday", "PlusMinus", "PaidToDate", "PaidBefore", "E39", "WonToday",
    "E41", "E42", "E43", "E44", "E45"};
// clang-format on

std::span<const char* const> TeamLine::elementNames() {
    // The array converts to a span covering all 46 names.
    return teamNames;
}
std::span<const char* const> BowlerLine::elementNames() {
    return bowlerNames;
}

} // namespace tolvane
