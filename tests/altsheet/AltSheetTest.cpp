/*
 * Tests the alternate standing sheet from its menu file to the printed result. The AltMenu tests
 * parse menu bytes, write and reread Menu.Tvk, and check toggling and moving lines. The section
 * tests build a small WeekState, LeagueConstants and SheetNames by hand and check single printed
 * columns. The whole-sheet tests build a league in a temporary folder, then compare output with
 * golden files or check the outcome and the order in which the option steps are called.
 */
#include "altsheet/AltStandingSheet.h"

#include <gtest/gtest.h>

#include "altsheet/AltSections.h"
#include "print/ReportText.h"
#include "reports/SheetNames.h"
#include "reports/TeamStandings.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "support/GoldenFile.h"
#include "support/LeagueBuilder.h"
#include "support/SmallLeague.h"

namespace tolvane {
namespace {

// The version text that every sheetOf run hands to PrintAltStandingSheet.
constexpr const char* Version = "7.1.01";

// ---- Menu.Tvk ---------------------------------------------------------------------------------

TEST(AltMenu, FileRoundTripsByteForByte) {
    // Selected lines start with '>', and bytes() must give back the parsed text exactly, line
    // breaks included.
    const std::string bytes = ">Print Heading, League Name etc\r\n>  Print Standings2\r\n"
                              "Print Subs\r\n>Print Something Else\r\n";
    const AltMenu menu = AltMenu::parse(bytes);
    EXPECT_EQ(menu.bytes(), bytes);
    EXPECT_EQ(menu.selectedItems(), (std::vector<AltItem>{AltItem::Heading, AltItem::Standings2}));
    EXPECT_EQ(menu.selectedCount(), 2); // ">  P" is not counted; an unknown ">P" line is

    test::TempFolder folder;
    // The folder starts empty, so there is no Menu.Tvk to read yet.
    EXPECT_FALSE(readAltMenu(folder.path()));
    // An empty message from writeAltMenu means the write succeeded; otherwise the test stops here.
    ASSERT_EQ(writeAltMenu(folder.path(), menu), "");
    EXPECT_EQ(readWholeFile(folder.path() / "Menu.Tvk"), bytes);
    EXPECT_EQ(readAltMenu(folder.path()), menu);

    // The defaults hold one unselected line per AltItem, in a fixed order where index 5 is the
    // counts line.
    const AltMenu defaults = AltMenu::defaults();
    ASSERT_EQ(defaults.size(), AltItemCount);
    EXPECT_EQ(defaults.lines()[5], "Print 175, 200, 450, 500, 600, 700's");
    EXPECT_TRUE(defaults.selectedItems().empty());
}

TEST(AltMenu, ToggleRegroupsKeepingEachGroupsOrder) {
    // Toggling the unselected Standings1 at index 2 prefixes '>' and lifts it above the others, so
    // its new index 0 comes back.
    AltMenu three = AltMenu::parse("Print Lane Schedule\r\nPrint Subs\r\nPrint Standings1\r\n");
    EXPECT_EQ(three.toggle(2), 0);
    EXPECT_EQ(three.lines(),
              (std::vector<std::string>{">Print Standings1", "Print Lane Schedule", "Print Subs"}));

    AltMenu menu = AltMenu::parse(">A\r\n>B\r\nC\r\nD\r\nE\r\n");
    EXPECT_EQ(menu.toggle(4), 2); // joins the selected lines after them; C and D keep their order
    EXPECT_EQ(menu.lines(), (std::vector<std::string>{">A", ">B", ">E", "C", "D"}));
    EXPECT_EQ(menu.toggle(0), 2); // deselected: ">" gone, first of the others
    EXPECT_EQ(menu.lines(), (std::vector<std::string>{">B", ">E", "A", "C", "D"}));
    AltMenu blanks = AltMenu::parse(">   Print Subs\r\n");
    // Deselecting drops the blanks after '>' as well as the marker itself.
    blanks.toggle(0);
    EXPECT_EQ(blanks.lines()[0], "Print Subs");
}

TEST(AltMenu, MovesStopAtTheEnds) {
    // Each move returns the line's new index; at either end the index comes back unchanged.
    AltMenu menu = AltMenu::parse("A\r\nB\r\nC\r\nD\r\n");
    EXPECT_EQ(menu.moveUp(0), 0);
    EXPECT_EQ(menu.moveDown(3), 3);
    EXPECT_EQ(menu.moveDown(1), 2);
    EXPECT_EQ(menu.lines(), (std::vector<std::string>{"A", "C", "B", "D"}));
    // From A, C, B, D, moveTop(3) gives D, A, C, B, and moveBottom(1) then sends A to the end.
    EXPECT_EQ(menu.moveTop(3), 0);
    EXPECT_EQ(menu.moveBottom(1), 3);
    EXPECT_EQ(menu.lines(), (std::vector<std::string>{"D", "C", "B", "A"}));
}

// ---- The sections -----------------------------------------------------------------------------

TEST(AltSections, Standings2LineStandsAtItsColumns) {
    WeekState week;
    week.NumTeams = 1;
    // One team starts on lane 11, which the expected line shows as "11:".
    week.StartLane = 11;
    week.Teams[1][TeamLine::RecNo] = 1;
    TeamStandings s;
    s.teams = {1};
    // The standings text: NUM, NAME (22), W1, L1, then the one-pair tail (PCT, PINS, GMS, ...).
    s.lines = {"   1 " + leftJustify("Alley Cats", 22) + " 12.5" + " " + "  3.5" + "     " +
               " .781" + "   " + "  4321" + "  12" + "  180"};
    SheetNames names;
    names.setTeamName(1, "A Team With A Very Long Name");
    const std::string text = PrintStandings2(week, s, {0, 1}, names);
    const std::vector<std::string> lines = splitLines(text);
    ASSERT_EQ(lines.size(), 2u);
    // Place, team number (3-4), blank and 19 of the name (8), W1 (33), L1 (39), PINS (46), lane
    // (53), next week's team (56) and its name cut to 21 (59).
    EXPECT_EQ(lines[0], "  1   1 Alley Cats" + std::string(14, ' ') +
                            " 12.5   3.5    4321 11: 1 A Team With A Very Lo");
    // Only the one team line is printed; the second element is empty.
    EXPECT_EQ(lines[1], "");
}

// Shared rules for the counts tests: six thresholds, with the 500 one set to 0.
LeagueConstants countsRules() {
    LeagueConstants c;
    c.setCountGameA(175);
    c.setCountGameB(200);
    c.setCountSeriesA(450);
    c.setCountSeriesB(0); // a threshold of 0 drops its heading number and its column
    c.setCountSeriesC(600);
    c.setCountSeriesD(700);
    c.setAltNextToName(2);
    c.setAltHighGameColumn(1);
    return c;
}

WeekState countsWeek() {
    WeekState week;
    week.NumTeams = 2;
    week.BowlersPerTeam = 2;
    // Arguments are team, position, record number, average and total pins; every bowler gets 30
    // games, handicap 12 and the same counts.
    auto set = [&week](int t, int p, int recNo, float avg, float pins) {
        BowlerLine& b = week.Bowlers(p, t);
        b[BowlerLine::RecNo] = static_cast<float>(recNo);
        b[BowlerLine::CurAvg] = avg;
        b[BowlerLine::TotalPins] = pins;
        b[BowlerLine::Games] = 30;
        b[BowlerLine::CurHcp] = 12;
        b[BowlerLine::Count1] = 1;
        b[BowlerLine::Count4] = 9; // under the threshold of 0: never printed
        b[BowlerLine::Count5] = 2;
    };
    week.Teams[1][TeamLine::RecNo] = 1;
    week.Teams[2][TeamLine::RecNo] = 2;
    set(1, 1, 1, 180, 5040);
    set(1, 2, 2, 150, 4500);
    set(2, 1, 3, 180.5f, 5400);
    set(2, 2, 4, 0, 0); // VACANT: left out
    return week;
}

// Names are keyed by record number; bowler 2's name is too long for the name column and wraps.
SheetNames countsNames() {
    SheetNames names;
    names.setTeamName(1, "Alley Cats");
    names.setTeamName(2, "Pin Pals");
    names.setBowlerName(1, "Ann Lee");
    names.setBowlerName(2, "Bartholomew Maximilian Long");
    names.setBowlerName(3, "Cy Ray");
    names.setBowlerName(4, "Vacant Female");
    return names;
}

TEST(AltSections, CountsHeadingDropsThresholdsOfZero) {
    const std::vector<std::string> lines = splitLines(PrintCountsHeader(countsRules()));
    ASSERT_EQ(lines.size(), 2u);
    // Columns run four wide from position 55, and the 500 slot stays as blanks, so the heading is
    // 79 characters long, the length of the rule below.
    EXPECT_EQ(lines[0],
              "Bowlers               Hndcp Gms Ser  Pins Avg H.G. H.S. 175 200 450     600 700");
    EXPECT_EQ(lines[1], std::string(79, '='));
}

TEST(AltSections, CountsInAverageOrderMoveWholeEntries) {
    const LeagueConstants c = countsRules();
    // Vacant bowler 4 is dropped, the long name takes a line of its own and its figures follow on
    // the next one.
    const std::vector<std::string> lines = splitLines(PrintCounts(countsWeek(), c, countsNames()));
    // 180 with 5400 pins before 180 with 5040; the wrapped long name stays with its figures.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].substr(0, 6), "Cy Ray");
    // Pins end at column 41, so the five characters from 36 hold the right-aligned total.
    EXPECT_EQ(lines[0].substr(36, 5), " 5400");
    EXPECT_EQ(lines[1].substr(0, 7), "Ann Lee");
    EXPECT_EQ(lines[2], "Bartholomew Maximilian Long");
    EXPECT_EQ(lines[3].substr(36, 5), " 4500");
    EXPECT_EQ(lines[4], "");
    // Count5 (600s) is printed in the fourth count column, Count4 not at all.
    EXPECT_EQ(lines[1].substr(55), "   1   0   0       2   0");
}

TEST(AltSections, CountsInTeamOrderWithTeamLinesAndSpaces) {
    LeagueConstants c = countsRules();
    // An AltAverageOrder of 1 prints team by team, and AltSpaceBetweenTeams 1 puts an empty line
    // between the teams.
    c.setAltAverageOrder(1);
    c.setAltSpaceBetweenTeams(1);
    const std::vector<std::string> lines = splitLines(PrintCounts(countsWeek(), c, countsNames()));
    ASSERT_EQ(lines.size(), 8u);
    // Each team opens with "#", its number and its name, padded to 33 characters.
    EXPECT_EQ(lines[0], "#1 Alley Cats                    ");
    EXPECT_EQ(lines[1].substr(0, 7), "Ann Lee");
    // Elements 1 to 3 are team 1's bowlers, with the long name taking two; element 4 is the space
    // before team 2.
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "#2 Pin Pals                      ");
    EXPECT_EQ(lines[6].substr(0, 6), "Cy Ray");
}

TEST(AltSections, EqualAverageKeysPutTheLaterLineFirst) {
    WeekState week = countsWeek();
    // Ann Lee now has Cy Ray's pins and an average key that ties with his, and she comes earlier
    // in the week, yet Cy Ray prints first.
    week.Bowlers(1, 1)[BowlerLine::TotalPins] = 5400;
    week.Bowlers(2, 1)[BowlerLine::CurAvg] = 10; // last
    const std::vector<std::string> lines =
        splitLines(PrintCounts(week, countsRules(), countsNames()));
    EXPECT_EQ(lines[0].substr(0, 6), "Cy Ray");
    EXPECT_EQ(lines[1].substr(0, 7), "Ann Lee");
}

TEST(AltSections, CountsFormTakesDigitsAndDefaults) {
    LeagueConstants c;
    CountsForm form(c);
    // Only digits are taken: a minus sign or a decimal point makes setText refuse the text.
    EXPECT_FALSE(form.setText(CountsForm::GameA, "1-5"));
    EXPECT_FALSE(form.setText(CountsForm::GameA, "17.5"));
    EXPECT_TRUE(form.setText(CountsForm::GameA, "180"));
    EXPECT_TRUE(form.setText(CountsForm::GameB, ""));
    // An empty box is allowed while typing and becomes "0" when the box is left.
    form.leaveBox(CountsForm::GameB);
    EXPECT_EQ(form.text(CountsForm::GameB), "0");
    form.teamOrder = false;
    form.nextToName = 7;
    // teamOrder false is stored as AltAverageOrder 0.
    EXPECT_TRUE(form.store(c));
    EXPECT_EQ(c.CountGameA(), 180);
    EXPECT_EQ(c.AltNextToName(), 7);
    EXPECT_EQ(c.AltAverageOrder(), 0);
    // A second store straight after the first, with nothing changed, returns false.
    EXPECT_FALSE(form.store(c));
    // setDefaults puts back the default thresholds, 700 for SeriesD.
    form.setDefaults();
    EXPECT_EQ(form.text(CountsForm::SeriesD), "700");
    EXPECT_EQ(CountsForm::explanation(CountsForm::SeriesA),
              "You can change the default value from 450 to any amount");
}

// ---- The whole sheet --------------------------------------------------------------------------

AltSheetResult sheetOf(const League& league, std::string_view menuBytes,
                       const AltSheetSteps& steps = {}) {
    const AltMenu menu = AltMenu::parse(menuBytes);
    // Each run parses the menu bytes and prints with the league's folder, its constants and the
    // fixed Version.
    return PrintAltStandingSheet({league.folder, league, league.constants, menu, Version}, steps);
}

TEST(AltStandingSheet, TwoSelectionsGoldens) {
    test::TempFolder folder;
    League league = test::buildSmallLeague(folder.path());
    league.Comments = "Banquet on May 3rd.\r\n";
    // Bypassing the print options keeps the option steps from running, so the output depends on
    // the menu alone.
    league.constants.setBypassPrintOptions(1);
    // Standings1 is unselected here; the second run leaves the heading unselected instead.
    const AltSheetResult standings = sheetOf(league, ">Print Heading, League Name etc\r\n"
                                                     ">Print Standings2\r\n"
                                                     ">Print 175, 200, 450, 500, 600, 700's\r\n"
                                                     ">Print Comments\r\n"
                                                     "Print Standings1\r\n");
    ASSERT_EQ(standings.outcome, AltSheetOutcome::Printed);
    test::expectGolden("altsheet/alt-standings2.rtf", standings.sheet.rtf());
    // The same sheet is checked both as RTF and as its plain text.
    test::expectGolden("altsheet/alt-standings2.txt", richSheetText(standings.sheet.rtf()));

    const AltSheetResult others = sheetOf(league, ">Print Top Averages\r\n"
                                                  ">Print Standings1\r\n"
                                                  ">Print Weekly Highs\r\n"
                                                  ">Print Recap Sheet\r\n"
                                                  ">Print Subs\r\n"
                                                  ">Print Most Improved Bowler\r\n"
                                                  "Print Heading, League Name etc\r\n");
    ASSERT_EQ(others.outcome, AltSheetOutcome::Printed);
    test::expectGolden("altsheet/alt-sections.txt", richSheetText(others.sheet.rtf()));
}

TEST(AltStandingSheet, NothingSelectedPrintsNothing) {
    test::TempFolder folder;
    const League league = test::buildSmallLeague(folder.path());
    EXPECT_EQ(sheetOf(league, AltMenu::defaults().bytes()).outcome,
              AltSheetOutcome::NothingSelected);
    // A '>' line that names no known item still leaves nothing to print, though selectedCount
    // counts it.
    EXPECT_EQ(sheetOf(league, ">Print Nothing Known\r\n").outcome,
              AltSheetOutcome::NothingSelected);
}

TEST(AltStandingSheet, OptionStepsStopOrEndTheRun) {
    test::TempFolder folder;
    League league = test::buildSmallLeague(folder.path());
    // With the print options not bypassed, each selected item's step runs in menu order before
    // printing.
    league.constants.setBypassPrintOptions(0);
    std::vector<std::string> steps;
    AltSheetSteps s;
    // The counts step returns nothing; what it stores into league.constants must show in the
    // printed sheet.
    s.countsOptions = [&] {
        steps.push_back("counts");
        league.constants.setCountGameA(123); // what the window stored prints
    };
    // A recap step that returns false cancels the run, so the top-averages step after it is never
    // called.
    s.recapOptions = [&] {
        steps.push_back("recap");
        return false;
    };
    s.topAverages = [&] {
        steps.push_back("top");
        // An empty optional from the top-averages step cancels the run as well.
        return std::optional<TopAverageOptions>{};
    };
    const std::string menu = ">Print 175, 200, 450, 500, 600, 700's\r\n>Print Recap Sheet\r\n"
                             ">Print Top Averages\r\n";
    EXPECT_EQ(sheetOf(league, menu, s).outcome, AltSheetOutcome::Cancelled);
    EXPECT_EQ(steps, (std::vector<std::string>{"counts", "recap"}));

    s.recapOptions = [&] {
        steps.push_back("recap");
        return true;
    };
    steps.clear();
    const AltSheetResult r = sheetOf(league, ">Print 175, 200, 450, 500, 600, 700's\r\n", s);
    ASSERT_EQ(r.outcome, AltSheetOutcome::Printed);
    // Finding 123 in the sheet text shows that the counts step ran before the counts section was
    // built.
    EXPECT_NE(richSheetText(r.sheet.rtf()).find("123"), std::string::npos);
    steps.clear();
    EXPECT_EQ(sheetOf(league, ">Print Top Averages\r\n", s).outcome, AltSheetOutcome::Cancelled);

    league.constants.setBypassPrintOptions(1);
    steps.clear();
    // With the bypass set, the same menu prints and none of the steps is called.
    EXPECT_EQ(sheetOf(league, menu, s).outcome, AltSheetOutcome::Printed);
    EXPECT_TRUE(steps.empty());
}

} // namespace
} // namespace tolvane
