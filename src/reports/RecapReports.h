#pragma once
// The classic and the true recap as whole reports: their text and how the Print menu (and
// tolvane-cli) writes them to the league folder's report files.

#include <string>
#include <string_view>

#include "print/ReportOutput.h"
#include "reports/ClassicRecap.h"
#include "reports/TrueRecap.h"

namespace tolvane {

// The league heading, the recap and, when the league asks for them (RecapWeeklyHighs 1), the
// week's high scores.
std::string ClassicRecapText(const RecapWeek& in, const ClassicRecapOptions& options,
                             std::string_view versionStr);
std::string TrueRecapText(const RecapWeek& in);

// "Screen.Txt" with the report, and for the classic recap a rich copy in "Screen.Rtf". False
// when a write failed (the output's failureMessage says which and why).
[[nodiscard]] bool WriteClassicRecap(ReportOutput& out, const RecapWeek& in,
                                     const ClassicRecapOptions& options,
                                     std::string_view versionStr);
[[nodiscard]] bool WriteTrueRecap(ReportOutput& out, const RecapWeek& in);

// The report titles the Print menu runs them under.
inline constexpr const char* ClassicRecapTitle = "Recap Sheet";
inline constexpr const char* TrueRecapTitle = "PrintRecapsTrue";

} // namespace tolvane
