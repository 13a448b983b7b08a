// "Wins and Losses": the four boxes preset from posting, typed with Enter between them, the
// makeup check box, Esc as OK, and the manual points window's heading.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "scoring/windows/WindowPostingQuestions.h"
#include "scoring/windows/frmManualPoint.h"
#include "scoring/windows/frmManualWin.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"
#include "support/WindowScript.h"

using namespace tolvane;
using tolvane::test::child;
using tolvane::test::WindowScript;

// Drives frmManualWin directly with two team names and four preset values, and through
// WindowPostingQuestions with a WindowScript answering each window.
class ManualWinWindowTest : public QObject {
    Q_OBJECT

    static void typeInto(QLineEdit* box, const QString& text) {
        // Selecting all and pressing Delete empties the box first, so the typed text replaces the
        // preset instead of being added to it.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

private slots:
    // The presets {5, 2, 2, 5} fill the four boxes in order, so the first box shows 5 before it is
    // retyped.
    void typedNumbersComeBackAndABlankIsZero() {
        frmManualWin w("Pin Pals", "Gutter Kings", {5, 2, 2, 5});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.windowTitle(), QString("Wins and Losses"));
        QCOMPARE(child<QLabel>(w, "Label1_0")->text(), QString("Pin Pals"));
        QCOMPARE(child<QLineEdit>(w, "Text1_0")->text(), QString("5"));
        typeInto(child<QLineEdit>(w, "Text1_0"), "4.5");
        QVERIFY(child<QLineEdit>(w, "Text1_1")->hasFocus()); // Enter moved on
        typeInto(child<QLineEdit>(w, "Text1_1"), "");
        // Enter on an empty box fills in 0, and that 0 comes back as the second value.
        QCOMPARE(child<QLineEdit>(w, "Text1_1")->text(), QString("0")); // blank left as 0
        typeInto(child<QLineEdit>(w, "Text1_2"), "3");
        QVERIFY(w.isVisible());
        // Eight digits are typed but the box keeps only five, so points() later returns 12345.
        typeInto(child<QLineEdit>(w, "Text1_3"), "12345678"); // at most five characters
        QVERIFY(!w.isVisible());                              // Enter on the last box is OK
        QCOMPARE(w.result(), int(QDialog::Accepted));
        // The values come back in box order: the typed 4.5, the blank as 0, 3, and the cut 12345.
        QCOMPARE(w.points(), (PairPoints{4.5f, 0, 3, 12345}));
    }

    // Check1 sets every box to 0, and Esc accepts the dialog rather than rejecting it, so the
    // zeros are what comes back.
    void makeupSetsEveryBoxToZeroAndEscKeepsThem() {
        frmManualWin w("Pin Pals", "Gutter Kings", {5, 2, 2, 5});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        child<QCheckBox>(w, "Check1")->click();
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.points(), (PairPoints{0, 0, 0, 0}));
    }

    void postingAsksThroughTheWindows() {
        test::TempFolder folder;
        League league = test::LeagueBuilder(folder.path()).teams(2, 3).build();
        test::ScriptedPrompter prompter;
        WindowPostingQuestions questions(prompter, nullptr);
        WindowScript script;
        script
            .then<frmManualWin>([](frmManualWin& w) {
                QCOMPARE(w.objectName(), QString("frmManualWin"));
                // setText with no Enter still counts: Esc accepts, and only the first of the four
                // values changes, to 7.
                child<QLineEdit>(w, "Text1_0")->setText("7");
                QTest::keyClick(&w, Qt::Key_Escape);
            })
            .then<frmManualPoint>([](frmManualPoint& w) {
                QVERIFY(child<QLabel>(w, "Label5")->text().contains("Verses"));
                // The 1 replaces the fourth preset, 0, while the first value stays 1.
                child<QLineEdit>(w, "Text1_3")->setText("1");
                QTest::keyClick(&w, Qt::Key_Escape);
            });
        PairPoints wins{3, 4, 4, 3};
        questions.manualWins(league, 1, 2, wins);
        QCOMPARE(wins, (PairPoints{7, 4, 4, 3}));
        PairPoints points{1, 0, 0, 0};
        questions.manualPoints(league, 1, 2, 1, points);
        QCOMPARE(points, (PairPoints{1, 0, 0, 1}));
        QVERIFY(script.done());
    }
};

// QTEST_MAIN builds a main that runs each private slot as a test function.
QTEST_MAIN(ManualWinWindowTest)
#include "ManualWinWindowTest.moc"
