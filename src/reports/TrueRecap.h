#pragma once
// The true recap sheet: the week's matches as they were bowled, team by team in the week's
// order, with every game (and the series) of a pair marked won, lost or tie.

#include "reports/ClassicRecap.h"

namespace tolvane {

// Every line is 70 characters but the team headings, so that the report shown underlined forms
// a grid. `useNicknames` prints nicknames where people have them.
void PrintTrueRecap(LinePrinter& out, const RecapWeek& in, bool useNicknames);

} // namespace tolvane
