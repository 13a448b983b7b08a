/*
 * Drives the file-menu commands (restore, backup, deleting and renaming weeks, removing a league,
 * export and preview) through a Shell over a temporary program folder. A ScriptedPrompter and two
 * sets of fake windows stand in for the user. The prompter's answers are taken in the order they
 * were queued, so each test queues exactly the answers its questions need. Tests then read the
 * prompt kinds and texts back. A marker value set in the open week (4321) shows whether the week
 * in memory survived a command or was read again from disk.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "files/DelimitedExport.h"
#include "files/FileCommands.h"
#include "files/RemoveLeague.h"
#include "files/ZipBackup.h"
#include "reports/WeekPreview.h"
#include "shell/LeagueChoice.h"
#include "shell/LeagueFolders.h"
#include "store/LeagueRecords.h"
#include "store/Text.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;
using test::FakeWindows;
using test::makeLeague;

namespace {

// Returns canned choices and records each window opened in `opened`. chooseFiles and
// chooseLeagueToRemove keep what they were offered so tests can check the list.
class FakeFileWindows : public FileWindows {
public:
    std::optional<BackupPlace> place;
    std::optional<std::vector<std::string>> files; // nothing: Cancel; empty: take all offered
    std::optional<std::string> leagueToRemove;
    std::vector<std::string> offered;
    std::vector<std::string> opened;

    std::optional<BackupPlace> choosePlace(CopyDirection) override {
        opened.push_back("place");
        return place;
    }
    std::optional<std::vector<std::string>>
    chooseFiles(const std::string& caption, const std::vector<std::string>& list) override {
        opened.push_back(caption);
        offered = list;
        // An empty `files` means "take everything offered", while no value at all stands for
        // Cancel.
        if (files && files->empty()) return list;
        return files;
    }
    CopyErrorChoice copyError(const std::string&, const std::string&) override {
        opened.push_back("copyError");
        // A copy error is always answered Abort.
        return CopyErrorChoice::Abort;
    }
    std::optional<std::string>
    chooseLeagueToRemove(const std::vector<std::string>& names) override {
        opened.push_back("removeLeague");
        offered = names;
        return leagueToRemove;
    }
};

// Menus are disabled at construction. The league is loaded only by open(), so tests that need an
// empty or unloaded league can skip it.
struct FileCommands : ::testing::Test {
    test::TempFolder programDir;
    League league;
    Session session;
    test::ScriptedPrompter prompter;
    FakeWindows windows;
    FakeFileWindows files;
    Shell shell{league, session, prompter, windows};
    fs::path folder;

    FileCommands() {
        session.ProgramDir = programDir.path();
        session.ProgramFilesDir = TOLVANE_SHARE_DIR;
        shell.DisableMenus();
    }
    // Opens the league "Mine" with the given weeks; its newest week is loaded.
    void open(std::initializer_list<test::WeekSpec> weeks) {
        // Builds the league folder, lets ChangeLeague load its newest week, then clears the
        // prompter so later answers are not consumed by questions asked while opening.
        folder = makeLeague(programDir.path(), "Mine", weeks);
        ChangeLeague(shell);
        ASSERT_TRUE(shell.menus.leagueLoaded());
        prompter = {};
    }
    // An unsaved change of the open week.
    void changeWeek() {
        // Marks the open week with a value the stored files never hold and flags it unsaved. Later
        // checks use the marker to tell whether the week was kept or read again.
        league.Teams[1][TeamLine::PinsScr] = 4321;
        session.DataChanged = true;
    }
    fs::path backupFolder(std::initializer_list<test::WeekSpec> weeks) {
        return makeLeague(programDir.path() / "elsewhere", "Backup", weeks);
    }
};

// Joins the kinds of all prompts shown, in order (for example "yesNoCancel;yesNo;"), so a whole
// question sequence can be compared as one string.
std::string kinds(const test::ScriptedPrompter& p) {
    std::string out;
    for (const auto& s : p.shown())
        out += s.kind + ";";
    return out;
}

} // namespace

// The replace question lists only files the league already has. 02Sep12.Tvl is new, so only
// 01Sep05.Tvl and Constant.Tvk appear. Answering No to it copies nothing and leaves the unsaved
// change flagged.
TEST_F(FileCommands, RestoreOverTheOpenLeagueAsksTwiceBeforeReplacing) {
    open({{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}});
    changeWeek();
    fs::path backup =
        backupFolder({{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1, "10-01-2024"}, {"02Sep12.Tvl", 2}});
    ASSERT_EQ(writeFileAtomic(folder / "Schedule.Tvk", "x"), "");
    files.place = BackupPlace{backup, false};
    files.files = std::vector<std::string>{"01Sep05.Tvl", "02Sep12.Tvl", "Constant.Tvk"};

    // No to the save question, No to the list of files: nothing is copied.
    prompter.answer(Answer::No);
    prompter.answer(Answer::No);
    RestoreCommand(shell, files, true);
    EXPECT_EQ(kinds(prompter), "yesNoCancel;yesNo;");
    EXPECT_EQ(prompter.shown()[1].text,
              "These files of the league will be replaced by the backup:\n\n"
              "    01Sep05.Tvl\n    Constant.Tvk\n\nRestore them?");
    EXPECT_FALSE(existsInFolder(folder, "02Sep12.Tvl"));
    EXPECT_TRUE(session.DataChanged);

    // Yes to both: copied, counted, and Load Data offered; cancelling it reads the open week
    // again from its (replaced) file.
    prompter = {};
    prompter.answer(Answer::No);
    prompter.answer(Answer::Yes);
    // A null Load Data choice cancels it. The open week is then read again from its replaced file,
    // which is why the backup's date shows and the marker is gone.
    windows.loadChoices.push_back(std::nullopt);
    RestoreCommand(shell, files, true);
    EXPECT_EQ(prompter.messages(), (std::vector<std::string>{" 3 Files Copied"}));
    EXPECT_TRUE(existsInFolder(folder, "02Sep12.Tvl"));
    EXPECT_FALSE(existsInFolder(folder, "Schedule.Tvk"));
    EXPECT_EQ(windows.opened.back(), "loadData");
    EXPECT_EQ(session.LeagueFile, "01Sep05.Tvl");
    EXPECT_EQ(league.DateBowled, "10-01-2024");
    EXPECT_NE(league.Teams[1][TeamLine::PinsScr], 4321);
    EXPECT_FALSE(session.DataChanged);
}

// Whatever becomes of Load Data after a restore, the league in memory is the restored one: a Save
// afterwards never writes the constants or the week as they were before the restore.
TEST_F(FileCommands, AfterARestoreNothingReadBeforeItIsSavedOverIt) {
    // Each case restores the constants and sometimes a damaged week, then picks a Load Data
    // outcome. An empty openAfter means the open week could not be read back, so no week may be
    // left loaded.
    struct Case {
        const char* what;
        std::vector<std::string> restored;
        std::optional<std::string> loadData; // the week chosen in Load Data; nothing: Cancel
        const char* openAfter;               // empty: no week is left open
    };
    const std::vector<Case> cases = {
        {"Load Data cancelled", {"Constant.Tvk"}, std::nullopt, "02Sep12.Tvl"},
        {"the week chosen cannot be read",
         {"Constant.Tvk", "03Sep19.Tvl"},
         "03Sep19.Tvl",
         "02Sep12.Tvl"},
        {"the open week restored cannot be read",
         {"Constant.Tvk", "02Sep12.Tvl"},
         std::nullopt,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(programDir.path() / "Mine");
        fs::remove_all(programDir.path() / "elsewhere");
        open({{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}, {"02Sep12.Tvl", 2}});
        // The backup: the league under another name, with damaged weeks where the case has them.
        fs::path backup = backupFolder({});
        ConstantsRead constants = ReadConstants(backup);
        constants.constants.setLeagueName("Restored League");
        ASSERT_EQ(WriteConstants(backup, constants.constants), "");
        for (const char* week : {"03Sep19.Tvl", "02Sep12.Tvl"})
            ASSERT_EQ(writeFileAtomic(backup / week, "not a week file"), "");
        const std::string restoredConstants = readWholeFile(backup / "Constant.Tvk").value();

        files.place = BackupPlace{backup, false};
        files.files = c.restored;
        prompter = {};
        prompter.answer(Answer::Yes); // replace the files listed
        windows.loadChoices.push_back(c.loadData);
        RestoreCommand(shell, files, true);
        ASSERT_TRUE(prompter.allAnswered());
        ASSERT_EQ(readWholeFile(folder / "Constant.Tvk"), restoredConstants);

        EXPECT_EQ(session.LeagueFile, c.openAfter);
        EXPECT_FALSE(session.DataChanged);
        // When a week is open, a Save must write the restored constants; their first 30 bytes are
        // compared with the backup's.
        if (*c.openAfter) {
            EXPECT_EQ(league.constants.LeagueName(), "Restored League");
            ASSERT_TRUE(shell.menus.leagueLoaded());
            ASSERT_TRUE(shell.saveWeekAndEnableMenus());
            EXPECT_EQ(readWholeFile(folder / "Constant.Tvk").value().substr(0, 30),
                      restoredConstants.substr(0, 30));
        } else {
            // Nothing is open that a Save could write.
            EXPECT_FALSE(shell.menus.leagueLoaded());
            // With nothing loaded, the save question answers Yes without writing, and the damaged
            // week file keeps its bytes.
            EXPECT_EQ(shell.AskSaveData(), Answer::Yes);
            EXPECT_EQ(readWholeFile(folder / "02Sep12.Tvl"), "not a week file");
        }
    }
}

// Only a file the league lacked is restored, so there is no replace question. The count is shown,
// then the save question. Cancel stops before Load Data and keeps the week in memory with its
// change.
TEST_F(FileCommands, RestoringOnlyNewFilesAsksTheSaveQuestionBeforeLoadData) {
    open({{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}});
    changeWeek();
    files.place = BackupPlace{backupFolder({{"03Sep19.Tvl", 3}}), false};
    files.files = std::vector<std::string>{"03Sep19.Tvl"};
    prompter.answer(Answer::Cancel);
    RestoreCommand(shell, files, true);
    EXPECT_EQ(kinds(prompter), "message;yesNoCancel;");
    EXPECT_EQ(prompter.messages(), (std::vector<std::string>{" 1 Files Copied"}));
    EXPECT_TRUE(existsInFolder(folder, "03Sep19.Tvl"));
    EXPECT_TRUE(windows.opened.empty()); // no Load Data after Cancel
    EXPECT_EQ(session.LeagueFile, "01Sep05.Tvl");
    EXPECT_EQ(league.Teams[1][TeamLine::PinsScr], 4321);
}

// With no league loaded there is nothing to save or replace, so only the count message appears.
// All six backup files are offered.
TEST_F(FileCommands, RestoreIntoAnEmptyLeagueAsksNothingAndOffersTheWeeks) {
    fs::path backup = backupFolder({{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}});
    folder = programDir.path() / "New";
    fs::create_directories(folder);
    shell.enterLeagueFolder("New");
    files.place = BackupPlace{backup, false};
    files.files = std::vector<std::string>{};
    RestoreCommand(shell, files, false);
    EXPECT_EQ(files.offered,
              (std::vector<std::string>{"00Start.Tvl", "01Sep05.Tvl", "BowlrRec.Tvk",
                                        "Constant.Tvk", "Lanes.Tvk", "TeamRec.Tvk"}));
    EXPECT_EQ(kinds(prompter), "message;");
    EXPECT_EQ(prompter.messages()[0], " 6 Files Copied");
    EXPECT_TRUE(windows.opened.empty()); // the caller opens Load Data itself
    EXPECT_EQ(listWeekFiles(folder).size(), 2u);
}

// A backup with no week files leaves an empty league, so New League Options opens instead of Load
// Data.
TEST_F(FileCommands, RestoreEndsInNewLeagueOptionsOrARefusal) {
    open({{"00Start.Tvl", 0}});
    // A backup without week files leaves the empty league to New League Options.
    fs::path noWeeks = programDir.path() / "elsewhere" / "Bare";
    fs::create_directories(noWeeks);
    ASSERT_EQ(writeFileAtomic(noWeeks / "Lanes.Tvk", "lanes"), "");
    fs::path empty = programDir.path() / "Empty";
    fs::create_directories(empty);
    shell.enterLeagueFolder("Empty");
    files.place = BackupPlace{noWeeks, false};
    files.files = std::vector<std::string>{};
    RestoreCommand(shell, files, true);
    EXPECT_EQ(windows.opened, (std::vector<std::string>{"newLeagueOptions"}));

    // Restoring from the league folder itself copies nothing.
    prompter = {};
    // The path with "." names the league folder itself and must still be refused as the same
    // folder.
    files.place = BackupPlace{empty / ".", false};
    RestoreCommand(shell, files, true);
    EXPECT_EQ(prompter.messages(), (std::vector<std::string>{SameFolderRefusal}));
}

// Backup shows the file list (BackupCaption) before the place. Choosing the league folder is
// refused and makes the command return false. A zip place writes one member per file, six here.
TEST_F(FileCommands, BackupCountsAndRefusesTheLeagueFolder) {
    open({{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}});
    fs::path target = programDir.path() / "Stick";
    fs::create_directories(target);
    files.files = std::vector<std::string>{};
    files.place = BackupPlace{target, false};
    EXPECT_TRUE(BackupCommand(shell, files));
    EXPECT_EQ(files.opened, (std::vector<std::string>{BackupCaption, "place"}));
    EXPECT_EQ(prompter.messages(), (std::vector<std::string>{" 6 Files Copied"}));
    EXPECT_EQ(listBackupFiles(target), listBackupFiles(folder));

    prompter = {};
    files.place = BackupPlace{folder, false};
    EXPECT_FALSE(BackupCommand(shell, files)) << "refused";
    EXPECT_EQ(prompter.messages(), (std::vector<std::string>{SameFolderRefusal}));

    prompter = {};
    files.place = BackupPlace{target / "Mine.zip", true};
    EXPECT_TRUE(BackupCommand(shell, files));
    EXPECT_EQ(prompter.messages(), (std::vector<std::string>{" 6 Files Copied"}));
    EXPECT_EQ(listZipBackup(target / "Mine.zip").members.size(), 6u);
}

// A backup that would overwrite something that is not an older copy of this league asks first,
// and No leaves what is there untouched.
TEST_F(FileCommands, ABackupOverAnotherLeagueOrAnArchiveAsksFirst) {
    open({{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}});
    struct Case {
        const char* what;
        std::function<BackupPlace(const fs::path& root)> place;
        std::string question; // empty: not asked
    };
    auto otherLeague = [](const fs::path& root, const std::string& name) {
        fs::path there = makeLeague(root, "Other", {{"01Sep05.Tvl", 7, "01-01-2020"}});
        ConstantsRead c = ReadConstants(there);
        c.constants.setLeagueName(name);
        EXPECT_EQ(WriteConstants(there, c.constants), "");
        return there;
    };
    const std::vector<Case> cases = {
        {"a folder with another league",
         [&](const fs::path& root) {
             return BackupPlace{otherLeague(root, "Tuesday Mixed"), false};
         },
         "The folder {root}/Other holds the files of the league \"Tuesday Mixed\".\n"
         "Backing up here overwrites that league's files of the same names.\n\n"
         "Back up into this folder anyway?"},
        {"a league without a name is named by its folder",
         [&](const fs::path& root) {
             return BackupPlace{otherLeague(root, ""), false};
         },
         "The folder {root}/Other holds the files of the league \"Other\".\n"
         "Backing up here overwrites that league's files of the same names.\n\n"
         "Back up into this folder anyway?"},
        {"an older backup of this league, the name in another case",
         [&](const fs::path& root) {
             return BackupPlace{otherLeague(root, "TEST LEAGUE"), false};
         },
         ""},
        {"an empty folder",
         [](const fs::path& root) {
             return BackupPlace{root, false};
         },
         ""},
        {"an archive that is there",
         [](const fs::path& root) {
             EXPECT_EQ(writeFileAtomic(root / "Mine.zip", "the older backup"), "");
             return BackupPlace{root / "Mine.zip", true};
         },
         "The backup file Mine.zip is already in {root}.\n"
         "Replacing it loses the backup it holds.\n\nReplace it?"},
        {"a new archive",
         [](const fs::path& root) {
             return BackupPlace{root / "Mine.zip", true};
         },
         ""},
    };
    files.files = std::vector<std::string>{};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (Answer answer : {Answer::No, Answer::Yes}) {
            // Cases that ask nothing run only with Yes, since there is no question to answer No
            // to.
            if (c.question.empty() && answer == Answer::No) continue;
            test::TempFolder root;
            files.place = c.place(root.path());
            std::map<fs::path, std::string> before;
            for (const auto& e : fs::recursive_directory_iterator(root.path()))
                if (e.is_regular_file()) before[e.path()] = readWholeFile(e.path()).value_or("");
            prompter = {};
            if (!c.question.empty()) prompter.answer(answer);
            BackupCommand(shell, files);

            std::string question = c.question;
            // The expected text names the temporary root, which is only known once the case has
            // run, so the placeholder is filled in here.
            if (auto at = question.find("{root}"); at != std::string::npos)
                question.replace(at, 6, root.path().string());
            if (c.question.empty()) {
                EXPECT_EQ(kinds(prompter), "message;");
            } else {
                ASSERT_EQ(kinds(prompter).rfind("yesNo;", 0), 0u);
                EXPECT_EQ(prompter.shown()[0].text, question);
                EXPECT_EQ(prompter.shown()[0].defaultAnswer, Answer::No);
            }
            if (answer == Answer::No) {
                EXPECT_EQ(kinds(prompter), "yesNo;");
                for (const auto& [path, bytes] : before)
                    EXPECT_EQ(readWholeFile(path), bytes) << path;
            } else {
                EXPECT_EQ(prompter.messages(), (std::vector<std::string>{" 6 Files Copied"}));
            }
        }
    }
}

// Deleting the open newest week opens the week before it and drops the unsaved change. Deleting an
// older week keeps the open week and its change, and makes the week before the open one the prior.
// A missing file fails with a message and changes nothing.
TEST_F(FileCommands, DeletingAWeekKeepsTheOpenWeekUnlessItWentItself) {
    struct Case {
        const char* what;
        const char* deleted;
        Answer answer;
        DeleteOutcome outcome;
        const char* openAfter;
        const char* priorAfter;
        bool changesKept;
    };
    const std::vector<Case> cases = {
        {"the newest, open week", "02Sep12.Tvl", Answer::Yes, DeleteOutcome::Deleted, "01Sep05.Tvl",
         "00Start.Tvl", false},
        {"an older week", "01Sep05.Tvl", Answer::Yes, DeleteOutcome::Deleted, "02Sep12.Tvl",
         "00Start.Tvl", true},
        {"answered No", "01Sep05.Tvl", Answer::No, DeleteOutcome::Kept, "02Sep12.Tvl",
         "01Sep05.Tvl", true},
        {"a file that is not there", "07Oct17.Tvl", Answer::Yes, DeleteOutcome::Failed,
         "02Sep12.Tvl", "01Sep05.Tvl", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(programDir.path() / "Mine");
        session.DataChanged = false;
        open({{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}, {"02Sep12.Tvl", 2}});
        changeWeek();
        prompter.answer(c.answer);
        EXPECT_EQ(deleteWeekFile(shell, c.deleted), c.outcome);
        // The question shows the file name upper-cased.
        EXPECT_EQ(prompter.shown()[0].text, "Do you want delete " + toUpper(c.deleted) + "?");
        EXPECT_EQ(session.LeagueFile, c.openAfter);
        EXPECT_EQ(session.PriorFile, c.priorAfter);
        // The week number is taken from the second character of the file name; for example,
        // "02Sep12.Tvl" gives 2.
        EXPECT_EQ(league.WeekNo, c.openAfter[1] - '0');
        EXPECT_EQ(session.DataChanged, c.changesKept);
        EXPECT_EQ(league.Teams[1][TeamLine::PinsScr] == 4321, c.changesKept);
        if (c.outcome == DeleteOutcome::Failed) {
            EXPECT_EQ(prompter.messages(), (std::vector<std::string>{"Can't delete 07Oct17.Tvl"}));
        }
        // Only a Kept outcome leaves the file in place. The Failed case named a file that never
        // existed.
        EXPECT_EQ(existsInFolder(folder, c.deleted),
                  c.outcome != DeleteOutcome::Deleted && c.outcome != DeleteOutcome::Failed);
    }
}

TEST_F(FileCommands, DeletingTheLastWeekLeavesNoWeekOpen) {
    open({{"01Sep05.Tvl", 1}});
    prompter.answer(Answer::Yes);
    EXPECT_EQ(deleteWeekFile(shell, "01Sep05.Tvl"), DeleteOutcome::Deleted);
    EXPECT_EQ(session.LeagueFile, "");
    EXPECT_FALSE(shell.menus.leagueLoaded());
    // A deleted name that differs from the open week's only in case still counts as the open week,
    // so the remaining 00Start.Tvl is chosen. Deleting a week other than the open one gives no new
    // week.
    EXPECT_EQ(weekAfterDelete({"00Start.Tvl"}, "01SEP05.TVL", "01Sep05.Tvl"), "00Start.Tvl");
    EXPECT_EQ(weekAfterDelete({"00Start.Tvl", "02Sep12.Tvl"}, "02Sep12.Tvl", "01Sep05.Tvl"),
              std::nullopt);
}

// Cancel at the save question stops Delete Files before anything else is asked.
TEST_F(FileCommands, DeleteFilesAsksTheSaveQuestionFirst) {
    open({{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}});
    changeWeek();
    prompter.answer(Answer::Cancel);
    EXPECT_FALSE(beforeDeleteFiles(shell));
    EXPECT_EQ(prompter.shown()[0].text, "Data has not been saved! Save it Now?");
}

// The open week follows its rename. When the prior week is renamed to a date after the open week,
// the prior becomes the week that now comes before the open one, 00Start.Tvl.
TEST_F(FileCommands, ARenamedOpenWeekKeepsItsPlace) {
    open({{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}, {"02Sep12.Tvl", 2}});
    fs::rename(folder / "02Sep12.Tvl", folder / "02Sep13.Tvl");
    weekFileRenamed(shell, "02Sep12.Tvl", "02Sep13.Tvl");
    EXPECT_EQ(session.LeagueFile, "02Sep13.Tvl");
    EXPECT_EQ(session.PriorFile, "01Sep05.Tvl");
    fs::rename(folder / "01Sep05.Tvl", folder / "03Sep19.Tvl");
    weekFileRenamed(shell, "01Sep05.Tvl", "03Sep19.Tvl");
    EXPECT_EQ(session.LeagueFile, "02Sep13.Tvl");
    EXPECT_EQ(session.PriorFile, "00Start.Tvl");
}

// Only folders that hold a league are listed. Photos has no league files, and the symlink to Mine
// is not listed beside it.
TEST_F(FileCommands, RemoveLeagueListsLeaguesOnlyAndMovesTheChosenOneToTheTrash) {
    open({{"00Start.Tvl", 0}});
    makeLeague(programDir.path(), "Other", {});           // a constants file only
    fs::create_directories(programDir.path() / "Photos"); // no league
    fs::create_directory_symlink(programDir.path() / "Mine", programDir.path() / "Link");
    EXPECT_EQ(listRemovableLeagues(programDir.path()), (std::vector<std::string>{"Mine", "Other"}));

    test::TempFolder trash;
    files.leagueToRemove = "Mine";
    prompter.answer(Answer::Yes);
    prompter.answer(Answer::No);
    // Yes then No at the confirmation removes nothing, and the league stays loaded.
    RemoveLeagueCommand(shell, files, trashIn(trash.path()));
    EXPECT_EQ(prompter.messages(), (std::vector<std::string>{"No Action Taken"}));
    EXPECT_TRUE(fs::exists(folder));
    EXPECT_TRUE(shell.menus.leagueLoaded());

    prompter = {};
    prompter.answer(Answer::Yes);
    prompter.answer(Answer::Yes);
    RemoveLeagueCommand(shell, files, trashIn(trash.path()));
    EXPECT_EQ(prompter.shown()[0].text, removeLeagueQuestion("Mine"));
    EXPECT_EQ(prompter.shown()[1].text, "Confirm Delete Mine\n Do you want to continue?");
    EXPECT_EQ(prompter.messages(), (std::vector<std::string>{"Mine Was removed"}));
    EXPECT_FALSE(fs::exists(folder));
    // The folder goes to the trash's files/ folder. A matching .trashinfo records its former path
    // and deletion date.
    EXPECT_TRUE(fs::exists(trash.path() / "files" / "Mine" / "00Start.Tvl"));
    std::string info = readWholeFile(trash.path() / "info" / "Mine.trashinfo").value_or("");
    EXPECT_EQ(info.rfind("[Trash Info]\nPath=" + folder.string() + "\nDeletionDate=", 0), 0u)
        << info;
    EXPECT_FALSE(shell.menus.leagueLoaded());
    EXPECT_EQ(session.LeagueFolder, "");
    // The link to the removed folder was neither followed nor removed.
    EXPECT_TRUE(fs::is_symlink(programDir.path() / "Link"));
}

// A trash that cannot take the folder (one on another file system, or none without a home
// folder) never turns into a silent deletion: the user is told it would be for good and asked
// again, No being the default.
TEST_F(FileCommands, WhereTheTrashCannotTakeALeagueItIsDeletedOnlyWhenAskedAgain) {
    struct Case {
        const char* what;
        LeagueTrash trash;
        std::string refused;
    };
    const std::vector<Case> cases = {
        {"a trash on another file system",
         [](const fs::path&) { return std::string("Invalid cross-device link"); },
         "Invalid cross-device link"},
        {"no trash at all", LeagueTrash(), "there is no trash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(programDir.path() / "Mine");
        open({{"00Start.Tvl", 0}});
        files.leagueToRemove = "Mine";
        for (Answer last : {Answer::No, Answer::Yes}) {
            prompter = {};
            for (Answer a : {Answer::Yes, Answer::Yes, last})
                prompter.answer(a);
            RemoveLeagueCommand(shell, files, c.trash);
            ASSERT_EQ(kinds(prompter), "yesNo;yesNo;yesNo;message;");
            const auto& third = prompter.shown()[2];
            EXPECT_EQ(third.text, permanentRemovalQuestion("Mine", c.refused));
            EXPECT_EQ(third.defaultAnswer, Answer::No);
            EXPECT_EQ(third.title, RemoveLeagueTitle);
            if (last == Answer::No) {
                EXPECT_EQ(prompter.messages(), (std::vector<std::string>{"No Action Taken"}));
                EXPECT_TRUE(fs::exists(folder / "00Start.Tvl"));
                EXPECT_TRUE(shell.menus.leagueLoaded());
            } else {
                EXPECT_EQ(prompter.messages(), (std::vector<std::string>{"Mine Was removed"}));
                EXPECT_FALSE(fs::exists(folder));
                EXPECT_FALSE(shell.menus.leagueLoaded());
            }
        }
    }
    EXPECT_EQ(permanentRemovalQuestion("Mine", "there is no trash"),
              "The trash cannot take Mine (there is no trash).\n\n"
              "If you go on, the folder Mine and all its files will be deleted permanently;\n"
              "they cannot be brought back.\n\n"
              " Do you want to delete Mine permanently?");
}

// Each name here fails as a league folder: a symlink, a folder without league files, a missing
// name, and two paths that climb out through "..". Both the delete and the trash paths must refuse
// them with the same message and leave the trash empty.
TEST_F(FileCommands, OnlyALeagueFolderIsRemoved) {
    makeLeague(programDir.path(), "Real", {});
    fs::create_directories(programDir.path() / "Photos");
    fs::create_directory_symlink(programDir.path() / "Real", programDir.path() / "Link");
    test::TempFolder trash;
    for (const char* name : {"Link", "Photos", "Missing", "..", "Real/.."}) {
        SCOPED_TRACE(name);
        for (const RemoveLeagueResult& r :
             {deleteLeagueFolder(programDir.path(), name),
              trashLeagueFolder(programDir.path(), name, trashIn(trash.path()))}) {
            EXPECT_FALSE(r.removed);
            EXPECT_EQ(r.trashRefused, "");
            EXPECT_EQ(r.message,
                      std::string(name) + " is not a league folder and was not removed.");
        }
    }
    EXPECT_TRUE(fs::exists(programDir.path() / "Real" / "Constant.Tvk"));
    EXPECT_TRUE(fs::exists(programDir.path() / "Photos"));
    EXPECT_TRUE(fs::is_empty(trash.path()));
    // Deleting for good needs no trash.
    RemoveLeagueResult r = deleteLeagueFolder(programDir.path(), "Real");
    EXPECT_TRUE(r.removed);
    EXPECT_FALSE(r.trashed);
    EXPECT_FALSE(fs::exists(programDir.path() / "Real"));
}

// The second folder with the same name is stored as "Twice.2", with its own info file, so the
// first copy is kept.
TEST_F(FileCommands, TheTrashTakesASecondFolderOfTheSameNameBesideTheFirst) {
    test::TempFolder trash;
    for (int i = 0; i < 2; ++i) {
        fs::path f = programDir.path() / "Twice";
        fs::create_directories(f);
        ASSERT_EQ(writeFileAtomic(f / "00Start.Tvl", std::to_string(i)), "");
        EXPECT_EQ(moveToTrash(f, trash.path()), "");
    }
    EXPECT_EQ(readWholeFile(trash.path() / "files" / "Twice" / "00Start.Tvl"), "0");
    EXPECT_EQ(readWholeFile(trash.path() / "files" / "Twice.2" / "00Start.Tvl"), "1");
    EXPECT_TRUE(fs::exists(trash.path() / "info" / "Twice.2.trashinfo"));
}

// Answering No to the save question still exports, from the files on disk. The open week, its
// unsaved change and its flag stay as they were. Four lines are two weeks of two teams, since the
// season start is left out.
TEST_F(FileCommands, TheExportLeavesTheOpenWeekAsItWas) {
    open({{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}, {"02Sep12.Tvl", 2}});
    changeWeek();
    ASSERT_EQ(writeFileAtomic(folder / "Team.txt", "older export"), "");
    prompter.answer(Answer::No);
    WriteDelimitedCommand(shell);
    EXPECT_EQ(prompter.messages(), (std::vector<std::string>{ExportWrittenMessage}));
    EXPECT_EQ(session.LeagueFile, "02Sep12.Tvl");
    EXPECT_TRUE(session.DataChanged);
    EXPECT_EQ(league.Teams[1][TeamLine::PinsScr], 4321);
    std::string teams = readWholeFile(folder / "Team.txt").value_or("");
    EXPECT_EQ(std::count(teams.begin(), teams.end(), '\n'), 4); // two weeks of two teams
}

// Previewing an older week must not load it. The open week 2, its change and its unsaved flag
// stay. The text shows week 1's sheet, and the RTF form starts with the RTF header.
TEST_F(FileCommands, APreviewReadsTheWeekOnItsOwn) {
    open({{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1, "09-05-2024"}, {"02Sep12.Tvl", 2}});
    changeWeek();
    WeekPreview p = previewWeek(folder, "01Sep05.Tvl", league.constants);
    ASSERT_TRUE(p.ok()) << p.message;
    // The week's standing sheet: week 1's heading, lanes, standings, bowlers and subs.
    for (const char* shown : {"Date Bowled:09-05-2024", "Lane assignment for week 2", "Week  1",
                              "Pos. No. Team Name", "#[1] Team 1", "Bowler 1-1", "Sam Sub"})
        EXPECT_NE(p.text.find(shown), std::string::npos) << shown;
    EXPECT_EQ(p.rtf.rfind("{\\rtf1", 0), 0u);
    EXPECT_EQ(session.LeagueFile, "02Sep12.Tvl");
    EXPECT_EQ(league.WeekNo, 2);
    EXPECT_TRUE(session.DataChanged);
    EXPECT_EQ(league.Teams[1][TeamLine::PinsScr], 4321);

    // A week with only its first line cannot be previewed, and the message names the file.
    ASSERT_EQ(writeFileAtomic(folder / "03Sep19.Tvl", "TV, 7\r\n"), "");
    p = previewWeek(folder, "03Sep19.Tvl", league.constants);
    EXPECT_NE(p.message.find("03Sep19.Tvl"), std::string::npos) << p.message;
}
