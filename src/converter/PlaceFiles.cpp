/*
 * Places a conversion's files into a destination folder so that the folder ends up either fully
 * replaced or as it was. placeFiles writes every file into a hidden temporary folder and makes the
 * destination only after all writes succeed. It then lists the destination's league files, moves
 * those that differ from the new files into a dated subfolder, and renames the new files in. Every
 * rename is recorded, and on any failure undo replays the list backwards. Undo then removes the
 * set-aside folder, a destination made here and the temporary folder.
 */
#include "converter/PlaceFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <sys/stat.h>

#include "store/LeagueFolder.h"
#include "store/Text.h"

namespace tolvane::upvane {

namespace {

// The folder as an absolute path without a trailing separator.
fs::path plainFolder(const fs::path& folder) {
    // Errors from absolute are ignored. lexically_normal turns "a/b/" into a path with an empty
    // filename, which the parent step below turns back into "a/b".
    std::error_code ec;
    fs::path out = fs::absolute(folder, ec).lexically_normal();
    if (!out.has_filename()) out = out.parent_path();
    return out;
}

// Compares device ids. The result is false when either stat fails, which sends the caller to a
// temporary folder inside the destination.
bool sameVolume(const fs::path& a, const fs::path& b) {
    struct stat sa {
    }, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev;
}

// A new temporary folder in `parent`, hidden (Tolvane lists no hidden folder as a league) and
// named after the folder it is for, so that one left by a crash says what it was.
std::optional<fs::path> makeTemporaryFolder(const fs::path& parent, const std::string& forName,
                                            std::string& error) {
    // mkdtemp replaces the trailing XXXXXX with unique characters and creates the folder with
    // owner-only permissions. The name is cut to 100 characters.
    std::string pattern = (parent / ("." + forName.substr(0, 100) + ".converting-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    return fs::path(pattern);
}

bool moveFile(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    // Uses symlink_status so that a dangling link also counts as in the way; a plain rename would
    // replace whatever is at `to`.
    if (fs::exists(fs::symlink_status(to, ec))) {
        error = to.filename().string() + " is in the way";
        return false;
    }
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    error = std::strerror(errno);
    return false;
}

// Returns the bytes of the first file whose name matches without regard to case, or null when none
// does.
const std::string* bytesNamed(const std::vector<std::pair<std::string, std::string>>& files,
                              std::string_view name) {
    for (const auto& [fileName, bytes] : files)
        if (equalsIgnoreCase(fileName, name)) return &bytes;
    return nullptr;
}

} // namespace

// Compares 3 characters at n-4, so ".TV" followed by any one character matches. n > 4 requires at
// least one character before the extension.
bool isLeagueFileName(std::string_view name) {
    const std::string upper = toUpper(std::string(name));
    const std::size_t n = upper.size();
    if (n > 4 && upper.compare(n - 4, 3, ".TV") == 0) return true;
    if (n > 4 && upper.ends_with(".$$$")) return true;
    for (const char* file : {"RECAPS.DAT", "RTPRINTINI.INI", "SCREEN.TXT", "SCREEN.RTF"})
        if (upper == file) return true;
    return false;
}

Placement placeFiles(const fs::path& destination,
                     const std::vector<std::pair<std::string, std::string>>& files,
                     std::string_view setAsideName) {
    Placement out;
    const fs::path target = plainFolder(destination);
    std::error_code ec;
    // Whether the destination already exists decides where the temporary folder goes and whether
    // undo removes the destination.
    const bool existed = fs::is_directory(target, ec);
    auto fail = [&out, &target](const std::string& file, const std::string& what) {
        out = {};
        out.problemFile = file;
        out.problem = what + " Nothing was written into " + target.string() + "; it is as it was.";
        return out;
    };
    if (!existed) {
        // A file or link where the folder should be stops everything before anything is written.
        if (fs::exists(fs::symlink_status(target, ec)))
            return fail(target.string(), "It is not a folder.");
        // Only the parent is made here. The destination itself is made after all writes succeed,
        // so a failed write leaves no empty folder behind.
        fs::create_directories(target.parent_path(), ec);
    }

    // Beside the destination the files can be moved in by renaming, unless the destination is a
    // volume of its own; then the temporary folder goes inside it.
    std::string error;
    std::optional<fs::path> temporary;
    // A new destination's temporary folder is always made in the parent, with no fallback. An
    // existing destination's folder goes beside it only on the same device, where rename can move
    // the files. Otherwise, or if making it beside fails, the folder is made inside the
    // destination.
    if (!existed || sameVolume(target.parent_path(), target))
        temporary = makeTemporaryFolder(target.parent_path(), target.filename().string(), error);
    if (!temporary && existed)
        temporary = makeTemporaryFolder(target, target.filename().string(), error);
    if (!temporary)
        return fail(target.string(),
                    "No temporary folder could be made for the conversion (" + error + ").");
    // Removes the temporary folder and everything in it. Errors go to ec and are ignored.
    auto dropTemporary = [&temporary, &ec] { fs::remove_all(*temporary, ec); };

    for (const auto& [name, bytes] : files) {
        // Every file is written before the destination is touched, so a failure here leaves the
        // destination unchanged.
        if (std::string reason = writeFileAtomic(*temporary / name, bytes); !reason.empty()) {
            dropTemporary();
            return fail(name, "The file was not written: " + reason + ".");
        }
    }

    if (!existed && !fs::create_directory(target, ec)) {
        dropTemporary();
        return fail(target.string(),
                    "The destination folder could not be made (" + ec.message() + ").");
    }

    // What the destination holds: league files equal to their new file stay, the others go.
    std::vector<std::string> setAside;
    std::set<std::string> staying; // new files already there as they are, by upper-case name
    // Listing stops at the first error without failing the placement; files not yet listed are
    // then left where they are.
    for (fs::directory_iterator it(target, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        const std::string name = it->path().filename().string();
        // Anything that is not a regular file, or not a league file by name, is left in place.
        if (!it->is_regular_file(typeError) || !isLeagueFileName(name)) continue;
        // A league file stays only when its bytes equal the new file of the same name in any case.
        // The staying set keeps a second name differing only in case from also staying; that file
        // is set aside instead.
        if (const std::string* bytes = bytesNamed(files, name);
            bytes && readWholeFile(it->path()) == *bytes && staying.insert(toUpper(name)).second)
            continue;
        setAside.push_back(name);
    }

    // Each successful rename is recorded as (from, to) so that undo can rename it back.
    std::vector<std::pair<fs::path, fs::path>> moved; // from, to: undone in reverse order
    fs::path asideFolder;
    // After renaming everything back, fs::remove deletes the set-aside folder only if it is empty.
    // The destination is removed only if it was made here.
    auto undo = [&] {
        for (auto m = moved.rbegin(); m != moved.rend(); ++m)
            ::rename(m->second.c_str(), m->first.c_str());
        std::error_code ignored;
        if (!asideFolder.empty()) fs::remove(asideFolder, ignored);
        if (!existed) fs::remove(target, ignored);
        dropTemporary();
    };

    if (!setAside.empty()) {
        const std::string base = datedBackupFolderName(setAsideName);
        std::string name = base;
        // Adds " (2)", " (3)" and so on until the name is free.
        for (int n = 2; fs::exists(target / name, ec); ++n)
            name = base + " (" + std::to_string(n) + ")";
        if (!fs::create_directory(target / name, ec)) {
            undo();
            return fail(name, "The folder for the league files that are there could not be made (" +
                                  ec.message() + ").");
        }
        asideFolder = target / name;
        for (const std::string& file : setAside) {
            if (!moveFile(target / file, asideFolder / file, error)) {
                undo();
                return fail(file, "The file could not be moved into " + name + " (" + error + ").");
            }
            moved.emplace_back(target / file, asideFolder / file);
        }
        out.setAsideFolder = name;
    }
    // Files that stay are not moved; their copies in the temporary folder go when it is dropped.
    for (const auto& [name, bytes] : files) {
        if (staying.count(toUpper(name))) continue;
        if (!moveFile(*temporary / name, target / name, error)) {
            undo();
            return fail(name, "The file could not be moved into place (" + error + ").");
        }
        moved.emplace_back(*temporary / name, target / name);
    }
    // On success the temporary folder holds at most the copies of staying files.
    dropTemporary();
    return out;
}

} // namespace tolvane::upvane
