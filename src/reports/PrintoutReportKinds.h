#pragma once
// The printouts of the Print menu besides the standing sheet and the recaps, as the program's list
// of reports offers them: the handicap and average tables, lane efficiency, the team captains, the
// nickname listing, the configured newspaper report and the score sheets of the coming week.

#include <vector>

#include "print/ReportRegistry.h"

namespace tolvane {

std::vector<ReportKind> printoutReportKinds();

} // namespace tolvane
