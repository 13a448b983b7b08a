#pragma once
// Reads every file of a league folder and lists what is damaged, each problem with its file.

#include <string>
#include <vector>

#include "store/LeagueFolder.h"

namespace tolvane {

struct LeagueProblem {
    std::string file;
    std::string problem;
};

std::vector<LeagueProblem> checkLeagueFolder(const fs::path& folder);

} // namespace tolvane
