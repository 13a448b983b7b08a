#pragma once
// File access within a league folder (or the program folder). Names are looked up without regard
// to case, because leagues come from a case-insensitive file system ("00START.TVL" finds
// "00Start.Tvl"). Whole-file writes are atomic: a crash leaves the old file or the new one.

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

namespace fs = std::filesystem;

// The existing entry of `folder` whose name equals `name` in any case, else folder / name.
fs::path findInFolder(const fs::path& folder, std::string_view name);
bool existsInFolder(const fs::path& folder, std::string_view name);

// Reads a whole file; nothing when it cannot be read.
std::optional<std::string> readWholeFile(const fs::path& path);

// Writes a temporary file beside `path`, flushes it to disk and renames it over `path`.
// Returns an empty string on success, else the reason.
[[nodiscard]] std::string writeFileAtomic(const fs::path& path, std::string_view bytes);

// The week files of a league folder ("*.Tvl" in any case), sorted by name without regard to case:
// the season start first, the latest week (or the temporary "99xxxxx.Tvl") last.
std::vector<std::string> listWeekFiles(const fs::path& folder);

// The names of the immediate subfolders of the program folder, sorted without regard to case.
std::vector<std::string> listLeagueFolders(const fs::path& programDir);

// Week files sharing a week number: pairs of neighbouring names (after the season start) whose
// first two characters agree.
struct DuplicateWeek {
    std::string first, second;
};
std::vector<DuplicateWeek> findDuplicateWeeks(const std::vector<std::string>& weekFiles);

// The part of a folder path after its last separator ("\" or "/"); a trailing one is dropped.
std::string FolderNameOnly(std::string_view path);

// "Makeup 2026-12-13 070512": what was done and when, the name of a folder that keeps files as
// they were before a change; such names sort by date.
std::string datedBackupFolderName(std::string_view what, const std::tm& when);
// The same for the present moment, local time.
std::string datedBackupFolderName(std::string_view what);

// True when `name` is a plain file name: no folder separators, not "." or "..".
bool isPlainFileName(std::string_view name);

} // namespace tolvane
