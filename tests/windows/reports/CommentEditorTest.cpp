// The comment editor: what it shows, what OK stores and what Cancel leaves alone.

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <tuple>

#include "reports/windows/frmEditor.h"
#include "store/LeagueRecords.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"
#include "support/SmallLeague.h"
#include "support/WindowScript.h"

using namespace tolvane;
using namespace tolvane::test;

// Each slot builds a small league in its own temporary folder.
class CommentEditorTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheLeagueAndStoresOnOk() {
        TempFolder folder;
        League league = buildSmallLeague(folder.path());
        // Comments are held with CR LF; the editor shows plain newlines.
        league.Comments = "Banquet\r\nin May";
        // Set to 1 so that the 0 read back after OK shows the window wrote the option it was
        // given.
        league.constants.setColorStandings(1);
        Session session;
        ScriptedPrompter prompter;
        frmEditor window(league, session, prompter);
        window.show();
        snap(window, "frmEditor");
        QCOMPARE(window.windowTitle(), QString("Comment Editor"));
        auto* text = child<QPlainTextEdit>(window, "Text1");
        QCOMPARE(text->toPlainText(), QString("Banquet\nin May"));
        QVERIFY(child<QRadioButton>(window, "Option1_0")->isChecked());
        // Whole-pin averages of the twelve bowlers after two weeks, averaged and cut.
        QVERIFY(child<QLabel>(window, "Label1")->text().startsWith("Team Average "));
        // The label must equal teamAverageText, which is checked on its own numbers below.
        QCOMPARE(child<QLabel>(window, "Label1")->text(),
                 QString::fromStdString(teamAverageText(league)));

        QTest::mouseClick(child<QPushButton>(window, "Command3"), Qt::LeftButton); // Clear
        QCOMPARE(text->toPlainText(), QString());
        text->setPlainText("Pay your dues\nby Friday");
        child<QRadioButton>(window, "Option1_1")->setChecked(true);
        child<QCheckBox>(window, "Check1")->setChecked(true);
        // OK stores the text with CR LF and sets DataChanged. It writes EditorBypass from Check1
        // to the constants on disk, asking nothing.
        QTest::mouseClick(child<QPushButton>(window, "Command1"), Qt::LeftButton);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(league.Comments, std::string("Pay your dues\r\nby Friday"));
        QVERIFY(session.DataChanged);
        const LeagueConstants stored = ReadConstants(folder.path()).constants;
        QCOMPARE(int(stored.ColorStandings()), 0);
        QCOMPARE(int(stored.EditorBypass()), 1);
        QVERIFY(prompter.shown().empty());
    }

    // Typed from the keyboard alone: Enter is a new line of the comments, Ctrl+Enter or the OK
    // button's Alt+O finishes them.
    void ctrlEnterAndAltOFinishFromTheText() {
        // Each of the three key combinations finishes a fresh editor, while Return alone must only
        // start a new line.
        for (const auto& [what, key, modifier] :
             {std::tuple{"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier},
              std::tuple{"keypad Ctrl+Enter", Qt::Key_Enter, Qt::ControlModifier},
              std::tuple{"Alt+O", Qt::Key_O, Qt::AltModifier}}) {
            TempFolder folder;
            League league = buildSmallLeague(folder.path(), 0);
            Session session;
            ScriptedPrompter prompter;
            frmEditor window(league, session, prompter);
            window.show();
            QApplication::setActiveWindow(&window);
            QVERIFY(QTest::qWaitForWindowActive(&window));
            auto* text = child<QPlainTextEdit>(window, "Text1");
            text->setFocus();
            QTest::keyClicks(text, "Dues");
            QTest::keyClick(text, Qt::Key_Return);
            QTest::keyClicks(text, "by Friday");
            // Still 0 after a plain Return, so Return did not close the window.
            QCOMPARE(window.result(), 0);
            QTest::keyClick(text, key, modifier);
            // A button pressed by its letter clicks a moment later.
            QTRY_VERIFY2(window.result() == QDialog::Accepted, what);
            QCOMPARE(league.Comments, std::string("Dues\r\nby Friday"));
        }
    }

    // Escape rejects the window, so showCommentEditor returns false. The comments, EditorBypass
    // and DataChanged are left as they were.
    void escapeCancelsAndChangesNothing() {
        TempFolder folder;
        League league = buildSmallLeague(folder.path(), 0);
        league.Comments = "Keep me";
        Session session;
        ScriptedPrompter prompter;
        WindowScript script;
        script.then<frmEditor>([](frmEditor& w) {
            child<QPlainTextEdit>(w, "Text1")->setPlainText("Changed");
            child<QCheckBox>(w, "Check1")->setChecked(true);
            QTest::keyClick(&w, Qt::Key_Escape);
        });
        QVERIFY(!showCommentEditor(league, session, prompter, nullptr));
        QVERIFY(script.done());
        QCOMPARE(league.Comments, std::string("Keep me"));
        QCOMPARE(int(league.constants.EditorBypass()), 0);
        QVERIFY(!session.DataChanged);
    }

    // Each average is cut to whole pins, and zeros are skipped. With 150.9, 151.2 and 0 this gives
    // (150 + 151) / 2 = 150.50.
    void teamAverageIsCutNotRounded() {
        WeekState w;
        w.NumTeams = 1;
        w.BowlersPerTeam = 3;
        const float averages[] = {150.9f, 151.2f, 0};
        for (int p = 1; p <= 3; ++p)
            w.Bowlers(p, 1)[BowlerLine::CurAvg] = averages[p - 1];
        // Whole pins 150 and 151; the bowler without an average is not counted.
        QCOMPARE(teamAverageText(w), std::string("Team Average 150.50"));
        w.BowlersPerTeam = 4;
        w.Bowlers(4, 1)[BowlerLine::CurAvg] = 153.7f; // (150 + 151 + 153) / 3 = 151.333...
        QCOMPARE(teamAverageText(w), std::string("Team Average 151.33"));

        // Twenty bowlers whose whole averages add up to an exact hundredth: it shows whole.
        w.NumTeams = 4;
        w.BowlersPerTeam = 5;
        for (int t = 1; t <= 4; ++t)
            for (int p = 1; p <= 5; ++p)
                w.Bowlers(p, t)[BowlerLine::CurAvg] = 150;
        const std::pair<float, const char*> exact[] = {{153, "Team Average 150.15"},
                                                       {158, "Team Average 150.40"},
                                                       {163, "Team Average 150.65"},
                                                       {168, "Team Average 150.90"}};
        for (const auto& [last, shown] : exact) {
            w.Bowlers(5, 4)[BowlerLine::CurAvg] = last;
            QCOMPARE(teamAverageText(w), std::string(shown));
        }
    }
};

QTEST_MAIN(CommentEditorTest)
#include "CommentEditorTest.moc"
