// The dialogs' button rows and the help they open, on the offscreen platform.

#include <QBoxLayout>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>
#include <algorithm>

#include "session/windows/DialogButtons.h"
#include "session/windows/HelpWindow.h"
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

    // The help window lists only written topics: its contents and its search never lead to a
    // page about a window this version does not have.
    void helpListsOnlyWrittenTopics() {
        HelpWindow help(TOLVANE_SHARE_DIR "/help");
        auto* contents = help.findChild<QListWidget*>("HelpContents");
        QVERIFY(contents->count() > 0);
        int written = 0;
        for (const HelpTopic& t : help.index().topics())
            written += t.file.empty() ? 0 : 1;
        QVERIFY(written < int(help.index().topics().size())); // the index keeps unwritten numbers
        QCOMPARE(contents->count(), written);
        for (int i = 0; i < contents->count(); ++i) {
            const HelpTopic* t = help.index().find(contents->item(i)->data(Qt::UserRole).toInt());
            QVERIFY(t && !t->file.empty());
        }
        auto* key = help.findChild<QLineEdit*>("HelpKey");
        auto* keywords = help.findChild<QListWidget*>("HelpKeywords");
        // A keyword that leads only to unwritten topics finds nothing.
        std::string unwrittenOnly;
        for (const HelpTopic& t : help.index().topics())
            for (const std::string& k : t.keywords) {
                const auto found = help.index().search(k);
                if (t.file.empty() && unwrittenOnly.empty() &&
                    std::all_of(found.begin(), found.end(), [&help](const HelpKeyword& f) {
                        return help.index().find(f.topic)->file.empty();
                    }))
                    unwrittenOnly = k;
            }
        QVERIFY(!unwrittenOnly.empty());
        QTest::keyClicks(key, QString::fromStdString(unwrittenOnly));
        QCOMPARE(keywords->count(), 0);
        key->clear();
        QTest::keyClicks(key, "handicap");
        QVERIFY(keywords->count() > 0);
    }
};

QTEST_MAIN(DialogButtonsTest)
#include "DialogButtonsTest.moc"
