/*
 * Checks the bowler sections of a weekly sheet. bowlerExtraColumn picks the heading, shift, width
 * and figure of the standings' extra column from a choice number, and subExtraColumn narrows that
 * choice for subs. PrintBowlerStandings lays teams out two to a row, in team-number or bowling
 * order, and writes marker lines that MarkedTextToRtf later turns into rich paragraphs.
 * PrintSubsSection lists the visible subs sorted by sex code and name. Every test builds its week
 * from the same bowler figures, so each expected figure can be worked out by hand.
 */
#include "reports/BowlerSections.h"

#include <gtest/gtest.h>

#include "print/ReportText.h"

namespace tolvane {
namespace {

// Three games a session, with marks counted at a 200 game and a 600 series; the #200's and #600's
// headings carry these.
LeagueConstants league() {
    LeagueConstants c;
    InitConstants(c);
    c.setGamesPerSession(3);
    c.setCountGameA(200);
    c.setCountSeriesD(600);
    return c;
}

BowlerLine bowler(int recNo) {
    BowlerLine b = emptyBowlerLine();
    b[BowlerLine::RecNo] = static_cast<float>(recNo);
    b[BowlerLine::TotalPins] = 1500;
    b[BowlerLine::Games] = 9;
    b[BowlerLine::CurAvg] = 166.67f;
    b[BowlerLine::PriorAvg] = 160;
    b[BowlerLine::BookAvg] = 158;
    b[BowlerLine::CurHcp] = 30;
    b[BowlerLine::GamesWon] = 6.5f;
    b[BowlerLine::GamesLost] = 2.5f;
    b[BowlerLine::ScrSeries] = 512;
    b[BowlerLine::Count1] = 4;
    b[BowlerLine::Count1 + 5] = 1;
    return b;
}

TEST(BowlerSections, ExtraColumnChoices) {
    struct Case {
        int choice;
        const char* heading;
        int shift, width;
        const char* figure;
    };
    // Each row gives the choice, its heading, its shift of the columns, its width and the figure
    // for the bowler above. Choice 1 shows nothing and is 2 wide.
    const Case cases[] = {
        {0, " Hndcp", 0, 6, " 30"},
        {1, "", -4, 2, ""},
        {2, " Hndcp", 0, 6, " 30"},
        {3, "  Pts", 2, 8, "  6.5"},
        {4, "#200's", 0, 6, "  4"},
        {9, "#600's", 0, 6, "  1"},
        {10, "  Pct", 1, 8, ".722"},
        {11, "EntAvg", 0, 6, "158"},
        {12, "LW Ser", 0, 6, "512"},
        {13, "Pts Hnd", 5, 11, " 30  6.5"},
        // (9 + 3) x (166 + 1) - 1500
        {14, " Avg+1", 1, 6, " 504"},
        {15, "Over Avg", 0, 6, "  6"},
        {16, "S+1 Hnd", 4, 9, " 30 504"},
    };
    const LeagueConstants c = league();
    for (const Case& k : cases) {
        ExtraColumn column = bowlerExtraColumn(c, k.choice);
        EXPECT_EQ(column.heading, k.heading) << k.choice;
        EXPECT_EQ(column.shift, k.shift) << k.choice;
        EXPECT_EQ(column.width, k.width) << k.choice;
        EXPECT_EQ(extraFigure(column, bowler(1), c), k.figure) << k.choice;
    }
    BowlerLine newcomer = bowler(1);
    newcomer[BowlerLine::PriorAvg] = 0;
    // Over Avg is 166.67 less the prior 160, shown as 6; with no prior average it shows a star
    // instead.
    EXPECT_EQ(extraFigure(bowlerExtraColumn(c, 15), newcomer, c), "  *");
    // Subs: 13 shows the handicap alone; points and percentages show nothing.
    EXPECT_EQ(subExtraColumn(c, 13).choice, 2);
    for (int choice : {1, 3, 10})
        EXPECT_EQ(subExtraColumn(c, choice).width, 2) << choice;
}

TEST(BowlerSections, HeadingCarriesTheChoice) {
    const LeagueConstants c = league();
    // The handicap heading of choice 2 is printed once for each of the two side-by-side columns,
    // over a 79-character rule.
    EXPECT_EQ(PrintBowlerStandingsHeader(c, 2),
              "Bowler's Name     Hndcp Pins Gms  Avg   Bowler's Name     Hndcp Pins Gms  Avg\r\n" +
                  std::string(79, '=') + "\r\n");
    EXPECT_EQ(PrintBowlerStandingsHeader(c, 15).substr(0, 24), "Bowler's Name  Over Avg ");
}

struct SmallWeek {
    WeekState week;
    SheetNames names;
};

// `teams` teams of two bowlers in team-number order.
SmallWeek teamsOfTwo(int teams) {
    // Teams get record numbers 1 to teams, and bowlers count up from 1 in team then position
    // order. Names follow the same order, so B2-1 is team 2 position 1.
    SmallWeek s;
    s.week.NumTeams = teams;
    s.week.BowlersPerTeam = s.week.BowlersBowling = 2;
    s.week.LastColumnKind = 2;
    int recNo = 0;
    for (int t = 1; t <= teams; ++t) {
        s.week.Teams[static_cast<std::size_t>(t)][TeamLine::RecNo] = static_cast<float>(t);
        s.names.setTeamName(t, "Team " + std::to_string(t));
        for (int p = 1; p <= 2; ++p) {
            s.week.Bowlers(p, t) = bowler(++recNo);
            s.names.setBowlerName(recNo, "B" + std::to_string(t) + "-" + std::to_string(p));
        }
    }
    return s;
}

// Collects the line after each TeamHeadingMarker, which is where a row's team headings are
// printed.
std::vector<std::string> headingLines(const std::string& text) {
    std::vector<std::string> out;
    std::vector<std::string> lines = splitLines(text);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == TeamHeadingMarker) out.push_back(lines[i + 1]);
    return out;
}

// In team-number order the right column starts after the first half rounded up: five teams pair
// 1-4, 2-5 and 3 alone, so no team is printed twice.
TEST(BowlerSections, TeamNumberOrderPrintsEveryTeamOnce) {
    SmallWeek s = teamsOfTwo(5);
    LeagueConstants c = league();
    c.setBowlingOrder(0);
    const std::string text = PrintBowlerStandings({s.week, c, s.names, {}, {}});
    std::vector<std::string> headings = headingLines(text);
    ASSERT_EQ(headings.size(), 3u);
    // Twelve blanks, the 11-character left heading and 28 blanks put the right heading at index
    // 51, column 52.
    EXPECT_EQ(headings[0],
              std::string(12, ' ') + "#[1] Team 1" + std::string(28, ' ') + "#[4] Team 4");
    EXPECT_EQ(headings[1].substr(51), "#[5] Team 5");
    EXPECT_EQ(headings[2], std::string(12, ' ') + "#[3] Team 3");
}

TEST(BowlerSections, BowlingOrderPairsWithLanesAndTotals) {
    SmallWeek s = teamsOfTwo(2);
    s.week.TotalAverages = 1;
    s.week.TotalHandicaps = 1;
    s.week.Bowlers(2, 1)[BowlerLine::RecNo] = 0; // an empty position on the left
    LeagueConstants c = league();
    c.setExtraLineBetween(1);
    // The order list and lanes put team 2 on lane 7 at the left and team 1 on lane 8 at the right,
    // as the heading line shows.
    const std::string text = PrintBowlerStandings({s.week, c, s.names, {0, 2, 1}, {7, 8}});
    // A row is the name padded to 19 characters, then handicap 30, pins 1500, games 9 and average
    // 166. The totals line shows 60 = 2 x 30 and 332 = 2 x 166 for each side.
    const std::string row1 = "B2-1" + std::string(15, ' ') + " 30  1500   9  166";
    EXPECT_EQ(text, "#~~#\r\n"
                    "(Lane   7)  #[2] Team 2                 (Lane   8) #[1] Team 1\r\n" +
                        row1 + std::string(3, ' ') + "B1-1" + std::string(15, ' ') +
                        " 30  1500   9  166\r\n" + "B2-2" + std::string(15, ' ') +
                        " 30  1500   9  166\r\n"
                        "~##~\r\n" +
                        std::string(17, ' ') + "   60" + std::string(10, ' ') + "  332" +
                        std::string(20, ' ') + "   60" + std::string(10, ' ') + "  332\r\n" +
                        "\r\n\r\n\r\n");

    // In the rich report the first blank line after the totals joins their paragraph.
    RichSheet rich(true);
    // MarkedTextToRtf turns the marker lines into paragraphs, and the totals come out in colour 3,
    // bold.
    MarkedTextToRtf(rich, text);
    EXPECT_NE(rich.body().find("\\cf3\\b " + std::string(18, ' ')), std::string::npos);
    const std::string sheetText = richSheetText(rich.rtf());
    const std::vector<std::string> lines = splitLines(sheetText);
    // The heading, two rows, the totals with the joined blank (which the text form drops as a
    // trailing blank), two blank lines and the file's closing paragraph.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[3].substr(lines[3].size() - 6), "   332");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "");
}

TEST(BowlerSections, SubsSkipPlaceholdersAndHiddenAndSortBySexAndName) {
    WeekState w;
    SheetNames names;
    const char* subs[] = {"Zoe Young", "BLIND", "Vacancy", "Adam Ant", "Hidden Harry", "Amy Bee"};
    const int sex[] = {2, 1, 1, 1, 1, 2};
    w.NumSubs = 6;
    w.LastColumnKind = 2;
    for (int s = 1; s <= 6; ++s) {
        w.Subs[static_cast<std::size_t>(s)] = bowler(s);
        w.Subs[static_cast<std::size_t>(s)][BowlerLine::SexCode] = static_cast<float>(sex[s - 1]);
        names.setBowlerName(s, subs[s - 1]);
        names.setPhone(s, "555-01" + std::to_string(s));
    }
    w.Subs[5][BowlerLine::Hidden] = 1;
    LeagueConstants c = league();
    RichSheet two(false);
    PrintSubsSection(two, w, c, names);
    const std::string text = richSheetText(two.rtf());
    // BLIND and Vacancy are left out, and so is Hidden Harry because of his Hidden flag. The rest
    // sort by sex code first, so Adam (1) comes before Amy and Zoe (2), then by name.
    EXPECT_EQ(text.find("BLIND"), std::string::npos);
    EXPECT_EQ(text.find("Vacancy"), std::string::npos);
    EXPECT_EQ(text.find("Harry"), std::string::npos);
    EXPECT_LT(text.find("Adam Ant"), text.find("Amy Bee"));
    EXPECT_LT(text.find("Amy Bee"), text.find("Zoe Young"));

    c.setPrintSubPhones(1);
    RichSheet phones(false);
    PrintSubsSection(phones, w, c, names);
    // lines[4] is Amy Bee, the second sub listed, with phone 555-016: 25 dots, 7 blanks and the
    // 7-character phone from index 39 end it at column 78.
    const std::vector<std::string> lines = splitLines(richSheetText(phones.rtf()));
    ASSERT_EQ(lines.size(), 7u); // blank, heading, "=", three subs, nothing else
    // The phone ends at column 78 of the sheet.
    EXPECT_EQ(lines[4].substr(39), std::string(25, '.') + std::string(7, ' ') + "555-016");

    for (int s = 1; s <= 6; ++s)
        w.Subs[static_cast<std::size_t>(s)][BowlerLine::Hidden] = 1;
    RichSheet none(false);
    PrintSubsSection(none, w, c, names);
    // With every sub hidden, the section is only its two empty paragraphs.
    EXPECT_EQ(none.body(), "\\par \r\n\\par \r\n");
}

} // namespace
} // namespace tolvane
