#pragma once
// The shell's state around the open league: where the program and the league live, which week
// file is current and whether anything is unsaved.

#include <string>

#include "store/LeagueFolder.h"

namespace tolvane {

struct Session {
    fs::path ProgramDir;      // holds one subfolder per league
    fs::path ProgramFilesDir; // templates, help and rotation tables shipped with the program
    std::string LeagueFolder; // the league folder's name under ProgramDir; empty when none
    std::string LeagueFile;   // the current week file; empty when none
    std::string PriorFile;    // the week file listed just before LeagueFile
    bool DataChanged = false; // unsaved changes
    std::string ReportTitle;  // the running operation or report
    std::string VersionStr;   // written into every week file
    bool NewLeague = false;   // a new league's start-up is under way

    fs::path leagueFolderPath() const {
        return LeagueFolder.empty() ? fs::path{} : ProgramDir / LeagueFolder;
    }
};

// "6.1.05" for version 6, 1, 5: major, then minor tenths, then revision hundredths.
std::string MakeVersionStr(int major, int minor, int revision);
// The version of this build of Tolvane.
std::string programVersionStr();

} // namespace tolvane

namespace tolvane {

// Where the program's own files are: <executable folder>/../share/tolvane, which holds in the
// build tree and in an installed tree alike.
fs::path defaultProgramFilesDir();

} // namespace tolvane
