// Whole conversions of generated old folders, checked with Tolvane's own readers.

#include <gtest/gtest.h>

#include <sstream>

#include "converter/CommandLine.h"
#include "converter/Conversion.h"
#include "converter/OldLeagueWriter.h"
#include "session/WeekCycle.h"
#include "store/LeagueRecords.h"

namespace tolvane::upvane {
namespace {

using test::freshFolder;
using test::OldLeague;

// Maps each file name in the folder to its whole contents, dereferencing the read result without a
// check. The map keeps names sorted, and the file-list check at the end of the sample test relies
// on that order.
std::map<std::string, std::string> folderFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(folder))
        files[e.path().filename().string()] = *readWholeFile(e.path());
    return files;
}

// Streamed after a failed expectation, so the test output shows what the converter reported.
std::string problemsText(const ConversionReport& r) {
    return conversionSummary(r);
}

// Looks up an old line by 1-based team and position through OldWeek::bowler.
const OldLine& oldBowler(const OldWeek& w, int team, int pos) {
    return w.bowler(team, pos);
}

TEST(Conversion, SampleLeagueLoadsInTolvaneWithTheSameFigures) {
    const OldLeague league = test::sampleLeague();
    const fs::path from = freshFolder("sample_from"), to = freshFolder("sample_to");
    league.write(from);

    // Converts every old week file the folder listing finds. The sample has three, and each is
    // expected back under its .Tvl name.
    const ConversionReport report = convertLeague(from, to, listOldWeekFiles(from));
    ASSERT_TRUE(report.allConverted()) << problemsText(report);
    EXPECT_EQ(report.converted,
              (std::vector<std::string>{"01Sep03.Tvl", "02Sep10.Tvl", "03Sep17.Tvl"}));
    // The report's highest bowler record is the base that sub numbers are added to, 12 for this
    // league.
    EXPECT_EQ(report.highestBowlerRec, 12);
    EXPECT_NE(conversionSummary(report).find("All files have been converted"), std::string::npos);
    // Taken before Tolvane's readers look: reading the constants repairs them in place.
    const auto first = folderFiles(to);

    // Subs follow bowler record 12; hidden sub 2 keeps a record for its high-score entry.
    const std::map<int, std::string> subRecord = {{1001, "Mo"}, {1002, "Nell"}, {1003, "Otto"}};
    // Sub codes become 12 plus the sub number, so 1003 gives 15 and hidden sub 2 (1002) gives 14.
    // Bowler codes keep their number.
    auto newNumber = [](int code) { return code > 1000 ? 12 + code - 1000 : code; };

    for (const auto& [oldName, old] : league.weeks) {
        SCOPED_TRACE(oldName);
        // Swaps the four-character extension, so 01Sep03.Trl is read back as 01Sep03.Tvl.
        const std::string name = oldName.substr(0, oldName.size() - 4) + ".Tvl";
        WeekFileRead read = readWeekState(to, name);
        ASSERT_TRUE(read.week) << read.message;
        const WeekState& w = *read.week;
        EXPECT_EQ(w.NumTeams, 4);
        EXPECT_EQ(w.BowlersPerTeam, 3);
        EXPECT_EQ(w.BowlersBowling, 3);
        EXPECT_EQ(w.NumSubs, 3); // sub 2 is hidden
        EXPECT_EQ(w.WeekNo, static_cast<int>(old.Header[4]));
        EXPECT_EQ(w.DateBowled, old.DateBowled);
        EXPECT_EQ(w.PotToday, 12.6f);
        // New team lines are indexed from 1 while old lines are indexed from 0, hence t - 1 on the
        // old side.
        for (int t = 1; t <= 4; ++t) {
            const OldLine& ot = old.Teams[static_cast<std::size_t>(t - 1)];
            EXPECT_EQ(w.Teams[static_cast<std::size_t>(t)][TeamLine::Game1], ot[3]);
            // The sample puts 10 * t in old elements 29 to 31, so the handicap series is their
            // sum: 30 for team 1, 120 for team 4.
            EXPECT_EQ(w.Teams[static_cast<std::size_t>(t)][TeamLine::HcpSeries], 30.0f * t);
            // Element 0 of the new team line is the team record number, which lets the test check
            // the team name in TeamRec.
            const int teamRec = static_cast<int>(w.Teams[static_cast<std::size_t>(t)][0]);
            EXPECT_EQ(GetTeamRec(to, teamRec).TeamName(),
                      league.teams[static_cast<std::size_t>(t - 1)].OldTeamName());
            for (int p = 1; p <= 3; ++p) {
                const OldLine& ob = oldBowler(old, t, p);
                const BowlerLine& nb = w.Bowlers(p, t);
                // Codes above 1000 are reduced to 1000 plus the sub number. Week 3's 3003 is
                // therefore checked as sub 3 (1003) and maps to record 15.
                int code = static_cast<int>(ob[0]);
                if (code > 1000) code = 1000 + subNumberOfCode(code);
                EXPECT_EQ(nb[BowlerLine::RecNo], static_cast<float>(newNumber(code)));
                const BowlrRec rec = GetBowlerRec(to, newNumber(code));
                // Subs are named from subRecord, and bowlers from the old bowler record at index
                // code - 1.
                const std::string expected =
                    code > 1000 ? subRecord.at(code)
                                : league.bowlers[static_cast<std::size_t>(code - 1)].OldFirstName();
                EXPECT_EQ(rec.FirstName(), expected);
                // Old elements 14 (average), 3 and 5 (first and third game) and 18 (high game)
                // must arrive unchanged.
                EXPECT_EQ(nb[BowlerLine::CurAvg], ob[14]);
                EXPECT_EQ(nb[BowlerLine::Game1], ob[3]);
                EXPECT_EQ(nb[BowlerLine::Game3], ob[5]);
                EXPECT_EQ(nb[BowlerLine::HiGameScr], ob[18]);
            }
        }
        // Collects the names of the subs the new week lists, through the record number in element
        // 0 of each sub line.
        std::vector<std::string> subNames;
        for (int s = 1; s <= w.NumSubs; ++s)
            subNames.push_back(
                GetBowlerRec(to, static_cast<int>(w.Subs[static_cast<std::size_t>(s)][0]))
                    .FirstName());
        // Nell, hidden sub 2, is absent from this list although record 14 is written for her, as
        // checked below.
        EXPECT_EQ(subNames, (std::vector<std::string>{"Mo", "Otto", "Pia"}));
        // Teams keep their numbers; subs move to their new records, hidden sub 2 included.
        EXPECT_EQ(w.HighTable.at(1, 1), (HighEntry{2, 455}));
        // In category 5, 1001 moves to 13, 1002 to 14 and 1003 to 15. Bowler 5 stays 5, and the
        // negative score -201 keeps its sign.
        EXPECT_EQ(w.HighTable.at(5, 1), (HighEntry{13, 233}));
        EXPECT_EQ(w.HighTable.at(5, 2), (HighEntry{14, 226}));
        EXPECT_EQ(w.HighTable.at(5, 3), (HighEntry{5, 210}));
        EXPECT_EQ(w.HighTable.at(5, 4), (HighEntry{15, -201}));
        EXPECT_EQ(w.HighTable.at(9, 1), (HighEntry{2, 198}));
    }
    // The hidden sub still gets a record, so the high-score entry pointing at 14 resolves to a
    // name.
    EXPECT_EQ(GetBowlerRec(to, 14).FirstName(), "Nell");
    EXPECT_EQ(GetBowlerRec(to, 15).RecNo(), 15);

    // Read only after the snapshot in first, since this read may rewrite the constants file.
    ConstantsRead c = ReadConstants(to);
    ASSERT_TRUE(c.found);
    EXPECT_FALSE(c.damaged);
    EXPECT_EQ(c.constants.LeagueName(), "Tuesday Night Mixed");
    // 0.9 is stored as a single in the old constants and must come through as the same float.
    EXPECT_EQ(c.constants.MaleHdcpPct(), 0.9f);
    EXPECT_EQ(c.constants.LastTeamRecNo(), 4);
    EXPECT_EQ(c.constants.LastBowlerRecNo(), 16); // raised from 12 to the last sub written
    EXPECT_EQ(c.constants.HasAdultMales(), 1);
    EXPECT_EQ(c.constants.HasAdultFemales(), 1);
    // The old menu's print lines come out with the comma-listed 175 to 700 wording, and the '>'
    // mark stays on its line. Two more print lines follow them, and every line ends with CRLF.
    EXPECT_EQ(*readWholeFile(to / "Menu.Tvk"),
              "Print Standings\r\nPrint 175, 200, 450, 500, 600, 700's\r\n"
              ">Print 175, 200, 450, 500, 600, 700's\r\n"
              "Print News Paper Report\r\nPrint Most Improved Bowler\r\n");

    // Converting again gives the same bytes, and no temporary file is left behind.
    const fs::path again = freshFolder("sample_again");
    // Same source, fresh destination: the second run cannot lean on anything the first left
    // behind.
    ASSERT_TRUE(convertLeague(from, again, listOldWeekFiles(from)).allConverted());
    const auto second = folderFiles(again);
    // Compares the names and bytes of every file, so any run-to-run difference in what the
    // converter writes fails here.
    EXPECT_TRUE(first == second);
    // The map yields names sorted, so the list below is exact: three weeks, the bowler, constants
    // and team files, and the menu, with nothing else such as a leftover temporary file.
    std::vector<std::string> names;
    for (const auto& [name, bytes] : first)
        names.push_back(name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"01Sep03.Tvl", "02Sep10.Tvl", "03Sep17.Tvl", "BowlrRec.Tvk",
                                        "Constant.Tvk", "Menu.Tvk", "TeamRec.Tvk"}));
}

// A one-team league for the line and numbering cases: team 1 with `positions` people.
OldLeague oneTeamLeague(int bowlerRecords, std::vector<float> codes, std::vector<float> subCodes) {
    // Bowlers B1..Bn get sex code 1 and subs S1..S5 get code 2. The subs file holds five records
    // whatever codes the week uses.
    OldLeague league;
    league.teams.push_back(test::oldTeam("Solo"));
    for (int i = 1; i <= bowlerRecords; ++i)
        league.bowlers.push_back(test::oldPerson(i, "B" + std::to_string(i), "Person", 1));
    for (int s = 1; s <= 5; ++s)
        league.subs.push_back(test::oldPerson(s, "S" + std::to_string(s), "Sub", 2));
    // The constants are all blanks, and the tests built on this league check no constant value.
    league.constants.bytes().fill(' ');
    OldWeek w;
    w.DateBowled = "01/06/2004";
    w.VersionText = "5.1";
    // Header 1 is the team count, 2 the positions per team (one per code) and 3 the number of
    // listed subs. Header 4 is the week number.
    w.Header[1] = 1;
    w.Header[2] = static_cast<float>(codes.size());
    w.Header[3] = static_cast<float>(subCodes.size());
    w.Header[4] = 1;
    w.Teams.push_back(OldLine{});
    // The team line names team record 1, the only record in TeamRec.
    w.Teams[0][0] = 1;
    for (float code : codes) {
        OldLine l{};
        l[0] = code;
        w.Bowlers.push_back(l);
    }
    for (float code : subCodes) {
        OldLine l{};
        l[0] = code;
        w.Subs.push_back(l);
    }
    // One week file, which convertOne reads back as 01Jun01.Tvl.
    league.weeks["01Jun01.Trl"] = w;
    return league;
}

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros need a void function. On a failed
// read it returns an empty WeekState, so the caller's checks fail instead of dereferencing
// nothing.
WeekState convertOne(const OldLeague& league, const char* name, ConversionReport* out = nullptr) {
    // Folder names carry the case name so each case gets its own folders, and freshFolder empties
    // them first.
    const fs::path from = freshFolder(std::string(name) + "_from");
    const fs::path to = freshFolder(std::string(name) + "_to");
    league.write(from);
    ConversionReport report = convertLeague(from, to, listOldWeekFiles(from));
    EXPECT_TRUE(report.allConverted()) << problemsText(report);
    // The report is copied out only when the caller asks for it.
    if (out) *out = report;
    WeekFileRead read = readWeekState(to, "01Jun01.Tvl");
    EXPECT_TRUE(read.week) << read.message;
    return read.week ? *read.week : WeekState{};
}

TEST(Conversion, SubsAreRenumberedAfterTheHighestBowlerRecord) {
    struct Case {
        const char* name;
        int bowlerRecords;
        std::vector<float> codes;
        std::vector<int> expected; // record numbers of the positions
    };
    // The sub base is the bowler record count. With 10 records, codes 2005, 3005 and 1005 all name
    // sub 5 and become 15. With 20 records, 1001 becomes 21 although only codes 1 and 2 are in
    // use.
    const std::vector<Case> cases = {
        // Highest bowler 40: sub 3 becomes record 43.
        {"highest40", 40, {40, 1003}, {40, 43}},
        {"codes2005and3005", 10, {2005, 3005, 1005}, {15, 15, 15}},
        // A record file longer than the codes in use keeps its records: sub 1 goes after 20.
        {"recordCount", 20, {1, 2, 1001}, {1, 2, 21}},
        // An empty position refers to no record.
        {"emptyPosition", 3, {0, 3}, {0, 3}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // No subs are listed, so subs appear only through codes in positions and the high table.
        OldLeague league = oneTeamLeague(k.bowlerRecords, k.codes, {});
        OldWeek& w = league.weeks.begin()->second;
        // Category 5, ranks 1 and 2, point at subs 3 and 5 in every case, but only two cases check
        // where the entries land.
        w.HighTable[4][0] = {1003, 250};
        w.HighTable[4][1] = {1005, 240};
        ConversionReport report;
        const WeekState week = convertOne(league, k.name, &report);
        for (std::size_t p = 0; p < k.expected.size(); ++p)
            EXPECT_EQ(week.Bowlers(static_cast<int>(p) + 1, 1)[0],
                      static_cast<float>(k.expected[p]));
        // With 40 records, the high entry for 1003 follows its position to 43. Element 39 of a
        // bowler line is 2 for a sub bowling in a position and 1 for a bowler.
        if (std::string(k.name) == "highest40") {
            EXPECT_EQ(week.HighTable.at(5, 1), (HighEntry{43, 250}));
            EXPECT_EQ(week.Bowlers(2, 1)[39], 2.0f);
            EXPECT_EQ(week.Bowlers(1, 1)[39], 1.0f);
        }
        // 1005 maps to 15 in the high table, just as in the positions.
        if (std::string(k.name) == "codes2005and3005") {
            EXPECT_EQ(week.HighTable.at(5, 2), (HighEntry{15, 240}));
        }
    }
}

TEST(Conversion, HighTableIsRepointedFromTheOriginalEntries) {
    // With the highest bowler record at 999, sub 2's new number (1001) is sub 1's old code.
    // Re-pointing step by step would move sub 2's entry on again to sub 1's number.
    OldLeague league = oneTeamLeague(999, {999, 1002, 1001}, {});
    OldWeek& w = league.weeks.begin()->second;
    w.HighTable[4][0] = {1002, 260};
    w.HighTable[4][1] = {1001, 250};
    const WeekState week = convertOne(league, "chain");
    // 999 + 2 = 1001 for the sub coded 1002, and 999 + 1 = 1000 for the sub coded 1001.
    EXPECT_EQ(week.Bowlers(2, 1)[0], 1001.0f);
    EXPECT_EQ(week.Bowlers(3, 1)[0], 1000.0f);
    // Each entry follows its own original code: 1002's score of 260 ends at 1001 and is not
    // carried on to 1000.
    EXPECT_EQ(week.HighTable.at(5, 1), (HighEntry{1001, 260}));
    EXPECT_EQ(week.HighTable.at(5, 2), (HighEntry{1000, 250}));
}

TEST(Conversion, LineMappingsCarryEveryElementToItsPlace) {
    OldLeague league = oneTeamLeague(5, {0, 0}, {0});
    OldWeek& w = league.weeks.begin()->second;
    // Every old element gets a distinct value (1000 + i for the team, then 2000, 3000 and 4000 +
    // i), so a new element's value tells which old element it came from.
    for (int i = 0; i < OldLineElements; ++i) {
        w.Teams[0][static_cast<std::size_t>(i)] = static_cast<float>(1000 + i);
        w.Bowlers[0][static_cast<std::size_t>(i)] = static_cast<float>(2000 + i);
        w.Bowlers[1][static_cast<std::size_t>(i)] = static_cast<float>(3000 + i);
        w.Subs[0][static_cast<std::size_t>(i)] = static_cast<float>(4000 + i);
    }
    // Element 0 is then reset to real codes so that record numbering can run.
    w.Teams[0][0] = 1;
    w.Bowlers[0][0] = 5;    // a bowler
    // With 5 bowler records, sub 4 becomes record 9 and sub 2 becomes record 7, the values
    // expected in element 0 below.
    w.Bowlers[1][0] = 1004; // a sub bowling in a position
    w.Subs[0][0] = 1002;
    w.Subs[0][35] = 1; // hidden mark below 2: the sub is listed (and kept hidden in Tolvane)
    const WeekState week = convertOne(league, "lines");

    // Pairs a new line with its old source and with the move table that should relate the two.
    struct Line {
        const char* name;
        const std::array<float, LineElements>& got;
        const OldLine& old;
        std::span<const ElementMove> moves;
        std::map<int, float> computed; // new elements set by rules, not by the table
    };
    // Team element 29 is the sum of old elements 29 to 34, which is 6189 here. Element 39 is 1 for
    // a bowler and 2 for a sub in a position, and element 0 of sub lines holds the new record
    // number.
    const Line lines[] = {
        {"team",
         week.Teams[1],
         w.Teams[0],
         teamLineMoves(),
         {{29, 1029 + 1030 + 1031 + 1032 + 1033 + 1034}}},
        {"bowler", week.Bowlers(1, 1), w.Bowlers[0], bowlerLineMoves(), {{39, 1}}},
        {"position sub", week.Bowlers(2, 1), w.Bowlers[1], bowlerLineMoves(), {{0, 9}, {39, 2}}},
        {"sub list", week.Subs[1], w.Subs[0], subLineMoves(), {{0, 7}}},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.name);
        // Computed values go in first and emplace never overwrites, so they win over a table move
        // to the same element. Of two moves to one element, the first one counts.
        std::map<int, float> expected = line.computed;
        for (const ElementMove& m : line.moves)
            for (int i = 0; i < m.count; ++i)
                expected.emplace(m.newFirst + i,
                                 line.old[static_cast<std::size_t>(m.oldFirst + i)]);
        // Elements that are neither moved nor computed must be 0, so a stray write anywhere in the
        // line fails.
        for (int e = 0; e < LineElements; ++e) {
            auto it = expected.find(e);
            EXPECT_EQ(line.got[static_cast<std::size_t>(e)],
                      it == expected.end() ? 0.0f : it->second)
                << "element " << e;
        }
    }
    // Spot checks written out, independent of the tables.
    EXPECT_EQ(week.Bowlers(1, 1)[BowlerLine::HiGameScr], 2018.0f);
    // The bowler's handicap high game comes from old 20 and its scratch high series from old 19,
    // after the scratch high game from 18.
    EXPECT_EQ(week.Bowlers(1, 1)[BowlerLine::HiGameHcp], 2020.0f);
    EXPECT_EQ(week.Bowlers(1, 1)[BowlerLine::HiSerScr], 2019.0f);
    // The listed sub takes HiGameHcp from old 19 and its sex code from old 32. Its hidden mark 1
    // is kept, and element 39 stays 0 because no position is bowled.
    EXPECT_EQ(week.Subs[1][BowlerLine::HiGameHcp], 4019.0f);
    EXPECT_EQ(week.Subs[1][BowlerLine::SexCode], 4032.0f);
    EXPECT_EQ(week.Subs[1][BowlerLine::Hidden], 1.0f);
    EXPECT_EQ(week.Subs[1][39], 0.0f);
    // The team's win override is old element 39.
    EXPECT_EQ(week.Teams[1][TeamLine::WinOverride], 1039.0f);
}

TEST(Conversion, HeaderPositions) {
    struct Case {
        const char* name;
        float weeksBowled, secondCounter;
        int weekNo, weekNo2;
    };
    const Case cases[] = {{"week0", 0, 7, 0, 0}, {"week5", 5, 4, 5, 4}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OldLeague league = oneTeamLeague(2, {1, 2}, {1001, 1002});
        OldWeek& w = league.weeks.begin()->second;
        // Positions 6 to 35 hold their own position number, so each new field below shows which
        // header position it was read from.
        for (int pos = 6; pos <= 35; ++pos)
            w.Header[static_cast<std::size_t>(pos)] = static_cast<float>(pos);
        // Header 4 counts weeks bowled and header 5 is a second counter. With 0 weeks the counter
        // 7 is not carried into WeekNo2; with 5 weeks its 4 is.
        w.Header[4] = k.weeksBowled;
        w.Header[5] = k.secondCounter;
        // Positions 23 to 25 are given money-like values over the numbering fill.
        w.Header[23] = 3;
        w.Header[24] = 12.6f;
        w.Header[25] = 1234.55f;
        w.Subs[1][35] = 2; // hidden: neither written nor counted
        const WeekState week = convertOne(league, k.name);
        EXPECT_EQ(week.WeekNo, k.weekNo);
        EXPECT_EQ(week.WeekNo2, k.weekNo2);
        // Two subs are listed and sub 2 is hidden, which leaves one.
        EXPECT_EQ(week.NumSubs, 1);
        // Six is read from header position 6.
        EXPECT_EQ(week.BowlersBowling, 6);
        EXPECT_EQ(week.StartLane, 7);
        EXPECT_EQ(week.BowlerHcpHighAfter, 8);
        EXPECT_EQ(week.LastColumnKind, 10);
        EXPECT_EQ(week.ScoreSheetFlags, 12);
        EXPECT_EQ(week.ScoreSheetValue, 14);
        EXPECT_EQ(week.TeamHcpHighAfter, 21);
        EXPECT_EQ(week.PaymentsFilled, 3.0f);
        EXPECT_EQ(week.PotToday, 12.6f); // money keeps its cents
        EXPECT_EQ(week.PotToDate, 1234.55f);
    }
}

TEST(Conversion, DamagedFolderIsReportedFileByFileAndConvertsNothingWrong) {
    OldLeague league = test::sampleLeague();
    // Week 2 is cut short, week 3 names too many teams; a fourth week refers to bowler 12,
    // which the short bowler file no longer holds.
    const fs::path from = freshFolder("damaged_from"), to = freshFolder("damaged_to");
    // Eleven records leave bowler 12, who bowls for team 4 in position 3, without a record.
    league.bowlers.resize(11);
    league.write(from);
    std::string week2 = *readWholeFile(from / "02Sep10.Trl");
    // Keeps only a third of the text, so the read stops partway through the numbers.
    test::writeFile(from / "02Sep10.Trl", week2.substr(0, week2.size() / 3));
    OldWeek tooMany = league.weeks.at("03Sep17.Trl");
    // 59 teams is reported as a number-of-teams problem.
    tooMany.Header[1] = 59;
    test::writeFile(from / "03Sep17.Trl", test::oldWeekText(tooMany));
    std::string bowlers = *readWholeFile(from / "BowlrRec.Trk");
    // The 100 trailing bytes are reported as a partial record of the bowler file.
    test::writeFile(from / "BowlrRec.Trk", bowlers + std::string(100, 'x'));

    const ConversionReport report = convertLeague(from, to, listOldWeekFiles(from));
    EXPECT_FALSE(report.allConverted());
    // Each of the three weeks has a problem of its own, so none is converted.
    EXPECT_TRUE(report.converted.empty());
    std::map<std::string, std::string> byFile;
    for (const ConversionProblem& p : report.problems)
        byFile[p.file] += p.step + ": " + p.message;
    EXPECT_NE(byFile["01Sep03.Trl"].find("bowler record 12 is not in BowlrRec.Trk"),
              std::string::npos)
        << byFile["01Sep03.Trl"];
    EXPECT_NE(byFile["02Sep10.Trl"].find("could not be read (line"), std::string::npos);
    EXPECT_NE(byFile["03Sep17.Trl"].find("number of teams"), std::string::npos);
    EXPECT_NE(byFile["BowlrRec.Trk"].find("partial record"), std::string::npos);
    EXPECT_EQ(conversionSummary(report).find("All files have been converted"), std::string::npos);
    // No week file was written, and nothing but the constants (and the menu) is there.
    for (const auto& [name, bytes] : folderFiles(to))
        EXPECT_TRUE(name == "Constant.Tvk" || name == "Menu.Tvk") << name;
}

TEST(Conversion, SubCodesOutsideTheCapacityRefuseTheWeek) {
    for (float code : {4005.0f, 1101.0f, -3.0f, 2.5f}) {
        SCOPED_TRACE(code);
        OldLeague league = oneTeamLeague(3, {1, code}, {});
        // The folder names repeat every iteration, but freshFolder clears them, so one code's
        // output cannot satisfy the next.
        const fs::path from = freshFolder("capacity_from"), to = freshFolder("capacity_to");
        league.write(from);
        const ConversionReport report = convertLeague(from, to, listOldWeekFiles(from));
        // Each code gives exactly one problem, filed against the week, and neither the week nor
        // the bowler records file is written.
        ASSERT_EQ(report.problems.size(), 1u);
        EXPECT_EQ(report.problems[0].file, "01Jun01.Trl");
        EXPECT_FALSE(fs::exists(to / "01Jun01.Tvl"));
        EXPECT_FALSE(fs::exists(to / "BowlrRec.Tvk"));
    }
}

TEST(Conversion, DestinationWithLeagueFilesNeedsConsent) {
    const OldLeague league = oneTeamLeague(2, {1, 2}, {});
    // The league in a program folder of its own: replacing it takes that folder's lock.
    const fs::path from = freshFolder("consent_from"), to = freshFolder("consent_to") / "League";
    league.write(from);
    fs::create_directories(to);
    // A constants file under an upper-case name is enough for holdsCurrentLeagueFiles to see a
    // league there.
    test::writeFile(to / "CONSTANT.TVK", "mine");
    EXPECT_TRUE(holdsCurrentLeagueFiles(to));

    ConversionReport refused = convertLeague(from, to, listOldWeekFiles(from));
    EXPECT_TRUE(refused.destinationRefused);
    EXPECT_FALSE(refused.allConverted());
    // Refusal leaves the folder exactly as it was.
    EXPECT_EQ(folderFiles(to), (std::map<std::string, std::string>{{"CONSTANT.TVK", "mine"}}));

    ConversionOptions replace;
    replace.replaceExisting = true;
    ConversionReport done = convertLeague(from, to, listOldWeekFiles(from), replace);
    EXPECT_TRUE(done.allConverted()) << problemsText(done);
    // The old file is kept in the dated folder; the new one has the usual name, and only one
    // constants file is left in the league.
    ASSERT_NE(done.setAsideFolder, "");
    // The set-aside folder name is relative to the destination.
    EXPECT_EQ(readWholeFile(to / done.setAsideFolder / "CONSTANT.TVK"), "mine");
    // A fresh 2048-byte constants file replaces the four-byte one.
    EXPECT_EQ(readWholeFile(to / "Constant.Tvk")->size(), 2048u);
    // Passes where no upper-case name remains, or on a file system that folds case and so resolves
    // both names to the same file.
    EXPECT_FALSE(fs::exists(to / "CONSTANT.TVK") &&
                 !fs::equivalent(to / "Constant.Tvk", to / "CONSTANT.TVK"));
}

TEST(Conversion, HeadlessCommandLine) {
    const OldLeague league = test::sampleLeague();
    const fs::path from = freshFolder("cli_from"), to = freshFolder("cli_to") / "New League";
    league.write(from);
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* out;
        const char* err;
    };
    // The cases share one destination and run in order. The first converts, the second meets those
    // files and is refused with a pointer to --replace, and the third replaces them. The last uses
    // the new folder as its source, which holds no .Trl weeks.
    const Case cases[] = {
        {{"--from", from.string(), "--to", to.string()}, 0, "All files have been converted", ""},
        {{"--from", from.string(), "--to", to.string()},
         1,
         "not all files were converted",
         "--replace"},
        {{"--from", from.string(), "--to", to.string(), "--replace"},
         0,
         "3 week files converted, 4 team records and 16 bowler and sub records written.",
         ""},
        {{"--from", from.string()}, 2, "", "usage: upvane"},
        {{"--from", from.string(), "--to", to.string(), "--bogus"}, 2, "", "--bogus"},
        {{"--from", to.string(), "--to", from.string()}, 1, "", "no old week files"},
    };
    for (const Case& k : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(runHeadless(k.args, out, err), k.exitCode);
        // An empty expected text always matches, because finding an empty string returns 0. Those
        // cases therefore check only the exit code and the other stream.
        EXPECT_NE(out.str().find(k.out), std::string::npos) << out.str();
        EXPECT_NE(err.str().find(k.err), std::string::npos) << err.str();
    }
}

} // namespace
} // namespace tolvane::upvane
