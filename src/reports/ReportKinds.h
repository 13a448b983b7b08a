#pragma once
// The week's reports of this folder as the program offers them by name: the standing sheet, the
// classic recap and the true recap.

#include <vector>

#include "print/ReportRegistry.h"

namespace tolvane {

std::vector<ReportKind> weekReportKinds();

} // namespace tolvane
