#pragma once
// The awards reports as the program offers them by name: the week's earned awards and the
// season's (every saved week up to the week asked for).

#include <vector>

#include "print/ReportRegistry.h"

namespace tolvane {

std::vector<ReportKind> awardReportKinds();

} // namespace tolvane
