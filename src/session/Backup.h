#pragma once
// Backup and restore of a league's files: which files make up a backup, the copy loop with its
// per-file error choice (retry, skip, abort) and an honest count, what a restore would replace
// in the league folder, and whose league a backup folder already holds.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/Prompter.h"
#include "store/LeagueFolder.h"

namespace tolvane {

// The league's data and week files: "*.Tv?" in any case, sorted without regard to case.
std::vector<std::string> listBackupFiles(const fs::path& folder);

// True when both paths name the same existing folder (through links or another spelling too).
bool sameFolder(const fs::path& a, const fs::path& b);

enum class CopyDirection { Backup, Restore };
enum class CopyErrorChoice { Abort, Retry, Ignore };

// Asked when copying `file` failed; `reason` is the text to show (see copyErrorText).
using CopyErrorHandler =
    std::function<CopyErrorChoice(const std::string& file, const std::string& reason)>;

// The question asked when copying `file` failed: retry it, leave it out (Ignore) or stop, Retry
// the default. One question serves backups, restores and the copies kept before week files are
// rewritten; the last offer no Ignore (AbortRetry), because a file without its copy must not be
// rewritten, and an Ignore they get anyway counts as Abort.
CopyErrorChoice askCopyError(Prompter& prompter, std::string_view title, const std::string& file,
                             const std::string& reason,
                             AbortRetryButtons buttons = AbortRetryButtons::AbortRetryIgnore);
// That question as the copy loop's handler.
CopyErrorHandler copyErrorQuestion(Prompter& prompter, std::string title,
                                   AbortRetryButtons buttons);

struct CopyResult {
    int copied = 0;                   // files really copied
    std::vector<std::string> skipped; // files given up with Ignore
    bool aborted = false;             // Abort ended the loop
    std::string refused;              // set when nothing was tried (same folder); the reason
};

// Tries `attempt` on each name in turn; a failure (a reason) asks `onError` whether to retry the
// file, skip it (Ignore) or stop (Abort; also without a handler). Counts the files that succeeded.
CopyResult tryEachFile(const std::vector<std::string>& names,
                       const std::function<std::string(const std::string& name)>& attempt,
                       const CopyErrorHandler& onError);

// Copies the selected `files` between the league folder and `other` (a backup folder), then the
// report settings file when the source has one. A backup copies from the league folder into
// `other`, a restore from `other` into the league folder. Each file is written whole through a
// temporary file and replaces a file of the same name in any case. A failure asks `onError`:
// Retry tries the same file again, Ignore skips it, Abort ends the loop. Copying a folder onto
// itself is refused before anything is tried.
CopyResult CopyFiles(const fs::path& leagueFolder, const fs::path& other, CopyDirection direction,
                     const std::vector<std::string>& files, const CopyErrorHandler& onError);

// What the user is told after the copy: "No files copied" or " 7 Files Copied".
std::string copySummary(const CopyResult& result);

// The text shown for a failed copy: the system's reason, with a refused write explained.
std::string copyErrorText(std::string_view reason);

// The files of the league folder that restoring `names` would replace, as their names stand in
// the league folder.
std::vector<std::string> restoreWouldReplace(const fs::path& leagueFolder,
                                             const std::vector<std::string>& names);

// The league whose files `folder` holds when it is not the league named `leagueName`: the name
// its constants file gives, or the folder's own name when that is blank. Nothing when the folder
// has no constants file or holds the same league (names compared trimmed and in any case). The
// file is only read.
std::optional<std::string> otherLeagueIn(const fs::path& folder, std::string_view leagueName);

inline constexpr const char* SameFolderRefusal =
    "The backup folder is the league folder itself. Choose another drive or folder.";

} // namespace tolvane
