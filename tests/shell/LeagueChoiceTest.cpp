/*
 * Exercises the shell's league-choosing flows against a temporary program folder: start-up, Change
 * League, Choose League, Load Data, Reload Latest Week and Create League. Each test builds league
 * folders with makeLeague, queues the answers the scripted prompter and the fake windows will
 * give, and then calls one or more of the free functions that take the Shell. It then checks the
 * Session's folder and file names, the League in memory, the menu state, the status text, the
 * messages shown and the list of windows opened. Because the Shell holds the fixture's League,
 * Session, prompter and windows, their state carries over from one call to the next within a test.
 * The NewLeagueFlow fixture adds a Create League result and a configuration callback for the
 * new-league paths.
 */
#include <gtest/gtest.h>

#include "shell/LeagueChoice.h"
#include "shell/LeagueFolders.h"
#include "support/MustWrite.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;
using test::FakeWindows;
using test::makeLeague;

namespace {

struct ShellFixture : ::testing::Test {
    // The program folder the shell searches for leagues; every league a test makes is a subfolder
    // of it, so nothing outside the test is ever seen.
    test::TempFolder programDir;
    League league;
    Session session;
    test::ScriptedPrompter prompter;
    FakeWindows windows;
    // Declared last, so league, session, prompter and windows are already constructed when the
    // Shell is built from them.
    Shell shell{league, session, prompter, windows};

    ShellFixture() {
        session.ProgramDir = programDir.path();
        // Templates for the practice league come from here; pointing it at an empty folder, as the
        // missing-templates test does, makes that build fail.
        session.ProgramFilesDir = TOLVANE_SHARE_DIR;
        // Menus start disabled, so any that are enabled after a flow were enabled by that flow.
        shell.DisableMenus();
    }
    // The start-up's last step, then what it leaves.
    void startUp() {
        // ChangeLeague runs while startingUp is still true, which keeps the one-league
        // announcement silent; clearing the flag afterwards makes every later call behave as after
        // start-up.
        ChangeLeague(shell);
        shell.startingUp = false;
    }
};

using LeagueChoice = ShellFixture;

} // namespace

// With no league folder at all, start-up builds "Practice League" from the templates, announces it
// once and opens its newest week, 06Jun24.Tvl, with 00Start.Tvl as the prior file, without opening
// any window.
TEST_F(LeagueChoice, AProgramFolderWithoutLeaguesGetsThePracticeLeague) {
    startUp();
    EXPECT_TRUE(fs::exists(programDir.path() / "Practice League" / "Constant.Tvk"));
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_NE(prompter.messages()[0].find(
                  "practice league has been made in the folder \"Practice League\""),
              std::string::npos);
    EXPECT_EQ(session.LeagueFolder, "Practice League");
    EXPECT_EQ(session.LeagueFile, "06Jun24.Tvl");
    EXPECT_EQ(session.PriorFile, "00Start.Tvl");
    EXPECT_TRUE(shell.menus.leagueLoaded());
    EXPECT_EQ(shell.statusText(), "Practice League: 06Jun24.Tvl");
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_GT(windows.progressSteps, 240); // teams, bowlers, subs and every high-score pair
}

// With no templates to copy, the only message names the missing tvx files, and start-up leaves no
// league loaded and a blank status.
TEST_F(LeagueChoice, MissingTemplatesLeaveNoHalfMadeLeague) {
    test::TempFolder noTemplates;
    session.ProgramFilesDir = noTemplates.path();
    startUp();
    EXPECT_EQ(prompter.messages(),
              (std::vector<std::string>{"Couldn't make the dummy league, One or more tvx files "
                                        "missing in the Tolvane directory"}));
    // Checking the disk and not only the session shows that nothing of the failed build stays
    // behind as a league folder.
    EXPECT_FALSE(fs::exists(programDir.path() / "Practice League"));
    EXPECT_FALSE(shell.menus.leagueLoaded());
    EXPECT_EQ(shell.statusText(), "");
}

// One folder holding weeks 0, 1 and 2: the highest week, 02Sep12.Tvl, becomes LeagueFile and the
// week before it becomes PriorFile, while start-up shows no prompt at all.
TEST_F(LeagueChoice, OneLeagueOpensItsNewestWeekAndIsOnlyAnnouncedAfterStartUp) {
    makeLeague(programDir.path(), "Tuesday Mixed",
               {{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}, {"02Sep12.Tvl", 2}});
    ChangeLeague(shell);
    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_EQ(session.LeagueFile, "02Sep12.Tvl");
    EXPECT_EQ(session.PriorFile, "01Sep05.Tvl");
    EXPECT_EQ(league.WeekNo, 2);
    EXPECT_EQ(shell.statusText(), "Tuesday Mixed: 02Sep12.Tvl");

    // After start-up the same call announces that only one league exists and keeps the open week
    // instead of offering a chooser.
    shell.startingUp = false;
    ChangeLeague(shell);
    EXPECT_EQ(prompter.messages(),
              (std::vector<std::string>{"Only one league has been created. For additional leagues, "
                                        "select Create a New League"}));
    EXPECT_EQ(session.LeagueFile, "02Sep12.Tvl");
}

TEST_F(LeagueChoice, SeveralLeaguesAreChosenFromAndCancelLeavesNoLeagueOpen) {
    makeLeague(programDir.path(), "Tuesday Mixed", {{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}});
    makeLeague(programDir.path(), "monday men", {{"00Start.Tvl", 0}});
    // The first answer serves start-up; the nullopt serves the later Change League as a cancelled
    // chooser.
    windows.leagueChoices = {std::string("Tuesday Mixed"), std::nullopt};
    startUp();
    // "monday men" comes before "Tuesday Mixed", which plain byte order would reverse (lowercase m
    // sorts after uppercase T), so the folders are offered sorted without regard to case.
    EXPECT_EQ(windows.offeredFolders, (std::vector<std::string>{"monday men", "Tuesday Mixed"}));
    EXPECT_EQ(session.LeagueFile, "01Sep05.Tvl");
    EXPECT_TRUE(shell.menus.leagueLoaded());

    // A cancelled chooser closes the open league: folder, file and league.folder are emptied and
    // the menus are turned off, with no message.
    ChangeLeague(shell);
    EXPECT_EQ(session.LeagueFolder, "");
    EXPECT_EQ(session.LeagueFile, "");
    EXPECT_TRUE(league.folder.empty());
    EXPECT_FALSE(shell.menus.leagueLoaded());
    EXPECT_TRUE(prompter.shown().empty());
}

// With unsaved data, answering Cancel to the save question stops Change League before it reaches
// the chooser, so the open league and its unsaved flag both survive.
TEST_F(LeagueChoice, ChangeLeagueCancelledAtTheSaveQuestionKeepsTheLeague) {
    makeLeague(programDir.path(), "A", {{"00Start.Tvl", 0}});
    makeLeague(programDir.path(), "B", {{"00Start.Tvl", 0}});
    windows.leagueChoices = {std::string("A")};
    startUp();
    // Set by hand in place of edits made after start-up.
    session.DataChanged = true;
    prompter.answer(Answer::Cancel);
    ChangeLeague(shell);
    EXPECT_EQ(session.LeagueFolder, "A");
    EXPECT_TRUE(session.DataChanged);
    EXPECT_TRUE(shell.menus.leagueLoaded());
    // The single chooseLeagueFolder entry is the one start-up opened, which proves the second call
    // never got as far as the chooser.
    EXPECT_EQ(windows.opened, (std::vector<std::string>{"chooseLeagueFolder"}));
}

// Two files for week 1 produce a warning that lists both with two-digit week numbers and opens
// Delete Files. No result is queued, so the fake answers NotAvailable, and the highest week still
// loads.
TEST_F(LeagueChoice, DuplicateWeekNumbersAreReportedAndTheNewestWeekStaysOpen) {
    makeLeague(programDir.path(), "League",
               {{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}, {"01Sep06.Tvl", 1}, {"02Sep12.Tvl", 2}});
    startUp();
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0], "Warning!!!  duplicate file or week numbers found.\n"
                                      "\n"
                                      "File Name      Week Number\n"
                                      "01Sep05.Tvl     01\n"
                                      "01Sep06.Tvl     01\n"
                                      "\n"
                                      "Please preview and delete or rename the extra file(s).");
    EXPECT_EQ(windows.opened, (std::vector<std::string>{"deleteFiles"}));
    EXPECT_EQ(session.LeagueFile, "02Sep12.Tvl");
    EXPECT_EQ(league.WeekNo, 2);
}

// Week 2 is in two files and there are four files for three weeks bowled. Delete Files reports
// Done, and its callback removes 02Sep13.Tvl while the window is open.
TEST_F(LeagueChoice, AfterDeleteFilesRemovedTheNewestWeekTheNewestLeftIsLoaded) {
    fs::path folder = makeLeague(
        programDir.path(), "League",
        {{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}, {"02Sep12.Tvl", 2}, {"02Sep13.Tvl", 2}});
    // Week 2 in four files: more files than weeks bowled, and two files for week 2.
    windows.deleteResults = {ShellWindows::DeleteFilesResult::Done};
    // Because the removal happens inside the window, the week opened afterwards has to come from
    // the folder as it stands then: 02Sep12.Tvl, with 01Sep05.Tvl as its prior.
    windows.onDeleteFiles = [&] { fs::remove(folder / "02Sep13.Tvl"); };
    startUp();
    EXPECT_EQ(session.LeagueFile, "02Sep12.Tvl");
    EXPECT_EQ(session.PriorFile, "01Sep05.Tvl");
}

// A folder whose only week-like file is 00Start.$$$ has no weeks, so start-up asks whether to
// resume the configuration. Yes leads to Average information, which the fake cancels because
// averageMode is unset.
TEST_F(LeagueChoice, AFolderWithoutWeeksOffersToResumeASuspendedConfiguration) {
    fs::path folder = makeLeague(programDir.path(), "New", {{"00Start.$$$", 0}});
    // The queued reply answers the next question the prompter is asked.
    prompter.answer(Answer::Yes);
    startUp();
    ASSERT_EQ(prompter.shown().size(), 1u);
    EXPECT_EQ(prompter.shown()[0].title, "[Resume Configuration]");
    EXPECT_EQ(prompter.shown()[0].text, "Would you like resume entering the configuration?");
    // The start-up resumes; cancelled in Average information, no league is left open and the
    // suspended entries stay for the next opening.
    EXPECT_EQ(windows.opened, (std::vector<std::string>{"averageInformation"}));
    EXPECT_TRUE(fs::exists(folder / "00Start.$$$"));
    EXPECT_FALSE(shell.menus.leagueLoaded());
    EXPECT_EQ(session.LeagueFolder, "");
}

// Answering No removes the suspended file and the configuration files makeLeague wrote, but leaves
// Notes.txt, which the program did not write; no window opens.
TEST_F(LeagueChoice, DecliningToResumeDeletesTheConfigurationFilesOnly) {
    fs::path folder = makeLeague(programDir.path(), "New", {{"00Start.$$$", 0}});
    test::mustWrite(writeFileAtomic(folder / "Notes.txt", "keep me"));
    prompter.answer(Answer::No);
    startUp();
    EXPECT_FALSE(fs::exists(folder / "00Start.$$$"));
    EXPECT_FALSE(fs::exists(folder / "Constant.Tvk"));
    EXPECT_FALSE(fs::exists(folder / "TeamRec.Tvk"));
    EXPECT_TRUE(fs::exists(folder / "Notes.txt"));
    EXPECT_FALSE(shell.menus.leagueLoaded());
    EXPECT_TRUE(windows.opened.empty());
}

TEST_F(LeagueChoice, ClosingTheResumeQuestionWithoutAnAnswerDeletesNothing) {
    // Esc or the close box answer Cancel: the half-made league stays, to be offered again.
    fs::path folder = makeLeague(programDir.path(), "New", {{"00Start.$$$", 0}});
    // The cancel keeps every file, so the same league meets the resume question again on the next
    // opening.
    prompter.answer(Answer::Cancel);
    startUp();
    EXPECT_TRUE(fs::exists(folder / "00Start.$$$"));
    EXPECT_TRUE(fs::exists(folder / "Constant.Tvk"));
    EXPECT_TRUE(fs::exists(folder / "TeamRec.Tvk"));
    EXPECT_FALSE(shell.menus.leagueLoaded());
    EXPECT_TRUE(windows.opened.empty());

    // Offered again, Yes resumes the start-up on the suspended entries.
    prompter.answer(Answer::Yes);
    // Choose League reaches the same resume question as start-up; allAnswered below shows the
    // queued Yes was consumed by it.
    ChooseLeague(shell);
    EXPECT_EQ(windows.opened, (std::vector<std::string>{"averageInformation"}));
    EXPECT_TRUE(fs::exists(folder / "00Start.$$$"));
    EXPECT_TRUE(prompter.allAnswered());
}

// An empty folder offers New League Options. The first, cancelled answer still leaves the folder
// chosen, with a blank file name in the status. Each later Choose League offers the options again
// and opens the window matching the choice.
TEST_F(LeagueChoice, AFolderWithoutWeeksShowsNewLeagueOptionsAndCarriesOutTheChoice) {
    makeLeague(programDir.path(), "Empty", {});
    windows.optionChoices = {std::nullopt, NewLeagueOption::ConvertFiles,
                             NewLeagueOption::StartNewLeague};
    startUp();
    EXPECT_EQ(windows.opened, (std::vector<std::string>{"newLeagueOptions"}));
    EXPECT_EQ(session.LeagueFolder, "Empty");
    EXPECT_EQ(shell.statusText(), "Empty: ");
    ChooseLeague(shell);
    ChooseLeague(shell);
    // configureNewLeague returns false here, because configured keeps its default, so starting a
    // new league stops at the configuration window.
    EXPECT_EQ(windows.opened,
              (std::vector<std::string>{"newLeagueOptions", "newLeagueOptions", "startConverter",
                                        "newLeagueOptions", "configureNewLeague"}));
}

// 03Sep19.Tvl carries the newest name but holds no week data, and enterLeagueFolder chooses the
// folder without loading a week.
TEST_F(LeagueChoice, LoadDataLoadsTheChosenWeekAndAFailedLoadChangesNothing) {
    fs::path folder = makeLeague(programDir.path(), "League",
                                 {{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}, {"02Sep12.Tvl", 2}});
    test::mustWrite(writeFileAtomic(folder / "03Sep19.Tvl", "not a week\r\n"));
    shell.enterLeagueFolder("League"); // chosen, no week loaded yet

    // Three answers for three Load Data calls: a good week, the damaged file, and a cancel.
    windows.loadChoices = {std::string("01Sep05.Tvl"), std::string("03Sep19.Tvl"), std::nullopt};
    EXPECT_TRUE(LoadDataCommand(shell));
    EXPECT_EQ(session.LeagueFile, "01Sep05.Tvl");
    EXPECT_EQ(session.PriorFile, "00Start.Tvl");
    EXPECT_EQ(league.WeekNo, 1);
    EXPECT_TRUE(shell.menus.leagueLoaded());

    // Loading the damaged file returns false with a single message and keeps the file names and
    // week number of the first load.
    EXPECT_FALSE(LoadDataCommand(shell));
    EXPECT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(session.LeagueFile, "01Sep05.Tvl");
    EXPECT_EQ(session.PriorFile, "00Start.Tvl");
    EXPECT_EQ(league.WeekNo, 1);

    EXPECT_FALSE(LoadDataCommand(shell));
    EXPECT_EQ(session.LeagueFile, "01Sep05.Tvl");

    // Reloading the newest week meets the damaged file again and keeps what is open.
    EXPECT_FALSE(ReloadLatestWeek(shell));
    EXPECT_EQ(session.LeagueFile, "01Sep05.Tvl");
    EXPECT_EQ(league.WeekNo, 1);
    fs::remove(folder / "03Sep19.Tvl");
    EXPECT_TRUE(ReloadLatestWeek(shell));
    EXPECT_EQ(session.LeagueFile, "02Sep12.Tvl");
    EXPECT_EQ(session.PriorFile, "01Sep05.Tvl");
    EXPECT_EQ(league.WeekNo, 2);
}

TEST_F(LeagueChoice, ADamagedNewestWeekOffersLoadDataForAnEarlierWeek) {
    fs::path folder = makeLeague(programDir.path(), "League",
                                 {{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}, {"02Sep12.Tvl", 2}});
    std::string good = *readWholeFile(folder / "02Sep12.Tvl");
    // The newest file is the first half of a good week file, so reading it breaks off in the
    // middle of its lines.
    ASSERT_EQ(writeFileAtomic(folder / "03Sep19.Tvl", good.substr(0, good.size() / 2)), "");

    // The refusal names the file; Load Data cancelled leaves no league chosen without a week.
    startUp();
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_NE(prompter.messages()[0].find("03Sep19.Tvl is damaged"), std::string::npos);
    EXPECT_NE(prompter.messages()[0].find("line"), std::string::npos);
    EXPECT_EQ(windows.opened, (std::vector<std::string>{"loadData"}));
    EXPECT_EQ(session.LeagueFolder, "");
    EXPECT_EQ(session.LeagueFile, "");
    EXPECT_TRUE(league.folder.empty());
    EXPECT_EQ(shell.statusText(), "");
    EXPECT_FALSE(shell.menus.leagueLoaded());
    // With no league loaded, the first group of menu items stays enabled and the second group is
    // disabled.
    for (const char* item : {"mnuFiles_6", "mnuFiles_7", "mnuFiles_15", "mnuFiles_16"})
        EXPECT_TRUE(shell.menus.enabled(item)) << item;
    for (const char* item : {"mnuFiles_1", "mnuFiles_3", "mnuFiles_4", "mnuFiles_8"})
        EXPECT_FALSE(shell.menus.enabled(item)) << item;

    // Change League meets the same file, but Load Data opens an earlier week; a choice that
    // cannot be loaded either brings the window back.
    windows.loadChoices = {std::string("03Sep19.Tvl"), std::string("01Sep05.Tvl")};
    ChangeLeague(shell);
    // Counted as 1 from start-up, plus 1 for "only one league", plus 2 refusals (the newest week
    // on opening and the damaged choice in Load Data), giving 4. The three loadData entries are
    // one from start-up and two from this call.
    EXPECT_EQ(prompter.messages().size(), 4u); // only one league, the refusal twice
    EXPECT_EQ(windows.opened, (std::vector<std::string>{"loadData", "loadData", "loadData"}));
    EXPECT_EQ(session.LeagueFile, "01Sep05.Tvl");
    EXPECT_EQ(session.PriorFile, "00Start.Tvl");
    EXPECT_EQ(league.WeekNo, 1);
    EXPECT_TRUE(shell.menus.leagueLoaded());
    EXPECT_EQ(shell.statusText(), "League: 01Sep05.Tvl");
}

TEST_F(LeagueChoice, CreateLeagueCommandFillsANewEmptyFolder) {
    // Cancelled: the program folder, and the reason a league is needed.
    windows.createResult = std::optional<CreateLeagueResult>{};
    CreateLeagueCommand(shell);
    EXPECT_EQ(prompter.messages(),
              (std::vector<std::string>{
                  "A league folder must be created before you can enter your league information"}));

    // A new empty folder restored from a backup: then Load Data.
    windows.createResult =
        std::optional<CreateLeagueResult>{CreateLeagueResult{true, false, "", false}};
    // One option is queued for each of the next two Create League calls.
    windows.optionChoices = {NewLeagueOption::RestoreBackup, NewLeagueOption::StartNewLeague};
    CreateLeagueCommand(shell);
    EXPECT_EQ(prompter.messages().back(), "Click load to load in the last week");
    // The first "createLeague" is left from the cancelled call. Load Data then gets an empty queue
    // and is cancelled.
    EXPECT_EQ(windows.opened,
              (std::vector<std::string>{"createLeague", "createLeague", "newLeagueOptions",
                                        "restoreBackup", "loadData"}));

    // Started as a new league: the configuration window, no Load Data.
    windows.opened.clear();
    CreateLeagueCommand(shell);
    EXPECT_EQ(windows.opened,
              (std::vector<std::string>{"createLeague", "newLeagueOptions", "configureNewLeague"}));
    // The configuration window returns false, since configured keeps its default, so the session
    // is not left marked as a new league.
    EXPECT_FALSE(session.NewLeague);
}

TEST_F(LeagueChoice, ADamagedConstantsFileIsReportedBeforeTheWeekOpens) {
    fs::path folder =
        makeLeague(programDir.path(), "League", {{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}});
    const fs::path constants = folder / "Constant.Tvk";
    std::string torn = readWholeFile(constants)->substr(0, 2000);
    // Constant.Tvk is cut to its first 2000 bytes.
    ASSERT_EQ(writeFileAtomic(constants, torn), "");
    startUp();
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_NE(prompter.messages()[0].find("Constant.Tvk is 2000 bytes"), std::string::npos)
        << prompter.messages()[0];
    // What the file still holds is the league's; the week opens as usual.
    EXPECT_EQ(league.constants.LeagueName(), "Test League");
    EXPECT_EQ(session.LeagueFile, "01Sep05.Tvl");
    EXPECT_TRUE(shell.menus.leagueLoaded());
    // The size is unchanged, so loading the week neither repairs nor rewrites the constants file.
    EXPECT_EQ(fs::file_size(constants), 2000u);

    // A missing file says nothing and is not made by opening a week.
    fs::remove(constants);
    // The second argument is the prior file, left empty here.
    EXPECT_TRUE(shell.openWeek("00Start.Tvl", ""));
    EXPECT_EQ(prompter.messages().size(), 1u);
    EXPECT_FALSE(fs::exists(constants));
}

// 99xxxxx.Tvl sorts after 01Dec05.Tvl by name and holds week 2, so it is opened as the newest
// week.
TEST_F(LeagueChoice, ReloadLatestWeekOpensTheTemporaryWeekLast) {
    makeLeague(programDir.path(), "League",
               {{"00Start.Tvl", 0}, {"01Dec05.Tvl", 1}, {"99xxxxx.Tvl", 2}});
    shell.enterLeagueFolder("League");
    ASSERT_TRUE(ReloadLatestWeek(shell));
    EXPECT_EQ(session.LeagueFile, "99xxxxx.Tvl");
    EXPECT_EQ(session.PriorFile, "01Dec05.Tvl");
    EXPECT_EQ(league.WeekNo, 2);
    EXPECT_TRUE(shell.menus.leagueLoaded());
}

TEST_F(LeagueChoice, ReloadLatestWeekLeavesMemoryAsItWasWhenTheNewestCannotBeLoaded) {
    fs::path folder =
        makeLeague(programDir.path(), "League", {{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}});
    startUp();
    // Score entry under way: the week raised, games typed, a setting changed, nothing saved.
    league.WeekNo = 2;
    league.DateBowled = "09-12-2024";
    league.Bowlers(1, 1)[BowlerLine::Game1] = 187;
    league.constants.setGamesPerSession(4);
    session.DataChanged = true;
    // writeWeekFile and bytes() take snapshots of everything the week and constants files would
    // hold, so the final comparison covers every written field, not only the ones changed here.
    const std::string week = writeWeekFile(league, "x");
    const auto constants = league.constants.bytes();

    // The newest file breaks off part way through its lines.
    std::string good = *readWholeFile(folder / "01Sep05.Tvl");
    // The copy keeps one third of a good week, which makes 02Sep12.Tvl the newest week and a
    // broken one.
    ASSERT_EQ(writeFileAtomic(folder / "02Sep12.Tvl", good.substr(0, good.size() / 3)), "");
    EXPECT_FALSE(ReloadLatestWeek(shell));
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_NE(prompter.messages()[0].find("02Sep12.Tvl"), std::string::npos);
    EXPECT_NE(prompter.messages()[0].find("line"), std::string::npos);

    // A folder without any week file: nothing to load, nothing changed.
    for (const std::string& f : listWeekFiles(folder))
        fs::remove(folder / f);
    EXPECT_FALSE(ReloadLatestWeek(shell));

    // After both failed reloads, memory matches the snapshots and the session still reports
    // unsaved changes.
    EXPECT_EQ(writeWeekFile(league, "x"), week);
    EXPECT_EQ(league.constants.bytes(), constants);
    EXPECT_EQ(session.LeagueFile, "01Sep05.Tvl");
    EXPECT_EQ(session.PriorFile, "00Start.Tvl");
    EXPECT_TRUE(session.DataChanged);
    EXPECT_TRUE(shell.menus.leagueLoaded());
}

namespace {

// The flows of a new league from Create League on: the configuration stands in for the window
// (constants written, the counts in memory) and Teams and Bowlers for its pages.
struct NewLeagueFlow : ShellFixture {
    fs::path folder;

    // Each NewLeagueFlow test starts with an empty "Tuesday" folder that Create League names, a
    // confirmed configuration and a two-team league of two bowlers each.
    NewLeagueFlow() {
        folder = programDir.path() / "Tuesday";
        fs::create_directory(folder);
        windows.createResult =
            std::optional<CreateLeagueResult>{CreateLeagueResult{true, false, "Tuesday", false}};
        windows.optionChoices = {NewLeagueOption::StartNewLeague};
        windows.configured = true;
        windows.onConfigure = [this] {
            InitConstants(league.constants);
            league.constants.setHasAdultMales(1);
            league.NumTeams = 2;
            league.BowlersPerTeam = 2;
            league.BowlersBowling = 2;
            // The constants go to league.folder, so the flow must already point the league at the
            // new folder when the configuration window runs.
            EXPECT_EQ(WriteConstants(league.folder, league.constants), "");
        };
        windows.averageMode = AverageEntryMode::CopyToEntering;
    }
};

} // namespace

TEST_F(NewLeagueFlow, CreateConfigureAndEnterTeamsOpensTheSavedLeague) {
    // Both team pages get a name and one bowler with an average of 150, and entry ends as
    // Finished.
    windows.onEnterTeams = [](NewLeagueStartup& startup) {
        for (int t = 1; t <= 2; ++t) {
            TeamPage page = startup.page(t);
            page.name = "Pins " + std::to_string(t);
            page.rows[0].first = "Ann";
            page.rows[0].average = 150;
            EXPECT_TRUE(startup.storePage(t, page));
        }
        return TeamEntryEnd::Finished;
    };
    CreateLeagueCommand(shell);
    EXPECT_EQ(windows.opened,
              (std::vector<std::string>{"createLeague", "newLeagueOptions", "configureNewLeague",
                                        "averageInformation", "enterTeams"}));
    EXPECT_EQ(session.LeagueFolder, "Tuesday");
    EXPECT_EQ(session.LeagueFile, "00Start.Tvl");
    EXPECT_TRUE(shell.menus.leagueLoaded());
    EXPECT_FALSE(session.DataChanged);
    EXPECT_EQ(prompter.messages().back(), startupCompleteMessage());
    // 00Start.Tvl is the only week file, and the BookAvg check reads the typed 150 back from the
    // league in memory.
    EXPECT_EQ(listWeekFiles(folder), (std::vector<std::string>{"00Start.Tvl"}));
    EXPECT_EQ(league.Bowlers(1, 2)[BowlerLine::BookAvg], 150);
    EXPECT_EQ(windows.schedulesBuilt, 1); // the folder had no lane file
}

TEST_F(NewLeagueFlow, EveryOtherEndLeavesNoLeagueOpenAndTheProgramRunning) {
    struct Case {
        const char* what;
        std::optional<AverageEntryMode> mode;
        std::function<TeamEntryEnd(NewLeagueStartup&)> end;
        std::vector<std::string> filesLeft;
    };
    // The files the configuration and average steps leave when entry ends without suspending.
    const std::vector<std::string> configured = {"BowlrRec.Tvk", "Constant.Tvk", "TeamRec.Tvk"};
    const Case cases[] = {
        {"average information cancelled", std::nullopt, nullptr, configured},
        {"aborted", AverageEntryMode::ZeroBoth,
         [](NewLeagueStartup& s) {
             s.abort();
             return TeamEntryEnd::Abandoned;
         },
         configured},
        {"suspended",
         AverageEntryMode::ZeroBoth,
         [](NewLeagueStartup& s) {
             EXPECT_TRUE(s.suspend());
             return TeamEntryEnd::Suspended;
         },
         {"00Start.$$$", "BowlrRec.Tvk", "Constant.Tvk", "TeamRec.Tvk"}},
        {"suspend then no",
         AverageEntryMode::ZeroBoth,
         [](NewLeagueStartup& s) {
             s.discard();
             return TeamEntryEnd::Abandoned;
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is emptied between cases so that one case's leftovers are not counted in the
        // next; the folder itself stays, because the configuration wrote into it.
        for (const auto& e : fs::directory_iterator(folder))
            fs::remove(e.path());
        windows.optionChoices = {NewLeagueOption::StartNewLeague};
        windows.averageMode = c.mode;
        windows.onEnterTeams = c.end;
        CreateLeagueCommand(shell);
        EXPECT_FALSE(shell.menus.leagueLoaded());
        EXPECT_EQ(session.LeagueFolder, "");
        EXPECT_EQ(session.LeagueFile, "");
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(folder))
            left.push_back(e.path().filename().string());
        // The directory iteration order is unspecified, so the names are sorted before comparing.
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, c.filesLeft);
    }
}

// With all four bowler categories cleared, opening the league asks for its type, and AdultJunior
// sets all four flags both on disk and in memory.
TEST_F(LeagueChoice, ALeagueWithoutBowlerCategoriesAsksForItsType) {
    fs::path folder = makeLeague(programDir.path(), "League", {{"00Start.Tvl", 0}});
    LeagueConstants c = ReadConstants(folder).constants;
    c.setHasAdultMales(0);
    c.setHasAdultFemales(0);
    c.setHasJuniorMales(0);
    c.setHasJuniorFemales(0);
    ASSERT_EQ(WriteConstants(folder, c), "");
    windows.typeChoice = LeagueType::AdultJunior;
    startUp();
    EXPECT_EQ(windows.opened, (std::vector<std::string>{"leagueType"}));
    LeagueConstants written = ReadConstants(folder).constants;
    EXPECT_EQ(written.HasAdultMales() + written.HasAdultFemales() + written.HasJuniorMales() +
                  written.HasJuniorFemales(),
              4);
    EXPECT_EQ(league.constants.HasJuniorFemales(), 1);

    // The league type's four choices.
    const std::pair<LeagueType, std::array<int, 4>> types[] = {
        {LeagueType::Mixed, {1, 1, 0, 0}},
        {LeagueType::AllMale, {1, 0, 0, 0}},
        {LeagueType::AllFemale, {0, 1, 0, 0}},
        {LeagueType::AdultJunior, {1, 1, 1, 1}},
    };
    for (const auto& [type, flags] : types) {
        // Starting from all four flags set shows that applyLeagueType clears flags as well as sets
        // them.
        LeagueConstants k = written; // all four set before
        applyLeagueType(k, type);
        EXPECT_EQ((std::array<int, 4>{k.HasAdultMales(), k.HasAdultFemales(), k.HasJuniorMales(),
                                      k.HasJuniorFemales()}),
                  flags);
    }
}

// Cancelled before anything of the new league was stored, Create League's folder goes again (and
// with it what the configuration window wrote), so that the name can be used for the next try.
TEST_F(NewLeagueFlow, CancelledBeforeAnythingWasSavedTheFolderGoes) {
    // The nullopt cancels New League Options; StartNewLeague reaches a configuration that is not
    // confirmed, after it wrote Screen.Txt.
    const std::optional<NewLeagueOption> choices[] = {std::nullopt,
                                                      NewLeagueOption::StartNewLeague};
    for (const std::optional<NewLeagueOption>& choice : choices) {
        SCOPED_TRACE(choice ? "configuration cancelled" : "New League Options cancelled");
        // Made again on each pass, because the previous pass removed it.
        fs::create_directory(folder);
        windows.optionChoices = {choice};
        windows.configured = false;
        windows.onConfigure = [this] {
            test::mustWrite(writeFileAtomic(folder / "Screen.Txt", "the configuration report"));
        };
        windows.opened.clear();
        CreateLeagueCommand(shell);
        EXPECT_FALSE(fs::exists(folder));
        EXPECT_TRUE(fs::exists(programDir.path()));
        EXPECT_FALSE(shell.menus.leagueLoaded());
        EXPECT_EQ(session.LeagueFolder, "");
        EXPECT_FALSE(session.NewLeague);
        // Neither cancel goes on to Load Data or shows any message.
        EXPECT_EQ(std::count(windows.opened.begin(), windows.opened.end(), "loadData"), 0);
        EXPECT_TRUE(prompter.messages().empty());
    }
    // Something the program did not write keeps the folder.
    fs::create_directory(folder);
    test::mustWrite(writeFileAtomic(folder / "Notes.txt", "mine"));
    windows.optionChoices = {std::nullopt};
    CreateLeagueCommand(shell);
    EXPECT_TRUE(fs::exists(folder / "Notes.txt"));
}

// Create League given the name of a folder whose start-up was suspended resumes it.
TEST_F(NewLeagueFlow, ASuspendedStartUpIsResumedFromCreateLeague) {
    // The first run stores page 1 and suspends, which leaves the resume file in the folder.
    windows.onEnterTeams = [](NewLeagueStartup& startup) {
        TeamPage page = startup.page(1);
        page.name = "Pins 1";
        EXPECT_TRUE(startup.storePage(1, page));
        EXPECT_TRUE(startup.suspend());
        return TeamEntryEnd::Suspended;
    };
    CreateLeagueCommand(shell);
    ASSERT_TRUE(existsInFolder(folder, ResumeConfigFile));

    windows.createResult =
        std::optional<CreateLeagueResult>{CreateLeagueResult{false, false, "Tuesday", false, true}};
    windows.opened.clear();
    windows.onEnterTeams = [](NewLeagueStartup& startup) {
        EXPECT_TRUE(startup.resuming());
        EXPECT_EQ(startup.page(1).name, "Pins 1");
        return TeamEntryEnd::Finished;
    };
    // Resuming skips New League Options and the configuration and goes straight to Average
    // information. The stored page comes back, and a Finished entry removes the resume file.
    CreateLeagueCommand(shell);
    EXPECT_EQ(windows.opened,
              (std::vector<std::string>{"createLeague", "averageInformation", "enterTeams"}));
    EXPECT_EQ(session.LeagueFolder, "Tuesday");
    EXPECT_EQ(session.LeagueFile, "00Start.Tvl");
    EXPECT_TRUE(shell.menus.leagueLoaded());
    EXPECT_FALSE(existsInFolder(folder, ResumeConfigFile));
}
