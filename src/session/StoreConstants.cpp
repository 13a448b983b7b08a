/*
 * Writes a changed constants record to the league folder and adopts it in memory only after the
 * write succeeds. On failure the secretary gets one message naming the file and the reason.
 */
#include "session/StoreConstants.h"

#include "store/LeagueRecords.h"
#include "store/Text.h"

namespace tolvane {

bool storeConstants(League& league, const LeagueConstants& changed, Prompter& prompter) {
    // The file is written before league.constants is replaced, so a failed write leaves the
    // in-memory record equal to what is on disk.
    const std::string error = WriteConstants(league.folder, changed);
    if (error.empty()) {
        league.constants = changed;
        return true;
    }
    prompter.message(storeConstantsFailure(league.file(ConstantsFileName), error), "",
                     Icon::Exclamation);
    return false;
}

std::string storeConstantsFailure(const fs::path& file, const std::string& reason) {
    // The path is converted to Windows-1252 because the message text is kept in that encoding.
    return "Can't save file " + utf8ToCp1252(file.string()) + "\n" + reason +
           "\nThe league's settings stay as they were.";
}

} // namespace tolvane
