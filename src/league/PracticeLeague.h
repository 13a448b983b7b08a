#pragma once
// The practice league: six template files shipped with the program, copied into a league folder.

#include <span>

#include "shell/Prompter.h"
#include "store/LeagueFolder.h"

namespace tolvane {

struct PracticeTemplate {
    const char* source; // in the program files folder
    const char* target; // in the league folder
};
// The templates in the order they are copied.
std::span<const PracticeTemplate> practiceTemplates();

// Copies the templates from `programFilesDir` into `leagueFolder`. The first missing or failed
// copy stops it with a message; returns true when every file was copied.
bool CopyPracticeLeague(const fs::path& programFilesDir, const fs::path& leagueFolder,
                        Prompter& prompter);

} // namespace tolvane
