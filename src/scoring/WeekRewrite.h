#pragma once
// Rewriting week files that were saved before: a makeup changes the week it belongs to and every
// later week, a re-input the week entered again. The files as they were are first copied into a
// dated folder inside the league folder, so the change can always be undone by hand; then the
// new files are written, and a write that fails puts back the files already written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/Backup.h"
#include "session/Prompter.h"

namespace tolvane {

// Copies `files` of the league folder into the new subfolder `folderName` (a number is added
// when a folder of that name exists). A failed copy asks `onError`, whose box offers Retry and
// Abort only; an Ignore is taken as Abort, since the files are to be
// rewritten only with their copies kept. An aborted copy is reported through the prompter and
// gives nothing. The folder's name as made.
std::optional<std::string> backupWeekFiles(const fs::path& leagueFolder,
                                           const std::vector<std::string>& files,
                                           std::string_view folderName,
                                           const CopyErrorHandler& onError, Prompter& prompter);

struct WeekFileBytes {
    std::string file;
    std::string bytes;
};

// Writes every file whole. When one cannot be written, the files written before it get their
// old bytes back, the user is told which file failed, and false is returned.
bool writeWeekFilesOrRollBack(const fs::path& leagueFolder, const std::vector<WeekFileBytes>& files,
                              Prompter& prompter, std::string_view title);

} // namespace tolvane
