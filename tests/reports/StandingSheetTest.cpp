#include "reports/StandingSheet.h"

#include <algorithm>
#include <span>

#include <gtest/gtest.h>

#include "reports/LaneSchedule.h"
#include "session/WeekCycle.h"
#include "support/GoldenFile.h"
#include "support/LeagueBuilder.h"
#include "support/PracticeWeek.h"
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
    test::expectGolden("reports/standing-small.rtf", color);
    test::expectGolden("reports/standing-small-black.rtf", black);
    test::expectGolden("reports/standing-small.txt", richSheetText(color));
    EXPECT_EQ(richSheetText(color), richSheetText(black));
}

TEST(StandingSheet, PracticeLeagueWeekSixGoldens) {
    test::TempFolder folder;
    const League league = test::practiceLeagueAt(folder.path());
    const std::string color = sheetOf(league, true).rtf();
    test::expectGolden("reports/standing-practice.rtf", color);
    test::expectGolden("reports/standing-practice.txt", richSheetText(color));
}

// The sheet's text form stands in the report's own columns: no line is wider than 79 (but the
// heading's first line, whose version stands at column 67 and ends at column 80) or ends in a
// blank, and what begins at column 1 (the separators, the team standings' heading) does not carry
// the blank the rich file begins each paragraph with.
TEST(StandingSheet, PracticeTextFormKeepsToSeventyNineColumns) {
    test::TempFolder folder;
    const League league = test::practiceLeagueAt(folder.path());
    const std::vector<std::string> lines = splitLines(richSheetText(sheetOf(league, true).rtf()));
    ASSERT_GT(lines.size(), 40u);
    int separators = 0;
    EXPECT_EQ(lines[0].size(), 80u) << lines[0];
    EXPECT_EQ(lines[0].find("Version "), 66u) << lines[0];
    for (const std::string& line : std::span(lines).subspan(1)) {
        EXPECT_LE(line.size(), 79u) << line;
        if (!line.empty()) {
            EXPECT_NE(line.back(), ' ') << "[" << line << "]";
        }
        if (line == std::string(79, '=')) ++separators;
    }
    EXPECT_GE(separators, 3);
    EXPECT_EQ(lines[0].rfind("    www.tolvane.org", 0), 0u) << lines[0];
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("Pos. No. Team Name", 0) == 0;
    }));
}

// Printing writes the report file and leaves the constants record alone: it keeps its bytes even
// for a field-system league with a precedence pair (whose sheet prints as points only, without
// a percentage column, and with fixed highs kinds) and too many highs asked for.
TEST(StandingSheet, PrintingChangesNoLeagueFileOrFigure) {
    test::TempFolder folder;
    League league = test::buildSmallLeague(folder.path());
    league.constants.setFieldSystem(1);
    league.constants.setTeamPrecedence(8);
    league.constants.setBowlerPrecedence(7);
    league.constants.setHighsToPrint(20);
    league.constants.setNoLaneNumbers(0);
    league.constants.setBowlingOrder(0);
    ASSERT_EQ(WriteConstants(folder.path(), league.constants), "");
    const std::string constants = test::readBytes((folder.path() / ConstantsFileName).string());
    test::ScriptedPrompter prompter;
    ASSERT_TRUE(PrintStandingSheet(league, prompter));
    EXPECT_EQ(test::readBytes((folder.path() / ConstantsFileName).string()), constants);
    const std::string written = test::readBytes((folder.path() / "Screen.Rtf").string());
    EXPECT_EQ(written, standingSheetForLeague(league).rtf());
    const std::string text = richSheetText(written);
    EXPECT_NE(text.find("Current Won   Season Won"), std::string::npos);
    EXPECT_EQ(text.find("Percentage"), std::string::npos);
    EXPECT_NE(text.find("=====[ Bowler ]===="), std::string::npos);
}

// A report file that cannot be written stops the sheet with a message naming it; nothing is shown.
TEST(StandingSheet, AFailedWriteIsReportedNotShown) {
    test::TempFolder folder;
    League league = test::buildSmallLeague(folder.path());
    fs::create_directory(folder.path() / "Screen.Rtf");
    test::ScriptedPrompter prompter;
    EXPECT_FALSE(PrintStandingSheet(league, prompter));
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].rfind("Can't save file Screen.Rtf", 0), 0u)
        << prompter.messages()[0];
}

// Print, Standing Sheet: the comment editor first, and a cancelled editor prints nothing; with
// the bypass set the editor is passed by for this one sheet and the bypass ends afterwards.
TEST(StandingSheet, TheCommandPassesTheEditorOnlyForOneSheet) {
    struct Case {
        const char* what;
        bool bypass;
        bool editorOk;
        std::vector<std::string> steps;
        bool written;
    };
    const Case cases[] = {
        {"editor cancelled", false, false, {"editor"}, false},
        {"editor OK", false, true, {"editor", "report"}, true},
        {"bypassed", true, false, {"report"}, true},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        League league = test::buildSmallLeague(folder.path());
        league.constants.setEditorBypass(c.bypass ? 1 : 0);
        ASSERT_EQ(WriteConstants(folder.path(), league.constants), "");
        Session session;
        test::ScriptedPrompter prompter;
        std::vector<std::string> steps;
        StandingSheetSteps windows;
        windows.editComments = [&] {
            steps.push_back("editor");
            return c.editorOk;
        };
        windows.showReport = [&] { steps.push_back("report"); };
        standingSheetCommand(league, session, prompter, windows);
        EXPECT_EQ(steps, c.steps) << c.what;
        EXPECT_EQ(fs::exists(folder.path() / "Screen.Rtf"), c.written) << c.what;
        EXPECT_EQ(session.ReportTitle, "Standing Sheet") << c.what;
        EXPECT_EQ(league.constants.EditorBypass(), 0) << c.what;
        EXPECT_EQ(ReadConstants(folder.path()).constants.EditorBypass(), 0) << c.what;
        EXPECT_TRUE(prompter.messages().empty()) << c.what;
    }
}

TEST(StandingSheet, NoHighsNoticeWhenHighsAreAskedForButNoKindIsSet) {
    test::TempFolder folder;
    const std::string notice = "None of the check boxes to include team and bowler's high";
    for (int weeks : {0, 2}) {
        League league = test::buildSmallLeague(folder.path(), weeks);
        league.TeamHighsKind = 0;
        league.constants.setBowlerHighsKind(0);
        const std::string text = richSheetText(sheetOf(league, true).rtf());
        EXPECT_EQ(text.find(notice) != std::string::npos, weeks > 0) << "after week " << weeks;
    }
    League league = test::buildSmallLeague(folder.path());
    EXPECT_EQ(richSheetText(sheetOf(league, true).rtf()).find(notice), std::string::npos);
}

// A position round pairs the teams as they stand: first meets second, third meets fourth.
TEST(StandingSheet, PositionRoundPairsByTheStandings) {
    test::TempFolder folder;
    League league = test::buildSmallLeague(folder.path());
    const fs::path lanes = folder.path() / LanesFileName;
    ScheduleRead read = Schedule::read(lanes, league.NumTeams);
    ASSERT_TRUE(read.schedule) << read.message;
    read.schedule->setNote(2, PositionRoundNote);
    ASSERT_EQ(read.schedule->write(lanes), "");
    league.WeekNo = 3;
    const WeekPairing pairing = LoadWeekPairing(league, 0, standingPairingSource(league));
    EXPECT_TRUE(pairing.positionRound);
    EXPECT_EQ(pairing.teamOrder, (std::vector<int>{0, 4, 2, 1, 3}));
    // The sheet of week 2 shows the same pairs for the position round ahead.
    league.WeekNo = 2;
    const std::string text = richSheetText(sheetOf(league, false).rtf());
    EXPECT_NE(text.find("09-19: 4-2   1-3"), std::string::npos) << text;
}

// The comment section follows the length of the comments as typed: under five characters there
// is none; from five on there is the separator line and the comments without their trailing
// blank lines and blanks, then a blank line, even when nothing is left of them to print.
TEST(StandingSheet, CommentSectionByTheLengthOfTheComments) {
    test::TempFolder folder;
    League league = test::buildSmallLeague(folder.path());
    league.Comments.clear();
    const std::string bare = richSheetText(sheetOf(league, false).rtf());
    // The text ends with the subs' last line and the end of the report.
    ASSERT_GE(bare.size(), 4u);
    ASSERT_EQ(bare.substr(bare.size() - 4), "\r\n\r\n");
    const std::string body = bare.substr(0, bare.size() - 2);
    const std::string separator = std::string(79, '=') + "\r\n";
    struct Case {
        const char* comments;
        const char* printed; // nullptr: no comment section
    };
    const Case cases[] = {
        {"Dues", nullptr},
        {"Dues!", "Dues!\r\n\r\n"},
        {"Dues due  \r\n\r\n\r\n\r\n", "Dues due\r\n\r\n"},
        {"\r\n\r\n\r\n\r\n", "\r\n\r\n"},
        {"      ", "\r\n\r\n"},
    };
    for (const Case& k : cases) {
        league.Comments = k.comments;
        const std::string text = richSheetText(sheetOf(league, false).rtf());
        EXPECT_EQ(text, k.printed ? body + separator + k.printed + "\r\n" : bare)
            << "comments \"" << k.comments << "\"";
    }
}

TEST(StandingSheet, WeekZeroKeepsTeamNumberOrder) {
    test::TempFolder folder;
    League league = test::buildSmallLeague(folder.path(), 0);
    const std::string text = richSheetText(sheetOf(league, false).rtf());
    const std::size_t first = text.find("Alley Cats"), second = text.find("Pin Pals"),
                      third = text.find("Split Happens"), fourth = text.find("Gutter Guys");
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    EXPECT_LT(third, fourth);
}

} // namespace
} // namespace tolvane
