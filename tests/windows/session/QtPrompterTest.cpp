// The application's question boxes: what each way of closing a box answers.

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "session/windows/QtPrompter.h"
#include "support/WindowScript.h"

using namespace tolvane;
using namespace tolvane::test;

// Each case below runs a real QMessageBox modally: the prompter blocks in its ask call, and a
// WindowScript step acting on the open box decides how it closes.
class QtPrompterTest : public QObject {
    Q_OBJECT

private slots:
    // A yes/no question whose No throws data away must tell Esc and the close box from No.
    void yesNoTellsAnUnansweredBoxFromNo() {
        // Each case has a label, which becomes the failure message so a failing case can be told
        // apart, an action that closes the box, and the Answer that closing must produce.
        struct Case {
            const char* how;
            std::function<void(QMessageBox&)> close;
            Answer expected;
        };
        // Esc and the close box both expect Cancel even though the box offers only Yes and No;
        // Enter expects Yes because Answer::Yes is the default passed to askYesNo.
        const Case cases[] = {
            {"Yes", [](QMessageBox& b) { b.button(QMessageBox::Yes)->click(); }, Answer::Yes},
            {"No", [](QMessageBox& b) { b.button(QMessageBox::No)->click(); }, Answer::No},
            {"Esc", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }, Answer::Cancel},
            {"close box", [](QMessageBox& b) { b.close(); }, Answer::Cancel},
            {"Enter", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); }, Answer::Yes},
        };
        // A fresh prompter and script for each case keep one case's unused step from answering the
        // next case's box.
        for (const Case& c : cases) {
            QtPrompter prompter;
            // Starts true, so a script step that never ran cannot pass the check on the Cancel
            // button.
            bool cancelShown = true;
            WindowScript script;
            script.then<QMessageBox>([&](QMessageBox& box) {
                // Either a missing Cancel button (button returns null) or one present but hidden
                // counts as "not shown".
                QAbstractButton* cancel = box.button(QMessageBox::Cancel);
                cancelShown = cancel && cancel->isVisible();
                c.close(box);
            });
            Answer a = prompter.askYesNo("[Resume Configuration]", "Resume?", Answer::Yes);
            // The script is checked first, so a box that never opened is reported under the case
            // label rather than as a wrong answer.
            QVERIFY2(script.done(), c.how);
            QVERIFY2(!cancelShown, c.how);
            QVERIFY2(a == c.expected, c.how);
        }
    }

    // Questions with a Cancel button keep answering Cancel to Esc and the close box.
    void yesNoCancelAndOkCancelAnswerCancelToEsc() {
        QtPrompter prompter;
        WindowScript script;
        // The two steps are used in order: the first box (askYesNoCancel) gets Esc, the second
        // (askOkCancel) is closed through its close box.
        script.then<QMessageBox>([](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); })
            .then<QMessageBox>([](QMessageBox& b) { b.close(); });
        QVERIFY(prompter.askYesNoCancel("Save Data", "Save it Now?", Answer::Yes) ==
                Answer::Cancel);
        QVERIFY(prompter.askOkCancel("Print Option", "Prepare printer") == Answer::Cancel);
        QVERIFY(script.done());
    }

    // The question after a failure: Ignore only where it is offered, Retry under Enter, and a box
    // closed without an answer gives up (Abort).
    void abortRetryIgnoreOffersItsButtonsAndGivesUpWhenClosed() {
        struct Case {
            const char* how;
            AbortRetryButtons buttons;
            std::function<void(QMessageBox&)> close;
            Answer expected;
        };
        using B = AbortRetryButtons;
        // Esc gives Abort even when Ignore is offered, and Enter gives Retry because Retry is the
        // default passed in.
        const Case cases[] = {
            {"Ignore", B::AbortRetryIgnore,
             [](QMessageBox& b) { b.button(QMessageBox::Ignore)->click(); }, Answer::Ignore},
            {"Enter", B::AbortRetry, [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); },
             Answer::Retry},
            {"Abort", B::AbortRetry, [](QMessageBox& b) { b.button(QMessageBox::Abort)->click(); },
             Answer::Abort},
            {"Esc", B::AbortRetryIgnore,
             [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }, Answer::Abort},
            {"close box", B::AbortRetry, [](QMessageBox& b) { b.close(); }, Answer::Abort},
        };
        for (const Case& c : cases) {
            QtPrompter prompter;
            bool ignoreOffered = false;
            QString text;
            WindowScript script;
            script.then<QMessageBox>([&](QMessageBox& box) {
                // Ignore must be present exactly when AbortRetryIgnore was requested; the check
                // happens after the call returns, at the ignoreOffered comparison below.
                ignoreOffered = box.button(QMessageBox::Ignore) != nullptr;
                text = box.text();
                QVERIFY(box.button(QMessageBox::Abort) && box.button(QMessageBox::Retry));
                // The default button must be Retry, which is why Enter answers Retry.
                QCOMPARE(box.defaultButton(), box.button(QMessageBox::Retry));
                c.close(box);
            });
            const Answer a = prompter.askAbortRetryIgnore("Backup Data Files",
                                                          "No space left on device\n\n01Sep05.Tvl",
                                                          c.buttons, Answer::Retry);
            QVERIFY2(script.done(), c.how);
            QVERIFY2(ignoreOffered == (c.buttons == B::AbortRetryIgnore), c.how);
            // The message text must reach the box unchanged, blank line included.
            QCOMPARE(text, QString("No space left on device\n\n01Sep05.Tvl"));
            QVERIFY2(a == c.expected, c.how);
        }
    }

    // Enter presses the default the caller gave: No for a question whose Yes cannot be undone.
    void enterAnswersTheGivenDefault() {
        QtPrompter prompter;
        WindowScript script;
        // Four identical Enter steps, one for each of the four questions below, taken in order.
        for (int i = 0; i < 4; ++i)
            script.then<QMessageBox>([](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); });
        // With No as the default, Enter answers No; the two defaults of each kind show Enter
        // follows the caller rather than a fixed button.
        QVERIFY(prompter.askYesNo("Remove League", "Remove?", Answer::No) == Answer::No);
        QVERIFY(prompter.askYesNo("End Program", "Exit?", Answer::Yes) == Answer::Yes);
        QVERIFY(prompter.askYesNoCancel("Delete sub", "Delete?", Answer::No) == Answer::No);
        QVERIFY(prompter.askYesNoCancel("Save Data", "Save?", Answer::Yes) == Answer::Yes);
        QVERIFY(script.done());
    }
};

QTEST_MAIN(QtPrompterTest)
#include "QtPrompterTest.moc"
