/*
 * Tests the RTF reader and writer. readRtf parses bytes into an RtfDocument of paragraphs. Each
 * paragraph holds runs with text, a character format and an optional picture, plus a paragraph
 * mark format, a left indent and tab stops; writeRtf turns such a document back into bytes. The
 * tests check texts and formats against golden report files and a file from another editor, and
 * require that writing then reading gives an equal document. Damaged, crafted or oversized input
 * must either read within RtfLimits or be refused with an empty optional, and pngSize is checked
 * on a header of its own.
 */
#include <gtest/gtest.h>

#include "reports/Rtf.h"
#include "support/GoldenFile.h"

using namespace tolvane;
using tolvane::test::readBytes;

namespace {

// Joins the data folder given by TOLVANE_TEST_DATA with the reports subfolder, so fixtures are
// found wherever the build puts them.
std::string fixture(const std::string& name) {
    return readBytes(std::string(TOLVANE_TEST_DATA) + "/reports/" + name);
}

// A failed read is recorded as a non-fatal failure, and an empty document is returned. The test
// then goes on and its later checks fail on empty content instead of touching a missing value.
RtfDocument readOrFail(std::string_view bytes) {
    auto doc = readRtf(bytes);
    EXPECT_TRUE(doc.has_value());
    return doc.value_or(RtfDocument{});
}

// One string per paragraph in document order, empty paragraphs included, so blank lines count
// toward the size checks.
std::vector<std::string> texts(const RtfDocument& doc) {
    std::vector<std::string> out;
    for (const RtfParagraph& p : doc.paragraphs)
        out.push_back(p.text());
    return out;
}

} // namespace

TEST(Rtf, AReportFileReadsAsItsLinesWithBlanksKept) {
    RtfDocument doc = readOrFail(readBytes(test::goldenPath("reports/two_segments_colour.rtf")));
    auto lines = texts(doc);
    // Fifteen lines: the empty paragraph before the first \par, the report's lines, and the empty
    // paragraph after the closing \par.
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], "");                                   // before the first segment's \par
    EXPECT_EQ(lines[1].substr(0, 20), "     www.tolvane.org"); // the leading blank of every line
    // The report escapes braces and backslashes; the reader must give them back as literal
    // characters.
    EXPECT_EQ(lines[10], "     Pins {and} C:\\Lanes       12       -3 ");
    // Code page escapes in the report come back as multi-byte UTF-8 in the paragraph text.
    EXPECT_EQ(lines[11], "     Caf\xc3\xa9 Cr\xc3\xa8me                 .5");
    EXPECT_EQ(lines[14], ""); // after the closing \par
    // Segment colours and the Courier New 10 point bold of the prefixes.
    const RtfRun& heading = doc.paragraphs[1].runs.at(0);
    // The first run of paragraph 1 carries the prefix format, which the test pins down by font,
    // size, weight and colour.
    EXPECT_EQ(heading.format.font, "Courier New");
    EXPECT_EQ(heading.format.size, 10.0f);
    EXPECT_TRUE(heading.format.bold);
    EXPECT_EQ(heading.format.color, (Rgb{255, 0, 0}));
    // Paragraph 8 lies in the second segment, whose colour must differ from the first segment's
    // red.
    EXPECT_EQ(doc.paragraphs[8].runs.at(0).format.color, (Rgb{0, 0, 255}));
    // The empty first paragraph is in the header's default font.
    EXPECT_EQ(doc.paragraphs[0].mark.font, "MS Sans Serif");
}

TEST(Rtf, AFileOfAnotherEditorOpens) {
    RtfDocument doc = readOrFail(fixture("wordpad.rtf"));
    auto lines = texts(doc);
    // A tab and escaped braces and backslash stay in the text as characters. The page break ends a
    // paragraph instead of adding text, and the picture becomes the single RtfObjectChar.
    std::vector<std::string> expected = {
        "Plain bold italic under gone",
        "Red\tmono {braces} back\\slash caf\xc3\xa9 \xe2\x82\xacuro",
        "link text",
        "after page\xe2\x80\xa8second line\xc2\xa0nbsp",
        std::string(RtfObjectChar),
        "end",
        "",
    };
    // Comparing whole vectors checks the number of paragraphs and their order, including the empty
    // paragraph after the last \par.
    EXPECT_EQ(lines, expected);

    const RtfParagraph& first = doc.paragraphs[0];
    // A new run starts at each format change; runs 1, 3, 5 and 7 are the styled ones checked
    // below.
    ASSERT_EQ(first.runs.size(), 8u);
    EXPECT_EQ(first.runs[0].format.font, "Calibri"); // the panose group inside the entry skipped
    EXPECT_EQ(first.runs[0].format.size, 11.0f);
    EXPECT_TRUE(first.runs[1].format.bold);
    EXPECT_TRUE(first.runs[3].format.italic);
    EXPECT_TRUE(first.runs[5].format.underline);
    EXPECT_TRUE(first.runs[7].format.strike);
    // Entry 0 of the colour table is the automatic colour, read as no colour rather than as an Rgb
    // value.
    EXPECT_FALSE(first.runs[0].format.color.has_value()); // the automatic first colour

    const RtfParagraph& second = doc.paragraphs[1];
    // Indents and tab stops are in twips, 1440 to the inch, so 720 is half an inch.
    EXPECT_EQ(second.leftIndent, 720);
    EXPECT_EQ(second.tabs, (std::vector<int>{1440, 2880}));
    EXPECT_EQ(second.runs.at(0).format.font, "Courier New");
    EXPECT_EQ(second.runs.at(0).format.color, (Rgb{255, 0, 0}));

    EXPECT_EQ(doc.paragraphs[2].runs.at(0).format.color, (Rgb{0, 0, 255}));
    EXPECT_TRUE(doc.paragraphs[2].runs.at(0).format.underline);
    // The page break is stored as a flag on the paragraph that follows it, not on the one before.
    EXPECT_TRUE(doc.paragraphs[3].pageBreakBefore);
    EXPECT_FALSE(doc.paragraphs[2].pageBreakBefore);

    // The picture run keeps its type, its size in pixels and its display size in twips as separate
    // fields.
    const RtfRun& picture = doc.paragraphs[4].runs.at(0);
    ASSERT_TRUE(picture.picture.has_value());
    EXPECT_EQ(picture.picture->type, "png");
    EXPECT_EQ(picture.picture->widthPixels, 2);
    EXPECT_EQ(picture.picture->heightPixels, 1);
    EXPECT_EQ(picture.picture->widthTwips, 600);
    EXPECT_EQ(picture.picture->heightTwips, 300);
    // A single run shows that the other copy of the picture in the group adds nothing.
    EXPECT_EQ(doc.paragraphs[4].runs.size(), 1u); // the metafile fallback is not read
}

TEST(Rtf, WhatTheWriterWritesReadsBackToTheSameRuns) {
    // The hand-built document covers each format flag, an explicit colour and no colour, and a
    // fractional size. It also covers leading and doubled blanks, braces, a backslash, a tab,
    // characters of two to four UTF-8 bytes, a form feed, an empty paragraph and a page break.
    RtfDocument made;
    RtfParagraph p1;
    RtfCharFormat mono{"Courier New", 10, true, false, false, false, Rgb{0, 128, 0}};
    RtfCharFormat plain{"Liberation Sans", 12.5f, false, true, true, true, std::nullopt};
    p1.runs = {{"   two  blanks {x} \\ \t tab", mono, std::nullopt},
               {"caf\xc3\xa9 \xe2\x82\xac \xe4\xb8\xad \xf0\x9f\x8e\xb3 \f", plain, std::nullopt}};
    p1.mark = mono;
    p1.leftIndent = 300;
    p1.tabs = {720};
    RtfParagraph empty;
    empty.mark = plain;
    RtfParagraph p3;
    p3.pageBreakBefore = true;
    p3.mark = mono;
    p3.runs = {{"line\xe2\x80\xa8"
                "break",
                mono, std::nullopt}};
    made.paragraphs = {p1, empty, p3};

    // And a report file and another editor's file: read, written, read again.
    std::vector<RtfDocument> docs = {
        made, readOrFail(readBytes(test::goldenPath("reports/two_segments_black.rtf"))),
        readOrFail(fixture("wordpad.rtf"))};
    // Each of the three documents, built by hand or read from a file, must come back equal after a
    // write and a read.
    for (const RtfDocument& doc : docs) {
        std::string written = writeRtf(doc);
        EXPECT_EQ(written.find_first_of("\x80\xff"), std::string::npos)
            << "the writer writes ASCII only";
        RtfDocument back = readOrFail(written);
        // Streaming the written RTF into the failure message shows exactly what read back
        // differently.
        EXPECT_EQ(back, doc) << written;
    }
}

TEST(Rtf, FontNamesOutsideAsciiAreReadAsTextAndSurviveASave) {
    // Font names in the code page (\'hh) and as \uN with a fallback, one long enough to be cut
    // where a two-byte character falls on the limit, one with a tab in it, and one with the
    // characters the writer writes as control words or not at all (a picture's place holder, a
    // line break), which no name keeps.
    const std::string longName(RtfLimits::MaxFontNameLength - 1, 'F');
    // The name is one short of MaxFontNameLength, so a two-byte character added after it would
    // cross the limit. The reader must cut before that character, not inside it, which is why the
    // expected name is just the F's.
    const std::string file = "{\\rtf1\\ansi\\uc1{\\fonttbl{\\f0 Caf\\'e9;}{\\f1 \\u12354?\\u-3?x;}"
                             "{\\f2 " +
                             longName +
                             "\\'e9;}{\\f3 Tab\tbed;}{\\f4 Ob\\u-4?j\\u8232?ect;}}"
                             "\\f0 a\\f1 b\\f2 c\\f3 d\\f4 e}";
    RtfDocument doc = readOrFail(file);
    ASSERT_EQ(doc.paragraphs.at(0).runs.size(), 5u);
    EXPECT_EQ(doc.paragraphs[0].runs[0].format.font, "Caf\xc3\xa9");
    EXPECT_EQ(doc.paragraphs[0].runs[1].format.font, "\xe3\x81\x82\xef\xbf\xbdx");
    EXPECT_EQ(doc.paragraphs[0].runs[2].format.font, longName);
    // The raw tab inside the name is dropped, so "Tab\tbed" reads as "Tabbed".
    EXPECT_EQ(doc.paragraphs[0].runs[3].format.font, "Tabbed");
    EXPECT_EQ(doc.paragraphs[0].runs[4].format.font, "Object");
    // The writer must write every name it kept so that reading it again gives the same fonts.
    EXPECT_EQ(readOrFail(writeRtf(doc)), doc);
}

TEST(Rtf, ControlCharactersAreDroppedHoweverWritten) {
    // \u1 and \'01 alike: a run of nothing but one is no run, and its font is not kept.
    RtfDocument doc = readOrFail("{\\rtf1{\\fonttbl{\\f0 A;}{\\f1 B;}}\\f0 x\\f1 \\u1?\\'01\x01}");
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    ASSERT_EQ(doc.paragraphs[0].runs.size(), 1u);
    EXPECT_EQ(doc.paragraphs[0].runs[0].text, "x");
    EXPECT_EQ(readOrFail(writeRtf(doc)), doc);
}

TEST(Rtf, DamagedOrForeignInputIsNeverFatal) {
    // Input that does not open as RTF is refused; each broken case below must still read.
    EXPECT_FALSE(readRtf("plain text, not rich").has_value());
    // Unclosed and extra braces, bad and short hex escapes, out-of-range numbers and table
    // indexes, a short picture, \bin past the end, and a trailing lone backslash.
    const char* cases[] = {
        "{\\rtf1 unclosed {group",
        "{\\rtf1 extra}}} braces}",
        "{\\rtf1 \\'zz bad hex \\'4",
        "{\\rtf1 \\u99999999999 \\fs-4 \\cf999 \\f77 x}",
        "{\\rtf1 {\\pict\\pngblip 89504e47}}", // a truncated picture
        "{\\rtf1 \\bin5",                      // binary data past the end
        "{\\rtf1 \\",
    };
    for (const char* c : cases)
        EXPECT_TRUE(readRtf(c).has_value()) << c;
    // 100000 nested groups: the nesting depth must neither fail the read nor lose the text after
    // the groups close.
    std::string deep =
        "{\\rtf1 " + std::string(100000, '{') + "deep" + std::string(100000, '}') + "after}";
    auto doc = readRtf(deep);
    ASSERT_TRUE(doc.has_value());
    // The text inside the nested groups and the text after them form one paragraph, with nothing
    // added between them.
    EXPECT_EQ(doc->plainText(), "deepafter");
}

namespace {

// What a read document holds in memory, roughly: its structures, texts, font names and tab stops.
std::size_t footprint(const RtfDocument& doc) {
    // A rough measure: each struct's sizeof plus the capacity of its strings and vectors, without
    // allocator overhead. It is only compared against a generous per-byte bound.
    std::size_t bytes = 0;
    auto format = [](const RtfCharFormat& f) { return sizeof f + f.font.capacity(); };
    for (const RtfParagraph& p : doc.paragraphs) {
        bytes += sizeof p + format(p.mark) + p.tabs.capacity() * sizeof(int);
        for (const RtfRun& r : p.runs)
            bytes += sizeof r + r.text.capacity() + format(r.format) +
                     (r.picture ? r.picture->data.capacity() : 0);
    }
    return bytes;
}

// Concatenates piece the given number of times; zero or a negative count gives an empty string.
std::string repeat(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

} // namespace

// Crafted files of a few hundred kilobytes: what they ask for is held to bounds, so reading takes
// memory in proportion to the file, never to the product of two of its counts.
TEST(Rtf, ACraftedFileIsReadInBoundedMemory) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each case pairs two counts that would multiply if copied whole. 2000 tab stops carried into
    // 20000 paragraphs would be 40,000,000 ints. A 20000-byte font name in some 30000 run and mark
    // formats would be about 600 MB. 400 nested groups adding four tabs each would reach 1600
    // stops in the innermost group.
    const Case cases[] = {
        {"thousands of tab stops, then many paragraphs",
         "{\\rtf1 " + repeat("\\tx100", 2000) + repeat("\\par x", 20000) + "}"},
        {"a very long font name, then many paragraphs and runs",
         "{\\rtf1{\\fonttbl{\\f0 " + std::string(20000, 'F') + ";}}\\f0 " +
             repeat("\\par a\\b b\\b0 ", 10000) + "}"},
        {"tab stops in deeply nested groups",
         "{\\rtf1 " + repeat("{\\tx1\\tx2\\tx3\\tx4 x\\par ", 400) + repeat("}", 400) + "}"},
    };
    for (const Case& c : cases) {
        auto doc = readRtf(c.bytes);
        ASSERT_TRUE(doc.has_value()) << c.what;
        // 128 bytes of memory per byte of input is the proportional bound the reader must stay
        // under.
        EXPECT_LT(footprint(*doc), 128 * c.bytes.size()) << c.what;
        // No paragraph may keep more than MaxTabStops tab stops, however many the file asks for.
        for (const RtfParagraph& p : doc->paragraphs)
            ASSERT_LE(p.tabs.size(), RtfLimits::MaxTabStops) << c.what;
    }
}

TEST(Rtf, IndentsTabsAndPictureSizesStayWithinAPage) {
    // The 24-byte header is hex-encoded so it can be embedded as the picture data of a \pict
    // group.
    std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10", 24);
    std::string hex;
    // Each byte becomes two lowercase hex digits, high nibble first.
    for (unsigned char b : png) {
        static const char digits[] = "0123456789abcdef";
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    // The indent is beyond any int, one tab is negative and another is past the 32-bit int range.
    // The picture's goal sizes are then scaled a further ten-thousandfold. Each value must come
    // back clamped to the range 0 to MaxTwips.
    auto doc = readRtf("{\\rtf1 \\li99999999999\\tx-5\\tx4000000000 x{\\pict\\pngblip"
                       "\\picwgoal1000000\\pichgoal1000000\\picscalex1000000\\picscaley1000000 " +
                       hex + "}}");
    ASSERT_TRUE(doc.has_value());
    ASSERT_EQ(doc->paragraphs.size(), 1u);
    const RtfParagraph& p = doc->paragraphs[0];
    EXPECT_EQ(p.leftIndent, RtfLimits::MaxTwips);
    EXPECT_EQ(p.tabs, (std::vector<int>{0, RtfLimits::MaxTwips}));
    // Two runs: the text "x", then the picture.
    ASSERT_EQ(p.runs.size(), 2u);
    ASSERT_TRUE(p.runs[1].picture.has_value());
    EXPECT_EQ(p.runs[1].picture->widthTwips, RtfLimits::MaxTwips);
    EXPECT_EQ(p.runs[1].picture->heightTwips, RtfLimits::MaxTwips);
}

// The cases show the limits: a width of 10000 passes and 10001 does not. 10000 by 1600 (16 million
// pixels) is kept, while 5000 by 5000 (25 million) is dropped although neither side is over 10000.
TEST(Rtf, APictureTooLargeToShowIsLeftOut) {
    const struct {
        unsigned width, height;
        bool kept;
    } cases[] = {{16, 16, true},
                 {10000, 1600, true},
                 {10001, 16, false},
                 {60000, 60000, false},
                 {5000, 5000, false}};
    for (const auto& c : cases) {
        std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        // Width, then height, each written most significant byte first after the IHDR tag.
        for (unsigned v : {c.width, c.height})
            for (int shift : {24, 16, 8, 0})
                png += static_cast<char>((v >> shift) & 0xFF);
        std::string hex;
        for (unsigned char b : png) {
            static const char digits[] = "0123456789abcdef";
            hex += digits[b >> 4];
            hex += digits[b & 15];
        }
        auto doc = readRtf("{\\rtf1 x{\\pict\\pngblip " + hex + "}y}");
        ASSERT_TRUE(doc.has_value());
        bool kept = false;
        for (const RtfRun& r : doc->paragraphs.at(0).runs)
            kept = kept || r.picture.has_value();
        EXPECT_EQ(kept, c.kept) << c.width << "x" << c.height;
        // A kept picture sits as RtfObjectChar between x and y; a dropped one leaves no mark in
        // the text.
        EXPECT_EQ(doc->plainText(), kept ? "x" + std::string(RtfObjectChar) + "y" : "xy");
    }
}

TEST(Rtf, ADocumentPastTheTextOrParagraphLimitIsRefused) {
    // Every byte 0x80 is a three-byte character: the text passes its limit before the file ends.
    std::string text = "{\\rtf1 " + std::string(RtfLimits::MaxTextBytes / 3 + 10, '\x80') + "}";
    EXPECT_FALSE(readRtf(text).has_value());
    // n \par marks make n + 1 paragraphs, counting the one after the last mark. So MaxParagraphs +
    // 1 marks give one paragraph too many beyond the limit, while MaxParagraphs - 2 marks stay
    // under it.
    std::string paragraphs = "{\\rtf1 " + repeat("\\par ", RtfLimits::MaxParagraphs + 1) + "}";
    EXPECT_FALSE(readRtf(paragraphs).has_value());
    std::string justUnder = "{\\rtf1 " + repeat("\\par ", RtfLimits::MaxParagraphs - 2) + "}";
    EXPECT_TRUE(readRtf(justUnder).has_value());
}

TEST(Rtf, PngSizeFromTheHeader) {
    std::string header = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\1\0\0\0\0\x20", 24);
    // pngSize reads the width and height from the IHDR chunk; for this header the test expects 256
    // by 32. Data without the PNG signature gives no size.
    auto size = pngSize(header);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->first, 256);
    EXPECT_EQ(size->second, 32);
    EXPECT_FALSE(pngSize("GIF89a").has_value());
}
