#pragma once
// What is done with a built report, the same for every report of the registry: its bytes in the
// format tolvane-cli was asked for, or the league's report files that the report window shows.

#include <optional>
#include <string>
#include <string_view>

#include "print/ReportRegistry.h"
#include "reports/ReportViewer.h"
#include "session/Prompter.h"
#include "store/League.h"

namespace tolvane {

enum class ReportFormat { Text, Rtf, Pdf, Html };

// "txt", "rtf", "pdf", "html"; nothing for any other name.
std::optional<ReportFormat> reportFormat(std::string_view name);

// The report's bytes. Text: the report's own columns, every line ended by CR LF and none ending in
// a blank. Rtf: a rich sheet as it is, a text report as a one-segment rich copy (what the Print
// menu writes beside it). Html: the text as a web page headed by the league's name. Pdf: the text
// in Courier, titled "<title> - <league name>". A refused report has no bytes (empty), nor has a
// drawn report (pdfOnly) in any form but its PDF.
std::string reportBytes(const BuiltReport& report, ReportFormat format, std::string_view title,
                        const LeagueConstants& constants);

// The Print menu's run of a report on the open week: built with no options and written to the
// league's report files ("Screen.Rtf" for a rich sheet; "Screen.Txt" and its rich copy for a text
// report). Nothing, after telling the user why (the report's refusal, or the file that could not
// be written), when there is nothing to show; else how the report window is to show it.
std::optional<ReportRequest> printReport(const ReportKind& kind, const League& league,
                                         std::string_view weekFile, Prompter& prompter);

} // namespace tolvane
