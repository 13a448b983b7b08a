#include "shell/LeagueGlance.h"

#include <array>
#include <chrono>
#include <fstream>

#include <gtest/gtest.h>

#include "reports/StandingSheet.h"
#include "session/WeekCycle.h"
#include "support/LeagueBuilder.h"
#include "support/PracticeWeek.h"

namespace tolvane {
namespace {

LeagueGlance glanceOf(const League& league, const WeekChecklist& done = {}) {
    const StandingSheetFiles files =
        readStandingSheetFiles(league.folder, league.constants, league.NumTeams);
    return buildLeagueGlance(league, files.names, files.schedule ? &*files.schedule : nullptr,
                             done);
}

// The practice league after its week 6: next week's pairs are the schedule's week 7 (teams 1-2,
// 3-8, 4-7, 5-6 on lanes 1 to 8, as the standing sheet prints them), the top of the standings is
// the sheet's, and the week's best scores name the people who bowled them.
TEST(LeagueGlance, PracticeWeekSix) {
    test::TempFolder folder;
    const League league = test::practiceLeagueAt(folder.path());
    const LeagueGlance g = glanceOf(league);
    EXPECT_EQ(g.leagueName, "Thursday Night Mixed");
    EXPECT_EQ(g.weekLine, "Week 6, bowled 06-24-2024");
    EXPECT_EQ(g.nextWeekLine, "Next: week 7, 07-01-2024");
    ASSERT_EQ(g.nextPairs.size(), 4u);
    const std::vector<std::array<std::string, 3>> pairs = {
        {"1-2", "Pin Pals", "Gutter Gang"},
        {"3-4", "Split Happens", "Rolling Thunder"},
        {"5-6", "Lucky Strikes", "Spare Parts"},
        {"7-8", "Ten Pin Titans", "Alley Cats"}};
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        EXPECT_EQ(g.nextPairs[k].lanes, pairs[k][0]);
        EXPECT_EQ(g.nextPairs[k].top, pairs[k][1]);
        EXPECT_EQ(g.nextPairs[k].bottom, pairs[k][2]);
    }
    ASSERT_EQ(g.standings.size(), static_cast<std::size_t>(GlanceStandingPlaces));
    EXPECT_EQ(g.standings[0].team, "Ten Pin Titans");
    EXPECT_EQ(g.standings[0].won, 20.0f);
    EXPECT_EQ(g.standings[0].lost, 4.0f);
    EXPECT_EQ(g.standings[4].team, "Gutter Gang");
    EXPECT_EQ(g.standings[4].place, 5);
    ASSERT_EQ(g.highs.size(), 6u);
    EXPECT_EQ(g.highs[0].what, "Team high game");
    EXPECT_EQ(g.highs[2].what, "Men's high game");
    EXPECT_EQ(g.highs[2].name, "Marcus Bell");
    EXPECT_EQ(g.highs[2].score, 239);
    // Only scores really bowled are listed.
    for (const GlanceHigh& h : g.highs)
        EXPECT_GT(h.score, 0) << h.what;

    const std::vector<std::string> steps = {"Weekly Scores", "Standing Sheet", "Recaps", "Backup"};
    ASSERT_EQ(g.steps.size(), steps.size());
    for (std::size_t k = 0; k < steps.size(); ++k)
        EXPECT_EQ(g.steps[k].caption, steps[k]);
    EXPECT_EQ(g.steps[0].menuItem, "mnuInput_1");
    EXPECT_EQ(g.steps[3].menuItem, "mnuFiles_11");
}

// What is done this week follows the files: the saved week, a report printed after it, a backup
// taken after it. Unsaved changes undo the tick of the posting, and with it the others.
TEST(LeagueGlance, ChecklistFollowsTheWeekFile) {
    test::TempFolder folder;
    const League league = test::practiceLeagueAt(folder.path());
    const fs::path week = league.file("06Jun24.Tvl");
    const auto saved = fs::last_write_time(week);
    const long long savedSeconds = *fileSeconds(week);

    WeekChecklist done = weekChecklist(league, "06Jun24.Tvl", false, std::nullopt);
    EXPECT_TRUE(done.posted);
    EXPECT_FALSE(done.printed);
    EXPECT_FALSE(done.backedUp);
    EXPECT_EQ(glanceOf(league, done).nextStep, "Next step: print the Standing Sheet of week 6.");

    { std::ofstream(folder.path() / "Screen.Rtf") << "{\\rtf1}"; }
    fs::last_write_time(folder.path() / "Screen.Rtf", saved - std::chrono::hours(1));
    EXPECT_FALSE(weekChecklist(league, "06Jun24.Tvl", false, std::nullopt).printed)
        << "a report older than the week";
    fs::last_write_time(folder.path() / "Screen.Rtf", saved + std::chrono::seconds(5));
    done = weekChecklist(league, "06Jun24.Tvl", false, savedSeconds - 60);
    EXPECT_TRUE(done.printed);
    EXPECT_FALSE(done.backedUp) << "a backup older than the week";
    done = weekChecklist(league, "06Jun24.Tvl", false, savedSeconds + 1);
    EXPECT_TRUE(done.backedUp);
    const LeagueGlance g = glanceOf(league, done);
    EXPECT_TRUE(g.steps[0].done);
    EXPECT_TRUE(g.steps[1].done);
    EXPECT_FALSE(g.steps[2].done);
    EXPECT_TRUE(g.steps[3].done);
    EXPECT_EQ(g.nextStep, "This week is done. Next week starts with Weekly Scores.");

    const WeekChecklist unsaved = weekChecklist(league, "06Jun24.Tvl", true, savedSeconds + 1);
    EXPECT_FALSE(unsaved.posted || unsaved.printed || unsaved.backedUp);
    EXPECT_FALSE(weekChecklist(league, "07Jul01.Tvl", false, savedSeconds + 1).posted)
        << "a week file that is not there";
}

// A new league: nothing posted, no standings or highs yet, the first step is week 1's games.
TEST(LeagueGlance, NewLeagueNothingPosted) {
    test::TempFolder folder;
    const League league = test::LeagueBuilder(folder.path()).teams(4, 3).build();
    ASSERT_EQ(league.WeekNo, 0);
    const LeagueGlance g = glanceOf(league, weekChecklist(league, "", false, std::nullopt));
    EXPECT_EQ(g.weekLine, "No week posted yet");
    EXPECT_EQ(g.nextWeekLine, "Next: week 1 (the league has no lane schedule)");
    EXPECT_TRUE(g.nextPairs.empty());
    EXPECT_TRUE(g.standings.empty());
    EXPECT_TRUE(g.highs.empty());
    for (const GlanceStep& s : g.steps)
        EXPECT_FALSE(s.done) << s.caption;
    EXPECT_EQ(g.nextStep, "Next step: type the games of week 1 with Weekly Scores.");
}

// A week beyond the lane schedule: the glance says so instead of pairing anyone, and the
// standings and highs are still shown.
TEST(LeagueGlance, WeekBeyondTheSchedule) {
    test::TempFolder folder;
    League league = test::practiceLeagueAt(folder.path());
    const StandingSheetFiles files =
        readStandingSheetFiles(league.folder, league.constants, league.NumTeams);
    ASSERT_TRUE(files.schedule);
    league.WeekNo = files.schedule->lastScheduledRow() + 1;
    const LeagueGlance g = glanceOf(league);
    EXPECT_EQ(g.nextWeekLine,
              "Next: week " + std::to_string(league.WeekNo + 1) + " is beyond the lane schedule");
    EXPECT_TRUE(g.nextPairs.empty());
    EXPECT_FALSE(g.standings.empty());
    EXPECT_FALSE(g.highs.empty());
}

} // namespace
} // namespace tolvane
