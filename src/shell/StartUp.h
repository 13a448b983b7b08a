#pragma once
// Where the program works: the program folder holding one subfolder per league.

#include <string>
#include <vector>

#include "store/LeagueFolder.h"

namespace tolvane {

// The switch for the fixed per-user program folder.
inline constexpr const char* LocalSwitch = "Local";

// The program folder from the command line (the program's own name left out): the switch
// "Local", exactly so spelt, gives the folder "Tolvane" in the user's home folder; another
// argument names the folder itself (relative to the folder started in); without arguments it
// is the folder the program was started in.
fs::path programDirFromCommandLine(const std::vector<std::string>& args,
                                   const fs::path& startFolder, const fs::path& homeFolder);

// The message a second running instance shows: the program file's name, then " already running ".
std::string alreadyRunningMessage(const std::string& programFileName);

} // namespace tolvane
