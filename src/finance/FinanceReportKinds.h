#pragma once
// The league's money reports as the program offers them by name: the weekly payment sheets, the
// bowler's charges, the weekly money sheet, the financial sheet and the prize fund (the amounts
// kept for the payees with their breakdown into bills and coins).

#include <vector>

#include "print/ReportRegistry.h"

namespace tolvane {

std::vector<ReportKind> financeReportKinds();

} // namespace tolvane
