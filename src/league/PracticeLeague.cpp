#include "league/PracticeLeague.h"

namespace tolvane {

std::span<const PracticeTemplate> practiceTemplates() {
    static const PracticeTemplate list[] = {
        {"TeamRec.Tvx", "TeamRec.Tvk"},   {"BowlrRec.Tvx", "BowlrRec.Tvk"},
        {"CONSTANT.Tvx", "Constant.Tvk"}, {"Lanes.Tvx", "Lanes.Tvk"},
        {"06JUN24.Tvx", "06Jun24.Tvl"},   {"00Start.Tvx", "00Start.Tvl"},
    };
    return list;
}

bool CopyPracticeLeague(const fs::path& programFilesDir, const fs::path& leagueFolder,
                        Prompter& prompter) {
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
