// The text printouts of the practice league as of its week 6, against golden files: the tables,
// the lane efficiency report, the listings, both newspaper reports and the text score sheets of
// week 7.

#include <gtest/gtest.h>

#include "reports/OtherPrintouts.h"
#include "session/WeekCycle.h"
#include "support/GoldenFile.h"
#include "support/LeagueBuilder.h"
#include "support/PracticeWeek.h"
#include "support/ScriptedPrompter.h"

namespace tolvane {
namespace {

// Every report is built from the same week-6 practice league and checked against its own golden
// file, so a layout change in any one report fails under that file's name.
TEST(PracticePrintouts, Goldens) {
    test::TempFolder folder;
    const League league = test::practiceLeagueAt(folder.path());
    const fs::path& f = league.folder;
    const LeagueConstants& c = league.constants;
    // The handicap sheet's percent and base are taken from the boxes the constants would fill in.
    const HandicapTableBoxes boxes = handicapTableBoxes(c);
    const std::pair<const char*, std::string> reports[] = {
        {"practice-handicap.txt",
         handicapSheetReport(c, handicapTableOptions(boxes.pct, boxes.base, true))},
        {"practice-averages.txt", averageSheetReport(c)},
        {"practice-lane-efficiency.txt", laneEfficiencyReport(f, c, league, "7.1.01")},
        {"practice-captains.txt", teamCaptainsReport(f, c, league)},
        {"practice-nicknames.txt", nicknameListingReport(f, c, league)},
        {"practice-newspaper.txt", newsPaperReport(f, c, league)},
        {"practice-newspaper-preset.txt", presetNewsPaperReport(f, c, league)},
    };
    for (const auto& [name, text] : reports) {
        // The loop checks several reports, so each failure is tagged with the golden file it came
        // from.
        SCOPED_TRACE(name);
        // An empty report would otherwise only show up as a golden mismatch; this states it
        // plainly.
        EXPECT_FALSE(text.empty());
        test::expectGolden(std::string("reports/") + name, text);
    }

    // The score sheets are for the coming week, the one after the week the league stands at.
    const ScoreSheetWeek coming = comingScoreSheetWeekOf(league);
    EXPECT_EQ(coming.weekNo, 7);
    // Score-sheet kinds 1 to 4 are each printed with the same averages, handicaps and names
    // options.
    for (int kind = 1; kind <= 4; ++kind) {
        ScoreSheetOptions o = ScoreSheetOptions::stored(league, c);
        o.kind = kind;
        o.flags = PrintBowlerAverage | PrintBowlerHandicap | PrintTeamHandicaps | HandicapInBox;
        o.noNames = false;
        test::ScriptedPrompter prompter;
        const auto sheets = scoreSheetPrintout(league, coming, o, prompter);
        // ASSERT stops the test before sheets is dereferenced when no printout was made.
        ASSERT_TRUE(sheets);
        const std::string name = "practice-score-sheets-kind" + std::to_string(kind) + ".txt";
        SCOPED_TRACE(name);
        test::expectGolden("reports/" + name, sheets->text);
    }
}

} // namespace
} // namespace tolvane
