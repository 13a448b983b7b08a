/*
 * Checks the lane schedule header and the officer lane line against a hand-built four-team
 * schedule. row makes a week whose lanes list holds one number per team, all starting from lane 1.
 * fourTeams sets printed lane headings of 21 to 24. week2 is the open week, and weeksToPrint sets
 * how many weeks to list in a four-week season.
 */
#include "reports/LaneSchedule.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// A lanes list of zeros marks a week whose pairs are not fixed ahead, as in the position round and
// the holiday.
ScheduleRow row(std::string week, std::string date, std::string note, std::vector<int> lanes) {
    ScheduleRow r;
    r.week = std::move(week);
    r.date = std::move(date);
    r.note = std::move(note);
    r.startLane = 1;
    r.lanes = std::move(lanes);
    return r;
}

// Four teams: week 2 bowled; week 3 a position round; a holiday; week 4 the last of the season.
Schedule fourTeams() {
    Schedule s(4);
    s.rows = {row("1", "09-05-2024", "", {1, 2, 3, 4}),
              row("2", "09-12-2024", "", {1, 3, 2, 4}),
              row("3", "09-19-2024", PositionRoundNote, {0, 0, 0, 0}),
              row("", "09-26-2024", "Fall Break", {0, 0, 0, 0}),
              row("4", "10-03-2024", "", {1, 4, 2, 3}),
              row("5", "10-10-2024", "", {1, 2, 3, 4})};
    // These headings replace lanes 1 to 4 in the printed "Lanes:" line, so the pairs print as
    // 21-22 and 23-24.
    s.headings = {21, 22, 23, 24};
    s.headingRaw = std::string(93, '\0');
    return s;
}

WeekState week2() {
    WeekState w;
    w.NumTeams = 4;
    w.WeekNo = 2;
    w.StartLane = 1;
    return w;
}

LeagueConstants weeksToPrint(int weeks) {
    LeagueConstants c;
    InitConstants(c);
    c.setScheduleWeeksToPrint(static_cast<std::int16_t>(weeks));
    // A season of four weeks cuts the list at week 4, even when more weeks are asked for.
    c.setWeeksInSeason(4);
    return c;
}

TEST(LaneSchedule, NoWeeksPrintsOnlyTheWeekNumber) {
    const Schedule s = fourTeams();
    // With zero weeks only the week label is printed, after 72 blanks.
    EXPECT_EQ(PrintLaneSchedule(week2(), weeksToPrint(0), &s, {}),
              std::string(72, ' ') + "Week  2\r\n");
}

// The next weeks: the position round pairs the standing (first meets second), the holiday prints
// its note, and the list stops with the season's last week.
TEST(LaneSchedule, NextWeeksWithPositionRoundHolidayAndSeasonEnd) {
    const Schedule s = fourTeams();
    // The order is the standing, so the position round pairs its first and second (3-1) and then
    // its third and fourth (4-2). The heading counts five weeks, 3 to 7, but the 10-10 row of week
    // 5 is never printed.
    const std::string text = PrintLaneSchedule(week2(), weeksToPrint(5), &s, {3, 1, 4, 2});
    EXPECT_EQ(text, "Lane assignment for week(s) 3 - 7 << 09-19: Position Round >>" +
                        std::string(11, ' ') + "Week  2\r\n" +
                        "Lanes:21-22 23-24 \r\n"
                        "09-19: 3-1   4-2  \r\n"
                        "09-26:  <<<Fall Break>>>\r\n"
                        "10-03: 1-4   2-3  \r\n");
}

TEST(LaneSchedule, WithoutScheduleLanesCountFromTheStartLane) {
    WeekState w = week2();
    w.StartLane = 5;
    // Without a schedule, four teams from lane 5 fill lanes 5-6 and 7-8, and the heading names a
    // single week.
    EXPECT_EQ(PrintLaneSchedule(w, weeksToPrint(1), nullptr, {}),
              "Lane assignment for week 3 " + std::string(45, ' ') + "Week  2\r\n" +
                  "Lanes: 5-6   7-8  \r\n");
}

TEST(LaneSchedule, OfficerLanesLeaveOutAnOfficerWhoseTeamIsNotPlaying) {
    const Schedule s = fourTeams();
    LeagueConstants c = weeksToPrint(1);
    c.setPrintOfficerLanes(1);
    c.setTwoWonLostColumns(0);
    c.setTreasurerTeamNo(3);
    c.setSecretaryTeamNo(2);
    const std::vector<int> order = {0, 1, 3, 2, 4};
    // Team 3 lands on lanes 21-22 and team 2 on 23-24, so both officers are named around the
    // centred "Season".
    EXPECT_EQ(PrintOfficerLanes(week2(), c, &s, order),
              "Treasurer is on lane 21-22" + std::string(7, ' ') + "Season" + std::string(13, ' ') +
                  "Secretary is on lane 23-24\r\n");
    c.setTreasurerTeamNo(9);
    // Team 9 is not playing, so the treasurer's part becomes 33 blanks and the secretary's column
    // stays where it was.
    EXPECT_EQ(PrintOfficerLanes(week2(), c, &s, order), std::string(33, ' ') + "Season" +
                                                            std::string(13, ' ') +
                                                            "Secretary is on lane 23-24\r\n");
    c.setPrintOfficerLanes(0);
    // With officer lanes turned off, nothing at all is printed, not even the line end.
    EXPECT_EQ(PrintOfficerLanes(week2(), c, &s, order), "");
}

} // namespace
} // namespace tolvane
