#pragma once
// A look at one week file without opening it: the week is read into a value of its own, so the
// open league and its unsaved changes are never touched. What is shown is that week's standing
// sheet.

#include <string>

#include "store/LeagueConstants.h"
#include "store/LeagueFolder.h"

namespace tolvane {

struct WeekPreview {
    std::string rtf;     // the sheet as rich text
    std::string text;    // the sheet as Windows-1252 text, lines ending in CR LF
    std::string message; // set when the week could not be read; names the file
    bool ok() const { return message.empty(); }
};

// `constants` are the league's (the week file holds none of its own).
WeekPreview previewWeek(const fs::path& folder, const std::string& fileName,
                        const LeagueConstants& constants);

} // namespace tolvane
