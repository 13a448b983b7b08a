#include "shell/LeagueChoice.h"

#include "league/PracticeLeague.h"
#include "store/LeagueRecords.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// The week files "*.Tv?" of a folder (any case): what an abandoned configuration leaves.
void deleteLeagueFiles(const fs::path& folder) {
    std::error_code ec;
    std::vector<fs::path> doomed;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string ext = it->path().extension().string();
        if (it->is_regular_file(ec) && ext.size() == 4 && startsWithIgnoreCase(ext, ".tv"))
            doomed.push_back(it->path());
    }
    for (const fs::path& p : doomed)
        fs::remove(p, ec);
}

// Create League for a program folder without leagues; a new empty folder is then filled as
// New League Options says.
void createLeague(Shell& s) {
    std::optional<CreateLeagueResult> result = s.windows.createLeague();
    if (!result) {
        s.ResetToProgramDir();
        return;
    }
    if (!result->newEmptyFolder) return;
    s.session.NewLeague = true;
    if (auto option = s.windows.newLeagueOptions()) ApplyNewLeagueOption(s, *option);
    if (s.session.NewLeague) {
        s.prompter.message("Click load to load in the last week");
        LoadDataCommand(s);
    }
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
        Answer resume = s.prompter.askYesNo("[Resume Configuration]",
                                            "Would you like resume entering the configuration?");
        if (resume == Answer::Yes) {
            if (s.openWeek(ResumeConfigFile, "")) s.windows.resumeNewLeagueStartup();
        } else if (resume == Answer::No) {
            // Only a plain No throws the half-made league away; a question closed without an
            // answer (Esc, the close box) leaves it to be offered again.
            std::error_code ec;
            fs::remove(findInFolder(s.league.folder, ResumeConfigFile), ec);
            deleteLeagueFiles(s.league.folder);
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
        std::optional<std::string> pick = s.windows.chooseLeague(folders);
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
    // A finished practice league without a lane schedule gets one built by the schedule
    // configuration, which the Create League window arranges.
    if (!result->newEmptyFolder) return;
    s.session.NewLeague = true;
    s.league.constants.setLeagueName("");
    s.session.LeagueFile.clear();
    if (auto option = s.windows.newLeagueOptions()) ApplyNewLeagueOption(s, *option);
    if (s.session.NewLeague) {
        s.prompter.message("Click load to load in the last week");
        LoadDataCommand(s);
    }
}

void ApplyNewLeagueOption(Shell& s, NewLeagueOption option) {
    switch (option) {
    case NewLeagueOption::StartNewLeague:
        s.session.NewLeague = false;
        s.windows.configureNewLeague();
        break;
    case NewLeagueOption::RestoreBackup:
        s.windows.restoreBackup();
        break;
    case NewLeagueOption::ConvertFiles:
        s.windows.startConverter();
        break;
    }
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
