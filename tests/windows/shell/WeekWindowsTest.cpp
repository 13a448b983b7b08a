// The league and week windows on their own: Choose League, Load Data, Save Data and New League
// Options, driven by keys and clicks on the offscreen platform.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QtTest>

#include "league/windows/frmLoadData.h"
#include "league/windows/frmNewLeague.h"
#include "league/windows/frmNewLeagueOptions.h"
#include "session/WeekFileNames.h"
#include "session/windows/HelpWindow.h"
#include "shell/LeagueChoice.h"
#include "shell/LeagueFolders.h"
#include "shell/windows/frmSaveDadFiles.h"
#include "store/LaneRec.h"
#include "store/RecordFile.h"
#include "support/MustWrite.h"
#include "support/ScriptedPrompter.h"
#include "support/WindowScript.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// A league open on one of its weeks, for the Save Data window.
struct OpenWeek {
    // The program directory: the league folder is made inside it and session.ProgramDir points at
    // it, so the shell finds the league by folder name alone.
    TempFolder programDir;
    fs::path folder;
    League league;
    Session session;
    ScriptedPrompter prompter;
    FakeWindows windows;
    // Members are built in the order they are declared, so the shell is built only after the
    // league, session, prompter and fake windows it takes are already in place; moving this line
    // above them would hand it unbuilt objects.
    Shell shell{league, session, prompter, windows};

    // Builds a folder named "League" from the week specs, enters it and opens the named week with
    // an empty second argument; a week that fails to open stops the whole test run through qFatal
    // instead of failing one check.
    OpenWeek(std::initializer_list<WeekSpec> weeks, const std::string& open) {
        folder = makeLeague(programDir.path(), "League", weeks);
        session.ProgramDir = programDir.path();
        session.VersionStr = "7.1.01";
        shell.enterLeagueFolder("League");
        if (!shell.openWeek(open, "")) qFatal("cannot open %s", open.c_str());
    }
};

// Reads the text of the named line edit, the way most checks below read the window's boxes.
QString text(QWidget& w, const char* name) {
    return child<QLineEdit>(w, name)->text();
}

} // namespace

class WeekWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every other slot and loads the help pages from the shared directory, so the
    // help button in the Choose League test has a topic to show.
    void initTestCase() { InitHelp(TOLVANE_SHARE_DIR "/help", nullptr); }

    void chooseLeagueListsTheFoldersAndTakesTheSelection() {
        // Three folder names: the list starts on row 0, so one Down and Return accepts row 1,
        // "Tuesday Mixed".
        frmNewLeague w({"Monday Men", "Tuesday Mixed", "Youth"});
        w.show();
        snap(w, "frmNewLeague");
        QCOMPARE(w.windowTitle(), QString("Choose League"));
        auto* list = child<QListWidget>(w, "List1");
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->currentRow(), 0);
        // The window offers no close button, so it can be left only by choosing or by Escape.
        QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.chosen(), std::optional<std::string>("Tuesday Mixed"));

        frmNewLeague cancelled({"A", "B"});
        cancelled.show();
        // Escape rejects the dialog and leaves no choice at all, not an empty name.
        QTest::keyClick(&cancelled, Qt::Key_Escape);
        QCOMPARE(cancelled.result(), int(QDialog::Rejected));
        QCOMPARE(cancelled.chosen(), std::nullopt);

        frmNewLeague help({"A", "B"});
        help.show();
        // Command3 is the help button: it sets topic 10970 in the help window, and that page's
        // text has to name the window.
        QTest::mouseClick(child<QPushButton>(help, "Command3"), Qt::LeftButton);
        QCOMPARE(helpWindow()->currentTopic(), 10970);
        QVERIFY(helpWindow()
                    ->findChild<QTextBrowser*>("HelpPage")
                    ->toPlainText()
                    .contains("Choose League"));
    }

    void loadDataOffersTheWeeksWithTheLatestSelected() {
        // Week 00 is the one opened, yet the list selects the latest week, 02Sep12.Tvl. Label1
        // shows the selected name in capitals.
        OpenWeek f({{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}, {"02Sep12.Tvl", 2}}, "00Start.Tvl");
        frmLoadData w(f.session, f.prompter);
        w.show();
        snap(w, "frmLoadData");
        QCOMPARE(w.windowTitle(), QString("Load Data"));
        QCOMPARE(text(w, "Text1"), QString("League"));
        auto* list = child<QListWidget>(w, "File1");
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->currentItem()->text(), QString("02Sep12.Tvl"));
        QCOMPARE(child<QLabel>(w, "Label1")->text(), QString("02SEP12.TVL"));
        QVERIFY(!child<QPushButton>(w, "Command3")->isEnabled()); // Rename file
        QVERIFY(!child<QPushButton>(w, "Command4")->isEnabled()); // Preview
        QVERIFY(!child<QPushButton>(w, "Command4")->toolTip().isEmpty());
        // Moving up one row moves the label to 01SEP05.TVL, and Space accepts that row.
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(child<QLabel>(w, "Label1")->text(), QString("01SEP05.TVL"));
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.chosen(), std::optional<std::string>("01Sep05.Tvl"));

        // Through the File Open flow the chosen week is loaded with the one before it.
        f.windows.loadChoices = {std::string("02Sep12.Tvl")};
        // The shell's fake windows hand back the loadChoices pick in place of a dialog; loading
        // 02Sep12 also sets PriorFile to the week listed before it, 01Sep05.
        QVERIFY(LoadDataCommand(f.shell));
        QCOMPARE(f.session.LeagueFile, std::string("02Sep12.Tvl"));
        QCOMPARE(f.session.PriorFile, std::string("01Sep05.Tvl"));
    }

    void loadDataWithoutWeekFilesSaysSoAndCloses() {
        TempFolder programDir;
        makeLeague(programDir.path(), "Empty", {});
        Session session;
        session.ProgramDir = programDir.path();
        session.LeagueFolder = "Empty";
        ScriptedPrompter prompter;
        // A league with no week files: choose shows the single message and returns no choice. No
        // dialog is left open.
        QCOMPARE(frmLoadData::choose(session, prompter, nullptr), std::nullopt);
        QCOMPARE(prompter.messages(), std::vector<std::string>{"No Files were found"});
    }

    // Each row names the week to open. An empty saveAs column means a posting save, any other text
    // means Save As. The expected boxes split the file name, so "02Dec17.Tvl" gives week "02" and
    // name "Dec17".
    void saveDataProposesTheWeeksName_data() {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("saveAs");
        QTest::addColumn<QString>("week");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("temporary");
        QTest::newRow("season start") << "00Start.Tvl"
                                      << ""
                                      << "00"
                                      << "Start" << false;
        QTest::newRow("a bowled week") << "02Dec17.Tvl"
                                       << ""
                                       << "02"
                                       << "Dec17" << false;
        QTest::newRow("temporary week") << "99xxxxx.Tvl"
                                        << ""
                                        << "99"
                                        << "xxxxx" << true;
        QTest::newRow("save as") << "02Dec17.Tvl"
                                 << "Save As"
                                 << "02"
                                 << "Dec17" << false;
    }
    void saveDataProposesTheWeeksName() {
        QFETCH(QString, open);
        QFETCH(QString, saveAs);
        QFETCH(QString, week);
        QFETCH(QString, name);
        QFETCH(bool, temporary);
        // The 99xxxxx week carries week 2 and the same date as 02Dec17, so only its file name
        // marks it as temporary.
        OpenWeek f({{"00Start.Tvl", 0, "09-05-2006"},
                    {"02Dec17.Tvl", 2, "12-17-2006"},
                    {"99xxxxx.Tvl", 2, "12-17-2006"}},
                   open.toStdString());
        // A lanes file for week " 2" on 12-17-2006 is written first, so the window has a lanes
        // record to read while it proposes the name.
        LaneRec lane;
        lane.setLaneWeek(" 2");
        lane.setLaneDate("12-17-2006");
        test::mustWrite(
            writeFileAtomic(f.folder / "Lanes.Tvk", RecordFile<LaneRec>::toBytes({lane})));
        frmSaveDadFiles w(f.shell,
                          saveAs.isEmpty() ? SaveDataPurpose::Posting : SaveDataPurpose::SaveAs);
        w.show();
        // Each data row gets its own snapshot, the tag's spaces turned to underscores, for example
        // "frmSaveDadFiles_season_start".
        snap(w, "frmSaveDadFiles_" + QString(QTest::currentDataTag()).replace(' ', '_'));
        QCOMPARE(w.windowTitle(), QString("Save Data"));
        QCOMPARE(text(w, "Text2"), week);
        QCOMPARE(text(w, "Text3"), name);
        QCOMPARE(child<QLabel>(w, "Label1")->text(), QString(".Tvl"));
        QString explanation = child<QPlainTextEdit>(w, "Text1")->toPlainText();
        // Only the temporary row's explanation opens with the temporary-file sentence; every other
        // row lists the start week in capitals after its padding.
        QCOMPARE(explanation.startsWith("99xxxxx.Tvl is a temporary file"), temporary);
        if (!temporary) QVERIFY(explanation.contains("                      00START.Tvl"));
        // Opening the window leaves the session's report title empty.
        QCOMPARE(f.session.ReportTitle, std::string());
        QVERIFY(child<QPushButton>(w, "Command1")->isEnabled());
    }

    void saveDataNameTakesFiveLettersOrDigits() {
        OpenWeek f({{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1, "09-05-2024"}}, "01Sep05.Tvl");
        frmSaveDadFiles w(f.shell, SaveDataPurpose::Posting);
        w.show();
        auto* name = child<QLineEdit>(w, "Text3");
        auto* ok = child<QPushButton>(w, "Command1");
        // An empty name disables OK.
        name->clear();
        QVERIFY(!ok->isEnabled());
        // Only letters and digits are taken: "Se.p-1" keeps "Sep1", and the '.' and '-' each cost
        // one beep, two in all. Four characters still leave OK disabled.
        QTest::keyClicks(name, "Se.p-1");
        QCOMPARE(name->text(), QString("Sep1"));
        QCOMPARE(f.prompter.beeps(), 2);
        QVERIFY(!ok->isEnabled());
        // "2" becomes the fifth character and "7" is dropped, so a name of exactly five characters
        // is what enables OK.
        QTest::keyClicks(name, "27");
        QCOMPARE(name->text(), QString("Sep12")); // a sixth character does not fit
        QVERIFY(ok->isEnabled());

        auto* week = child<QLineEdit>(w, "Text2");
        week->clear();
        // The week box drops the letter and keeps "2".
        QTest::keyClicks(week, "x2");
        QCOMPARE(week->text(), QString("2"));
        // OK pads the week to two digits and joins it to the name, "02" + "Sep12" + ".Tvl", writes
        // that file and clears DataChanged.
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(f.session.LeagueFile, std::string("02Sep12.Tvl"));
        QVERIFY(fs::exists(f.folder / "02Sep12.Tvl"));
        QVERIFY(!f.session.DataChanged);
    }

    void saveDataWithoutAMonthLeavesTheNameToTheUser() {
        OpenWeek f({{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}}, "01Sep05.Tvl");
        // A posted week of a league that writes its dates day first: no month can be told.
        f.league.WeekNo = 2;
        // Day first, so 17 stands where a month would.
        f.league.DateBowled = "17-12-2006";
        frmSaveDadFiles w(f.shell, SaveDataPurpose::Posting);
        w.show();
        auto* name = child<QLineEdit>(w, "Text3");
        auto* ok = child<QPushButton>(w, "Command1");
        // The week box still shows week 2 padded, while the name box is left empty and OK stays
        // disabled.
        QCOMPARE(text(w, "Text2"), QString("02"));
        QCOMPARE(name->text(), QString());
        QVERIFY(!ok->isEnabled());

        // A name put in the box past its key rule is refused by OK all the same.
        name->setText("?MonthName?");
        // setText bypasses the key filter but not the length cap, so "?MonthName?" is cut to five
        // characters, "?Mont".
        QCOMPARE(name->text(), QString("?Mont"));
        // OK checks the name again: one beep, the window stays open, and the open week's file name
        // does not change.
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(w.isVisible());
        QCOMPARE(f.prompter.beeps(), 1);
        QCOMPARE(f.session.LeagueFile, std::string("01Sep05.Tvl"));

        name->clear();
        // Typed as keys, "Dec17" passes the filter, and the save adds 02Dec17.Tvl beside the two
        // weeks already there.
        QTest::keyClicks(name, "Dec17");
        QVERIFY(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(f.session.LeagueFile, std::string("02Dec17.Tvl"));
        QCOMPARE(listWeekFiles(f.folder),
                 (std::vector<std::string>{"00Start.Tvl", "01Sep05.Tvl", "02Dec17.Tvl"}));
    }

    void saveDataWithoutAWeekNumberStaysOpen() {
        OpenWeek f({{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}}, "01Sep05.Tvl");
        frmSaveDadFiles w(f.shell, SaveDataPurpose::Posting);
        w.show();
        // A cleared week box is refused with one beep and the range message; the open file name
        // stays the same, and no third week file is written.
        child<QLineEdit>(w, "Text2")->clear();
        QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        QVERIFY(w.isVisible());
        QCOMPARE(f.prompter.beeps(), 1);
        QCOMPARE(f.prompter.messages(),
                 std::vector<std::string>{"You must enter the week number here 0 - 99"});
        QCOMPARE(f.session.LeagueFile, std::string("01Sep05.Tvl"));
        QCOMPARE(listWeekFiles(f.folder).size(), std::size_t(2));
    }

    void saveDataCancelWritesNothing() {
        OpenWeek f({{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}}, "01Sep05.Tvl");
        // Week number 2 with a typed name gives the week file name 02Sep12.Tvl.
        f.league.WeekNo = 2; // a posted week waiting for its name
        frmSaveDadFiles w(f.shell, SaveDataPurpose::Posting);
        w.show();
        auto* name = child<QLineEdit>(w, "Text3");
        name->clear();
        QTest::keyClicks(name, "Sep12");
        child<QLineEdit>(w, "Text2")->setText("02");
        // Escape rejects the dialog after the name is already typed, so the file must not exist
        // afterwards.
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QVERIFY(!fs::exists(f.folder / "02Sep12.Tvl"));
        // The posted week keeps its new name, so a later Save does not overwrite week 1.
        QCOMPARE(f.session.LeagueFile, std::string("02Sep12.Tvl"));
    }

    // Save As onto another week's file asks first; only Yes replaces it.
    void saveAsOntoAnotherWeekAsksBeforeReplacingIt() {
        // Each answer gets a fresh league, because Yes overwrites week one and would spoil the
        // next run.
        for (Answer answer : {Answer::No, Answer::Cancel, Answer::Yes}) {
            OpenWeek f({{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}, {"02Sep12.Tvl", 2}}, "02Sep12.Tvl");
            // The file's bytes before saving, so No and Cancel can be shown to leave it byte for
            // byte the same.
            const auto before = readWholeFile(f.folder / "01Sep05.Tvl");
            f.league.Comments = "saved over week one";
            frmSaveDadFiles w(f.shell, SaveDataPurpose::SaveAs);
            w.show();
            child<QLineEdit>(w, "Text2")->setText("01");
            auto* name = child<QLineEdit>(w, "Text3");
            name->clear();
            QTest::keyClicks(name, "SEP05"); // the same file in other capitals
            f.prompter.answer(answer);
            QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
            // Exactly one yes/no question comes up. Its text names the file as typed, 01SEP05.Tvl,
            // not as it is stored on disk.
            QCOMPARE(f.prompter.shown().size(), std::size_t(1));
            QCOMPARE(f.prompter.shown()[0].kind, std::string("yesNo"));
            QCOMPARE(f.prompter.shown()[0].text,
                     std::string("The week file 01SEP05.Tvl already exists.\n"
                                 "Do you want to replace it?"));
            // No and Cancel act alike: the window stays open and the open week is still 02Sep12.
            if (answer != Answer::Yes) {
                QVERIFY(w.isVisible());
                QCOMPARE(readWholeFile(f.folder / "01Sep05.Tvl"), before);
                QCOMPARE(f.session.LeagueFile, std::string("02Sep12.Tvl"));
                continue;
            }
            QCOMPARE(w.result(), int(QDialog::Accepted));
            // On Yes the open file takes the typed capitals. The folder still lists only the
            // original three names, so the existing file was written over and no second copy was
            // made.
            QCOMPARE(f.session.LeagueFile, std::string("01SEP05.Tvl"));
            QCOMPARE(listWeekFiles(f.folder),
                     (std::vector<std::string>{"00Start.Tvl", "01Sep05.Tvl", "02Sep12.Tvl"}));
            // Week one now holds the comment set before saving.
            QVERIFY(readWholeFile(f.folder / "01Sep05.Tvl")->find("saved over week one") !=
                    std::string::npos);
        }

        // Saving the open week under its own name (any capitals) and a new name ask nothing.
        OpenWeek f({{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}}, "01Sep05.Tvl");
        // One league serves both names, so the empty list of questions at the end covers both
        // saves.
        for (const char* newName : {"sep05", "Copy1"}) {
            frmSaveDadFiles w(f.shell, SaveDataPurpose::SaveAs);
            w.show();
            child<QLineEdit>(w, "Text2")->setText("01");
            child<QLineEdit>(w, "Text3")->setText(newName);
            QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
            QCOMPARE(w.result(), int(QDialog::Accepted));
        }
        QVERIFY(f.prompter.shown().empty());
    }

    void newLeagueOptionsOffersWhatExists() {
        // Every option is offered: the first is checked by default, and Return on the third
        // chooses ConvertFiles.
        frmNewLeagueOptions all([](NewLeagueOption) { return true; });
        all.show();
        snap(all, "frmNewLeagueOptions");
        QCOMPARE(all.windowTitle(), QString("New League Options"));
        QCOMPARE(child<QRadioButton>(all, "Option1_0")->text(), QString("Start a new league "));
        QCOMPARE(child<QRadioButton>(all, "Option1_1")->text(),
                 QString("Restore Tolvane Backup  Files"));
        QCOMPARE(child<QRadioButton>(all, "Option1_2")->text(),
                 QString("Convert files from Tolvora or Tolvira"));
        QVERIFY(child<QRadioButton>(all, "Option1_0")->isChecked());
        auto* convert = child<QRadioButton>(all, "Option1_2");
        convert->setFocus();
        QTest::keyClick(convert, Qt::Key_Return);
        QCOMPARE(all.chosen(), std::optional<NewLeagueOption>(NewLeagueOption::ConvertFiles));

        // Only conversion is offered: the first option is disabled, the second carries a tooltip,
        // and the check moves to the one option that is left.
        frmNewLeagueOptions convertOnly(
            [](NewLeagueOption o) { return o == NewLeagueOption::ConvertFiles; });
        QVERIFY(!child<QRadioButton>(convertOnly, "Option1_0")->isEnabled());
        QVERIFY(!child<QRadioButton>(convertOnly, "Option1_1")->toolTip().isEmpty());
        QVERIFY(child<QRadioButton>(convertOnly, "Option1_2")->isChecked());

        // With nothing offered, OK is disabled and Escape returns no choice.
        frmNewLeagueOptions none([](NewLeagueOption) { return false; });
        none.show();
        QVERIFY(!child<QPushButton>(none, "Command1")->isEnabled());
        QTest::keyClick(&none, Qt::Key_Escape);
        QCOMPARE(none.chosen(), std::nullopt);
    }
};

// QTEST_MAIN builds the application and runs the private slots in order. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(WeekWindowsTest)
#include "WeekWindowsTest.moc"
