#pragma once
// The configuration report: a plain-text summary, 79 columns wide, of the rules the configuration
// window shows, section by section.

#include <string>

#include "print/ReportText.h"
#include "setup/ConfigForm.h"
#include "setup/LaneTable.h"
#include "store/LeagueFolder.h"

namespace tolvane {

// The report's lines, as the boxes read now; `lanes` gives the date of the last week entered.
void PrintConfigurationReport(LinePrinter& out, const ConfigForm& form, const LaneTable* lanes);
std::string ConfigurationReport(const ConfigForm& form, const LaneTable* lanes);

// Writes the report to the league folder's report text file ("Screen.Txt"). Returns an empty
// string on success, else the reason.
std::string WriteConfigurationReport(const fs::path& leagueFolder, const ConfigForm& form,
                                     const LaneTable* lanes);

} // namespace tolvane
