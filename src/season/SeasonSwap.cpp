#include "season/SeasonSwap.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "session/Backup.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// Makes the renames and removals in a folder durable before the next step relies on them.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void removeQuietly(const fs::path& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
}

fs::path workFolder(const fs::path& league) {
    return league / NewSeasonWorkFolder;
}

// A copy that stops at the first file it cannot copy, keeping the reason.
CopyErrorHandler stopAt(std::string& reason) {
    return [&reason](const std::string& file, const std::string& why) {
        reason = file + ": " + why;
        return CopyErrorChoice::Abort;
    };
}

bool containsIgnoreCase(const std::vector<std::string>& names, std::string_view name) {
    return std::any_of(names.begin(), names.end(),
                       [name](const std::string& n) { return equalsIgnoreCase(n, name); });
}

// A new subfolder named `base`, or `base (2)`, `base (3)`... when that is taken. Its name, or
// nothing (with the reason) when it cannot be made.
std::optional<std::string> newSubfolder(const fs::path& folder, const std::string& base,
                                        std::string& reason) {
    std::string name = base;
    std::error_code ec;
    for (int n = 2; fs::exists(folder / name, ec); ++n)
        name = base + " (" + std::to_string(n) + ")";
    if (!fs::create_directory(folder / name, ec) || ec) {
        reason = ec ? ec.message() : "it could not be made";
        return std::nullopt;
    }
    return name;
}

std::string noteText(const std::string& archive) {
    return "Tolvane: a new season is being started\r\narchive=" + archive + "\r\n";
}

// The old season's folder the note names; nothing when the note names none that is a plain name
// of a subfolder (the note is read as outside input: it may name nothing outside the league).
std::optional<std::string> notedArchive(const fs::path& league) {
    const std::optional<std::string> text = readWholeFile(league / SeasonSwapNote);
    if (!text) return std::nullopt;
    constexpr std::string_view key = "archive=";
    const std::size_t at = text->find(key);
    if (at == std::string::npos) return std::nullopt;
    std::string name = text->substr(at + key.size());
    name = name.substr(0, name.find_first_of("\r\n"));
    if (!isPlainFileName(name)) return std::nullopt;
    return name;
}

// Every file of the copy back in the league folder, and every week file the copy does not hold
// removed. Empty on success, else the reason.
std::string restoreFromArchive(const fs::path& league, const fs::path& archive) {
    const std::vector<std::string> files = listBackupFiles(archive);
    if (files.empty()) return "the copy holds no league files";
    std::string reason;
    const CopyResult copied =
        CopyFiles(league, archive, CopyDirection::Restore, files, stopAt(reason));
    if (copied.aborted) return reason;
    if (!copied.refused.empty()) return copied.refused;
    for (const std::string& week : listWeekFiles(league)) {
        if (containsIgnoreCase(files, week)) continue;
        std::error_code ec;
        fs::remove(league / week, ec);
        if (ec) return week + ": " + ec.message();
    }
    syncFolder(league);
    return {};
}

// Work files of the league folder ("*.$$$"), removed when the new season stands.
void removeWorkFiles(const fs::path& league) {
    std::error_code ec;
    std::vector<fs::path> found;
    for (fs::directory_iterator it(league, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (name.size() > 4 && name.substr(name.size() - 4) == ".$$$" &&
            it->is_regular_file(typeError))
            found.push_back(it->path());
    }
    for (const fs::path& p : found)
        fs::remove(p, ec);
}

} // namespace

std::string makeNewSeasonWorkFolder(const fs::path& leagueFolder) {
    const fs::path work = workFolder(leagueFolder);
    std::error_code ec;
    fs::remove_all(work, ec);
    if (ec) return NewSeasonWorkFolder + std::string(": ") + ec.message();
    if (!fs::create_directory(work, ec) || ec)
        return NewSeasonWorkFolder + std::string(": ") +
               (ec ? ec.message() : "the folder could not be made");
    return {};
}

SeasonSwap archiveAndSwap(const fs::path& league, const std::vector<std::string>& newFiles,
                          const std::string& archiveName, const StartOverCheckpoint& checkpoint) {
    SeasonSwap out;
    const fs::path work = workFolder(league);
    auto reached = [&](StartOverStep step) {
        if (!checkpoint || checkpoint(step)) return true;
        out.stopped = true;
        return false;
    };
    // Before the swap began nothing in the league folder has changed: the copy and the work
    // folder go.
    auto fail = [&](std::string error) {
        removeQuietly(work);
        if (!out.archiveFolder.empty()) removeQuietly(league / out.archiveFolder);
        out.archiveFolder.clear();
        out.error = std::move(error);
        return out;
    };
    // Once it began, the league is put back from the copy first; the copy stays when that fails,
    // and so does the note, so that the next opening of the league tries again.
    auto undo = [&](std::string error) {
        const std::string notBack = restoreFromArchive(league, league / out.archiveFolder);
        if (!notBack.empty()) {
            out.error = error + " The league could not be put back as it was (" + notBack +
                        "); the old season is in the folder " + out.archiveFolder + ".";
            return out;
        }
        std::error_code ec;
        fs::remove(league / SeasonSwapNote, ec);
        syncFolder(league);
        return fail(std::move(error));
    };

    std::string reason;
    const std::optional<std::string> made = newSubfolder(league, archiveName, reason);
    if (!made)
        return fail("The folder " + archiveName + " for the old season could not be made (" +
                    reason + ").");
    out.archiveFolder = *made;
    const CopyResult copied = CopyFiles(league, league / *made, CopyDirection::Backup,
                                        listBackupFiles(league), stopAt(reason));
    if (copied.aborted || !copied.refused.empty())
        return fail("The old season could not be copied into " + *made + " (" +
                    (copied.aborted ? reason : copied.refused) + ").");
    syncFolder(league / *made);
    if (!reached(StartOverStep::Archived)) return out;

    if (std::string error = writeFileAtomic(league / SeasonSwapNote, noteText(*made));
        !error.empty())
        return fail(std::string(SeasonSwapNote) + " could not be written (" + error + ").");
    syncFolder(league);
    if (!reached(StartOverStep::SwapNoted)) return out;

    const std::vector<std::string> oldWeeks = listWeekFiles(league);
    std::vector<std::string> placed;
    for (const std::string& name : newFiles) {
        const fs::path target = findInFolder(league, name);
        if (std::rename((work / name).c_str(), target.c_str()) != 0)
            return undo(name + " could not be moved into place (" + std::strerror(errno) + ").");
        placed.push_back(target.filename().string());
        if (!reached(StartOverStep::FilePlaced)) return out;
    }
    for (const std::string& week : oldWeeks) {
        if (containsIgnoreCase(placed, week)) continue;
        std::error_code ec;
        fs::remove(league / week, ec);
        if (ec) return undo(week + " could not be removed (" + ec.message() + ").");
        if (!reached(StartOverStep::WeekRemoved)) return out;
    }
    syncFolder(league);
    std::error_code ec;
    fs::remove(league / SeasonSwapNote, ec);
    if (ec)
        return undo(std::string(SeasonSwapNote) + " could not be removed (" + ec.message() + ").");
    syncFolder(league);
    out.done = true;
    if (!reached(StartOverStep::Committed)) return out;
    removeQuietly(work);
    removeWorkFiles(league);
    return out;
}

std::optional<std::string> recoverStartOver(const fs::path& league) {
    if (!startOverInterrupted(league)) {
        std::error_code ec;
        if (fs::exists(workFolder(league), ec)) removeQuietly(workFolder(league));
        return std::nullopt;
    }
    const std::optional<std::string> archive = notedArchive(league);
    std::error_code ec;
    if (!archive || !fs::is_directory(league / *archive, ec))
        return "Starting a new season was interrupted, and the copy of the old season it names "
               "in " +
               std::string(SeasonSwapNote) +
               " is not there. The league may be part old, part new season: restore it from a "
               "backup with File, Restore.";
    if (const std::string notBack = restoreFromArchive(league, league / *archive); !notBack.empty())
        return "Starting a new season was interrupted, and the league could not be put back as "
               "it was (" +
               notBack + "). The old season is in the folder " + *archive +
               "; restore it from there with File, Restore.";
    fs::remove(league / SeasonSwapNote, ec);
    removeQuietly(workFolder(league));
    syncFolder(league);
    return "Starting a new season was interrupted before it was done. The league was put back as "
           "it was; a copy of it stays in the folder " +
           *archive + ".";
}

bool startOverInterrupted(const fs::path& leagueFolder) {
    std::error_code ec;
    return fs::exists(leagueFolder / SeasonSwapNote, ec);
}

} // namespace tolvane
