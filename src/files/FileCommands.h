#pragma once
// The file utilities as the menus run them: backup, restore, deleting and renaming week files,
// removing a league and the delimited export. They ask and tell through the shell's prompter
// and open windows only through FileWindows, so that tests drive them without a display.

#include <optional>
#include <string>
#include <vector>

#include "files/RemoveLeague.h"
#include "session/Backup.h"
#include "shell/Shell.h"

namespace tolvane {

// Where a backup goes or a restore comes from: a folder, or one ".zip" file.
struct BackupPlace {
    fs::path path;
    bool zip = false;
};

class FileWindows {
public:
    virtual ~FileWindows() = default;
    // The drive and folder choice. Nothing when cancelled.
    virtual std::optional<BackupPlace> choosePlace(CopyDirection direction) = 0;
    // The file selection over `files` under `caption`: the chosen names, nothing when cancelled.
    virtual std::optional<std::vector<std::string>>
    chooseFiles(const std::string& caption, const std::vector<std::string>& files) = 0;
    // A file could not be copied: Abort, Retry or Ignore.
    virtual CopyErrorChoice copyError(const std::string& file, const std::string& reason) = 0;
    // Remove League's list: the chosen folder name, nothing when cancelled.
    virtual std::optional<std::string>
    chooseLeagueToRemove(const std::vector<std::string>& names) = 0;
};

inline constexpr const char* BackupCaption = "Backup Data Files";
inline constexpr const char* RestoreCaption = "Restore Files";
inline constexpr const char* NoDatafilesFound = "    No Datafiles Found\n";

// File item 11: the league's "*.Tv?" files chosen, the place chosen, the files copied, the
// count told. A folder holding another league's files, or an archive that is already there, is
// asked about first (default No). True when every chosen file was copied (the league's main
// window remembers when, to tick the backup of the week).
bool BackupCommand(Shell& shell, FileWindows& windows);

// File item 12 and New League Options: the place chosen, its files chosen, and, when league
// files would be replaced, the save question and the list of those files asked about first.
// Afterwards a folder without a week file leads to New League Options; otherwise Load Data is
// opened when `openLoadData` (a caller that opens it itself passes false). When the restore
// replaced files of the open league and no week is loaded through Load Data, the open week and
// the constants are read again from the restored files (failing that the newest week; failing
// that no week stays open), so nothing read before the restore can be saved over them.
void RestoreCommand(Shell& shell, FileWindows& windows, bool openLoadData);

// Delete Files asks the save question before its window opens: false on Cancel.
bool beforeDeleteFiles(Shell& shell);

enum class DeleteOutcome { Deleted, Kept, Failed };
// "&Delete" on `name`: asked, deleted, and, when it was the open week, the newest remaining week
// loaded (none left: the league stays chosen with no week and the menus disabled). Another
// week open stays as it is.
DeleteOutcome deleteWeekFile(Shell& shell, const std::string& name);

// The week to load after `deleted` went, given the remaining week files: the newest remaining
// when the open week was deleted, nothing when the open week stays (or none remains).
std::optional<std::string> weekAfterDelete(const std::vector<std::string>& remaining,
                                           const std::string& openFile, const std::string& deleted);

// A week file was renamed: LeagueFile and PriorFile follow it.
void weekFileRenamed(Shell& shell, const std::string& oldName, const std::string& newName);

// File item 9: the save question, the league chosen, asked twice, the folder moved to `trash`
// and the open league closed. When the trash cannot take the folder, it is deleted for good only
// if the user says Yes to a third question that says so (default No).
void RemoveLeagueCommand(Shell& shell, FileWindows& windows, const LeagueTrash& trash);

// Utilities item 8: the save question, then the delimited export over the week files.
void WriteDelimitedCommand(Shell& shell);

} // namespace tolvane
