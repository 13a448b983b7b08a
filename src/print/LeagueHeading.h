#pragma once
// The league heading block at the top of the standing sheets and other printouts: the program line,
// the league name and sanction number, the officers with their phones, the association and the
// date bowled.

#include <string>
#include <string_view>

#include "print/ReportText.h"
#include "store/LeagueConstants.h"

namespace tolvane {

// The product's web address printed in the first heading line.
inline constexpr std::string_view ProductWebAddress = "www.tolvane.org";

// The date as printed: with `euroDates`, "mm-dd-yyyy" becomes "dd-mm-yyyy" (characters 1-2 and 4-5
// exchanged).
std::string headingDate(std::string_view dateBowled, bool euroDates);

// Writes the heading block. `versionStr` is the program version text ("7.1.01"); its first six
// characters are printed.
void PrintLeagueHeading(LinePrinter& out, const LeagueConstants& c, std::string_view dateBowled,
                        std::string_view versionStr);

} // namespace tolvane
