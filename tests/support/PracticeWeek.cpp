/*
 * Opens the installed practice league in a given folder for tests. It copies the league with a
 * prompter that has no queued answers, so any question during the copy throws. It then reads the
 * constants and the named week file.
 */
#include "support/PracticeWeek.h"

#include <stdexcept>

#include "league/PracticeLeague.h"
#include "session/WeekCycle.h"
#include "store/LeagueRecords.h"
#include "support/ScriptedPrompter.h"

namespace tolvane::test {

League practiceLeagueAt(const fs::path& folder, const std::string& weekFile) {
    ScriptedPrompter prompter;
    if (!CopyPracticeLeague(TOLVANE_SHARE_DIR, folder, prompter))
        throw std::runtime_error("the practice league could not be copied into " + folder.string());
    League league;
    league.folder = folder;
    league.constants = ReadConstants(folder).constants;
    WeekFileRead read = readWeekState(folder, weekFile);
    if (!read.week) throw std::runtime_error(weekFile + ": " + read.message);
    // Only the WeekState base is assigned, so folder and constants keep the values set above.
    static_cast<WeekState&>(league) = *read.week;
    return league;
}

} // namespace tolvane::test
