#pragma once
// The week of a treasurer-only league, which keeps no scores: the week is reset and raised, and
// takes its bowling order and date from the lane schedule; the weekly payments window is all the
// secretary enters.

#include <string>

#include "store/League.h"

namespace tolvane {

// Resets the week (as a scored week's entry does), raises the week number and sets the week's
// order, starting lane and date from the lane schedule (a week beyond it is dated the league's
// days between weeks after the last one). Returns what the user should be told about the
// schedule, or an empty string.
std::string startTreasurerWeek(League& league);

} // namespace tolvane
