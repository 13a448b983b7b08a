/*
 * Tests SaveWeek and LoadWeek, which move a League to and from a week file in the session's league
 * folder and report problems through the prompter. The Fixture builds a two-team league with a
 * substitute in a temporary folder and points the Session at it. save and load set
 * Session::LeagueFile before each call, so the week's name travels through the session, not as an
 * argument. The tests cover the steps run after a load, and failed loads and saves that leave the
 * league and DataChanged alone. They also cover reload mode and readWeekState, which reads a week
 * without touching the open league.
 */
#include <gtest/gtest.h>

#include "session/WeekCycle.h"
#include "store/LeagueRecords.h"
#include "support/FileSizeLimit.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;

namespace {

struct Fixture {
    test::TempFolder folder;
    League league =
        test::LeagueBuilder(folder.path()).teams(2, 2).sub({"Sam", "Sub", 2, 140}).build();
    Session session;
    test::ScriptedPrompter prompter;

    Fixture() {
        // ProgramDir joined with LeagueFolder gives the temporary folder back, which is where
        // SaveWeek and LoadWeek look.
        session.ProgramDir = folder.path().parent_path();
        session.LeagueFolder = folder.path().filename().string();
        // After a load this version shows as LeagueFileVersion 7.1.
        session.VersionStr = "7.1.01";
    }
    bool save(const std::string& name) {
        session.LeagueFile = name;
        return SaveWeek(league, session, prompter);
    }
    LoadWeekResult load(const std::string& name, LoadWeekOptions options = {}) {
        session.LeagueFile = name;
        return LoadWeek(league, session, prompter, options);
    }
};

} // namespace

TEST(WeekCycle, SaveThenLoadRunsTheAfterLoadSteps) {
    Fixture f;
    f.league.WeekNo = 3;
    f.league.constants.setGamesPerSession(2);
    f.league.Teams[1][TeamLine::Hcp1] = 40;
    f.league.Teams[1][TeamLine::Hcp2] = 41;
    f.league.Teams[1][TeamLine::Hcp3] = 42; // beyond the games per session: not in the series
    f.league.Bowlers(1, 2)[BowlerLine::SexCode] = 4; // the record says 1
    f.league.constants.setTeamPrecedence(0);
    f.league.constants.setBowlerPrecedence(0);
    f.league.TeamHighsKind = 1;
    f.session.DataChanged = true;
    ASSERT_TRUE(f.save("03Jan17.Tvl"));
    EXPECT_FALSE(f.session.DataChanged);

    // InitArrays clears the league in memory, so the checks below see only what the load put back.
    f.league.InitArrays();
    LoadWeekResult r = f.load("03Jan17.Tvl");
    ASSERT_TRUE(r.loaded);
    EXPECT_EQ(f.league.WeekNo, 3);
    // With two games per session, HcpSeries is Hcp1 + Hcp2 = 40 + 41 = 81, and Hcp3 is left out.
    EXPECT_EQ(f.league.Teams[1][TeamLine::HcpSeries], 81.0f);
    EXPECT_EQ(f.league.Bowlers(1, 2)[BowlerLine::SexCode], 1.0f);
    EXPECT_EQ(f.league.Subs[1][BowlerLine::SexCode], 2.0f);
    // Zero precedence and TeamHighsKind 1, as saved, come back as 1 and 2. HighsToPrint reads 3,
    // so the after-load steps change these settings.
    EXPECT_EQ(f.league.constants.TeamPrecedence(), 1);
    EXPECT_EQ(f.league.constants.HighsToPrint(), 3);
    EXPECT_EQ(f.league.TeamHighsKind, 2);
    EXPECT_EQ(f.league.constants.LeagueFileVersion(), 7.1f);
    EXPECT_EQ(f.league.TeamOrder[2], 2);
    EXPECT_FALSE(r.showLeagueType);
    EXPECT_TRUE(r.openScheduleConfig); // the folder has no lane schedule
    EXPECT_TRUE(f.prompter.shown().empty());
}

TEST(WeekCycle, ADamagedWeekLeavesTheOpenLeagueAlone) {
    Fixture f;
    ASSERT_TRUE(f.save("01Jan03.Tvl"));
    std::string bytes = *readWholeFile(f.folder.path() / "01Jan03.Tvl");
    test::mustWrite(
        writeFileAtomic(f.folder.path() / "02Jan10.Tvl", bytes.substr(0, bytes.size() / 2)));
    f.league.WeekNo = 1;
    f.session.DataChanged = true;

    EXPECT_FALSE(f.load("02Jan10.Tvl").loaded);
    EXPECT_EQ(f.league.WeekNo, 1);
    // A failed load keeps DataChanged, so unsaved edits are not lost.
    EXPECT_TRUE(f.session.DataChanged);
    ASSERT_EQ(f.prompter.messages().size(), 1u);
    EXPECT_NE(f.prompter.messages()[0].find("02Jan10.Tvl"), std::string::npos);
    EXPECT_NE(f.prompter.messages()[0].find("line"), std::string::npos);

    // A file that has only this header line is rejected with the conversion message, not the
    // damaged-file message.
    test::mustWrite(writeFileAtomic(f.folder.path() / "old.Tvl", "TOLVORA 3.2\r\n"));
    EXPECT_FALSE(f.load("old.Tvl").loaded);
    EXPECT_EQ(f.prompter.messages().back(),
              "This file cannot be loaded, it needs to be converted to Tolvane format");
}

TEST(WeekCycle, AFailedSaveIsReportedAndStaysUnsaved) {
    Fixture f;
    fs::create_directory(f.folder.path() / "04Jan24.Tvl"); // cannot be replaced by a file
    f.session.DataChanged = true;
    EXPECT_FALSE(f.save("04Jan24.Tvl"));
    EXPECT_TRUE(f.session.DataChanged);
    ASSERT_EQ(f.prompter.messages().size(), 1u);
    EXPECT_NE(f.prompter.messages()[0].find("04Jan24.Tvl"), std::string::npos);
    // A name that climbs out of the league folder is refused, and nothing is written beside it.
    EXPECT_FALSE(f.save("../escape.Tvl"));
    EXPECT_FALSE(fs::exists(f.folder.path().parent_path() / "escape.Tvl"));
}

// A full disk: each of the two files SaveWeek writes fails in turn. The message names the file,
// the week stays unsaved, and the files on disk are the old ones, whole.
TEST(WeekCycle, ASaveThatRunsOutOfRoomNamesTheFileAndKeepsTheOldFiles) {
    struct Case {
        const char* failing;
        rlim_t limit; // the constants record (2048 bytes) fits under the second, the week not
    };
    // A 1000-byte limit is below the 2048-byte constants record, so Constant.Tvk fails first. At
    // 2100 the constants fit but the week, larger than 2100 bytes, does not.
    for (const Case& c : {Case{"Constant.Tvk", 1000}, Case{"04Jan24.Tvl", 2100}}) {
        Fixture f;
        ASSERT_TRUE(f.save("04Jan24.Tvl"));
        const auto constants = readWholeFile(f.folder.path() / "Constant.Tvk");
        const auto week = readWholeFile(f.folder.path() / "04Jan24.Tvl");
        ASSERT_GT(week->size(), 2100u);
        f.league.constants.setLeagueName("Renamed League");
        f.league.Comments = "changed since the last save";
        f.session.DataChanged = true;
        bool saved = true;
        {
            // The limit lasts only for this block, so the checks after it can read files freely.
            test::FileSizeLimit full(c.limit);
            saved = f.save("04Jan24.Tvl");
        }
        EXPECT_FALSE(saved) << c.failing;
        EXPECT_TRUE(f.session.DataChanged) << c.failing;
        ASSERT_EQ(f.prompter.messages().size(), 1u) << c.failing;
        EXPECT_NE(f.prompter.messages()[0].find(std::string("The week was not saved: ") +
                                                c.failing + " could not be written"),
                  std::string::npos)
            << f.prompter.messages()[0];
        EXPECT_EQ(readWholeFile(f.folder.path() / "04Jan24.Tvl"), week) << c.failing;
        // Only when the constants write failed is the old record sure to be kept. At 2100 it may
        // have been rewritten before the week failed.
        if (c.limit < 2048) {
            EXPECT_EQ(readWholeFile(f.folder.path() / "Constant.Tvk"), constants);
        }
        // No temporary file is left beside them.
        int files = 0;
        for (const auto& entry : fs::directory_iterator(f.folder.path()))
            files += entry.path().filename().string().find(".tmp") != std::string::npos;
        EXPECT_EQ(files, 0) << c.failing;
    }
}

TEST(WeekCycle, ReloadModeKeepsTheLineupAndSkipsTheAfterLoadSteps) {
    Fixture f;
    ASSERT_TRUE(f.save("01Jan03.Tvl"));
    f.league.Bowlers(2, 1)[BowlerLine::LineupTeam] = 2;
    f.league.TeamOrder[1] = 2;
    f.league.TeamOrder[2] = 1;
    f.league.Bowlers(1, 1)[BowlerLine::SexCode] = 3;
    LoadWeekOptions options;
    // keepLineup keeps the lineup and team order set in memory and skips the after-load steps, so
    // SexCode keeps the value the file held.
    options.keepLineup = true;
    ASSERT_TRUE(f.load("01Jan03.Tvl", options).loaded);
    EXPECT_EQ(f.league.Bowlers(2, 1)[BowlerLine::LineupTeam], 2.0f);
    EXPECT_EQ(f.league.TeamOrder[1], 2);
    EXPECT_EQ(f.league.Bowlers(1, 1)[BowlerLine::SexCode], 1.0f); // as saved, not refreshed
}

TEST(WeekCycle, LeagueWithoutBowlerCategoriesAsksForTheLeagueType) {
    Fixture f;
    f.league.constants.setHasAdultMales(0);
    f.league.constants.setHasAdultFemales(0);
    ASSERT_TRUE(f.save("00Start.Tvl"));
    // With a Lanes.Tvk file present, the load does not ask to open the schedule setup.
    test::mustWrite(writeFileAtomic(f.folder.path() / "Lanes.Tvk", std::string(93, ' ')));
    LoadWeekResult r = f.load("00Start.Tvl");
    EXPECT_TRUE(r.showLeagueType);
    EXPECT_FALSE(r.openScheduleConfig);
}

TEST(WeekCycle, FreeStandingWeeksDoNotTouchTheOpenLeague) {
    Fixture f;
    f.league.WeekNo = 5;
    ASSERT_TRUE(f.save("05Feb07.Tvl"));
    f.league.WeekNo = 6;
    // The name in another case still finds the saved week, and the result holds a separate copy,
    // so the open league's WeekNo stays 6.
    WeekFileRead read = readWeekState(f.folder.path(), "05FEB07.TVL");
    ASSERT_TRUE(read.week);
    EXPECT_EQ(read.week->WeekNo, 5);
    EXPECT_EQ(f.league.WeekNo, 6);
    EXPECT_FALSE(readWeekState(f.folder.path(), "missing.Tvl").week);
}
