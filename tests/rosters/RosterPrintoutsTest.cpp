/*
 * Tests of the roster printouts built from a RosterEditModel. rosterPeople takes the people that
 * have a name, in grid order; single labels, the Avery label layouts and the listings are compared
 * with golden files. people() fills the names grid cell by cell with USA formats and automatic
 * proper case off, so the printed text is exactly what was typed. Separate tests cover the page
 * break after a full sheet of labels and the prompt that asks for and stores label top lines.
 */
#include <gtest/gtest.h>

#include "print/ReportText.h"
#include "rosters/RosterPrintouts.h"
#include "store/Dates.h"
#include "support/GoldenFile.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;

namespace {

const RosterGrid Names = RosterGrid::Names;

// Two teams of two and a sub. Person 3's place is empty (no name: no label); person 2 has a
// second address line and a phone, the sub is a junior woman with association cards.
std::vector<RosterPerson> people(const test::TempFolder& folder) {
    League league = test::LeagueBuilder(folder.path())
                        .teams(2, 2)
                        .person(2, 1, {"", "", 1, 0})
                        .sub({"ann", "lee", 4, 120})
                        .build();
    RosterEditModel m(league, DateToDayNumber("06-15-2026"));
    // With proper case off the sub stays "ann lee" in lowercase, as the names test expects.
    m.setAutoProperCase(false);
    m.setUsaFormats(true);
    // Finds the grid row of a record number and types into one column; a refused cell fails with
    // the record and column attached.
    auto set = [&](int recNo, int col, const char* text) {
        EXPECT_TRUE(m.setCell(Names, m.find(Names, recNo)->row, col, text)) << recNo << col;
    };
    set(1, 3, "Q");
    set(1, 7, "12 Elm Street");
    set(1, 9, "Springfield");
    set(1, 10, "IL");
    set(1, 11, "62701");
    set(1, 14, "03-04-1970");
    set(1, 12, "123456789");
    set(2, 7, "400 Long Avenue North");
    set(2, 8, "Apt 12B");
    set(2, 9, "Springfield"); // takes state and zip from person 1
    set(2, 13, "2175551234");
    set(2, 18, "09-01-2025");
    set(5, 7, "9 Oak Court");
    set(5, 9, "Riverton");
    set(5, 19, "12345");
    set(5, 20, "1234567");
    set(5, 21, "22");
    set(5, 22, "333");
    set(4, 7, "1 Main");
    return rosterPeople(m);
}

} // namespace

// Record 3 has no name, so the list holds records 1, 2 and 4 and the sub. Person 1's name shows
// the middle initial Q typed into its cell. list[1], person 2, gives a city line carrying person
// 1's state and zip.
TEST(RosterPrintouts, PeopleWithANameInGridOrder) {
    test::TempFolder folder;
    auto list = people(folder);
    std::vector<std::string> names;
    for (const RosterPerson& p : list)
        names.push_back(p.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"Bowler Q 1-1", "Bowler 1-2", "Bowler 2-2", "ann lee"}));
    EXPECT_EQ(list[1].cityLine(), "Springfield, IL  62701");
    EXPECT_EQ(list[3].sexCode, 4);
}

TEST(RosterPrintouts, GoldenLabelsAndListings) {
    test::TempFolder folder;
    auto list = people(folder);
    const std::string pageBreak(PageBreakText);
    // Each output is checked against its stored golden text file.
    test::expectGolden("reports/roster_single_labels.txt", singleLabels(list));
    test::expectGolden("reports/roster_5160.txt",
                       wideLabels(list, RosterPrintout::Avery5160, 1, pageBreak));
    test::expectGolden("reports/roster_5161.txt",
                       wideLabels(list, RosterPrintout::Avery5161, 0, pageBreak));
    test::expectGolden("reports/roster_listing_ss.txt", rosterListing(list, true));
    test::expectGolden("reports/roster_listing.txt", rosterListing(list, false));
}

TEST(RosterPrintouts, PageBreakAfterAFullPageOfLabels) {
    std::vector<RosterPerson> many(15);
    for (std::size_t i = 0; i < many.size(); ++i)
        many[i].name = "Person " + std::to_string(i + 1);
    // Two across, seven rows a page: rows 1..7 on the first page, row 8 on the second.
    std::string text = wideLabels(many, RosterPrintout::Avery5162, 0, "<break>");
    auto lines = splitLines(text);
    ASSERT_EQ(std::count(lines.begin(), lines.end(), "<break>"), 1);
    auto at = std::find(lines.begin(), lines.end(), "<break>");
    EXPECT_EQ(*(at + 1), "     Person 15");
    // No page break without a full page.
    many.resize(6);
    EXPECT_EQ(wideLabels(many, RosterPrintout::Avery5160, 0, "<break>").find("<break>"),
              std::string::npos);
}

TEST(RosterPrintouts, TopLinesAreAskedAndStored) {
    struct Case {
        const char* name;
        RosterPrintout layout;
        std::vector<std::optional<std::string>> answers;
        std::optional<int> result;
        int beeps;
    };
    // Answers must be whole numbers from 0 to 10. An answer out of range or with decimals beeps,
    // shows the range message and asks again. An empty answer cancels on 5160 but means 0 on other
    // layouts, and a cancelled prompt gives no value. An accepted value is stored in the constants
    // for its layout. allAnswered confirms every scripted answer was used.
    const std::vector<Case> cases = {
        {"a value", RosterPrintout::Avery5159, {"3"}, 3, 0},
        {"out of range, then decimals, then good",
         RosterPrintout::Avery5162,
         {"11", "2.5", "10"},
         10,
         2},
        {"empty on 5160 cancels", RosterPrintout::Avery5160, {""}, std::nullopt, 0},
        {"empty elsewhere is 0", RosterPrintout::Avery5161, {""}, 0, 0},
        {"cancelled", RosterPrintout::Avery5159, {std::nullopt}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScriptedPrompter prompter;
        for (const auto& a : c.answers)
            prompter.answerInput(a);
        LeagueConstants constants;
        auto result = askLabelTopLines(constants, c.layout, prompter);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(prompter.beeps(), c.beeps);
        EXPECT_TRUE(prompter.allAnswered());
        if (c.beeps) {
            EXPECT_EQ(prompter.messages().back(), "Must be between 0  and 10  no decimals");
        }
        if (result && c.layout == RosterPrintout::Avery5162) {
            EXPECT_EQ(constants.LabelTopLines5162(), *result);
        }
        if (result && c.layout == RosterPrintout::Avery5159) {
            EXPECT_EQ(constants.LabelTopLines5159(), *result);
        }
    }
}
