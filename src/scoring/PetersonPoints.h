#pragma once
// Peterson points: two points for every hundred pins a team has knocked down this season, the
// tens and ones beyond the last hundred as hundredths (from fifty on they make a point of their
// own), and one point for every game won. Kept in whole hundredths, so the figure never gains or
// loses a hundredth the way a sum of binary fractions would.

#include "store/WeekState.h"

namespace tolvane {

// The points of one team from its season pins and its season wins. A quarter of a point is added
// for a part win, and a figure whose hundredths reach fifty is raised by halves until they do not.
float petersonPoints(float pins, float wonYear);

// Sets PetersonPts of every team of the week from its scratch pins (when the league prints
// scratch team pins) or its pins with handicap.
void ComputePetersonPoints(WeekState& week, bool scratchPins);

} // namespace tolvane
