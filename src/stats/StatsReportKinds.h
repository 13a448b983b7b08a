#pragma once
// The sorts and statistics lists as the program offers them by name: team-sort and bowler-sort
// (one key each, --key numbering the keys in the sorts window's menu order), top-averages,
// most-improved and final-averages. Every option is what the list's window shows when it opens,
// except the few a user changes most (--games, --threshold, --count), which a run may give.

#include <vector>

#include "print/ReportRegistry.h"

namespace tolvane {

std::vector<ReportKind> statsReportKinds();

} // namespace tolvane
