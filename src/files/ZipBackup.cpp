#include "files/ZipBackup.h"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "store/LeagueRecords.h"
#include "store/Text.h"

namespace tolvane {

namespace {

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

std::string zipOpenError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

bool isBackupMember(std::string_view name) {
    if (name.size() < 4) return false;
    std::string_view ext = name.substr(name.size() - 4);
    return ext[0] == '.' && startsWithIgnoreCase(ext.substr(1), "tv");
}

// Opens the archive for reading and checks every member name; on failure `error` says why.
ZipHandle openChecked(const fs::path& zipPath, std::string& error,
                      std::vector<std::string>& names) {
    int code = 0;
    ZipHandle z(zip_open(zipPath.c_str(), ZIP_RDONLY, &code));
    if (!z) {
        error = zipPath.filename().string() + " could not be opened: " + zipOpenError(code);
        return nullptr;
    }
    zip_int64_t count = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(z.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!name || !isSafeMemberName(name)) {
            error = zipPath.filename().string() + " holds the member \"" +
                    std::string(name ? name : "") +
                    "\", which would not land in the league folder. Nothing was restored.";
            return nullptr;
        }
        names.emplace_back(name);
    }
    return z;
}

// Reads one member whole; nothing when it cannot be read (`reason` says why).
std::optional<std::string> readMember(zip_t* z, const std::string& name, std::string& reason) {
    zip_int64_t index = zip_name_locate(z, name.c_str(), ZIP_FL_ENC_RAW);
    if (index < 0) {
        reason = "Not in the archive";
        return std::nullopt;
    }
    zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(index), 0);
    if (!f) {
        reason = zip_error_strerror(zip_get_error(z));
        return std::nullopt;
    }
    std::string bytes;
    char buffer[16384];
    zip_int64_t n;
    while ((n = zip_fread(f, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<std::size_t>(n));
    if (n < 0) reason = zip_error_strerror(zip_file_get_error(f));
    zip_fclose(f);
    if (n < 0) return std::nullopt;
    return bytes;
}

} // namespace

bool isZipBackupName(const fs::path& path) {
    return equalsIgnoreCase(path.extension().string(), ".zip");
}

bool isSafeMemberName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 32 || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

ZipListing listZipBackup(const fs::path& zipPath) {
    ZipListing listing;
    std::vector<std::string> names;
    ZipHandle z = openChecked(zipPath, listing.error, names);
    if (!z) return listing;
    for (const std::string& n : names) {
        if (isBackupMember(n)) listing.members.push_back(n);
        listing.settings = listing.settings || equalsIgnoreCase(n, PrintSettingsFileName);
    }
    std::sort(listing.members.begin(), listing.members.end(),
              [](const std::string& a, const std::string& b) { return toUpper(a) < toUpper(b); });
    return listing;
}

CopyResult backupToZip(const fs::path& leagueFolder, const fs::path& zipPath,
                       const std::vector<std::string>& files, const CopyErrorHandler& onError) {
    CopyResult result;
    if (sameFolder(leagueFolder, zipPath.parent_path())) {
        result.refused = SameFolderRefusal;
        return result;
    }
    std::vector<std::string> work = files;
    if (existsInFolder(leagueFolder, PrintSettingsFileName))
        work.push_back(findInFolder(leagueFolder, PrintSettingsFileName).filename().string());

    // Member contents must stay alive until the archive is closed.
    std::vector<std::string> contents;
    std::vector<std::string> members;
    const CopyResult gathered = tryEachFile(
        work,
        [&](const std::string& name) -> std::string {
            if (!isSafeMemberName(name) || !existsInFolder(leagueFolder, name))
                return "File not found";
            std::optional<std::string> bytes = readWholeFile(findInFolder(leagueFolder, name));
            if (!bytes) return "File not found";
            contents.push_back(std::move(*bytes));
            members.push_back(name);
            return {};
        },
        onError);
    // Nothing is copied until the archive is written.
    result.skipped = gathered.skipped;
    result.aborted = gathered.aborted;
    if (result.aborted) return result;

    for (;;) {
        std::string reason;
        int code = 0;
        ZipHandle z(zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
        if (!z) {
            reason = zipOpenError(code);
        } else {
            for (std::size_t i = 0; i < members.size() && reason.empty(); ++i) {
                zip_source_t* src =
                    zip_source_buffer(z.get(), contents[i].data(), contents[i].size(), 0);
                if (!src || zip_file_add(z.get(), members[i].c_str(), src, ZIP_FL_OVERWRITE) < 0) {
                    if (src) zip_source_free(src);
                    reason = zip_error_strerror(zip_get_error(z.get()));
                }
            }
            // Closing writes a temporary file beside the archive and renames it over it.
            if (reason.empty()) {
                if (zip_close(z.get()) == 0) {
                    z.release();
                    result.copied = static_cast<int>(members.size());
                    return result;
                }
                reason = zip_error_strerror(zip_get_error(z.get()));
            }
        }
        CopyErrorChoice choice = onError
                                     ? onError(zipPath.filename().string(), copyErrorText(reason))
                                     : CopyErrorChoice::Abort;
        if (choice == CopyErrorChoice::Retry) continue;
        result.aborted = choice == CopyErrorChoice::Abort;
        if (!result.aborted) result.skipped = members;
        return result;
    }
}

CopyResult restoreFromZip(const fs::path& leagueFolder, const fs::path& zipPath,
                          const std::vector<std::string>& files, const CopyErrorHandler& onError) {
    CopyResult result;
    if (sameFolder(leagueFolder, zipPath.parent_path())) {
        result.refused = SameFolderRefusal;
        return result;
    }
    std::vector<std::string> names;
    ZipHandle z = openChecked(zipPath, result.refused, names);
    if (!z) return result;
    std::vector<std::string> work = files;
    for (const std::string& n : names)
        if (equalsIgnoreCase(n, PrintSettingsFileName)) work.push_back(n);

    return tryEachFile(
        work,
        [&](const std::string& name) {
            if (!isSafeMemberName(name)) return std::string("Not a file name of the folder");
            std::string reason;
            if (std::optional<std::string> bytes = readMember(z.get(), name, reason))
                reason = writeFileAtomic(findInFolder(leagueFolder, name), *bytes);
            return reason;
        },
        onError);
}

} // namespace tolvane
