// The Print menu's printouts and score sheets on the offscreen platform: the handicap window and
// its table, the newspaper window's rules and what OK keeps, and the score-sheet window: its
// kinds, the coming week's sheets without a change to the open week, and the card-stock sheets
// painted to a PDF.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "print/ReportText.h"
#include "reports/windows/OtherPrintCommands.h"
#include "reports/windows/ShowReport.h"
#include "reports/windows/frmNewsPaper.h"
#include "reports/windows/frmPrintHndcp.h"
#include "reports/windows/frmScoreSheet.h"
#include "reports/windows/frmSheetPreview.h"
#include "store/LeagueRecords.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"
#include "support/PdfText.h"
#include "support/ScriptedPrompter.h"
#include "support/SmallLeague.h"
#include "support/WindowScript.h"

using namespace tolvane;
using tolvane::test::child;
using tolvane::test::ScriptedPrompter;
using tolvane::test::TempFolder;
using tolvane::test::WindowScript;

namespace {

// Reports open through the desktop (the editor setting "ASSOCIAT"); the test notes which file.
class OpenedReports {
public:
    // Saves the current launchers and swaps in an openUrl that records the file name and reports
    // success, so no program is launched; the destructor puts the saved set back.
    OpenedReports() : m_saved(reportLaunchers()) {
        reportLaunchers().openUrl = [this](const QUrl& url) {
            opened << url.fileName();
            return true;
        };
    }
    ~OpenedReports() { reportLaunchers() = m_saved; }
    // File names of the reports opened, in order.
    QStringList opened;

private:
    ReportLaunchers m_saved;
};

// The "ASSOCIAT" editor path, with the always-choice off, makes reports go through openUrl. The
// constants are written so the stored copy matches the league in memory.
League smallLeague(const fs::path& folder) {
    League league = test::buildSmallLeague(folder, 2);
    league.constants.setEditorPath("ASSOCIAT");
    league.constants.setEditorChoiceAlways(0);
    test::mustWrite(WriteConstants(folder, league.constants));
    return league;
}

std::string screenText(const fs::path& folder) {
    // Gives an empty string when no report has been written.
    return readWholeFile(folder / "Screen.Txt").value_or("");
}

} // namespace

class PrintoutWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Cancel shows the defaults .8 and 200 and opens nothing. OK with 90 and 220 writes the table
    // to Screen.Txt.
    void handicapWindowPrintsTheTable() {
        TempFolder folder;
        League league = smallLeague(folder.path());
        Session session;
        ScriptedPrompter prompter;
        OpenedReports reports;

        WindowScript cancel;
        cancel.then<frmPrintHndcp>([](frmPrintHndcp& w) {
            QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString(".8"));
            QCOMPARE(child<QLineEdit>(w, "Text2")->text(), QString("200"));
            child<QPushButton>(w, "Command2")->click();
        });
        HandicapSheetCommand(league, session, prompter, nullptr);
        QVERIFY(cancel.done());
        QVERIFY(reports.opened.isEmpty());

        WindowScript ok;
        ok.then<frmPrintHndcp>([](frmPrintHndcp& w) {
            child<QLineEdit>(w, "Text1")->setText("90");
            child<QLineEdit>(w, "Text2")->setText("220");
            child<QCheckBox>(w, "Check1")->setChecked(true);
            child<QPushButton>(w, "Command1")->click();
        });
        HandicapSheetCommand(league, session, prompter, nullptr);
        QVERIFY(ok.done());
        QCOMPARE(reports.opened, QStringList{"Screen.Txt"});
        const std::string text = screenText(folder.path());
        // The 90 entered appears in the formula as the factor .9.
        QVERIFY(text.find("Handicap = (220 - Average) X.9") != std::string::npos);
        // 90 % of 220 - 150 = 63; the second page goes on to 499.
        QVERIFY(text.find(" 150   63 ") != std::string::npos);
        // 0.9 × (220 − 499) = −251.1, shown as −251.
        QVERIFY(text.find(" 499   -251 ") != std::string::npos);
    }

    void newsPaperWindowKeepsItsSettings() {
        TempFolder folder;
        League league = smallLeague(folder.path());
        // Every news setting starts at zero, so OK is disabled until a section is ticked.
        league.constants.setNewsTeamHighs(0);
        league.constants.setNewsMaleHighs(0);
        league.constants.setNewsFemaleHighs(0);
        league.constants.setNewsTeamScores(0);
        league.constants.setNewsTeamGameMin(0);
        league.constants.setNewsMaleGameMin(0);
        league.constants.setNewsFemaleGameMin(0);
        Session session;
        ScriptedPrompter prompter;
        OpenedReports reports;

        WindowScript script;
        script.then<frmNewsPaper>([](frmNewsPaper& w) {
            auto* ok = child<QPushButton>(w, "Command1");
            QVERIFY(!ok->isEnabled());
            child<QCheckBox>(w, "Check1_0")->click();
            QVERIFY(ok->isEnabled());
            QCOMPARE(child<QLineEdit>(w, "Text1_6")->text(), QString("1"));
            child<QLineEdit>(w, "Text1_6")->setText("3");
            // setText does not emit textEdited, so it is emitted by hand to reach the window's
            // handler for typed edits.
            emit child<QLineEdit>(w, "Text1_6")->textEdited("3");
            child<QLineEdit>(w, "Text1_1")->setText("400");
            emit child<QLineEdit>(w, "Text1_1")->textEdited("400");
            child<QCheckBox>(w, "Check1_1")->click();
            ok->click();
        });
        ConfigureNewsCommand(league, session, prompter, nullptr);
        QVERIFY(script.done());
        const LeagueConstants stored = ReadConstants(folder.path()).constants;
        // Check1_0 turned NewsTeamHighs on, Text1_6 became NewsTeamScores 3, Text1_1 became
        // NewsTeamSeriesMin 400, and Check1_1 turned on NewsMaleHighs.
        QCOMPARE(int(stored.NewsTeamHighs()), 1);
        QCOMPARE(int(stored.NewsTeamScores()), 3);
        QCOMPARE(int(stored.NewsTeamSeriesMin()), 400);
        QCOMPARE(int(stored.NewsMaleHighs()), 1);
        QCOMPARE(reports.opened, QStringList{"Screen.Txt"});
        const std::string text = screenText(folder.path());
        QVERIFY(text.find("Team High Scores") != std::string::npos);
        QVERIFY(text.find("Male Bowler High Scores") != std::string::npos);

        // Cancel keeps the settings as they were.
        WindowScript cancel;
        cancel.then<frmNewsPaper>([](frmNewsPaper& w) {
            child<QCheckBox>(w, "Check1_2")->click();
            child<QPushButton>(w, "Command2")->click();
        });
        ConfigureNewsCommand(league, session, prompter, nullptr);
        QVERIFY(cancel.done());
        // The female box ticked before Cancel was not stored.
        QCOMPARE(int(ReadConstants(folder.path()).constants.NewsFemaleHighs()), 0);
    }

    void scoreSheetKindsShowTheirBoxes() {
        TempFolder folder;
        League league = smallLeague(folder.path());
        // Type 4 preselects Option1_3, whose boxes and labels are then checked.
        league.ScoreSheetType = 4;
        ScriptedPrompter prompter;
        frmScoreSheet w(league, league.constants, ScoreSheetWeek{3, "09-19-2024", {}, {}, {}}, "",
                        prompter);
        w.show();
        QVERIFY(child<QRadioButton>(w, "Option1_3")->isChecked());
        QVERIFY(child<QCheckBox>(w, "Check1_8")->isVisible());
        QVERIFY(child<QLabel>(w, "Label3")->isVisible());
        QCOMPARE(child<QLabel>(w, "Label1")->text(), QString("Number of bowlers"));
        QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString("3"));
        QCOMPARE(child<QLineEdit>(w, "MaskEdBox1")->text(), QString("09-19-2024"));

        child<QRadioButton>(w, "Option1_5")->click();
        // After Option1_5 these boxes are ticked; 5, 6 and 9 are disabled, so box 6 is both ticked
        // and disabled.
        for (int i : {0, 1, 2, 3, 4, 6, 11})
            QVERIFY(child<QCheckBox>(w, QStringLiteral("Check1_%1").arg(i))->isChecked());
        for (int i : {5, 6, 9})
            QVERIFY(!child<QCheckBox>(w, QStringLiteral("Check1_%1").arg(i))->isEnabled());
        QVERIFY(!child<QCheckBox>(w, "Check1_8")->isVisible());

        // Option1_4 hides Text3 and box 6 but enables box 9 again.
        child<QRadioButton>(w, "Option1_4")->click();
        QVERIFY(child<QCheckBox>(w, "Check3")->isVisible());
        QVERIFY(!child<QPlainTextEdit>(w, "Text3")->isVisible());
        QVERIFY(!child<QCheckBox>(w, "Check1_6")->isVisible());
        QVERIFY(child<QCheckBox>(w, "Check1_9")->isEnabled());

        // Option1_0 relabels Label1 and swaps Text1 for Text2.
        child<QRadioButton>(w, "Option1_0")->click();
        QCOMPARE(child<QLabel>(w, "Label1")->text(), QString("Extra lines between"));
        QVERIFY(child<QLineEdit>(w, "Text2")->isVisible());
        QVERIFY(!child<QLineEdit>(w, "Text1")->isVisible());
    }

    // Opened on week 5, the sheets are those of week 6; the open week stays week 5 on its date.
    void scoreSheetsAreForTheComingWeek() {
        TempFolder folder;
        League league = smallLeague(folder.path());
        league.WeekNo = 5;
        // Kept to show that printing the coming week's sheets leaves the open week's date alone.
        const std::string date = league.DateBowled;
        Session session;
        ScriptedPrompter prompter;
        OpenedReports reports;

        WindowScript cancel;
        cancel.then<frmScoreSheet>(
            [](frmScoreSheet& w) { child<QPushButton>(w, "Command2")->click(); });
        // Cancel writes no Comment2.txt and opens nothing.
        ScoreSheetCommand(league, session, prompter, nullptr);
        QVERIFY(cancel.done());
        QVERIFY(reports.opened.isEmpty());
        QVERIFY(!existsInFolder(folder.path(), "Comment2.txt"));

        WindowScript script;
        script.then<frmScoreSheet>([](frmScoreSheet& w) {
            // The proposed date is the coming week's, not the open week's.
            QCOMPARE(child<QLineEdit>(w, "MaskEdBox1")->text(), QString("10-10-2024"));
            child<QRadioButton>(w, "Option1_3")->click();
            child<QCheckBox>(w, "Check1_1")->click();
            QVERIFY(child<QCheckBox>(w, "Check1_5")->isChecked());
            child<QCheckBox>(w, "Check1_5")->click();
            // The two lines appear joined by a space on the sheet and are stored with CR LF in
            // Comment2.txt.
            child<QPlainTextEdit>(w, "Text3")->setPlainText("Bring your own ball\nSee you");
            child<QPushButton>(w, "Command1")->click();
        });
        ScoreSheetCommand(league, session, prompter, nullptr);
        QVERIFY(script.done());
        QCOMPARE(reports.opened, QStringList{"Screen.Txt"});
        const std::string text = screenText(folder.path());
        QVERIFY(text.find("Week #   6") != std::string::npos);
        QVERIFY(text.find("Date:10-10-2024") != std::string::npos);
        QVERIFY(text.find("Alice Archer") != std::string::npos);
        QVERIFY(text.find("Bring your own ball See you") != std::string::npos);
        QCOMPARE(league.WeekNo, 5);
        QCOMPARE(league.DateBowled, date);
        // The choices are kept for the next time.
        QCOMPARE(league.ScoreSheetType, 4);
        QVERIFY((league.ScoreSheetFlags & PrintBowlerAverage) != 0);
        QVERIFY(session.DataChanged);
        QCOMPARE(*readWholeFile(folder.path() / "Comment2.txt"),
                 std::string("Bring your own ball\r\nSee you"));
        // ScoreSheetNoNames stays 0 in the stored constants.
        QCOMPARE(int(ReadConstants(folder.path()).constants.ScoreSheetNoNames()), 0);
    }

    // Option1_5 leads to a preview window instead of Screen.Txt. The preview has two pages, is
    // saved as a PDF, and the choice is kept as type 6.
    void cardStockSheetsPaintToPdf() {
        TempFolder folder;
        League league = smallLeague(folder.path());
        Session session;
        ScriptedPrompter prompter;
        const QString pdf = QString::fromStdString((folder.path() / "cards.pdf").string());
        WindowScript script;
        script.then<frmScoreSheet>([](frmScoreSheet& w) {
            child<QRadioButton>(w, "Option1_5")->click();
            child<QPushButton>(w, "Command1")->click();
        });
        // Captures pdf by reference; the step runs inside ScoreSheetCommand while pdf is still in
        // scope.
        script.then<frmSheetPreview>([&](frmSheetPreview& w) {
            QCOMPARE(w.pageCount(), 2);
            QVERIFY(w.saveAsPdf(pdf));
            child<QPushButton>(w, "Command3")->click();
        });
        ScoreSheetCommand(league, session, prompter, nullptr);
        QVERIFY(script.done());
        const std::vector<std::string> pages = test::pdfPageTexts(pdf.toStdString());
        QCOMPARE(pages.size(), std::size_t(2));
        for (const std::string& page : pages)
            for (const char* caption : {"LEAGUE", "PLAYERS", "HANDICAP", "POINTS WON"})
                QVERIFY2(page.find(caption) != std::string::npos, caption);
        // Only the second page is checked for "Gutter Guys".
        QVERIFY(pages[1].find("Gutter Guys") != std::string::npos);
        QCOMPARE(league.ScoreSheetType, 6);
    }
};

QTEST_MAIN(PrintoutWindowsTest)
#include "PrintoutWindowsTest.moc"
