/*
 * Keeps the sort options window's values between openings. firstOpening takes the handicap games
 * from the week and then calls activate, which the window also repeats each time it is shown.
 * prepareFor adjusts the threshold before a sort, and store writes the direction and subs choice
 * back to the league.
 */
#include "stats/SortOptions.h"

#include "store/Numbers.h"

namespace tolvane {

SortOptions SortOptions::firstOpening(const LeagueConstants& c, const WeekState& week) {
    SortOptions o;
    o.handicapGamesAfter = week.BowlerHcpHighAfter;
    o.activate(c);
    return o;
}

void SortOptions::activate(const LeagueConstants& c) {
    // Classes are only ever checked here, never cleared, and the junior classes are not touched,
    // so earlier choices otherwise survive.
    if (c.HasAdultMales() == 1) sexClass[0] = true;
    if (c.HasAdultFemales() == 1) sexClass[1] = true;
    includeSubs = c.SortsIncludeSubs() == 1;
    lowToHigh = c.SortLowToHigh() == 1;
}

void SortOptions::prepareFor(int item, const LeagueConstants& c) {
    // Items 3, 4, 10 and 11 are game sorts. With a highest game of 300, a threshold of 350 becomes
    // 100; a threshold equal to 300 stays.
    const bool gameSort = item == 3 || item == 4 || item == 10 || item == 11;
    if (gameSort && c.MaxGameScore() > 0 && threshold > c.MaxGameScore())
        threshold = c.MaxGameScore() - 200;
}

void SortOptions::toggleAll() {
    for (bool& b : sexClass)
        b = !b;
    for (bool* b :
         {&highestGameOnly, &prebowl, &lastNameFirst, &teamNumbers, &gamesBowled, &pointsWon,
          &totalPins, &scratchGames, &handicapGames, &scratchSeries, &handicapSeries, &keyHeading})
        *b = !*b;
}

bool SortOptions::store(LeagueConstants& c) const {
    const std::int16_t direction = lowToHigh ? 1 : 0, subs = includeSubs ? 1 : 0;
    // Nothing is written when both settings already match.
    if (c.SortLowToHigh() == direction && c.SortsIncludeSubs() == subs) return false;
    c.setSortLowToHigh(direction);
    c.setSortsIncludeSubs(subs);
    return true;
}

std::string thresholdLabel(int item) {
    switch (item) {
    case 1:
    case 2:
    case 8:
    case 9:
        return "Ignore series lower than";
    case 3:
    case 4:
    case 10:
    case 11:
        return "Ignore games lower than";
    default:
        return ThresholdLabelAny;
    }
}

int numberBoxValue(const std::string& text) {
    const double v = Val(text);
    // Keeps values from 1 to 99999, truncating any fraction; "12.9" reads 12, and "0", "100000"
    // and empty text read 0.
    return v > 0 && v < 100000 ? static_cast<int>(v) : 0;
}

} // namespace tolvane
