/*
 * Checks the text report of a lane schedule. One test pins the exact layout for a small hand-made
 * schedule with an inserted holiday, a split-season mark and a position round. The other covers
 * the wrapper that reads a league's Lanes.Tvk: it returns a message when the file is absent or
 * damaged, and otherwise writes the report to Screen.Txt and returns an empty string.
 */
#include "setup/ScheduleReport.h"

#include <gtest/gtest.h>

#include "support/LeagueBuilder.h"

using namespace tolvane;

TEST(ScheduleReport, WeeksInsertedRowsSplitSeasonAndTeams) {
    RotationTable rotation;
    rotation.weeks = {{1, 2, 3, 4}, {1, 3, 2, 4}, {1, 4, 2, 3}};
    Schedule s = Schedule::build(rotation, 4, 3, "09-04-2025", 7, false, 1);
    // Headings start at lane 11, so the two columns read 11-12 and 13-14.
    s.setHeadings(11, 0, 0);
    s.insertRow(1, "Christmas", 7, false);
    s.setNote(2, SplitSeasonNote);
    // Row 3 is now the last row, so the position round takes the place of week 3's pairs.
    ASSERT_TRUE(s.insertPositionRound(3));

    const std::string eq79(79, '='), eq70(70, '=');
    // A team: its number right-aligned in two, six blanks, the name in thirty (38 columns).
    auto team = [](int number, std::string name) {
        name.resize(30, ' ');
        return (number < 10 ? " " : "") + std::to_string(number) + std::string(6, ' ') + name;
    };
    const std::string expected = std::string(27, ' ') + "Lane Assignment Schedule\r\n" + eq79 +
                                 "\r\n"
                                 "   Date   11-12 13-14 \r\n"
                                 "\r\n" +
                                 eq79 +
                                 "\r\n"
                                 " 1 09-04:  1-2   3-4  \r\n"
                                 "   09-11:        <<<Christmas>>>\r\n"
                                 " 2 09-18:* 1-3   2-4  \r\n"
                                 " 3 09-25:        <<< Position Round >>>\r\n"
                                 "\r\n"
                                 "* = Split Season\r\n"
                                 "\r\n"
                                 "Team" +
                                 std::string(35, ' ') + "Team\r\n" + "Number  Team Name" +
                                 std::string(22, ' ') + "Number Team Name\r\n" + eq70 + "\r\n" +
                                 team(1, "Pin Pals") + " " + team(2, "Gutter Kings") + "\r\n" +
                                 team(3, "Strike Force") + " " + team(4, "") + "\r\n";
    // The name list stops at team 3, so team 4 gets a blank name column.
    EXPECT_EQ(ScheduleReport(s, {"", "Pin Pals", "Gutter Kings", "Strike Force"}), expected);
}

TEST(ScheduleReport, PrintMenuReadsTheLeaguesLaneFile) {
    test::TempFolder folder;
    League league = test::LeagueBuilder(folder.path()).teams(4, 2).build();
    // Before any lane file exists the wrapper returns a message instead of writing a report.
    EXPECT_NE(WriteLeagueScheduleReport(league).find("no lane schedule"), std::string::npos);

    ASSERT_EQ(writeFileAtomic(folder.path() / "Lanes.Tvk", "damaged"), "");
    EXPECT_NE(WriteLeagueScheduleReport(league).find("Lanes.Tvk"), std::string::npos);

    Schedule s = Schedule::build(makeRoundRobin(4), 4, 3, "09-04-2025", 7, false, 1);
    s.setHeadings(1, 0, 0);
    ASSERT_EQ(s.write(folder.path() / "Lanes.Tvk"), "");
    EXPECT_EQ(WriteLeagueScheduleReport(league), "");
    EXPECT_EQ(readWholeFile(folder.path() / "Screen.Txt"), ScheduleReport(s, TeamNames(league, 4)));
    // Names come from the league; the builder's third team is named Team 3.
    EXPECT_EQ(TeamNames(league, 4)[3], "Team 3");
}
