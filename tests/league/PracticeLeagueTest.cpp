/*
 * Checks that the practice league is copied from its templates and opens as a playable week, and
 * that a missing template stops the copy with a message. The first test loads the later copied
 * week through LoadWeek with constants read from the copied folder. It then checks that every
 * lineup position points to a named bowler with a book average. The second test checks that a
 * failed copy leaves the target folder empty.
 */
#include <gtest/gtest.h>

#include "league/PracticeLeague.h"
#include "session/WeekCycle.h"
#include "store/LeagueRecords.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;

TEST(PracticeLeague, CopiesTheTemplatesAndOpens) {
    test::TempFolder folder;
    test::ScriptedPrompter prompter;
    // Copying from the shared templates yields two week files and the four record files.
    ASSERT_TRUE(CopyPracticeLeague(TOLVANE_SHARE_DIR, folder.path(), prompter));
    EXPECT_EQ(listWeekFiles(folder.path()),
              (std::vector<std::string>{"00Start.Tvl", "06Jun24.Tvl"}));
    for (const char* name : {"TeamRec.Tvk", "BowlrRec.Tvk", "Constant.Tvk", "Lanes.Tvk"})
        EXPECT_TRUE(fs::exists(folder.path() / name)) << name;

    League league;
    league.folder = folder.path();
    Session session;
    // The later of the two weeks is loaded, and it needs neither schedule setup nor the
    // league-type screen.
    session.LeagueFile = "06Jun24.Tvl";
    league.constants = ReadConstants(folder.path()).constants;
    LoadWeekResult r = LoadWeek(league, session, prompter);
    ASSERT_TRUE(r.loaded);
    EXPECT_FALSE(r.openScheduleConfig);
    EXPECT_FALSE(r.showLeagueType);
    EXPECT_GE(league.NumTeams, 6);
    EXPECT_LE(league.NumTeams, 8);
    EXPECT_EQ(league.BowlersPerTeam, 4);
    EXPECT_GT(league.NumSubs, 0);
    // Every line names a person with a name and a book average.
    for (int t = 1; t <= league.NumTeams; ++t) {
        // Column 0 of each team and bowler line holds its record number.
        EXPECT_NE(GetTeamRec(folder.path(), static_cast<int>(league.Teams[t][0])).TeamName(), "");
        for (int p = 1; p <= league.BowlersPerTeam; ++p) {
            BowlrRec rec = GetBowlerRec(folder.path(), static_cast<int>(league.Bowlers(p, t)[0]));
            EXPECT_NE(rec.LastName(), "");
            EXPECT_GT(league.Bowlers(p, t)[BowlerLine::BookAvg], 0.0f);
        }
    }
}

TEST(PracticeLeague, MissingTemplateStopsWithTheMessage) {
    test::TempFolder programFiles, league;
    test::ScriptedPrompter prompter;
    test::mustWrite(writeFileAtomic(programFiles.path() / "TeamRec.Tvx", "x"));
    // With only one template present, CopyPracticeLeague fails before copying anything.
    EXPECT_FALSE(CopyPracticeLeague(programFiles.path(), league.path(), prompter));
    EXPECT_EQ(prompter.messages(),
              (std::vector<std::string>{"Couldn't make the dummy league, One or more tvx files "
                                        "missing in the Tolvane directory"}));
    // The template that exists was not copied on its own: nothing half-made is left.
    EXPECT_TRUE(fs::is_empty(league.path()));
}
