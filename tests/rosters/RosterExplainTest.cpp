// Explain on the standing sheet: the team or person a line names, nearest the cursor (two people
// share a line of the bowlers' section, names may be cut to the sheet's columns), and the roster
// editor's explanation of them.

#include "rosters/RosterExplain.h"

#include <gtest/gtest.h>

#include "print/ReportText.h"
#include "reports/ReportDocument.h"
#include "reports/SheetNames.h"
#include "reports/StandingSheet.h"
#include "store/Text.h"
#include "support/LeagueBuilder.h"
#include "support/PracticeWeek.h"

namespace tolvane {
namespace {

// The sheet's line that holds `text`.
std::string sheetLine(const std::vector<std::string>& lines, std::string_view text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) return line;
    ADD_FAILURE() << "no line holds " << text;
    return {};
}

// The name of the team or person a line gives at a column, "" for none.
std::string nameAt(const League& league, const SheetNames& names, std::string_view line,
                   std::size_t column) {
    const std::optional<RosterRow> row =
        standingSheetLineRow(league, line, static_cast<int>(column));
    if (!row) return {};
    return trimBlanks(row->kind == RosterRowKind::Team ? names.teamName(row->recNo)
                                                       : names.bowlerName(row->recNo));
}

TEST(RosterExplain, StandingSheetLinesNameTheTeamOrPersonAtTheCursor) {
    test::TempFolder folder;
    const League league = test::practiceLeagueAt(folder.path());
    // The practice league prints nicknames: "Fast Eddie Kowalski".
    const SheetNames names = SheetNames::load(league.folder, true);
    const std::vector<std::string> sheet =
        splitLines(richSheetText(standingSheetForLeague(league).rtf()));

    const std::string pair = sheetLine(sheet, "Marcus Bell          0");
    const std::size_t chuck = pair.find("Chuck Mazur");
    ASSERT_NE(chuck, std::string::npos);
    const std::string eddie = sheetLine(sheet, "Fast Eddie Kowalsk");
    const std::string highs = sheetLine(sheet, "Marcus Bell     239 Marcus Bell");
    struct Case {
        std::string line;
        std::size_t column;
        std::string name;
    };
    const std::vector<Case> cases{
        {pair, 0, "Marcus Bell"},
        {pair, 20, "Marcus Bell"}, // the figures after the name
        {pair, chuck + 3, "Chuck Mazur"},
        {pair, pair.size(), "Chuck Mazur"},
        {eddie, 2, "Fast Eddie Kowalski"}, // cut to 18 columns
        {sheetLine(sheet, "  1   5 Ten Pin Titans"), 2, "Ten Pin Titans"},
        {highs, 0, "Marcus Bell"},
        {sheetLine(sheet, "Pos. No. Team Name"), 10, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nameAt(league, names, c.line, c.column), c.name) << c.line << " @" << c.column;

    // What Explain shows is the roster editor's explanation of that team or person.
    const std::string bowler = explainStandingSheetLine(league, pair, static_cast<int>(chuck));
    EXPECT_EQ(bowler.rfind("Chuck Mazur, as posted in week 6:\naverage ", 0), 0u) << bowler;
    const std::optional<RosterRow> row =
        standingSheetLineRow(league, pair, static_cast<int>(chuck));
    ASSERT_TRUE(row);
    EXPECT_EQ(bowler, explainRosterText(league, *row));
    const std::string team =
        explainStandingSheetLine(league, sheetLine(sheet, "  1   5 Ten Pin Titans"), 10);
    EXPECT_EQ(team.rfind("Ten Pin Titans, as posted in week 6:\npoints of the week 4 = ", 0), 0u)
        << team;
    EXPECT_NE(team.find("\nhigh scores: the standing sheet prints no team lists"),
              std::string::npos)
        << team;
    // Chuck Mazur's fourth place is below the three places the practice league prints.
    EXPECT_NE(bowler.find("\nhigh scratch game: place 4 with 227 (first 239); the standing sheet "
                          "prints the first 3\n"),
              std::string::npos)
        << bowler;
    EXPECT_EQ(explainStandingSheetLine(league, "Pos. No. Team Name", 3), "");
}

} // namespace
} // namespace tolvane
