#pragma once
// The fixed texts of Upvane's window: its caption and the help message.

#include <string>
#include <string_view>

namespace tolvane::upvane {

// "Convert Tolvira to Tv Ver." followed by the version ("7.1.1").
std::string convertCaption(std::string_view version);

// The help message, lines joined by "\n", leading blanks kept.
std::string convertHelpText();

// What the window shows when a conversion ends: "All files have been converted" only when all
// were, else the problems file by file.
struct ConversionReport;
std::string conversionEndMessage(const ConversionReport& report);

} // namespace tolvane::upvane
