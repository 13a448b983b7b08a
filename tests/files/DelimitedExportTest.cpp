/*
 * Tests the delimited export. Text fields are quoted the CSV way. writeDelimitedFiles reads the
 * league's week files from the folder, leaving out the season start, and writes Team.txt,
 * Bowler.txt and Sub.txt with one CR LF line per team, bowler slot or sub for each week, each line
 * ending with the week's date. A damaged week stops the export before any file is touched.
 */
#include <gtest/gtest.h>

#include "files/DelimitedExport.h"
#include "store/WeekFile.h"
#include "support/LeagueBuilder.h"

using namespace tolvane;

namespace {

// Splits on CR LF only. The expectation fails if the text does not end with CR LF or holds a line
// ending any other way.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0, end;
    while ((end = text.find("\r\n", start)) != std::string::npos) {
        out.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
    return out;
}

} // namespace

// Quotes inside the text are doubled, and the whole field is wrapped in quotes even when empty.
TEST(DelimitedExport, TextFieldsAreQuotedAsCsvReadersExpect) {
    EXPECT_EQ(csvText("Pins, Inc."), "\"Pins, Inc.\"");
    EXPECT_EQ(csvText("The \"Rollers\""), "\"The \"\"Rollers\"\"\"");
    EXPECT_EQ(csvText(""), "\"\"");
}

// Three week files are written, but 00Start.Tvl is left out, so two weeks are exported. The
// progress callback runs five times per week, giving 2 * 5 = 10. Team 2's line holds PinsScr 2345
// and WonYear 7.5 among zeros, followed by the quoted date of its week.
TEST(DelimitedExport, OneLinePerTeamBowlerSlotAndSubPerWeekWithoutTheSeasonStart) {
    test::TempFolder folder;
    League league = test::LeagueBuilder(folder.path())
                        .teams(2, 3)
                        .person(1, 2, {"Ann", "O\"Neil, Jr", 2, 151.5f})
                        .sub({"Sam", "Sub", 1, 140})
                        .build();
    league.Teams[2][TeamLine::PinsScr] = 2345;
    league.Teams[2][TeamLine::WonYear] = 7.5f;
    for (auto [file, date] : {std::pair{"00Start.Tvl", ""}, std::pair{"01Sep05.Tvl", "09-05-2024"},
                              std::pair{"99xxxxx.Tvl", "09-12-2024"}}) {
        league.DateBowled = date;
        ASSERT_EQ(writeFileAtomic(folder.path() / file, writeWeekFile(league, "7.1.01")), "");
    }
    int steps = 0;
    ExportResult r = writeDelimitedFiles(folder.path(), league.constants, [&] { ++steps; });
    ASSERT_TRUE(r.written) << r.message;
    EXPECT_EQ(r.weeks, 2);
    EXPECT_EQ(steps, 2 * (2 + 2 + 1));

    std::vector<std::string> teams = lines(readWholeFile(folder.path() / "Team.txt").value());
    ASSERT_EQ(teams.size(), 4u);
    std::string team2 = "\"Team 2\",2,0,0,0,0,0,0,0,0,0,2345,0,7.5";
    for (int i = 13; i <= 34; ++i)
        team2 += ",0";
    EXPECT_EQ(teams[1], team2 + ",\"09-05-2024\"");
    EXPECT_EQ(teams[3], team2 + ",\"09-12-2024\"");

    std::vector<std::string> bowlers = lines(readWholeFile(folder.path() / "Bowler.txt").value());
    // There are 12 bowler lines: 2 weeks × 2 teams × 3 slots. The name doubles its inner quote and
    // keeps its comma inside the quotes, so the comma count includes one comma from the name
    // itself.
    ASSERT_EQ(bowlers.size(), 12u);
    EXPECT_EQ(bowlers[1].rfind("\"Ann O\"\"Neil, Jr\",2,", 0), 0u) << bowlers[1];
    EXPECT_EQ(std::count(bowlers[1].begin(), bowlers[1].end(), ','), 1 + 41 + 1); // in the name too
    std::vector<std::string> subs = lines(readWholeFile(folder.path() / "Sub.txt").value());
    // One sub exported for each of the two weeks gives two lines.
    ASSERT_EQ(subs.size(), 2u);
    EXPECT_EQ(subs[0].rfind("\"Sam Sub\",7,", 0), 0u) << subs[0];
}

// The second week holds a header and nothing else, so it cannot be read. The older Team.txt must
// keep its bytes and Bowler.txt must not appear, which shows nothing is written until every week
// has been read.
TEST(DelimitedExport, ADamagedWeekStopsTheExportBeforeAnythingIsWritten) {
    test::TempFolder folder;
    League league = test::LeagueBuilder(folder.path()).teams(1, 1).build();
    ASSERT_EQ(writeFileAtomic(folder.path() / "01Sep05.Tvl", writeWeekFile(league, "7.1.01")), "");
    ASSERT_EQ(writeFileAtomic(folder.path() / "02Sep12.Tvl", "TV, 7.1.01\r\n1 2"), "");
    ASSERT_EQ(writeFileAtomic(folder.path() / "Team.txt", "older export"), "");
    ExportResult r = writeDelimitedFiles(folder.path(), league.constants);
    EXPECT_FALSE(r.written);
    EXPECT_NE(r.message.find("02Sep12.Tvl"), std::string::npos) << r.message;
    EXPECT_EQ(readWholeFile(folder.path() / "Team.txt"), "older export");
    EXPECT_FALSE(fs::exists(folder.path() / "Bowler.txt"));
}
