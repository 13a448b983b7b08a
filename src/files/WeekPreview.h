#pragma once
// A look at one week file without opening it: the week is read into a value of its own, so the
// open league and its unsaved changes are never touched. The text lists the teams with their
// bowlers' averages and handicaps, then the subs.

#include <string>

#include "store/LeagueConstants.h"
#include "store/LeagueFolder.h"

namespace tolvane {

struct WeekPreview {
    std::string text;    // Windows-1252 text, lines ending in "\n"
    std::string message; // set when the week could not be read; names the file
    bool ok() const { return message.empty(); }
};

// `constants` gives the league's name and whether nicknames are shown.
WeekPreview previewWeek(const fs::path& folder, const std::string& fileName,
                        const LeagueConstants& constants);

} // namespace tolvane
