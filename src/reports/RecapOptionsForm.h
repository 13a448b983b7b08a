#pragma once
// The rules of the recap options window: what its options and check boxes start with and what
// OK stores into the constants.

#include "reports/ClassicRecap.h"

namespace tolvane {

struct RecapOptionsForm {
    int kind = 0; // the option chosen: 0 last week's handicap .. 3 as they bowled
    bool printZeroScores = false;
    bool byTeamNumber = false;
    bool useNicknames = false;
    bool scratchTotals = false;
    bool weeklyHighs = true; // starts checked every time
    bool matchWinsToDate = false;
    bool matchWinsEnabled = false; // only for leagues with the match point system
    bool teamScratch = false;
    bool teamPoints = false;
    bool bypass = false;

    static RecapOptionsForm fromConstants(const LeagueConstants& c);
    // OK: the settings go into the constants ("as they bowled" also sets BowlingOrder 1).
    void store(LeagueConstants& c) const;
    // The options the recap is printed with.
    ClassicRecapOptions printOptions() const;
    // Whether OK changes what is kept with the week's data (the option and the first two boxes).
    bool changesWeekData(const LeagueConstants& before) const;
};

} // namespace tolvane
