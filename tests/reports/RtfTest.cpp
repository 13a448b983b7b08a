#include <gtest/gtest.h>

#include "GoldenFile.h"
#include "reports/Rtf.h"

using namespace tolvane;
using tolvane::test::readBytes;

namespace {

std::string fixture(const std::string& name) {
    return readBytes(std::string(TOLVANE_TEST_DATA) + "/reports/" + name);
}

RtfDocument readOrFail(std::string_view bytes) {
    auto doc = readRtf(bytes);
    EXPECT_TRUE(doc.has_value());
    return doc.value_or(RtfDocument{});
}

std::vector<std::string> texts(const RtfDocument& doc) {
    std::vector<std::string> out;
    for (const RtfParagraph& p : doc.paragraphs)
        out.push_back(p.text());
    return out;
}

} // namespace

TEST(Rtf, AReportFileReadsAsItsLinesWithBlanksKept) {
    RtfDocument doc = readOrFail(readBytes(test::goldenPath("two_segments_colour.rtf")));
    auto lines = texts(doc);
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], "");                                   // before the first segment's \par
    EXPECT_EQ(lines[1].substr(0, 20), "     www.tolvane.org"); // the leading blank of every line
    EXPECT_EQ(lines[10], "     Pins {and} C:\\Lanes       12       -3 ");
    EXPECT_EQ(lines[11], "     Caf\xc3\xa9 Cr\xc3\xa8me                 .5");
    EXPECT_EQ(lines[14], ""); // after the closing \par
    // Segment colours and the Courier New 10 point bold of the prefixes.
    const RtfRun& heading = doc.paragraphs[1].runs.at(0);
    EXPECT_EQ(heading.format.font, "Courier New");
    EXPECT_EQ(heading.format.size, 10.0f);
    EXPECT_TRUE(heading.format.bold);
    EXPECT_EQ(heading.format.color, (Rgb{255, 0, 0}));
    EXPECT_EQ(doc.paragraphs[8].runs.at(0).format.color, (Rgb{0, 0, 255}));
    // The empty first paragraph is in the header's default font.
    EXPECT_EQ(doc.paragraphs[0].mark.font, "MS Sans Serif");
}

TEST(Rtf, AFileOfAnotherEditorOpens) {
    RtfDocument doc = readOrFail(fixture("wordpad.rtf"));
    auto lines = texts(doc);
    std::vector<std::string> expected = {
        "Plain bold italic under gone",
        "Red\tmono {braces} back\\slash caf\xc3\xa9 \xe2\x82\xacuro",
        "link text",
        "after page\xe2\x80\xa8second line\xc2\xa0nbsp",
        std::string(RtfObjectChar),
        "end",
        "",
    };
    EXPECT_EQ(lines, expected);

    const RtfParagraph& first = doc.paragraphs[0];
    ASSERT_EQ(first.runs.size(), 8u);
    EXPECT_EQ(first.runs[0].format.font, "Calibri"); // the panose group inside the entry skipped
    EXPECT_EQ(first.runs[0].format.size, 11.0f);
    EXPECT_TRUE(first.runs[1].format.bold);
    EXPECT_TRUE(first.runs[3].format.italic);
    EXPECT_TRUE(first.runs[5].format.underline);
    EXPECT_TRUE(first.runs[7].format.strike);
    EXPECT_FALSE(first.runs[0].format.color.has_value()); // the automatic first colour

    const RtfParagraph& second = doc.paragraphs[1];
    EXPECT_EQ(second.leftIndent, 720);
    EXPECT_EQ(second.tabs, (std::vector<int>{1440, 2880}));
    EXPECT_EQ(second.runs.at(0).format.font, "Courier New");
    EXPECT_EQ(second.runs.at(0).format.color, (Rgb{255, 0, 0}));

    EXPECT_EQ(doc.paragraphs[2].runs.at(0).format.color, (Rgb{0, 0, 255}));
    EXPECT_TRUE(doc.paragraphs[2].runs.at(0).format.underline);
    EXPECT_TRUE(doc.paragraphs[3].pageBreakBefore);
    EXPECT_FALSE(doc.paragraphs[2].pageBreakBefore);

    const RtfRun& picture = doc.paragraphs[4].runs.at(0);
    ASSERT_TRUE(picture.picture.has_value());
    EXPECT_EQ(picture.picture->type, "png");
    EXPECT_EQ(picture.picture->widthPixels, 2);
    EXPECT_EQ(picture.picture->heightPixels, 1);
    EXPECT_EQ(picture.picture->widthTwips, 600);
    EXPECT_EQ(picture.picture->heightTwips, 300);
    EXPECT_EQ(doc.paragraphs[4].runs.size(), 1u); // the metafile fallback is not read
}

TEST(Rtf, WhatTheWriterWritesReadsBackToTheSameRuns) {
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
        made, readOrFail(readBytes(test::goldenPath("two_segments_black.rtf"))),
        readOrFail(fixture("wordpad.rtf"))};
    for (const RtfDocument& doc : docs) {
        std::string written = writeRtf(doc);
        EXPECT_EQ(written.find_first_of("\x80\xff"), std::string::npos)
            << "the writer writes ASCII only";
        RtfDocument back = readOrFail(written);
        EXPECT_EQ(back, doc) << written;
    }
}

TEST(Rtf, DamagedOrForeignInputIsNeverFatal) {
    EXPECT_FALSE(readRtf("plain text, not rich").has_value());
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
    std::string deep =
        "{\\rtf1 " + std::string(100000, '{') + "deep" + std::string(100000, '}') + "after}";
    auto doc = readRtf(deep);
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(doc->plainText(), "deepafter");
}

TEST(Rtf, PngSizeFromTheHeader) {
    std::string header = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\1\0\0\0\0\x20", 24);
    auto size = pngSize(header);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->first, 256);
    EXPECT_EQ(size->second, 32);
    EXPECT_FALSE(pngSize("GIF89a").has_value());
}
