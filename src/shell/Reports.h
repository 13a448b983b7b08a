#pragma once
// Every report the program offers by name: the lists of the subsystems joined, in the order
// tolvane-cli lists them. tolvane-cli's `report` and the main window's Print menu both read it.

#include <span>
#include <string_view>

#include "print/ReportRegistry.h"

namespace tolvane {

std::span<const ReportKind> allReports();

// The report of that name; nullptr when there is none.
const ReportKind* findReport(std::string_view name);

} // namespace tolvane
