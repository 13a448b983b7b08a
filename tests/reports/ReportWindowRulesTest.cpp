/*
 * Exercises the rules that join a stored PrintSettings record to the report window.
 * applySettingsRecord turns a record into window settings, using the new-file defaults for any
 * value that is empty, out of range or not a number. storeWindowSettings writes the caret's format
 * and the margins back into a record. Typed copy counts must be whole numbers from 0 to 3000, and
 * the prompts keep asking until an answer fits or the user cancels. The save format comes from the
 * file's extension, and PDF names are built from the league, the report title and the week, with
 * unsafe characters replaced.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "reports/ReportSettings.h"
#include "reports/ReportWindowRules.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;
using tolvane::test::ScriptedPrompter;

// A stored record as the window applies it; what a damaged record holds is kept harmless.
TEST(ReportWindowRules, AStoredRecordIsAppliedWithinBounds) {
    // Each case changes a fresh new-file record and gives the font, size, indent and top lines
    // that the window must end up with.
    struct Case {
        const char* what;
        void (*change)(PrintSettings&);
        std::string font;
        float size;
        int indent, topLines;
    } cases[] = {
        {"new-file record", [](PrintSettings&) {}, "Courier New", 10, 0, 0},
        {"trimmed name, sizes kept",
         [](PrintSettings& s) {
             // Leading blanks are trimmed from the font name. An indent of 1440 twips and 3 top
             // lines lie within bounds, so they are kept.
             s.setRtFontName("  Arial");
             s.setRtFontSize(11.5f);
             s.setRtLeftIndent(1440);
             s.setRtTopLines(3);
         },
         "Arial", 11.5f, 1440, 3},
        {"Windows-1252 name", [](PrintSettings& s) { s.setRtFontName("Caf\xe9"); }, "Caf\xc3\xa9",
         10, 0, 0},
        {"empty name, size zero, negative margins",
         [](PrintSettings& s) {
             // An empty name, a size of zero or a negative margin falls back to the default; it is
             // not clamped to the nearest allowed value.
             s.setRtFontName("");
             s.setRtFontSize(0);
             s.setRtLeftIndent(-100);
             s.setRtTopLines(-2);
         },
         "Courier New", 10, 0, 0},
        {"past the bounds",
         [](PrintSettings& s) {
             s.setRtFontSize(501);
             s.setRtLeftIndent(14400);
             s.setRtTopLines(201);
         },
         "Courier New", 10, 0, 0},
        {"not numbers",
         [](PrintSettings& s) {
             // NaN and infinity are handled like out-of-range values and give the defaults.
             s.setRtFontSize(std::numeric_limits<float>::quiet_NaN());
             s.setRtLeftIndent(std::numeric_limits<float>::infinity());
             s.setRtTopLines(std::numeric_limits<float>::quiet_NaN());
         },
         "Courier New", 10, 0, 0},
        {"at the bounds",
         [](PrintSettings& s) {
             s.setRtFontSize(500);
             s.setRtLeftIndent(14399);
             s.setRtTopLines(200);
         },
         "Courier New", 500, 14399, 200},
    };
    for (const Case& c : cases) {
        PrintSettings record = PrintSettings::newFileRecord();
        c.change(record);
        // With both flags false, the record's own colour and underline setting apply.
        ReportWindowSettings w = applySettingsRecord(record, false, false);
        // The stored name is Windows-1252 and comes back as UTF-8, so the byte \xe9 becomes
        // \xc3\xa9.
        EXPECT_EQ(w.format.font, c.font) << c.what;
        EXPECT_EQ(w.format.size, c.size) << c.what;
        EXPECT_EQ(w.leftIndentTwips, c.indent) << c.what;
        EXPECT_EQ(w.topLines, c.topLines) << c.what;
    }
}

TEST(ReportWindowRules, StylesColourAndCopiesOfARecord) {
    PrintSettings record = PrintSettings::newFileRecord();
    // -1 means on in these fields. The colour 255 + 256 * 128 gives red 255, green 128 and blue 0.
    record.setRtBold(-1);
    record.setRtStrikeThru(-1);
    record.setRtColor(255.0f + 256.0f * 128.0f);
    record.setRtCopies(0);
    record.setRtPausePages(-1);
    record.setRtHideMessage(-1);
    ReportWindowSettings w = applySettingsRecord(record, false, false);
    EXPECT_TRUE(w.format.bold);
    EXPECT_FALSE(w.format.italic);
    EXPECT_FALSE(w.format.strike) << "strike-through is never applied";
    EXPECT_FALSE(w.format.underline);
    EXPECT_EQ(w.format.color, (Rgb{255, 128, 0}));
    EXPECT_TRUE(w.pausePages);
    EXPECT_FALSE(w.legalPaper);
    EXPECT_TRUE(w.hideMessage);
    EXPECT_EQ(record.RtCopies(), 1) << "a stored 0 counts as one copy";

    // A league printing in colour keeps its colours; the true recap's grid stays underlined.
    w = applySettingsRecord(record, true, true);
    EXPECT_FALSE(w.format.color.has_value());
    EXPECT_TRUE(w.format.underline);
}

TEST(ReportWindowRules, ClosingStoresTheCaretFormatAndTheMargins) {
    RtfCharFormat caret;
    caret.font = "Caf\xc3\xa9 Mono";
    caret.size = 12.5f;
    caret.bold = caret.underline = caret.strike = true;
    caret.color = Rgb{0, 0, 255};
    for (bool colorStandings : {false, true}) {
        PrintSettings record = PrintSettings::newFileRecord();
        record.setRtColor(42);
        // The arguments are the colour-standings flag, 2 top lines, a 300-twip indent and three
        // break positions, of which only the first is non-zero.
        storeWindowSettings(record, caret, colorStandings, 2, 300, {120, 0, 0});
        // The UTF-8 font name is written back in Windows-1252, so \xc3\xa9 is stored as \xe9.
        EXPECT_EQ(TrimName(record.RtFontName()), "Caf\xe9 Mono");
        EXPECT_EQ(record.RtFontSize(), 12.5f);
        EXPECT_EQ(record.RtBold(), -1);
        EXPECT_EQ(record.RtItalic(), 0);
        EXPECT_EQ(record.RtStrikeThru(), -1);
        EXPECT_EQ(record.RtUnderline(), -1);
        // Pure blue packs to 255 * 65536. When the league prints standings in colour, the record's
        // existing 42 is left untouched.
        EXPECT_EQ(record.RtColor(), colorStandings ? 42.0f : 65536.0f * 255.0f);
        EXPECT_EQ(record.RtTopLines(), 2.0f);
        EXPECT_EQ(record.RtLeftIndent(), 300.0f);
        EXPECT_EQ(record.RtBreak1(), 120);
        EXPECT_EQ(record.RtBreak2(), 0);
    }
}

TEST(ReportWindowRules, CopiesAnswers) {
    // Surrounding blanks and leading zeros are accepted. Signs, decimals, trailing words, empty
    // text and numbers too large for an int are all rejected.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0", 0},          {"3000", 3000}, {" 12 ", 12}, {"0005", 5}, {"3001", {}},
        {"-1", {}},        {"1.5", {}},    {"", {}},     {"abc", {}}, {"99999999999999", {}},
        {"12 copies", {}},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(copiesAnswer(typed), expected) << typed;
}

// ScriptedPrompter gives its queued answers in order. "5000" and "many" each cost a beep and a
// range message before "7" is accepted.
TEST(ReportWindowRules, TheCopiesQuestionsAskAgainUntilTheAnswerFits) {
    ScriptedPrompter prompter;
    prompter.answerInput("5000");
    prompter.answerInput("many");
    prompter.answerInput("7");
    EXPECT_EQ(askNumberOfCopies(prompter, 1), 7);
    EXPECT_EQ(prompter.beeps(), 2);
    EXPECT_EQ(prompter.messages(), (std::vector<std::string>{"Must be between 0 and 3000",
                                                             "Must be between 0 and 3000"}));
    EXPECT_EQ(prompter.shown().front().text, "How many copies?");
    EXPECT_EQ(prompter.shown().front().title, "Enter the number of copies you would like to print");

    // A nullopt answer is a cancel, so askPauseCopies returns nothing after the single beep for
    // "-3".
    ScriptedPrompter cancelled;
    cancelled.answerInput("-3");
    cancelled.answerInput(std::nullopt);
    EXPECT_EQ(askPauseCopies(cancelled), std::nullopt);
    EXPECT_EQ(cancelled.beeps(), 1);
    EXPECT_EQ(cancelled.shown().front().text, "Pause after how many pages 0 to 3000");
    EXPECT_EQ(cancelled.shown().front().title, "Enter the number of copies before pausing");
}

// The extension is compared without regard to case, and only the last path part counts, so
// "/league.rtf/plain" is saved as text.
TEST(ReportWindowRules, SaveAndSaveAsChooseTheFormatByTheName) {
    const struct {
        const char* path;
        SaveFormat format;
        const char* said;
    } saves[] = {
        {"/league/Screen.Rtf", SaveFormat::Rich, " Saved in RichText format"},
        {"/league/report.RTF", SaveFormat::Rich, " Saved in RichText format"},
        {"/league/page.htm", SaveFormat::Html, " Saved in html format"},
        {"/league/page.HTML", SaveFormat::Html, " Saved in html format"},
        {"/league/Screen.Txt", SaveFormat::Text, " Saved in text format"},
        {"/league/noextension", SaveFormat::Text, " Saved in text format"},
        {"/league.rtf/plain", SaveFormat::Text, " Saved in text format"},
    };
    for (const auto& c : saves) {
        SaveRule rule = saveRuleForName(c.path);
        EXPECT_EQ(rule.format, c.format) << c.path;
        EXPECT_EQ(rule.said, c.said) << c.path;
    }
    const struct {
        const char* path;
        SaveAsType type;
        const char* name;
    } saveAs[] = {
        {"/league/Report", SaveAsType::Rtf, "/league/Report.Rtf"},
        {"/league/report.rtf", SaveAsType::Rtf, "/league/report.rtf"},
        {"/league/Report", SaveAsType::Txt, "/league/Report.Txt"},
        {"/league/report.txt", SaveAsType::Htm, "/league/report.txt.htm"},
        {"/league/page.HTM", SaveAsType::Htm, "/league/page.HTM"},
    };
    for (const auto& c : saveAs)
        EXPECT_EQ(saveAsName(c.path, c.type), c.name) << c.path;
}

// The name is the trimmed league, the title's short label and "week N", joined by " - " and
// followed by .pdf. Week 0 leaves out the week part, and an empty league leaves out its part.
TEST(ReportWindowRules, ThePdfNameSaysWhatAndWhenAndIsOneFileName) {
    const struct {
        const char* league;
        const char* title;
        int week;
        const char* name;
    } cases[] = {
        {"Thursday Night Mixed", "Standing Sheet", 7,
         "Thursday Night Mixed - standings - week 7.pdf"},
        {"Thursday Night Mixed", "Recap Sheet", 12, "Thursday Night Mixed - recap - week 12.pdf"},
        {"Thursday Night Mixed", "PrintRecapsTrue", 3,
         "Thursday Night Mixed - true recap - week 3.pdf"},
        {"Thursday Night Mixed", "Alt Standing Sheet", 3,
         "Thursday Night Mixed - alternate standings - week 3.pdf"},
        {"Thursday Night Mixed", "Individual Recap Sheets", 3,
         "Thursday Night Mixed - individual recap sheets - week 3.pdf"},
        // The season's start has no week; a report without a title is a report.
        {"Pins", "Standing Sheet", 0, "Pins - standings.pdf"},
        {"  Pins  ", "", 2, "Pins - report - week 2.pdf"},
        {"", "Standing Sheet", 2, "standings - week 2.pdf"},
        // Separators and the characters Windows reserves cannot split or break the name.
        {"Mon/Tue \\ A:B*C?\"D\"<E>|F", "Standing Sheet", 1,
         "Mon-Tue - A-B-C--D--E--F - standings - week 1.pdf"},
        {"../../etc/passwd", "Standing Sheet", 1, "-..-etc-passwd - standings - week 1.pdf"},
        {"..", "Standing Sheet", 1, "standings - week 1.pdf"},
        {"Tab\there\nand there", "Standing Sheet", 1,
         "Tab-here-and there - standings - week 1.pdf"},
        {"Caf\xe9 League", "Standing Sheet", 4, "Caf\xe9 League - standings - week 4.pdf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reportPdfName(c.league, c.title, c.week), c.name) << c.league;
}
