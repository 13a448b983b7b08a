/*
 * Exercises the printer-settings file and the report-viewer helpers. The settings file is made of
 * 128-byte records, one per report kind, and InitPrinterSettings fills it with new-file records
 * when needed. Load and Save work on single kinds, and a title maps to a kind number. Colours are
 * packed into a float, and a stored copy count of 0 prints once. The viewer choice follows the
 * editor setting, and the readme or the report text is copied into place for viewing or editing.
 */
#include <gtest/gtest.h>

#include "reports/ReportSettings.h"
#include "reports/ReportViewer.h"
#include "store/LeagueRecords.h"
#include "support/GoldenFile.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"

using namespace tolvane;
using tolvane::test::readBytes;
using tolvane::test::TempFolder;

// The 1280-byte file (ten records) is replaced, while files of 640 and 1000 bytes are left exactly
// as they were.
TEST(ReportSettings, TheFileIsWrittenAfreshWhenMissingOrTooLarge) {
    struct Case {
        const char* name;
        std::size_t existingSize; // 0: no file
        bool rewritten;
    } cases[] = {{"missing", 0, true},
                 {"ten records", 1280, true},
                 {"five records", 640, false},
                 {"1000 bytes", 1000, false}};
    for (const Case& c : cases) {
        TempFolder folder;
        fs::path path = folder.path() / "RtPrintIni.Ini";
        if (c.existingSize)
            test::mustWrite(writeFileAtomic(path, std::string(c.existingSize, 'x')));
        EXPECT_EQ(InitPrinterSettings(folder.path()), "") << c.name;
        std::string bytes = readBytes(path);
        if (!c.rewritten) {
            EXPECT_EQ(bytes, std::string(c.existingSize, 'x')) << c.name;
            continue;
        }
        // A fresh file holds five records of 128 bytes, with kind k starting at (k - 1) * 128, so
        // kind 3 starts at byte 256.
        ASSERT_EQ(bytes.size(), 640u) << c.name;
        for (int kind = 1; kind <= 5; ++kind)
            EXPECT_EQ(bytes.substr((kind - 1) * 128, 128),
                      std::string(reinterpret_cast<const char*>(
                                      PrintSettings::newFileRecord().bytes().data()),
                                  128));
    }
}

TEST(ReportSettings, OnlyTheFourNamedKindsAreReadAndWritten) {
    TempFolder folder;
    InitPrinterSettings(folder.path());
    std::string before = readBytes(folder.path() / "RtPrintIni.Ini");
    PrintSettings s = PrintSettings::newFileRecord();
    s.setRtFontSize(12.5f);
    s.setRtBreak1(200);
    // Kind 5 ("Final Averages", below) is not one of the stored kinds: saving it reports no error,
    // yet the file stays byte-for-byte the same and loading it gives nothing.
    EXPECT_EQ(SavePrintSettings(folder.path(), 5, s), "");
    EXPECT_EQ(readBytes(folder.path() / "RtPrintIni.Ini"), before);
    EXPECT_FALSE(LoadPrintSettings(folder.path(), 5).has_value());

    EXPECT_EQ(SavePrintSettings(folder.path(), 3, s), "");
    auto back = LoadPrintSettings(folder.path(), 3);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, s);
    // Saving kind 3 leaves kind 2's record alone, so it still has the new-file font size of 10.
    EXPECT_EQ(LoadPrintSettings(folder.path(), 2)->RtFontSize(), 10.0f);
    EXPECT_EQ(reportKindForTitle("Recap Sheet"), 3);
    EXPECT_EQ(reportKindForTitle("Final Averages"), 5);
}

TEST(ReportSettings, ColourNumbersAndCopies) {
    // Red is the low byte, green is multiplied by 256 and blue by 65536; for example, {1, 2, 3}
    // packs to 1 + 512 + 196608 = 197121, and a negative number reads as black.
    EXPECT_EQ(colorFromNumber(255.0f), (Rgb{255, 0, 0}));
    EXPECT_EQ(colorFromNumber(128.0f * 65536.0f), (Rgb{0, 0, 128}));
    EXPECT_EQ(colorNumber(Rgb{1, 2, 3}), 1.0f + 2 * 256.0f + 3 * 65536.0f);
    EXPECT_EQ(colorFromNumber(-1.0f), (Rgb{0, 0, 0}));
    PrintSettings s;
    s.setRtCopies(0);
    EXPECT_EQ(copiesToPrint(s), 1);
    s.setRtCopies(4);
    EXPECT_EQ(copiesToPrint(s), 4);
}

TEST(ReportViewer, TheEditorSettingChoosesTheViewer) {
    struct Case {
        const char* editorPath;
        bool force;
        // Any case of RICHEDIT, TOLVEDIT or an empty path opens the report window, and any other
        // path is taken as an external editor; force sends every case to the report window.
        ReportViewer viewer;
    } cases[] = {
        {"RICHEDIT", false, ReportViewer::ReportWindow},
        {"richedit", false, ReportViewer::ReportWindow},
        {"TOLVEDIT", false, ReportViewer::ReportWindow},
        {"", false, ReportViewer::ReportWindow},
        {"To Print", false, ReportViewer::DirectPrint},
        {"ASSOCIATED", false, ReportViewer::Associated},
        {"/usr/bin/gedit", false, ReportViewer::ExternalEditor},
        {"/usr/bin/gedit", true, ReportViewer::ReportWindow},
        {"TO PRINT", true, ReportViewer::ReportWindow},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseViewer(c.editorPath, c.force), c.viewer) << c.editorPath;
}

TEST(ReportViewer, TheReadmeBecomesTheReportText) {
    TempFolder program, league;
    // Only readmetv.TXT counts as the readme; README.TXT is ignored. The copy becomes the league's
    // Screen.Txt.
    EXPECT_FALSE(copyReadmeToReport(program.path(), league.path()));
    test::mustWrite(writeFileAtomic(program.path() / "README.TXT", "wrong name"));
    test::mustWrite(writeFileAtomic(program.path() / "readmetv.TXT", "Read me\r\n"));
    EXPECT_TRUE(copyReadmeToReport(program.path(), league.path()));
    EXPECT_EQ(readBytes(league.path() / "Screen.Txt"), "Read me\r\n");
}

TEST(ReportViewer, TheShippedReadmeIsInTheProgramFiles) {
    EXPECT_TRUE(existsInFolder(TOLVANE_SHARE_DIR, ReadmeFileName));
}

TEST(ReportViewer, ACopyForAnEditorOrNothing) {
    TempFolder league, temp;
    test::mustWrite(writeFileAtomic(league.path() / "Screen.Txt", "text"));
    fs::path copy = copyReportForEditor(league.path() / "Screen.Txt", temp.path());
    EXPECT_EQ(copy, temp.path() / "Screen.Txt");
    EXPECT_EQ(readBytes(copy), "text");
    // An empty path means nothing was copied: either the source file or the target folder does not
    // exist.
    EXPECT_TRUE(copyReportForEditor(league.path() / "Screen.Rtf", temp.path()).empty());
    EXPECT_TRUE(copyReportForEditor(league.path() / "Screen.Txt", temp.path() / "missing").empty());
}
