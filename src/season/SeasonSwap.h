#pragma once
// The files of a start-over. The new season is written whole into a work folder inside the league
// folder first; the old season's files are then copied into a dated subfolder of the league
// folder (the same files a backup holds, so File, Restore brings the old season back from it);
// only then are the new files moved in and the old week files removed. A note in the league
// folder records the swap while it runs: a league found with the note still there was left
// part-way by a program that ended, and is put back from the copy as it was before.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/LeagueFolder.h"

namespace tolvane {

inline constexpr const char* NewSeasonWorkFolder = "NewSeason.$$$";
inline constexpr const char* SeasonSwapNote = "NewSeason.swap";

// The steps of a start-over that leave something on disk.
enum class StartOverStep {
    Staged,      // the new season is written in the work folder
    Archived,    // the old season is copied into its dated folder
    SwapNoted,   // the note of the swap is written
    FilePlaced,  // one new file moved into the league folder
    WeekRemoved, // one old week file removed
    Committed,   // the note removed: the new season stands
};
// Called after each step. A test returns false to end the run there, leaving the files as the
// end of the program would.
using StartOverCheckpoint = std::function<bool(StartOverStep)>;

// The work folder of a new season, made empty (what an earlier run left there is removed).
// Empty on success, else the reason.
std::string makeNewSeasonWorkFolder(const fs::path& leagueFolder);

struct SeasonSwap {
    bool done = false;         // the new season stands in the league folder
    bool stopped = false;      // a checkpoint ended the run
    std::string archiveFolder; // the old season's folder, inside the league folder
    std::string error;         // why it failed; the league folder is then as it was
};

// Copies the old season into a new folder named `archiveName` (a number is added when one of that
// name is there), then moves `newFiles` from the work folder into the league folder, replacing
// the files of those names in any case, and removes every other week file. Any failure undoes
// what was done and removes the copy and the work folder.
SeasonSwap archiveAndSwap(const fs::path& leagueFolder, const std::vector<std::string>& newFiles,
                          const std::string& archiveName, const StartOverCheckpoint& checkpoint);

// A start-over left part-way: the league's files are put back from the old season's copy and the
// note and work folder removed. Nothing when there was nothing to put back (a work folder left
// before the swap began is removed silently); otherwise what the user is told.
std::optional<std::string> recoverStartOver(const fs::path& leagueFolder);

// True while the note of a swap is in the league folder.
bool startOverInterrupted(const fs::path& leagueFolder);

} // namespace tolvane
