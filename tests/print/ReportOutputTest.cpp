/*
 * Checks ReportOutput, which prints a report's lines through its LinePrinter into Screen.Txt and
 * builds Screen.Rtf from segments. A segment is a rich header and colour table, a prefix picking
 * colour, font and bold, then an escaped copy of what this report last wrote to Screen.Txt; a
 * final paragraph and brace close the file. Rich output is compared with golden files and byte
 * strings. Other tests cover the files a cancelled report leaves, an existing file in another
 * letter case, and a write failure that stops every later step and is reported by finishReport.
 * The league heading block that PrintLeagueHeading builds from the constants is checked against a
 * golden file of cases, and for its phone column and date order.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "print/LeagueHeading.h"
#include "print/ReportOutput.h"
#include "support/FileSizeLimit.h"
#include "support/GoldenFile.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;
using tolvane::test::expectGolden;
using tolvane::test::readBytes;
using tolvane::test::ScriptedPrompter;
using tolvane::test::TempFolder;

namespace {

// Every heading field is filled, so the golden heading covers each officer line. The phones
// include one without an area code and one left as the unfilled mask.
LeagueConstants fullConstants() {
    LeagueConstants c;
    InitConstants(c);
    c.setLeagueName("Thursday Night Mixed");
    c.setSanctionNo("12345-678");
    c.setPresidentName("Ann Archer");
    c.setPresidentPhone("(555) 123-4567");
    c.setVicePresName("Bob Baker");
    c.setVicePresPhone("(___) 555-1234");
    c.setSecretaryName("Cora Cole");
    c.setSecretaryPhone("(555) 999-0000");
    c.setTreasurerName(" Cora Cole"); // equal once leading blanks go
    c.setTreasurerPhone("(555) 111-2222");
    c.setOtherOfficerTitle("Sgt at Arms");
    c.setOtherOfficerName("Dan Dent");
    c.setOtherOfficerPhone("(___) ___-____");
    c.setAssociationName("Riverside USBC");
    return c;
}

// A two-segment rich report: the heading in red, then a small table in blue with the characters
// rich text gives a meaning to.
void writeTwoSegmentReport(const fs::path& folder, bool colored) {
    // Follows the order a rich report needs: open the rich file, write the heading segment, write
    // a prefix, open the text file, print, append that text, then close. The last check expects
    // lastError() to be empty after all of these steps.
    ReportOutput out(folder);
    out.SetSegmentColors(colored);
    out.OpenRtf();
    EXPECT_TRUE(out.PrintHeadingSegment(fullConstants(), "03-14-2024", "7.1.01"));
    out.writeSegmentPrefix(SegmentColor::Blue);
    out.OpenReportText();
    LinePrinter& t = out.text();
    t.separator();
    t.tab(5).print("Team").tab(30).print("Won").tab(40).print("Lost").endLine();
    // Braces and a backslash, which escapeRtfText prefixes with a backslash in the rich copy.
    t.tab(5).print("Pins {and} C:\\Lanes").tab(30).number(12).tab(40).number(-3).endLine();
    // Bytes above 127, which become \'hh escapes in the rich copy.
    t.tab(5).print("Caf\xe9 Cr\xe8me").tab(30).print(numberColumn(0.5f, 4)).endLine();
    t.line();
    t.separator();
    EXPECT_TRUE(out.AppendTextToRtf());
    EXPECT_TRUE(out.CloseRtf());
    EXPECT_EQ(out.lastError(), "");
}

} // namespace

TEST(ReportOutput, TwoSegmentReportInColour) {
    TempFolder folder;
    writeTwoSegmentReport(folder.path(), true);
    expectGolden("reports/two_segments_colour.rtf", readBytes(folder.path() / "Screen.Rtf"));
    // Screen.Txt holds the last segment's lines.
    expectGolden("reports/two_segments_last.txt", readBytes(folder.path() / "Screen.Txt"));
}

TEST(ReportOutput, TwoSegmentReportInBlack) {
    TempFolder folder;
    // With colours off, every segment prefix uses \cf0, as the next test checks.
    writeTwoSegmentReport(folder.path(), false);
    expectGolden("reports/two_segments_black.rtf", readBytes(folder.path() / "Screen.Rtf"));
}

TEST(ReportOutput, SegmentPrefixesAreAllBlackUnlessColoured) {
    const SegmentColor all[] = {SegmentColor::Black, SegmentColor::Blue, SegmentColor::Red,
                                SegmentColor::DarkRed, SegmentColor::Green};
    // The array follows the colour table's order, so coloured entry i gives \cf followed by i:
    // Red, entry 2, gives \cf2. Uncoloured, every entry gives \cf0.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(segmentPrefix(all[i], true),
                  "\\par \\plain\\f2\\fs20\\cf" + std::to_string(i) + "\\b ");
        EXPECT_EQ(segmentPrefix(all[i], false), "\\par \\plain\\f2\\fs20\\cf0\\b ");
    }
}

TEST(ReportOutput, RichCopyOfATextReportAsThePrintMenuMakesIt) {
    TempFolder folder;
    {
        ReportOutput out(folder.path());
        // Writes the header and colour table to Screen.Rtf at once. FinishRtfCopy then appends
        // each text line: the first after the black prefix, each later one after \par, and a
        // closing \par } at the end, all with CRLF line ends.
        out.beginPrintMenuReport();
        // Screen.Rtf exists, unfinished, while the report runs.
        EXPECT_TRUE(fs::exists(folder.path() / "Screen.Rtf"));
        out.text().line("Line one").line("Line two");
        EXPECT_TRUE(out.FinishRtfCopy());
    }
    std::string rtf = readBytes(folder.path() / "Screen.Rtf");
    EXPECT_EQ(rtf,
              std::string(RtfReportHeader) + std::string(RtfReportColorTable) +
                  "\\par \\plain\\f2\\fs20\\cf0\\b  Line one\r\n\\par  Line two\r\n\\par }\r\n");
    EXPECT_EQ(readBytes(folder.path() / "Screen.Txt"), "Line one\r\nLine two\r\n");
}

TEST(ReportOutput, ACancelledReportStillClosesItsFiles) {
    TempFolder folder;
    {
        ReportOutput out(folder.path());
        out.StartRtfCopy();
        out.OpenReportText();
        out.text().print("half a line");
    } // goes out of scope mid-report
    // Leaving scope flushes the unfinished line as it stands, without a CRLF. The rich file is
    // left at its prefix, with no closing brace.
    EXPECT_EQ(readBytes(folder.path() / "Screen.Txt"), "half a line");
    EXPECT_EQ(readBytes(folder.path() / "Screen.Rtf"), std::string(RtfReportHeader) +
                                                           std::string(RtfReportColorTable) +
                                                           "\\par \\plain\\f2\\fs20\\cf0\\b ");
}

TEST(ReportOutput, AnUnwrittenTextFileIsLeftAlone) {
    TempFolder folder;
    {
        ReportOutput out(folder.path());
        out.beginPrintMenuReport();
        // The report wrote no text of its own, so closing it does not overwrite the file put there
        // meanwhile.
        test::mustWrite(writeFileAtomic(folder.path() / "Screen.Txt",
                                        "the readme")); // a report copied in its text
    }
    EXPECT_EQ(readBytes(folder.path() / "Screen.Txt"), "the readme");
}

TEST(ReportOutput, ExistingFilesAreFoundWithoutRegardToCase) {
    TempFolder folder;
    test::mustWrite(writeFileAtomic(folder.path() / "SCREEN.TXT", "old"));
    ReportOutput out(folder.path());
    // The existing upper-case SCREEN.TXT is reused: its old content is replaced, and no Screen.Txt
    // is created beside it.
    out.OpenReportText();
    out.text().line("new");
    EXPECT_TRUE(out.closeReportText());
    EXPECT_EQ(readBytes(folder.path() / "SCREEN.TXT"), "new\r\n");
    EXPECT_FALSE(fs::exists(folder.path() / "Screen.Txt"));
}

using tolvane::test::FileSizeLimit;

// The rich file copies what the report has just written. When "Screen.Txt" cannot be written, the
// copy of an earlier report that is still there never slips into the rich file: the report stops
// and says why.
TEST(ReportOutput, AFailedTextWriteStopsTheReportInsteadOfCopyingAStaleFile) {
    TempFolder folder;
    test::mustWrite(
        writeFileAtomic(folder.path() / "Screen.Txt", "STALE LINE OF AN EARLIER REPORT\r\n"));
    ReportOutput out(folder.path());
    out.SetSegmentColors(false);
    out.OpenRtf(); // small enough to be written under the limit below
    ASSERT_FALSE(out.failed());
    out.writeSegmentPrefix(SegmentColor::Black);
    out.OpenReportText();
    for (int i = 0; i < 100; ++i)
        out.text().line("Team " + std::to_string(i) + std::string(60, '.'));
    std::string richBefore = readBytes(folder.path() / "Screen.Rtf");
    {
        // While the limit holds, writing Screen.Txt fails. out keeps that failure, so every later
        // step returns false and touches neither file.
        FileSizeLimit limit(2000);
        EXPECT_FALSE(out.AppendTextToRtf());
        // Every later step does nothing more.
        out.OpenReportText();
        out.text().line("short");
        EXPECT_FALSE(out.AppendTextToRtf());
        EXPECT_FALSE(out.CloseRtf());
    }
    std::string rich = readBytes(folder.path() / "Screen.Rtf");
    EXPECT_EQ(rich.find("STALE"), std::string::npos);
    EXPECT_EQ(rich, richBefore) << "the unfinished rich file is not made to look finished";
    EXPECT_TRUE(out.failed());
    ScriptedPrompter prompter;
    EXPECT_FALSE(out.finishReport(prompter)) << "the report is not shown";
    ASSERT_EQ(prompter.messages().size(), 1u);
    // rfind from position 0 tests that the message starts with the line naming the file.
    EXPECT_EQ(prompter.messages()[0].rfind("Can't save file Screen.Txt\n", 0), 0u)
        << prompter.messages()[0];
    EXPECT_EQ(readBytes(folder.path() / "Screen.Rtf"), richBefore);
}

// Without a text file written since the last copy there is nothing to copy: what "Screen.Txt"
// held before this report is never taken for a segment.
TEST(ReportOutput, ASegmentCopiesOnlyWhatThisReportWrote) {
    TempFolder folder;
    test::mustWrite(writeFileAtomic(folder.path() / "Screen.Txt", "STALE\r\n"));
    ReportOutput out(folder.path());
    // A copy begun and finished with no text opened in between appends nothing from Screen.Txt.
    out.StartRtfCopy();
    EXPECT_TRUE(out.FinishRtfCopy());
    ScriptedPrompter prompter;
    EXPECT_TRUE(out.finishReport(prompter));
    EXPECT_TRUE(prompter.messages().empty());
    EXPECT_EQ(readBytes(folder.path() / "Screen.Rtf").find("STALE"), std::string::npos);
}

TEST(ReportOutput, EscapedTextShowsUnchanged) {
    // Backslash and braces get a backslash, and bytes from 0x80 up become \'hh in lower-case hex.
    // A tab becomes the \tab word with its blank; a form feed becomes \'0c.
    EXPECT_EQ(escapeRtfText("a\\b{c}d"), "a\\\\b\\{c\\}d");
    EXPECT_EQ(escapeRtfText("\xe9\x80"), "\\'e9\\'80");
    EXPECT_EQ(escapeRtfText("x\ty\f"), "x\\tab y\\'0c");
}

// --- the league heading block

namespace {

std::string heading(const LeagueConstants& c, const std::string& date) {
    LinePrinter p;
    // The version string is fixed, so the golden text does not depend on the build.
    PrintLeagueHeading(p, c, date, "7.1.01xyz");
    return p.text();
}

} // namespace

TEST(LeagueHeading, TheCasesOfTheBlock) {
    std::string all;
    // Each case's heading follows its own == name == line, so one golden file holds them all and
    // any difference points to its case.
    auto add = [&](const std::string& name, const LeagueConstants& c, const std::string& date) {
        all += "== " + name + " ==\r\n" + heading(c, date);
    };

    add("every field, secretary and treasurer the same person", fullConstants(), "03-14-2024");

    LeagueConstants separate = fullConstants();
    separate.setTreasurerName("Eve Evans");
    separate.setSanctionNo("");
    separate.setAssociationName("");
    // With EuroDates set, the heading shows 03-14-2024 as 14-03-2024, the exchange headingDate
    // makes.
    separate.setEuroDates(1);
    add("secretary and treasurer apart, no sanction, no association, EuroDates", separate,
        "03-14-2024");

    LeagueConstants bare;
    InitConstants(bare);
    bare.setSanctionNo("99");
    bare.setEuroDates(1);
    add("only a sanction number, EuroDates", bare, "12-25-2023");

    LeagueConstants nameOnly;
    InitConstants(nameOnly);
    nameOnly.setLeagueName("Short League");
    add("league name only: the date joins its line", nameOnly, "01-02-2024");

    LeagueConstants phones;
    InitConstants(phones);
    phones.setPresidentName("  Lead Blanks");
    phones.setPresidentPhone("");
    phones.setSecretaryName("Sam");
    phones.setSecretaryPhone("(___) 222-3333");
    add("leading blanks kept, empty phone, area code missing", phones, "06-30-2024");

    expectGolden("reports/heading_cases.txt", all);
}

// The phone column is built from the field's 14 stored bytes, trailing blanks included: an empty
// phone prints 14 blanks at column 66, a short one its blanks after it.
TEST(LeagueHeading, PhonesPrintTheirFourteenStoredBytes) {
    // The president line up to the phone is 35 characters. So to66 holds 30 blanks and the phone
    // starts at column 66; to72 holds 36 blanks, where the number starts once the six-character
    // area-code mask is skipped.
    const std::string name = "    President           :Ann Archer";
    const std::string to66(65 - name.size(), ' ');
    const std::string to72(71 - name.size(), ' ');
    struct Case {
        const char* what;
        std::string phone; // the field's 14 bytes
        std::string printed;
    } cases[] = {
        {"full phone", "(555) 123-4567", to66 + "(555) 123-4567"},
        {"empty field", std::string(14, ' '), to66 + std::string(14, ' ')},
        {"short phone", "555-1234      ", to66 + "555-1234      "},
        {"no area code", "(___) 555-1234", to72 + "555-1234"},
        {"no area code, short", "(___) 555-12  ", to72 + "555-12  "},
        {"the unfilled mask", "(___) ___-____", ""},
        {"never written", std::string(14, '\0'), to66 + std::string(14, ' ')},
        {"cut short by a NUL", std::string("555-1234\0\0\0\0\0\0", 14), to66 + "555-1234      "},
    };
    // The field's offset lets the bytes be copied raw, past any setter, so trailing blanks and
    // NULs reach the heading exactly as stored.
    const FieldInfo* field = findField(LeagueConstants::fields(), "PresidentPhone");
    ASSERT_NE(field, nullptr);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        LeagueConstants c;
        InitConstants(c);
        c.setPresidentName("Ann Archer");
        std::copy(k.phone.begin(), k.phone.end(), c.bytes().begin() + field->offset);
        // This heading has three lines, and the president's is the second.
        std::vector<std::string> lines = splitLines(heading(c, "01-02-2024"));
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1], name + k.printed);
    }
}

TEST(LeagueHeading, EuroDatesExchangeMonthAndDay) {
    // The month and day fields trade places; the year stays put.
    EXPECT_EQ(headingDate("03-14-2024", true), "14-03-2024");
    EXPECT_EQ(headingDate("03-14-2024", false), "03-14-2024");
    EXPECT_EQ(headingDate("3-1", true), "3-1"); // too short to exchange
}
