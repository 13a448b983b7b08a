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

class QtPrompterTest : public QObject {
    Q_OBJECT

private slots:
    // A yes/no question whose No throws data away must tell Esc and the close box from No.
    void yesNoTellsAnUnansweredBoxFromNo() {
        struct Case {
            const char* how;
            std::function<void(QMessageBox&)> close;
            Answer expected;
        };
        const Case cases[] = {
            {"Yes", [](QMessageBox& b) { b.button(QMessageBox::Yes)->click(); }, Answer::Yes},
            {"No", [](QMessageBox& b) { b.button(QMessageBox::No)->click(); }, Answer::No},
            {"Esc", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }, Answer::Cancel},
            {"close box", [](QMessageBox& b) { b.close(); }, Answer::Cancel},
            {"Enter", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); }, Answer::Yes},
        };
        for (const Case& c : cases) {
            QtPrompter prompter;
            bool cancelShown = true;
            WindowScript script;
            script.then<QMessageBox>([&](QMessageBox& box) {
                QAbstractButton* cancel = box.button(QMessageBox::Cancel);
                cancelShown = cancel && cancel->isVisible();
                c.close(box);
            });
            Answer a = prompter.askYesNo("[Resume Configuration]", "Resume?", Answer::Yes);
            QVERIFY2(script.done(), c.how);
            QVERIFY2(!cancelShown, c.how);
            QVERIFY2(a == c.expected, c.how);
        }
    }

    // Questions with a Cancel button keep answering Cancel to Esc and the close box.
    void yesNoCancelAndOkCancelAnswerCancelToEsc() {
        QtPrompter prompter;
        WindowScript script;
        script.then<QMessageBox>([](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); })
            .then<QMessageBox>([](QMessageBox& b) { b.close(); });
        QVERIFY(prompter.askYesNoCancel("Save Data", "Save it Now?", Answer::Yes) ==
                Answer::Cancel);
        QVERIFY(prompter.askOkCancel("Print Option", "Prepare printer") == Answer::Cancel);
        QVERIFY(script.done());
    }

    // Enter presses the default the caller gave: No for a question whose Yes cannot be undone.
    void enterAnswersTheGivenDefault() {
        QtPrompter prompter;
        WindowScript script;
        for (int i = 0; i < 4; ++i)
            script.then<QMessageBox>([](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); });
        QVERIFY(prompter.askYesNo("Remove League", "Remove?", Answer::No) == Answer::No);
        QVERIFY(prompter.askYesNo("End Program", "Exit?", Answer::Yes) == Answer::Yes);
        QVERIFY(prompter.askYesNoCancel("Delete sub", "Delete?", Answer::No) == Answer::No);
        QVERIFY(prompter.askYesNoCancel("Save Data", "Save?", Answer::Yes) == Answer::Yes);
        QVERIFY(script.done());
    }
};

QTEST_MAIN(QtPrompterTest)
#include "QtPrompterTest.moc"
