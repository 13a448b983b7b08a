#pragma once
// Removing a whole league: which folders of the program folder are leagues, and moving one to
// the desktop trash (the freedesktop.org home trash), or deleting it where there is no trash.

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

struct RemoveLeagueResult {
    bool removed = false;
    bool trashed = false; // moved to the trash rather than deleted
    std::string message;  // the final message
};

// Removes the league folder `name` of the program folder: moved to `trashDir` when given and the
// move works; deleted when there is no trash or the trash is on another file system. A name
// that is not a league folder of the program folder, or a link, is refused.
RemoveLeagueResult removeLeagueFolder(const fs::path& programDir, const std::string& name,
                                      const std::optional<fs::path>& trashDir);

// The questions before removing `name`.
std::string removeLeagueQuestion(const std::string& name);
std::string removeLeagueConfirmation(const std::string& name);
inline constexpr const char* RemoveLeagueTitle = "Remove League";
inline constexpr const char* NoLeaguesToDelete = "There are no leagues to delete";

} // namespace tolvane
