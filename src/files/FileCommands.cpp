#include "files/FileCommands.h"

#include "files/DelimitedExport.h"
#include "files/RemoveLeague.h"
#include "files/ZipBackup.h"
#include "shell/LeagueChoice.h"
#include "store/LeagueRecords.h"
#include "store/Text.h"

namespace tolvane {

namespace {

CopyErrorHandler errorHandler(FileWindows& windows) {
    return [&windows](const std::string& file, const std::string& reason) {
        return windows.copyError(file, reason);
    };
}

std::string priorOf(const std::vector<std::string>& files, const std::string& file) {
    for (std::size_t i = 1; i < files.size(); ++i)
        if (equalsIgnoreCase(files[i], file)) return files[i - 1];
    return {};
}

// No week is open any more: the league stays chosen, the working state is emptied.
void leaveWithoutWeek(Shell& s) {
    s.session.LeagueFile.clear();
    s.session.PriorFile.clear();
    s.session.DataChanged = false;
    s.InitArrays();
    s.DisableMenus();
}

// The open week read again, with the constants, from the league folder after a restore; else the
// newest week; else no week stays open, so that nothing read before the restore can be saved.
void reloadRestoredLeague(Shell& s) {
    const std::string open = s.session.LeagueFile;
    const std::vector<std::string> weeks = listWeekFiles(s.league.folder);
    bool openThere = false;
    for (const std::string& w : weeks)
        openThere = openThere || equalsIgnoreCase(w, open);
    if (openThere && s.openWeek(open, priorOf(weeks, open))) return;
    if (!ReloadLatestWeek(s)) leaveWithoutWeek(s);
}

std::string replaceQuestion(const std::vector<std::string>& replaced) {
    std::string text = "These files of the league will be replaced by the backup:\n\n";
    for (const std::string& name : replaced)
        text += "    " + name + "\n";
    return text + "\nRestore them?";
}

// A backup that would overwrite what is already at its place asks first: another league's files
// in the folder, or an older archive of the same name. Only Yes goes on.
bool backupMayOverwrite(Shell& s, const BackupPlace& place) {
    std::string question;
    std::error_code ec;
    if (place.zip) {
        if (fs::exists(place.path, ec) && !sameFolder(s.league.folder, place.path.parent_path()))
            question = "The backup file " + utf8ToCp1252(place.path.filename().string()) +
                       " is already in " + utf8ToCp1252(place.path.parent_path().string()) +
                       ".\nReplacing it loses the backup it holds.\n\nReplace it?";
    } else if (std::optional<std::string> other =
                   otherLeagueIn(place.path, s.league.constants.LeagueName())) {
        question = "The folder " + utf8ToCp1252(place.path.string()) +
                   " holds the files of the league \"" + *other +
                   "\".\nBacking up here overwrites that league's files of the same names.\n\n"
                   "Back up into this folder anyway?";
    }
    return question.empty() || s.prompter.askYesNo(BackupCaption, question, Answer::No,
                                                   Icon::Exclamation) == Answer::Yes;
}

} // namespace

void BackupCommand(Shell& s, FileWindows& windows) {
    const fs::path& folder = s.league.folder;
    std::vector<std::string> files = listBackupFiles(folder);
    if (folder.empty() || files.empty()) {
        s.prompter.message(NoDatafilesFound);
        return;
    }
    std::optional<std::vector<std::string>> chosen = windows.chooseFiles(BackupCaption, files);
    if (!chosen) return;
    std::optional<BackupPlace> place = windows.choosePlace(CopyDirection::Backup);
    if (!place || !backupMayOverwrite(s, *place)) return;
    CopyResult result =
        place->zip
            ? backupToZip(folder, place->path, *chosen, errorHandler(windows))
            : CopyFiles(folder, place->path, CopyDirection::Backup, *chosen, errorHandler(windows));
    s.prompter.message(copySummary(result), BackupCaption,
                       result.refused.empty() ? Icon::Information : Icon::Exclamation);
}

void RestoreCommand(Shell& s, FileWindows& windows, bool openLoadData) {
    const fs::path folder = s.league.folder;
    if (folder.empty()) return;
    std::optional<BackupPlace> place = windows.choosePlace(CopyDirection::Restore);
    if (!place) return;

    // What the place offers, and whether it brings the report settings along.
    std::vector<std::string> files;
    bool settings = false;
    if (place->zip) {
        ZipListing listing = listZipBackup(place->path);
        if (!listing.error.empty()) {
            s.prompter.message(listing.error, RestoreCaption, Icon::Exclamation);
            return;
        }
        files = listing.members;
        settings = listing.settings;
    } else {
        if (sameFolder(folder, place->path)) {
            s.prompter.message(SameFolderRefusal, RestoreCaption, Icon::Exclamation);
            return;
        }
        files = listBackupFiles(place->path);
        settings = existsInFolder(place->path, PrintSettingsFileName);
    }
    if (files.empty()) {
        s.prompter.message(NoDatafilesFound);
        return;
    }
    std::optional<std::vector<std::string>> chosen = windows.chooseFiles(RestoreCaption, files);
    if (!chosen) return;

    std::vector<std::string> names = *chosen;
    if (settings) names.push_back(PrintSettingsFileName);
    std::vector<std::string> replaced = restoreWouldReplace(folder, names);
    if (!replaced.empty()) {
        if (s.AskSaveData() == Answer::Cancel) return;
        if (s.prompter.askYesNo(RestoreCaption, replaceQuestion(replaced), Answer::No,
                                Icon::Exclamation) != Answer::Yes)
            return;
    }

    CopyResult result = place->zip
                            ? restoreFromZip(folder, place->path, *chosen, errorHandler(windows))
                            : CopyFiles(folder, place->path, CopyDirection::Restore, *chosen,
                                        errorHandler(windows));
    s.prompter.message(copySummary(result), RestoreCaption,
                       result.refused.empty() ? Icon::Information : Icon::Exclamation);
    if (!result.refused.empty()) return;

    if (listWeekFiles(folder).empty()) {
        if (auto option = s.windows.newLeagueOptions()) ApplyNewLeagueOption(s, *option);
        return;
    }
    std::error_code ec;
    if (existsInFolder(folder, "Schedule.Tvk"))
        fs::remove(findInFolder(folder, "Schedule.Tvk"), ec);
    // The week and constants in memory were read from files the restore may have replaced; from
    // here on they must come from the restored files, or a later Save would write the old ones
    // back over them. (Unsaved changes were offered for saving before the copy.)
    const bool memoryStale = s.menus.leagueLoaded() && !replaced.empty();
    if (openLoadData) {
        // Loading a week replaces the one in memory: unsaved changes not yet asked about are
        // offered for saving first.
        if (replaced.empty() && s.AskSaveData() == Answer::Cancel) return;
        if (LoadDataCommand(s)) return;
    }
    if (memoryStale) reloadRestoredLeague(s);
}

bool beforeDeleteFiles(Shell& s) {
    return s.AskSaveData() != Answer::Cancel;
}

std::optional<std::string> weekAfterDelete(const std::vector<std::string>& remaining,
                                           const std::string& openFile,
                                           const std::string& deleted) {
    if (!equalsIgnoreCase(openFile, deleted) || remaining.empty()) return std::nullopt;
    return remaining.back();
}

DeleteOutcome deleteWeekFile(Shell& s, const std::string& name) {
    if (s.prompter.askYesNo("Delete Files", "Do you want delete " + toUpper(name) + "?",
                            Answer::No) != Answer::Yes)
        return DeleteOutcome::Kept;
    const fs::path& folder = s.league.folder;
    std::error_code ec;
    bool removed = isPlainFileName(name) && existsInFolder(folder, name) &&
                   fs::remove(findInFolder(folder, name), ec) && !ec;
    if (!removed) {
        s.prompter.message("Can't delete " + name);
        return DeleteOutcome::Failed;
    }
    std::vector<std::string> remaining = listWeekFiles(folder);
    const std::string open = s.session.LeagueFile;
    if (std::optional<std::string> next = weekAfterDelete(remaining, open, name)) {
        if (!s.openWeek(*next, priorOf(remaining, *next)))
            leaveWithoutWeek(s);
        else
            s.session.DataChanged = false;
    } else if (equalsIgnoreCase(open, name)) {
        leaveWithoutWeek(s);
    } else if (!open.empty()) {
        s.session.PriorFile = priorOf(remaining, open);
    }
    return DeleteOutcome::Deleted;
}

void weekFileRenamed(Shell& s, const std::string& oldName, const std::string& newName) {
    if (equalsIgnoreCase(s.session.LeagueFile, oldName)) s.session.LeagueFile = newName;
    if (!s.session.LeagueFile.empty())
        s.session.PriorFile = priorOf(listWeekFiles(s.league.folder), s.session.LeagueFile);
}

void RemoveLeagueCommand(Shell& s, FileWindows& windows, const LeagueTrash& trash) {
    if (s.AskSaveData() == Answer::Cancel) return;
    std::vector<std::string> names = listRemovableLeagues(s.session.ProgramDir);
    if (names.empty()) {
        s.prompter.message(NoLeaguesToDelete, RemoveLeagueTitle);
        return;
    }
    std::optional<std::string> chosen = windows.chooseLeagueToRemove(names);
    if (!chosen) return;
    auto noAction = [&s] {
        s.prompter.message("No Action Taken", RemoveLeagueTitle, Icon::Exclamation);
    };
    if (s.prompter.askYesNo(RemoveLeagueTitle, removeLeagueQuestion(*chosen), Answer::No,
                            Icon::Stop) != Answer::Yes ||
        s.prompter.askYesNo(RemoveLeagueTitle, removeLeagueConfirmation(*chosen), Answer::No,
                            Icon::Stop) != Answer::Yes)
        return noAction();
    // The league open now is closed once a league goes, whichever it is: its files may be the
    // ones gone. Moving a folder to the trash leaves its files whole, so it is tried first.
    auto closeOpenLeague = [&s] {
        s.ResetToProgramDir();
        s.InitArrays();
        s.session.DataChanged = false;
        s.DisableMenus();
    };
    RemoveLeagueResult result = trashLeagueFolder(s.session.ProgramDir, *chosen, trash);
    if (!result.trashRefused.empty()) {
        // The user agreed to a trash; deleting for good is asked about on its own.
        if (s.prompter.askYesNo(RemoveLeagueTitle,
                                permanentRemovalQuestion(*chosen, result.trashRefused), Answer::No,
                                Icon::Stop) != Answer::Yes)
            return noAction();
        closeOpenLeague();
        result = deleteLeagueFolder(s.session.ProgramDir, *chosen);
    } else if (result.removed) {
        closeOpenLeague();
    }
    s.prompter.message(result.message, RemoveLeagueTitle, Icon::Exclamation);
}

void WriteDelimitedCommand(Shell& s) {
    if (s.AskSaveData() == Answer::Cancel) return;
    ExportResult result = writeDelimitedFiles(s.league.folder, s.league.constants,
                                              [&s] { s.windows.stepProgressStrip(); });
    s.windows.hideProgressStrip();
    s.prompter.message(result.message, "", result.written ? Icon::Information : Icon::Exclamation);
}

} // namespace tolvane
