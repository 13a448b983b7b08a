#pragma once
// tolvane-cli report LEAGUE_FOLDER standings|recap|true-recap [--week FILE]
// [--format txt|rtf|pdf|html] [--out FILE]: a league's standing sheet (or recap) without the
// program's window, so a league can publish its sheet every week. The week is read from its file
// (the latest unless named); the league's files are only read.

#include <iosfwd>
#include <optional>
#include <string>

#include "store/LeagueFolder.h"

namespace tolvane {

enum class SheetFormat { Text, Rtf, Pdf, Html };
std::optional<SheetFormat> sheetFormat(const std::string& name);

struct ReportCommand {
    fs::path folder;
    std::string report; // "standings"
    std::string week;   // a week file of the folder; empty for the latest
    SheetFormat format = SheetFormat::Text;
    fs::path out; // empty for the standard output
};

// The bytes of the report in the chosen format; nothing (with the reason in `error`) when the
// league or the week cannot be read.
std::optional<std::string> reportBytes(const ReportCommand& command, std::string& error);

// Runs the command: writes the file (whole, atomically) or the standard output. Returns the exit
// status; problems go to `err`.
int runReportCommand(const ReportCommand& command, std::ostream& out, std::ostream& err);

} // namespace tolvane
