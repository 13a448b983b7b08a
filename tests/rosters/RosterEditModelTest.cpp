/*
 * Exercises RosterEditModel, an editing session over a league's team, bowler and name grids,
 * against a small league built on disk for each test. Each test builds a Fixture, opens a model on
 * its League with a fixed day, drives it through setCell, toggle, setFlag and the option setters,
 * and reads back cell text, row and column visibility or find results. Files and league lines
 * change only through commit or save. The later tests check those calls against the league lines
 * and the team, bowler and constants files, comparing bytes wherever nothing should change,
 * including after a write fails part-way.
 */
#include <gtest/gtest.h>

#include "rosters/RosterEditModel.h"
#include "store/Dates.h"
#include "store/LeagueRecords.h"
#include "support/FileSizeLimit.h"
#include "support/LeagueBuilder.h"

using namespace tolvane;
using BL = BowlerLine;
using TL = TeamLine;

namespace {

// Short names for the three grids, so the tables below read as grid, row and column.
const RosterGrid Teams = RosterGrid::Teams;
const RosterGrid Bowlers = RosterGrid::Bowlers;
const RosterGrid Names = RosterGrid::Names;
// A fixed day, so ages and dates never depend on the clock; the ageOn cases sit one day on either
// side of it.
const std::int32_t Today = DateToDayNumber("06-15-2026");

// Two teams of two, a sub and a hidden sub; three games, handicap from base 200 at 80 %.
struct Fixture {
    // folder is declared before league because members are initialized in declaration order, and
    // build needs the folder's path.
    test::TempFolder folder;
    League league = build(folder);

    // Builds two teams of two bowlers plus two subs on disk, then changes the in-memory league; of
    // those changes, only the constants are written back here.
    static League build(const test::TempFolder& folder) {
        League l = test::LeagueBuilder(folder.path())
                       .teams(2, 2)
                       .sub({"Ann", "Sub", 2, 140})
                       .sub({"Hid", "Den", 1, 120})
                       .build();
        l.constants.setGamesPerSession(3);
        l.constants.setAvgDecimals(1);
        // Subs[2] is the second sub, "Hid Den"; marking it hidden keeps it out of both grids and
        // out of find.
        l.Subs[2][BL::Hidden] = 1;
        for (int t = 1; t <= 2; ++t) {
            // Pin totals for the team-game test: 12000 + 1500 = 13500 scratch and 13000 + 1500 =
            // 14500 handicap.
            l.Teams[t][TL::PinsScr] = 12000;
            l.Teams[t][TL::PinsHcp] = 13000;
        }
        // Figures a rounded display must never change: 2870 in 30 games, shown as "95.7".
        BowlerLine& b = l.Bowlers(1, 1);
        b[BL::TotalPins] = 2870;
        b[BL::Games] = 30;
        b[BL::CurAvg] = 95.66f;
        b[BL::SexCode] = 0; // shown as "  F", stored as 0
        // Writes the constants so the file on disk agrees with the settings above, which the byte
        // comparisons in later tests rely on.
        EXPECT_EQ(WriteConstants(folder.path(), l.constants), "");
        return l;
    }
    fs::path file(const char* name) const { return folder.path() / name; }
    // Returns "?" when the file can't be read, so a comparison with an unreadable file still has a
    // string to compare.
    std::string bytes(const char* name) const { return readWholeFile(file(name)).value_or("?"); }
};

// Collects visible() for the listed columns in the order given, so one call can be checked against
// a vector of expected flags.
std::vector<bool> visible(const RosterEditModel& m, RosterGrid g, std::initializer_list<int> cols) {
    std::vector<bool> out;
    for (int c : cols)
        out.push_back(m.columns(g)[c].visible());
    return out;
}

// Row of a record number in a grid; fails the current test and returns -1 when the record is not
// found.
int personRow(const RosterEditModel& m, RosterGrid g, int recNo) {
    auto found = m.find(g, recNo);
    EXPECT_TRUE(found.has_value());
    return found ? found->row : -1;
}

} // namespace

// Each case sets games per session, team handicap method, bowler bases and Peterson points on a
// fresh fixture, then checks which columns the model shows.
TEST(RosterEditModel, ColumnVisibilityFollowsTheLeague) {
    struct Case {
        const char* name;
        int games, teamMethod, maleBase, femaleBase, peterson;
        std::vector<bool> teamGames;   // team columns 3..8
        std::vector<bool> teamHcp;     // 11, 20, 22, 24, 26, 27
        std::vector<bool> bowlerGames; // bowler columns 7..12
        std::vector<bool> bowlerHcp;   // 19, 20, 22, 24
        bool petersonShown;
    };
    const std::vector<Case> cases = {
        {"three games, handicap",
         3,
         2,
         200,
         200,
         0,
         {1, 1, 1, 0, 0, 0},
         {1, 1, 1, 1, 1, 0},
         {1, 1, 1, 0, 0, 0},
         {1, 1, 1, 1},
         false},
        {"scratch league",
         3,
         1,
         200,
         200,
         1,
         {1, 1, 1, 0, 0, 0},
         {0, 0, 0, 0, 0, 0},
         {1, 1, 1, 0, 0, 0},
         {1, 1, 1, 1},
         true},
        {"method 3, four games",
         4,
         3,
         200,
         200,
         0,
         {1, 1, 1, 1, 0, 0},
         {1, 1, 1, 1, 1, 1},
         {1, 1, 1, 1, 0, 0},
         {1, 1, 1, 1},
         false},
        {"method 4, six games",
         6,
         4,
         210,
         0,
         0,
         {1, 1, 1, 1, 1, 1},
         {1, 1, 1, 1, 1, 1},
         {1, 1, 1, 1, 1, 1},
         {1, 1, 1, 1},
         false},
        // Bowler handicaps need a base; the percentage alone does not show them.
        {"no bowler base",
         3,
         2,
         0,
         0,
         0,
         {1, 1, 1, 0, 0, 0},
         {1, 1, 1, 1, 1, 0},
         {1, 1, 1, 0, 0, 0},
         {0, 0, 0, 0},
         false},
        {"female base only",
         3,
         2,
         0,
         180,
         0,
         {1, 1, 1, 0, 0, 0},
         {1, 1, 1, 1, 1, 0},
         {1, 1, 1, 0, 0, 0},
         {1, 1, 1, 1},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture per case, so one case's constants never carry into the next.
        Fixture f;
        LeagueConstants& k = f.league.constants;
        k.setGamesPerSession(static_cast<std::int16_t>(c.games));
        k.setTeamHdcpMethod(static_cast<std::int16_t>(c.teamMethod));
        k.setMaleHdcpBase(static_cast<std::int16_t>(c.maleBase));
        k.setFemaleHdcpBase(static_cast<std::int16_t>(c.femaleBase));
        k.setPetersonPoints(static_cast<std::int16_t>(c.peterson));
        // The constants are changed before the model is built, and the model reads them from the
        // league it is given.
        RosterEditModel m(f.league, Today);
        // Team game columns follow games per session: three games show columns 3 to 5, four show 3
        // to 6, six show all six.
        EXPECT_EQ(visible(m, Teams, {3, 4, 5, 6, 7, 8}), c.teamGames);
        // Method 1 hides every team handicap column; column 27 is shown only in the method 3 and
        // method 4 cases.
        EXPECT_EQ(visible(m, Teams, {11, 20, 22, 24, 26, 27}), c.teamHcp);
        EXPECT_EQ(visible(m, Bowlers, {7, 8, 9, 10, 11, 12}), c.bowlerGames);
        // Bowler handicap columns show when either base is non-zero, as "female base only" shows,
        // and hide when both are zero.
        EXPECT_EQ(visible(m, Bowlers, {19, 20, 22, 24}), c.bowlerHcp);
        // The Peterson column is shown only in the case whose Peterson points are non-zero.
        EXPECT_EQ(m.columns(Teams)[17].visible(), c.petersonShown);
        // Columns 0, 1, 9 and 10 are expected shown and columns 2 and 30 hidden in every case.
        EXPECT_EQ(visible(m, Teams, {0, 1, 2, 9, 10, 30}),
                  (std::vector<bool>{true, true, false, true, true, false}));
    }
}

TEST(RosterEditModel, GridsShowTheLeague) {
    Fixture f;
    RosterEditModel m(f.league, Today);
    ASSERT_EQ(m.rowCount(Teams), 2);
    EXPECT_EQ(m.cell(Teams, 1, 1).text, "Team 2");
    // Heading, two bowlers, heading, two bowlers, "Subs", one visible sub.
    ASSERT_EQ(m.rowCount(Bowlers), 8);
    // Heading rows carry the team number in braces before the team name.
    EXPECT_EQ(m.cell(Bowlers, 3, 1).text, "{ 2} Team 2");
    EXPECT_EQ(m.cell(Bowlers, 6, 1).text, "Subs ");
    EXPECT_EQ(m.cell(Bowlers, 7, 1).text, "Ann Sub");
    // The stored average 95.66 is shown with one decimal as "95.7".
    EXPECT_EQ(m.cell(Bowlers, 1, 18).text, "95.7");
    // SexCode 0 shows as "  F"; team 2's first bowler keeps the builder's value and shows "  M".
    EXPECT_EQ(m.cell(Bowlers, 1, 36).text, "  F");
    EXPECT_EQ(m.cell(Bowlers, 2, 36).text, "  F");
    EXPECT_EQ(m.cell(Bowlers, 4, 36).text, "  M");
    // The hidden sub has a row in neither grid.
    ASSERT_EQ(m.rowCount(Names), 5);
    EXPECT_FALSE(m.find(Names, 6).has_value());
    EXPECT_EQ(m.cell(Names, 4, 1).text, "Ann Sub");
    // An unpaid person with no birthday shows the unpaid text, a zero date and age "0".
    EXPECT_EQ(m.cell(Names, 0, 17).text, "Have not been paid");
    EXPECT_EQ(m.cell(Names, 0, 14).text, "00-00-0000");
    EXPECT_EQ(m.cell(Names, 0, 15).text, "0");
}

TEST(RosterEditModel, TeamGameUpdatesSeriesAndTotals) {
    Fixture f;
    RosterEditModel m(f.league, Today);
    // Series 800 + 700 = 1500, scratch pins 12000 + 1500 = 13500 and handicap pins 13000 + 1500 =
    // 14500.
    ASSERT_TRUE(m.setCell(Teams, 0, 3, "800"));
    ASSERT_TRUE(m.setCell(Teams, 0, 4, "700"));
    EXPECT_EQ(m.cell(Teams, 0, 9).text, "1500");
    EXPECT_EQ(m.cell(Teams, 0, 10).text, "13500");
    EXPECT_EQ(m.cell(Teams, 0, 11).text, "14500");
    // Setting game 2 to 0 recomputes from the games rather than subtracting a difference: series
    // 800 and pins 12000 + 800 = 12800.
    ASSERT_TRUE(m.setCell(Teams, 0, 4, "0"));
    EXPECT_EQ(m.cell(Teams, 0, 9).text, "800");
    EXPECT_EQ(m.cell(Teams, 0, 10).text, "12800");
    // Won and lost are shown with one decimal.
    ASSERT_TRUE(m.setCell(Teams, 0, 13, "5.5"));
    EXPECT_EQ(m.cell(Teams, 0, 13).text, "5.5");
    // A whole number typed into a won or lost column is shown as "3.0".
    ASSERT_TRUE(m.setCell(Teams, 0, 14, "3"));
    EXPECT_EQ(m.cell(Teams, 0, 14).text, "3.0");
}

TEST(RosterEditModel, BowlerGameUpdatesSeriesPinsAverageAndHandicap) {
    struct Case {
        const char* name;
        std::vector<std::string> games;
        const char *series, *pins, *average, *handicap;
    };
    // 2870 pins in 30 games before; the games count is not raised by typing games.
    const std::vector<Case> cases = {
        // 0.8f * (200 - 100) is a hair above 80 in single precision.
        {"one game", {"150"}, "150", "3020", "100.6", "80"},
        {"two games", {"150", "180"}, "330", "3200", "106.6", "75"},
        {"a minus game does not count", {"150", "-1"}, "150", "3020", "100.6", "80"},
        {"a zero game does not count", {"0", "0", "210"}, "210", "3080", "102.6", "78"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        RosterEditModel m(f.league, Today);
        // Record 1 is team 1's first bowler, in the row just below its heading.
        int row = personRow(m, Bowlers, 1);
        // Games go into columns 7, 8, 9 in order.
        for (std::size_t g = 0; g < c.games.size(); ++g)
            ASSERT_TRUE(m.setCell(Bowlers, row, 7 + static_cast<int>(g), c.games[g]));
        // Worked case: 2870 + 150 = 3020 pins over the unchanged 30 games is 100.67, expected as
        // "100.6", and 0.8 * (200 - 100) gives 80. Two games: 3200 / 30 = 106.67, expected as
        // "106.6", and 0.8 * (200 - 106) = 75.2 gives 75. Zero games add nothing, so 2870 + 210 =
        // 3080 gives "102.6" and 0.8 * 98 = 78.4 gives 78.
        EXPECT_EQ(m.cell(Bowlers, row, 13).text, c.series);
        EXPECT_EQ(m.cell(Bowlers, row, 14).text, c.pins);
        EXPECT_EQ(m.cell(Bowlers, row, 18).text, c.average);
        EXPECT_EQ(m.cell(Bowlers, row, 19).text, c.handicap);
        // Nothing reaches the working line before commit.
        EXPECT_EQ(f.league.Bowlers(1, 1)[BL::TotalPins], 2870);
        EXPECT_EQ(f.league.Bowlers(1, 1)[BL::CurAvg], 95.66f);
    }
}

TEST(RosterEditModel, HandicapOfAnEditedAverageFollowsTheLeagueRule) {
    struct Case {
        const char* name;
        const char *average, *sex;
        int minimum;
        const char* handicap;
    };
    // Base 200 at 80 %, maxima 999.
    const std::vector<Case> cases = {
        {"male", "150", "  M", 0, "40"},
        {"female, fraction dropped", "150.9", "  F", 0, "40"},
        {"above the base, no negatives", "210", "  M", 0, "0"},
        {"above the base, negatives allowed", "210", "  M", -99, "-10"},
        {"raised to the minimum", "195", "  F", 10, "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // The minimum is set before the model is built, as the model reads the constants from the
        // league.
        f.league.constants.setMinBowlerHdcp(static_cast<std::int16_t>(c.minimum));
        RosterEditModel m(f.league, Today);
        int row = personRow(m, Bowlers, 2);
        // The flag is true for male; the case's sex text is only compared here.
        ASSERT_TRUE(m.setFlag(row, 36, std::string(c.sex) == "  M"));
        ASSERT_TRUE(m.setCell(Bowlers, row, 18, c.average));
        // handicapFromAverage recomputes column 19 from the typed average in column 18.
        m.handicapFromAverage(row);
        // Male 150 gives 0.8 * (200 - 150) = 40, and 150.9 gives the same 40 because the fraction
        // is dropped. Female 195 gives 0.8 * 5 = 4, which is raised to the minimum of 10.
        EXPECT_EQ(m.cell(Bowlers, row, 19).text, c.handicap);
    }
}

TEST(RosterEditModel, KeptAverageIsCalculatedOnceEnoughGamesAreBowled) {
    Fixture f;
    // Bowler 1 already has 30 games, more than the 12 set here.
    f.league.Bowlers(1, 1)[BL::AvgMode] = 2;
    f.league.constants.setUseEnterAvgGames(12);
    RosterEditModel m(f.league, Today);
    int row = personRow(m, Bowlers, 1);
    // Column 35 reads "True" while the line still holds AvgMode 2.
    EXPECT_EQ(m.cell(Bowlers, row, 35).text, "True");
    ASSERT_TRUE(m.setCell(Bowlers, row, 7, "150"));
    // A single typed game turns column 35 to "False".
    EXPECT_EQ(m.cell(Bowlers, row, 35).text, "False");
    // Commit stores the change as AvgMode 1.
    m.commit(f.league);
    EXPECT_EQ(f.league.Bowlers(1, 1)[BL::AvgMode], 1);
}

TEST(RosterEditModel, EditorsTakeTheFieldWidth) {
    Fixture f;
    RosterEditModel m(f.league, Today);
    struct Case {
        RosterGrid grid;
        int col;
        std::string text;
        bool accepted;
    };
    // Pairs of cases sit on each field's limit: the widest text or right form is accepted and one
    // character more or a wrong form is rejected. A game of -1 is accepted while the series column
    // rejects it, a date needs a four-digit year, and team column 0 takes no text at all.
    const std::vector<Case> cases = {
        {Names, 2, std::string(15, 'a'), true},
        {Names, 2, std::string(16, 'a'), false},
        {Names, 3, "Q", true},
        {Names, 3, "QR", false},
        {Names, 23, std::string(40, 'x'), true},
        {Names, 23, std::string(41, 'x'), false},
        {Names, 13, "(555)123-45678", true},
        {Names, 13, "555-1234x", false},
        {Teams, 1, std::string(30, 'T'), true},
        {Teams, 1, std::string(31, 'T'), false},
        {Teams, 10, "1234567", true},
        {Teams, 10, "12345678", false},
        {Teams, 3, "12a", false},
        {Teams, 13, "4.5", true},
        {Bowlers, 7, "-1", true},
        {Bowlers, 13, "-1", false},
        {Names, 14, "12-25-1960", true},
        {Names, 14, "12-25-60", false},
        {Names, 12, "123456789", true},
        {Teams, 0, "3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + " " + c.text);
        // Row 0 of the bowler grid is a heading, so bowler cases use row 1.
        int row = c.grid == Bowlers ? 1 : 0;
        EXPECT_EQ(m.setCell(c.grid, row, c.col, c.text), c.accepted);
    }
    // Heading rows and the bowler grid's name are never edited here.
    EXPECT_FALSE(m.setCell(Bowlers, 0, 7, "100"));
    EXPECT_FALSE(m.cellEditable(Bowlers, 1, 1));
}

TEST(RosterEditModel, OpeningCodes) {
    struct Case {
        int code, tab, column;
    };
    // In these cases, codes 100 to 150 open tab 0 at column code - 100, 207 opens tab 1 at column
    // 7, 302 opens tab 2 at column 2, and 26 opens tab 2 with no column. Codes 0, 27, 151 and 351
    // give tab 0 and column -1.
    for (Case c : std::vector<Case>{{0, 0, -1},
                                    {26, 2, -1},
                                    {100, 0, 0},
                                    {103, 0, 3},
                                    {150, 0, 50},
                                    {151, 0, -1},
                                    {207, 1, 7},
                                    {302, 2, 2},
                                    {351, 0, -1},
                                    {27, 0, -1}}) {
        RosterStart s = rosterStartFromCode(c.code);
        EXPECT_EQ(s.tab, c.tab) << c.code;
        EXPECT_EQ(s.column, c.column) << c.code;
    }
}

TEST(RosterEditModel, TextRules) {
    // Only the first letter of each space-separated word is upper-cased; letters after an
    // apostrophe or hyphen, existing capitals and repeated spaces are left as they are.
    EXPECT_EQ(properCase("mary o'brien-smith"), "Mary O'brien-smith");
    EXPECT_EQ(properCase(" ann  lee"), " Ann  Lee");
    EXPECT_EQ(properCase("McDonald"), "McDonald");
    struct Phone {
        const char* typed;
        const char* stored;
    };
    // Ten digits are grouped 3-3-4 and seven are grouped 3-4, with parentheses and spaces dropped.
    // Four digits and empty text come back unchanged, and an eleventh digit stays at the front of
    // the first group.
    for (const Phone& p : std::vector<Phone>{{"5551234567", "555-123-4567"},
                                             {"5551234", "555-1234"},
                                             {"(055) 123-4567", "055-123-4567"},
                                             {"0123", "0123"},
                                             {"", ""},
                                             {"15551234567", "1555-123-4567"}})
        EXPECT_EQ(formatPhone(p.typed), p.stored) << p.typed;
    // Whole years only: a birthday one day after Today gives 65, one day before gives 66; an
    // impossible month or empty text gives 0.
    EXPECT_EQ(ageOn("06-16-1960", Today), 65);
    EXPECT_EQ(ageOn("06-14-1960", Today), 66);
    EXPECT_EQ(ageOn("13-01-1960", Today), 0);
    EXPECT_EQ(ageOn("", Today), 0);
}

TEST(RosterEditModel, TypingFollowsTheOptions) {
    Fixture f;
    f.league.constants.setAutoProperCase(1);
    f.league.constants.setUsaFormats(1);
    RosterEditModel m(f.league, Today);
    // With auto proper case on, a letter at the start of a word in column 2 is upper-cased, but
    // one after an apostrophe is not.
    EXPECT_EQ(m.typedChar(Names, 2, "", 'j'), 'J');
    EXPECT_EQ(m.typedChar(Names, 2, "mary ", 'j'), 'J');
    EXPECT_EQ(m.typedChar(Names, 2, "o'", 'b'), 'b');
    EXPECT_EQ(m.typedChar(Names, 23, "", 'j'), 'j'); // e-mail is typed as is
    // Column 10 upper-cases a letter typed mid-word.
    EXPECT_EQ(m.typedChar(Names, 10, "o", 'h'), 'H');
    // With USA formats on, a typed phone is stored grouped and column 4 is proper-cased.
    ASSERT_TRUE(m.setCell(Names, 0, 13, "5551234567"));
    EXPECT_EQ(m.cell(Names, 0, 13).text, "555-123-4567");
    ASSERT_TRUE(m.setCell(Names, 0, 4, "van dyke"));
    EXPECT_EQ(m.cell(Names, 0, 4).text, "Van Dyke");

    // The option setters take effect on the same model without rebuilding it.
    m.setUsaFormats(false);
    m.setAutoProperCase(false);
    EXPECT_EQ(m.typedChar(Names, 2, "", 'j'), 'j');
    ASSERT_TRUE(m.setCell(Names, 0, 13, "5551234567"));
    EXPECT_EQ(m.cell(Names, 0, 13).text, "5551234567");
    EXPECT_EQ(m.columns(Names)[10].width, 1800);
}

TEST(RosterEditModel, NameEditsRebuildTheDisplayNameInBothGrids) {
    Fixture f;
    RosterEditModel m(f.league, Today);
    // Record 3 is team 2's first bowler.
    int row = personRow(m, Names, 3);
    ASSERT_TRUE(m.setCell(Names, row, 2, "Carol"));
    ASSERT_TRUE(m.setCell(Names, row, 3, "J"));
    ASSERT_TRUE(m.setCell(Names, row, 6, "Jr"));
    // The display name joins first name, initial, the "2-1" text and suffix, and the same text
    // appears in the bowler grid.
    EXPECT_EQ(m.cell(Names, row, 1).text, "Carol J 2-1 Jr");
    EXPECT_EQ(m.cell(Bowlers, personRow(m, Bowlers, 3), 1).text, "Carol J 2-1 Jr");
    // A team's heading row follows its new name at once.
    ASSERT_TRUE(m.setCell(Teams, 1, 1, "Pin Pals"));
    // Renaming team 2 in the team grid changes its heading in the bowler grid at once.
    EXPECT_EQ(m.cell(Bowlers, 3, 1).text, "{ 2} Pin Pals");
}

TEST(RosterEditModel, FindSaysWhetherItFoundATeamOrAPerson) {
    Fixture f;
    RosterEditModel m(f.league, Today);
    auto team = m.find(Teams, 2);
    ASSERT_TRUE(team);
    EXPECT_TRUE(team->isTeam);
    EXPECT_EQ(team->row, 1);
    // Record 2 is team 1's second bowler, in row 2.
    auto person = m.find(Bowlers, 2);
    ASSERT_TRUE(person);
    EXPECT_FALSE(person->isTeam);
    EXPECT_EQ(person->row, 2); // not the heading row of team 2
    // An unknown record, and team number 0, give no result.
    EXPECT_FALSE(m.find(Bowlers, 99));
    auto entries = m.findEntries();
    // Teams come first, then people; entry 6 is the visible sub, record 5, while the hidden sub's
    // record 6 is left out.
    ASSERT_EQ(entries.size(), 7u); // two teams, four bowlers and the visible sub
    EXPECT_TRUE(entries[1].isTeam);
    EXPECT_EQ(entries[1].text, "Team 2: Team 2");
    EXPECT_FALSE(entries[6].isTeam);
    EXPECT_EQ(entries[6].recNo, 5);
    EXPECT_EQ(entries[6].text, "Ann Sub");
    EXPECT_FALSE(m.find(Teams, 0));
}

TEST(RosterEditModel, CityMemoryCompletesAndCopiesStateAndZip) {
    Fixture f;
    // City, state and zip are put in person record 2 before the model opens, so the model's city
    // memory holds them.
    BowlrRec r = GetBowlerRec(f.folder.path(), 2);
    r.setCity("Springfield");
    r.setState("IL");
    r.setZipCode("62701");
    ASSERT_EQ(PutBowlerRec(f.folder.path(), 2, r), "");
    RosterEditModel m(f.league, Today);
    // A prefix matches regardless of case; text matching no known city gives nothing.
    EXPECT_EQ(m.completeCity("spr"), std::optional<std::string>("Springfield"));
    EXPECT_FALSE(m.completeCity("x"));
    int row = personRow(m, Names, 1);
    // Typing a known city into another person's row copies that city's state and zip into columns
    // 10 and 11.
    ASSERT_TRUE(m.setCell(Names, row, 9, "Springfield"));
    EXPECT_EQ(m.cell(Names, row, 10).text, "IL");
    EXPECT_EQ(m.cell(Names, row, 11).text, "62701");
}

TEST(RosterEditModel, SocialSecurityNumberIsMaskedUntilEdited) {
    Fixture f;
    RosterEditModel m(f.league, Today);
    // The number is stored grouped; only the display hides all but the last four digits, while
    // editing shows it in full.
    ASSERT_TRUE(m.setCell(Names, 0, 12, "123456789"));
    EXPECT_EQ(m.cell(Names, 0, 12).text, "123-45-6789");
    EXPECT_EQ(m.displayText(Names, 0, 12), "***-**-6789");
    EXPECT_EQ(m.editText(Names, 0, 12), "123-45-6789");
}

TEST(RosterEditModel, TogglesCycle) {
    Fixture f;
    RosterEditModel m(f.league, Today);
    std::vector<std::string> fees;
    // The fees column steps through four states and returns to "Have not been paid" on the fourth
    // toggle.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(m.toggle(Names, 0, 17));
        fees.push_back(m.cell(Names, 0, 17).text);
    }
    EXPECT_EQ(fees, (std::vector<std::string>{"Paid in this league", "In another league",
                                              "Local Association", "Have not been paid"}));
    // Column 36 flips "  F" to "  M" and column 40 turns "True"; the average column 18 is not a
    // toggle.
    ASSERT_TRUE(m.toggle(Bowlers, 1, 36));
    EXPECT_EQ(m.cell(Bowlers, 1, 36).text, "  M");
    ASSERT_TRUE(m.toggle(Bowlers, 1, 40));
    EXPECT_EQ(m.cell(Bowlers, 1, 40).text, "True");
    EXPECT_FALSE(m.toggle(Bowlers, 1, 18));
}

TEST(RosterEditModel, SortsTheNamesGrid) {
    Fixture f;
    RosterEditModel m(f.league, Today);
    // In this league, sorting on column 4 with false gives record numbers in descending order.
    m.sortNames(4, false);
    std::vector<int> recs;
    for (int r = 0; r < m.rowCount(Names); ++r)
        recs.push_back(m.rows(Names)[r].recNo);
    EXPECT_EQ(recs, (std::vector<int>{5, 4, 3, 2, 1}));
    // Sorting moves whole rows: an edit after sorting goes to the right person.
    int row = personRow(m, Names, 5);
    ASSERT_TRUE(m.setCell(Names, row, 7, "1 Main St"));
    EXPECT_TRUE(m.commit(f.league).empty());
    EXPECT_EQ(GetBowlerRec(f.folder.path(), 5).Address1(), "1 Main St");
    EXPECT_EQ(GetBowlerRec(f.folder.path(), 4).Address1(), "");
}

TEST(RosterEditModel, NothingIsWrittenWithoutCommit) {
    Fixture f;
    // Copies of the league and the file bytes taken before the session, to compare with
    // afterwards.
    const League before = f.league;
    const std::string constants = f.bytes(ConstantsFileName), teams = f.bytes(TeamFileName),
                      people = f.bytes(BowlerFileName);
    {
        // The model lives only in this block, so leaving the block drops it without commit.
        RosterEditModel m(f.league, Today);
        ASSERT_TRUE(m.setCell(Teams, 0, 1, "Renamed"));
        ASSERT_TRUE(m.setCell(Teams, 1, 3, "700"));
        ASSERT_TRUE(m.setCell(Bowlers, 1, 7, "180"));
        ASSERT_TRUE(m.toggle(Bowlers, 2, 40));
        ASSERT_TRUE(m.setCell(Names, 0, 2, "Zed"));
        ASSERT_TRUE(m.toggle(Names, 1, 17));
        m.setUsaFormats(true);
        m.setAutoProperCase(true);
        m.setOpenBlankRows(true);
        // changed() is true even though nothing has been written yet.
        EXPECT_TRUE(m.changed());
    } // cancelled: the session goes
    // Every file and every league line is the same as before, option changes included.
    EXPECT_EQ(f.bytes(ConstantsFileName), constants);
    EXPECT_EQ(f.bytes(TeamFileName), teams);
    EXPECT_EQ(f.bytes(BowlerFileName), people);
    EXPECT_TRUE(f.league.Teams == before.Teams);
    EXPECT_TRUE(f.league.Subs == before.Subs);
    for (int t = 1; t <= 2; ++t)
        for (int p = 1; p <= 2; ++p)
            EXPECT_TRUE(f.league.Bowlers(p, t) == before.Bowlers(p, t));
}

TEST(RosterEditModel, CommitWithoutEditsChangesNothing) {
    Fixture f;
    // Options stored as -1 and a birthday that gives an age the record does not hold.
    f.league.constants.setEuroDates(-1);
    f.league.constants.setAutoProperCase(-1);
    ASSERT_EQ(WriteConstants(f.folder.path(), f.league.constants), "");
    BowlrRec r = GetBowlerRec(f.folder.path(), 1);
    r.setBirthday("01-02-1970");
    ASSERT_EQ(PutBowlerRec(f.folder.path(), 1, r), "");
    const League before = f.league;
    const std::string constants = f.bytes(ConstantsFileName), teams = f.bytes(TeamFileName),
                      people = f.bytes(BowlerFileName);
    RosterEditModel m(f.league, Today);
    // The age is worked out for display from 01-02-1970 to 06-15-2026.
    EXPECT_EQ(m.cell(Names, 0, 15).text, "56");
    // A value computed only for display does not count as an edit.
    EXPECT_FALSE(m.changed());
    // With nothing edited, commit rewrites no bytes and leaves the -1 options as they were.
    EXPECT_TRUE(m.commit(f.league).empty());
    EXPECT_EQ(f.bytes(ConstantsFileName), constants);
    EXPECT_EQ(f.bytes(TeamFileName), teams);
    EXPECT_EQ(f.bytes(BowlerFileName), people);
    EXPECT_TRUE(f.league.Teams == before.Teams);
    EXPECT_EQ(f.league.Bowlers(1, 1)[BL::CurAvg], 95.66f);
    EXPECT_EQ(f.league.Bowlers(1, 1)[BL::SexCode], 0);
}

TEST(RosterEditModel, CommitWritesOnlyTheEditedCells) {
    Fixture f;
    RosterEditModel m(f.league, Today);
    ASSERT_TRUE(m.setCell(Teams, 1, 1, "pin pals"));
    ASSERT_TRUE(m.setCell(Teams, 1, 16, "12.5"));
    int row = personRow(m, Bowlers, 2);
    ASSERT_TRUE(m.setCell(Bowlers, row, 16, "177"));
    ASSERT_TRUE(m.toggle(Bowlers, row, 36)); // female -> male
    ASSERT_TRUE(m.toggle(Bowlers, row, 40)); // captain
    int sub = personRow(m, Bowlers, 5);
    ASSERT_TRUE(m.setCell(Bowlers, sub, 7, "160"));
    ASSERT_TRUE(m.setCell(Names, personRow(m, Names, 1), 7, "1 Elm Road"));
    ASSERT_TRUE(m.setCell(Names, personRow(m, Names, 1), 20, "1234567"));
    ASSERT_TRUE(m.toggle(Names, personRow(m, Names, 5), 17));
    m.setOpenBlankRows(true);
    // Taken after the edits but before commit; the edits have not touched the league, so this is
    // the original state.
    const League before = f.league;

    EXPECT_TRUE(m.commit(f.league).empty());
    EXPECT_EQ(GetTeamRec(f.folder.path(), 2).TeamName(), "Pin Pals"); // proper case is on
    EXPECT_EQ(GetTeamRec(f.folder.path(), 1).TeamName(), "Team 1");
    EXPECT_EQ(f.league.Teams[2][TL::LostYear], 12.5f);
    TeamLine expectTeam = before.Teams[2];
    expectTeam[TL::LostYear] = 12.5f;
    EXPECT_TRUE(f.league.Teams[2] == expectTeam);

    // The bowler line differs only in book average and sex; the captain flag goes to the person
    // record instead.
    BowlerLine expect = before.Bowlers(2, 1);
    expect[BL::BookAvg] = 177;
    expect[BL::SexCode] = 1;
    EXPECT_TRUE(f.league.Bowlers(2, 1) == expect);
    BowlrRec person = GetBowlerRec(f.folder.path(), 2);
    EXPECT_EQ(person.SexCode(), 1);
    EXPECT_EQ(person.Captain(), 1);

    // Subs[1] is the visible sub; its one game of 160 sets game 1, series and total pins.
    const BowlerLine& s = f.league.Subs[1];
    EXPECT_EQ(s[BL::Game1], 160);
    EXPECT_EQ(s[BL::ScrSeries], 160);
    EXPECT_EQ(s[BL::TotalPins], 160);
    EXPECT_EQ(s[BL::CurAvg], before.Subs[1][BL::CurAvg]); // no games: the average is kept
    EXPECT_TRUE(f.league.Subs[2] == before.Subs[2]);      // the hidden sub is untouched
    EXPECT_EQ(f.league.Bowlers(1, 1)[BL::CurAvg], 95.66f);

    // Name-grid edits land in person record 1: the address and the seven-digit card number as a
    // float.
    BowlrRec first = GetBowlerRec(f.folder.path(), 1);
    EXPECT_EQ(first.Address1(), "1 Elm Road");
    EXPECT_EQ(first.AbcCardPart2(), 1234567.0f);
    EXPECT_EQ(GetBowlerRec(f.folder.path(), 5).FeesPaidIn(), 1);
    EXPECT_EQ(ReadConstants(f.folder.path()).constants.OpenBlankRows(), 1);
    EXPECT_EQ(f.league.constants.OpenBlankRows(), 1);
}

// The tool bar's saves write one part each; what they wrote is neither undone by a later save
// of the other part nor written again by OK.
TEST(RosterEditModel, SavesWriteOnePartAndKeepIt) {
    Fixture f;
    RosterEditModel m(f.league, Today);
    const int bowler = personRow(m, Bowlers, 2), name = personRow(m, Names, 2);
    ASSERT_TRUE(m.setCell(Teams, 0, 3, "700"));
    ASSERT_TRUE(m.toggle(Bowlers, bowler, 40)); // captain, kept in the person record
    ASSERT_TRUE(m.setCell(Names, name, 7, "1 Elm Road"));
    m.setOpenBlankRows(true);
    // Bytes of the constants file before any save, to show that a scores save leaves it alone.
    const std::string constants = f.bytes(ConstantsFileName);

    // The scores save writes the team line and the captain flag in the person record, but neither
    // the address nor the option.
    EXPECT_TRUE(m.save(f.league, RosterEditModel::Part::Scores).empty());
    EXPECT_EQ(f.league.Teams[1][TL::Game1], 700);
    BowlrRec person = GetBowlerRec(f.folder.path(), 2);
    EXPECT_EQ(person.Captain(), 1);
    EXPECT_NE(person.Address1(), "1 Elm Road"); // the names grid waits for its own save
    EXPECT_EQ(f.bytes(ConstantsFileName), constants);
    EXPECT_TRUE(m.changed()); // the address and the option are still pending

    // The names save writes the address and the option; after both saves nothing is pending.
    EXPECT_TRUE(m.save(f.league, RosterEditModel::Part::Names).empty());
    person = GetBowlerRec(f.folder.path(), 2);
    EXPECT_EQ(person.Address1(), "1 Elm Road");
    EXPECT_EQ(person.Captain(), 1); // not put back by the names grid's copy of the record
    EXPECT_EQ(ReadConstants(f.folder.path()).constants.OpenBlankRows(), 1);
    EXPECT_FALSE(m.changed());

    // A value changed outside the editor after the save is not overwritten by OK.
    f.league.Teams[1][TL::Game1] = 650;
    // With nothing pending, commit rewrites nothing, so the 650 set outside the editor stays and
    // the bowler file keeps its bytes.
    const std::string people = f.bytes(BowlerFileName);
    EXPECT_TRUE(m.commit(f.league).empty());
    EXPECT_EQ(f.league.Teams[1][TL::Game1], 650);
    EXPECT_EQ(f.bytes(BowlerFileName), people);
}

// A failed save leaves its part edited, so that OK tries it again.
TEST(RosterEditModel, FailedSaveKeepsThePartEdited) {
    Fixture f;
    RosterEditModel m(f.league, Today);
    ASSERT_TRUE(m.setCell(Names, 0, 7, "1 Elm Road"));
    const std::string people = f.bytes(BowlerFileName);
    // A directory in place of the bowler file makes the write fail.
    fs::remove(f.file(BowlerFileName));
    fs::create_directory(f.file(BowlerFileName));
    // The failed save reports one failure and leaves the address edit pending.
    EXPECT_EQ(m.save(f.league, RosterEditModel::Part::Names).size(), 1u);
    EXPECT_TRUE(m.changed());
    fs::remove(f.file(BowlerFileName));
    // Once the file is back, commit writes the edit that the failed save left pending.
    ASSERT_EQ(writeFileAtomic(f.file(BowlerFileName), people), "");
    EXPECT_TRUE(m.commit(f.league).empty());
    EXPECT_EQ(GetBowlerRec(f.folder.path(), 1).Address1(), "1 Elm Road");
}

TEST(RosterEditModel, FailedWriteIsReportedWithTheFileName) {
    Fixture f;
    RosterEditModel m(f.league, Today);
    ASSERT_TRUE(m.setCell(Names, 0, 7, "1 Elm Road"));
    // A directory in place of the bowler file, so the write fails and commit reports it.
    fs::remove(f.file(BowlerFileName));
    fs::create_directory(f.file(BowlerFileName)); // cannot be written as a file
    auto failures = m.commit(f.league);
    ASSERT_EQ(failures.size(), 1u);
    // The failure text names the file that could not be written.
    EXPECT_NE(failures[0].find("BowlrRec.Tvk"), std::string::npos) << failures[0];
}

// OK whose write fails part-way (the disk fills up) leaves the files and the open league as they
// were: the records written before the failure are put back and no line changes. The edits stay
// in the editor, so OK succeeds once there is room again.
TEST(RosterEditModel, FailedCommitLeavesFilesAndLeagueAsTheyWere) {
    struct Case {
        const char* name;
        int failingPerson; // its record lies past the limit; 0: only the constants are too big
        bool option;       // an option edited, so that the constants are written too
    } cases[] = {
        {"a later person record", 5, false},
        {"the constants after every record", 0, true},
    };
    // The first case also edits record 5, whose write passes the limit; the second edits an
    // option, so the constants, written last, fail.
    for (const Case& c : cases) {
        Fixture f;
        RosterEditModel m(f.league, Today);
        ASSERT_TRUE(m.setCell(Teams, 0, 1, "Renamed"));
        ASSERT_TRUE(m.setCell(Teams, 1, 3, "700"));
        ASSERT_TRUE(m.setCell(Bowlers, personRow(m, Bowlers, 1), 7, "180"));
        ASSERT_TRUE(m.toggle(Bowlers, personRow(m, Bowlers, 2), 40)); // captain, in the record
        ASSERT_TRUE(m.setCell(Names, personRow(m, Names, 1), 7, "1 Elm Road"));
        if (c.failingPerson > 0) {
            ASSERT_TRUE(m.setCell(Names, personRow(m, Names, c.failingPerson), 7, "9 Oak Lane"));
        }
        if (c.option) m.setOpenBlankRows(true);
        const League before = f.league;
        const std::string constants = f.bytes(ConstantsFileName), teams = f.bytes(TeamFileName),
                          people = f.bytes(BowlerFileName);
        std::vector<std::string> failures;
        {
            // Records 1 and 2 of both files fit below the limit; record 5 and a whole constants
            // file do not.
            test::FileSizeLimit full(1000);
            // The limit holds only inside this block, so the retry below runs without it.
            failures = m.commit(f.league);
        }
        // Exactly one failure, naming the file that failed.
        ASSERT_EQ(failures.size(), 1u) << c.name;
        EXPECT_NE(failures[0].find(c.failingPerson > 0 ? BowlerFileName : ConstantsFileName),
                  std::string::npos)
            << failures[0];
        // All three files are byte-identical and the league unchanged, so records written before
        // the failure were put back.
        EXPECT_TRUE(f.bytes(TeamFileName) == teams) << c.name;
        EXPECT_TRUE(f.bytes(BowlerFileName) == people) << c.name;
        EXPECT_TRUE(f.bytes(ConstantsFileName) == constants) << c.name;
        EXPECT_TRUE(f.league.Teams == before.Teams) << c.name;
        EXPECT_TRUE(f.league.Bowlers(1, 1) == before.Bowlers(1, 1)) << c.name;
        EXPECT_TRUE(f.league.constants == before.constants) << c.name;

        // The edits are still pending, and without the limit the same commit writes every one of
        // them.
        EXPECT_TRUE(m.changed()) << c.name;
        EXPECT_TRUE(m.commit(f.league).empty()) << c.name;
        EXPECT_EQ(GetTeamRec(f.folder.path(), 1).TeamName(), "Renamed") << c.name;
        EXPECT_EQ(f.league.Teams[2][TL::Game1], 700) << c.name;
        EXPECT_EQ(f.league.Bowlers(1, 1)[BL::Game1], 180) << c.name;
        EXPECT_EQ(GetBowlerRec(f.folder.path(), 2).Captain(), 1) << c.name;
        EXPECT_EQ(GetBowlerRec(f.folder.path(), 1).Address1(), "1 Elm Road") << c.name;
    }
}

TEST(RosterEditModel, BlankRowsAreHiddenUnlessOpened) {
    Fixture f;
    BowlrRec blank;
    // Record 4 is cleared to a blank record and written back before the model opens.
    ClearBowlerRec(blank);
    ASSERT_EQ(PutBowlerRec(f.folder.path(), 4, blank), "");
    RosterEditModel m(f.league, Today);
    int names = personRow(m, Names, 4), bowlers = personRow(m, Bowlers, 4);
    EXPECT_FALSE(m.rowVisible(Names, names));
    EXPECT_FALSE(m.rowVisible(Bowlers, bowlers));
    // Heading rows stay visible even when a team's bowler is blank.
    EXPECT_TRUE(m.rowVisible(Bowlers, 0)); // heading rows stay
    // Turning the option on shows the blank rows in both grids at once.
    m.setOpenBlankRows(true);
    EXPECT_TRUE(m.rowVisible(Names, names));
    EXPECT_TRUE(m.rowVisible(Bowlers, bowlers));
}
