// The dialogs' button rows and their Help button, on the offscreen platform.

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

#include "shell/windows/DialogButtons.h"
#include "shell/windows/HelpWindow.h"
#include "support/WindowScript.h"

using namespace tolvane;
using tolvane::test::child;

class DialogButtonsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitHelp(TOLVANE_SHARE_DIR "/help", nullptr); }

    // Enter presses the default button only, also when another button has the focus; a click
    // runs the button's own action; Help opens the dialog's topic with its page.
    void buttonsActAndOnlyTheDefaultTakesEnter() {
        QDialog dialog;
        int pressed = 0;
        DialogButtonRow row =
            makeDialogButtons(&dialog, {{"Command1", "&OK", [&] { pressed = 1; }, true},
                                        {"Command2", "&Cancel", [&] { pressed = 2; }},
                                        helpButton("Command3", HelpTopicNo::Configuration)});
        dialog.setLayout(row.layout);
        dialog.show();
        QCOMPARE(row.buttons.size(), std::size_t(3));
        QCOMPARE(row.buttons[1], child<QPushButton>(dialog, "Command2"));
        QCOMPARE(row.buttons[1]->text(), QString("&Cancel"));
        for (QPushButton* b : row.buttons)
            QVERIFY(!b->autoDefault());
        QVERIFY(row.buttons[0]->isDefault());

        row.buttons[2]->setFocus();
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(pressed, 1);
        QTest::mouseClick(row.buttons[1], Qt::LeftButton);
        QCOMPARE(pressed, 2);

        QTest::mouseClick(row.buttons[2], Qt::LeftButton);
        QCOMPARE(helpWindow()->currentTopic(), helpTopicNumber(HelpTopicNo::Configuration));
        QVERIFY(helpWindow()
                    ->findChild<QTextBrowser*>("HelpPage")
                    ->toPlainText()
                    .contains("configuration", Qt::CaseInsensitive));
        QCOMPARE(pressed, 2);
    }
};

QTEST_MAIN(DialogButtonsTest)
#include "DialogButtonsTest.moc"
