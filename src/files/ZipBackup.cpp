/*
 * Writes chosen league files into one zip archive and reads them back, using libzip. Backup and
 * restore both first refuse an archive that sits in the league folder itself. Listing and restore
 * pass through openChecked, which vets every member name before any content is read. Restore then
 * runs unpackRefusal over the directory's stated sizes, and only after that does tryEachFile read
 * each member with readMember and write it whole. Backup reads every file into memory first and
 * builds the archive only after that, so an Abort while reading returns before the archive is
 * opened.
 */
#include "files/ZipBackup.h"

#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "store/LeagueRecords.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// zip_discard closes without writing, so a handle dropped before a successful zip_close throws
// away its pending changes and leaves any archive on disk as it was.
struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

// zip_open gives back no zip_t on failure, only an integer code, so an error struct is built from
// that code just to get its text.
std::string zipOpenError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text is copied into a std::string before zip_error_fini, which frees what the error
    // struct holds.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

bool isBackupMember(std::string_view name) {
    // Names shorter than four characters are rejected first, which keeps the substr below in
    // range.
    if (name.size() < 4) return false;
    std::string_view ext = name.substr(name.size() - 4);
    // The name must end in a dot, "tv" in any case, and one more character: "WEEK01.TV3" gives
    // ".TV3" and passes, while "notes.txt" gives ".txt" and fails.
    return ext[0] == '.' && startsWithIgnoreCase(ext.substr(1), "tv");
}

// Opens the archive for reading and checks every member name; on failure `error` says why.
ZipHandle openChecked(const fs::path& zipPath, std::string& error,
                      std::vector<std::string>& names) {
    int code = 0;
    // When zip_open returns null, `code` holds the libzip error that zipOpenError turns into text.
    ZipHandle z(zip_open(zipPath.c_str(), ZIP_RDONLY, &code));
    if (!z) {
        error = zipPath.filename().string() + " could not be opened: " + zipOpenError(code);
        return nullptr;
    }
    // The league folder is read without regard to case, so two names that differ only in case
    // would land on the same file.
    std::map<std::string, std::string> byUpperName;
    zip_int64_t count = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        // ZIP_FL_ENC_RAW gives the name bytes as stored; zip_stat and zip_name_locate get the same
        // flag later, so a name from this list finds its own member again.
        const char* name = zip_get_name(z.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        // One bad name refuses the whole archive; the callers stop on the null handle, so the
        // names already gathered are never used.
        if (!name || !isSafeMemberName(name)) {
            error = zipPath.filename().string() + " holds the member \"" +
                    std::string(name ? name : "") +
                    "\", which would not land in the league folder. Nothing was restored.";
            return nullptr;
        }
        // The key is the upper-case spelling: "Week1.tv1" and "WEEK1.TV1" share a key, emplace
        // fails, and `other` holds the first spelling for the message.
        auto [other, added] = byUpperName.emplace(toUpper(name), name);
        if (!added) {
            error = zipPath.filename().string() + " holds the members \"" + other->second +
                    "\" and \"" + name +
                    "\", which would land on the same file of the league folder. Nothing was "
                    "restored.";
            return nullptr;
        }
        names.emplace_back(name);
    }
    // `names` now holds every member, in archive order and with its stored spelling.
    return z;
}

// The size the archive's directory gives for a member; nothing when it is not in the archive.
std::optional<std::uint64_t> statedSize(zip_t* z, const std::string& name) {
    zip_stat_t st;
    // zip_stat_init clears `valid`, so only the fields zip_stat fills are taken as known.
    zip_stat_init(&st);
    // A non-zero result from zip_stat means no member has this name.
    if (zip_stat(z, name.c_str(), ZIP_FL_ENC_RAW, &st) != 0) return std::nullopt;
    // A directory without the size would let the member be anything: taken as too large.
    return (st.valid & ZIP_STAT_SIZE) ? st.size : UINT64_MAX;
}

// Reads one member whole, never more than the size the archive states for it; nothing when it
// cannot be read (`reason` says why).
std::optional<std::string> readMember(zip_t* z, const std::string& name, std::string& reason) {
    zip_int64_t index = zip_name_locate(z, name.c_str(), ZIP_FL_ENC_RAW);
    std::optional<std::uint64_t> size = statedSize(z, name);
    // Both the index and the stated size must be found; the size is the bound the read loop below
    // enforces.
    if (index < 0 || !size) {
        reason = "Not in the archive";
        return std::nullopt;
    }
    // Flags 0 opens the member for decompressed reading.
    zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(index), 0);
    if (!f) {
        reason = zip_error_strerror(zip_get_error(z));
        return std::nullopt;
    }
    std::string bytes;
    char buffer[16384];
    zip_int64_t n;
    while ((n = zip_fread(f, buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, static_cast<std::size_t>(n));
        // Reading stops as soon as the stated size is passed: with 1000 bytes stated and 50000
        // actually packed, the first 16384-byte read already exceeds 1000 and the loop ends,
        // holding no more than one buffer beyond the bound.
        if (bytes.size() > *size) break;
    }
    // The reason is taken before zip_fclose, because the error belongs to the open file; after the
    // break, n is positive and no reason is set here.
    if (n < 0) reason = zip_error_strerror(zip_file_get_error(f));
    zip_fclose(f);
    if (n < 0) return std::nullopt;
    // This also catches the break above, after the file is closed.
    if (bytes.size() > *size) {
        reason = "The member unpacks to more than the archive says it holds";
        return std::nullopt;
    }
    return bytes;
}

// Why restoring `names` is refused before anything is written: a member larger than any league
// file, or more in all than the room left where the league folder is. Empty when it may go on.
std::string unpackRefusal(zip_t* z, const fs::path& zipPath, const fs::path& leagueFolder,
                          const std::vector<std::string>& names, const UnpackLimits& limits) {
    const std::string archive = zipPath.filename().string();
    std::uint64_t total = 0;
    // Sizes come from the archive's directory, so nothing is unpacked to make this check.
    for (const std::string& name : names) {
        std::optional<std::uint64_t> size = statedSize(z, name);
        if (!size) continue; // the copy loop reports a missing member
        // The first member over the limit refuses the whole restore, before the free space is
        // looked at.
        if (*size > limits.largestMember)
            return archive + " holds " + name + " of " + std::to_string(*size) +
                   " bytes, more than any league file can be. Nothing was restored.";
        total += *size;
    }
    std::uint64_t room = 0;
    // A freeSpace given in `limits` is used in place of asking the file system.
    if (limits.freeSpace) {
        room = *limits.freeSpace;
    } else {
        std::error_code ec;
        const fs::space_info space = fs::space(leagueFolder, ec);
        if (ec) return {}; // unknown: each write still fails cleanly on a full disk
        room = space.available;
    }
    // For example, members stating 3000000 bytes together against 1000000 free refuse the restore.
    if (total > room)
        return "Restoring from " + archive + " needs " + std::to_string(total) +
               " bytes, but only " + std::to_string(room) +
               " bytes are free where the league folder is. Nothing was restored.";
    return {};
}

} // namespace

bool isZipBackupName(const fs::path& path) {
    // Only the last extension counts, in any case: "a.ZIP" passes, and "a.zip.bak" fails because
    // its extension is ".bak".
    return equalsIgnoreCase(path.extension().string(), ".zip");
}

bool isSafeMemberName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        // The cast keeps bytes of 128 and above out of the `< 32` test, so names with non-ASCII
        // bytes pass; only control bytes, both slashes and the colon refuse the name.
        unsigned char u = static_cast<unsigned char>(c);
        // Slashes rule out folder parts such as "../x", and the colon rules out drive letters such
        // as "C:x".
        if (u < 32 || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

ZipListing listZipBackup(const fs::path& zipPath) {
    ZipListing listing;
    std::vector<std::string> names;
    ZipHandle z = openChecked(zipPath, listing.error, names);
    // On failure the listing carries only `error`, with no members and settings false.
    if (!z) return listing;
    for (const std::string& n : names) {
        if (isBackupMember(n)) listing.members.push_back(n);
        // The settings flag is set by a case-insensitive match on any member, whether or not it is
        // a backup member.
        listing.settings = listing.settings || equalsIgnoreCase(n, PrintSettingsFileName);
    }
    // Sorting on upper-case spellings orders the members without regard to case.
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
    // The settings file is added with its on-disk spelling, as findInFolder returns it.
    if (existsInFolder(leagueFolder, PrintSettingsFileName))
        work.push_back(findInFolder(leagueFolder, PrintSettingsFileName).filename().string());

    // Member contents must stay alive until the archive is closed.
    std::vector<std::string> contents;
    std::vector<std::string> members;
    const CopyResult gathered = tryEachFile(
        work,
        [&](const std::string& name) -> std::string {
            // An unsafe name is reported as not found, so it never becomes a member that restore
            // would refuse.
            if (!isSafeMemberName(name) || !existsInFolder(leagueFolder, name))
                return "File not found";
            std::optional<std::string> bytes = readWholeFile(findInFolder(leagueFolder, name));
            if (!bytes) return "File not found";
            // contents and members grow together, so contents[i] is always the bytes of
            // members[i].
            contents.push_back(std::move(*bytes));
            members.push_back(name);
            return {};
        },
        onError);
    // Nothing is copied until the archive is written.
    result.skipped = gathered.skipped;
    result.aborted = gathered.aborted;
    // Abort returns before zip_open, so an existing archive at zipPath stays untouched.
    if (result.aborted) return result;

    for (;;) {
        std::string reason;
        int code = 0;
        // Each pass starts from an empty archive, so a retry never builds on a half-made one.
        ZipHandle z(zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
        if (!z) {
            reason = zipOpenError(code);
        } else {
            for (std::size_t i = 0; i < members.size() && reason.empty(); ++i) {
                // The source borrows contents[i] without taking it over (freep 0), which is why
                // `contents` must outlive zip_close.
                zip_source_t* src =
                    zip_source_buffer(z.get(), contents[i].data(), contents[i].size(), 0);
                if (!src || zip_file_add(z.get(), members[i].c_str(), src, ZIP_FL_OVERWRITE) < 0) {
                    // A source that zip_file_add did not take still belongs to this code and is
                    // freed here; after a successful add, the archive owns it.
                    if (src) zip_source_free(src);
                    reason = zip_error_strerror(zip_get_error(z.get()));
                }
            }
            // Closing writes a temporary file beside the archive and renames it over it.
            if (reason.empty()) {
                if (zip_close(z.get()) == 0) {
                    // zip_close has already freed the handle, so it is released to keep ZipCloser
                    // from discarding it again.
                    z.release();
                    result.copied = static_cast<int>(members.size());
                    return result;
                }
                // After a failed zip_close the handle is still valid, its error can be read, and
                // ZipCloser discards it when this pass ends.
                reason = zip_error_strerror(zip_get_error(z.get()));
            }
        }
        // With no handler, a write failure aborts.
        CopyErrorChoice choice = onError
                                     ? onError(zipPath.filename().string(), copyErrorText(reason))
                                     : CopyErrorChoice::Abort;
        if (choice == CopyErrorChoice::Retry) continue;
        result.aborted = choice == CopyErrorChoice::Abort;
        // Any choice other than Retry or Abort replaces the read-time skipped list with every
        // member, and copied stays 0.
        if (!result.aborted) result.skipped = members;
        return result;
    }
}

CopyResult restoreFromZip(const fs::path& leagueFolder, const fs::path& zipPath,
                          const std::vector<std::string>& files, const CopyErrorHandler& onError,
                          const UnpackLimits& limits) {
    CopyResult result;
    if (sameFolder(leagueFolder, zipPath.parent_path())) {
        result.refused = SameFolderRefusal;
        return result;
    }
    std::vector<std::string> names;
    // openChecked writes its message straight into result.refused, so a bad archive returns with
    // the reason already set.
    ZipHandle z = openChecked(zipPath, result.refused, names);
    if (!z) return result;
    std::vector<std::string> work = files;
    for (const std::string& n : names)
        if (equalsIgnoreCase(n, PrintSettingsFileName)) work.push_back(n);
    // The check runs over `work`, the settings member included, before any file is written.
    result.refused = unpackRefusal(z.get(), zipPath, leagueFolder, work, limits);
    if (!result.refused.empty()) return result;

    return tryEachFile(
        work,
        [&](const std::string& name) {
            // `files` comes from the caller rather than from openChecked, so each name is checked
            // again here.
            if (!isSafeMemberName(name)) return std::string("Not a file name of the folder");
            std::string reason;
            if (std::optional<std::string> bytes = readMember(z.get(), name, reason))
                reason = writeFileAtomic(findInFolder(leagueFolder, name), *bytes);
            return reason;
        },
        onError);
}

} // namespace tolvane
