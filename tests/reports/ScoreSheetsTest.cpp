/*
 * Tests printing of bowling score sheets. Sheets loads the sheet names and works out the coming
 * week (number, date, team order and lanes) from the league and an optional lane schedule.
 * PrintScoreSheets then renders text with the Break marker between pages, asking selective
 * questions through a ScriptedPrompter. The output is checked against golden files, against single
 * lines built with placed, and page by page through pages. Further tests cover the team handicap
 * for each pair, card-stock sheets drawn to PDF, and cutting names to their boxes.
 */
#include "reports/ScoreSheets.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "print/ReportText.h"
#include "reports/RecapCommon.h"
#include "reports/ScoreSheetDrawing.h"
#include "reports/TeamStandings.h"
#include "scoring/TeamHandicap.h"
#include "support/GoldenFile.h"
#include "support/LeagueBuilder.h"
#include "support/PdfText.h"
#include "support/ScriptedPrompter.h"
#include "support/SmallLeague.h"

namespace tolvane {
namespace {

// Passed to PrintScoreSheets as the page separator and split on again by pages.
constexpr std::string_view Break = "<<BREAK>>";

// A failed read records its message, then falls back to a Schedule sized for the team count so the
// test can go on.
Schedule readSchedule(const League& league) {
    ScheduleRead read = Schedule::read(league.file(LanesFileName), league.NumTeams);
    EXPECT_TRUE(read.schedule) << read.message;
    return read.schedule ? *read.schedule : Schedule(league.NumTeams);
}

// Holds the league by reference, so the league must outlive the Sheets. coming is left public so
// that tests can override the date.
struct Sheets {
    const League& league;
    SheetNames names;
    ScoreSheetWeek coming;

    // Members initialise in declaration order, so names is loaded before coming is worked out. A
    // UseNicknames value of 1 selects nicknames.
    explicit Sheets(const League& l, const Schedule* schedule = nullptr)
        : league(l), names(SheetNames::load(l.folder, l.constants.UseNicknames() == 1)),
          coming(comingScoreSheetWeek(l, schedule, {})) {}

    // Each call uses a new prompter with no scripted answers, so it only suits options that ask
    // nothing.
    std::string text(const ScoreSheetOptions& o) const {
        test::ScriptedPrompter prompter;
        const auto out =
            PrintScoreSheets({league, league.constants, names, coming, o}, prompter, Break);
        EXPECT_TRUE(out);
        return out.value_or("");
    }
};

// Writes each text at its column in an 80-wide line and trims trailing blanks, so an expected line
// is built without counting spaces by hand.
std::string placed(std::initializer_list<std::pair<int, std::string_view>> items) {
    LineBuffer line(80);
    for (const auto& [column, text] : items)
        line.put(column, text);
    std::string out = line.text();
    // On an all-blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is
    // an empty string.
    return out.substr(0, out.find_last_not_of(' ') + 1);
}

// Starts with one page so that text before the first marker lands on page 0. Each marker opens a
// new page, and lines are rejoined with "\n".
std::vector<std::string> pages(const std::string& text) {
    std::vector<std::string> out(1);
    for (const std::string& line : splitLines(text)) {
        if (line == Break)
            out.emplace_back();
        else
            out.back() += line + "\n";
    }
    return out;
}

// kind selects the sheet layout, flags is a bitwise OR of print options, and three bowler rows
// keep the output short.
ScoreSheetOptions plainPaper(int kind, int flags) {
    ScoreSheetOptions o;
    o.kind = kind;
    o.flags = flags;
    o.bowlerRows = 3;
    return o;
}

// The small league after week 2: the sheets are for week 3 of its lane schedule, on its date.
TEST(ScoreSheets, ComingWeekFromTheSchedule) {
    test::TempFolder folder;
    const League league = test::buildSmallLeague(folder.path());
    ASSERT_EQ(league.WeekNo, 2);
    const Schedule schedule = readSchedule(league);
    // After week 2 the sheets are for week 3, so the lanes and date come from week 3 of the
    // schedule.
    const ScoreSheetWeek w = comingScoreSheetWeek(league, &schedule, {});
    EXPECT_EQ(w.weekNo, 3);
    EXPECT_EQ(w.date, "09-19-2024");
    EXPECT_EQ(w.teamOrder, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(w.lanes, (std::vector<int>{11, 12, 13, 14}));
    // Beyond the schedule: the numbered order, dated a week after the last date bowled.
    League late = league;
    // Week 9 lies beyond the schedule. Its date is one week after 10-24-2024, giving 10-31-2024,
    // and a message is left saying the schedule ran out.
    late.WeekNo = 8;
    late.DateBowled = "10-24-2024";
    const ScoreSheetWeek after = comingScoreSheetWeek(late, &schedule, {});
    EXPECT_EQ(after.weekNo, 9);
    EXPECT_EQ(after.date, "10-31-2024");
    EXPECT_FALSE(after.message.empty());
}

TEST(ScoreSheets, PlainPaperRuledGolden) {
    test::TempFolder folder;
    League league = test::buildSmallLeague(folder.path());
    // Method 3 with a base of 600 at 90 %, so the golden file holds non-zero team handicaps.
    league.constants.setTeamHdcpMethod(3);
    league.constants.setTeamHdcpBase(600);
    league.constants.setTeamHdcpPct(0.9f);
    const Schedule schedule = readSchedule(league);
    ScoreSheetOptions o =
        plainPaper(4, PrintBowlerHandicap | PrintBowlerAverage | PrintTeamHandicaps |
                          TotalBowlerAverages | TotalBowlerHandicaps | HandicapInBox);
    o.points = true;
    // The comment uses CRLF line ends, as the sheets themselves do.
    o.comment = "Dues are due.\r\nThank you!\r\n";
    const std::string text = Sheets(league, &schedule).text(o);
    test::expectGolden("reports/score-sheets-kind4-small.txt", text);
    EXPECT_EQ(pages(text).size(), 2u);
}

TEST(ScoreSheets, PlainPaperGraphicAndPrePrintedGoldens) {
    test::TempFolder folder;
    const League league = test::buildSmallLeague(folder.path());
    const Schedule schedule = readSchedule(league);
    const Sheets sheets(league, &schedule);
    test::expectGolden("reports/score-sheets-kind3-small.txt",
                       sheets.text(plainPaper(3, PrintBowlerAverage | PrintBowlerHandicap)));
    ScoreSheetOptions b = plainPaper(1, PrintBowlerAverage | PrintBowlerHandicap |
                                            TotalBowlerAverages | TotalBowlerHandicaps);
    test::expectGolden("reports/score-sheets-kind1-small.txt", sheets.text(b));
    b.kind = 2;
    test::expectGolden("reports/score-sheets-kind2-small.txt", sheets.text(b));
}

// Two teams bowling four games, method 3: 520 - 3 x 150 = 70 at 50 % is 35 a game.
League fourGames(const fs::path& folder, int teams) {
    // Three bowlers a team, whose 150 averages sum to the 450 of the header comment.
    League league = test::LeagueBuilder(folder).teams(teams, 3).build();
    league.constants.setGamesPerSession(4);
    league.constants.setTeamHdcpMethod(3);
    league.constants.setTeamHdcpBase(520);
    league.constants.setTeamHdcpPct(0.5f);
    league.DateBowled = "03-07-2005";
    league.WeekNo = 4;
    league.StartLane = 1;
    return league;
}

TEST(ScoreSheets, HandicapInTheHandicapBoxForFourGames) {
    test::TempFolder folder;
    const League league = fourGames(folder.path(), 2);
    const std::string text = Sheets(league).text(plainPaper(4, HandicapInBox | PrintTeamHandicaps));
    // 35 in each of the four game boxes, and 140 = 4 x 35 in the total box.
    EXPECT_NE(text.find("   |    Lost:_______    | Handicap        |   35|   35|   35|   35|"
                        "    140|\r\n"),
              std::string::npos)
        << text;
    // The team handicap is also printed in text, left of the empty boxes for the pins.
    EXPECT_NE(
        text.find(placed({{5, "Team Handicap  35"}, {43, "|_____|_____|_____|_____|_______|"}}) +
                  "\r\n"),
        std::string::npos)
        << text;
    // Without the box the row keeps its empty game boxes.
    const std::string plain = Sheets(league).text(plainPaper(4, 0));
    EXPECT_NE(plain.find("   |    Lost:_______    | Handicap        |     |     |     |     |"
                         "       |\r\n"),
              std::string::npos)
        << plain;
}

TEST(ScoreSheets, SevenTeamsLeaveTheLastOneAlone) {
    test::TempFolder folder;
    const League league = fourGames(folder.path(), 7);
    // Seven teams make four pages: teams 1 and 2, 3 and 4, 5 and 6, then team 7 alone.
    const std::vector<std::string> p = pages(Sheets(league).text(plainPaper(4, HandicapInBox)));
    ASSERT_EQ(p.size(), 4u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NE(p[k].find("  Team   " + std::to_string(2 * k + 1) + " "), std::string::npos);
        EXPECT_NE(p[k].find("  Team   " + std::to_string(2 * k + 2) + " "), std::string::npos);
    }
    EXPECT_NE(p[3].find("  Team   7 "), std::string::npos);
    EXPECT_EQ(p[3].find("  Team   6 "), std::string::npos);
    // Team 7 has no partner: no team handicap in its box.
    EXPECT_NE(p[3].find("| Handicap        |    0|    0|    0|    0|      0|"), std::string::npos);
    EXPECT_NE(p[0].find("| Handicap        |   35|"), std::string::npos);
}

TEST(ScoreSheets, DateWeekLaneAndEuropeanDates) {
    test::TempFolder folder;
    League league = fourGames(folder.path(), 2);
    league.StartLane = 7;
    Sheets us(league);
    us.coming.date = "03-07-2005";
    // WeekNo 4 makes the sheets for week 5, and the lane comes from StartLane 7.
    const std::string expected = placed({{4, "|  Team   1"},
                                         {18, "Date:"},
                                         {23, "03-07-2005"},
                                         {45, "Week #"},
                                         {54, "5"},
                                         {61, "Lane"},
                                         {69, "7"},
                                         {75, "|"}});
    EXPECT_NE(us.text(plainPaper(4, 0)).find(expected + "\r\n"), std::string::npos) << expected;
    // With European dates the day comes first.
    league.constants.setEuroDates(1);
    Sheets euro(league);
    euro.coming.date = "03-07-2005";
    const std::string euroText = euro.text(plainPaper(4, 0));
    // The same stored date prints with day and month swapped.
    EXPECT_NE(euroText.find("Date:07-03-2005"), std::string::npos) << euroText;
}

TEST(ScoreSheets, BowlerRowsTotalsAndTheVacantTeam) {
    test::TempFolder folder;
    League league = fourGames(folder.path(), 2);
    league.constants.setVacantTeamNo(2);
    ScoreSheetOptions o =
        plainPaper(3, PrintBowlerAverage | TotalBowlerAverages | PrintTeamHandicaps);
    const std::string text = Sheets(league).text(o);
    // One more row than bowlers carries the average total (3 x 150).
    EXPECT_NE(text.find("   |Bowler 1-3          |   150  |        |     |"), std::string::npos)
        << text;
    EXPECT_NE(text.find("   |                    |   450  |        |     |"), std::string::npos)
        << text;
    EXPECT_NE(text.find("    Team Handicap  35"), std::string::npos);
    // One team of the pair shows 35 and the other 0.
    EXPECT_NE(text.find("    Team Handicap   0"), std::string::npos);
    // No names: the rows stay, empty.
    o.noNames = true;
    // With noNames no bowler name is printed, though the rows remain.
    EXPECT_EQ(Sheets(league).text(o).find("Bowler 1-1"), std::string::npos);
}

TEST(ScoreSheets, SelectivePrintingSkipsAndCancels) {
    test::TempFolder folder;
    const League league = fourGames(folder.path(), 4);
    const Sheets sheets(league);
    ScoreSheetOptions o = plainPaper(4, 0);
    o.selective = true;
    test::ScriptedPrompter prompter;
    // One answer per team in order: Yes skips team 1, No keeps teams 2 and 3, and Yes skips team
    // 4.
    for (Answer a : {Answer::Yes, Answer::No, Answer::No, Answer::Yes})
        prompter.answer(a);
    const auto text = PrintScoreSheets({league, league.constants, sheets.names, sheets.coming, o},
                                       prompter, Break);
    ASSERT_TRUE(text);
    EXPECT_EQ(prompter.shown()[0].text, "Skip this team?\n\nTeam 1");
    EXPECT_EQ(prompter.shown()[0].defaultAnswer, Answer::No);
    const std::vector<std::string> p = pages(*text);
    // The two kept teams land on separate pages.
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NE(p[0].find("Team   2 "), std::string::npos);
    EXPECT_NE(p[1].find("Team   3 "), std::string::npos);
    EXPECT_EQ(text->find("Team   4 "), std::string::npos);

    // Cancel at the second question makes the whole print return nothing, including the sheet
    // already made for team 1.
    test::ScriptedPrompter cancel;
    cancel.answer(Answer::No);
    cancel.answer(Answer::Cancel);
    EXPECT_FALSE(PrintScoreSheets({league, league.constants, sheets.names, sheets.coming, o},
                                  cancel, Break));
}

// The team handicap on the sheets is the one score entry applies to the pair.
TEST(ScoreSheets, PairHandicapsByMethod) {
    test::TempFolder folder;
    League league = test::LeagueBuilder(folder.path()).teams(4, 3).build();
    LeagueConstants& c = league.constants;
    // Team 2 averages 200 a bowler (600), the others 150 (450); handicaps 20 and 40 a bowler.
    for (int t = 1; t <= 4; ++t)
        for (int p = 1; p <= 3; ++p) {
            // Averages of 200.7 and 150.2 give team sums of 600 and 450, so the fraction is
            // dropped before summing.
            league.Bowlers(p, t)[BowlerLine::CurAvg] = t == 2 ? 200.7f : 150.2f;
            league.Bowlers(p, t)[BowlerLine::CurHcp] = t == 2 ? 20 : 40;
        }
    const std::vector<int> order = {0, 1, 2, 3, 4};
    c.setTeamHdcpPct(0.8f);
    c.setTeamHdcpMethod(4);
    // Only the lower team of a pair gets 80 % of the difference; equal sums get nothing.
    EXPECT_EQ(scoreSheetTeamHandicaps(league, c, order), (std::vector<float>{0, 120, 0, 0, 0}));
    EXPECT_EQ(pairTeamHandicaps(c, 450, 600, 0, 0), teamHandicapMethod4(c, 450, 600));
    c.setTeamHdcpMethod(3);
    c.setTeamHdcpBase(700);
    c.setMinTeamAvgPins(500);
    // 700 - 600 = 100 at 80 %; the 450 teams are raised to the minimum of 500: 160.
    EXPECT_EQ(scoreSheetTeamHandicaps(league, c, order),
              (std::vector<float>{0, 160, 80, 160, 160}));
    c.setTeamHdcpMethod(2);
    c.setMaxTeamHdcp(100);
    // With method 2 the handicap of the 450 teams stops at MaxTeamHdcp, 100.
    EXPECT_EQ(scoreSheetTeamHandicaps(league, c, order),
              (std::vector<float>{0, 100, 60, 100, 100}));
    c.setTeamHdcpMethod(1);
    // Method 1 puts no team handicap on the sheets.
    EXPECT_EQ(scoreSheetTeamHandicaps(league, c, order), (std::vector<float>{0, 0, 0, 0, 0}));
}

TEST(ScoreSheets, PrePrintedPairsAndSelectiveSkip) {
    test::TempFolder folder;
    const League league = fourGames(folder.path(), 4);
    const Sheets sheets(league);
    ScoreSheetOptions o = plainPaper(2, PrintBowlerAverage);
    o.selective = true;
    test::ScriptedPrompter prompter;
    prompter.answer(Answer::Yes);
    prompter.answer(Answer::No);
    const auto text = PrintScoreSheets({league, league.constants, sheets.names, sheets.coming, o},
                                       prompter, Break);
    ASSERT_TRUE(text);
    // Pre-printed sheets ask about both teams of a pair at once, so Yes skips teams 1 and 2
    // together.
    EXPECT_EQ(prompter.shown()[0].text, "Skip these two teams?\n\nTeam 1\nTeam 2");
    EXPECT_EQ(text->find("Team 1"), std::string::npos);
    const std::vector<std::string> lines = splitLines(*text);
    // With no schedule, the date is one week after the 03-07-2005 bowled.
    EXPECT_EQ(lines[0],
              placed({{7, "Test League"}, {43, "Week #"}, {51, "5"}, {60, "03-14-2005"}}));
    EXPECT_EQ(lines[2], placed({{5, "Team 3"}, {35, "3"}, {48, "Team 4"}, {77, "4"}}));
    EXPECT_EQ(
        std::count(lines.begin(), lines.end(),
                   "Bowler's Name Hndcp Avg Gms HiG HiS    Bowler's Name  Hndcp Avg Gms HiG HiS"),
        1);
    // With only one pair printed, no page marker appears.
    EXPECT_EQ(text->find(Break), std::string::npos);
}

TEST(ScoreSheets, CardStockToPdfHasTwoPages) {
    test::TempFolder folder;
    const League league = test::buildSmallLeague(folder.path());
    const Schedule schedule = readSchedule(league);
    const Sheets sheets(league, &schedule);
    // Kind 6 is card stock; setCardFigures sets the figures its layout needs.
    ScoreSheetOptions o = plainPaper(6, 0);
    o.setCardFigures();
    test::ScriptedPrompter prompter;
    const auto drawing =
        DrawScoreSheets({league, league.constants, sheets.names, sheets.coming, o}, prompter);
    ASSERT_TRUE(drawing);
    ASSERT_EQ(drawing->pages.size(), 2u);
    const fs::path pdf = folder.path() / "cards.pdf";
    // writeFileAtomic returns an empty string when the write succeeds.
    ASSERT_EQ(writeFileAtomic(pdf, drawingPdf(*drawing, "Score Sheets")), "");
    const std::vector<std::string> text = test::pdfPageTexts(pdf.string());
    ASSERT_EQ(text.size(), 2u);
    for (const std::string& page : text) {
        for (const char* caption : {"LEAGUE", "PLAYERS", "HANDICAP", "POINTS WON", "TOTALS"})
            EXPECT_NE(page.find(caption), std::string::npos) << caption << "\n" << page;
        EXPECT_NE(page.find("Test League"), std::string::npos);
    }
    EXPECT_NE(text[0].find("Alley Cats"), std::string::npos);
    EXPECT_NE(text[0].find("Pin Pals"), std::string::npos);
    EXPECT_NE(text[1].find("Gutter Guys"), std::string::npos);
    EXPECT_NE(text[0].find("Alice Archer"), std::string::npos);
}

TEST(ScoreSheets, NamesAreCutToTheirBoxes) {
    // A long name never pushes the card's figures out of their columns.
    const std::string name = "Maximiliana Bartholomew-Fitzgerald Jr";
    // The cut name must be a prefix of the full name and fit in 56 mm at the same size and flag,
    // while the full name does not.
    const std::string cut = fitToWidth(name, 11, false, 56);
    EXPECT_LT(cut.size(), name.size());
    EXPECT_EQ(name.rfind(cut, 0), 0u);
    EXPECT_LE(textWidthMm(cut, 11, false), 56);
    EXPECT_GT(textWidthMm(name, 11, false), 56);
}

} // namespace
} // namespace tolvane
