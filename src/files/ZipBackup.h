#pragma once
// A backup kept as one ".zip" file: written from the league folder and read back into it. The
// archive holds the league's files side by side; every member name is checked before anything
// is read, so that no member can land outside the league folder or two on the same file, and
// what a restore unpacks is bounded by the largest league file and the free space.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/Backup.h"
#include "store/BowlrRec.h"
#include "store/RecordFile.h"

namespace tolvane {

// True when `path` names a ".zip" file (by its extension, in any case).
bool isZipBackupName(const fs::path& path);

// A member name that may be restored: a plain file name without folder parts, drive letters or
// control characters.
bool isSafeMemberName(std::string_view name);

struct ZipListing {
    std::vector<std::string> members; // the backup files ("*.Tv?") the archive holds, sorted
    bool settings = false;            // it holds the report settings file too
    std::string error;                // set when the archive cannot be used; names the file
};
// Opens the archive and checks every member name; one unsafe name, or two names that differ
// only in case, refuse the whole archive.
ZipListing listZipBackup(const fs::path& zipPath);

// Writes `files` of the league folder (and its report settings file) into the archive
// `zipPath`, replacing an older one only once the new one is whole. A file that cannot be read
// asks `onError` as CopyFiles does; Abort leaves no archive (and nothing counted). An archive
// inside the league folder is refused.
CopyResult backupToZip(const fs::path& leagueFolder, const fs::path& zipPath,
                       const std::vector<std::string>& files, const CopyErrorHandler& onError);

// The largest file a league folder can hold: the person records at the last record number.
inline constexpr std::uint64_t LargestLeagueFile =
    static_cast<std::uint64_t>(MaxRecNo) * BowlrRec::Size;

// What a restore may unpack, so that an archive cannot fill the disk.
struct UnpackLimits {
    std::uint64_t largestMember = LargestLeagueFile;
    // The room left where the league folder is; nothing: asked of the file system.
    std::optional<std::uint64_t> freeSpace;
};

// Restores the members `files` (and the report settings member, when there is one) of the
// archive into the league folder, each file written whole. The archive is checked as
// listZipBackup does first, then the sizes its directory gives: a member larger than
// `limits.largestMember`, or members larger together than the free space, refuse the restore
// before anything is written; a member that unpacks to more than its stated size is not written.
// A refused archive restores nothing (CopyResult::refused says why).
CopyResult restoreFromZip(const fs::path& leagueFolder, const fs::path& zipPath,
                          const std::vector<std::string>& files, const CopyErrorHandler& onError,
                          const UnpackLimits& limits = {});

} // namespace tolvane
