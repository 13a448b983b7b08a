/*
 * Picks the viewer for a finished report from the editor setting and handles the file steps around
 * it: naming the report file, copying the readme into the text report, and copying the report for
 * an external editor, plus the message when that editor is missing.
 */
#include "reports/ReportViewer.h"

#include "print/ReportOutput.h"
#include "store/Text.h"

namespace tolvane {

ReportViewer chooseViewer(std::string_view editorPath, bool forceReportWindow) {
    if (forceReportWindow) return ReportViewer::ReportWindow;
    std::string path = TrimName(editorPath);
    // TOLVEDIT must match as a whole name, not by its first eight characters.
    if (equalsIgnoreCase(path, "TOLVEDIT")) path = "RICHEDIT";
    // Only the first eight characters decide, in any case: "to printer" matches TO PRINT and
    // "Associated" matches ASSOCIAT. A setting empty after TrimName gives the report window.
    std::string key = toUpper(path.substr(0, 8));
    if (key == "TO PRINT") return ReportViewer::DirectPrint;
    if (key == "ASSOCIAT") return ReportViewer::Associated;
    if (key == "RICHEDIT" || path.empty()) return ReportViewer::ReportWindow;
    return ReportViewer::ExternalEditor;
}

fs::path reportFilePath(const fs::path& leagueFolder, bool plainText) {
    return findInFolder(leagueFolder, plainText ? ReportTextFileName : ReportRtfFileName);
}

std::string editorNotFoundMessage(std::string_view editorPath) {
    return std::string(editorPath) + "\n" + "Not Found" + " " +
           "Make sure you use the proper extension" + " " + ".COM OR .EXE" + "\n" +
           "Returning to Richedit for editor";
}

bool copyReadmeToReport(const fs::path& programFilesDir, const fs::path& leagueFolder) {
    if (!existsInFolder(programFilesDir, ReadmeFileName)) return false;
    auto text = readWholeFile(findInFolder(programFilesDir, ReadmeFileName));
    if (!text) return false;
    return writeFileAtomic(findInFolder(leagueFolder, ReportTextFileName), *text).empty();
}

fs::path copyReportForEditor(const fs::path& reportFile, const fs::path& folder) {
    // An unreadable source and a failed write both give an empty path. The copy keeps the report's
    // file name.
    auto bytes = readWholeFile(reportFile);
    if (!bytes) return {};
    fs::path copy = folder / reportFile.filename();
    if (!writeFileAtomic(copy, *bytes).empty()) return {};
    return copy;
}

} // namespace tolvane
