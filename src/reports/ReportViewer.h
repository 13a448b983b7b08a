#pragma once
// Which viewer shows a finished report, and the texts and file steps around it that do not need a
// window: the league's editor setting chooses the built-in report window, the direct-printing
// window, the program associated with the file type, or an external editor program.

#include <functional>
#include <string>
#include <string_view>

#include "store/LeagueFolder.h"

namespace tolvane {

// What a report asks of its viewer.
struct ReportRequest {
    bool plainText = false;         // the report is "Screen.Txt" (else "Screen.Rtf")
    bool forceReportWindow = false; // the built-in report window whatever the editor setting
    bool underlineAll = false;      // the whole text shown underlined (the true recap's grid)
    // How the figures of the team or person named on a line of the report were reached, the
    // cursor at `column` of `line` (Windows-1252); empty when the line names nobody. When set,
    // the report window offers Explain.
    std::function<std::string(std::string_view line, int column)> explainLine = nullptr;
};

enum class ReportViewer { ReportWindow, DirectPrint, Associated, ExternalEditor };

// The viewer for the editor setting (`EditorPath`): its first eight characters in any case,
// "TO PRINT", "ASSOCIAT" or "RICHEDIT" ("TOLVEDIT" counts as "RICHEDIT"); anything else is the path
// of an editor program. `forceReportWindow` always gives the report window.
ReportViewer chooseViewer(std::string_view editorPath, bool forceReportWindow);

// The report file a viewer is given: "Screen.Txt" for a plain report, else "Screen.Rtf".
fs::path reportFilePath(const fs::path& leagueFolder, bool plainText);

// The message when the editor program cannot be started.
std::string editorNotFoundMessage(std::string_view editorPath);

// The message when the report cannot be copied for an external editor.
inline constexpr std::string_view EditorCopyFailedMessage =
    "Close the editor you have opened and try again.\n"
    "Only one copy of Screen.txt can be edited or printed at one time.";

// The readme shipped with the program files and what the Print menu says when it is missing.
inline constexpr std::string_view ReadmeFileName = "Readmetv.txt";
inline constexpr std::string_view ReadmeMissingMessage = "Readmetv.Txt not found";

// Copies the readme from the program files into "Screen.Txt" of the league folder. Returns false
// when the readme is missing or the copy cannot be written.
bool copyReadmeToReport(const fs::path& programFilesDir, const fs::path& leagueFolder);

// Copies the report file into `folder` (the copy an external editor is given). Returns the copy's
// path, or an empty path when the copy failed.
fs::path copyReportForEditor(const fs::path& reportFile, const fs::path& folder);

} // namespace tolvane
