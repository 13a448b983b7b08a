/*
 * Shell ties the menu state to the open league and session. conditions() gathers the league facts
 * the menu rules need, and DisableMenus and EnableMenus pass them to MenuState. openWeek and
 * saveWeekAndEnableMenus wrap LoadWeek and SaveWeek: they step and hide the progress strip, and
 * enable the menus only on success. AskSaveData and AskExit let commands go on only when unsaved
 * data are settled. statusText and caption render the session for the window.
 */
#include "shell/Shell.h"

#include "league/NewLeague.h"
#include "session/WeekCycle.h"
#include "store/LeagueRecords.h"
#include "store/Text.h"

namespace tolvane {

MenuConditions Shell::conditions() const {
    MenuConditions c;
    c.treasurerOnly = league.constants.isTreasurerOnly();
    // An empty folder means no league is open, so the file check is skipped and the condition is
    // false.
    c.bowlerFileExists = !league.folder.empty() && existsInFolder(league.folder, BowlerFileName);
    c.deleteLeagueEnabled = deleteLeagueEnabled;
    return c;
}

void Shell::ResetToProgramDir() {
    session.LeagueFile.clear();
    session.PriorFile.clear();
    session.LeagueFolder.clear();
    league.folder.clear();
}

void Shell::enterLeagueFolder(const std::string& name) {
    session.LeagueFolder = FolderNameOnly(name);
    session.LeagueFile.clear();
    session.PriorFile.clear();
    league.folder = session.ProgramDir / session.LeagueFolder;
}

Answer Shell::AskSaveData() {
    // When nothing is loaded or nothing has changed, the answer is Yes without asking, so callers
    // simply go on.
    if (!menus.leagueLoaded() || !session.DataChanged) return Answer::Yes;
    Answer answer = prompter.askYesNoCancel("Save Data", "Data has not been saved! Save it Now?",
                                            Answer::Yes, Icon::Stop);
    if (answer == Answer::Yes) {
        // A failed save becomes Cancel, so the caller does not go on as if the week were saved.
        if (!saveWeekAndEnableMenus()) return Answer::Cancel;
        prompter.message("   File Saved");
    }
    // No is returned as it stands: the caller goes on without saving.
    return answer;
}

bool Shell::AskExit() {
    if (prompter.askYesNo("End Program", " Exit Tolvane?", Answer::Yes) != Answer::Yes)
        return false;
    // Only Cancel stops the exit. No ends the program without saving.
    if (session.DataChanged) return AskSaveData() != Answer::Cancel;
    return true;
}

bool Shell::openWeek(const std::string& file, const std::string& prior) {
    // The old file names and constants are kept, so a failed load can put them back.
    const std::string oldFile = session.LeagueFile, oldPrior = session.PriorFile;
    const LeagueConstants oldConstants = league.constants;
    session.LeagueFile = file;
    session.PriorFile = prior;
    // The constants are read before the week. A damage message is shown, but whatever the read
    // still produced is used.
    ConstantsRead constants = ReadConstants(league.folder);
    if (!constants.message.empty())
        prompter.message(constants.message, "Load Data", Icon::Exclamation);
    league.constants = constants.constants;
    LoadWeekOptions options;
    // Each progress call from LoadWeek steps the strip. The strip is hidden afterwards whether or
    // not the load succeeded.
    options.progress = [this] { windows.stepProgressStrip(); };
    LoadWeekResult result = LoadWeek(league, session, prompter, options);
    windows.hideProgressStrip();
    if (!result.loaded) {
        session.LeagueFile = oldFile;
        session.PriorFile = oldPrior;
        league.constants = oldConstants;
        return false;
    }
    // The version string and the menus change only after a successful load.
    session.VersionStr = programVersionStr();
    EnableMenus();
    // What the load asks for: the league's type when no bowler category is set, and the lane
    // schedule when the league has none.
    if (result.showLeagueType) askLeagueType();
    if (result.openScheduleConfig) windows.configureSchedule();
    return true;
}

void Shell::askLeagueType() {
    std::optional<LeagueType> type = windows.leagueType();
    if (!type) return;
    applyLeagueType(league.constants, *type);
    // If the write fails, the error is reported and the applied type stays in the in-memory
    // constants.
    if (std::string error = WriteConstants(league.folder, league.constants); !error.empty())
        prompter.message("The league type could not be written to " +
                             std::string(ConstantsFileName) + " (" + error + ").",
                         "", Icon::Stop);
}

bool Shell::saveWeekAndEnableMenus() {
    session.VersionStr = programVersionStr();
    bool saved = SaveWeek(league, session, prompter, [this] { windows.stepProgressStrip(); });
    windows.hideProgressStrip();
    if (saved) EnableMenus();
    return saved;
}

std::string Shell::statusText() const {
    std::string folder = TrimName(session.LeagueFolder);
    // For example, folder "Bowl" and file "01Dec17.Tvl" give "Bowl: 01Dec17.Tvl"; a folder with no
    // file yet gives "Bowl: "; both empty give no text.
    if (folder.empty() && session.LeagueFile.empty()) return {};
    return folder + ": " + session.LeagueFile;
}

} // namespace tolvane
