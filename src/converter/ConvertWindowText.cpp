/*
 * Builds the fixed texts of the conversion window: a caption from a version string, the help
 * message, and the message shown when a conversion ends. The end message is built from the
 * report's problems and its list of converted week files.
 */
#include "converter/ConvertWindowText.h"

#include "converter/Conversion.h"

namespace tolvane::upvane {

std::string convertCaption(std::string_view version) {
    return "Convert Tolvira to Tv Ver." + std::string(version);
}

std::string convertHelpText() {
    return "               To restore your files from Tolvora or Tolvira\n"
           "        Double click on your league folder and Click Begin Conversion\n"
           "\n"
           "       If your files are on the A: Drive, click on Browse the A Drive\n"
           "        and press the Begin Conversion button and your files will be\n"
           "               converted to the new format for Tolvane\n"
           "\n"
           "    Your league folders could be C:\\Tolvora, C:\\Program Files\\Tolvora or\n"
           "on another drive or folder. Change to that drive or folder to convert your files.";
}

// A conversion counts as complete only when it has no problems and the destination was not
// refused. Otherwise each problem gives one "file: message" line, and the converted count is added
// only when at least one week file was converted.
std::string conversionEndMessage(const ConversionReport& report) {
    if (report.allConverted()) return "All files have been converted";
    std::string text = "Not all files were converted.\n\n";
    for (const ConversionProblem& p : report.problems)
        text += p.file + ": " + p.message + "\n";
    if (!report.converted.empty())
        text += "\n" + std::to_string(report.converted.size()) + " week files were converted.";
    return text;
}

} // namespace tolvane::upvane
