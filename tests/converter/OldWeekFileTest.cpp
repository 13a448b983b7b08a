// The old week stream: the first line, numbers across arbitrary line breaks, the capacities and
// the line where a damaged file stops.

#include <gtest/gtest.h>

#include "converter/OldLeagueWriter.h"
#include "converter/OldWeekFile.h"

namespace tolvane::upvane {
namespace {

// Builds a two-team week whose lines hold distinct values (team t+1's element i is 100*(t+1)+i) so
// a misplaced number shows up. Header[1], Header[2] and Header[3] are given 2, 1 and 1, matching
// the two team lines, the two bowler lines (2 teams × 1 bowler) and the one sub line. The negative
// values in the sub line and the high table check that signs survive the round trip.
OldWeek smallWeek() {
    OldWeek w;
    w.DateBowled = "10/07/2003";
    w.VersionText = "5,2";
    w.Header[1] = 2;
    w.Header[2] = 1;
    w.Header[3] = 1;
    w.Header[24] = 12.6f;
    for (int t = 0; t < 2; ++t) {
        OldLine l{};
        for (int i = 0; i < OldLineElements; ++i)
            l[static_cast<std::size_t>(i)] = static_cast<float>(100 * (t + 1) + i);
        w.Teams.push_back(l);
        l[0] = static_cast<float>(t + 1);
        w.Bowlers.push_back(l);
    }
    OldLine sub{};
    sub[0] = 1001;
    sub[7] = -0.5f;
    w.Subs.push_back(sub);
    // HighTable[19] is the twentieth category, which is why a file cut at this entry reports
    // "high-score category 20" in the damaged-file test.
    w.HighTable[19][11] = {1001, -199};
    return w;
}

TEST(OldWeekFile, ReadsWhatTheOldLayoutWrites) {
    const OldWeek w = smallWeek();
    OldWeekResult r = readOldWeekFile(test::oldWeekText(w));
    ASSERT_TRUE(r.week) << r.error->what;
    EXPECT_EQ(r.week->DateBowled, "10/07/2003");
    EXPECT_EQ(r.week->VersionText, "5,2");
    // The version text uses a comma as its decimal mark, so "5,2" must come back as the number
    // 5.2.
    EXPECT_EQ(r.week->Version, 5.2f);
    EXPECT_EQ(r.week->Header, w.Header);
    EXPECT_EQ(r.week->Teams, w.Teams);
    EXPECT_EQ(r.week->Bowlers, w.Bowlers);
    EXPECT_EQ(r.week->Subs, w.Subs);
    EXPECT_EQ(r.week->HighTable[19][11].recNo, 1001);
    EXPECT_EQ(r.week->HighTable[19][11].score, -199);
}

TEST(OldWeekFile, FirstLineForms) {
    struct Case {
        const char* line;
        const char* date;
        float version;
    };
    // The first line may carry a quoted date, a comma for the decimal mark ("4,1" is 4.1), spaces
    // around the separator, or a version with a second point ("6.1.05" keeps 6.1). A longer date
    // field keeps its first ten characters.
    const Case cases[] = {
        {"09/03/2003,5.2", "09/03/2003", 5.2f},
        {"\"09/03/2003\",4,1", "09/03/2003", 4.1f},
        {"09/03/2003 , 6.1.05", "09/03/2003", 6.1f},
        {"2003-09-03-extra,3", "2003-09-03", 3.0f},
    };
    OldWeek w = smallWeek();
    std::string body = test::oldWeekText(w);
    // Keeps everything from the first newline onward, so each case supplies only its own first
    // line; the "\r" added below restores a CR LF ending.
    body = body.substr(body.find('\n'));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        OldWeekResult r = readOldWeekFile(std::string(k.line) + "\r" + body);
        ASSERT_TRUE(r.week);
        EXPECT_EQ(r.week->DateBowled, k.date);
        EXPECT_EQ(r.week->Version, k.version);
    }
}

TEST(OldWeekFile, DamagedFilesStopWithTheLine) {
    const std::string good = test::oldWeekText(smallWeek());
    // Finds the pos-th number after the first line by skipping separators, then replaces just that
    // number. For example, pos 1 is the first header number and pos 3 the third, whatever mix of
    // commas, spaces and line breaks lies between them.
    auto withHeader = [&](int pos, const char* value) {
        OldWeek w = smallWeek();
        std::string text = test::oldWeekText(w);
        // Rewrite the header number in place: it is the pos-th item after the first line.
        std::size_t at = text.find_first_not_of(", \r\n", text.find('\n') + 1);
        for (int i = 1; i < pos; ++i) {
            at = text.find_first_of(", \r\n", at);
            at = text.find_first_not_of(", \r\n", at);
        }
        std::size_t end = text.find_first_of(", \r\n", at);
        return text.replace(at, end - at, value);
    };
    struct Case {
        const char* name;
        std::string text;
        int line;
        const char* what;
    };
    // A line of 0 means the line number is not checked. For those cases only the message text is
    // compared.
    const Case cases[] = {
        {"first line only", "09/03/2003,5.2", 1, "ends after its first line"},
        {"header cut short", good.substr(0, good.find('\n') + 12), 2, "header number"},
        {"cut in the high table", good.substr(0, good.rfind("1001")), 0, "high-score category 20"},
        {"too many teams", withHeader(1, "59"), 2, "number of teams"},
        {"too many positions", withHeader(2, "16"), 2, "bowlers per team"},
        {"too many subs", withHeader(3, "101"), 2, "number of subs"},
        {"fractional count", withHeader(1, "1.5"), 2, "number of teams"},
        {"not a number", withHeader(4, "x7"), 0, "\"x7\" is not a number"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OldWeekResult r = readOldWeekFile(k.text);
        ASSERT_FALSE(r.week);
        ASSERT_TRUE(r.error);
        // The line is compared only for cases that name one. Cases with 0 leave it free.
        if (k.line) {
            EXPECT_EQ(r.error->line, k.line);
        }
        EXPECT_NE(r.error->what.find(k.what), std::string::npos) << r.error->what;
    }
    // A file cut halfway must fail past the header, so the reported line is greater than 2.
    OldWeekResult cut = readOldWeekFile(good.substr(0, good.size() / 2));
    ASSERT_TRUE(cut.error);
    EXPECT_GT(cut.error->line, 2);
    EXPECT_EQ(oldWeekMessage("01Sep03.Trl", OldWeekError{7, "team 2: the file ends early"}),
              "The week file 01Sep03.Trl could not be read (line 7: team 2: the file ends early).");
}

} // namespace
} // namespace tolvane::upvane
