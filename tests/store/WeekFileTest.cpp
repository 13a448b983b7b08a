/*
 * Tests reading and writing week files. A week file is text whose first line holds a tag, the
 * program version and the date bowled, followed by blank-separated numbers on CRLF lines (header,
 * team lines, bowler lines, sub lines, high table) and then the comments. readWeekFile fills a
 * WeekState and returns a result whose error gives the line, a message and whether the bytes are a
 * week file at all. The damage tests check that a refused file leaves the WeekState passed in
 * unchanged. writeWeekFile must reproduce a loaded file exactly, and small files are built from
 * header() and highTable() so one piece can be changed at a time.
 */
#include <gtest/gtest.h>

#include "store/LeagueFolder.h"
#include "store/WeekFile.h"

using namespace tolvane;

namespace {

std::string fixture(const char* name) {
    // TOLVANE_TEST_DATA names the test data folder; a missing file fails the test and yields an
    // empty text.
    auto bytes = readWholeFile(fs::path(TOLVANE_TEST_DATA) / "weeks" / name);
    EXPECT_TRUE(bytes) << name;
    return bytes.value_or("");
}

// A minimal week: the first line, a header and the 20 high-table lines, built from pieces so
// tests can bend one piece at a time.
std::string header(int teams = 0, int positions = 0, int subs = 0) {
    std::string h;
    int values[80] = {teams, positions, positions, subs};
    values[29] = 1, values[42] = 2, values[55] = 3, values[67] = 4, values[79] = 5;
    for (int v : values)
        appendNumber(h, static_cast<float>(v));
    return h + "\r\n";
}
std::string highTable() {
    std::string out;
    // Twenty lines of 24 zero numbers stand for an empty high table.
    for (int c = 0; c < 20; ++c) {
        for (int k = 0; k < 24; ++k)
            appendNumber(out, 0);
        out += "\r\n";
    }
    return out;
}

} // namespace

TEST(WeekFile, LoadThenSaveReproducesTheFile) {
    // The fixture has two teams and one sub; saving it with its own version text must give back
    // the very same bytes.
    std::string original = fixture("small.Tvl");
    WeekState week;
    ASSERT_TRUE(readWeekFile(original, week).ok());
    EXPECT_EQ(week.NumTeams, 2);
    EXPECT_EQ(week.NumSubs, 1);
    EXPECT_EQ(week.DateBowled, "12-17-2006");
    EXPECT_EQ(week.VersionText, "6.1.05");
    EXPECT_EQ(week.PaymentsFilled, -1.0f);
    EXPECT_EQ(week.PotToDate, 140.25f);
    EXPECT_EQ(week.Bowlers(1, 1)[BowlerLine::PriorAvg], 181.07f);
    EXPECT_EQ(week.Bowlers(1, 1)[BowlerLine::Game3], -175.0f);
    EXPECT_EQ(week.Bowlers(1, 1)[BowlerLine::PlusMinus], -2.25f);
    EXPECT_EQ(week.Subs[1][BowlerLine::Hidden], 1.0f);
    EXPECT_EQ(week.HighTable.at(5, 1), (HighEntry{3, -245}));
    EXPECT_EQ(week.Comments, "Banquet is May 5th.\r\nBring a dish.");
    EXPECT_EQ(writeWeekFile(week, "6.1.05"), original);
}

TEST(WeekFile, CommentsSurviveASaveAndALoad) {
    // Comments that are empty, end in a line break or are only line breaks must come back
    // unchanged, so the reader cannot drop trailing breaks.
    for (std::string comment :
         {"", "one line", "two\r\nlines", "ends with a break\r\n", "\r\n\r\n"}) {
        WeekState week;
        week.Comments = comment;
        WeekState back;
        ASSERT_TRUE(readWeekFile(writeWeekFile(week, "7.1.01"), back).ok());
        EXPECT_EQ(back.Comments, comment);
    }
}

TEST(WeekFile, NumbersAreReadAsAStream) {
    // Line 2 split over two lines; after the 77th number the rest of its line is skipped, so the
    // stray numbers after it are not taken as the first team line.
    std::string h = header(1, 0, 0);
    std::size_t cut = 0;
    // Counts the ends of numbers (a non-blank followed by a blank). The loop leaves cut on the
    // blank after the 20th number, where the line is broken.
    for (int blanksSeen = 0; blanksSeen < 20; ++cut)
        blanksSeen += h[cut] != ' ' && h[cut + 1] == ' ';
    std::string split = h.substr(0, cut) + "\r\n" + h.substr(cut);
    // Puts three stray numbers just before the header's final CRLF, after the last header number.
    split.insert(split.size() - 2, " 99 98 97");
    std::string team;
    for (int e = 0; e < 46; ++e)
        appendNumber(team, static_cast<float>(e));
    // With no positions and no subs, the team line is followed directly by the high table and a
    // final CRLF.
    std::string file =
        "TV , 7.1.01 , 01-02-2024\r\n" + split + team + "\r\n" + highTable() + "\r\n";
    WeekState week;
    auto result = readWeekFile(file, week);
    ASSERT_TRUE(result.ok()) << result.error->what;
    EXPECT_EQ(week.NumTeams, 1);
    // The team line is read whole, starting with 0; that holds only if 99, 98 and 97 were skipped.
    EXPECT_EQ(week.Teams[1][0], 0.0f);
    EXPECT_EQ(week.Teams[1][45], 45.0f);
}

TEST(WeekFile, VersionWrittenWithADecimalComma) {
    // The version field is kept as written, and versionValue reads 6.1 from it whether the first
    // separator is a comma or a point.
    std::string file = "TV , 6,1.05 , 12-17-2006\r\n" + header() + highTable() + "\r\n";
    WeekState week;
    ASSERT_TRUE(readWeekFile(file, week).ok());
    EXPECT_EQ(week.VersionText, "6,1.05");
    EXPECT_EQ(week.DateBowled, "12-17-2006");
    EXPECT_EQ(versionValue(week.VersionText), 6.1f);
    EXPECT_EQ(versionValue("6.1.05"), 6.1f);
}

TEST(WeekFile, ADecimalCommaInsideANumberIsDamageNotTwoNumbers) {
    // Written under regional settings with a decimal comma, "181.07" becomes "181,07"; read as
    // the two numbers 181 and 7 it would shift every later number of the file by one.
    std::string good = fixture("small.Tvl");
    struct Case {
        const char *name, *from, *to;
        int line;
        std::string token;
    };
    const Case cases[] = {
        {"header", " 140.25 ", " 140,25 ", 2, "140,25"},
        {"team line", " 10.5 ", " 10,5 ", 3, "10,5"},
        {"bowler line", " 181.07 ", " 181,07 ", 5, "181,07"},
        {"negative", " -2.25 ", " -2,25 ", 5, "-2,25"},
    };
    for (const Case& c : cases) {
        std::string bytes = good;
        ASSERT_NE(bytes.find(c.from), std::string::npos) << c.name;
        // Only the first occurrence is replaced. The expected lines are where the fixture puts
        // each number: 2 for the header, 3 for the first team, 5 for the first bowler.
        bytes.replace(bytes.find(c.from), std::string(c.from).size(), c.to);
        WeekState week;
        week.NumTeams = 7;
        auto result = readWeekFile(bytes, week);
        ASSERT_FALSE(result.ok()) << c.name;
        // notWeekFile stays false because the file is recognised but damaged; NumTeams keeping 7
        // shows that nothing was taken.
        EXPECT_FALSE(result.error->notWeekFile);
        EXPECT_EQ(result.error->line, c.line) << c.name << ": " << result.error->what;
        EXPECT_NE(result.error->what.find("\"" + c.token + "\" has a decimal comma"),
                  std::string::npos)
            << result.error->what;
        EXPECT_EQ(week.NumTeams, 7) << c.name;
    }

    // A comma with a blank beside it still only separates numbers, as it always did.
    std::string separated = good;
    separated.replace(separated.find(" 181.07 "), 8, " 181.07, ");
    separated.replace(separated.find(" 512  498 "), 10, " 512 ,498 ");
    WeekState week;
    auto result = readWeekFile(separated, week);
    ASSERT_TRUE(result.ok()) << result.error->what;
    // The values on both sides of each added comma read as in the fixture.
    EXPECT_EQ(week.Bowlers(1, 1)[BowlerLine::PriorAvg], 181.07f);
    EXPECT_EQ(week.Bowlers(1, 1)[BowlerLine::CurAvg], 183.4f);
    EXPECT_EQ(week.Teams[1][TeamLine::Game2], 498.0f);
}

TEST(WeekFile, DamagedFilesAreRefusedAndTheWeekKept) {
    std::string good = fixture("small.Tvl");
    struct Case {
        std::string name, bytes;
        int line;
        bool notWeekFile;
    };
    // Keeps the first two lines and 300 bytes after the end of the second, so the file stops
    // partway through the later lines. No particular line is checked for this case.
    std::string cutShort = good.substr(0, good.find("\r\n", good.find("\r\n") + 2) + 300);
    std::string word = good;
    word.replace(good.find(" 512 "), 5, " 5x2 ");
    std::string tooManyTeams = good;
    tooManyTeams.replace(tooManyTeams.find("\r\n") + 2, 3, " 59");
    const Case cases[] = {
        {"converted week", "ZZ , 6.1.05 , 12-17-2006\r\n" + header(), 1, true},
        {"empty", "", 1, true},
        {"cut short", cutShort, 0, false},
        {"not a number", word, 3, false},
        {"over capacity", tooManyTeams, 2, false},
        {"first line only", "TV , 6.1.05 , 12-17-2006", 1, false},
    };
    for (const Case& c : cases) {
        WeekState week;
        week.NumTeams = 7;
        week.Comments = "unchanged";
        auto result = readWeekFile(c.bytes, week);
        ASSERT_FALSE(result.ok()) << c.name;
        EXPECT_EQ(result.error->notWeekFile, c.notWeekFile) << c.name;
        if (c.line) {
            EXPECT_EQ(result.error->line, c.line) << c.name << ": " << result.error->what;
        }
        EXPECT_EQ(week.NumTeams, 7) << c.name;
        EXPECT_EQ(week.Comments, "unchanged") << c.name;
    }
    WeekReadError error{3, "team 1: \"5x2\" is not a number"};
    // The message names the file, says it was not loaded, and quotes the line and the reason with
    // a final period.
    EXPECT_EQ(weekReadMessage("01Dec05.Tvl", error),
              "The week file 01Dec05.Tvl is damaged and was not loaded.\r\n"
              "Reading stopped at line 3: team 1: \"5x2\" is not a number.");
}

TEST(WeekFile, ReloadModesKeepTheLineupAndTheHighTable) {
    std::string file = fixture("small.Tvl");
    WeekState week;
    // Lineup values and a high-table entry are set before loading. With keepLineup and
    // keepHighTable they survive, while the game values still come from the file.
    week.Bowlers(1, 1)[BowlerLine::LineupTeam] = 2;
    week.Bowlers(1, 1)[BowlerLine::LineupPos] = 1002;
    week.Subs[1][BowlerLine::LineupTeam] = 1;
    week.HighTable.at(1, 1) = {9, 999};
    WeekReadOptions options;
    options.keepLineup = options.keepHighTable = true;
    ASSERT_TRUE(readWeekFile(file, week, options).ok());
    EXPECT_EQ(week.Bowlers(1, 1)[BowlerLine::LineupTeam], 2.0f);
    EXPECT_EQ(week.Bowlers(1, 1)[BowlerLine::LineupPos], 1002.0f);
    EXPECT_EQ(week.Bowlers(1, 1)[BowlerLine::Game1], 181.0f);
    EXPECT_EQ(week.Subs[1][BowlerLine::LineupTeam], 1.0f);
    EXPECT_EQ(week.HighTable.at(1, 1), (HighEntry{9, 999}));
}

TEST(WeekFile, ReservedHeaderValuesAreIgnoredAndWrittenAsMarkers) {
    std::string file = "TV , 7.1.01 , \r\n";
    std::string h;
    for (int i = 1; i <= 80; ++i)
        appendNumber(h, i <= 4 ? 0.0f : static_cast<float>(i == 13 ? 25 : 7));
    file += h + "\r\n" + highTable() + "\r\n";
    WeekState week;
    ASSERT_TRUE(readWeekFile(file, week).ok());
    // An empty date on the first line gives an empty DateBowled.
    EXPECT_EQ(week.ScoreSheetValue, 0); // above 19 reads as 0
    EXPECT_EQ(week.DateBowled, "");
    std::string written = writeWeekFile(week, "7.1.01");
    std::string line2 = written.substr(written.find("\r\n") + 2);
    line2 = line2.substr(0, line2.find("\r\n"));
    EXPECT_TRUE(line2.ends_with(" 4  0  0  0  0  0  0  0  0  0  0  0  5 ")) << line2;
    EXPECT_NE(line2.find(" 7  7  7  7  0  7 "), std::string::npos); // position 9 is written as 0
}

TEST(WeekFile, RecordNumbersMustBeWholeNumbersARecordFileHolds) {
    // small.Tvl with the first number (the record number) of one line replaced.
    std::string good = fixture("small.Tvl");
    // Replaces the first blank-separated token of the given 1-based line and keeps everything else
    // as in the fixture.
    auto withRecNo = [&good](int line, const std::string& value) {
        std::size_t at = 0;
        for (int l = 1; l < line; ++l)
            at = good.find("\r\n", at) + 2;
        std::size_t start = good.find_first_not_of(' ', at);
        std::size_t end = good.find(' ', start);
        return good.substr(0, start) + value + good.substr(end);
    };
    struct Case {
        int line;
        const char* value;
        const char* who; // a refused file names the line's owner; nullptr: the file loads
    };
    const Case cases[] = {
        {3, "3e9", "team 1"},
        {4, "-1", "team 2"},
        {5, "2.5", "bowler 1 of team 1"},
        {8, "32768", "bowler 2 of team 2"},
        {9, "-0.5", "sub 1"},
        {9, "1e-3", "sub 1"},
        {3, "0", nullptr},
        {9, "32767", nullptr},
    };
    for (const Case& c : cases) {
        std::string bytes = withRecNo(c.line, c.value);
        WeekState week;
        week.NumTeams = 7;
        auto result = readWeekFile(bytes, week);
        if (!c.who) {
            ASSERT_TRUE(result.ok()) << c.value << ": " << result.error->what;
            continue;
        }
        ASSERT_FALSE(result.ok()) << c.line << " " << c.value;
        EXPECT_EQ(result.error->line, c.line) << c.value;
        EXPECT_TRUE(result.error->what.starts_with(std::string(c.who) + ": the record number "))
            << result.error->what;
        EXPECT_NE(result.error->what.find("is not a whole number in 0..32767"), std::string::npos)
            << result.error->what;
        EXPECT_EQ(week.NumTeams, 7) << c.value; // nothing of the file was taken
    }
    // The lineup reload reads the same lines and refuses the same numbers.
    WeekState week;
    WeekReadOptions keepLineup;
    keepLineup.keepLineup = true;
    // Even when the current lineup is kept, a bad record number refuses the whole file.
    EXPECT_FALSE(readWeekFile(withRecNo(9, "-1"), week, keepLineup).ok());
}

TEST(WeekFile, AFullSizeLeagueSurvivesASaveAndALoad) {
    // Every line filled with whole numbers, negatives and fractions of up to six digits (what a
    // season holds), every high-table place taken.
    WeekState week;
    week.NumTeams = MaxTeams;
    week.BowlersPerTeam = week.BowlersBowling = MaxPositions;
    week.NumSubs = MaxSubs;
    week.WeekNo = 30;
    week.DateBowled = "03-27-2025";
    week.Comments = "Full league";
    int n = 0;
    // Each line gets the next record number first, and the other values cycle by k % 5 through
    // whole numbers, negatives, hundredths, thousandths and quarters. For example, n = 1 and e = 1
    // give k = 38; 38 % 5 is 3, so the value is 38 / 1000 = 0.038.
    auto fill = [&n](auto& line) {
        line[0] = static_cast<float>(++n);
        for (int e = 1; e < LineElements; ++e) {
            const int k = n * 31 + e * 7;
            line[e] = k % 5 == 0   ? static_cast<float>(k % 300)
                      : k % 5 == 1 ? -static_cast<float>(k % 250)
                      : k % 5 == 2 ? static_cast<float>(k % 100000) / 100.0f
                      : k % 5 == 3 ? static_cast<float>(k % 1000) / 1000.0f
                                   : static_cast<float>(k) * 0.25f;
        }
    };
    for (int t = 1; t <= MaxTeams; ++t) {
        fill(week.Teams[t]);
        for (int p = 1; p <= MaxPositions; ++p)
            fill(week.Bowlers(p, t));
    }
    for (int s = 1; s <= MaxSubs; ++s)
        fill(week.Subs[s]);
    // Each place gets a distinct entry, and every third rank has a negative score: rank 3 gives 3
    // - 300 = -297.
    for (int c = 1; c <= HighTable::Categories; ++c)
        for (int k = 1; k <= HighTable::Ranks; ++k)
            week.HighTable.at(c, k) = {static_cast<std::int16_t>(c * 100 + k),
                                       static_cast<std::int16_t>(k % 3 ? 300 - k : k - 300)};

    const std::string written = writeWeekFile(week, "7.1.01");
    WeekState back;
    ASSERT_TRUE(readWeekFile(written, back).ok());
    // Exact float equality means the seven-digit text written is enough to bring each value back
    // unchanged.
    EXPECT_EQ(back.Teams, week.Teams);
    EXPECT_EQ(back.Subs, week.Subs);
    for (int t = 1; t <= MaxTeams; ++t)
        for (int p = 1; p <= MaxPositions; ++p)
            ASSERT_EQ(back.Bowlers(p, t), week.Bowlers(p, t)) << p << " of " << t;
    EXPECT_EQ(back.HighTable, week.HighTable);
    EXPECT_EQ(back.Comments, week.Comments);
    // Writing what was read gives the same text, so save, load and save again is stable.
    EXPECT_EQ(writeWeekFile(back, "7.1.01"), written);
}
