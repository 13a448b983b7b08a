/*
 * Finds which folders of the program folder are leagues, and removes one either by moving it into
 * a trash folder or by deleting it outright, and builds the texts of the questions asked first. A
 * move into the trash happens in two steps: an info file named after the item is made first and
 * holds that name, then the item is renamed into the trash's "files" folder. If either step fails,
 * the info file is removed again. Both ways of removing refuse a name that is not a plain file
 * name or not a league folder before anything on disk is touched.
 */
#include "files/RemoveLeague.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

#include "store/LeagueRecords.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// symlink_status does not follow the link. When it fails, the status it reports is not a link, so
// a missing path gives false.
bool isLink(const fs::path& p) {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(p, ec));
}

// The path as a URL path: bytes other than unreserved characters and "/" as %XX.
std::string percentEncode(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Local time without a zone, in the form the DeletionDate line of a trash info file takes, such as
// "2024-03-05T14:07:09".
std::string localTimeText() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    return buf;
}

std::string notALeagueFolder(const std::string& name) {
    return name + " is not a league folder and was not removed.";
}

} // namespace

bool isLeagueFolder(const fs::path& folder) {
    std::error_code ec;
    // The link test comes first because is_directory follows links, so a link to a league folder
    // would otherwise count as one.
    if (isLink(folder) || !fs::is_directory(folder, ec)) return false;
    // A constants file alone makes it a league; only without one are the week files listed.
    if (existsInFolder(folder, ConstantsFileName)) return true;
    return !listWeekFiles(folder).empty();
}

std::vector<std::string> listRemovableLeagues(const fs::path& programDir) {
    std::vector<std::string> names;
    std::error_code ec;
    // The first error ends the walk, and the folders found up to then are still returned.
    for (fs::directory_iterator it(programDir, ec), end; !ec && it != end; it.increment(ec))
        if (isLeagueFolder(it->path())) names.push_back(it->path().filename().string());
    // Comparing upper-cased copies puts "alpha" before "Beta", while the names keep the letter
    // case they have on disk.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return toUpper(a) < toUpper(b); });
    return names;
}

std::optional<fs::path> homeTrashDir() {
    // XDG_DATA_HOME is used only when it holds an absolute path; any other value falls through to
    // HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / "Trash";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/Trash";
    return std::nullopt;
}

std::string moveToTrash(const fs::path& item, const fs::path& trashDir) {
    std::error_code ec;
    // The absolute path is the one written to the info file's Path line and the one renamed, so a
    // relative `item` still records where it came from.
    fs::path absolute = fs::absolute(item, ec);
    if (ec) return ec.message();
    fs::create_directories(trashDir / "files", ec);
    if (!ec) fs::create_directories(trashDir / "info", ec);
    if (ec) return ec.message();

    // The info file is made first and exclusively: it reserves the name in the trash.
    std::string base = absolute.filename().string();
    std::string name;
    fs::path info;
    int fd = -1;
    // Tries the name itself, then "name.2", "name.3" and so on up to "name.9999". O_EXCL makes an
    // existing info file fail with EEXIST, which moves on to the next number; any other error ends
    // the move at once.
    for (int n = 1; n < 10000 && fd < 0; ++n) {
        name = n == 1 ? base : base + "." + std::to_string(n);
        info = trashDir / "info" / (name + ".trashinfo");
        fd = ::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) return std::strerror(errno);
    }
    if (fd < 0) return "The trash has no free name for " + base;
    std::string text = "[Trash Info]\nPath=" + percentEncode(absolute.string()) +
                       "\nDeletionDate=" + localTimeText() + "\n";
    // The file is closed even when the write fell short, and the move counts as failed if either
    // step failed.
    bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    written = ::close(fd) == 0 && written;
    if (!written) {
        // Removing the info file gives the reserved name back to the trash.
        fs::remove(info, ec);
        return "The trash information could not be written";
    }
    // A rename cannot cross file systems; when it fails, the reason is returned and the item stays
    // where it was.
    fs::rename(absolute, trashDir / "files" / name, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(info, ignored);
        return ec.message();
    }
    return {};
}

LeagueTrash trashIn(const fs::path& trashDir) {
    // The trash folder is copied into the function, so it outlives the caller's path.
    return [trashDir](const fs::path& folder) { return moveToTrash(folder, trashDir); };
}

LeagueTrash homeTrash() {
    return [](const fs::path& folder) -> std::string {
        // The home trash is looked up again on each call, so the environment at the time of
        // removal decides where the folder goes.
        if (std::optional<fs::path> dir = homeTrashDir()) return moveToTrash(folder, *dir);
        return "there is no home folder to keep a trash in";
    };
}

RemoveLeagueResult trashLeagueFolder(const fs::path& programDir, const std::string& name,
                                     const LeagueTrash& trash) {
    RemoveLeagueResult result;
    const fs::path folder = programDir / name;
    if (!isPlainFileName(name) || !isLeagueFolder(folder)) {
        result.message = notALeagueFolder(name);
        return result;
    }
    // An empty LeagueTrash gives "there is no trash" as the reason, so the folder is kept and the
    // caller can ask about deleting it for good.
    result.trashRefused = trash ? trash(folder) : "there is no trash";
    if (!result.trashRefused.empty()) {
        result.message = name + " could not be moved to the trash: " + result.trashRefused;
        return result;
    }
    result.removed = result.trashed = true;
    result.message = name + " Was removed";
    return result;
}

RemoveLeagueResult deleteLeagueFolder(const fs::path& programDir, const std::string& name) {
    RemoveLeagueResult result;
    const fs::path folder = programDir / name;
    if (!isPlainFileName(name) || !isLeagueFolder(folder)) {
        result.message = notALeagueFolder(name);
        return result;
    }
    std::error_code ec;
    // remove_all reports its failure through `ec`. `removed` then stays false, and the message
    // carries the reason.
    fs::remove_all(folder, ec);
    if (ec) {
        result.message = name + " could not be removed: " + ec.message();
        return result;
    }
    result.removed = true;
    result.message = name + " Was removed";
    return result;
}

std::string removeLeagueQuestion(const std::string& name) {
    return "                     Remove Unwanted League and all files\n"
           "\n"
           "If you would like to keep any information for this league,\n"
           "it is recommended that you back up your league to a floppy disk \n"
           "by going to files and backup league, before you use this option.\n"
           "all weeks and the league folder will be deleted.\n"
           "\n"
           " Do you want to remove..." +
           name;
}

std::string removeLeagueConfirmation(const std::string& name) {
    return "Confirm Delete " + name + "\n Do you want to continue?";
}

std::string permanentRemovalQuestion(const std::string& name, const std::string& trashRefused) {
    return "The trash cannot take " + name + " (" + trashRefused +
           ").\n"
           "\n"
           "If you go on, the folder " +
           name +
           " and all its files will be deleted permanently;\n"
           "they cannot be brought back.\n"
           "\n"
           " Do you want to delete " +
           name + " permanently?";
}

} // namespace tolvane
