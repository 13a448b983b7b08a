#include "shell/LeagueChoice.h"

#include "league/NewLeague.h"
#include "league/PracticeLeague.h"
#include "store/LeagueRecords.h"
#include "store/Text.h"

namespace tolvane {

namespace {

void closeNewLeague(Shell& s);

// After Create League: the folder made becomes the open one. The practice league is loaded and
// explained; a suspended start-up is resumed; a new empty folder is filled as New League Options
// says. Cancelled before anything of the new league was stored, the folder made for it goes
// again, so that its name is free for the next try.
void afterCreateLeague(Shell& s, const CreateLeagueResult& result) {
    if (!result.folder.empty()) s.enterLeagueFolder(result.folder);
    if (result.practice) {
        if (s.openWeek(PracticeWeekFile, StartWeekFile))
            s.prompter.message(practiceLeagueMessage());
        return;
    }
    if (result.resume) {
        if (s.openWeek(ResumeConfigFile, "")) RunNewLeagueStartup(s);
        return;
    }
    if (!result.newEmptyFolder) return;
    s.session.NewLeague = true;
    s.league.constants.setLeagueName("");
    s.session.LeagueFile.clear();
    std::optional<NewLeagueOption> option = s.windows.newLeagueOptions();
    if (!option || !ApplyNewLeagueOption(s, *option)) {
        s.session.NewLeague = false;
        closeNewLeague(s);
        if (!result.folder.empty())
            removeUnstartedLeagueFolder(s.session.ProgramDir, s.session.ProgramDir / result.folder);
        return;
    }
    if (s.session.NewLeague) {
        s.prompter.message("Click load to load in the last week");
        LoadDataCommand(s);
    }
}

// Create League for a program folder without leagues.
void createLeague(Shell& s) {
    std::optional<CreateLeagueResult> result = s.windows.createLeague();
    if (!result) {
        s.ResetToProgramDir();
        return;
    }
    afterCreateLeague(s, *result);
}

// No league is open any more: the program folder, empty arrays, the league menus disabled.
void closeNewLeague(Shell& s) {
    s.ResetToProgramDir();
    s.InitArrays();
    s.session.DataChanged = false;
    s.DisableMenus();
}

void noLeagueYet(Shell& s) {
    if (s.windows.createLeagueAvailable())
        createLeague(s);
    else
        makePracticeLeague(s);
}

// The chosen week of the open league loaded, with the week listed before it as PriorFile.
bool openChosenWeek(Shell& s, const std::string& chosen) {
    std::vector<std::string> files = listWeekFiles(s.league.folder);
    std::string prior;
    for (std::size_t i = 1; i < files.size(); ++i)
        if (files[i] == chosen) prior = files[i - 1];
    return s.openWeek(chosen, prior);
}

// The newest week could not be loaded (and the reason was shown): Load Data lists the weeks so
// that an earlier one can be opened, as often as a chosen one fails too. Cancelled with no week
// loaded, the league is closed again rather than left chosen without a week.
void chooseAnotherWeek(Shell& s) {
    while (std::optional<std::string> chosen = s.windows.loadData())
        if (openChosenWeek(s, *chosen)) return;
    if (s.menus.leagueLoaded() && !s.session.LeagueFile.empty()) return; // the week open before
    s.ResetToProgramDir();
    s.DisableMenus();
}

// Loads the newest week of the open folder. With `checkDuplicates`, week files sharing a week
// number are reported (and Delete Files offered).
void openNewestWeek(Shell& s, bool checkDuplicates) {
    std::vector<std::string> files = listWeekFiles(s.league.folder);
    if (!files.empty()) {
        std::string prior = files.size() > 1 ? files[files.size() - 2] : "";
        if (!s.openWeek(files.back(), prior)) {
            chooseAnotherWeek(s);
            return;
        }
        // More files than weeks bowled means two of them may share a week number.
        if (!checkDuplicates || s.league.WeekNo >= static_cast<int>(files.size()) - 1) return;
        bool deleted = false;
        for (const DuplicateWeek& d : findDuplicateWeeks(files)) {
            s.prompter.message(duplicateWeekMessage(d), "", Icon::Stop);
            ShellWindows::DeleteFilesResult r = s.windows.deleteFiles();
            if (r == ShellWindows::DeleteFilesResult::Cancelled) break;
            deleted = deleted || r == ShellWindows::DeleteFilesResult::Done;
        }
        // The week in memory must stay the one LeagueFile names; after files were deleted the
        // newest week is loaded again rather than pointing LeagueFile at another file.
        if (deleted) openNewestWeek(s, false);
        return;
    }

    if (existsInFolder(s.league.folder, ResumeConfigFile)) {
        Answer resume =
            s.prompter.askYesNo("[Resume Configuration]",
                                "Would you like resume entering the configuration?", Answer::Yes);
        if (resume == Answer::Yes) {
            if (s.openWeek(ResumeConfigFile, "")) RunNewLeagueStartup(s);
        } else if (resume == Answer::No) {
            // Only a plain No throws the half-made league away; a question closed without an
            // answer (Esc, the close box) leaves it to be offered again.
            deleteNewLeagueFiles(s.session.ProgramDir, s.league.folder);
        }
        return;
    }
    if (auto option = s.windows.newLeagueOptions()) ApplyNewLeagueOption(s, *option);
}

} // namespace

std::string duplicateWeekMessage(const DuplicateWeek& d) {
    return "Warning!!!  duplicate file or week numbers found.\n"
           "\n"
           "File Name      Week Number\n" +
           d.first + "     " + d.first.substr(0, 2) + "\n" + d.second + "     " +
           d.second.substr(0, 2) +
           "\n"
           "\n"
           "Please preview and delete or rename the extra file(s).";
}

void ChangeLeague(Shell& s) {
    if (s.AskSaveData() == Answer::Cancel) return;
    s.ResetToProgramDir();
    s.deleteLeagueEnabled = true;
    s.InitArrays();
    s.DisableMenus();
    if (!listLeagueFolders(s.session.ProgramDir).empty())
        ChooseLeague(s);
    else
        noLeagueYet(s);
}

void ChooseLeague(Shell& s) {
    std::vector<std::string> folders = listLeagueFolders(s.session.ProgramDir);
    if (folders.empty()) {
        noLeagueYet(s);
        return;
    }
    std::string chosen;
    if (folders.size() == 1) {
        if (!s.startingUp)
            s.prompter.message("Only one league has been created. For additional leagues, select "
                               "Create a New League");
        chosen = folders.front();
    } else {
        std::optional<std::string> pick = s.windows.chooseLeagueFolder(folders);
        if (!pick) {
            s.ResetToProgramDir();
            return;
        }
        chosen = *pick;
    }
    s.enterLeagueFolder(chosen);
    openNewestWeek(s, true);
}

void CreateLeagueCommand(Shell& s) {
    if (s.AskSaveData() == Answer::Cancel) return;
    s.ResetToProgramDir();
    s.InitArrays();
    s.DisableMenus();
    std::optional<CreateLeagueResult> result = s.windows.createLeague();
    if (!result) {
        s.ResetToProgramDir();
        s.prompter.message(
            "A league folder must be created before you can enter your league information");
        return;
    }
    afterCreateLeague(s, *result);
}

bool ApplyNewLeagueOption(Shell& s, NewLeagueOption option) {
    switch (option) {
    case NewLeagueOption::StartNewLeague:
        s.session.NewLeague = false;
        if (!s.windows.configureNewLeague()) return false;
        RunNewLeagueStartup(s);
        break;
    case NewLeagueOption::RestoreBackup:
        s.windows.restoreBackup();
        break;
    case NewLeagueOption::ConvertFiles:
        s.windows.startConverter();
        break;
    }
    return true;
}

std::string practiceLeagueMessage() {
    return "                                            A practice league has been created.\n"
           "Playing with this practice league to help learn all of the functions of Tolvane\n"
           "Go to print and print a standing sheet, play with the alternnate standing sheet.\n"
           "Select Input and then Weekly Scores, input scores, ask for subs while entering "
           "scores.\n"
           "Press the letter 'B' to enter a blind score in place of their score, 'V' for vacant "
           "scores\n"
           "That is about all, just play. When ready, select Files and then Create a New League\n"
           "Enter your league name and follow the prompts and you will have your league ready to "
           "go.";
}

bool RunNewLeagueStartup(Shell& s) {
    if (!existsInFolder(s.league.folder, LanesFileName)) s.windows.buildNewLeagueSchedule();
    NewLeagueStartup startup(s.league, s.session, s.prompter);
    if (!startup.begin()) {
        closeNewLeague(s);
        return false;
    }
    s.league.WeekNo = 0;
    std::optional<AverageEntryMode> mode = s.windows.averageInformation();
    if (!mode) {
        // The folder keeps its configuration and records; its next opening offers New League
        // Options (or the resume question) again.
        closeNewLeague(s);
        return false;
    }
    startup.setAverageMode(*mode);
    switch (s.windows.enterTeams(startup)) {
    case TeamEntryEnd::Finished:
        if (startup.finish()) {
            // Opened as any saved week is, so that the after-load steps (team order, sex codes,
            // team sums, the checks for a league type and a schedule) run on the new league.
            if (!s.openWeek(StartWeekFile, "")) s.EnableMenus();
            return true;
        }
        s.session.DataChanged = true;
        return false;
    case TeamEntryEnd::Suspended:
    case TeamEntryEnd::Abandoned:
        break;
    }
    // The window has done the clean-up its ending asks for (NewLeagueStartup::discard or abort).
    closeNewLeague(s);
    return false;
}

bool LoadDataCommand(Shell& s) {
    std::optional<std::string> chosen = s.windows.loadData();
    return chosen && openChosenWeek(s, *chosen);
}

bool ReloadLatestWeek(Shell& s) {
    // Nothing is cleared before the load: the week number, the date and everything else come
    // from the file, and a folder without a week or a file that cannot be loaded leaves the week
    // in memory, its constants and LeagueFile exactly as they were.
    std::vector<std::string> files = listWeekFiles(s.league.folder);
    if (files.empty()) return false;
    return s.openWeek(files.back(), files.size() > 1 ? files[files.size() - 2] : "");
}

bool makePracticeLeague(Shell& s) {
    fs::path folder = s.session.ProgramDir / PracticeLeagueFolder;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        s.prompter.message("The practice league could not be made in " +
                               utf8ToCp1252(folder.string()) + " (" + ec.message() + ").",
                           "", Icon::Stop);
        return false;
    }
    // A folder of that name holding a league is never copied over, nor cleared below.
    if (holdsLeagueFiles(folder)) {
        s.prompter.message(practiceFolderInUse(folder), "", Icon::Stop);
        return false;
    }
    if (!CopyPracticeLeague(s.session.ProgramFilesDir, folder, s.prompter)) {
        // Leave no half-made league behind: the next start tries again.
        for (const PracticeTemplate& t : practiceTemplates())
            fs::remove(findInFolder(folder, t.target), ec);
        fs::remove(folder, ec);
        return false;
    }
    s.prompter.message(
        "There is no league in " + utf8ToCp1252(s.session.ProgramDir.string()) +
        " yet, so a practice league has been made in the folder \"" + PracticeLeagueFolder +
        "\".\nPlay with it to learn Tolvane; your own league gets a folder of its own.");
    s.enterLeagueFolder(PracticeLeagueFolder);
    openNewestWeek(s, false);
    return true;
}

} // namespace tolvane
