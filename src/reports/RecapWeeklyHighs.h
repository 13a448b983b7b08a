#pragma once
// The week's high bowlers at the end of the classic recap: per class of bowler (men, women,
// junior boys, junior girls) the high game and series of the week and the most pins over
// average, with the names of those who reached them.

#include "reports/RecapCommon.h"

namespace tolvane {

// One value and who reached it; tied names are joined ("first 9" + "+" + "first 9").
struct WeeklyHigh {
    float value = 0;
    std::string names;
    // A value above 0 that beats the high replaces it; one that equals it adds the name.
    void offer(float v, const std::string& name);
    // The names as printed: "Too Many to Print" when the tied names do not fit 22 characters.
    std::string printedNames() const;
};

// The four highs of each class (index 1..4): high game, high series, most pins over average in a
// game, most pins over average in the series.
struct WeeklyHighsTable {
    // No braced initializer: clang 14 crashes evaluating it, and every WeeklyHigh starts empty.
    std::array<std::array<WeeklyHigh, 4>, 5> byClass;
};
WeeklyHighsTable weeklyHighs(const WeekState& week, const LeagueConstants& c,
                             const RecapNames& names);

void PrintWeeklyHighs(LinePrinter& out, const WeekState& week, const LeagueConstants& c,
                      const RecapNames& names);
// Its heading (title line and separator) and its rows, printed apart by the alternate sheet.
void PrintWeeklyHighsHeader(LinePrinter& out, const LeagueConstants& c);
void PrintWeeklyHighsRows(LinePrinter& out, const WeekState& week, const LeagueConstants& c,
                          const RecapNames& names);

} // namespace tolvane
