#pragma once
// Rewriting week files that were saved before: a makeup changes the week it belongs to and every
// later week, a re-input the week entered again, a correction or recomputation the season. The
// files as they were are first copied into a dated folder inside the league folder, so the change
// can always be undone by hand; then the new files are written, and a write that fails puts back
// the files already written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/Backup.h"
#include "session/Prompter.h"

namespace tolvane {

// Copies `files` of the league folder into the new subfolder `folderName` (a number is added
// when a folder of that name exists). A failed copy asks `onError`, whose box offers Retry and
// Abort only; an Ignore (or no handler) is taken as Abort, since the files are to be rewritten
// only with their copies kept. The folder's name as made, or why nothing was copied.
struct FilesCopiedAside {
    std::optional<std::string> folder;
    std::string message; // set when `folder` is not
};
FilesCopiedAside copyFilesAside(const fs::path& leagueFolder, const std::vector<std::string>& files,
                                std::string_view folderName, const CopyErrorHandler& onError);

// The same, telling the user through the prompter when nothing was copied.
std::optional<std::string> backupWeekFiles(const fs::path& leagueFolder,
                                           const std::vector<std::string>& files,
                                           std::string_view folderName,
                                           const CopyErrorHandler& onError, Prompter& prompter);

struct WeekFileBytes {
    std::string file;
    std::string bytes;
};

// Writes every file whole, in order. When one cannot be written, the files written before it
// get their old bytes back and the file that failed is named, with the reason.
struct FilesWritten {
    std::string failedFile; // empty when every file was written
    std::string message;    // which file failed and why, and what could not be put back
    bool ok() const { return failedFile.empty(); }
};
FilesWritten writeFilesInTurn(const fs::path& leagueFolder,
                              const std::vector<WeekFileBytes>& files);

// The same, telling the user which file failed; false then.
bool writeWeekFilesOrRollBack(const fs::path& leagueFolder, const std::vector<WeekFileBytes>& files,
                              Prompter& prompter, std::string_view title);

} // namespace tolvane
