// What is done with a report of the program's list, the same for every report: its bytes in the
// four formats of tolvane-cli, and the report files the Print menu shows.
#include <gtest/gtest.h>

#include "reports/BuiltReports.h"
#include "reports/RichSheet.h"
#include "support/FileSizeLimit.h"
#include "support/GoldenFile.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;
using tolvane::test::readBytes;
using tolvane::test::ScriptedPrompter;
using tolvane::test::TempFolder;

namespace {

LeagueConstants namedLeague() {
    LeagueConstants c;
    InitConstants(c);
    c.setLeagueName("Pins & <Needles>");
    return c;
}

// A text report with trailing blanks and a character rich text gives a meaning to.
const std::string RecapText = "Team {1}        Won   \r\n    Ann Archer  150\r\n";

RichSheet smallSheet() {
    RichSheet sheet(false);
    sheet.segment(SegmentColor::Red, "Standings\r\n");
    sheet.segment(SegmentColor::Blue, "  1 Team One    12   \r\n");
    return sheet;
}

} // namespace

// A drawn report exists only as its PDF: those bytes as they are, and nothing in another format.
TEST(BuiltReports, ADrawnReportIsOnlyItsPdf) {
    const LeagueConstants c = namedLeague();
    const BuiltReport drawn = BuiltReport::pdfOnly("%PDF-1.4 drawn sheets");
    EXPECT_EQ(reportBytes(drawn, ReportFormat::Pdf, "Score Sheets", c), "%PDF-1.4 drawn sheets");
    for (ReportFormat other : {ReportFormat::Text, ReportFormat::Rtf, ReportFormat::Html})
        EXPECT_EQ(reportBytes(drawn, other, "Score Sheets", c), "");
}

TEST(BuiltReports, FormatNamesAreTheFourOfTheCommandLine) {
    EXPECT_EQ(reportFormat("txt"), ReportFormat::Text);
    EXPECT_EQ(reportFormat("rtf"), ReportFormat::Rtf);
    EXPECT_EQ(reportFormat("pdf"), ReportFormat::Pdf);
    EXPECT_EQ(reportFormat("html"), ReportFormat::Html);
    for (const char* other : {"", "TXT", "doc", "text", "htm"})
        EXPECT_EQ(reportFormat(other), std::nullopt) << other;
}

// Text: the report's own columns without trailing blanks; the rich copy shows the same text; the
// page escapes what a name may hold; the PDF carries the title and the league.
TEST(BuiltReports, ATextReportInEveryFormat) {
    const LeagueConstants c = namedLeague();
    const BuiltReport report = BuiltReport::text(RecapText);
    const std::string text = reportBytes(report, ReportFormat::Text, "Recap Sheet", c);
    EXPECT_EQ(text, "Team {1}        Won\r\n    Ann Archer  150\r\n");

    const std::string rtf = reportBytes(report, ReportFormat::Rtf, "Recap Sheet", c);
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(rtf.find("Team \\{1\\}"), std::string::npos);
    // The rich file ends with a paragraph mark of its own: one empty line more.
    EXPECT_EQ(richSheetText(rtf), text + "\r\n");

    const std::string page = reportBytes(report, ReportFormat::Html, "Recap Sheet", c);
    EXPECT_NE(page.find("Pins &amp; &lt;Needles&gt;"), std::string::npos);
    EXPECT_NE(page.find("    Ann Archer  150"), std::string::npos);

    const std::string pdf = reportBytes(report, ReportFormat::Pdf, "Recap Sheet", c);
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_NE(pdf.find("Recap Sheet - Pins & <Needles>"), std::string::npos);
}

TEST(BuiltReports, ARichSheetInEveryFormat) {
    const LeagueConstants c = namedLeague();
    const RichSheet sheet = smallSheet();
    const BuiltReport report = BuiltReport::rich(sheet);
    EXPECT_EQ(reportBytes(report, ReportFormat::Rtf, "Standing Sheet", c), sheet.rtf());
    const std::string text = reportBytes(report, ReportFormat::Text, "Standing Sheet", c);
    EXPECT_EQ(text, "Standings\r\n  1 Team One    12\r\n\r\n");
    EXPECT_NE(reportBytes(report, ReportFormat::Html, "Standing Sheet", c).find(text),
              std::string::npos);
    EXPECT_NE(reportBytes(report, ReportFormat::Pdf, "Standing Sheet", c)
                  .find("Standing Sheet - Pins & <Needles>"),
              std::string::npos);
}

TEST(BuiltReports, ARefusedReportHasNoBytes) {
    const BuiltReport report = BuiltReport::refused("Nothing to print");
    for (ReportFormat format :
         {ReportFormat::Text, ReportFormat::Rtf, ReportFormat::Pdf, ReportFormat::Html})
        EXPECT_EQ(reportBytes(report, format, "Title", namedLeague()), "");
}

namespace {

// What the last build was given.
struct Seen {
    const WeekState* week = nullptr;
    std::string weekFile;
    bool optionsEmpty = false;
} seen;

BuiltReport seeing(const ReportInput& in, BuiltReport report) {
    seen = {&in.week, std::string(in.weekFile), in.options.empty()};
    return report;
}

} // namespace

// The Print menu builds from the open week, with no options, and writes the report files the
// report window shows: the sheet to "Screen.Rtf", a text report to "Screen.Txt" with its rich copy.
TEST(BuiltReports, ThePrintMenuWritesTheReportFilesOfTheOpenWeek) {
    TempFolder folder;
    League league = test::LeagueBuilder(folder.path()).teams(2, 3).build();
    ScriptedPrompter prompter;

    const ReportKind rich{"sheet", "Sheet", {}, "mnuPrint_7", [](const ReportInput& in) {
                              return seeing(in, BuiltReport::rich(smallSheet()));
                          }};
    const auto sheetShown = printReport(rich, league, "03Mar24.Tvl", prompter);
    ASSERT_TRUE(sheetShown);
    EXPECT_FALSE(sheetShown->plainText);
    EXPECT_EQ(readBytes(folder.path() / "Screen.Rtf"), smallSheet().rtf());
    EXPECT_EQ(seen.week, &league);
    EXPECT_EQ(seen.weekFile, "03Mar24.Tvl");
    EXPECT_TRUE(seen.optionsEmpty);

    const ReportKind text{"recap", "Recap", {}, "mnuPrint_8", [](const ReportInput& in) {
                              return seeing(in, BuiltReport::text(RecapText));
                          }};
    const auto textShown = printReport(text, league, "", prompter);
    ASSERT_TRUE(textShown);
    EXPECT_TRUE(textShown->plainText);
    EXPECT_EQ(readBytes(folder.path() / "Screen.Txt"), RecapText);
    EXPECT_EQ(readBytes(folder.path() / "Screen.Rtf"),
              reportBytes(BuiltReport::text(RecapText), ReportFormat::Rtf, "", league.constants));
    EXPECT_TRUE(prompter.messages().empty());
}

TEST(BuiltReports, ThePrintMenuTellsWhyNothingIsShown) {
    TempFolder folder;
    League league = test::LeagueBuilder(folder.path()).teams(2, 3).build();

    ScriptedPrompter refusedPrompter;
    const ReportKind refusing{"empty", "Empty", {}, "mnuPrint_7", [](const ReportInput&) {
                                  return BuiltReport::refused("Nothing to print");
                              }};
    EXPECT_FALSE(printReport(refusing, league, "", refusedPrompter));
    EXPECT_EQ(refusedPrompter.messages(), std::vector<std::string>{"Nothing to print"});
    EXPECT_FALSE(existsInFolder(folder.path(), "Screen.Rtf"));
    EXPECT_FALSE(existsInFolder(folder.path(), "Screen.Txt"));

    // A drawn report has nothing the report window could show: it is told, and no file is written.
    ScriptedPrompter drawnPrompter;
    const ReportKind drawn{"sheets", "Score Sheets", {}, "mnuPrint_5", [](const ReportInput&) {
                               return BuiltReport::pdfOnly("%PDF-1.4 drawn");
                           }};
    EXPECT_FALSE(printReport(drawn, league, "", drawnPrompter));
    ASSERT_EQ(drawnPrompter.messages().size(), 1u);
    EXPECT_EQ(drawnPrompter.messages()[0].rfind("Score Sheets: this report is drawn", 0), 0u)
        << drawnPrompter.messages()[0];
    EXPECT_FALSE(existsInFolder(folder.path(), "Screen.Rtf"));
    EXPECT_FALSE(existsInFolder(folder.path(), "Screen.Txt"));

    ScriptedPrompter failedPrompter;
    const ReportKind large{"large", "Large", {}, "mnuPrint_7", [](const ReportInput&) {
                               return BuiltReport::text(std::string(4000, 'x') + "\r\n");
                           }};
    {
        test::FileSizeLimit limit(2000);
        EXPECT_FALSE(printReport(large, league, "", failedPrompter));
    }
    ASSERT_EQ(failedPrompter.messages().size(), 1u);
    EXPECT_EQ(failedPrompter.messages()[0].rfind("Can't save file Screen.Txt\n", 0), 0u)
        << failedPrompter.messages()[0];
}
