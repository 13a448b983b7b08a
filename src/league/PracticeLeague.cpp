#include "league/PracticeLeague.h"

#include "store/Text.h"

namespace tolvane {

std::span<const PracticeTemplate> practiceTemplates() {
    static const PracticeTemplate list[] = {
        {"TeamRec.Tvx", "TeamRec.Tvk"},   {"BowlrRec.Tvx", "BowlrRec.Tvk"},
        {"CONSTANT.Tvx", "Constant.Tvk"}, {"Lanes.Tvx", "Lanes.Tvk"},
        {"06JUN24.Tvx", "06Jun24.Tvl"},   {"00Start.Tvx", "00Start.Tvl"},
    };
    return list;
}

bool holdsLeagueFiles(const fs::path& folder) {
    if (!listWeekFiles(folder).empty()) return true;
    for (const char* name :
         {"00Start.$$$", "Constant.Tvk", "TeamRec.Tvk", "BowlrRec.Tvk", "Lanes.Tvk"})
        if (existsInFolder(folder, name)) return true;
    return false;
}

std::string practiceFolderInUse(const fs::path& folder) {
    return "The folder " + utf8ToCp1252(folder.string()) +
           " already holds league files, so the practice league was not made there; it is made "
           "only in a folder of its own.";
}

bool CopyPracticeLeague(const fs::path& programFilesDir, const fs::path& leagueFolder,
                        Prompter& prompter) {
    if (holdsLeagueFiles(leagueFolder)) {
        prompter.message(practiceFolderInUse(leagueFolder), "", Icon::Stop);
        return false;
    }
    for (const PracticeTemplate& t : practiceTemplates()) {
        auto bytes = readWholeFile(findInFolder(programFilesDir, t.source));
        if (!bytes || !writeFileAtomic(findInFolder(leagueFolder, t.target), *bytes).empty()) {
            prompter.message("Couldn't make the dummy league, One or more tvx files missing in the "
                             "Tolvane directory");
            return false;
        }
    }
    return true;
}

} // namespace tolvane
