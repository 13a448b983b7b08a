#pragma once
// The practice league: six template files shipped with the program, copied into a league folder.

#include <span>
#include <string>

#include "session/Prompter.h"
#include "store/LeagueFolder.h"

namespace tolvane {

struct PracticeTemplate {
    const char* source; // in the program files folder
    const char* target; // in the league folder
};
// The templates in the order they are copied.
std::span<const PracticeTemplate> practiceTemplates();

// True when `folder` holds a file of a league: a week file, the configuration in progress or
// one of the record files the templates would replace.
bool holdsLeagueFiles(const fs::path& folder);
// The message for a folder that holds league files.
std::string practiceFolderInUse(const fs::path& folder);

// Copies the templates from `programFilesDir` into `leagueFolder`. A folder that already holds
// league files is refused with a message and left as it is (the copy would replace its league);
// the first missing or failed copy stops it with a message. Returns true when every file was
// copied.
bool CopyPracticeLeague(const fs::path& programFilesDir, const fs::path& leagueFolder,
                        Prompter& prompter);

} // namespace tolvane
