/*
 * Starts a treasurer-only league's week: the week is reset and its number raised, and its date
 * comes from the schedule's pairing or else from a proposed date.
 */
#include "finance/TreasurerWeek.h"

#include "scoring/LineupSession.h"
#include "setup/Schedule.h"
#include "store/Text.h"

namespace tolvane {

std::string startTreasurerWeek(League& league) {
    ResetWeek(league, false);
    league.WeekNo += 1;
    const WeekPairing pairing = LoadWeekPairing(league, 0);
    // A pairing found with a blank date falls back to the proposed date; an empty proposal leaves
    // DateBowled unchanged.
    if (pairing.found && !TrimName(pairing.date).empty()) {
        league.DateBowled = pairing.date;
    } else {
        const std::string date = proposedWeekDate(league, pairing);
        if (!date.empty()) league.DateBowled = date;
    }
    return pairing.message;
}

} // namespace tolvane
