// Upvane's window: the week files of the chosen folder, Begin, the question before replacing a
// league, the end message and the help text.

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "converter/OldLeagueWriter.h"
#include "converter/windows/frmConvert.h"
#include "support/LeagueBuilder.h"
#include "support/WindowScript.h"

using namespace tolvane;
using namespace tolvane::test;
using tolvane::upvane::frmConvert;

namespace {

QString qpath(const fs::path& p) {
    return QString::fromStdString(p.string());
}

QStringList items(QListWidget& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.item(i)->text();
    return out;
}

// Presses a message box's button of the given role and keeps its text.
std::function<void(QMessageBox&)> press(QMessageBox::StandardButton button, QString* text) {
    return [button, text](QMessageBox& box) {
        if (text) *text = box.text();
        box.button(button)->click();
    };
}

} // namespace

class frmConvertTest : public QObject {
    Q_OBJECT
private slots:
    void listsTheWeekFilesOfTheFolder() {
        TempFolder empty, old, dest;
        upvane::test::sampleLeague().write(old.path());
        frmConvert window({qpath(dest.path()), qpath(empty.path()), {}, "7.1.1"});
        QCOMPARE(window.windowTitle(), QString("Convert Tolvira to Tv Ver.7.1.1"));
        auto* begin = child<QPushButton>(window, "Command3");
        auto* files = child<QListWidget>(window, "File1");
        QVERIFY(!begin->isEnabled());
        QCOMPARE(files->count(), 0);

        window.setSourceFolder(qpath(old.path()));
        QCOMPARE(items(*files), (QStringList{"01Sep03.Trl", "02Sep10.Trl", "03Sep17.Trl"}));
        QCOMPARE(files->selectedItems().size(), 3);
        QVERIFY(begin->isEnabled());
        QCOMPARE(child<QLabel>(window, "Label4")->text(), qpath(dest.path()));
        QCOMPARE(child<QLabel>(window, "Label1")->text(), QString("Files To Be Convert"));
        QVERIFY(!child<QPushButton>(window, "Command2")->isEnabled()); // no old edition folder
    }

    void beginConvertsAndSaysSoOnlyWhenAllWere() {
        TempFolder old, dest;
        upvane::test::sampleLeague().write(old.path());
        frmConvert window({qpath(dest.path()), qpath(old.path()), {}, "7.1.1"});
        QString message;
        WindowScript script;
        script.then<QMessageBox>(press(QMessageBox::Ok, &message));
        child<QPushButton>(window, "Command3")->click();
        QVERIFY(script.done());
        QCOMPARE(message, QString("All files have been converted"));
        QCOMPARE(items(*child<QListWidget>(window, "List1")),
                 (QStringList{"01Sep03.Tvl", "02Sep10.Tvl", "03Sep17.Tvl"}));
        QVERIFY(window.converted());
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QVERIFY(fs::exists(dest.path() / "03Sep17.Tvl"));

        // A damaged week is named in the end message; the others are still converted.
        TempFolder dest2;
        upvane::test::writeFile(old.path() / "02Sep10.Trl", "09/10/2003,5.2\r\n 4 3");
        frmConvert again({qpath(dest2.path()), qpath(old.path()), {}, "7.1.1"});
        WindowScript script2;
        script2.then<QMessageBox>(press(QMessageBox::Ok, &message));
        child<QPushButton>(again, "Command3")->click();
        QVERIFY(script2.done());
        QVERIFY(message.startsWith("Not all files were converted."));
        QVERIFY(message.contains("02Sep10.Trl"));
        QVERIFY(!again.converted());
        QCOMPARE(items(*child<QListWidget>(again, "List1")),
                 (QStringList{"01Sep03.Tvl", "03Sep17.Tvl"}));
    }

    void aDestinationWithALeagueIsReplacedOnlyWhenConfirmed() {
        // The league in a program folder of its own, whose lock the replacing takes.
        TempFolder old, programDir;
        const fs::path dest = programDir.path() / "League";
        fs::create_directories(dest);
        upvane::test::sampleLeague().write(old.path());
        upvane::test::writeFile(dest / "Constant.Tvk", "kept");
        frmConvert window({qpath(dest), qpath(old.path()), {}, "7.1.1"});
        QString question;
        {
            WindowScript script;
            script.then<QMessageBox>(press(QMessageBox::No, &question));
            child<QPushButton>(window, "Command3")->click();
            QVERIFY(script.done());
        }
        QVERIFY(question.contains("already holds Tolvane league files"));
        QVERIFY(question.contains("moved into a dated folder inside it"));
        QCOMPARE(*readWholeFile(dest / "Constant.Tvk"), std::string("kept"));
        QVERIFY(!fs::exists(dest / "01Sep03.Tvl"));
        QVERIFY(!window.converted());
        QCOMPARE(child<QListWidget>(window, "List1")->count(), 0);

        WindowScript script;
        script.then<QMessageBox>(press(QMessageBox::Yes, nullptr))
            .then<QMessageBox>(press(QMessageBox::Ok, nullptr));
        child<QPushButton>(window, "Command3")->click();
        QVERIFY(script.done());
        QCOMPARE(readWholeFile(dest / "Constant.Tvk")->size(), std::size_t(2048));
        QVERIFY(window.converted());
        // The file that was there is kept in the dated folder.
        std::vector<fs::path> folders;
        for (const auto& e : fs::directory_iterator(dest))
            if (e.is_directory()) folders.push_back(e.path());
        QCOMPARE(folders.size(), std::size_t(1));
        QCOMPARE(*readWholeFile(folders[0] / "Constant.Tvk"), std::string("kept"));
    }

    void helpShowsItsText() {
        TempFolder old;
        frmConvert window({{}, qpath(old.path()), {}, "7.1.1"});
        QString text;
        WindowScript script;
        script.then<QMessageBox>(press(QMessageBox::Ok, &text));
        child<QPushButton>(window, "Command5")->click();
        QVERIFY(script.done());
        const QStringList lines = text.split('\n');
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines[0], QString("               To restore your files from Tolvora or Tolvira"));
        QCOMPARE(lines[2], QString());
        QCOMPARE(lines[8], QString("on another drive or folder. Change to that drive or folder "
                                   "to convert your files."));
    }

    void cancelLeavesWithoutConverting() {
        TempFolder old, dest;
        upvane::test::sampleLeague().write(old.path());
        frmConvert window({qpath(dest.path()), qpath(old.path()), {}, "7.1.1"});
        window.show();
        child<QPushButton>(window, "Command4")->click();
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QVERIFY(fs::is_empty(dest.path()));
    }
};

QTEST_MAIN(frmConvertTest)
#include "frmConvertTest.moc"
