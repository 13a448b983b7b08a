/*
 * Checks the LinePrinter that reports print with: columns count from 1, a tab to a column the line
 * has already passed starts a new line, lines end with CRLF, and an unfinished line stays open.
 * Numbers print either as items with a sign position and trailing blank, or as right-justified
 * columns that grow rather than lose digits. The helpers for separators, page breaks, and
 * splitting and joining lines are pinned down too.
 */
#include <gtest/gtest.h>

#include "print/ReportText.h"

using namespace tolvane;

TEST(LinePrinter, TabsMoveToTheColumnOrStartANewLine) {
    LinePrinter p;
    p.tab(5).print("abc");         // columns 5..7
    p.tab(8).print("X");           // exactly at the column: same line
    p.tab(3).print("new");         // already past 3: a new line first
    p.tab(0).print("|").endLine(); // below 1 is column 1, which the line is past
    p.print("open");               // left open at the end
    EXPECT_EQ(p.text(), "    abcX\r\n  new\r\n|\r\nopen");
    // After "open", which fills columns 1 to 4, the next column is 5.
    EXPECT_EQ(p.column(), 5);
}

TEST(LinePrinter, NumbersAsItemsCarryTheirSignPositionAndATrailingBlank) {
    struct Case {
        float value;
        const char* item;
    } cases[] = {{5, " 5 "},     {-5, "-5 "},
                 {0.5f, " .5 "}, {172.25f, " 172.25 "},
                 {0, " 0 "},     {1.0f / 3.0f, " .3333333 "}};
    for (const Case& c : cases) {
        LinePrinter p;
        // An item is a sign position (blank unless negative), the figure with no zero before the
        // point, then one blank.
        p.number(c.value);
        EXPECT_EQ(p.text(), c.item) << c.value;
    }
}

TEST(LinePrinter, NumberColumnsRightJustifyAndSpillLeftWhenWide) {
    EXPECT_EQ(numberColumn(5, 4), "   5");
    EXPECT_EQ(numberColumn(-12, 4), " -12");
    EXPECT_EQ(numberColumn(123456, 4), " 123456"); // never loses digits
    LinePrinter p;
    // tab(10) pads "Name" with 5 blanks. numberColumn(12345, 3) is too narrow for its digits, so
    // it keeps its leading blank and every digit, and the field runs past column 10.
    p.tab(1).print("Name").tab(10).print(numberColumn(12345, 3)).endLine();
    EXPECT_EQ(p.text(), "Name      12345\r\n");
}

TEST(LinePrinter, SeparatorsAndEmbeddedLineEnds) {
    LinePrinter p;
    p.separator();
    // separator() with no arguments gives 79 '=' characters; the embedded CRLF passes through
    // unchanged.
    p.separator(5, '-');
    p.print("a\r\nb").endLine();
    EXPECT_EQ(p.text(), std::string(79, '=') + "\r\n-----\r\na\r\nb\r\n");
}

TEST(ReportText, PageBreakLineAndItsForm) {
    EXPECT_EQ(PageBreakText.size(), 79u);
    EXPECT_EQ(PageBreakText.substr(30, 18), " << Page Break >> ");
    EXPECT_EQ(pageBreakLineFor("richedit"), std::string(PageBreakText));
    // "richedit" gets the visible page-break line, while "TO PRINT" gets a form feed.
    EXPECT_EQ(pageBreakLineFor("TO PRINT"), "\f");
}

TEST(ReportText, SplitLinesTakesEveryLineEndAndNoTrailingEmptyLine) {
    using V = std::vector<std::string>;
    EXPECT_EQ(splitLines("a\r\nb\r\n"), (V{"a", "b"}));
    // CR, LF and CRLF each end a line, and an unended last line still counts.
    EXPECT_EQ(splitLines("a\nb\rc"), (V{"a", "b", "c"}));
    EXPECT_EQ(splitLines("\r\n\r\n"), (V{"", ""}));
    EXPECT_EQ(splitLines(""), V{});
    EXPECT_EQ(joinLines({"a", ""}), "a\r\n\r\n");
}
