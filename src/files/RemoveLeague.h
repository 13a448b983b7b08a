#pragma once
// Removing a whole league: which folders of the program folder are leagues, and moving one to
// the desktop trash (the freedesktop.org home trash), or, when the user agrees to it, deleting it
// for good where the trash cannot take it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/LeagueFolder.h"

namespace tolvane {

// A league folder holds a constants file or a week file (in any case). Links are not followed.
bool isLeagueFolder(const fs::path& folder);

// The league folders of the program folder by their exact names on disk, sorted without regard
// to case. Links to folders are left out.
std::vector<std::string> listRemovableLeagues(const fs::path& programDir);

// The home trash: $XDG_DATA_HOME/Trash, else $HOME/.local/share/Trash; nothing when neither is
// set.
std::optional<fs::path> homeTrashDir();

// Moves `item` into `trashDir` ("files/" and "info/<name>.trashinfo"), under a name not yet used
// there. An empty string on success, else the reason; on failure `item` stays where it was.
std::string moveToTrash(const fs::path& item, const fs::path& trashDir);

// Moves a folder into a trash: an empty string on success, else why the trash could not take it
// (the folder then stays where it was). An empty function stands for a system without a trash.
using LeagueTrash = std::function<std::string(const fs::path& folder)>;
// The trash folder `trashDir`.
LeagueTrash trashIn(const fs::path& trashDir);
// The user's home trash; without a home folder it takes nothing.
LeagueTrash homeTrash();

struct RemoveLeagueResult {
    bool removed = false;
    bool trashed = false;     // moved to the trash rather than deleted
    std::string trashRefused; // why the trash could not take the folder, which is still there
    std::string message;      // the final message
};

// Moves the league folder `name` of the program folder into `trash`. When the trash cannot take
// it (another file system, no home folder, no trash at all) nothing is removed and
// `trashRefused` says why: deleting it for good is the user's decision (deleteLeagueFolder). A
// name that is not a league folder of the program folder, or a link, is refused.
RemoveLeagueResult trashLeagueFolder(const fs::path& programDir, const std::string& name,
                                     const LeagueTrash& trash);
// Deletes the league folder `name` of the program folder for good, refused as above.
RemoveLeagueResult deleteLeagueFolder(const fs::path& programDir, const std::string& name);

// The questions before removing `name`, and the one asked when the trash cannot take it.
std::string removeLeagueQuestion(const std::string& name);
std::string removeLeagueConfirmation(const std::string& name);
std::string permanentRemovalQuestion(const std::string& name, const std::string& trashRefused);
inline constexpr const char* RemoveLeagueTitle = "Remove League";
inline constexpr const char* NoLeaguesToDelete = "There are no leagues to delete";

} // namespace tolvane
