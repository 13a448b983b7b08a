#pragma once
// Putting a conversion's files into the destination folder all at once. They are first written
// whole into a temporary folder beside the destination (inside it when it is a volume of its
// own, so that the files can be moved), so that a write that fails, on a full disk say, leaves
// the destination as it was. Then the league files the destination holds are moved into a dated
// subfolder, except those that equal the new file of their name, and the new files are moved in:
// the folder holds one league, never the old files mixed with the converted ones. A move that
// fails puts back everything moved before it.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvane::upvane {

namespace fs = std::filesystem;

// The files of a league folder that belong to the league: its record and week files ("*.Tv?"),
// work files ("*.$$$"), recaps, report settings and report files. The old edition's files and
// anything else stay where they are.
bool isLeagueFileName(std::string_view name);

struct Placement {
    std::string setAsideFolder; // the dated subfolder that took the files there before, if any
    std::string problemFile;    // with `problem`, when nothing was placed
    std::string problem;
};

// Places `files` (name, bytes) into `destination`, which is made when it does not exist. The
// subfolder for the files that were there is named by `setAsideName` and the date.
Placement placeFiles(const fs::path& destination,
                     const std::vector<std::pair<std::string, std::string>>& files,
                     std::string_view setAsideName);

} // namespace tolvane::upvane
