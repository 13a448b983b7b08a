/*
 * Copies the practice league's template files from the program files folder into a league folder,
 * where several take a different name. holdsLeagueFiles decides whether the folder already holds a
 * league, and practiceFolderInUse gives the refusal text. CopyPracticeLeague first reads every
 * template into memory, then writes them in list order, and takes back earlier writes when one
 * fails.
 */
#include "league/PracticeLeague.h"

#include "store/Text.h"
#include <string>
#include <vector>

namespace tolvane {

// The array is static, so the returned span stays valid after the call; its order is the order of
// copying and of clean-up.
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
    // Every template is read before anything is written, so that a missing one leaves the
    // folder untouched; a copy that fails part-way takes back the files it wrote.
    std::vector<std::string> contents;
    for (const PracticeTemplate& t : practiceTemplates()) {
        auto bytes = readWholeFile(findInFolder(programFilesDir, t.source));
        if (!bytes) break;
        contents.push_back(std::move(*bytes));
    }
    // Fewer contents than templates means a read failed, and then nothing is written.
    bool copied = contents.size() == practiceTemplates().size();
    std::size_t written = 0;
    // When a write fails, ++written still runs before the condition is tested, so written ends one
    // past the failed file: a failure at index 2 leaves written at 3.
    for (; copied && written < contents.size(); ++written) {
        const PracticeTemplate& t = practiceTemplates()[written];
        if (!writeFileAtomic(findInFolder(leagueFolder, t.target), contents[written]).empty())
            copied = false;
    }
    if (!copied) {
        std::error_code ec;
        // i + 1 < written reaches only the files written before the failure (indices 0 and 1 in
        // that example); after a read failure written is 0 and nothing is removed.
        for (std::size_t i = 0; i + 1 < written; ++i)
            fs::remove(findInFolder(leagueFolder, practiceTemplates()[i].target), ec);
        prompter.message("Couldn't make the dummy league, One or more tvx files missing in the "
                         "Tolvane directory");
    }
    return copied;
}

} // namespace tolvane
