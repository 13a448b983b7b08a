#pragma once
// Every report the program offers by name: the lists of the subsystems joined, in the order
// tolvane-cli lists them. tolvane-cli's `report` and the main window's Print menu both read it.

#include <span>
#include <string>
#include <string_view>

#include "print/ReportRegistry.h"

namespace tolvane {

std::span<const ReportKind> allReports();

// The report of that name; nullptr when there is none.
const ReportKind* findReport(std::string_view name);

// The week's configured newspaper report as the "newspaper" report builds it (the league's kept
// settings, no options): what the earned awards end with when the league asks for it. Empty when
// the settings ask for no section.
std::string configuredNewspaperText(const fs::path& leagueFolder, const LeagueConstants& c,
                                    const WeekState& week);

} // namespace tolvane
