#pragma once
// The sort options window's values and rules: which people a bowler sort takes, which columns
// it prints and how it orders them. The window is hidden, not closed, by OK, so what the user
// set is kept for the next sort while the program runs; Cancel throws it away.

#include <array>
#include <string>

#include "store/LeagueConstants.h"
#include "store/WeekState.h"

namespace tolvane {

struct SortOptions {
    // Check1(0..3): the sex classes 1..4 taken.
    std::array<bool, 4> sexClass{};
    bool highestGameOnly = false; // Check1(4): one entry per person in a game sort
    bool prebowl = false;         // Check1(5): people who bowled ahead of the week stay in
    bool lastNameFirst = false;   // Check1(6)
    bool teamNumbers = false;     // Check1(7): the printed columns, 7..14
    bool gamesBowled = false;     // Check1(8)
    bool pointsWon = false;       // Check1(9)
    bool totalPins = false;       // Check1(10)
    bool scratchGames = false;    // Check1(11)
    bool handicapGames = false;   // Check1(12)
    bool scratchSeries = false;   // Check1(13)
    bool handicapSeries = false;  // Check1(14)
    bool keyHeading = false;      // Check1(15): the heading over the key column
    bool includeSubs = false;     // Check1(16)
    int minGames = 0;             // Text1: bowled at least this many games
    int threshold = 0;            // Text2: a key below it is left out
    int handicapGamesAfter = 0;   // Text3: handicap highs only after this many games
    bool lowToHigh = false;       // Option2(1)

    // The window as it first opens in a run of the program.
    static SortOptions firstOpening(const LeagueConstants& c, const WeekState& week);
    // What the window sets each time it is shown: the two adult classes the league has are
    // checked, and the subs box and the direction show the league's settings.
    void activate(const LeagueConstants& c);
    // Before a sort of the item: a game sort's threshold beyond the highest game possible
    // becomes 200 below it.
    void prepareFor(int item, const LeagueConstants& c);
    // "Toggle state of all checkboxes": boxes 0..15 are inverted; the subs box is left alone.
    void toggleAll();
    // OK: the direction and the subs box become the league's settings. True when the record
    // changed.
    bool store(LeagueConstants& c) const;
};

// The threshold box's label for an item.
std::string thresholdLabel(int item);
// The label the box starts with.
inline constexpr const char* ThresholdLabelAny = "Ignore games or series lower than";

// A number box's text as a number: empty reads 0; only digits are ever typed into it.
int numberBoxValue(const std::string& text);

} // namespace tolvane
