/*
 * Tests the Schedule model and its helpers. These cover US and day-first dates, building a season
 * from a rotation table, and row edits: inserted holidays and comments, position rounds, moves and
 * manual pairings. Lane headings, the Lanes.Tvk record file and the lookup of each week's pairing
 * for a league are tested too. Most tests build a season from makeRoundRobin, edit it, and compare
 * dates, lanes and notes against a copy taken before the edit. The last tests check both the
 * generated round robins and the shipped table files for every even team count from 2 to 58.
 */
#include "setup/Schedule.h"

#include <gtest/gtest.h>

#include "store/Dates.h"
#include "store/LaneRec.h"
#include "support/LeagueBuilder.h"

using namespace tolvane;
using tolvane::test::TempFolder;

namespace {

// A 32-week season for 8 teams from the generated round robin, a week apart from 09-04-2025.
Schedule season(int weeks = 32, int teams = 8, bool euro = false) {
    // Day-first seasons swap month and day in the start date, so both forms begin on the same
    // calendar day.
    return Schedule::build(makeRoundRobin(teams), teams, weeks, euro ? "04-09-2025" : "09-04-2025",
                           7, euro, 1);
}

std::vector<std::string> dates(const Schedule& s) {
    std::vector<std::string> out;
    for (const auto& row : s.rows)
        out.push_back(row.date);
    return out;
}

// Only ever called with month-first dates here.
std::string plusDays(const std::string& date, int days) {
    return DayNumberToDate(DateToDayNumber(date) + days);
}

} // namespace

TEST(ScheduleDates, EuroDatesReadAndWriteDayFirst) {
    struct Case {
        const char* date;
        bool euro;
        int days;
        const char* expected;
    } cases[] = {
        {"02-28-2004", false, 1, "02-29-2004"}, {"28-02-2004", true, 1, "29-02-2004"},
        {"12-31-2003", false, 1, "01-01-2004"}, {"31-12-2003", true, 2, "02-01-2004"},
        {"01-01-2003", false, 0, "01-01-2003"},
    };
    // The cases cover a leap day and year ends; for example, 31-12-2003 plus two days is
    // 02-01-2004 in day-first form.
    for (const Case& c : cases)
        EXPECT_EQ(DayNumberToDate(DateToDayNumber(c.date, c.euro) + c.days, c.euro), c.expected)
            << c.date;
    // 2452641 is the Julian day number of 1 January 2003, which pins the count to that scale.
    EXPECT_EQ(DateToDayNumber("01-01-2003", false), 2452641);
}

TEST(ScheduleBuild, WeeksDatesAndRotationWrap) {
    // Six teams: five rotation lines, so weeks 6-10 repeat weeks 1-5.
    auto rotation = RotationTable::parse(" title\r\n 1 2 3 4 5 6\r\n 1 3 2 5 4 6\r\n"
                                         " 1 4 2 6 3 5\r\n 1 5 2 3 4 6\r\n 1 6 2 4 3 5\r\n"
                                         "**\\//\\**\r\n 9 9 9 9 9 9\r\n",
                                         6);
    ASSERT_TRUE(rotation);
    // The line of nines after the closing line is not read as a sixth week.
    ASSERT_EQ(rotation->weeks.size(), 5u);
    Schedule s = Schedule::build(*rotation, 6, 12, "12-24-2025", 7, false, 3);
    ASSERT_EQ(s.rows.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(s.rows[i].week, std::to_string(i + 1));
        EXPECT_EQ(s.rows[i].startLane, 3);
        EXPECT_EQ(s.rows[i].lanes, rotation->weeks[i % 5]) << "week " << i + 1;
    }
    // Dates step seven days across the year end: 12-24, 12-31, then 01-07.
    EXPECT_EQ(s.rows[1].date, "12-31-2025");
    EXPECT_EQ(s.rows[2].date, "01-07-2026");

    Schedule euro = season(3, 8, true);
    EXPECT_EQ(dates(euro), (std::vector<std::string>{"04-09-2025", "11-09-2025", "18-09-2025"}));
}

TEST(ScheduleBuild, RotationTableRefusesWhatIsNotOne) {
    // Each text must fail to parse for four teams; among them are empty text, a title alone, and a
    // week that names team 9.
    const char* bad[] = {"", "title only\r\n", "t\r\n 1 2 3 9\r\n", "t\r\n**\\//\\**\r\n 1 2\r\n"};
    for (const char* text : bad)
        EXPECT_FALSE(RotationTable::parse(text, 4)) << text;
}

TEST(ScheduleEdit, HolidayAtWeekTenShiftsTheLaterWeeks) {
    Schedule s = season();
    const auto before = dates(s);
    const auto lanesOfWeek10 = s.rows[9].lanes;
    // The holiday takes week 10's date. Weeks 10 to 32 each move down a row onto the next date, so
    // the season grows to 33 rows and ends seven days after the old last date.
    s.insertRow(9, "Christmas", 7, false);

    ASSERT_EQ(s.rows.size(), 33u);
    EXPECT_TRUE(s.rows[9].inserted());
    EXPECT_EQ(s.rows[9].note, "Christmas");
    EXPECT_EQ(s.rows[9].date, before[9]);
    EXPECT_EQ(s.rows[10].week, "10");
    EXPECT_EQ(s.rows[10].lanes, lanesOfWeek10);
    for (int week = 10; week <= 31; ++week)
        EXPECT_EQ(s.rows[week].date, before[week]) << "week " << week;
    EXPECT_EQ(s.rows[32].week, "32");
    EXPECT_EQ(s.rows[32].date, plusDays(before[31], 7));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(s.rows[i].date, before[i]);

    // Removing the inserted row puts every later date back.
    s.removeInsertedRow(9);
    EXPECT_EQ(dates(s), before);
    EXPECT_EQ(s.rows[9].week, "10");
    // A week row is not removed.
    s.removeInsertedRow(9);
    EXPECT_EQ(s.rows.size(), 32u);
}

TEST(ScheduleEdit, CommentOnAHolidayRowAndClearing) {
    Schedule s = season();
    s.insertRow(4, "Snow Day", 7, false);
    // A comment chosen on the inserted row removes it first, then inserts the comment row.
    s.removeInsertedRow(4);
    s.insertRow(4, "League banquet", 7, false);
    ASSERT_EQ(s.rows.size(), 33u);
    EXPECT_EQ(s.rows[4].note, "League banquet");
    // An inserted comment row is marked, like a week row that gets a note.
    EXPECT_TRUE(s.rows[4].marked);
    EXPECT_EQ(s.rows[5].week, "5");

    // A note on a week row keeps its week number and marks it; setting an empty note clears the
    // mark.
    s.setNote(7, "Bring a friend");
    EXPECT_EQ(s.rows[7].week, "7");
    EXPECT_TRUE(s.rows[7].marked);
    s.setNote(7, "");
    EXPECT_FALSE(s.rows[7].marked);
}

TEST(ScheduleEdit, PositionRoundNearTheEnd) {
    Schedule s = season();
    const auto week30 = s.rows[29].lanes, week31 = s.rows[30].lanes;
    // A round at row 29 pushes weeks 30 and 31's lanes down a row without adding one, so the row
    // count stays 32. The round itself has no lanes and starting lane 0.
    ASSERT_TRUE(s.insertPositionRound(29));
    EXPECT_EQ(s.rows[29].note, PositionRoundNote);
    EXPECT_EQ(s.rows[29].startLane, 0);
    EXPECT_FALSE(s.hasSchedule(29));
    EXPECT_EQ(s.rows[30].lanes, week30);
    EXPECT_EQ(s.rows[31].lanes, week31); // week 32's own rotation is dropped
    EXPECT_EQ(s.rows.size(), 32u);
    // Row 31 now holds the last rotation.
    EXPECT_EQ(s.lastScheduledRow(), 31);

    // Nothing may be inserted above a described row.
    EXPECT_FALSE(s.insertPositionRound(20));
    // Row 29 already holds the round, so a second one there is refused as well.
    EXPECT_FALSE(s.insertPositionRound(29));

    // The week is paired by standing: the pairing reports it and takes the given order.
    WeekPairing p = pairingForWeek(s, 30, 0, 8);
    // Row 29 keeps week number 30, so week 30 finds the round.
    EXPECT_TRUE(p.found);
    EXPECT_TRUE(p.positionRound);
}

TEST(ScheduleEdit, PositionRoundStartingLane) {
    struct Case {
        const char* typed;
        int cell;
        std::optional<int> expected;
    } cases[] = {
        {"3", 0, 3},
        {"", 5, 5},
        {"", 0, std::nullopt},
        {"4", 1, std::nullopt},
        {"7", 1, 7},
        {"9", 1, std::nullopt},
        {"-1", 1, std::nullopt},
        {"3.5", 1, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string message;
        // An empty answer takes the cell's lane when that lane is nonzero. Otherwise the text must
        // be an odd whole number from 1 to 7 for eight teams starting at lane 1, so 4, 9, -1 and
        // 3.5 fail.
        EXPECT_EQ(positionRoundLane(c.typed, c.cell, 8, 1, &message), c.expected) << c.typed;
        if (!c.expected) {
            EXPECT_EQ(message, "Starting lane must be an odd number between 1 and 7");
        }
    }
}

TEST(ScheduleEdit, MovesAtTheFirstAndLastScheduledRows) {
    Schedule s = season(6);
    ASSERT_TRUE(s.insertPositionRound(5)); // the last row has no rotation now
    s.insertRow(2, "Easter", 7, false);    // an inserted row between rotations
    const auto first = s.rows[0].lanes, second = s.rows[1].lanes, third = s.rows[3].lanes;
    const int last = s.lastScheduledRow();
    // Rows are now weeks 1-2, Easter, weeks 3-5, and the round for week 6 at row 6; row 5 is the
    // last one with lanes.
    ASSERT_EQ(s.firstScheduledRow(), 0);
    ASSERT_EQ(last, 5);

    struct Case {
        int row;
        bool up, down;
    } cases[] = {{0, false, true}, {2, false, false}, {5, true, false}, {6, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(s.canMoveUp(c.row), c.up) << c.row;
        EXPECT_EQ(s.canMoveDown(c.row), c.down) << c.row;
    }
    // A refused move returns -1 instead of a row.
    EXPECT_EQ(s.moveUp(0), -1);
    EXPECT_EQ(s.moveDown(last), -1);
    // Down from row 1 skips the inserted row and swaps with the next week's rotation.
    EXPECT_EQ(s.moveDown(1), 3);
    EXPECT_EQ(s.rows[1].lanes, third);
    EXPECT_EQ(s.rows[3].lanes, second);
    // Up from row 1 swaps with row 0, so week 1 now has week 3's lanes and week 2 has the first
    // week's.
    EXPECT_EQ(s.moveUp(1), 0);
    EXPECT_EQ(s.rows[0].lanes, third);
    EXPECT_EQ(s.rows[1].lanes, first);
}

TEST(ScheduleEdit, ManualPairingAndMoveDown) {
    Schedule s = season(5);
    const auto week3 = s.rows[2].lanes, week4 = s.rows[3].lanes;
    // Rotations from row 2 onward shift down one row, ending with week 4's at row 4, which leaves
    // row 2 free for the hand pairing.
    s.moveLanesDownFrom(2);
    // The note is trimmed and wrapped as >Roll-off<; a note of only blanks leaves the row's note
    // empty.
    s.setManualPairing(2, {8, 7, 6, 5, 4, 3, 2, 1}, "  Roll-off ");
    EXPECT_EQ(s.rows[2].lanes, (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(s.rows[2].note, ">Roll-off<");
    EXPECT_EQ(s.rows[3].lanes, week3);
    EXPECT_EQ(s.rows[4].lanes, week4);
    s.setManualPairing(1, {1, 2, 3, 4, 5, 6, 7, 8}, "   ");
    EXPECT_EQ(s.rows[1].note, "");
}

TEST(ScheduleEdit, MoveDownPassesOverRowsWithADescription) {
    Schedule s = season(8);
    ASSERT_TRUE(s.insertPositionRound(6)); // week 7 paired by standing
    s.insertRow(3, "Easter", 7, false);    // a holiday before week 4
    std::vector<std::vector<int>> before;
    for (const auto& row : s.rows)
        before.push_back(row.lanes);
    const std::vector<int> none(8, 0);
    ASSERT_EQ(before[3], none);
    ASSERT_EQ(before[7], none);

    // Row 1 is emptied and each rotation moves to the next row without a description. Week 2's
    // goes to row 2, week 3's jumps the holiday to row 4, and week 6's jumps the round to row 8,
    // so week 8's own rotation is gone.
    s.moveLanesDownFrom(1);
    const std::vector<std::vector<int>> expected = {
        before[0], none, before[1], none, before[2], before[4], before[5], none, before[6]};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(s.rows[i].lanes, expected[i]) << "row " << i;
    // Every week after the moved one still has a rotation.
    for (int i = 2; i < static_cast<int>(s.rows.size()); ++i) {
        if (!s.rows[i].inserted() && s.rows[i].note.empty()) {
            EXPECT_TRUE(s.hasSchedule(i)) << i;
        }
    }
}

TEST(ScheduleEdit, NewStartDateKeepsEverythingButTheDates) {
    Schedule s = season();
    s.insertRow(9, "Christmas", 7, false);
    ASSERT_TRUE(s.insertPositionRound(30));
    s.setNote(3, "Comment");
    ASSERT_EQ(s.moveDown(0), 1);
    Schedule before = s;

    // Row i gets the new start plus 14 × i days, inserted rows included; for example, row 2 falls
    // on 02-03-2026.
    s.refillDates("01-06-2026", 14, false);
    ASSERT_EQ(s.rows.size(), before.rows.size());
    for (std::size_t i = 0; i < s.rows.size(); ++i) {
        EXPECT_EQ(s.rows[i].week, before.rows[i].week);
        EXPECT_EQ(s.rows[i].note, before.rows[i].note);
        EXPECT_EQ(s.rows[i].lanes, before.rows[i].lanes);
        EXPECT_EQ(s.rows[i].startLane, before.rows[i].startLane);
        EXPECT_EQ(s.rows[i].date, plusDays("01-06-2026", 14 * static_cast<int>(i)));
    }
}

TEST(ScheduleLanes, HeadingsWithSplitLanes) {
    struct Case {
        int start, end, next;
        std::vector<int> expected;
    } cases[] = {
        {11, 14, 21, {11, 12, 13, 14, 21, 22, 23, 24}},
        {1, 8, 1, {1, 2, 3, 4, 5, 6, 7, 8}},
        {0, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8}},
        {5, 6, 1, {5, 6, 1, 2, 3, 4, 5, 6}},
        {1, 40, 41, {1, 2, 3, 4, 5, 6, 7, 8}}, // an ending lane past the last position
    };
    // Positions run from start to end, then carry on from next: 11-14 then 21-24, or 5-6 then 1-6.
    // All zeros give 1 to 8, and an end past the eighth position simply counts on from the start.
    for (const Case& c : cases)
        EXPECT_EQ(laneHeadings(8, c.start, c.end, c.next), c.expected) << c.start;
}

TEST(ScheduleFile, SaveThenLoadGivesTheSameBytes) {
    TempFolder folder;
    Schedule s = season();
    s.insertRow(9, "Christmas", 7, false);
    ASSERT_TRUE(s.insertPositionRound(28));
    s.rows[28].startLane = 5;
    s.setHeadings(11, 14, 21);
    const fs::path file = folder.path() / "Lanes.Tvk";
    ASSERT_EQ(s.write(file), "");
    // 33 rows plus the lane heading record make 34 records of LaneRec::Size bytes each.
    EXPECT_EQ(fs::file_size(file), 34u * LaneRec::Size);

    auto read = Schedule::read(file, 8);
    ASSERT_TRUE(read.schedule) << read.message;
    const Schedule& back = *read.schedule;
    ASSERT_EQ(back.rows.size(), 33u);
    EXPECT_EQ(back.rows[9].note.substr(0, 9), "Christmas");
    EXPECT_TRUE(back.rows[9].inserted());
    EXPECT_EQ(back.rows[28].startLane, 5);
    EXPECT_EQ(back.headings, (std::vector<int>{11, 12, 13, 14, 21, 22, 23, 24}));
    EXPECT_EQ(back.bytes(), *readWholeFile(file));

    // Bytes past the league's lane positions and unedited text bytes survive a rewrite.
    std::string bytes = *readWholeFile(file);
    bytes[92] = 7;       // last slot of record 1
    bytes[2 + 9] = '\0'; // a NUL inside the date of record 1
    ASSERT_EQ(writeFileAtomic(file, bytes), "");
    auto again = Schedule::read(file, 8);
    ASSERT_TRUE(again.schedule);
    // The edited bytes must come back exactly, so reading keeps bytes it does not interpret.
    EXPECT_EQ(again.schedule->bytes(), bytes);
}

TEST(ScheduleFile, DamagedFilesAreRefusedByName) {
    TempFolder folder;
    const fs::path file = folder.path() / "Lanes.Tvk";
    Schedule s = season(4);
    std::string good = s.bytes();
    struct Case {
        std::string bytes;
        const char* says;
    } cases[] = {
        {"", "is not a whole number"},
        {good.substr(0, good.size() - 1), "is not a whole number"},
        {good.substr(0, good.size() - LaneRec::Size), "is not the lane heading"},
        {good + good, "is a lane heading before the last record"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(writeFileAtomic(file, c.bytes), "");
        auto read = Schedule::read(file, 8);
        EXPECT_FALSE(read.schedule);
        EXPECT_NE(read.message.find("Lanes.Tvk"), std::string::npos) << read.message;
        EXPECT_NE(read.message.find(c.says), std::string::npos) << read.message;
    }
}

TEST(SchedulePairing, OffsetsAndInsertedRows) {
    Schedule s = season(6);
    s.rows[2].startLane = 7;
    s.insertRow(2, "Thanksgiving", 7, false); // week 3 is now row 3
    s.setHeadings(11, 0, 0);

    struct Case {
        int weekNo, offset, row; // row -1: no match
    } cases[] = {
        {3, 0, 3}, {2, -1, 3}, {1, -2, 3}, {4, 1, 3}, {1, 0, 0}, {6, 0, 6}, {7, 0, -1}, {0, 0, -1},
    };
    // The week looked up is weekNo minus offset. 2 with -1, 1 with -2 and 4 with 1 all reach week
    // 3, which sits at row 3 behind the holiday. Week 7 is past the six weeks, and week 0 matches
    // nothing.
    for (const Case& c : cases) {
        WeekPairing p = pairingForWeek(s, c.weekNo, c.offset, 8);
        // teamOrder is indexed from 1, so eight teams need nine entries.
        ASSERT_EQ(p.teamOrder.size(), 9u);
        if (c.row < 0) {
            EXPECT_FALSE(p.found);
            EXPECT_FALSE(p.message.empty());
            // A miss leaves the numbered order in place.
            for (int k = 1; k <= 8; ++k)
                EXPECT_EQ(p.teamOrder[k], k);
            continue;
        }
        EXPECT_TRUE(p.found) << c.weekNo << " " << c.offset;
        EXPECT_EQ(p.startLane, s.rows[c.row].startLane);
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(p.teamOrder[k], s.rows[c.row].lanes[k - 1]) << c.weekNo << " " << c.offset;
    }
    // Week 3 keeps the starting lane 7 that was set before the holiday pushed it down a row.
    EXPECT_EQ(pairingForWeek(s, 3, 0, 8).startLane, 7);
}

TEST(SchedulePairing, LeagueGetsStartLaneAndOrder) {
    TempFolder folder;
    League league = test::LeagueBuilder(folder.path()).teams(8, 3).build();
    Schedule s = season(4);
    s.rows[1].lanes = {2, 1, 4, 3, 6, 5, 8, 7};
    s.rows[1].startLane = 3;
    ASSERT_TRUE(s.insertPositionRound(3));
    s.setHeadings(21, 0, 0);
    ASSERT_EQ(s.write(folder.path() / "Lanes.Tvk"), "");

    league.WeekNo = 2;
    WeekPairing p = LoadWeekPairing(league, 0);
    EXPECT_TRUE(p.found);
    EXPECT_EQ(league.WeekStartLane, 3);
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(league.TeamOrder[k], s.rows[1].lanes[k - 1]); // never the lane headings

    // A position round takes the standing, or the team lines of a round already bowled.
    league.WeekNo = 4;
    // Week 4 is the position round; with the flag clear it takes the order passed in.
    LoadWeekPairing(league, 0, {false, {5, 6, 7, 8, 1, 2, 3, 4}});
    EXPECT_EQ(league.TeamOrder[1], 5);
    EXPECT_EQ(league.TeamOrder[8], 4);
    // Position k takes the value in team line k, so 9 - k puts team 8 first and team 1 last.
    for (int k = 1; k <= 8; ++k)
        league.Teams[k][1] = static_cast<float>(9 - k);
    LoadWeekPairing(league, 0, {true, {}});
    EXPECT_EQ(league.TeamOrder[1], 8);
    EXPECT_EQ(league.TeamOrder[8], 1);

    // A damaged file keeps the numbered order and says why.
    ASSERT_EQ(writeFileAtomic(folder.path() / "Lanes.Tvk", "short"), "");
    league.WeekNo = 2;
    p = LoadWeekPairing(league, 0);
    EXPECT_FALSE(p.found);
    EXPECT_NE(p.message.find("Lanes.Tvk"), std::string::npos);
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(league.TeamOrder[k], k);
}

TEST(SchedulePairing, APositionRoundKeepsTheOrderItWasBowledIn) {
    TempFolder folder;
    League league = test::LeagueBuilder(folder.path()).teams(8, 3).build();
    Schedule s = season(4);
    ASSERT_TRUE(s.insertPositionRound(2));
    ASSERT_EQ(s.write(folder.path() / "Lanes.Tvk"), "");
    const std::vector<int> standing = {6, 2, 8, 4, 1, 5, 3, 7};
    // Positions 1 to 8 of TeamOrder, with slot 0 left out.
    auto order = [&] {
        return std::vector<int>(league.TeamOrder.begin() + 1, league.TeamOrder.begin() + 9);
    };

    // A regular week keeps nothing in the team lines.
    league.WeekNo = 2;
    recordPositionRoundOrder(league, LoadWeekPairing(league, 0, {false, standing}));
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(league.Teams[k][TeamLine::SchedPos], 0) << k;

    // The round is entered by the standing of its night; the recap reads that order back later,
    // when the standing has moved on.
    league.WeekNo = 3;
    recordPositionRoundOrder(league, LoadWeekPairing(league, 0, {false, standing}));
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(league.Teams[k][TeamLine::SchedPos], standing[k - 1]) << k;
    LoadWeekPairing(league, 0, {true, {}});
    EXPECT_EQ(order(), standing);

    // Team lines that do not hold every team once (a round entered before the order was kept)
    // give the standing when there is one, else the numbered order; never a team 0.
    const std::vector<int> numbered = {1, 2, 3, 4, 5, 6, 7, 8};
    for (float bad : {0.0f, 6.0f, 9.0f, 2.5f}) {
        league.Teams[5][TeamLine::SchedPos] = bad;
        LoadWeekPairing(league, 0, {true, {}});
        EXPECT_EQ(order(), numbered) << bad;
        LoadWeekPairing(league, 0, {true, {8, 7, 6, 5, 4, 3, 2, 1}});
        EXPECT_EQ(order(), (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1})) << bad;
    }
}

TEST(Rotation, RoundRobinMeetsEveryPairOncePerRound) {
    for (int n = 2; n <= 58; n += 2) {
        RotationTable t = makeRoundRobin(n);
        ASSERT_EQ(static_cast<int>(t.weeks.size()), n - 1) << n;
        std::vector<std::vector<int>> met(n + 1, std::vector<int>(n + 1, 0));
        // Records whether a team ever played on lane pair p, where positions 0-1 are pair 0, 2-3
        // pair 1, and so on.
        std::vector<std::vector<bool>> lanePairs(n + 1, std::vector<bool>(n / 2, false));
        for (const auto& week : t.weeks) {
            std::vector<int> seen(n + 1, 0);
            for (int k = 0; k < n; k += 2) {
                ++met[week[k]][week[k + 1]];
                ++met[week[k + 1]][week[k]];
                lanePairs[week[k]][k / 2] = lanePairs[week[k + 1]][k / 2] = true;
                ++seen[week[k]], ++seen[week[k + 1]];
            }
            for (int team = 1; team <= n; ++team)
                ASSERT_EQ(seen[team], 1) << n << " teams, team " << team;
        }
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b <= n; ++b)
                ASSERT_EQ(met[a][b], a == b ? 0 : 1) << n << " teams: " << a << "-" << b;
        // Every team changes lanes during the round (four teams in three weeks cannot all).
        for (int team = 1; n >= 6 && team <= n; ++team) {
            // For six or more teams, each team must use at least max(2, n/4) lane pairs: 2 for six
            // teams, 7 for 28.
            EXPECT_GE(std::count(lanePairs[team].begin(), lanePairs[team].end(), true),
                      std::max(2, n / 4))
                << n << " teams, team " << team << " never changes lanes";
        }
        // The file form reads back as the same table.
        auto back = RotationTable::parse(RotationTable::format(t, n), n);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->weeks, t.weeks);
    }
}

TEST(Rotation, ShippedTablesAreRoundRobinsThatWrap) {
    for (int n = 2; n <= 58; n += 2) {
        const fs::path file = fs::path(TOLVANE_SHARE_DIR) / RotationTable::fileName(n);
        auto text = readWholeFile(file);
        ASSERT_TRUE(text) << file;
        EXPECT_NE(text->find(RotationTable::WrapMarker), std::string::npos) << file;
        auto table = RotationTable::read(file, n);
        ASSERT_TRUE(table) << file;
        ASSERT_EQ(static_cast<int>(table->weeks.size()), n - 1) << file;
        std::vector<std::vector<int>> met(n + 1, std::vector<int>(n + 1, 0));
        for (const auto& week : table->weeks)
            for (int k = 0; k < n; k += 2) {
                ++met[week[k]][week[k + 1]];
                ++met[week[k + 1]][week[k]];
            }
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b <= n; ++b)
                ASSERT_EQ(met[a][b], a == b ? 0 : 1) << file << ": " << a << "-" << b;

        // A season longer than the round starts the rotation over after the marker.
        Schedule s = Schedule::build(*table, n, 2 * (n - 1) + 1, "09-04-2025", 7, false, 1);
        for (int i = 0; i + n - 1 < static_cast<int>(s.rows.size()); ++i)
            ASSERT_EQ(s.rows[i + n - 1].lanes, s.rows[i].lanes) << file << " week " << i + n;
    }
}
