/*
 * Copies a league's backup files between the league folder and another folder, one whole file at a
 * time, and reports what a copy did or would do. CopyFiles picks source and target by direction,
 * adds the report settings file when the source has one, and hands each name to tryEachFile.
 * tryEachFile loops on the reason copyOne returns and asks the error handler whether to retry,
 * skip or stop; copyErrorQuestion builds that handler from askCopyError over a Prompter.
 * copySummary and copyErrorText turn results and reasons into text. restoreWouldReplace and
 * otherLeagueIn only read folders and files.
 */
#include "session/Backup.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "store/LeagueRecords.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// "*.Tv?": an extension of three characters beginning with "Tv" in any case.
bool isBackupFileName(std::string_view name) {
    // The last four characters must be a dot followed by a "tv" start in any case: "A.Tv1" gives
    // ".Tv1" and matches, while "A.txt" fails. Anything shorter than four characters cannot hold
    // the dot and extension.
    if (name.size() < 4) return false;
    std::string_view ext = name.substr(name.size() - 4);
    return ext[0] == '.' && startsWithIgnoreCase(ext.substr(1), "tv");
}

// Reads a whole file, or gives the reason it could not be read. One read of the file's size: a
// week file is some hundred kilobytes, and a backup or the copy kept before a season's files are
// rewritten reads dozens of them.
std::optional<std::string> readFile(const fs::path& path, std::string& reason) {
    // errno is cleared first so that a value left by an earlier call is not reported as this
    // failure's reason. When readWholeFile leaves errno at zero, a generic text is given instead.
    errno = 0;
    std::optional<std::string> bytes = readWholeFile(path);
    if (!bytes) reason = errno ? std::strerror(errno) : "The file could not be read";
    return bytes;
}

// Copies one file between the folders; an empty string on success, else the reason.
std::string copyOne(const fs::path& from, const fs::path& to, const std::string& name) {
    // Names that isPlainFileName rejects are refused before either folder is touched.
    if (!isPlainFileName(name)) return "Not a file name of the folder";
    fs::path source = findInFolder(from, name);
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) return "File not found";
    std::string reason;
    std::optional<std::string> bytes = readFile(source, reason);
    if (!bytes) return reason;
    // A file of the same name in another case is replaced rather than doubled.
    fs::path target = findInFolder(to, name);
    // A folder holding the target name would block the write, so it is returned as a reason the
    // user can retry or skip.
    if (fs::is_directory(target, ec)) return "A folder of that name is in the way";
    // Whatever writeFileAtomic returns becomes the reason, and tryEachFile counts an empty string
    // as success.
    return writeFileAtomic(target, *bytes);
}

} // namespace

std::vector<std::string> listBackupFiles(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // The loop stops at the iterator's first error, so a missing or unreadable folder gives an
    // empty or partial list instead of throwing. Entries whose type cannot be read are skipped.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string name = it->path().filename().string();
        if (isBackupFileName(name)) names.push_back(name);
    }
    // Names are compared as upper-cased copies, so "A.tv2" sorts before "b.TV1". Names that are
    // equal once upper-cased keep no set order, because std::sort is not stable.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return toUpper(a) < toUpper(b); });
    return names;
}

bool sameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // This is the error_code overload, so a missing path gives false instead of throwing. Both
    // folders must exist to count as the same.
    bool same = fs::equivalent(a, b, ec);
    return !ec && same;
}

CopyResult CopyFiles(const fs::path& leagueFolder, const fs::path& other, CopyDirection direction,
                     const std::vector<std::string>& files, const CopyErrorHandler& onError) {
    CopyResult result;
    // The check runs before anything is read, so a copy onto the league folder itself writes
    // nothing. Only refused is set, and copied stays 0.
    if (sameFolder(leagueFolder, other)) {
        result.refused = SameFolderRefusal;
        return result;
    }
    // A Backup reads leagueFolder and writes other. A Restore reads other and writes leagueFolder.
    const fs::path& from = direction == CopyDirection::Backup ? leagueFolder : other;
    const fs::path& to = direction == CopyDirection::Backup ? other : leagueFolder;

    std::vector<std::string> work = files;
    // The settings file is added after the selected files, spelled as it stands in the source
    // folder. It is therefore tried last and counts in copied like any other file.
    if (existsInFolder(from, PrintSettingsFileName))
        work.push_back(findInFolder(from, PrintSettingsFileName).filename().string());

    // The lambda captures from and to by reference, which holds because tryEachFile finishes
    // before this function returns.
    return tryEachFile(
        work, [&](const std::string& name) { return copyOne(from, to, name); }, onError);
}

CopyResult tryEachFile(const std::vector<std::string>& names,
                       const std::function<std::string(const std::string& name)>& attempt,
                       const CopyErrorHandler& onError) {
    CopyResult result;
    for (const std::string& name : names) {
        // The same name is attempted again for as long as the handler answers Retry, and there is
        // no limit on the number of tries.
        for (;;) {
            const std::string reason = attempt(name);
            if (reason.empty()) {
                ++result.copied;
                break;
            }
            // The reason is passed through copyErrorText before the handler sees it. Without a
            // handler, the first failure aborts.
            CopyErrorChoice choice =
                onError ? onError(name, copyErrorText(reason)) : CopyErrorChoice::Abort;
            if (choice == CopyErrorChoice::Retry) continue;
            if (choice == CopyErrorChoice::Ignore) {
                result.skipped.push_back(name);
                break;
            }
            // Abort returns at once, so later names are never tried. For example, with five names
            // and Abort on the third, copied is 2 and aborted is true.
            result.aborted = true;
            return result;
        }
    }
    return result;
}

std::string copySummary(const CopyResult& result) {
    // A refusal takes precedence over any count.
    if (!result.refused.empty()) return result.refused;
    if (result.copied == 0) return "No files copied";
    // The text keeps its leading space: 7 copied gives " 7 Files Copied". Skipped files and an
    // abort are not mentioned.
    return " " + std::to_string(result.copied) + " Files Copied";
}

std::string copyErrorText(std::string_view reason) {
    // This matches only when the reason is exactly the system text for EACCES, EROFS or EPERM, as
    // readFile produces. Any other reason is shown unchanged.
    if (reason == std::strerror(EACCES) || reason == std::strerror(EROFS) ||
        reason == std::strerror(EPERM))
        return "Write Protected Disk or you are not saving to a different drive or directory.";
    return std::string(reason);
}

std::vector<std::string> restoreWouldReplace(const fs::path& leagueFolder,
                                             const std::vector<std::string>& names) {
    std::vector<std::string> replaced;
    for (const std::string& name : names) {
        // Names that are not plain, or are not in the league folder, are left out. A match is
        // listed as spelled in the league folder: restoring "league.tv1" over "LEAGUE.TV1" lists
        // "LEAGUE.TV1".
        if (!isPlainFileName(name) || !existsInFolder(leagueFolder, name)) continue;
        replaced.push_back(findInFolder(leagueFolder, name).filename().string());
    }
    return replaced;
}

CopyErrorChoice askCopyError(Prompter& prompter, std::string_view title, const std::string& file,
                             const std::string& reason, AbortRetryButtons buttons) {
    // The file name is converted to CP1252 for the box. Retry is the button Enter presses.
    const Answer answer = prompter.askAbortRetryIgnore(title, reason + "\n\n" + utf8ToCp1252(file),
                                                       buttons, Answer::Retry, Icon::Exclamation);
    switch (answer) {
    case Answer::Retry:
        return CopyErrorChoice::Retry;
    case Answer::Ignore:
        // Ignore counts only when it was offered. Under AbortRetry it becomes Abort, so that a
        // file is never left without its copy.
        return buttons == AbortRetryButtons::AbortRetryIgnore ? CopyErrorChoice::Ignore
                                                              : CopyErrorChoice::Abort;
    default:
        return CopyErrorChoice::Abort;
    }
}

CopyErrorHandler copyErrorQuestion(Prompter& prompter, std::string title,
                                   AbortRetryButtons buttons) {
    // The prompter is captured by reference and must outlive the handler. The title is moved into
    // the lambda, so the caller's string need not live on.
    return [&prompter, title = std::move(title), buttons](const std::string& file,
                                                          const std::string& reason) {
        return askCopyError(prompter, title, file, reason, buttons);
    };
}

std::optional<std::string> otherLeagueIn(const fs::path& folder, std::string_view leagueName) {
    // A folder without a constants file, or one whose file cannot be read, gives nothing.
    if (!existsInFolder(folder, ConstantsFileName)) return std::nullopt;
    const std::optional<std::string> bytes = readWholeFile(findInFolder(folder, ConstantsFileName));
    if (!bytes) return std::nullopt;
    LeagueConstants there;
    there.assign(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    const std::string name = TrimName(there.LeagueName());
    // The same league, compared trimmed and without regard to case, gives nothing.
    if (equalsIgnoreCase(name, TrimName(leagueName))) return std::nullopt;
    if (!name.empty()) return name;
    // With a blank league name, the folder's own name is used. The path is made absolute and
    // normalized so that "." or a trailing slash still yields a name: "/media/usb/Bowl/" has an
    // empty filename, so its parent "/media/usb/Bowl" gives "Bowl".
    fs::path path = fs::absolute(folder).lexically_normal();
    if (path.filename().empty()) path = path.parent_path();
    return utf8ToCp1252(path.filename().string());
}

} // namespace tolvane
