// The file utilities' windows: the file selection, the drive and folder choice, Rename File,
// Delete Files, Remove League, and the main window's menu items that open them.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTreeView>
#include <QtTest>

#include "files/DelimitedExport.h"
#include "files/WeekFileRename.h"
#include "files/ZipBackup.h"
#include "files/windows/FileUtilityWindows.h"
#include "files/windows/frmBackup.h"
#include "files/windows/frmCDrive.h"
#include "files/windows/frmDeleteFiles.h"
#include "files/windows/frmReNameFile.h"
#include "files/windows/frmRemoveLeague.h"
#include "league/windows/frmLoadData.h"
#include "reports/windows/frmPreview.h"
#include "session/windows/HelpWindow.h"
#include "shell/LeagueFolders.h"
#include "shell/windows/frmTolvane.h"
#include "support/ScriptedPrompter.h"
#include "support/WindowScript.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// A league open on its newest week, with the shell the windows work on.
struct OpenLeague {
    TempFolder programDir;
    fs::path folder;
    League league;
    Session session;
    ScriptedPrompter prompter;
    FakeWindows windows;
    // Declared after the league, session, prompter and windows it refers to: members are built in
    // declaration order, so those four exist before the shell is made.
    Shell shell{league, session, prompter, windows};

    // Builds the league folder with the given weeks under a temporary program directory and points
    // the session at that directory. It then enters the folder and opens the last name
    // listWeekFiles returns, so the weeks list must not be empty. If that open fails, qFatal ends
    // the whole test run.
    explicit OpenLeague(std::initializer_list<WeekSpec> weeks) {
        folder = makeLeague(programDir.path(), "League", weeks);
        session.ProgramDir = programDir.path();
        session.VersionStr = "7.1.01";
        shell.enterLeagueFolder("League");
        std::vector<std::string> files = listWeekFiles(folder);
        if (!shell.openWeek(files.back(), "")) qFatal("cannot open the league");
    }
};

// Turns a filesystem path into a QString through its narrow string form, which is the form
// frmCDrive::choose takes below.
QString q(const fs::path& p) {
    return QString::fromStdString(p.string());
}

// Looks up the named push button among the children of w and left-clicks it at its centre.
void click(QWidget& w, const char* name) {
    QTest::mouseClick(child<QPushButton>(w, name), Qt::LeftButton);
}

} // namespace

class FileWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test slot; it loads the help from the shared folder so windows built
    // with a HelpTopicNo can reach their help.
    void initTestCase() { InitHelp(TOLVANE_SHARE_DIR "/help", nullptr); }

    void fileSelectionTotalAndSelective() {
        frmBackup w("Backup Data Files", {"00Start.Tvl", "01Sep05.Tvl", "Constant.Tvk"},
                    HelpTopicNo::Backup);
        w.show();
        snap(w, "frmBackup");
        QCOMPARE(w.windowTitle(), QString("Backup Data Files"));
        QVERIFY(child<QRadioButton>(w, "Option1")->isChecked());
        // Option1 is checked when the window opens, and with it selected() holds every listed
        // file, here all 3.
        QCOMPARE(w.selected().size(), 3u);
        QTest::mouseClick(child<QRadioButton>(w, "Option2"), Qt::LeftButton);
        // Option2 empties the choice: selected() then follows the list's own selection, so
        // selecting row 1 alone yields just 01Sep05.Tvl.
        QVERIFY(w.selected().empty());
        auto* list = child<QListWidget>(w, "File1");
        list->item(1)->setSelected(true);
        QCOMPARE(w.selected(), (std::vector<std::string>{"01Sep05.Tvl"}));
        click(w, "Command1");
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }

    void driveWindowGivesAFolderOrAZip() {
        TempFolder root;
        fs::create_directories(root.path() / "Stick");
        // Old.zip exists so that the restore case below has a zip file to pick.
        QVERIFY(writeFileAtomic(root.path() / "Stick" / "Old.zip", "x").empty());

        frmCDrive backup(CopyDirection::Backup, "League.zip");
        backup.show();
        // OK stays disabled until choose() has named a place.
        QVERIFY(!child<QPushButton>(backup, "Command1")->isEnabled());
        QVERIFY(child<QLabel>(backup, "Label1")->text().startsWith("Click on the Drive"));
        QVERIFY(child<QComboBox>(backup, "Drive1")->count() >= 1);
        backup.choose(q(root.path() / "Stick"));
        QVERIFY(child<QPushButton>(backup, "Command1")->isEnabled());
        // With Check1 ticked, the backup place is a zip: the chosen folder joined with the name
        // given to the constructor, here Stick/League.zip.
        child<QCheckBox>(backup, "Check1")->setChecked(true);
        click(backup, "Command1");
        QVERIFY(backup.place());
        QCOMPARE(backup.place()->path, root.path() / "Stick" / "League.zip");
        QVERIFY(backup.place()->zip);

        frmCDrive restore(CopyDirection::Restore, "League.zip");
        restore.show();
        QCOMPARE(restore.windowTitle(), QString("Restore Files"));
        // In the restore direction Check1 is hidden, and whether the place is a zip follows from
        // what was chosen: the zip file itself here, a plain folder in the third case.
        QVERIFY(!child<QCheckBox>(restore, "Check1")->isVisible());
        restore.choose(q(root.path() / "Stick" / "Old.zip"));
        click(restore, "Command1");
        QVERIFY(restore.place());
        QCOMPARE(restore.place()->path, root.path() / "Stick" / "Old.zip");
        QVERIFY(restore.place()->zip);

        // Choosing a folder for a restore still gives a place, but one that is not a zip.
        frmCDrive folder(CopyDirection::Restore, "League.zip");
        folder.show();
        folder.choose(q(root.path() / "Stick"));
        click(folder, "Command1");
        QVERIFY(folder.place() && !folder.place()->zip);
    }

    void renameChecksTheBoxesAndRefusesAnExistingName() {
        TempFolder root;
        QVERIFY(writeFileAtomic(root.path() / "01Sep05.Tvl", "week 1").empty());
        // This name is stored in upper case, so the clash check at OK must ignore case: the
        // 02Sep12.Tvl typed below runs into it.
        QVERIFY(writeFileAtomic(root.path() / "02SEP12.TVL", "week 2").empty());
        ScriptedPrompter prompter;
        frmReNameFile w(root.path(), "01Sep05.Tvl", prompter);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        snap(w, "frmReNameFile");
        QCOMPARE(child<QLabel>(w, "Label1")->text(), QString("Rename 01Sep05.Tvl to"));
        auto* week = child<QLineEdit>(w, "Text1_0");
        auto* month = child<QLineEdit>(w, "Text1_1");
        auto* day = child<QLineEdit>(w, "Text1_2");
        QCOMPARE(month->text(), QString("Sep"));
        // Label8 shows the name the three boxes build, and at the start that is the current name.
        QCOMPARE(child<QLabel>(w, "Label8")->text(), QString("01Sep05.Tvl"));

        // Only letters and digits go in.
        week->setFocus();
        week->selectAll();
        QTest::keyClicks(week, "2.");
        QCOMPARE(week->text(), QString("2"));
        QTest::keyClick(week, Qt::Key_Return); // to the month: the week is made two digits
        QCOMPARE(week->text(), QString("02"));
        QVERIFY(month->hasFocus());
        month->selectAll();
        // The month box shows the first letter in upper case and the rest in lower case, so sex
        // becomes Sex, and SEP later becomes Sep. Sex is no month, so Return gives the refusal
        // message.
        QTest::keyClicks(month, "sex");
        QCOMPARE(month->text(), QString("Sex"));
        QTest::keyClick(month, Qt::Key_Return);
        QCOMPARE(prompter.messages(), (std::vector<std::string>{MonthBoxRefusal}));
        // Entering the next box enables OK again, but OK checks every box once more.
        click(w, "Command1");
        QCOMPARE(prompter.messages().back(), std::string(MonthBoxRefusal));
        QVERIFY(w.isVisible());
        // While any box is refused, OK changes nothing on disk.
        QVERIFY(fs::exists(root.path() / "01Sep05.Tvl"));

        month->setFocus();
        month->selectAll();
        QTest::keyClicks(month, "SEP");
        QTest::keyClick(month, Qt::Key_Return);
        QCOMPARE(month->text(), QString("Sep"));
        day->selectAll();
        QTest::keyClicks(day, "12");
        // Week 02, month Sep and day 12 build 02Sep12.Tvl. The extension is the old one.
        QCOMPARE(child<QLabel>(w, "Label8")->text(), QString("02Sep12.Tvl"));
        click(w, "Command1");
        // That name clashes with 02SEP12.TVL, so OK refuses and names the existing file as it is
        // stored. The window stays open and the old file stays where it was.
        QCOMPARE(prompter.messages().back(),
                 std::string("A week file named 02SEP12.TVL already exists."));
        QVERIFY(w.isVisible());
        QVERIFY(fs::exists(root.path() / "01Sep05.Tvl"));

        day->setFocus();
        day->selectAll();
        QTest::keyClicks(day, "13");
        click(w, "Command1");
        QCOMPARE(w.result(), int(QDialog::Accepted));
        // Day 13 clashes with nothing, so the dialog is accepted. newName gives the new name, and
        // the file keeps its contents under it.
        QCOMPARE(w.newName(), std::optional<std::string>("02Sep13.Tvl"));
        QCOMPARE(readWholeFile(root.path() / "02Sep13.Tvl"), std::optional<std::string>("week 1"));
    }

    void deleteFilesDeletesTheChosenWeekAndLoadsTheNewest() {
        OpenLeague l({{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}, {"02Sep12.Tvl", 2}});
        // This Yes answers the delete question. Its text gives the file name in upper case.
        l.prompter.answer(Answer::Yes);
        WindowScript script;
        script.then<frmDeleteFiles>([](frmDeleteFiles& w) {
            auto* list = child<QListWidget>(w, "File1");
            QCOMPARE(list->count(), 3);
            // The newest week, row 2, is current when the window opens, so Command1 deletes it
            // without any row being chosen.
            QCOMPARE(list->currentRow(), 2);
            QVERIFY(!child<QPushButton>(w, "Command4")->isEnabled()); // no preview yet
            click(w, "Command1");
        });
        // The scripted step runs while deleteFilesWindow has the window open. After a delete it
        // reports Done.
        QCOMPARE(deleteFilesWindow(l.shell, nullptr), ShellWindows::DeleteFilesResult::Done);
        QVERIFY(script.done());
        QCOMPARE(l.prompter.shown()[0].text, std::string("Do you want delete 02SEP12.TVL?"));
        QVERIFY(!fs::exists(l.folder / "02Sep12.Tvl"));
        // Once the open week is deleted, the newest week left is loaded: 01Sep05.Tvl with WeekNo
        // 1.
        QCOMPARE(l.session.LeagueFile, std::string("01Sep05.Tvl"));
        QCOMPARE(l.league.WeekNo, 1);
    }

    void deleteFilesRenamesTheOpenWeek() {
        OpenLeague l({{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}});
        WindowScript script;
        script
            .then<frmDeleteFiles>([](frmDeleteFiles& w) {
                child<QListWidget>(w, "File1")->setCurrentRow(1);
                // Rename opens its own window: clicked once this step has returned.
                QTimer::singleShot(0, &w, [&w] { click(w, "Command5"); });
            })
            .then<frmReNameFile>([](frmReNameFile& w) {
                auto* day = child<QLineEdit>(w, "Text1_2");
                day->setFocus();
                day->selectAll();
                // Day 05 becomes 06, so the open week is renamed to 01Sep06.Tvl. When the rename
                // window closes, the delete window shows the new name in row 1.
                QTest::keyClicks(day, "06");
                click(w, "Command1");
            })
            .then<frmDeleteFiles>([](frmDeleteFiles& w) {
                auto* list = child<QListWidget>(w, "File1");
                QCOMPARE(list->item(1)->text(), QString("01Sep06.Tvl"));
                // Command2 leaves the window, and the result is Cancelled even though a rename
                // happened inside it.
                click(w, "Command2");
            });
        QCOMPARE(deleteFilesWindow(l.shell, nullptr), ShellWindows::DeleteFilesResult::Cancelled);
        QCOMPARE(script.unexpected(), QString());
        QVERIFY(script.done());
        // The session follows the rename of the open week: LeagueFile takes the new name, and
        // PriorFile still names the week before it.
        QCOMPARE(l.session.LeagueFile, std::string("01Sep06.Tvl"));
        QCOMPARE(l.session.PriorFile, std::string("00Start.Tvl"));
    }

    void loadDataRenamesAndPreviewsWithoutTouchingTheOpenWeek() {
        OpenLeague l({{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}, {"02Sep12.Tvl", 2}});
        // Unsaved edits in memory, with DataChanged set: the end of the test checks that renaming
        // and previewing other weeks leaves them alone.
        l.league.Teams[1][TeamLine::PinsScr] = 4321;
        l.session.DataChanged = true;
        WindowScript script;
        script
            .then<frmLoadData>([](frmLoadData& w) {
                auto* list = child<QListWidget>(w, "File1");
                // Rename is disabled until a row is clicked with the mouse, so a real click lands
                // on row 1's rectangle instead of calling setCurrentRow.
                QVERIFY(!child<QPushButton>(w, "Command3")->isEnabled());
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(1)).center());
                QVERIFY(child<QPushButton>(w, "Command3")->isEnabled());
                QTimer::singleShot(0, &w, [&w] { click(w, "Command3"); });
            })
            .then<frmReNameFile>([](frmReNameFile& w) {
                auto* day = child<QLineEdit>(w, "Text1_2");
                day->setFocus();
                day->selectAll();
                QTest::keyClicks(day, "06");
                click(w, "Command1");
            })
            .then<frmLoadData>([](frmLoadData& w) {
                auto* list = child<QListWidget>(w, "File1");
                QCOMPARE(list->item(1)->text(), QString("01Sep06.Tvl"));
                // After the rename, Rename is disabled again. Preview only needs the current row,
                // which setCurrentRow sets.
                QVERIFY(!child<QPushButton>(w, "Command3")->isEnabled());
                list->setCurrentRow(1);
                // Clicked from the event loop, because Preview opens its own window and the next
                // scripted step handles it.
                QTimer::singleShot(0, &w, [&w] { click(w, "Command4"); });
            })
            .then<frmPreview>([](frmPreview& w) {
                QCOMPARE(w.windowTitle(), QString("Preview 01Sep06.Tvl"));
                const QString sheet = child<QTextEdit>(w, "RichTextBox1")->toPlainText();
                // The preview of the week 1 file carries both a week 2 lane assignment and week 1
                // figures.
                QVERIFY(sheet.contains("Lane assignment for week 2"));
                QVERIFY(sheet.contains("Week  1"));
                // Open: another week of the league into the same preview.
                WindowScript open;
                // Open in the preview brings up a load chooser of its own. In it Preview is
                // disabled, and Command1 loads row 2 into the same preview, which then takes that
                // file's title.
                open.then<frmLoadData>([](frmLoadData& load) {
                    QVERIFY(!child<QPushButton>(load, "Command4")->isEnabled());
                    child<QListWidget>(load, "File1")->setCurrentRow(2);
                    click(load, "Command1");
                });
                child<QAction>(w, "mnuOpen")->trigger();
                QVERIFY(open.done());
                QCOMPARE(w.windowTitle(), QString("Preview 02Sep12.Tvl"));
                QVERIFY(child<QTextEdit>(w, "RichTextBox1")->toPlainText().contains("Week  2"));
                // Closing the preview returns to the first load window, and the last step leaves
                // that window with Command2.
                child<QAction>(w, "mnuExit")->trigger();
            })
            .then<frmLoadData>([](frmLoadData& w) { click(w, "Command2"); });
        // Leaving with Command2 makes choose give no file.
        QCOMPARE(frmLoadData::choose(l.session, l.prompter, nullptr, loadDataWeekTools(l.shell)),
                 std::nullopt);
        QCOMPARE(script.unexpected(), QString());
        QVERIFY(script.done());
        // The open week is still 02Sep12.Tvl with WeekNo 2, and the unsaved 4321 and DataChanged
        // survive. PriorFile shows the rename of the week before it.
        QCOMPARE(l.session.LeagueFile, std::string("02Sep12.Tvl"));
        QCOMPARE(l.session.PriorFile, std::string("01Sep06.Tvl"));
        QCOMPARE(l.league.WeekNo, 2);
        QCOMPARE(l.league.Teams[1][TeamLine::PinsScr], 4321.0f);
        QVERIFY(l.session.DataChanged);
    }

    void removeLeagueTakesTheSelectedName() {
        frmRemoveLeague w({"Monday Men", "Tuesday Mixed"});
        w.show();
        snap(w, "frmRemoveLeague");
        auto* list = child<QListWidget>(w, "List1");
        // The first league is current when the window opens. chosen() gives the name in the
        // current row once OK is clicked.
        QCOMPARE(list->currentRow(), 0);
        list->setCurrentRow(1);
        click(w, "Command1");
        QCOMPARE(w.chosen(), std::optional<std::string>("Tuesday Mixed"));
    }

    void backupAndRestoreThroughTheMainWindowMenus() {
        TempFolder programDir, target;
        makeLeague(programDir.path(), "League", {{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}});
        Session session;
        session.ProgramDir = programDir.path();
        session.ProgramFilesDir = TOLVANE_SHARE_DIR;
        League league;
        ScriptedPrompter prompter;
        frmTolvane main(session, league, prompter);
        QVERIFY(main.Main());
        // With a league under the program folder, Main() leaves each of these menu items enabled;
        // the item name is the failure message.
        for (const char* item :
             {"mnuFiles_4", "mnuFiles_9", "mnuFiles_11", "mnuFiles_12", "mnuUtil_8"})
            QVERIFY2(main.menuItem(item)->isEnabled(), item);

        WindowScript script;
        // The backup menu item opens the file selection and then the drive window. Each step
        // clicks OK, and the drive window is pointed at the target folder.
        script.then<frmBackup>([](frmBackup& w) { click(w, "Command1"); })
            .then<frmCDrive>([&](frmCDrive& w) {
                w.choose(q(target.path()));
                click(w, "Command1");
            });
        main.menuItem("mnuFiles_11")->trigger();
        // Waits up to 5000 ms, processing events, for both windows of the backup to have been
        // handled.
        QTRY_VERIFY_WITH_TIMEOUT(script.done(), 5000);
        QVERIFY(script.unexpected().isEmpty());
        // The copy reports its count through the prompter, and the week file now exists in the
        // target folder.
        QCOMPARE(prompter.messages().back(), std::string(" 6 Files Copied"));
        QVERIFY(fs::exists(target.path() / "01Sep05.Tvl"));

        // This utility item writes the export and reports that through the prompter.
        main.menuItem("mnuUtil_8")->trigger();
        QCOMPARE(prompter.messages().back(), std::string(ExportWrittenMessage));
    }
};

QTEST_MAIN(FileWindowsTest)
#include "FileWindowsTest.moc"
