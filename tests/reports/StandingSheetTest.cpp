#include "reports/StandingSheet.h"

#include <gtest/gtest.h>

#include "league/PracticeLeague.h"
#include "league/WeekCycle.h"
#include "reports/GoldenFile.h"
#include "reports/LaneSchedule.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"
#include "support/SmallLeague.h"

namespace tolvane {
namespace {

constexpr const char* Version = "7.1.01";

RichSheet sheetOf(const League& league, bool colored) {
    const StandingSheetFiles files =
        readStandingSheetFiles(league.folder, league.constants, league.NumTeams);
    const Schedule* schedule = files.schedule ? &*files.schedule : nullptr;
    StandingSheetInput in{
        league, league.constants, files.names, schedule, scheduledTeamOrder(schedule, league),
        Version};
    return BuildStandingSheet(in, colored);
}

TEST(StandingSheet, SmallLeagueGoldens) {
    test::TempFolder folder;
    League league = test::buildSmallLeague(folder.path());
    league.Comments = "Banquet on May 3rd.\r\nBring your own pins.\r\n\r\n\r\n\r\n";
    const std::string color = sheetOf(league, true).rtf();
    const std::string black = sheetOf(league, false).rtf();
    test::expectGolden("standing-small.rtf", color);
    test::expectGolden("standing-small-black.rtf", black);
    test::expectGolden("standing-small.txt", richSheetText(color));
    EXPECT_EQ(richSheetText(color), richSheetText(black));
}

TEST(StandingSheet, PracticeLeagueWeekSixGoldens) {
    test::TempFolder folder;
    test::ScriptedPrompter prompter;
    ASSERT_TRUE(CopyPracticeLeague(TOLVANE_SHARE_DIR, folder.path(), prompter));
    League league;
    league.folder = folder.path();
    league.constants = ReadConstants(folder.path()).constants;
    WeekFileRead read = readWeekState(folder.path(), "06Jun24.Tvl");
    ASSERT_TRUE(read.week) << read.message;
    static_cast<WeekState&>(league) = *read.week;
    const std::string color = sheetOf(league, true).rtf();
    test::expectGolden("standing-practice.rtf", color);
    test::expectGolden("standing-practice.txt", richSheetText(color));
}

} // namespace
} // namespace tolvane
