// The report windows on the offscreen platform: the report window's settings and page breaks across
// runs, printing to PDF, the plain port print, find and save, and the viewers ShowReport chooses.
// With TOLVANE_SCREENSHOTS naming a folder every window opened is saved there as a picture.

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "print/ReportOutput.h"
#include "reports/ReportDocument.h"
#include "reports/ReportSettings.h"
#include "reports/windows/ReportPrinting.h"
#include "reports/windows/RtfTextDocument.h"
#include "reports/windows/ShowReport.h"
#include "reports/windows/UserReportSettings.h"
#include "reports/windows/frmNameEditor.h"
#include "reports/windows/frmRichText.h"
#include "reports/windows/frmToPrint.h"
#include "session/windows/Codec.h"
#include "store/LeagueRecords.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedPrompter.h"
#include "support/WindowScript.h"

using namespace tolvane;
using tolvane::test::child;
using tolvane::test::LeagueBuilder;
using tolvane::test::ScriptedFileDialogs;
using tolvane::test::ScriptedPrompter;
using tolvane::test::snap;
using tolvane::test::TempFolder;

namespace {

// Runs `act` on the next modal window that opens (once the event loop is running it).
void whenModal(std::function<void(QWidget&)> act) {
    // A parentless timer checks every 10 ms for an active modal widget and keeps polling until one
    // appears. It stops and deletes itself before calling act, so act runs only once, even if act
    // opens another window or spins the event loop.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        timer->stop();
        timer->deleteLater();
        act(*modal);
    });
    timer->start();
}

// A missing file gives an empty string, so a comparison with expected bytes fails instead of
// dereferencing an empty optional.
std::string fileBytes(const fs::path& path) {
    return readWholeFile(path).value_or(std::string{});
}

// The text of a PDF file and its page count, through poppler's tools.
QString pdfText(const QString& path) {
    // -layout keeps the page's columns and "-" sends the text to standard output; if the tool
    // cannot run, the result is empty and the caller's check fails.
    QProcess p;
    p.start("pdftotext", {"-layout", path, "-"});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the "Pages:" line of pdfinfo's output; -1 when the line is absent, for example when no
// file was written.
int pdfPages(const QString& path) {
    QProcess p;
    p.start("pdfinfo", {path});
    p.waitForFinished(20000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
}

// Returns what follows "Page size:"; callers compare only its leading numbers, which are in
// points.
QString pdfPageSize(const QString& path) {
    QProcess p;
    p.start("pdfinfo", {path});
    p.waitForFinished(20000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Page size:")) return line.mid(10).trimmed();
    return {};
}

// The left edge, in points, of the first word `word` on a page of a PDF file.
double pdfWordLeft(const QString& path, const QString& word, int page = 1) {
    // -bbox prints each word with its xMin, and -f/-l limit the output to one page. The pattern
    // takes the first element whose text is exactly the escaped word, and -1 is returned when
    // there is none.
    QProcess p;
    p.start("pdftotext",
            {"-bbox", "-f", QString::number(page), "-l", QString::number(page), path, "-"});
    p.waitForFinished(20000);
    QRegularExpression re("<word xMin=\"([0-9.]+)\"[^>]*>" + QRegularExpression::escape(word) +
                          "</word>");
    QRegularExpressionMatch m = re.match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

// One string per text block, in document order, so a whole document can be compared with a
// QStringList.
QStringList blockTexts(const QTextDocument& doc) {
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

// The page-break marker as a QString, so it can be compared with block texts and counted in them.
const QString Break =
    QString::fromLatin1(PageBreakText.data(), static_cast<int>(PageBreakText.size()));

// A standing-sheet-like rich report: the heading in red, then a table in blue.
void writeRichReport(const League& league) {
    // Segment colours are on, so the red heading and the blue table are two segments; the printing
    // test expects one page for each.
    ReportOutput out(league.folder);
    out.SetSegmentColors(true);
    out.OpenRtf();
    QVERIFY(out.PrintHeadingSegment(league.constants, "03-14-2024", "7.1.01"));
    out.writeSegmentPrefix(SegmentColor::Blue);
    out.OpenReportText();
    out.text().separator();
    // Each row puts "Team t" at tab 5 and 10*t at tab 30. Saved as text, row 1 reads "    Team 1",
    // then 20 blanks, then "10".
    for (int t = 1; t <= 6; ++t)
        out.text()
            .tab(5)
            .print("Team " + std::to_string(t))
            .tab(30)
            .number(static_cast<float>(10 * t))
            .endLine();
    out.text().separator();
    QVERIFY(out.AppendTextToRtf());
    QVERIFY(out.CloseRtf());
}

// Writes a plain Screen.Txt; later checks read it back with CRLF after every line, for example
// "row one\r\nrow two\r\n".
void writeTextReport(const League& league, const std::vector<std::string>& lines) {
    ReportOutput out(league.folder);
    out.OpenReportText();
    for (const std::string& line : lines)
        out.text().line(line);
    QVERIFY(out.closeReportText());
}

} // namespace

class ReportWindowsTest : public QObject {
    Q_OBJECT

    League makeLeague(const TempFolder& folder) {
        // RICHEDIT with the always-ask flag at 0 is also written to disk, because ShowReport's
        // fallback to RICHEDIT is later checked in the file as well as in memory.
        League league = LeagueBuilder(folder.path()).teams(2, 3).build();
        league.constants.setEditorChoiceAlways(0.0f);
        league.constants.setEditorPath("RICHEDIT");
        test::mustWrite(WriteConstants(league.folder, league.constants));
        return league;
    }

private slots:
    // Opened, enlarged, indented and broken at a line, then closed: the settings record and a
    // marker-free Screen.Rtf; the next report of the same kind opens with them.
    void settingsAndPageBreaksCarryToTheNextReport() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        // Across these tests the title selects the settings record: "Standing Sheet" is kind 1,
        // "PrintRecapsTrue" 2, "Recap Sheet" 3 and "Final Averages" 5.
        session.ReportTitle = "Standing Sheet";
        ScriptedPrompter prompter;
        writeRichReport(league);
        QStringList firstRun;
        int breakLine = 0;
        {
            // Constructing the window is enough to create RtPrintIni.Ini in the league folder.
            frmRichText window(league, session, prompter, ReportRequest{});
            QCOMPARE(window.reportKind(), 1);
            QTextDocument& doc = *window.textBox()->document();
            QVERIFY(
                QFile::exists(QString::fromStdString((folder.path() / "RtPrintIni.Ini").string())));
            // The report starts at its first line, the leading blank of every line kept.
            QCOMPARE(doc.firstBlock().text().left(20), QString("     www.tolvane.org"));
            // Two enlarges give the stored size of 11; at the 0.5 step shown in the enlarge test,
            // the text started at 10.
            window.enlargeText();
            window.enlargeText();
            // One step of the left margin is 100 twips, as the stored RtLeftIndent and
            // leftIndentTwips below show.
            window.leftMarginPlus();
            QTextBlock team3 = doc.find("Team 3").block();
            breakLine = team3.blockNumber();
            QTextCursor caret(team3);
            // The caret sits inside the line, yet the break goes in before the whole line, which
            // stays intact in the next block.
            caret.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 7); // inside the line
            window.textBox()->setTextCursor(caret);
            window.insertPageBreak();
            QCOMPARE(doc.findBlockByNumber(breakLine).text(), Break);
            QVERIFY(doc.findBlockByNumber(breakLine + 1).text().contains("Team 3"));
            firstRun = blockTexts(doc);
            window.show();
            snap(window, "frmRichText");
            window.close();
        }
        auto record = LoadPrintSettings(league.folder, 1);
        QVERIFY(record.has_value());
        QCOMPARE(record->RtFontSize(), 11.0f);
        QCOMPARE(record->RtLeftIndent(), 100.0f);
        // RtBreak1 is a 1-based character offset that counts each earlier line plus 2 for its
        // CRLF. In the keys test, "row one" gives 7 + 2 + 1 = 10.
        int expectedBreak = 1;
        for (int i = 0; i < breakLine; ++i)
            expectedBreak += static_cast<int>(firstRun[i].size()) + 2;
        QCOMPARE(int(record->RtBreak1()), expectedBreak);
        // Only one break was placed, so the second slot stays 0.
        QCOMPARE(int(record->RtBreak2()), 0);

        // The saved RTF has neither the marker nor the indent; both live only in the settings
        // record and are put back when the next report opens.
        std::string saved = fileBytes(folder.path() / "Screen.Rtf");
        QVERIFY(saved.find("Page Break") == std::string::npos);
        auto rtf = readRtf(saved);
        QVERIFY(rtf.has_value());
        for (const RtfParagraph& p : rtf->paragraphs)
            QCOMPARE(p.leftIndent, 0);

        // The next standing sheet opens enlarged, indented and broken at the same line.
        writeRichReport(league);
        // The same title again, so the kind 1 record is loaded and applied to the new report.
        frmRichText again(league, session, prompter, ReportRequest{});
        QTextDocument& doc = *again.textBox()->document();
        // The break is put back at the same block, so every block text equals the first run's.
        QCOMPARE(blockTexts(doc), firstRun);
        // charFormat() reports the character just before the cursor, so the cursor first moves one
        // step into the line.
        QTextCursor at(doc.findBlockByNumber(breakLine + 1));
        at.movePosition(QTextCursor::Right);
        QCOMPARE(at.charFormat().fontPointSize(), 11.0);
        // 100 twips over 15 is the margin in pixels at 96 per inch, that is 1440 twips per inch
        // divided by 96.
        QCOMPARE(doc.findBlockByNumber(breakLine + 1).blockFormat().leftMargin(), 100 / 15.0);
        QCOMPARE(again.leftIndentTwips(), 100);
        // "Save as PDF" prints once to a file: two pages, one per segment.
        QTemporaryDir out;
        // The PDF goes to a temporary folder unless TOLVANE_SCREENSHOTS names one, where it is
        // kept beside the pictures.
        QString pdf = qEnvironmentVariable("TOLVANE_SCREENSHOTS").isEmpty()
                          ? out.filePath("standing.pdf")
                          : QDir(qEnvironmentVariable("TOLVANE_SCREENSHOTS"))
                                .filePath("frmRichText-print.pdf");
        QVERIFY(again.saveAsPdf(pdf));
        // Two pages, the red heading segment and the blue table segment.
        QCOMPARE(pdfPages(pdf), 2);
        QVERIFY(pdfText(pdf).contains("Team 6"));
        again.close();
    }

    // The window's keys, the true recap's underline and Esc closing with the settings saved.
    void keysDriveTheWindow() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        session.ReportTitle = "PrintRecapsTrue";
        ScriptedPrompter prompter;
        writeTextReport(league, {"row one", "row two"});
        // Kind 2 from the title; the record read after Esc is that kind's.
        frmRichText window(league, session, prompter, ReportRequest{true, false, true});
        QTextDocument& doc = *window.textBox()->document();
        QTextCursor probe(&doc);
        probe.movePosition(QTextCursor::Right);
        QVERIFY(probe.charFormat().fontUnderline()); // stored "no underline" does not hide the grid
        window.show();
        // Key clicks reach the text box only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTextEdit* box = window.textBox();
        // F5 adds one margin step of 100 twips.
        QTest::keyClick(box, Qt::Key_F5);
        QCOMPARE(window.leftIndentTwips(), 100);
        QTextCursor second(doc.findBlockByNumber(1));
        second.movePosition(QTextCursor::EndOfBlock);
        box->setTextCursor(second);
        // The caret is at the end of "row two", and the break goes in before that line rather than
        // after it.
        QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(blockTexts(doc), (QStringList{"row one", Break, "row two"})); // no Enter typed
        // F8 changes the font size, which is read from the first character of "row two", now block
        // 2.
        QTest::keyClick(box, Qt::Key_F8);
        probe.setPosition(doc.findBlockByNumber(2).position() + 1);
        QCOMPARE(probe.charFormat().fontPointSize(), 10.5);
        // Insert switches overwrite mode, and the label reports it.
        QTest::keyClick(box, Qt::Key_Insert);
        QCOMPARE(child<QLabel>(window, "lblInsert")->text(), QString("Insert off"));
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        auto record = LoadPrintSettings(league.folder, 2);
        QCOMPARE(int(record->RtUnderline()), -1);
        QCOMPARE(record->RtLeftIndent(), 100.0f);
        // The break stands before "row two": "row one" is 7 characters, plus 2 for CRLF, plus 1
        // for the 1-based offset, gives 10.
        QCOMPARE(int(record->RtBreak1()), 7 + 2 + 1);
        // Screen.Txt keeps its two lines: neither the marker nor the margin reaches the text file.
        QCOMPARE(fileBytes(folder.path() / "Screen.Txt"), std::string("row one\r\nrow two\r\n"));
    }

    // Explain is offered only for a report that explains its lines; it passes the cursor's line
    // and column and shows the answer, or asks for a line that names someone.
    void explainPassesTheCursorsLine() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        ScriptedPrompter prompter;
        writeTextReport(league, {"Heading", "Ann Top      150   Bob Low     160"});
        frmRichText plain(league, session, prompter, ReportRequest{true});
        // Without an explainLine callback the window has no tbExplain action at all.
        QVERIFY(!plain.findChild<QAction*>("tbExplain"));
        plain.close();

        ReportRequest request{true};
        std::string seenLine;
        int seenColumn = -1;
        // Any column past 15 gets an answer; an empty answer makes the window ask for a line that
        // names a team or bowler.
        request.explainLine = [&](std::string_view line, int column) {
            seenLine = line;
            seenColumn = column;
            return column > 15 ? std::string("Bob Low, as posted") : std::string();
        };
        frmRichText window(league, session, prompter, request);
        QTextCursor at(window.textBox()->document()->findBlockByNumber(1));
        // Twenty steps right in block 1, so the callback gets the whole line and column 20, the
        // offset within the block.
        at.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 20);
        window.textBox()->setTextCursor(at);
        child<QAction>(window, "tbExplain")->trigger();
        QCOMPARE(seenLine, std::string("Ann Top      150   Bob Low     160"));
        QCOMPARE(seenColumn, 20);
        QCOMPARE(prompter.messages().back(), std::string("Bob Low, as posted"));
        // At the start of the document the line is "Heading" and the column 0, so the answer is
        // empty.
        window.textBox()->setTextCursor(QTextCursor(window.textBox()->document()));
        child<QAction>(window, "tbExplain")->trigger();
        QCOMPARE(seenLine, std::string("Heading"));
        QCOMPARE(prompter.messages().back(),
                 std::string("Put the cursor on the line of a team or a bowler first."));
        window.close();
    }

    void kindFiveNeverTouchesTheSettings() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        session.ReportTitle = "Final Averages";
        ScriptedPrompter prompter;
        writeTextReport(league, {"one", "two"});
        frmRichText window(league, session, prompter, ReportRequest{true});
        // Kind 5 never writes its settings, so the file's bytes are the same after enlarging,
        // breaking and closing.
        std::string before = fileBytes(folder.path() / "RtPrintIni.Ini");
        window.enlargeText();
        window.insertPageBreak();
        window.close();
        QCOMPARE(fileBytes(folder.path() / "RtPrintIni.Ini"), before);
        QCOMPARE(fileBytes(folder.path() / "Screen.Txt"), std::string("one\r\ntwo\r\n"));
    }

    // Enlarge and Shrink change a selection only when its size is one size; with nothing
    // selected every piece of the text changes.
    void enlargeAndShrinkOnlyAUniformSelection() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        session.ReportTitle = "Final Averages";
        ScriptedPrompter prompter;
        writeTextReport(league, {"aaaa", "bbbb", "cccc"});
        frmRichText window(league, session, prompter, ReportRequest{true});
        QTextDocument& doc = *window.textBox()->document();
        // Reads each block's size from its first character, one value per line.
        auto sizes = [&] {
            QList<double> out;
            for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
                QTextCursor at(b);
                at.movePosition(QTextCursor::Right);
                out << at.charFormat().fontPointSize();
            }
            return out;
        };
        // Selects from the start of fromBlock to the end of toBlock's text; length() - 1 leaves
        // out the block separator.
        auto select = [&](int fromBlock, int toBlock) {
            QTextCursor c(doc.findBlockByNumber(fromBlock));
            QTextBlock last = doc.findBlockByNumber(toBlock);
            c.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
            window.textBox()->setTextCursor(c);
        };
        const double base = sizes().at(0);
        QCOMPARE(sizes(), (QList<double>{base, base, base}));

        select(0, 0);
        window.enlargeText();
        // Only line one grew by 0.5, so lines one and two now differ.
        QCOMPARE(sizes(), (QList<double>{base + 0.5, base, base}));
        // Lines one and two now differ: neither key changes them.
        select(0, 1);
        window.enlargeText();
        QCOMPARE(sizes(), (QList<double>{base + 0.5, base, base}));
        window.shrinkText();
        QCOMPARE(sizes(), (QList<double>{base + 0.5, base, base}));
        // Lines two and three share a size.
        select(1, 2);
        window.shrinkText();
        // Lines two and three, both at base, shrink together to base - 0.5.
        QCOMPARE(sizes(), (QList<double>{base + 0.5, base - 0.5, base - 0.5}));
        // Nothing selected: the whole text, each piece from its own size.
        window.textBox()->setTextCursor(QTextCursor(&doc));
        window.enlargeText();
        // With no selection, each piece moves 0.5 from its own size: base + 0.5 becomes base +
        // 1.0, and the two shrunk lines return to base.
        QCOMPARE(sizes(), (QList<double>{base + 1.0, base, base}));
        window.close();
    }

    void topMarginCountsItsLines() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        session.ReportTitle = "Recap Sheet";
        ScriptedPrompter prompter;
        writeTextReport(league, {"first", "second"});
        {
            frmRichText window(league, session, prompter, ReportRequest{true});
            // Two steps up and one down leave one blank line at the top of the document.
            window.topMarginPlus();
            window.topMarginPlus();
            window.topMarginMinus();
            QCOMPARE(window.topLines(), 1);
            QCOMPARE(blockTexts(*window.textBox()->document()),
                     (QStringList{"", "first", "second"}));
            window.close();
        }
        // The count is stored for kind 3 as 1, while Screen.Txt keeps no blank line.
        QCOMPARE(LoadPrintSettings(league.folder, 3)->RtTopLines(), 1.0f);
        QCOMPARE(fileBytes(folder.path() / "Screen.Txt"), std::string("first\r\nsecond\r\n"));
        frmRichText next(league, session, prompter, ReportRequest{true});
        QCOMPARE(blockTexts(*next.textBox()->document()), (QStringList{"", "first", "second"}));
        // The reopened report has the blank line back; the first minus removes it and the second
        // finds none.
        next.topMarginMinus();
        next.topMarginMinus(); // no blank line left: the count goes to 0 with a beep
        QCOMPARE(next.topLines(), 0);
        QCOMPARE(prompter.beeps(), 1);
        next.close();
    }

    // The left margin is kept in twips: an inch of it prints as an inch, whatever the printer's
    // resolution, after the half-inch margin of the page, on every copy.
    void theLeftMarginPrintsAtItsSize() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        session.ReportTitle = "Standing Sheet";
        writeTextReport(league, {"Alpha line", "Bravo line"});
        // An empty result from the init and save calls is taken as success.
        QVERIFY(InitPrinterSettings(league.folder).empty());
        QTemporaryDir out;
        const struct {
            float twips;
            double left; // points from the paper's edge
        } cases[] = {{0, 36}, {1440, 108}, {2880, 180}};
        for (const auto& c : cases) {
            PrintSettings settings = PrintSettings::newFileRecord();
            settings.setRtLeftIndent(c.twips);
            // RtHideMessage at -1 skips the print message box, so the prompter here needs no
            // answers.
            settings.setRtHideMessage(-1);
            // Two copies of a one-segment report give two pages, and the margin is checked on the
            // second as well.
            settings.setRtCopies(2);
            QVERIFY(SavePrintSettings(league.folder, 1, settings).empty());
            ScriptedPrompter prompter;
            frmRichText window(league, session, prompter, ReportRequest{true});
            QCOMPARE(window.leftIndentTwips(), int(c.twips));
            // The file name carries the twips, so each case prints to its own PDF.
            QString pdf = out.filePath(QString("indent%1.pdf").arg(static_cast<double>(c.twips)));
            window.setPrintToPdf(pdf);
            window.filePrint();
            double left = pdfWordLeft(pdf, "Alpha");
            QVERIFY2(std::abs(left - c.left) < 1.0,
                     qPrintable(QString("indent %1 twips: text at %2 pt, expected %3 pt")
                                    .arg(static_cast<double>(c.twips))
                                    .arg(left)
                                    .arg(c.left)));
            QCOMPARE(pdfPages(pdf), 2);
            QVERIFY(std::abs(pdfWordLeft(pdf, "Alpha", 2) - c.left) < 1.0);
            window.close();
            // Each case starts from a freshly written Screen.Txt.
            writeTextReport(league, {"Alpha line", "Bravo line"});
        }
    }

    // One page per page-break segment, copies as set, never a marker line, no empty page for a
    // break at the very start.
    void printingGivesAPagePerSegmentAndTheCopies() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        session.ReportTitle = "Handicap Sheets";
        ScriptedPrompter prompter;
        std::string marker(PageBreakText);
        // The leading marker must not make an empty page, so two segments at two copies give 4
        // pages.
        writeTextReport(league,
                        {marker, "Alpha page line", "more alpha", marker, "Bravo page line"});
        frmRichText window(league, session, prompter, ReportRequest{true});
        QTemporaryDir out;
        QString pdf = out.filePath("report.pdf");
        window.setPrintToPdf(pdf);

        // The queued "2" is taken by the copies prompt that follows.
        prompter.answerInput("2");
        window.numberOfCopies();
        QCOMPARE(int(window.settings().RtCopies()), 2);
        // The Ok is taken by the print message box shown before printing.
        prompter.answer(Answer::Ok); // the print message box
        window.filePrint();
        QCOMPARE(pdfPages(pdf), 4);
        QString text = pdfText(pdf);
        QVERIFY(!text.contains("Page Break"));
        QCOMPARE(text.count("Alpha page line"), 2);
        QCOMPARE(text.count("Bravo page line"), 2);
        // 612 x 792 points is 8.5 x 11 inches at 72 points per inch.
        QCOMPARE(pdfPageSize(pdf).left(10), QString("612 x 792 "));
        // The window's text is untouched by printing.
        QCOMPARE(blockTexts(*window.textBox()->document()).count(Break), 2);

        // Legal paper, the box hidden, a pause after each page: cancelling the first pause stops.
        window.findChild<QAction*>("mnuLegal")->trigger();
        window.findChild<QAction*>("mnuHideMessage")->trigger();
        window.findChild<QAction*>("mnuPausePages")->trigger();
        prompter.answer(Answer::Cancel);
        window.filePrint();
        QCOMPARE(pdfPages(pdf), 1);
        QCOMPARE(pdfPageSize(pdf).left(11), QString("612 x 1008 "));
        QCOMPARE(prompter.shown().back().title, std::string("Pause after each page break"));
        // The Cancel was the only prompt consumed, so the print message box did not appear.
        QVERIFY(prompter.allAnswered());
        window.close();
    }

    void printSelectionPrintsTheSelectionOrEverything() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        ScriptedPrompter prompter;
        writeTextReport(league,
                        {"Alpha line", std::string(PageBreakText), "Bravo line", "Charlie line"});
        frmRichText window(league, session, prompter, ReportRequest{true});
        QTemporaryDir out;
        QString pdf = out.filePath("selection.pdf");
        window.setPrintToPdf(pdf);
        // The message box is hidden, so printing asks nothing.
        window.findChild<QAction*>("mnuHideMessage")->trigger();
        window.findChild<QAction*>("mnuPrintSelection")->trigger();
        // Nothing selected: the whole report, page breaks and all.
        window.filePrint();
        // With Print Selection on but nothing selected, the whole report prints, split at the
        // marker.
        QCOMPARE(pdfPages(pdf), 2);
        // "Alpha line" to "Bravo line": one page, the marker line left out.
        QTextCursor c(window.textBox()->document());
        // Two lines down from the start reaches "Bravo line" past the marker line; a marker inside
        // the selection is left out rather than starting a new page.
        c.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 2);
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        window.textBox()->setTextCursor(c);
        window.filePrint();
        QCOMPARE(pdfPages(pdf), 1);
        QString text = pdfText(pdf);
        QVERIFY(text.contains("Alpha line") && text.contains("Bravo line"));
        QVERIFY(!text.contains("Charlie") && !text.contains("Page Break"));
        window.close();
    }

    // "Print Directly To Printer": the chosen queue gets the plain bytes, as many copies as the
    // Printer Options window says.
    void portPrintingGoesToTheChosenQueue() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        ScriptedPrompter prompter;
        writeTextReport(league, {"  col one", std::string(PageBreakText), "  col two"});
        QTemporaryDir out;
        QString port = out.filePath("lpt2.prn");
        frmRichText window(league, session, prompter, ReportRequest{true});
        // The watcher is set up before the call, so it acts on the Printer Options dialog that
        // printDirectlyToPrinter opens modally.
        whenModal([&](QWidget& options) {
            snap(options, "frmPrinterOptions");
            // Queue 1 is given a file path, and the copies field is set to 2.
            child<QRadioButton>(options, "Option1_1")->setChecked(true);
            child<QComboBox>(options, "Combo1_1")->setEditText(port);
            child<QLineEdit>(options, "Text1")->setText("2");
            QTest::mouseClick(child<QPushButton>(options, "Command1"), Qt::LeftButton);
        });
        prompter.answer(Answer::Ok); // "Prepare printer and press OK"
        window.printDirectlyToPrinter();
        // Lines end in CRLF, the marker becomes a form feed, each copy ends with one, and leading
        // blanks survive; two copies repeat the same bytes.
        QCOMPARE(fileBytes(fs::path(port.toStdString())),
                 std::string("  col one\r\n\f  col two\r\n\f  col one\r\n\f  col two\r\n\f"));
        // The path typed for queue 1 is saved in PrintQueues, whose settings main keeps under the
        // test's own folder.
        QCOMPARE(PrintQueues::load().queues[1], port);

        // A queue that names a PDF file gets the pages drawn: two per copy, the marker a page
        // break.
        QString pdf = out.filePath("lpt3.pdf");
        // The copies field is not touched here, yet 4 pages come out, two per copy, so the dialog
        // keeps the earlier count of 2.
        whenModal([&](QWidget& options) {
            child<QRadioButton>(options, "Option1_2")->setChecked(true);
            child<QComboBox>(options, "Combo1_2")->setEditText(pdf);
            QTest::mouseClick(child<QPushButton>(options, "Command1"), Qt::LeftButton);
        });
        prompter.answer(Answer::Ok);
        window.printDirectlyToPrinter();
        QCOMPARE(pdfPages(pdf), 4);
        QVERIFY(!pdfText(pdf).contains("Page Break"));
        window.close();
    }

    // A printer queue gets the text through the print system's text filter, unfiltered only when
    // the user marked it as a raw printer; a failing lp is reported with its exit status.
    void printDirectlyUsesTheTextFilterAndReportsLpFailures() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        writeTextReport(league, {"line one", "line two"});
        // A stand-in for lp that records its arguments and input and exits as told.
        QTemporaryDir bin;
        QString log = bin.filePath("args");
        {
            QFile script(bin.filePath("lp"));
            QVERIFY(script.open(QIODevice::WriteOnly));
            // The script writes each argument on its own line to $LP_LOG, its standard input to
            // $LP_LOG.in, and exits with $LP_EXIT.
            script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$LP_LOG\"\ncat > \"$LP_LOG.in\"\n"
                         "exit \"$LP_EXIT\"\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QByteArray path = qgetenv("PATH");
        // The script's folder goes first on PATH, so "lp" resolves to it; PATH is put back after
        // the cases.
        qputenv("PATH", bin.path().toUtf8() + ":" + path);
        qputenv("LP_LOG", log.toUtf8());
        const struct {
            bool raw;
            int exit;
            QString args;
            bool failureShown;
        } cases[] = {
            {false, 0, "-d\nOfficeLaser\n", false},
            {true, 0, "-d\nOfficeLaser\n-o\nraw\n", false},
            {false, 3, "-d\nOfficeLaser\n", true},
        };
        for (const auto& c : cases) {
            ScriptedPrompter prompter;
            qputenv("LP_EXIT", QByteArray::number(c.exit));
            // The old log is removed, so each case reads only its own arguments.
            QFile::remove(log);
            frmRichText window(league, session, prompter, ReportRequest{true});
            whenModal([&](QWidget& options) {
                // Queue 3 is named OfficeLaser, with its raw box set to the case's value.
                child<QRadioButton>(options, "Option1_3")->setChecked(true);
                child<QComboBox>(options, "Combo1_3")->setEditText("OfficeLaser");
                child<QCheckBox>(options, "Check1_3")->setChecked(c.raw);
                child<QLineEdit>(options, "Text1")->setText("1");
                QTest::mouseClick(child<QPushButton>(options, "Command1"), Qt::LeftButton);
            });
            prompter.answer(Answer::Ok); // "Prepare printer and press OK"
            window.printDirectlyToPrinter();
            QCOMPARE(QString::fromStdString(fileBytes(fs::path(log.toStdString()))), c.args);
            // Raw or not, lp gets the same bytes: CRLF lines and a closing form feed.
            QCOMPARE(fileBytes(fs::path(log.toStdString() + ".in")),
                     std::string("line one\r\nline two\r\n\f"));
            bool shown = false;
            for (const std::string& m : prompter.messages())
                shown = shown || m.find("exit status 3") != std::string::npos;
            QCOMPARE(shown, c.failureShown);
            // A successful run shows no message at all.
            if (!c.failureShown) QVERIFY(prompter.messages().empty());
            window.close();
        }
        // Queue 3's raw flag is false, as stored by the last case.
        QCOMPARE(PrintQueues::load().raw[3], false);
        qputenv("PATH", path);
    }

    void findAndFindNextWalkThroughTheMatches() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        ScriptedPrompter prompter;
        writeTextReport(league, {"Team one", "Teams", "Team two"});
        frmRichText window(league, session, prompter, ReportRequest{true});
        // "team" matches "Team" at offset 0, so the search ignores case.
        prompter.answerInput("team");
        window.editFind();
        QCOMPARE(window.textBox()->textCursor().selectionStart(), 0);
        window.editFindNext(); // "Teams" is no whole word match
        QCOMPARE(window.textBox()->textCursor().block().text(), QString("Team two"));
        window.editFindNext();
        // A message follows each search: two finds, then "not found" once the matches run out.
        QCOMPARE(prompter.messages(),
                 (std::vector<std::string>{"Found team", "Found team", "team not found."}));
        window.close();
    }

    // A rich report saved as text or as a web page is its text form: the report's own columns
    // (the blank each rich paragraph begins with left out) and no trailing blanks.
    void aRichReportSavedAsTextKeepsTheReportsColumns() {
        TempFolder folder;
        League league = makeLeague(folder);
        league.constants.setLeagueName("Columns");
        Session session;
        ScriptedPrompter prompter;
        writeRichReport(league);
        frmRichText window(league, session, prompter, ReportRequest{false});
        // The document keeps the blank that each rich paragraph begins with; the saved text drops
        // it, as 860 shows with four blanks.
        QVERIFY(window.textBox()->document()->firstBlock().text().startsWith("     www."));
        QString base = QString::fromStdString((folder.path() / "copy").string());
        QVERIFY(window.saveFileAs(base, frmRichText::SaveType::Txt));
        const std::vector<std::string> lines = splitLines(fileBytes(folder.path() / "copy.Txt"));
        QVERIFY(lines.size() > 8);
        QCOMPARE(lines[0].substr(0, 8), std::string("    www."));
        // Only the heading's first line may reach 80 columns; every other line is at most 79, with
        // no trailing blanks.
        QCOMPARE(lines[0].find("Version "), std::size_t(66)); // the heading's one 80-column line
        for (const std::string& line : lines) {
            QVERIFY2(line.size() <= (&line == &lines[0] ? 80u : 79u), line.c_str());
            QVERIFY2(line.empty() || line.back() != ' ', line.c_str());
        }
        // The table's separator is saved as 79 "=" characters.
        QVERIFY(std::find(lines.begin(), lines.end(), std::string(79, '=')) != lines.end());
        QVERIFY(std::find(lines.begin(), lines.end(), "    Team 1" + std::string(20, ' ') + "10") !=
                lines.end());
        QVERIFY(window.saveFileAs(base, frmRichText::SaveType::Htm));
        const std::string html = fileBytes(folder.path() / "copy.htm");
        // The web page wraps the same text form in PRE, with CRLF line ends.
        QVERIFY(html.find("<PRE>\r\n    www.") != std::string::npos);
        window.close();
    }

    // Save As proposes "Screen.Rtf" in the league folder; the kind picked in the dialog decides
    // the format and the extension, and a cancelled dialog saves nothing.
    void saveAsTakesTheNameAndKindChosenInTheDialog() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        ScriptedPrompter prompter;
        writeTextReport(league, {"one line"});
        frmRichText window(league, session, prompter, ReportRequest{true});
        ScriptedFileDialogs dialogs;
        const QString copy = pathToQString(folder.path() / "copy");
        // The first dialog answers with a name without extension and the text filter, which supply
        // ".Txt"; the second answers nothing, which cancels.
        dialogs.setNextFileName(copy, "Plain Text Format(*.Txt;*.txt) (*.Txt *.txt *.TXT)");
        dialogs.setNextFileName({});
        window.fileSaveAs();
        window.fileSaveAs();
        QVERIFY(dialogs.allAnswered());
        QCOMPARE(dialogs.asked().size(), std::size_t(2));
        QCOMPARE(dialogs.asked()[0].kind, QString("save"));
        QCOMPARE(dialogs.asked()[0].caption, QString("Save As"));
        QCOMPARE(dialogs.asked()[0].proposed, pathToQString(folder.path() / "Screen.Rtf"));
        QVERIFY(dialogs.asked()[0].filter.startsWith("Rich Text Document (*.Rtf)"));
        QCOMPARE(fileBytes(folder.path() / "copy.Txt").substr(0, 8), std::string("one line"));
        // Only the first Save As produced a message; the cancelled one wrote and said nothing.
        QCOMPARE(prompter.messages(),
                 (std::vector<std::string>{(folder.path() / "copy.Txt").string() +
                                           " Saved in text format"}));
        window.close();
    }

    void savingFollowsTheExtension() {
        TempFolder folder;
        League league = makeLeague(folder);
        league.constants.setLeagueName("A & B <League>");
        Session session;
        ScriptedPrompter prompter;
        writeTextReport(league, {"x < y & z", "   blanks   kept"});
        frmRichText window(league, session, prompter, ReportRequest{true});
        QString base = QString::fromStdString((folder.path() / "copy").string());
        QVERIFY(window.saveFileAs(base, frmRichText::SaveType::Htm));
        std::string html = fileBytes(folder.path() / "copy.htm");
        // The title is the league name, escaped and padded with blanks.
        QVERIFY(html.find("<TITLE>A &amp; B &lt;League&gt;                </TITLE>") !=
                std::string::npos);
        // The PRE body escapes <, > and &, keeps inner blanks, and ends with an empty line before
        // </PRE>.
        QVERIFY(html.find("<PRE>\r\nx &lt; y &amp; z\r\n   blanks   kept\r\n\r\n</PRE>") !=
                std::string::npos);
        // Only the saved copy is escaped; the window's text is unchanged.
        QCOMPARE(window.textBox()->document()->firstBlock().text(), QString("x < y & z"));
        QVERIFY(window.saveFileAs(base + ".rtf", frmRichText::SaveType::Rtf));
        auto rtf = readRtf(fileBytes(folder.path() / "copy.rtf"));
        QVERIFY(rtf.has_value());
        QCOMPARE(rtf->paragraphs.at(1).text(), std::string("   blanks   kept"));
        // fileSave reuses the last Save As name and its RTF format.
        window.fileSave(); // Save writes the last name, in its format
        QCOMPARE(prompter.messages().back(),
                 (folder.path() / "copy.rtf").string() + " Saved in RichText format");
        // A missing file is refused with a message naming its full path.
        QVERIFY(!window.openFile(QString::fromStdString((folder.path() / "missing.rtf").string())));
        QCOMPARE(prompter.messages().back(),
                 "Can't open file " + (folder.path() / "missing.rtf").string());
        QVERIFY(window.openFile(QString::fromStdString((folder.path() / "copy.rtf").string())));
        QCOMPARE(window.textBox()->document()->findBlockByNumber(1).text(),
                 QString("   blanks   kept"));
        window.close();
    }

    // Save as PDF proposes what and when, in the folder the last PDF went to, never the league
    // folder's "Screen.pdf".
    void saveAsPdfProposesANameThatSaysWhatAndWhen() {
        TempFolder folder, elsewhere;
        League league = makeLeague(folder);
        league.constants.setLeagueName("Thursday Night Mixed");
        league.WeekNo = 7;
        Session session;
        session.ReportTitle = "Standing Sheet";
        ScriptedPrompter prompter;
        writeRichReport(league);
        // The name is the league name, a word for the report kind and the week number.
        const QString name = "Thursday Night Mixed - standings - week 7.pdf";
        frmRichText window(league, session, prompter, ReportRequest{});
        QCOMPARE(QFileInfo(window.proposedPdfPath()).fileName(), name);
        // The proposed folder is not the league folder.
        QVERIFY(!window.proposedPdfPath().startsWith(pathToQString(folder.path())));
        const QString saved = QDir(pathToQString(elsewhere.path())).filePath("sheet.pdf");
        QVERIFY(window.saveAsPdf(saved));
        window.close();

        // The next report proposes the folder just used, kept in the user's settings.
        league.WeekNo = 8;
        session.ReportTitle = "Recap Sheet";
        frmRichText next(league, session, prompter, ReportRequest{});
        QCOMPARE(next.proposedPdfPath(),
                 QDir(pathToQString(elsewhere.path()))
                     .filePath("Thursday Night Mixed - recap - week 8.pdf"));
        // This is where the window stores the last PDF folder; main points the user's config under
        // a temporary folder.
        QSettings ini(QSettings::IniFormat, QSettings::UserScope, "Tolvane", "Tolvane");
        QCOMPARE(ini.value("Reports/PdfFolder").toString(), QFileInfo(saved).absolutePath());
        next.close();
    }

    void pageOptionsRefuseNumbersOutOfRange() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        ScriptedPrompter prompter;
        writeTextReport(league, {"x"});
        frmRichText window(league, session, prompter, ReportRequest{true});
        // Three answers are queued: 3001 is past the range, "abc" is not a number, and 12 is
        // accepted. Each refusal beeps and repeats the range message.
        prompter.answerInput("3001");
        prompter.answerInput("abc");
        prompter.answerInput("12");
        window.pauseAfterCopies();
        QCOMPARE(window.pauseCopies(), 12);
        QCOMPARE(prompter.beeps(), 2);
        QCOMPARE(prompter.messages(), (std::vector<std::string>{"Must be between 0 and 3000",
                                                                "Must be between 0 and 3000"}));
        // A cancelled input leaves the copies at 1.
        prompter.answerInput(std::nullopt); // cancelled: the copies stay
        window.numberOfCopies();
        QCOMPARE(int(window.settings().RtCopies()), 1);
        QVERIFY(!window.findChild<QAction*>("tbCalculator")->isEnabled());
        window.close();
    }

    void theAdapterKeepsRunsAndBlanks() {
        // A saved report is read, shown in a QTextDocument and written back; each paragraph's
        // text, indent, tabs, page break, runs, formats and picture widths must survive the round
        // trip.
        auto fixture = readRtf(fileBytes(fs::path(TOLVANE_TEST_DATA) / "reports" / "wordpad.rtf"));
        QVERIFY(fixture.has_value());
        QTextDocument doc;
        rtfToDocument(*fixture, doc);
        RtfDocument back = documentToRtf(doc);
        QCOMPARE(back.paragraphs.size(), fixture->paragraphs.size());
        for (std::size_t i = 0; i < back.paragraphs.size(); ++i) {
            const RtfParagraph& a = fixture->paragraphs[i];
            const RtfParagraph& b = back.paragraphs[i];
            QCOMPARE(b.text(), a.text());
            QCOMPARE(b.leftIndent, a.leftIndent);
            QCOMPARE(b.tabs, a.tabs);
            QCOMPARE(b.pageBreakBefore, a.pageBreakBefore);
            QCOMPARE(b.runs.size(), a.runs.size());
            for (std::size_t r = 0; r < a.runs.size(); ++r) {
                QVERIFY(b.runs[r].format == a.runs[r].format);
                QCOMPARE(b.runs[r].picture.has_value(), a.runs[r].picture.has_value());
                if (a.runs[r].picture)
                    QCOMPARE(b.runs[r].picture->widthTwips, a.runs[r].picture->widthTwips);
            }
        }
    }

    // A rich report of many tiny JPEGs that each claim 4000 x 4000 pixels: the document decodes
    // pictures only up to its bound, shows the rest as placeholders, and gives every picture back
    // unchanged when it is saved.
    void picturesPastTheDocumentsPixelBoundArePlaceholders() {
        // An 8 x 8 gray JPEG, small in bytes, whose header is then edited.
        QImage tiny(8, 8, QImage::Format_RGB32);
        tiny.fill(Qt::gray);
        QByteArray jpeg;
        QBuffer out(&jpeg);
        out.open(QIODevice::WriteOnly);
        QVERIFY(tiny.save(&out, "JPG"));
        // FF C0 begins the baseline frame header: 2 marker bytes, a 2-byte length and a 1-byte
        // precision come first, so the height starts 5 bytes in and the width 7.
        const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
        QVERIFY(sof >= 0);
        for (qsizetype at : {sof + 5, sof + 7}) { // the frame's height, then its width
            jpeg[at] = char(0x0F);
            jpeg[at + 1] = char(0xA0);
        }
        QBuffer claimed(&jpeg);
        // The header alone now claims 4000 x 4000, although the data is 8 x 8.
        QCOMPARE(QImageReader(&claimed).size(), QSize(4000, 4000));

        const int pictures = 30;
        // Thirty picture groups of 600 x 600 twips, each holding the edited JPEG in hex.
        std::string file = "{\\rtf1 ";
        for (int i = 0; i < pictures; ++i)
            file +=
                "{\\pict\\jpegblip\\picwgoal600\\pichgoal600 " + jpeg.toHex().toStdString() + "}";
        file += "}";
        auto rtf = readRtf(file);
        QVERIFY(rtf.has_value());
        QTextDocument doc;
        rtfToDocument(*rtf, doc);

        long decodedPixels = 0;
        int shown = 0, decoded = 0;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
                QTextCharFormat f = it.fragment().charFormat();
                if (!f.isImageFormat()) continue;
                // Each picture is one character, so the fragment lengths count the pictures shown.
                shown += it.fragment().length();
                QImage image =
                    doc.resource(QTextDocument::ImageResource, QUrl(f.toImageFormat().name()))
                        .value<QImage>();
                QVERIFY(!image.isNull());
                // A picture decoded in full is 4000 pixels wide, so anything narrower is a
                // placeholder.
                if (image.width() < 4000) continue; // a placeholder
                ++decoded;
                decodedPixels += static_cast<long>(image.width()) * image.height();
            }
        QCOMPARE(shown, pictures);
        // Each picture claims 16,000,000 pixels, so as many are decoded as fit under
        // MaxDocumentPixels.
        QCOMPARE(decoded, int(RtfLimits::MaxDocumentPixels / (4000L * 4000L)));
        QVERIFY(decodedPixels <= RtfLimits::MaxDocumentPixels);

        // Saved, every picture is there; the ones not decoded are the file's own bytes.
        QTextCursor first(&doc);
        // The decoded pictures come first, one character each, so positions 0 to decoded hold
        // exactly those and leave only placeholders.
        first.setPosition(0);
        first.setPosition(decoded, QTextCursor::KeepAnchor);
        first.removeSelectedText(); // the decoded ones would only be written again as PNG
        RtfDocument back = documentToRtf(doc);
        int held = 0;
        for (const RtfRun& run : back.paragraphs.at(0).runs) {
            QVERIFY(run.picture.has_value());
            QCOMPARE(run.picture->type, std::string("jpeg"));
            // Each placeholder gives back the file's own JPEG bytes and its 600-twip width.
            QVERIFY(run.picture->data == jpeg.toStdString());
            QCOMPARE(run.picture->widthTwips, 600);
            ++held;
        }
        QCOMPARE(held, pictures - decoded);
    }

    // ShowReport: the viewer follows the editor setting.
    void showReportChoosesTheViewer() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        ScriptedPrompter prompter;
        writeTextReport(league, {"    indented column", "plain"});
        QList<QUrl> opened;
        QList<QStringList> started;
        bool startWorks = true;
        ReportLaunchers saved = reportLaunchers();
        // Files passed to openUrl are recorded, and each call succeeds.
        reportLaunchers().openUrl = [&](const QUrl& url) {
            opened << url;
            return true;
        };
        // Each start is recorded as the program followed by its arguments; startWorks decides
        // whether it succeeds.
        reportLaunchers().startDetached = [&](const QString& program, const QStringList& args) {
            started << (QStringList{program} + args);
            return startWorks;
        };
        ReportRequest plain{true};

        league.constants.setEditorPath("ASSOCIAT");
        // ASSOCIAT passes Screen.Txt to openUrl.
        ShowReport(league, session, prompter, plain);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0].toLocalFile(),
                 QString::fromStdString((folder.path() / "Screen.Txt").string()));

        // A league folder that names an editor program the user has not chosen never starts it:
        // the report window shows the report and the league's setting keeps its bytes.
        league.constants.setEditorPath("/opt/editor/bin/edit");
        // The user's chosen editor differs from the league's, so the report window opens modally
        // and the watcher closes it, letting ShowReport return.
        QVERIFY(reportUserSettings().setChosenEditor("/opt/other/editor"));
        bool windowShown = false;
        whenModal([&](QWidget& window) {
            windowShown = window.objectName() == "frmRichText";
            window.close();
        });
        ShowReport(league, session, prompter, plain);
        QVERIFY(windowShown);
        QVERIFY(started.isEmpty());
        QCOMPARE(league.constants.EditorPath(), std::string("/opt/editor/bin/edit"));

        // The user's own choice is started.
        QVERIFY(reportUserSettings().setChosenEditor("/opt/editor/bin/edit"));
        // The league's program now matches the user's choice, so it starts on a copy of Screen.Txt
        // in editorCopyFolder, which DeleteTempScreens removes.
        ShowReport(league, session, prompter, plain);
        QCOMPARE(started.size(), 1);
        QCOMPARE(started[0][0], QString("/opt/editor/bin/edit"));
        QCOMPARE(started[0][1], QDir(editorCopyFolder()).filePath("Screen.Txt"));
        QCOMPARE(fileBytes(fs::path(started[0][1].toStdString())),
                 fileBytes(folder.path() / "Screen.Txt"));
        DeleteTempScreens();
        QVERIFY(!QFile::exists(started[0][1]));

        // The editor does not start: the message, then the report window, and the setting reverts.
        startWorks = false;
        windowShown = false;
        whenModal([&](QWidget& window) {
            windowShown = window.objectName() == "frmRichText";
            window.close();
        });
        ShowReport(league, session, prompter, plain);
        QVERIFY(windowShown);
        QVERIFY(prompter.messages().back().find("Not Found") != std::string::npos);
        QCOMPARE(league.constants.EditorPath(), std::string("RICHEDIT"));
        QCOMPARE(ReadConstants(league.folder).constants.EditorPath(), std::string("RICHEDIT"));

        // No safe copy for the editor: the report window instead, never an editor on an old copy.
        startWorks = true;
        league.constants.setEditorPath("/opt/editor/bin/edit");
        // TMPDIR names a regular file, so the editor copy fails; TMPDIR is restored afterwards, or
        // unset if it was absent.
        QTemporaryDir blocked;
        QString notAFolder = blocked.filePath("file");
        QFile(notAFolder).open(QIODevice::WriteOnly);
        QByteArray tmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", notAFolder.toUtf8());
        windowShown = false;
        whenModal([&](QWidget& window) {
            windowShown = window.objectName() == "frmRichText";
            window.close();
        });
        ShowReport(league, session, prompter, plain);
        if (tmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmp);
        QVERIFY(windowShown);
        // Still 2: one for the start that worked and one for the start that failed.
        QCOMPARE(started.size(), 2); // the editor was not started this time
        QCOMPARE(prompter.messages().back(), std::string(EditorCopyFailedMessage));

        // Direct printing keeps leading blanks.
        league.constants.setEditorPath("TO PRINT");
        QTemporaryDir out;
        QString pdf = out.filePath("direct.pdf");
        whenModal([&](QWidget& window) {
            auto& toPrint = static_cast<frmToPrint&>(window);
            snap(window, "frmToPrint");
            QTest::mouseClick(child<QPushButton>(window, "cmdDown"),
                              Qt::LeftButton); // at 1: a beep
            QTest::mouseClick(child<QPushButton>(window, "cmdUp"), Qt::LeftButton);
            toPrint.setPrintToPdf(pdf);
            QTest::mouseClick(child<QPushButton>(window, "Command1"), Qt::LeftButton);
        });
        int beeps = prompter.beeps();
        ShowReport(league, session, prompter, plain);
        QCOMPARE(prompter.beeps(), beeps + 1);
        QCOMPARE(pdfPages(pdf), 2);
        // A line may start with blanks before "indented column", so the leading blanks reached the
        // printed text.
        QVERIFY(pdfText(pdf).contains(QRegularExpression("(^|\\n) +indented column")));

        // Always show the editor choice: cancelling it shows nothing.
        league.constants.setEditorChoiceAlways(1.0f);
        league.constants.setEditorPath("ASSOCIAT");
        whenModal([&](QWidget& chooser) {
            snap(chooser, "frmNameEditor");
            QCOMPARE(chooser.objectName(), QString("frmNameEditor"));
            QTest::mouseClick(child<QPushButton>(chooser, "Command2"), Qt::LeftButton);
        });
        ShowReport(league, session, prompter, plain);
        QCOMPARE(opened.size(), 1);
        reportLaunchers() = saved;
    }

    void theEditorChoiceIsStored() {
        TempFolder folder;
        League league = makeLeague(folder);
        ScriptedPrompter prompter;
        frmNameEditor chooser(league, prompter);
        child<QRadioButton>(chooser, "Option1_3")->setChecked(true);
        // A 61-character path is refused, and the result stays Rejected.
        child<QLineEdit>(chooser, "Text1")->setText(QString(61, 'x'));
        chooser.accept();
        QCOMPARE(chooser.result(), int(QDialog::Rejected)); // refused: too long to store
        child<QLineEdit>(chooser, "Text1")->setText("/usr/bin/mousepad");
        // Check1 stores the always-ask flag as 1.
        child<QCheckBox>(chooser, "Check1")->setChecked(true);
        chooser.accept();
        QCOMPARE(chooser.result(), int(QDialog::Accepted));
        LeagueConstants stored = ReadConstants(league.folder).constants;
        QCOMPARE(stored.EditorPath(), std::string("/usr/bin/mousepad"));
        QCOMPARE(stored.EditorChoiceAlways(), 1.0f);
        // The choice is the user's own, in the program's settings file.
        QCOMPARE(reportUserSettings().chosenEditor(), std::string("/usr/bin/mousepad"));
        QSettings ini(QSettings::IniFormat, QSettings::UserScope, "Tolvane", "Tolvane");
        // The settings file lies under the XDG_CONFIG_HOME set in main.
        QVERIFY(ini.fileName().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
        QCOMPARE(ini.value("Reports/EditorProgram").toString(), QString("/usr/bin/mousepad"));

        // A league that names another program opens with the report window selected.
        league.constants.setEditorPath("/tmp/from/elsewhere");
        // A league path that differs from the user's choice opens with Option1_0 selected and the
        // path shown in Text1.
        frmNameEditor again(league, prompter);
        QVERIFY(child<QRadioButton>(again, "Option1_0")->isChecked());
        QCOMPARE(child<QLineEdit>(again, "Text1")->text(), QString("/tmp/from/elsewhere"));
    }

    void theReadmeIsShownOrMissed() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        ScriptedPrompter prompter;
        TempFolder empty;
        session.ProgramFilesDir = empty.path();
        // The empty folder has no Readmetv.Txt, which gives a beep and one message.
        ShowReadme(league, session, prompter);
        QCOMPARE(prompter.beeps(), 1);
        QCOMPARE(prompter.messages(), (std::vector<std::string>{"Readmetv.Txt not found"}));

        session.ProgramFilesDir = TOLVANE_SHARE_DIR;
        QString firstLine;
        whenModal([&](QWidget& window) {
            firstLine = child<QTextEdit>(window, "RichTextBox1")->document()->firstBlock().text();
            window.close();
        });
        ShowReadme(league, session, prompter);
        QVERIFY(firstLine.startsWith("Tolvane"));
    }
};

int main(int argc, char** argv) {
    // The program's settings (print queues) go to a folder of the test's own.
    QTemporaryDir config;
    // Set before QApplication exists, so every QSettings in user scope resolves under the
    // temporary folder, which is removed when main returns.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication app(argc, argv);
    ReportWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ReportWindowsTest.moc"
