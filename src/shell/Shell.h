#pragma once
// The main window's Qt-free side: the menu state, the start-up flags, the save and exit
// questions, opening and saving the week, and the status text. The window forwards its commands
// here and shows what it is told; the windows it must open are behind ShellWindows.

#include <optional>
#include <string>
#include <vector>

#include "league/NewLeague.h"
#include "session/LeagueType.h"
#include "session/Prompter.h"
#include "session/Session.h"
#include "shell/MainMenu.h"
#include "store/League.h"

namespace tolvane {

enum class LeagueType; // the choices of the Type of league window

// The windows and programs the league flows open. The main window implements them with real
// windows; the tests with scripts. A window that does not exist in this version reports itself
// not available, and the flows go on without it.
class ShellWindows {
public:
    virtual ~ShellWindows() = default;

    // Choose League over the league folders: the chosen one, or nothing when cancelled.
    virtual std::optional<std::string>
    chooseLeagueFolder(const std::vector<std::string>& folders) = 0;
    // Load Data over the open league's week files: the chosen file, or nothing when cancelled
    // (also when the folder has no week file).
    virtual std::optional<std::string> loadData() = 0;
    // New League Options: the choice, or nothing when cancelled.
    virtual std::optional<NewLeagueOption> newLeagueOptions() = 0;
    // Whether the window or program a New League Options choice leads to exists.
    virtual bool optionAvailable(NewLeagueOption option) const = 0;
    // The configuration window in new-league mode, the restore, the converter. True when the
    // configuration ended with its final OK and the folder still has no week file: the new
    // league's start-up follows.
    virtual bool configureNewLeague() = 0;
    virtual void restoreBackup() = 0;
    virtual void startConverter() = 0;

    // Create League. Not available: a program folder without any league gets the practice
    // league instead.
    virtual bool createLeagueAvailable() const { return false; }
    virtual std::optional<CreateLeagueResult> createLeague() { return std::nullopt; }

    // Delete Files, offered after the duplicate-week warning.
    enum class DeleteFilesResult { NotAvailable, Cancelled, Done };
    virtual DeleteFilesResult deleteFiles() { return DeleteFilesResult::NotAvailable; }

    // The new league's start-up: the Average information window (nothing when cancelled) and
    // the Teams and Bowlers window over the start-up's pages.
    virtual std::optional<AverageEntryMode> averageInformation() { return std::nullopt; }
    virtual TeamEntryEnd enterTeams(NewLeagueStartup&) { return TeamEntryEnd::Abandoned; }
    // Builds the schedule of a new league just configured (called only while the folder has no
    // lane file). Until the schedule builder is connected the league starts without one, and
    // its first load says so.
    virtual void buildNewLeagueSchedule() {}
    // After a week is loaded: the League Type window when the constants set no bowler category
    // (the choice, or nothing when closed), and the configuration window on its Schedule tab when
    // the league has no lane schedule.
    virtual std::optional<LeagueType> leagueType() { return std::nullopt; }
    virtual void configureSchedule() {}

    // The progress strip of the status bar.
    virtual void stepProgressStrip() {}
    virtual void hideProgressStrip() {}
};

inline constexpr const char* PracticeLeagueFolder = "Practice League";
inline constexpr const char* ResumeConfigFile = "00Start.$$$";

class Shell {
public:
    Shell(League& league, Session& session, Prompter& prompter, ShellWindows& windows)
        : league(league), session(session), prompter(prompter), windows(windows) {}

    League& league;
    Session& session;
    Prompter& prompter;
    ShellWindows& windows;

    MenuState menus;
    // From start-up until the first File command finishes: no "only one league" notice.
    bool startingUp = true;
    // "Del&ete a League..." may be offered; set again on every change of league.
    bool deleteLeagueEnabled = true;

    MenuConditions conditions() const;
    void DisableMenus() { menus.DisableMenus(conditions()); }
    void EnableMenus() { menus.EnableMenus(conditions()); }

    // Empties the working state (the League's arrays, counts and week globals).
    void InitArrays() { league.InitArrays(); }
    // No league open: LeagueFile, PriorFile and LeagueFolder emptied.
    void ResetToProgramDir();
    // The league folder `name` of the program folder becomes the open one; no week loaded yet.
    void enterLeagueFolder(const std::string& name);

    // The unsaved-data question. Yes (saved, or nothing to save), No (go on without saving) or
    // Cancel (the caller abandons its command). A save that fails counts as Cancel, so that
    // nothing goes on as if the week were saved.
    Answer AskSaveData();
    // The exit question (with the save question when data are unsaved): true when the program
    // may end.
    bool AskExit();

    // Reads the constants and loads `file` of the open league folder. A damaged constants file
    // is reported first (what it still holds is used). A week file that cannot be loaded is
    // reported and leaves LeagueFile, PriorFile, the constants and the week as they were.
    bool openWeek(const std::string& file, const std::string& prior);
    // Type of league for a league whose constants name no bowler category; the choice is
    // written to the constants record.
    void askLeagueType();
    // Writes the constants and the week file LeagueFile; on success the menus are enabled.
    bool saveWeekAndEnableMenus();

    // The status bar text: the league folder's name, ": ", the week file.
    std::string statusText() const;
    // The main window's caption.
    std::string caption() const { return "Tolvane. Version " + session.VersionStr; }
};

} // namespace tolvane
