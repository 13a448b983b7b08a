/*
 * Tests the recap printouts: the classic and true recaps, the weekly highs, the recaps data file
 * of 111-byte records and the individual recap sheets. Leagues are built in a temporary folder and
 * filled the way posting would fill them: bowl() sets a person's three games and updates their
 * running totals and averages, and teamTotals() sums a team's games from its roster slots.
 * saveSeason() and smallLeagueSeason() write successive weeks as week files, and buildRecaps and
 * RunIndividualRecaps read those files back. recapOf() packages the league, its constants, team
 * order and names for the recap printers. Several tests compare against golden files; others check
 * byte offsets in the recap records.
 */
#include <gtest/gtest.h>

#include "support/GoldenFile.h"

#include "reports/ClassicRecap.h"
#include "reports/IndividualRecaps.h"
#include "reports/RecapOptionsForm.h"
#include "reports/RecapReports.h"
#include "reports/RecapWeeklyHighs.h"
#include "reports/TrueRecap.h"
#include "store/WeekFile.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"
#include "support/ScriptedPrompter.h"
#include "support/SmallLeague.h"

using namespace tolvane;
using tolvane::test::LeagueBuilder;
using tolvane::test::ScriptedPrompter;
using tolvane::test::TempFolder;

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    return splitLines(text);
}

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// Games for a person's week: the three games, their series, the totals so far.
void bowl(BowlerLine& line, float g1, float g2, float g3) {
    line[BowlerLine::Game1] = g1;
    line[BowlerLine::Game2] = g2;
    line[BowlerLine::Game3] = g3;
    line[BowlerLine::ScrSeries] = g1 + g2 + g3;
    // Pins and games add up across calls, so each call is one more week of the season.
    line[BowlerLine::TotalPins] += g1 + g2 + g3;
    line[BowlerLine::Games] += 3;
    // The old average is saved before it is recomputed, so PriorAvg is the average this week
    // started from.
    line[BowlerLine::PriorAvg] = line[BowlerLine::CurAvg];
    // For example, a first week of 150, 160, 170 gives 480 pins over 3 games, an average of 160.
    line[BowlerLine::CurAvg] = line[BowlerLine::TotalPins] / line[BowlerLine::Games];
}

// Resets the team's series for the week but adds to its season pins and games, so calling it twice
// for the same week counts that week twice in the season totals.
void teamTotals(League& league, int team) {
    TeamLine& t = league.Teams[team];
    // Cleared first because each game's sum is added to it below.
    t[TeamLine::ScrSeries] = 0;
    for (int g = 0; g < 3; ++g) {
        float sum = 0;
        // Only roster slots are summed; a sub in the lineup is not counted here, which is why
        // smallLeagueSeason adds Maria to team 3 itself.
        for (int p = 1; p <= league.BowlersPerTeam; ++p)
            sum += league.Bowlers(p, team)[BowlerLine::Game1 + g];
        t[TeamLine::Game1 + g] = sum;
        t[TeamLine::ScrSeries] += sum;
    }
    t[TeamLine::PinsScr] += t[TeamLine::ScrSeries];
    t[TeamLine::GamesBowled] += 3;
}

// Two teams of three and two subs; league constants for three games with handicaps.
League smallLeague(const fs::path& folder) {
    // The last number of each entry is the entering average; Eve's code 4 is what the weekly-highs
    // test treats as a junior girl.
    League league = LeagueBuilder(folder)
                        .teams(2, 3)
                        .person(1, 1, {"Ann", "Able", 2, 150})
                        .person(1, 2, {"Bob", "Best", 1, 160})
                        .person(1, 3, {"Cal", "Cole", 1, 170})
                        .person(2, 1, {"Dee", "Dunn", 2, 140})
                        .person(2, 2, {"Eve", "East", 4, 130})
                        .person(2, 3, {"Fay", "Ford", 2, 120})
                        .sub({"Gus", "Gray", 1, 155})
                        .sub({"Hal", "Hill", 3, 145})
                        .build();
    league.constants.setGamesPerSession(3);
    league.constants.setLeagueName("Recap Test League");
    league.DateBowled = "09-05-2026";
    league.WeekNo = 1;
    // Each regular's lineup is set to its own team and position, so everyone bowls in their roster
    // slot unless a test moves them.
    for (int t = 1; t <= 2; ++t)
        for (int p = 1; p <= 3; ++p) {
            BowlerLine& l = league.Bowlers(p, t);
            l[BowlerLine::LineupTeam] = static_cast<float>(t);
            l[BowlerLine::LineupPos] = static_cast<float>(p);
        }
    return league;
}

// The order vector is 1-based: index 0 is left 0 and entries 1..NumTeams copy TeamOrder.
RecapWeek recapOf(const League& league, const RecapNames& names) {
    std::vector<int> order(static_cast<std::size_t>(league.NumTeams) + 1);
    for (int k = 1; k <= league.NumTeams; ++k)
        order[static_cast<std::size_t>(k)] = league.TeamOrder[static_cast<std::size_t>(k)];
    return RecapWeek{league, league.constants, order, names};
}

} // namespace

// Sex codes 2 and 4 print "Vacant Female" and 0, 1 and 3 print "Vacant Male"; a nameless slot with
// no games is skipped even with printZeroScores on, so Eve East comes first.
TEST(ClassicRecap, NamelessPositionsWithGamesPrintAsVacantBySexCode) {
    TempFolder folder;
    League league = smallLeague(folder.path());
    const RecapNames names = RecapNames::read(folder.path());
    // Position 1 of team 2 has no person record: its games make it a vacant slot.
    struct Case {
        float sex;
        float game;
        const char* expected; // nullptr: the slot is not printed
    };
    const Case cases[] = {{0, 150, "Vacant Male"},   {1, 150, "Vacant Male"},
                          {2, 150, "Vacant Female"}, {3, 150, "Vacant Male"},
                          {4, 150, "Vacant Female"}, {2, 0, nullptr}};
    for (const Case& c : cases) {
        BowlerLine& l = league.Bowlers(1, 2);
        // The line is reset for each case so nothing from the previous case carries over.
        l = emptyBowlerLine();
        l[BowlerLine::SexCode] = c.sex;
        // The chained assignment gives both the first game and the series the case's score.
        l[BowlerLine::Game1] = l[BowlerLine::ScrSeries] = c.game;
        ClassicRecapOptions o;
        o.printZeroScores = true;
        LinePrinter out;
        PrintClassicRecap(out, recapOf(league, names), o);
        const std::vector<std::string> lines = linesOf(out.text());
        // team 2's block: its heading, then its first slot
        auto heading = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& s) { return s.rfind("[ 2]", 0) == 0; });
        ASSERT_NE(heading, lines.end());
        const std::string next = *(heading + 1);
        if (c.expected)
            EXPECT_EQ(next.substr(1, std::string(c.expected).size()), c.expected) << c.sex;
        else
            EXPECT_EQ(next.substr(1, 8), "Eve East") << c.sex;
    }
}

TEST(ClassicRecap, AsTheyBowledPrintsSubsInTheirSlotAndNoSubsSection) {
    TempFolder folder;
    League league = smallLeague(folder.path());
    bowl(league.Bowlers(1, 1), 150, 160, 170);
    bowl(league.Bowlers(3, 1), 170, 180, 190);
    // Gus bowled in row 2 of team 1 instead of Bob.
    league.Bowlers(2, 1)[BowlerLine::LineupTeam] = 0;
    league.Bowlers(2, 1)[BowlerLine::LineupPos] = 0;
    BowlerLine& gus = league.Subs[1];
    gus[BowlerLine::LineupTeam] = 1;
    // LineupTeam 1 with position 1002 is what puts Gus in row 2 of team 1, as the lines below
    // check.
    gus[BowlerLine::LineupPos] = 1002;
    bowl(gus, 140, 150, 160);
    // Hal has no lineup team, so the as-bowled recap leaves him out completely.
    bowl(league.Subs[2], 100, 100, 100); // bowled for nobody's team this week
    teamTotals(league, 1);
    const RecapNames names = RecapNames::read(folder.path());

    ClassicRecapOptions asBowled;
    // hdcpKind 4 is the as-they-bowled layout, the one RecapOptionsForm stores for kind 3.
    asBowled.hdcpKind = 4;
    LinePrinter out;
    PrintClassicRecap(out, recapOf(league, names), asBowled);
    const std::vector<std::string> lines = linesOf(out.text());
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[2], "[ 1] Team 1                        ");
    EXPECT_EQ(lines[3].substr(0, 10), " Ann Able ");
    EXPECT_EQ(lines[4].substr(0, 13), " Gus Gray[S] ");
    EXPECT_EQ(lines[5].substr(0, 10), " Cal Cole ");
    EXPECT_FALSE(contains(out.text(), "[ Subs ]"));
    EXPECT_FALSE(contains(out.text(), "Hal Hill"));

    // By roster position the sub is listed below the teams, and Bob (no games) is left out.
    LinePrinter byRoster;
    // With default options bowlers are listed by roster, so subs go into the [ Subs ] section
    // below the teams.
    PrintClassicRecap(byRoster, recapOf(league, names), ClassicRecapOptions{});
    EXPECT_TRUE(contains(byRoster.text(), std::string(35, '=') + "[ Subs ]"));
    EXPECT_TRUE(contains(byRoster.text(), " Gus Gray[S]"));
    EXPECT_TRUE(contains(byRoster.text(), " Hal Hill[S]"));
    EXPECT_FALSE(contains(byRoster.text(), "Bob Best"));
}

// Ann (team 1) bowls 150, 160, 170 against team 2's first bowler's 140, 160, 180, and everyone
// else is zero: team 1 wins game 1, game 2 ties, team 2 wins game 3, and both series are 480.
TEST(TrueRecap, MarksEveryGameWonLostOrTieForBothTeamsOfAPair) {
    TempFolder folder;
    League league = smallLeague(folder.path());
    league.constants.setPointsPerSeries(1);
    bowl(league.Bowlers(1, 1), 150, 160, 170);
    bowl(league.Bowlers(1, 2), 140, 160, 180);
    teamTotals(league, 1);
    teamTotals(league, 2);
    const RecapNames names = RecapNames::read(folder.path());
    const std::string text = TrueRecapText(recapOf(league, names));
    const std::vector<std::string> lines = linesOf(text);
    for (const std::string& line : lines)
        if (!line.empty() && line.rfind("                             [", 0) != 0) {
            EXPECT_EQ(line.size(), 70u) << line;
        }

    // Each team's block ends with its result line: game 1 won by team 1, game 2 tied, game 3
    // and the series (480 to 480) ... the series is a tie too.
    std::vector<std::string> results;
    // A team's result line is the one before a blank line, or the last line of the text.
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (i + 1 == lines.size() || lines[i + 1].empty()) results.push_back(lines[i]);
    ASSERT_EQ(results.size(), 2u);
    std::string team1(70, ' '), team2(70, ' ');
    // The word fields end in one column: "Won" at 32 and "Lost" at 31 both end at 34; in game 3
    // they end at 44.
    team1.replace(32, 3, "Won");
    team2.replace(31, 4, "Lost");
    team1.replace(37, 3, "Tie");
    team2.replace(37, 3, "Tie");
    team2.replace(42, 3, "Won");
    team1.replace(41, 4, "Lost");
    // The series result sits at column 67, and here it is a tie for both teams.
    team1.replace(67, 3, "Tie");
    team2.replace(67, 3, "Tie");
    EXPECT_EQ(results[0], team1);
    EXPECT_EQ(results[1], team2);
}

namespace {

// Writes the in-memory league as a week file under the given name in its folder.
void saveWeekFile(const League& league, const std::string& name) {
    test::mustWrite(writeFileAtomic(league.folder / name, writeWeekFile(league, "7.1.01")));
}

// Reads a little-endian 16-bit value: the low byte is at `at` and the high byte at at + 1, so
// bytes 0xF0, 0x03 give 1008.
std::int16_t int16At(const std::string& bytes, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) |
                                     (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// Weeks 1..count of the small league saved as "0NSep0N.Tvl" (and the season start), each week
// with its own games so the weeks can be told apart.
std::vector<std::string> saveSeason(League& league, int count) {
    // The season start file is written before any week is bowled.
    saveWeekFile(league, "00Start.Tvl");
    std::vector<std::string> files;
    for (int w = 1; w <= count; ++w) {
        league.WeekNo = w;
        // The day is the week number, so week 3 is dated 09-03-2026.
        league.DateBowled = "09-0" + std::to_string(w) + "-2026";
        // Week 1's base is 110: Ann (position 1, team 1) bowls 111, 130, 151, which is why her
        // best game after week 1 is 151.
        const float base = 100.0f + 10.0f * static_cast<float>(w);
        for (int t = 1; t <= 2; ++t) {
            for (int p = 1; p <= 3; ++p)
                bowl(league.Bowlers(p, t), base + static_cast<float>(p), base + 20,
                     base + 40 + static_cast<float>(t));
            teamTotals(league, t);
        }
        bowl(league.Subs[1], base, base, base);
        // Week 2's file is named "02Sep02.Tvl".
        const std::string name = "0" + std::to_string(w) + "Sep0" + std::to_string(w) + ".Tvl";
        saveWeekFile(league, name);
        files.push_back(name);
    }
    return files;
}

} // namespace

TEST(RecapsDat, RecordsFollowTheLayoutAndStartClearedEveryTime) {
    TempFolder folder;
    League league = smallLeague(folder.path());
    league.constants.setHighSeriesGames(3);
    // Hal, the last record of each week, prebowled with a handicap; week 2's first record is a
    // team's, which must carry nothing of his.
    BowlerLine& hal = league.Subs[2];
    hal[BowlerLine::PreBowl] = 1;
    hal[BowlerLine::PriorHcp] = 20;
    hal[BowlerLine::SexCode] = 3;
    hal[BowlerLine::BookAvg] = 145;
    hal[BowlerLine::Count2] = 7;
    bowl(hal, 150, 151, 152);
    // Hal's games and prebowl are set once, before the season is saved, so both weeks carry them.
    const std::vector<std::string> files = saveSeason(league, 2);

    const RecapNames names = RecapNames::read(folder.path());
    RecapsBuild build = buildRecaps(folder.path(), files, names, league.constants, false);
    ASSERT_TRUE(build.message.empty()) << build.message;
    // Each week has 2 team records, 6 regular bowlers and 2 subs.
    const std::size_t perWeek = 2 + 6 + 2;
    ASSERT_EQ(build.records.size(), 2 * perWeek);
    const std::string bytes = recapsBytes(build.records);
    ASSERT_EQ(bytes.size(), 2 * perWeek * 111);

    // Hal is the last record of week 1, at index perWeek - 1.
    const std::string halRec = bytes.substr((perWeek - 1) * 111, 111);
    EXPECT_EQ(int16At(halRec, 1), 8 + 1000); // Hal is person record 8
    EXPECT_EQ(int16At(halRec, 3), 1);
    EXPECT_EQ(halRec.substr(5, 30), "Hal Hill" + std::string(22, ' '));
    EXPECT_EQ(halRec.substr(37, 10), "09-01-2026");
    EXPECT_EQ(int16At(halRec, 55), 3);
    EXPECT_EQ(int16At(halRec, 57), 150);
    // Offset 89 holds the scratch series 150 + 151 + 152 = 453; offset 93 adds the handicap of 20
    // for each of the three games, 513.
    EXPECT_EQ(int16At(halRec, 89), 453);          // the three games
    EXPECT_EQ(int16At(halRec, 93), 453 + 3 * 20); // with the handicap of each game
    EXPECT_EQ(int16At(halRec, 95), 20);
    EXPECT_EQ(int16At(halRec, 97), 7); // the copy of element 25
    EXPECT_EQ(halRec.substr(109, 2), "B*");
    // Offset 0 is a zero byte in this record.
    EXPECT_EQ(halRec[0], '\0');

    // Week 2's first record is team 1; the checks below show none of Hal's values reach it.
    const std::string teamRec = bytes.substr(perWeek * 111, 111);
    EXPECT_EQ(int16At(teamRec, 1), 1);
    EXPECT_EQ(int16At(teamRec, 3), 2);
    EXPECT_EQ(teamRec.substr(5, 30), "Team 1" + std::string(24, ' '));
    EXPECT_EQ(teamRec.substr(109, 2), "T ");
    EXPECT_EQ(int16At(teamRec, 55), 0); // no sex code
    for (std::size_t at = 83; at < 87; ++at)
        EXPECT_EQ(teamRec[at], '\0') << "entering average byte " << at;
    for (std::size_t at = 97; at < 109; ++at)
        EXPECT_EQ(teamRec[at], '\0') << "copied element byte " << at;
}

TEST(IndividualRecaps, EveryRunReadsTheWeeksChosenThisTime) {
    TempFolder folder;
    League league = smallLeague(folder.path());
    const std::vector<std::string> files = saveSeason(league, 4);
    const RecapNames names = RecapNames::read(folder.path());
    const std::vector<RecapListEntry> ann = {{false, 1001, "Ann Able     "}};

    // Each run has its own prompter and output, and returns the text file that run printed.
    auto run = [&](std::vector<std::string> weeks) {
        ScriptedPrompter prompter;
        ReportOutput output(folder.path());
        IndividualRecapRun r = RunIndividualRecaps(folder.path(), league.constants, weeks, ann,
                                                   IndividualRecapOptions{}, prompter, output);
        EXPECT_TRUE(r.printed);
        EXPECT_TRUE(prompter.messages().empty());
        return *readWholeFile(output.textPath());
    };
    const std::string first = run({files[0], files[1], files[2]});
    const std::string second = run({files[1], files[2], files[3]});
    // The first run read weeks 1 to 3 and the second weeks 2 to 4, so each shows only its own
    // dates.
    EXPECT_TRUE(contains(first, "\r\n09-01 ") && !contains(first, "\r\n09-04 "));
    EXPECT_TRUE(contains(second, "\r\n09-04 ") && !contains(second, "\r\n09-01 "));
    // The week count of the last run is kept both in the league's constants and in the stored
    // constants.
    EXPECT_EQ(league.constants.RecapFileCount(), 3);
    EXPECT_EQ(ReadConstants(folder.path()).constants.RecapFileCount(), 3);
    // The recaps file then holds only the last run: 3 weeks of 10 records of 111 bytes, 3330
    // bytes.
    EXPECT_EQ(readWholeFile(folder.path() / RecapsFileName)->size(), 3u * 10 * 111);
}

TEST(IndividualRecaps, PeopleOfTheSameNameGetASheetEach) {
    TempFolder folder;
    League league = LeagueBuilder(folder.path())
                        .teams(2, 2)
                        .person(1, 1, {"Pat", "Page", 1, 150})
                        .person(2, 1, {"Pat", "Page", 2, 150})
                        .build();
    league.constants.setGamesPerSession(3);
    league.DateBowled = "09-01-2026";
    bowl(league.Bowlers(1, 1), 101, 102, 103);
    bowl(league.Bowlers(1, 2), 201, 202, 203);
    saveWeekFile(league, "01Sep01.Tvl");
    const RecapNames names = RecapNames::read(folder.path());
    const std::vector<RecapListEntry> list = individualRecapList(league, names, false);
    // Two team entries come before the four person entries, so the two Pat Pages are at indexes 2
    // and 4.
    ASSERT_EQ(list.size(), 2u + 4u);
    EXPECT_EQ(list[2].text, "Pat Page     ");
    EXPECT_EQ(list[4].text, "Pat Page     ");
    // Distinct record numbers are what keep the two sheets apart despite the same name.
    ASSERT_NE(list[2].rcRecNo, list[4].rcRecNo);

    RecapsBuild build = buildRecaps(folder.path(), {"01Sep01.Tvl"}, names, league.constants, false);
    LinePrinter out;
    PrintIndividualRecaps(out, build.records, {list[2], list[4]}, league.constants, {});
    const std::string text = out.text();
    // The sheets come in the chosen order: the first Pat's 101 game before the second Pat's 201.
    const std::size_t firstSheet = text.find("101 ");
    const std::size_t secondSheet = text.find("201 ");
    ASSERT_NE(firstSheet, std::string::npos);
    ASSERT_NE(secondSheet, std::string::npos);
    EXPECT_LT(firstSheet, secondSheet);
    EXPECT_TRUE(contains(text, "\f") || contains(text, std::string(PageBreakText)));
}

TEST(IndividualRecaps, WeeksPrintNewestFirstWithTheHighsAsTheyStoodThen) {
    TempFolder folder;
    League league = smallLeague(folder.path());
    league.constants.setHighSeriesGames(3);
    std::vector<std::string> files = saveSeason(league, 3);
    // Week 2 holds Ann's best game; week 3 was not bowled by her.
    const RecapNames names = RecapNames::read(folder.path());
    RecapsBuild build = buildRecaps(folder.path(), files, names, league.constants, false);
    ASSERT_TRUE(build.message.empty());
    for (RecapRecord& r : build.records) {
        if (r.isTeam() || r.RcRecNo() != 1001) continue;
        // Offset 57 holds the first game, so Ann's week-2 record gets a 250 game.
        if (r.RcWeek() == 2) r.setInt(57, 250);
        if (r.RcWeek() == 3) {
            // The six two-byte values from offset 57 and the series fields are zeroed so week 3
            // reads as not bowled by Ann.
            for (int g = 0; g < 6; ++g)
                r.setInt(57 + 2 * g, 0);
            r.setRcSeries(0);
            r.setRcSerN(0);
            r.setRcHcpSerN(0);
        }
    }
    const RecapListEntry ann{false, 1001, "Ann Able     "};
    IndividualRecapOptions o;
    o.scratchHighs = true;
    LinePrinter out;
    PrintIndividualRecaps(out, build.records, {ann}, league.constants, o);
    std::vector<std::string> weeks;
    for (const std::string& line : linesOf(out.text()))
        if (line.size() > 5 && line.rfind("09-0", 0) == 0) weeks.push_back(line);
    ASSERT_EQ(weeks.size(), 3u);
    EXPECT_EQ(weeks[0].substr(0, 5), "09-03");
    EXPECT_EQ(weeks[2].substr(0, 5), "09-01");
    // the best game so far: 151 after week 1, 250 from week 2 on
    EXPECT_EQ(weeks[2].substr(70, 4), " 151");
    EXPECT_EQ(weeks[1].substr(70, 4), " 250");
    EXPECT_EQ(weeks[0].substr(70, 4), " 250");
    // the final average is the newest week's (140 after three weeks, 130 after the first)
    for (const std::string& line : linesOf(out.text()))
        if (line.rfind("Entering Avg", 0) == 0) {
            // Ann entered at 150 and ends at 140, so the change column shows -10.
            EXPECT_EQ(line.substr(17, 3), "150");
            EXPECT_EQ(line.substr(39, 3), "140");
            EXPECT_EQ(line.substr(72, 4), " -10");
        }

    // With ignoreNotBowled the unbowled week 3 disappears and week 2 stays.
    o.ignoreNotBowled = true;
    LinePrinter bowledOnly;
    PrintIndividualRecaps(bowledOnly, build.records, {ann}, league.constants, o);
    EXPECT_FALSE(contains(bowledOnly.text(), "\r\n09-03"));
    EXPECT_TRUE(contains(bowledOnly.text(), "\r\n09-02"));
}

TEST(IndividualRecaps, FilesThatCannotBeReadStopTheRunWithTheirMessage) {
    TempFolder folder;
    League league = smallLeague(folder.path());
    std::vector<std::string> files = saveSeason(league, 1);
    // An empty week file is reported as incomplete; the "OLD,FORMAT" one gets the not-converted
    // message.
    test::mustWrite(writeFileAtomic(folder.path() / "02Sep02.Tvl", ""));
    test::mustWrite(writeFileAtomic(folder.path() / "03Sep03.Tvl", "OLD,FORMAT\r\n"));
    // A stale recaps file is put in place to see what a failed run does with it.
    test::mustWrite(writeFileAtomic(folder.path() / RecapsFileName, "stale"));
    const std::vector<RecapListEntry> ann = {{false, 1001, "Ann Able     "}};

    struct Case {
        std::vector<std::string> files;
        std::vector<RecapListEntry> chosen;
        std::string message;
        bool notice;
    };
    const Case cases[] = {
        {{files[0], "02Sep02.Tvl"},
         ann,
         "02Sep02.Tvl is not complete and needs to be re entered or deleted.",
         true},
        {{files[0], "03Sep03.Tvl"}, ann, RecapNotConvertedMessage, false},
        {{files[0]}, {}, NoRecapSelectionMessage, false},
    };
    for (const Case& c : cases) {
        ScriptedPrompter prompter;
        ReportOutput output(folder.path());
        IndividualRecapRun r = RunIndividualRecaps(folder.path(), league.constants, c.files,
                                                   c.chosen, {}, prompter, output);
        EXPECT_FALSE(r.printed);
        EXPECT_EQ(r.showNotice, c.notice);
        ASSERT_EQ(prompter.messages().size(), 1u);
        EXPECT_EQ(prompter.messages()[0], c.message);
        // Only the incomplete file writes a notice to the output, telling the user to re-enter
        // that week's scores.
        if (c.notice) {
            const std::string notice = *readWholeFile(output.textPath());
            EXPECT_TRUE(contains(notice, "re enter the scores for 02Sep02.Tvl.\r\n"));
        }
        if (!c.chosen.empty()) {
            // When a person was chosen, a failed run leaves no recaps file behind, not even the
            // stale one.
            EXPECT_FALSE(existsInFolder(folder.path(), RecapsFileName));
        }
    }
}

TEST(Recaps, PrintoutsLeaveTheOpenLeagueAndItsWeekFilesAsTheyWere) {
    TempFolder folder;
    League league = smallLeague(folder.path());
    std::vector<std::string> files = saveSeason(league, 2);
    // The prebowl flag is set after the week files are saved, so the snapshot below differs from
    // those files and must stay as it is.
    league.Bowlers(1, 1)[BowlerLine::PreBowl] = 1;
    const std::string before = writeWeekFile(league, "7.1.01");
    std::vector<std::string> filesBefore;
    for (const std::string& f : files)
        filesBefore.push_back(*readWholeFile(folder.path() / f));

    const RecapNames names = RecapNames::read(folder.path());
    ReportOutput output(folder.path());
    ClassicRecapOptions o;
    o.hdcpKind = 4;
    ASSERT_TRUE(WriteClassicRecap(output, recapOf(league, names), o, "7.1.01"));
    ASSERT_TRUE(WriteTrueRecap(output, recapOf(league, names)));
    ScriptedPrompter prompter;
    IndividualRecapOptions io;
    // Selective runs are the ones that drop the recaps data file after printing.
    io.selective = true;
    EXPECT_TRUE(RunIndividualRecaps(folder.path(), league.constants, files,
                                    individualRecapList(league, names, false), io, prompter, output)
                    .printed);
    EXPECT_EQ(writeWeekFile(league, "7.1.01"), before);
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(*readWholeFile(folder.path() / files[i]), filesBefore[i]);
    // "Selective" drops the data file once the sheets are printed
    EXPECT_FALSE(existsInFolder(folder.path(), RecapsFileName));
}

TEST(Recaps, SeasonStartIsLeftOutOfTheWeeksAndALeftoverRenameIsPutBack) {
    TempFolder folder;
    // The contents are a placeholder; only the file names matter to these calls.
    for (const char* name : {"01Sep01.Tvl", "02Sep08.tvl", "XXStart.Swl"})
        test::mustWrite(writeFileAtomic(folder.path() / name, "TV"));
    // An empty message comes back once XXStart.Swl has been renamed back to 00Start.Tvl.
    EXPECT_EQ(restoreSeasonStartFile(folder.path()), "");
    EXPECT_TRUE(fs::exists(folder.path() / "00Start.Tvl"));
    EXPECT_FALSE(fs::exists(folder.path() / "XXStart.Swl"));
    // The season start is left out, and the lowercase ".tvl" week file is listed too.
    EXPECT_EQ(recapWeekFiles(folder.path()),
              (std::vector<std::string>{"01Sep01.Tvl", "02Sep08.tvl"}));
}

TEST(RecapOptionsForm, OkStoresEveryBoxAndAsTheyBowledSetsTheBowlingOrder) {
    LeagueConstants c;
    InitConstants(c);
    c.setRecapHdcpKind(0);
    c.setRecapTeamScratchTotals(5);
    c.setRecapWeeklyHighs(0);
    c.setMatchPointSystem(1);
    RecapOptionsForm f = RecapOptionsForm::fromConstants(c);
    EXPECT_EQ(f.kind, 0);
    EXPECT_FALSE(f.scratchTotals);
    // The weekly highs box is checked even though the stored value is 0.
    EXPECT_TRUE(f.weeklyHighs); // starts checked whatever was stored
    // Match wins are offered because the match point system is 1.
    EXPECT_TRUE(f.matchWinsEnabled);

    f.kind = 3;
    f.printZeroScores = f.byTeamNumber = true;
    f.matchWinsToDate = true;
    f.bypass = true;
    // The form differs from the constants before storing and matches them after, as the last check
    // shows.
    EXPECT_TRUE(f.changesWeekData(c));
    f.store(c);
    // Kind 3 on the form is stored as handicap kind 4 and switches the bowling order to 1.
    EXPECT_EQ(c.RecapHdcpKind(), 4);
    EXPECT_EQ(c.BowlingOrder(), 1);
    EXPECT_EQ(c.RecapPrintFlags(), 3);
    EXPECT_EQ(c.RecapTeamScratchTotals(), 0);
    EXPECT_EQ(c.RecapWeeklyHighs(), 1);
    EXPECT_EQ(c.RecapBypass(), 1);
    const ClassicRecapOptions o = f.printOptions();
    EXPECT_EQ(o.hdcpKind, 4);
    EXPECT_TRUE(o.printZeroScores && o.byTeamNumber && o.matchWinsToDate);
    EXPECT_FALSE(f.changesWeekData(c));
}

namespace {

// The small posted league's weeks 1 and 2 as week files, and a third week made from the second:
// every regular two pins better in each game, and Maria Novak (sub 1) bowling for team 3 in
// place of its third bowler.
std::vector<std::string> smallLeagueSeason(League& league) {
    const fs::path folder = league.folder;
    std::vector<std::string> files = {"01Sep05.Tvl", "02Sep12.Tvl", "03Sep19.Tvl"};
    {
        TempFolder first;
        // Week 1 is built in its own folder with only one week posted, then written into this
        // league's folder.
        League week1 = test::buildSmallLeague(first.path(), 1);
        test::mustWrite(writeFileAtomic(folder / files[0], writeWeekFile(week1, "7.1.01")));
    }
    saveWeekFile(league, files[1]);
    league.WeekNo = 3;
    league.DateBowled = "09-19-2024";
    for (int t = 1; t <= league.NumTeams; ++t) {
        TeamLine& team = league.Teams[t];
        for (int g = 0; g < 3; ++g)
            team[TeamLine::Game1 + g] = 0;
        team[TeamLine::ScrSeries] = 0;
        for (int p = 1; p <= 3; ++p) {
            BowlerLine& b = league.Bowlers(p, t);
            // Team 3's third bowler is taken out of the lineup with zero games, so Maria bowls in
            // that slot.
            if (t == 3 && p == 3) {
                b[BowlerLine::LineupTeam] = b[BowlerLine::LineupPos] = 0;
                for (int g = 0; g < 3; ++g)
                    b[BowlerLine::Game1 + g] = 0;
                b[BowlerLine::ScrSeries] = 0;
                continue;
            }
            // The old games are read as arguments before bowl() overwrites them, so each game is
            // the week-2 game plus 2.
            bowl(b, b[BowlerLine::Game1] + 2, b[BowlerLine::Game2] + 2, b[BowlerLine::Game3] + 2);
        }
    }
    BowlerLine& maria = league.Subs[1];
    maria[BowlerLine::LineupTeam] = 3;
    // Position 1003 with team 3 puts Maria in row 3.
    maria[BowlerLine::LineupPos] = 1003;
    bowl(maria, 151, 139, 162);
    for (int t = 1; t <= league.NumTeams; ++t) {
        TeamLine& team = league.Teams[t];
        for (int g = 0; g < 3; ++g) {
            float sum = 0;
            for (int p = 1; p <= 3; ++p)
                sum += league.Bowlers(p, t)[BowlerLine::Game1 + g];
            // Maria is not in a roster slot, so her games are added to team 3's sums here.
            if (t == 3) sum += maria[BowlerLine::Game1 + g];
            team[TeamLine::Game1 + g] = sum;
            team[TeamLine::ScrSeries] += sum;
        }
        team[TeamLine::PinsScr] += team[TeamLine::ScrSeries];
        team[TeamLine::GamesBowled] += 3;
    }
    saveWeekFile(league, files[2]);
    return files;
}

} // namespace

TEST(RecapGoldens, ClassicRecapOfTheSmallLeagueInTwoOptionSets) {
    TempFolder folder;
    League league = test::buildSmallLeague(folder.path());
    league.constants.setRecapWeeklyHighs(1);
    league.constants.setHasAdultMales(1);
    league.constants.setHasAdultFemales(1);
    const RecapNames names = RecapNames::read(folder.path());

    ReportOutput out(folder.path());
    ScriptedPrompter prompter;
    const ClassicRecapOptions standard = ClassicRecapOptions::fromConstants(league.constants);
    ASSERT_TRUE(WriteClassicRecap(out, recapOf(league, names), standard, "7.1.01"));
    // The golden text and RTF files are only complete after finishReport.
    ASSERT_TRUE(out.finishReport(prompter));
    test::expectGolden("reports/recap-classic-small.txt", *readWholeFile(out.textPath()));
    test::expectGolden("reports/recap-classic-small.rtf", *readWholeFile(out.rtfPath()));

    ClassicRecapOptions asBowled;
    asBowled.hdcpKind = 4;
    asBowled.byTeamNumber = true;
    asBowled.printZeroScores = true;
    asBowled.scratchTotals = true;
    asBowled.matchWinsToDate = true;
    // The second option set prints without the weekly highs section.
    league.constants.setRecapWeeklyHighs(0);
    test::expectGolden("reports/recap-classic-small-asbowled.txt",
                       ClassicRecapText(recapOf(league, names), asBowled, "7.1.01"));
}

TEST(RecapGoldens, TrueRecapOfTheSmallLeague) {
    TempFolder folder;
    League league = test::buildSmallLeague(folder.path());
    const RecapNames names = RecapNames::read(folder.path());
    // The first golden assumes a handicapped team method, 2 or above.
    ASSERT_GE(league.constants.TeamHdcpMethod(), 2);
    test::expectGolden("reports/recap-true-small.txt", TrueRecapText(recapOf(league, names)));
    // scratch team totals, no series points
    league.constants.setTeamHdcpMethod(1);
    league.constants.setPointsPerSeries(0);
    test::expectGolden("reports/recap-true-small-scratch.txt",
                       TrueRecapText(recapOf(league, names)));
}

TEST(RecapGoldens, IndividualSheetsOfATeamAndASubOverThreeWeeks) {
    TempFolder folder;
    League league = test::buildSmallLeague(folder.path());
    const std::vector<std::string> files = smallLeagueSeason(league);
    const RecapNames names = RecapNames::read(folder.path());
    const std::vector<RecapListEntry> list = individualRecapList(league, names, false);
    auto find = [&](std::string_view name) {
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const RecapListEntry& e) { return TrimName(e.text) == name; });
        EXPECT_NE(it, list.end()) << name;
        return *it;
    };
    // the BLIND placeholder is not offered
    EXPECT_EQ(std::count_if(list.begin(), list.end(),
                            [](const RecapListEntry& e) { return e.text.rfind("BLIND", 0) == 0; }),
              0);
    ScriptedPrompter prompter;
    ReportOutput out(folder.path());
    IndividualRecapOptions o;
    o.showPrebowls = true;
    const IndividualRecapRun run =
        RunIndividualRecaps(folder.path(), league.constants, files,
                            {find("Split Happens"), find("Maria Novak")}, o, prompter, out);
    ASSERT_TRUE(run.printed);
    ASSERT_TRUE(out.finishReport(prompter));
    test::expectGolden("reports/recap-individual-small.txt", *readWholeFile(out.textPath()));
}

TEST(RecapWeeklyHighs, TiesJoinNamesAndOneBowlerNeverTiesWithHimself) {
    struct Case {
        std::vector<std::pair<float, std::string>> offers;
        std::string printed;
        float value;
    };
    // Ties join names with "+": two long names are each cut to 9 characters, three short names
    // still fit, three long ones print "Too Many to Print". A negative offer is ignored, and a
    // single name is cut to 22 characters.
    const Case cases[] = {
        {{{200, "Alice Archer"}, {210, "Bruno Baptiste"}}, "Bruno Baptiste", 210},
        {{{210, "Alice Archer"}, {210, "Bruno Baptiste"}}, "Alice Arc+Bruno Bap", 210},
        {{{210, "Al"}, {210, "Bo"}, {210, "Cy"}}, "Al+Bo+Cy", 210},
        {{{210, "Alice Archer"}, {210, "Bruno Baptiste"}, {210, "Carla Castro"}},
         "Too Many to Print",
         210},
        {{{-5, "Alice Archer"}}, "", 0},
        {{{180, "Maximilian Alexander Worthington"}}, "Maximilian Alexander W", 180},
    };
    for (const Case& c : cases) {
        WeeklyHigh high;
        for (const auto& [v, name] : c.offers)
            high.offer(v, name);
        EXPECT_EQ(high.printedNames(), c.printed);
        EXPECT_EQ(high.value, c.value);
    }

    // The week: Alice rolls 200 twice, Bruno (her class) once; she alone holds the high game.
    TempFolder folder;
    League league = smallLeague(folder.path());
    // Ann rolls 200 in two games; she alone holds her class's high game, with no tie with herself.
    bowl(league.Bowlers(1, 1), 200, 200, 150); // Ann Able, class 2
    // Bowlers(1, 2) is team 2's first slot, Dee; her 190 is below Ann's 200 in class 2.
    bowl(league.Bowlers(1, 2), 190, 120, 130); // Dee Dunn, class 2
    bowl(league.Bowlers(2, 2), 230, 120, 130); // Eve East, junior girl
    const RecapNames names = RecapNames::read(folder.path());
    const WeeklyHighsTable t = weeklyHighs(league, league.constants, names);
    EXPECT_EQ(t.byClass[2][0].names, "Ann Able");
    EXPECT_EQ(t.byClass[4][0].names, "Eve East");
    LinePrinter out;
    PrintWeeklyHighs(out, league, league.constants, names);
    // the junior group follows the adults' because a junior has a high game
    EXPECT_NE(out.text().find("Eve East"), std::string::npos);
}
