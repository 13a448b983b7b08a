// Upvane's window: the week files of the chosen folder, Begin, the question before replacing a
// league, the destination chosen in the folder dialog, the end message and the help text.

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <deque>

#include "converter/OldLeagueWriter.h"
#include "converter/windows/frmConvert.h"
#include "support/LeagueBuilder.h"
#include "support/WindowScript.h"

using namespace tolvane;
using namespace tolvane::test;
using tolvane::upvane::ConvertPrompter;
using tolvane::upvane::frmConvert;

namespace {

// The path's narrow string is taken as UTF-8 by fromStdString.
QString qpath(const fs::path& p) {
    return QString::fromStdString(p.string());
}

// The item texts in row order, so comparisons check the order too.
QStringList items(QListWidget& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.item(i)->text();
    return out;
}

// Presses a message box's button of the given role and keeps its text.
std::function<void(QMessageBox&)> press(QMessageBox::StandardButton button, QString* text) {
    // The text pointer may be null when only the button matters, as in the confirming script of
    // the replacing test.
    return [button, text](QMessageBox& box) {
        if (text) *text = box.text();
        box.button(button)->click();
    };
}

// Answers the window's questions and its folder dialog from queues and records what was shown.
class ScriptedConvertPrompter : public ConvertPrompter {
public:
    struct Shown {
        QString kind; // "message", "yesNo", "retryCancel", "folder"
        QString title;
        QString text;
        // Set only for yes/no questions; every other kind records false.
        bool yesByDefault = false;
        // Filled only for messages; questions and the folder dialog keep None.
        Icon icon = Icon::None;
    };
    std::deque<bool> answers;    // Yes or Retry when true
    std::deque<QString> folders; // an empty one cancels the dialog
    std::vector<Shown> shown;

    void message(const QString& title, const QString& text, Icon icon) override {
        shown.push_back({"message", title, text, false, icon});
    }
    bool askYesNo(const QString& title, const QString& prompt, bool yesByDefault) override {
        shown.push_back({"yesNo", title, prompt, yesByDefault});
        // Yes/no and retry/cancel questions take their answers from the same queue, in the order
        // they are asked.
        return next(answers);
    }
    bool askRetryCancel(const QString& title, const QString& prompt) override {
        shown.push_back({"retryCancel", title, prompt});
        return next(answers);
    }
    QString chooseFolder(const QString& caption, const QString& start) override {
        // The dialog's start folder is recorded in the text field.
        shown.push_back({"folder", caption, start});
        return next(folders);
    }

private:
    template <class T> static T next(std::deque<T>& queue) {
        // A question with no queued answer stops the whole run instead of getting a default
        // answer.
        if (queue.empty()) qFatal("an unexpected question");
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

} // namespace

// Builds frmConvert from a destination, a source folder and a version, and answers its message
// boxes either through WindowScript or through ScriptedConvertPrompter.
class frmConvertTest : public QObject {
    Q_OBJECT
private slots:
    void listsTheWeekFilesOfTheFolder() {
        TempFolder empty, old, dest;
        upvane::test::sampleLeague().write(old.path());
        // The window starts on an empty source folder; the version string given here appears in
        // the title.
        frmConvert window({qpath(dest.path()), qpath(empty.path()), {}, "7.1.1"});
        QCOMPARE(window.windowTitle(), QString("Convert Tolvira to Tv Ver.7.1.1"));
        auto* begin = child<QPushButton>(window, "Command3");
        auto* files = child<QListWidget>(window, "File1");
        // With no week files in the source, Begin is disabled.
        QVERIFY(!begin->isEnabled());
        QCOMPARE(files->count(), 0);

        // Switching the source lists only the old week files, sorted by name and all selected,
        // which enables Begin.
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
        // The end message box is answered with Ok and its text kept for the checks below.
        script.then<QMessageBox>(press(QMessageBox::Ok, &message));
        child<QPushButton>(window, "Command3")->click();
        QVERIFY(script.done());
        QCOMPARE(message, QString("All files have been converted"));
        // List1 shows the converted weeks under their new extension.
        QCOMPARE(items(*child<QListWidget>(window, "List1")),
                 (QStringList{"01Sep03.Tvl", "02Sep10.Tvl", "03Sep17.Tvl"}));
        QVERIFY(window.converted());
        // A conversion in which every week succeeded accepts the dialog.
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QVERIFY(fs::exists(dest.path() / "03Sep17.Tvl"));

        // A damaged week is named in the end message; the others are still converted.
        TempFolder dest2;
        // The second week is overwritten with contents the converter cannot convert.
        upvane::test::writeFile(old.path() / "02Sep10.Trl", "09/10/2003,5.2\r\n 4 3");
        // A fresh destination, so the first run's files cannot satisfy the checks.
        frmConvert again({qpath(dest2.path()), qpath(old.path()), {}, "7.1.1"});
        WindowScript script2;
        script2.then<QMessageBox>(press(QMessageBox::Ok, &message));
        child<QPushButton>(again, "Command3")->click();
        QVERIFY(script2.done());
        QVERIFY(message.startsWith("Not all files were converted."));
        QVERIFY(message.contains("02Sep10.Trl"));
        // One failed week is enough for converted() to be false, and that week is left out of
        // List1.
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
        // A constants file in the destination makes it look like it already holds a league.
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
        // Answering No leaves the old file untouched, converts no week and lists nothing.
        QCOMPARE(*readWholeFile(dest / "Constant.Tvk"), std::string("kept"));
        QVERIFY(!fs::exists(dest / "01Sep03.Tvl"));
        QVERIFY(!window.converted());
        QCOMPARE(child<QListWidget>(window, "List1")->count(), 0);

        WindowScript script;
        // Yes answers the replacing question first, then Ok answers the end message; the steps run
        // in that order.
        script.then<QMessageBox>(press(QMessageBox::Yes, nullptr))
            .then<QMessageBox>(press(QMessageBox::Ok, nullptr));
        child<QPushButton>(window, "Command3")->click();
        QVERIFY(script.done());
        // The constants file is now the 2048-byte converted one, no longer the four bytes "kept".
        QCOMPARE(readWholeFile(dest / "Constant.Tvk")->size(), std::size_t(2048));
        QVERIFY(window.converted());
        // The file that was there is kept in the dated folder.
        std::vector<fs::path> folders;
        for (const auto& e : fs::directory_iterator(dest))
            if (e.is_directory()) folders.push_back(e.path());
        // Exactly one folder was created inside the destination, and it holds the earlier file.
        QCOMPARE(folders.size(), std::size_t(1));
        QCOMPARE(*readWholeFile(folders[0] / "Constant.Tvk"), std::string("kept"));
    }

    // Without a destination given, Begin asks for one in the folder dialog; cancelling it
    // converts nothing and says nothing.
    void theDestinationIsChosenInTheFolderDialogWhenNoneWasGiven() {
        TempFolder old, dest;
        upvane::test::sampleLeague().write(old.path());
        ScriptedConvertPrompter prompter;
        // The destination is left empty and the scripted prompter is passed, so every question
        // goes to its queues.
        frmConvert window({{}, qpath(old.path()), {}, "7.1.1"}, nullptr, &prompter);
        QCOMPARE(child<QLabel>(window, "Label4")->text(),
                 QString("(chosen when the conversion begins)"));

        // An empty answer cancels the folder dialog.
        prompter.folders = {QString()};
        child<QPushButton>(window, "Command3")->click();
        QCOMPARE(prompter.shown.size(), std::size_t(1));
        QCOMPARE(prompter.shown[0].kind, QString("folder"));
        QCOMPARE(prompter.shown[0].title, QString("Destination"));
        // The folder dialog starts in the home folder.
        QCOMPARE(prompter.shown[0].text, QDir::homePath());
        QVERIFY(!window.converted());
        QVERIFY(fs::is_empty(dest.path()));

        prompter.shown.clear();
        prompter.folders = {qpath(dest.path())};
        child<QPushButton>(window, "Command3")->click();
        // The folder dialog and then the end message; no replacing question is asked because the
        // chosen folder is empty.
        QCOMPARE(prompter.shown.size(), std::size_t(2));
        QCOMPARE(prompter.shown[1].kind, QString("message"));
        QCOMPARE(prompter.shown[1].text, QString("All files have been converted"));
        QVERIFY(prompter.shown[1].icon == ConvertPrompter::Icon::Information);
        QCOMPARE(window.destination(), qpath(dest.path()));
        QCOMPARE(child<QLabel>(window, "Label4")->text(),
                 QDir::toNativeSeparators(qpath(dest.path())));
        QVERIFY(window.converted());
        QVERIFY(fs::exists(dest.path() / "01Sep03.Tvl"));
    }

    // Replacing a league is asked with No as the answer Enter gives; a damaged week is said
    // with a warning.
    void replacingAskedWithNoAsDefaultAndProblemsWarned() {
        TempFolder old, programDir;
        const fs::path dest = programDir.path() / "League";
        fs::create_directories(dest);
        upvane::test::sampleLeague().write(old.path());
        upvane::test::writeFile(old.path() / "02Sep10.Trl", "09/10/2003,5.2\r\n 4 3");
        upvane::test::writeFile(dest / "Constant.Tvk", "kept");
        ScriptedConvertPrompter prompter;
        frmConvert window({qpath(dest), qpath(old.path()), {}, "7.1.1"}, nullptr, &prompter);

        // false answers No to the replacing question.
        prompter.answers = {false};
        child<QPushButton>(window, "Command3")->click();
        QCOMPARE(prompter.shown.size(), std::size_t(1));
        QCOMPARE(prompter.shown[0].kind, QString("yesNo"));
        QCOMPARE(prompter.shown[0].title, QString("Convert Tolvira to Tv Ver.7.1.1"));
        // The question is asked with No as its default, under the window's title.
        QVERIFY(!prompter.shown[0].yesByDefault);
        QCOMPARE(*readWholeFile(dest / "Constant.Tvk"), std::string("kept"));

        prompter.answers = {true};
        child<QPushButton>(window, "Command3")->click();
        // The second click adds its own yes/no question and then the end message; no folder dialog
        // appears because a destination was given.
        QCOMPARE(prompter.shown.size(), std::size_t(3));
        QCOMPARE(prompter.shown[2].kind, QString("message"));
        QVERIFY(prompter.shown[2].text.contains("02Sep10.Trl"));
        QVERIFY(prompter.shown[2].icon == ConvertPrompter::Icon::Warning);
        // The damaged week leaves converted() false even though the others were written.
        QVERIFY(!window.converted());
    }

    void helpShowsItsText() {
        TempFolder old;
        // Help needs no week files in the source folder.
        frmConvert window({{}, qpath(old.path()), {}, "7.1.1"});
        QString text;
        WindowScript script;
        script.then<QMessageBox>(press(QMessageBox::Ok, &text));
        child<QPushButton>(window, "Command5")->click();
        QVERIFY(script.done());
        const QStringList lines = text.split('\n');
        // The help text is nine lines, with leading spaces on the first and a blank third line.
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
        // Shown so that Cancel sets the dialog's result.
        window.show();
        child<QPushButton>(window, "Command4")->click();
        QCOMPARE(window.result(), int(QDialog::Rejected));
        // Cancelling writes nothing into the destination.
        QVERIFY(fs::is_empty(dest.path()));
    }
};

// QTEST_MAIN provides the application the window needs, and the moc include is required because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(frmConvertTest)
#include "frmConvertTest.moc"
