#include <gtest/gtest.h>

#include "print/ReportOutput.h"
#include "print/ReportText.h"
#include "reports/ReportDocument.h"
#include "store/Text.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"

using namespace tolvane;
using Lines = std::vector<std::string>;

namespace {
const std::string Break(PageBreakText);
}

TEST(PageBreaks, FoundAsTheFirstThreeWithTwoCharactersPerLineEnd) {
    Lines lines = {"abc", Break, "de", Break, "", Break, "f", Break};
    auto found = FindPageBreak(lines);
    // "abc\r\n" is 5 characters: the first break line starts at offset 5, position 6.
    EXPECT_EQ(found, (std::array<int, 3>{6, 6 + 81 + 4, 6 + 81 + 4 + 81 + 2}));
    EXPECT_EQ(FindPageBreak({"no", "breaks"}), (std::array<int, 3>{0, 0, 0}));
    // Text inside a line is not a page break; the marker with blanks around it is.
    EXPECT_EQ(FindPageBreak({"x" + Break, "  " + Break + " "}),
              (std::array<int, 3>{1 + 80 + 2 + 2, 0, 0}));
}

TEST(PageBreaks, BeyondWhatTheRecordHoldsAreNotRemembered) {
    Lines lines(400, std::string(100, 'x'));
    lines.insert(lines.begin() + 10, Break);
    lines.insert(lines.begin() + 350, Break);
    auto found = FindPageBreak(lines);
    EXPECT_EQ(found[0], 10 * 102 + 1);
    EXPECT_EQ(found[1], 0); // past 32767
}

TEST(PageBreaks, RemovedWithTheirLinesAndRestoredWhereTheyWere) {
    Lines report = {"Heading", "", "Team 1", "Team 2", "Team 3", "Bowlers", "last"};
    Lines withBreaks = report;
    withBreaks.insert(withBreaks.begin() + 2, Break);
    withBreaks.insert(withBreaks.begin() + 6, Break); // before "Bowlers"
    auto remembered = FindPageBreak(withBreaks);
    EXPECT_EQ(RemoveFormFeeds(withBreaks), report);
    EXPECT_EQ(InsertFormFeed(report, remembered), withBreaks);
}

TEST(PageBreaks, RestoringAlwaysMakesALineOfItsOwn) {
    Lines report = {"aaaa", "bbbb",
                    "cccc"}; // offsets: a 0..3, CR LF 4..5, b 6..9, CR LF 10..11, c 12..15
    struct Case {
        int position;
        Lines expected;
    } cases[] = {
        {1, {Break, "aaaa", "bbbb", "cccc"}},  // the very start
        {9, {"aaaa", Break, "bbbb", "cccc"}},  // inside "bbbb": at the start of its line
        {5, {"aaaa", Break, "bbbb", "cccc"}},  // on the line end of "aaaa": before the next line
        {16, {"aaaa", "bbbb", Break, "cccc"}}, // the last character
        {17, {"aaaa", "bbbb", "cccc"}},        // at the end of the text: ignored
        {5000, {"aaaa", "bbbb", "cccc"}},      // far past it: ignored
        {-3, {"aaaa", "bbbb", "cccc"}},        // nonsense from a damaged file
    };
    for (const Case& c : cases)
        EXPECT_EQ(InsertFormFeed(report, {c.position, 0, 0}), c.expected) << c.position;
    // Later breaks count the lines the earlier ones added.
    EXPECT_EQ(pageBreakInsertLines({4, 4, 4}, {1, 1 + 81, 0}), (std::vector<int>{0, 1}));
}

TEST(PrintSegments, OnePerPageWithoutMarkersOrEmptyPages) {
    Lines lines = {Break, "page 1", "more", Break, "  ", Break, "page 2", "\f", "page 3", Break};
    auto segments = printSegments(lines);
    EXPECT_EQ(segments, (std::vector<LineRange>{{1, 3}, {6, 7}, {8, 9}}));
    EXPECT_EQ(printSegments({"only"}), (std::vector<LineRange>{{0, 1}}));
    EXPECT_TRUE(printSegments({}).empty());
}

TEST(PortPrinting, FormFeedsForBreakLinesAndAfterEveryCopy) {
    Lines lines = {"one", "  " + Break, "two", "Page Break in a report line", "x"};
    EXPECT_EQ(portPrintBytes(lines, 2), "one\r\n\ftwo\r\nPage Break in a report line\r\nx\r\n\f"
                                        "one\r\n\ftwo\r\nPage Break in a report line\r\nx\r\n\f");
}

TEST(Html, EscapingKeepsEverythingButTheThreeMarkupCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"a < b && c > d", "a &lt; b &amp;&amp; c &gt; d"},
        {"&lt; stays text", "&amp;lt; stays text"},
        {"\"quoted\" 'single' \xe9", "\"quoted\" 'single' \xe9"},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(escapeHtml(text), escaped) << text;
}

TEST(Html, TheReportInsideAPreBlockEscaped) {
    std::string page = AddHtmlCode("a < b && c > d\r\n  col", "League <One>                  ");
    EXPECT_EQ(
        page,
        "<HTML>\r\n<HEAD>\r\n<TITLE>League &lt;One&gt;                  </TITLE>\r\n</HEAD>\r\n"
        "<BODY>\r\n<PRE>\r\na &lt; b &amp;&amp; c &gt; d\r\n  "
        "col\r\n</PRE>\r\n</BODY>\r\n</HTML>\r\n");
}

TEST(SavedReport, WithoutMarkersTopLinesOrIndent) {
    auto paragraph = [](const std::string& text, int indent) {
        RtfParagraph p;
        if (!text.empty()) p.runs.push_back({text, {}, std::nullopt});
        p.leftIndent = indent;
        return p;
    };
    RtfDocument doc;
    doc.paragraphs = {paragraph("", 300),    paragraph("", 300), paragraph("first", 300),
                      paragraph(Break, 300), paragraph("", 300), paragraph("caf\xc3\xa9", 150)};
    RtfDocument saved =
        reportForSaving(doc, 1); // one top line was added; the second blank is the report's
    ASSERT_EQ(saved.paragraphs.size(), 4u);
    EXPECT_EQ(saved.paragraphs[0].text(), "");
    EXPECT_EQ(saved.paragraphs[1].text(), "first");
    EXPECT_EQ(saved.paragraphs[0].leftIndent, 0);
    EXPECT_EQ(saved.paragraphs[3].leftIndent, 50); // taken back until below 99
    EXPECT_EQ(plainTextOf(saved), "\r\nfirst\r\n\r\ncaf\xe9\r\n");
}

TEST(ViewedReport, StartsAtItsFirstLine) {
    auto doc = [](std::vector<const char*> texts) {
        RtfDocument d;
        for (const char* t : texts) {
            RtfParagraph p;
            if (*t) p.runs.push_back(RtfRun{t, {}, std::nullopt});
            d.paragraphs.push_back(p);
        }
        return d;
    };
    struct Case {
        const char* what;
        std::vector<const char*> before, after;
    } cases[] = {
        {"a rich report's opening paragraph end",
         {"", "Heading", "", "Team"},
         {"Heading", "", "Team"}},
        {"blank lines saved at the top", {"", "", "", "Heading"}, {"Heading"}},
        {"nothing to drop", {"Heading", ""}, {"Heading", ""}},
        {"nothing but empty paragraphs keeps one", {"", "", ""}, {""}},
        {"no paragraphs", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RtfDocument d = doc(c.before);
        dropLeadingEmptyParagraphs(d);
        EXPECT_EQ(d, doc(c.after));
    }
}

// A text copy of a report: no trailing blanks, and a rich report's lines without the blank its
// paragraphs begin with, unless a line holding text lacks it (the window's text was edited).
TEST(TextForm, RichLinesLoseTheParagraphBlankAndEveryLineItsTrailingBlanks) {
    struct Case {
        const char* what;
        bool rich;
        Lines before, after;
    } cases[] = {
        {"a rich report",
         true,
         {"     Heading  ", " ===", " ", ""},
         {"    Heading", "===", "", ""}},
        {"a page-break line put in at column 1",
         true,
         {" one", Break, " two"},
         {"one", Break, "two"}},
        {"a rich report edited by hand", true, {" one ", "two", "   "}, {" one", "two", ""}},
        {"a plain report keeps its leading blanks", false, {" one ", "  two"}, {" one", "  two"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(reportTextLines(c.before, c.rich), c.after);
    }
    EXPECT_EQ(reportTextForm(" a \r\n b\r\n", true), "a\r\nb\r\n");
}

TEST(ViewedReport, LinesForDirectPrinting) {
    test::TempFolder folder;
    EXPECT_EQ(reportLinesForPrinting(folder.path(), true), Lines{});
    EXPECT_EQ(reportLinesForPrinting(folder.path(), false), Lines{});

    // A rich report as the pipeline writes it: its opening paragraph end is not printed, its lines
    // stand in the report's own columns (without the blank each paragraph begins with), and a
    // page-break line becomes a form feed.
    {
        ReportOutput out(folder.path());
        out.SetSegmentColors(true);
        out.OpenRtf();
        out.writeSegmentPrefix(SegmentColor::Red);
        out.OpenReportText();
        out.text().line("  Heading").line(Break).line("Team 1");
        EXPECT_TRUE(out.AppendTextToRtf());
        EXPECT_TRUE(out.CloseRtf());
    }
    EXPECT_EQ(reportLinesForPrinting(folder.path(), false),
              (Lines{"  Heading", "\f", "Team 1", ""}));

    // The plain report file, whatever the case of its name; a marker with blanks around it too.
    test::TempFolder other;
    test::mustWrite(
        writeFileAtomic(other.path() / "SCREEN.TXT", "one\r\n  " + Break + " \r\n\r\ntwo\r\n"));
    EXPECT_EQ(reportLinesForPrinting(other.path(), true), (Lines{"one", "\f", "", "two"}));

    // A "rich" report file that is not rich text is printed as it stands.
    test::mustWrite(
        writeFileAtomic(findInFolder(folder.path(), "Screen.Rtf"), "plain\r\nlines\r\n"));
    EXPECT_EQ(reportLinesForPrinting(folder.path(), false), (Lines{"plain", "lines"}));
}
