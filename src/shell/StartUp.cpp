/*
 * Works out the program folder from the first command-line argument and words the message a second
 * running instance shows.
 */
#include "shell/StartUp.h"

namespace tolvane {

fs::path programDirFromCommandLine(const std::vector<std::string>& args,
                                   const fs::path& startFolder, const fs::path& homeFolder) {
    if (args.empty() || args.front().empty()) return startFolder;
    // The comparison is exact and case-sensitive.
    if (args.front() == LocalSwitch) return homeFolder / "Tolvane";
    fs::path folder = args.front();
    // A relative argument is joined to the start folder and normalised without touching the disk;
    // for example, start "/a/b" with "../c" gives "/a/c".
    return (folder.is_absolute() ? folder : startFolder / folder).lexically_normal();
}

std::string alreadyRunningMessage(const std::string& programFileName) {
    return programFileName + " already running ";
}

} // namespace tolvane
