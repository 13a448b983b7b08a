/*
 * Tests the team captains listing and the nickname listing by printing a small league built in a
 * temporary folder and comparing the output line by line. Each expected row is built with
 * placed(), which writes texts at given columns into an 80-wide LineBuffer. placed() and
 * trimmedLines() both drop trailing blanks, so only the visible text is compared. Person records
 * are changed through edit() before RecapNames::read is called, so the printouts see the new
 * captain flags, nicknames and phones.
 */
#include "reports/LeagueListings.h"

#include <functional>

#include <gtest/gtest.h>

#include "print/ReportText.h"
#include "store/LeagueRecords.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"

namespace tolvane {
namespace {

// Builds one expected report row: each text goes at its column in an 80-wide line, and the blanks
// after the last text are cut.
std::string placed(std::initializer_list<std::pair<int, std::string_view>> items) {
    LineBuffer line(80);
    for (const auto& [column, text] : items)
        line.put(column, text);
    std::string out = line.text();
    // On an all-blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is
    // the empty string.
    return out.substr(0, out.find_last_not_of(' ') + 1);
}

std::vector<std::string> trimmedLines(const std::string& text) {
    std::vector<std::string> lines = splitLines(text);
    for (std::string& l : lines)
        l = l.substr(0, l.find_last_not_of(' ') + 1);
    return lines;
}

// Reads one person record by record number, lets the caller change the copy, and writes it back,
// since the reports read names and phones from the stored records rather than from the League.
void edit(const fs::path& folder, int recNo, const std::function<void(BowlrRec&)>& change) {
    BowlrRec rec = GetBowlerRec(folder, recNo);
    change(rec);
    test::mustWrite(PutBowlerRec(folder, recNo, rec));
}

TEST(TeamCaptains, TwoCaptainsAndATeamWithout) {
    test::TempFolder folder;
    League league = test::LeagueBuilder(folder.path()).teams(2, 3).build();
    // Team 1: positions 1 and 3 are captains; team 2 has none.
    edit(folder.path(), 1, [](BowlrRec& r) {
        r.setCaptain(1);
        r.setPhone("555-0101");
    });
    edit(folder.path(), 3, [](BowlrRec& r) {
        r.setCaptain(1);
        r.setPhone("(555) 201-3316");
    });
    const std::vector<std::string> lines =
        trimmedLines(PrintTeamCaptains(league, league.constants, RecapNames::read(folder.path())));
    // Seven lines: title, a blank line, column heads, the rule, two captain rows for team 1 and
    // one row for team 2.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], std::string(29, ' ') + "Listing of Team Captains");
    EXPECT_EQ(
        lines[2],
        placed({{1, "Team No."}, {10, "Team Name"}, {35, "Bowler's Name"}, {67, "Phone Number"}}));
    EXPECT_EQ(lines[3], std::string(79, '='));
    // Phone numbers end in the same column: "555-0101" starts at 71 and "(555) 201-3316" at 65,
    // both ending at 78.
    EXPECT_EQ(lines[4], placed({{3, "1"}, {5, "Team 1"}, {35, "Bowler 1-1"}, {71, "555-0101"}}));
    // A second captain of the same team prints only name and phone, with no team number or name.
    EXPECT_EQ(lines[5], placed({{35, "Bowler 1-3"}, {65, "(555) 201-3316"}}));
    // A team with no captain still gets a row, with a placeholder in place of the name.
    EXPECT_EQ(lines[6], placed({{3, "2"}, {5, "Team 2"}, {35, "No Captain Assigned"}}));
}

TEST(NicknameListing, NamesFiguresPlaceholdersAndSubs) {
    test::TempFolder folder;
    test::LeagueBuilder builder(folder.path());
    builder.teams(1, 3);
    // Position 2 of team 1 is the BLIND placeholder, which the listing must skip.
    builder.person(1, 2, {"BLIND", "", 1, 0});
    builder.sub({"Hidden", "Sub", 2, 120});
    builder.sub({"Ann", "Lee", 2, 133.5f});
    League league = builder.build();
    league.constants.setMaleHdcpPct(0.8f);
    league.constants.setAvgDecimals(0);
    league.constants.setTopAvgDecimals(2);
    edit(folder.path(), 1, [](BowlrRec& r) {
        r.setMidInit("Q");
        r.setNickname("Ace");
        r.setPhone("555-0101");
    });
    BowlerLine& b = league.Bowlers(1, 1);
    b[BowlerLine::BookAvg] = 148;
    b[BowlerLine::Games] = 9;
    b[BowlerLine::CurHcp] = 40;
    b[BowlerLine::CurAvg] = 151.6f;
    b[BowlerLine::TotalPins] = 1365;
    // Sub 1 is marked hidden; sub 2's current average is set to 133.5 to check decimals.
    league.Subs[1][BowlerLine::Hidden] = 1;
    league.Subs[2][BowlerLine::CurAvg] = 133.5f;

    const std::vector<std::string> lines = trimmedLines(
        PrintNicknameListing(league, league.constants, RecapNames::read(folder.path())));
    // Ten lines: headings, team 1's block of two listed bowlers, a blank line, the Subs banner and
    // the one visible sub.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[1], placed({{1, "Bowler's"}, {45, "Entering"}, {54, "Games"}, {75, "Total"}}));
    EXPECT_EQ(lines[2], placed({{1, "Name"},
                                {32, "Phone Number"},
                                {45, "Average"},
                                {54, "Bowled"},
                                {61, "Hndcp"},
                                {67, "Average"},
                                {75, "Pins"}}));
    EXPECT_EQ(lines[4], placed({{1, "1."}, {5, "Team 1"}}));
    // First name, initial, the nickname in parentheses, last name; the average in whole pins.
    EXPECT_EQ(lines[5], placed({{1, "Bowler Q (Ace)  1-1"},
                                {36, "555-0101"},
                                {48, "148"},
                                {58, "9"},
                                {63, "40"},
                                {71, "152"},
                                {76, "1365"}}));
    // The BLIND placeholder is left out.
    EXPECT_EQ(lines[6].substr(0, 10), "Bowler 1-3");
    EXPECT_EQ(lines[7], "");
    // The banner is 37 + 6 + 37 = 80 characters wide.
    EXPECT_EQ(lines[8], std::string(37, '=') + "[Subs]" + std::string(37, '='));
    // The hidden sub is left out; the subs' averages follow the top-average decimals.
    EXPECT_EQ(lines[9].substr(0, 7), "Ann Lee");
    EXPECT_EQ(lines[9].substr(67, 6), "133.50");
}

} // namespace
} // namespace tolvane
