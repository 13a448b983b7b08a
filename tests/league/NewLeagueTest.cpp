/*
 * Drives a new league's start-up from a freshly made, configured folder through page entry,
 * suspend and resume, discard and finish, then checks the files and records it leaves.
 * NewLeagueStartup is used in the order begin, setAverageMode, storePage for each team, then
 * finish or suspend. A resume is recognised from a session whose league file is the suspended
 * start file, loaded first with LoadWeek. The free functions cover how each average mode fills a
 * bowler line, one-sex leagues, naming rules and accepted keys, finding a suspended start-up by
 * name, and removing a league folder only when nothing in it was started or written by anyone
 * else.
 */
#include <gtest/gtest.h>

#include "league/NewLeague.h"
#include "league/PracticeLeague.h"
#include "session/WeekCycle.h"
#include "store/LeagueRecords.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;

namespace {

// Lists directory entry names in sorted order, so a whole folder's contents compare as one vector.
std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// A configured new league of `teams` x `positions` in a fresh folder of `program`, as the
// configuration window leaves it: the constants written, the counts in memory, no week file.
League configuredLeague(const fs::path& program, int teams, int positions, bool mixed = true) {
    MadeFolder made = MakeLeagueFolder(program, "Thursday night mixed");
    EXPECT_TRUE(made.made) << made.message;
    League league;
    league.folder = made.folder;
    // The counts are set in memory only; WriteConstants writes the constants and returns "" on
    // success.
    InitConstants(league.constants);
    league.constants.setHasAdultMales(1);
    league.constants.setHasAdultFemales(mixed ? 1 : 0);
    league.NumTeams = teams;
    league.BowlersPerTeam = positions;
    league.BowlersBowling = positions;
    EXPECT_EQ(WriteConstants(league.folder, league.constants), "");
    return league;
}

// Builds the page as typed for team `team`. Names are built from team and position, so team 2
// position 3 gives "First23". Each row has a three-letter suffix, an average of 150 + position,
// and sex code 2 for even positions or 1 for odd ones.
TeamPage typedPage(int team, int positions) {
    TeamPage page;
    page.name = "Team " + std::to_string(team);
    for (int p = 1; p <= positions; ++p) {
        BowlerEntry e;
        e.first = "First" + std::to_string(team) + std::to_string(p);
        e.last = "Last" + std::to_string(team) + std::to_string(p);
        e.middle = "Q";
        e.suffix = "III";
        e.average = 150.0f + static_cast<float>(p);
        e.sexCode = p % 2 == 0 ? 2 : 1;
        page.rows.push_back(e);
    }
    return page;
}

} // namespace

TEST(NewLeague, FourTeamsOfThreeFromAnEmptyFolderToTheStartWeek) {
    test::TempFolder program;
    test::ScriptedPrompter prompter;
    League league = configuredLeague(program.path(), 4, 3);
    Session session;
    session.ProgramDir = program.path();

    NewLeagueStartup startup(league, session, prompter);
    // A fresh folder with no suspended file is not a resume.
    EXPECT_FALSE(startup.resuming());
    ASSERT_TRUE(startup.begin());
    startup.setAverageMode(AverageEntryMode::CopyToEntering);
    for (int t = 1; t <= 4; ++t) {
        EXPECT_EQ(startup.page(t).name, "");
        // Each page starts empty before it is stored.
        ASSERT_TRUE(startup.storePage(t, typedPage(t, 3)));
    }
    // Pages read back as they were typed; the suffix keeps all three characters.
    EXPECT_EQ(startup.page(3), typedPage(3, 3));
    ASSERT_TRUE(startup.finish());

    // Finishing leaves exactly the start week file and the three record files.
    EXPECT_EQ(filesIn(league.folder), (std::vector<std::string>{"00Start.Tvl", "BowlrRec.Tvk",
                                                                "Constant.Tvk", "TeamRec.Tvk"}));
    EXPECT_EQ(session.LeagueFile, "00Start.Tvl");
    // Finishing saves, so nothing is left marked as changed.
    EXPECT_FALSE(session.DataChanged);
    EXPECT_EQ(prompter.messages().back(), startupCompleteMessage());
    EXPECT_EQ(startupCompleteMessage().substr(0, 24), "Startup is now complete,");

    ConstantsRead constants = ReadConstants(league.folder);
    // 4 teams × 3 positions make 12 bowler records, numbered team by team: team t position p is (t
    // − 1) × 3 + p, so team 2 position 3 is record 6.
    EXPECT_EQ(constants.constants.LastBowlerRecNo(), 12);
    EXPECT_EQ(constants.constants.LastTeamRecNo(), 4);

    WeekFileRead week = readWeekState(league.folder, "00Start.Tvl");
    ASSERT_TRUE(week.week) << week.message;
    EXPECT_EQ(week.week->NumTeams, 4);
    EXPECT_EQ(week.week->BowlersPerTeam, 3);
    EXPECT_EQ(week.week->WeekNo, 0);
    for (int t = 1; t <= 4; ++t) {
        EXPECT_EQ(week.week->Teams[t][TeamLine::RecNo], t);
        // Only the first six characters, the length of "Team N", are compared.
        EXPECT_EQ(GetTeamRec(league.folder, t).TeamName().substr(0, 6),
                  "Team " + std::to_string(t));
        for (int p = 1; p <= 3; ++p) {
            const BowlerLine& line = week.week->Bowlers(p, t);
            int recNo = (t - 1) * 3 + p;
            EXPECT_EQ(line[BowlerLine::RecNo], recNo);
            EXPECT_EQ(line[BowlerLine::LineupTeam], t);
            EXPECT_EQ(line[BowlerLine::LineupPos], p);
            // CopyToEntering puts the typed 150 + p into the book average.
            EXPECT_EQ(line[BowlerLine::BookAvg], 150 + p);
            EXPECT_EQ(line[BowlerLine::SexCode], p % 2 == 0 ? 2 : 1);
            BowlrRec rec = GetBowlerRec(league.folder, recNo);
            EXPECT_EQ(TrimName(rec.FirstName()), "First" + std::to_string(t) + std::to_string(p));
            EXPECT_EQ(rec.Suffix(), "III");
        }
    }
}

TEST(NewLeague, EachAverageModeSetsTheLine) {
    // One row per mode: the typed entering average, then the expected book, prior and current
    // averages, handicap and average mode after applying it.
    struct Row {
        AverageEntryMode mode;
        float typed;
        float book, prior, cur, hcp, avgMode;
    };
    // Handicap 80% of 200: 155 gives 36; 180 gives 16.
    const Row rows[] = {
        {AverageEntryMode::CopyToEntering, 155.4f, 155, 155.4f, 155.4f, 36, 2},
        {AverageEntryMode::EnteringOnly, 155, 155, 0, 0, 0, 1},
        {AverageEntryMode::CurrentOnly, 180.5f, 0, 180.5f, 180.5f, 16, 2},
        // Nothing typed is used: the line keeps what it held.
        {AverageEntryMode::ZeroBoth, 170, 120, 121, 0, 0, 1},
    };
    LeagueConstants c;
    InitConstants(c);
    c.setHasAdultMales(1);
    c.setHasAdultFemales(1);
    c.setUseEnterAvgGames(9);
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.mode));
        BowlrRec rec;
        ClearBowlerRec(rec);
        rec.setEnteringAvg(r.typed);
        rec.setSexCode(1);
        // The line starts with a book average of 120, a prior of 121 and handicaps of 7, so each
        // mode shows which fields it overwrites. For ZeroBoth the handicaps start at 0 to match
        // that row's expected 0.
        BowlerLine line = emptyBowlerLine();
        line[BowlerLine::BookAvg] = 120;
        line[BowlerLine::PriorAvg] = 121;
        line[BowlerLine::CurHcp] = 7;
        line[BowlerLine::PriorHcp] = 7;
        if (r.mode == AverageEntryMode::ZeroBoth) line[BowlerLine::CurHcp] = 0;
        if (r.mode == AverageEntryMode::ZeroBoth) line[BowlerLine::PriorHcp] = 0;
        // Team 2 and position 3 go into the line's lineup fields. Take CopyToEntering with 155.4
        // typed: it sets book 155, prior and current 155.4, handicap 36 and mode 2. EnteringOnly
        // instead clears prior, current and both handicaps and sets mode 1.
        ApplyStartupEntries(c, r.mode, 2, 3, rec, line);
        EXPECT_EQ(line[BowlerLine::BookAvg], r.book);
        EXPECT_EQ(line[BowlerLine::PriorAvg], r.prior);
        EXPECT_EQ(line[BowlerLine::CurAvg], r.cur);
        EXPECT_EQ(line[BowlerLine::CurHcp], r.hcp);
        EXPECT_EQ(line[BowlerLine::PriorHcp], r.hcp);
        EXPECT_EQ(line[BowlerLine::AvgMode], r.avgMode);
        EXPECT_EQ(line[BowlerLine::LineupTeam], 2);
        EXPECT_EQ(line[BowlerLine::LineupPos], 3);
    }
}

TEST(NewLeague, ALeagueOfOneSexGivesEveryBowlerThatSex) {
    for (bool males : {true, false}) {
        LeagueConstants c;
        InitConstants(c);
        c.setHasAdultMales(males ? 1 : 0);
        c.setHasAdultFemales(males ? 0 : 1);
        BowlrRec rec;
        ClearBowlerRec(rec);
        rec.setSexCode(males ? 2 : 1); // what the boxes said is not used
        BowlerLine line = emptyBowlerLine();
        ApplyStartupEntries(c, AverageEntryMode::ZeroBoth, 1, 1, rec, line);
        // In a males-only league every bowler gets code 1, in a females-only league code 2, and
        // both the line and the record are changed.
        EXPECT_EQ(line[BowlerLine::SexCode], males ? 1 : 2);
        EXPECT_EQ(rec.SexCode(), males ? 1 : 2);
    }
}

TEST(NewLeague, SuspendThenResumeShowsWhatWasTyped) {
    test::TempFolder program;
    test::ScriptedPrompter prompter;
    League league = configuredLeague(program.path(), 2, 2);
    Session session;
    session.ProgramDir = program.path();
    {
        NewLeagueStartup startup(league, session, prompter);
        ASSERT_TRUE(startup.begin());
        startup.setAverageMode(AverageEntryMode::EnteringOnly);
        ASSERT_TRUE(startup.storePage(1, typedPage(1, 2)));
        // Suspending writes the suspended start file and no week file.
        ASSERT_TRUE(startup.suspend());
    }
    EXPECT_TRUE(listWeekFiles(league.folder).empty());
    EXPECT_TRUE(existsInFolder(league.folder, SuspendedStartFile));

    // The folder opened again: the suspended week is loaded and the start-up resumes.
    League reopened;
    reopened.folder = league.folder;
    reopened.constants = ReadConstants(league.folder).constants;
    Session again;
    again.ProgramDir = program.path();
    again.LeagueFile = SuspendedStartFile;
    // Loading the week named by the suspended file puts the typed lines into the reopened league,
    // which NewLeagueStartup then treats as a resume.
    ASSERT_TRUE(LoadWeek(reopened, again, prompter).loaded);
    NewLeagueStartup resumed(reopened, again, prompter);
    EXPECT_TRUE(resumed.resuming());
    ASSERT_TRUE(resumed.begin()); // writes no blank records over the typed ones
    resumed.setAverageMode(AverageEntryMode::EnteringOnly);
    EXPECT_EQ(resumed.page(1), typedPage(1, 2));
    ASSERT_TRUE(resumed.storePage(2, typedPage(2, 2)));
    ASSERT_TRUE(resumed.finish());
    // Finishing a resumed start-up removes the suspended file and leaves only the start week.
    EXPECT_FALSE(existsInFolder(league.folder, SuspendedStartFile));
    EXPECT_EQ(listWeekFiles(league.folder), (std::vector<std::string>{"00Start.Tvl"}));
}

TEST(NewLeague, DiscardDeletesOnlyTheNewLeagueFiles) {
    test::TempFolder program;
    test::ScriptedPrompter prompter;
    League league = configuredLeague(program.path(), 2, 2);
    Session session;
    session.ProgramDir = program.path();
    test::mustWrite(writeFileAtomic(league.folder / "Notes.Tvx", "mine"));
    NewLeagueStartup startup(league, session, prompter);
    ASSERT_TRUE(startup.begin());
    ASSERT_TRUE(startup.suspend());
    // Discard removes what the start-up and the configuration wrote, Constant.Tvk included, but
    // not a file of another name.
    startup.discard();
    EXPECT_EQ(filesIn(league.folder), (std::vector<std::string>{"Notes.Tvx"}));
}

TEST(NewLeague, CleanUpInTheProgramFolderLeavesTheTemplates) {
    test::TempFolder program;
    test::ScriptedPrompter prompter;
    for (const PracticeTemplate& t : practiceTemplates())
        test::mustWrite(writeFileAtomic(program.path() / t.source, "template"));
    // Files of the same names as a league's, left in the program folder itself.
    test::mustWrite(writeFileAtomic(program.path() / "Constant.Tvk", "x"));
    test::mustWrite(writeFileAtomic(program.path() / SuspendedStartFile, "x"));
    std::vector<std::string> before = filesIn(program.path());

    League league;
    league.folder = program.path();
    Session session;
    session.ProgramDir = program.path();
    NewLeagueStartup startup(league, session, prompter);
    startup.abort(); // a suspended start-up seems to be there: abort would discard it
    startup.discard();
    // The program folder itself is refused as a league folder. Neither call removes anything, and
    // the folder's listing stays as it was.
    EXPECT_EQ(deleteNewLeagueFiles(program.path(), program.path()), 0);
    EXPECT_EQ(deleteNewLeagueFiles(program.path(), {}), 0);
    EXPECT_EQ(filesIn(program.path()), before);
}

// A start-up cancelled before anything was saved takes back the folder it made: its own files
// and then the folder, never a file it did not write, nor a folder outside the program folder.
TEST(NewLeague, AnUnstartedLeaguesFolderIsTakenBack) {
    test::TempFolder program, elsewhere;
    const fs::path folder = MakeLeagueFolder(program.path(), "Tuesday").folder;
    // These are files the league itself writes, so with only these present the whole folder is
    // removed.
    for (const char* name : {"Lanes.Tvk", "Screen.Txt", "RtPrintIni.Ini"})
        test::mustWrite(writeFileAtomic(folder / name, "x"));
    EXPECT_TRUE(removeUnstartedLeagueFolder(program.path(), folder));
    EXPECT_FALSE(fs::exists(folder));

    // A file the league did not write keeps the folder, and itself.
    const fs::path kept = MakeLeagueFolder(program.path(), "Wednesday").folder;
    test::mustWrite(writeFileAtomic(kept / "Constant.Tvk", "x"));
    test::mustWrite(writeFileAtomic(kept / "Notes.txt", "mine"));
    // Its own Constant.Tvk is deleted, but the foreign file keeps the folder, and the call reports
    // false.
    EXPECT_FALSE(removeUnstartedLeagueFolder(program.path(), kept));
    EXPECT_EQ(filesIn(kept), (std::vector<std::string>{"Notes.txt"}));

    // A folder holding a week is a league that was started.
    const fs::path started = MakeLeagueFolder(program.path(), "Thursday").folder;
    test::mustWrite(writeFileAtomic(started / "Constant.Tvk", "x"));
    test::mustWrite(writeFileAtomic(started / StartWeekFile, "x"));
    EXPECT_FALSE(removeUnstartedLeagueFolder(program.path(), started));
    EXPECT_EQ(filesIn(started), (std::vector<std::string>{"00Start.Tvl", "Constant.Tvk"}));

    // Only a folder directly inside the program folder is one of its leagues.
    test::mustWrite(writeFileAtomic(elsewhere.path() / "Constant.Tvk", "x"));
    // A folder outside the program folder, the program folder itself and an empty path are all
    // refused and left untouched.
    EXPECT_FALSE(removeUnstartedLeagueFolder(program.path(), elsewhere.path()));
    EXPECT_FALSE(removeUnstartedLeagueFolder(program.path(), program.path()));
    EXPECT_FALSE(removeUnstartedLeagueFolder(program.path(), {}));
    EXPECT_EQ(filesIn(elsewhere.path()), (std::vector<std::string>{"Constant.Tvk"}));
    EXPECT_TRUE(fs::exists(program.path()));
}

TEST(NewLeague, ASuspendedStartUpIsFoundByItsName) {
    test::TempFolder program;
    const fs::path suspended = MakeLeagueFolder(program.path(), "Tuesday Mixed").folder;
    // Only a folder holding the suspended start file and no start week counts as a suspended
    // start-up.
    test::mustWrite(writeFileAtomic(suspended / SuspendedStartFile, "x"));
    const fs::path saved = MakeLeagueFolder(program.path(), "Saved").folder;
    test::mustWrite(writeFileAtomic(saved / SuspendedStartFile, "x"));
    test::mustWrite(writeFileAtomic(saved / StartWeekFile, "x"));
    MakeLeagueFolder(program.path(), "Empty");
    test::mustWrite(writeFileAtomic(program.path() / "Plain", "x"));
    const struct {
        const char* name;
        std::optional<std::string> folder;
    } cases[] = {
        {"Tuesday Mixed", "Tuesday Mixed"},
        {"TUESDAY mixed", "Tuesday Mixed"}, // as the folder is named on disk
        {"Saved", std::nullopt},            // its first week was saved: a league like any other
        {"Empty", std::nullopt},
        {"Plain", std::nullopt}, // a file, not a folder
        {"Nowhere", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(suspendedStartupFolder(program.path(), c.name), c.folder) << c.name;
}

TEST(NewLeague, ATeamWithoutANameIsAskedAbout) {
    const struct {
        const char* name;
        std::optional<Answer> answer; // nothing: not asked
        bool goOn;
    } cases[] = {
        {"Pin Pals", std::nullopt, true},
        {"", Answer::No, false},
        {"   ", Answer::No, false},
        {"", Answer::Yes, true},
    };
    for (const auto& c : cases) {
        test::ScriptedPrompter prompter;
        if (c.answer) prompter.answer(*c.answer);
        TeamPage page;
        page.name = c.name;
        EXPECT_EQ(goOnWithoutTeamName(3, page, prompter), c.goOn) << c.name;
        // Each scripted answer must have been used, so a prompt is shown exactly when an answer
        // was scripted.
        EXPECT_TRUE(prompter.allAnswered());
        if (!c.answer) {
            EXPECT_TRUE(prompter.shown().empty());
            continue;
        }
        ASSERT_EQ(prompter.shown().size(), 1u);
        EXPECT_EQ(prompter.shown()[0].text,
                  "Team 3 has no name.\nGo on and leave it without a name?");
        EXPECT_EQ(prompter.shown()[0].defaultAnswer, Answer::No);
    }
}

TEST(NewLeague, LeagueNamesThatAreRefused) {
    test::TempFolder program;
    // An existing folder, so that a name differing only in letter case is refused.
    fs::create_directory(program.path() / "Monday Men");
    const std::pair<std::string, bool> cases[] = {
        {"Thursday night mixed doubles", true},
        {"A-1_league@home~", true},
        {"", false},
        {"   ", false},
        {" Leading", false},
        {"Trailing ", false},
        {"monday MEN", false}, // exists, in another letter case
        {"..", false},
        {"a/b", false},
        {"a\\b", false},
        {"Semi;colon", false},
        {std::string(51, 'x'), false},
        {std::string(50, 'x'), true},
    };
    // Refused names are blank ones, those with leading or trailing spaces, an existing name in any
    // letter case, "..", a slash, a backslash, a semicolon and more than 50 characters. Hyphen,
    // digits, underscore, @ and ~ are accepted.
    for (const auto& [name, ok] : cases) {
        SCOPED_TRACE(name);
        MadeFolder made = MakeLeagueFolder(program.path(), name);
        EXPECT_EQ(made.made, ok);
        if (!ok) {
            // Each refusal carries the message built from its own name.
            EXPECT_EQ(made.message, unableToCreateMessage(name));
            EXPECT_FALSE(made.message.empty());
        }
    }
    // Only the accepted names made folders.
    EXPECT_EQ(filesIn(program.path()),
              (std::vector<std::string>{"A-1_league@home~", "Monday Men",
                                        "Thursday night mixed doubles", std::string(50, 'x')}));
    EXPECT_EQ(
        unableToCreateMessage("Abc"),
        "Unable To Create League ABC\nLeague may already exist\n\nTry using a different name");
}

TEST(NewLeague, NameKeys) {
    // Accepted codes are backspace, space, hyphen, digits, @, letters of both cases, underscore
    // and tilde. Control keys, other punctuation and codes above 126 are refused.
    for (int code : {8, 32, 45, 48, 57, 64, 65, 90, 95, 97, 122, 126})
        EXPECT_TRUE(isLeagueNameKey(code)) << code;
    for (int code : {0, 9, 13, 27, 33, 46, 47, 58, 63, 91, 92, 94, 96, 127, 200})
        EXPECT_FALSE(isLeagueNameKey(code)) << code;
}

TEST(NewLeague, MissingPracticeTemplatesAreListed) {
    test::TempFolder programFiles;
    // With no template present, all six are listed.
    EXPECT_EQ(missingPracticeTemplates(programFiles.path()).size(), 6u);
    for (const PracticeTemplate& t : practiceTemplates())
        test::mustWrite(writeFileAtomic(programFiles.path() / t.source, "t"));
    fs::remove(programFiles.path() / "Lanes.Tvx");
    // Only the removed template is reported.
    EXPECT_EQ(missingPracticeTemplates(programFiles.path()),
              (std::vector<std::string>{"Lanes.Tvx"}));
}
