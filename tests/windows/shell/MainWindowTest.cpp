// The main window: the start-up and the choice of league, the menus and their rules, the save
// and exit questions, Save As, the screen size and the help. Windows are driven by their names
// on the offscreen platform; questions are answered by the scripted prompter.

#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTextBrowser>
#include <QtTest>

#include "awards/windows/frmEarnedAwards.h"
#include "league/windows/frmCreateLeague.h"
#include "league/windows/frmLoadData.h"
#include "league/windows/frmNewLeague.h"
#include "reports/windows/frmEditor.h"
#include "reports/windows/frmRichText.h"
#include "scoring/windows/frmBowlerLineup.h"
#include "scoring/windows/frmInputScores.h"
#include "session/Documents.h"
#include "session/WeekCycle.h"
#include "session/windows/Codec.h"
#include "session/windows/HelpWindow.h"
#include "setup/windows/frmConfigtv.h"
#include "setup/windows/frmPairTeam.h"
#include "shell/LeagueChoice.h"
#include "shell/LeagueFolders.h"
#include "shell/windows/PublishWindow.h"
#include "shell/windows/frmAboutTolvane.h"
#include "shell/windows/frmSaveDadFiles.h"
#include "shell/windows/frmTolvane.h"
#include "support/MustWrite.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedPrompter.h"
#include "support/WindowScript.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// A program folder, the session and league the app would own, and the main window over them.
struct App {
    // The program folder that session.ProgramDir points at; it starts empty, and each test builds
    // its leagues under it with makeLeague.
    TempFolder programDir;
    // Handed to the window by make through setTempFolder; the exit check puts Screen.Rtf here and
    // expects it to be gone once the program has closed.
    TempFolder tempDir;
    // make passes session, league and prompter to the frmTolvane constructor; tests read and set
    // their fields directly between menu runs to see or steer what the window does.
    Session session;
    League league;
    // Answers are queued before the action that asks for them, in the order the questions come;
    // messages, shown and beeps record what was put on screen.
    ScriptedPrompter prompter;
    // Empty until make runs; item, status and savedBox dereference it, so they need make or start
    // to have been called first.
    std::unique_ptr<frmTolvane> window;

    // ProgramFilesDir points at the installed share folder, where help, the practice league and
    // the user guide are found; ProgramDir is the empty temp folder, so a test starts with no
    // leagues.
    App() {
        session.ProgramDir = programDir.path();
        session.ProgramFilesDir = TOLVANE_SHARE_DIR;
    }
    // Builds the window without calling Main, so a test can call Main itself and check a refusal,
    // as the second-instance test does; each call replaces any earlier window.
    frmTolvane& make() {
        window = std::make_unique<frmTolvane>(session, league, prompter);
        window->setTempFolder(tempDir.path());
        return *window;
    }
    // Main with the windows it opens scripted; true when it started and every step ran.
    bool start(WindowScript& script) {
        // Main runs first and the scripted windows it opens are answered while it runs; the wait
        // of up to 5000 ms then gives any later steps time, and it happens even when Main returned
        // false, so both results must hold.
        bool started = make().Main();
        return QTest::qWaitFor([&] { return script.done(); }, 5000) && started;
    }
    // Looks up a menu action by object name; a misspelt name gives null, which only run checks.
    QAction* item(const char* name) { return window->menuItem(name); }
    // The status line Text1 reads "league name: week file", or is empty while no league is open.
    QString status() { return child<QLineEdit>(*window, "Text1")->text(); }
    // Check1 is ticked while nothing is unsaved: an edit clears it and File, Save ticks it again.
    bool savedBox() { return child<QCheckBox>(*window, "Check1")->isChecked(); }
    // Runs a menu item whose windows are scripted.
    void run(const char* name, WindowScript& script) {
        // A name that matches no item stops the whole run with qFatal instead of crashing on null.
        QAction* a = item(name);
        if (!a) qFatal("no menu item %s", name);
        // trigger runs the item's handler at once, so scripted modal windows are answered inside
        // this call.
        a->trigger();
        // On a timeout the QTRY macro records the failure and returns from run only; the calling
        // test goes on.
        QTRY_VERIFY_WITH_TIMEOUT(script.done(), 5000);
    }
};

// Stands in for the desktop's document opener.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Each URL given to open, in the order they came.
    QList<QUrl> opened;
public slots:
    // setUrlHandler is given this slot by its name, "open", and calls it with the URL in place of
    // the desktop's opener.
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace

// QTEST_MAIN runs each private slot as one test; each builds its own App, so leagues, session and
// prompter start fresh, while the help window and any URL handler are shared across the whole run.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Two leagues make start-up show the choice window; picking row 1, Tuesday Mixed, opens its
    // newest week, 01Sep05, and the week before it becomes PriorFile.
    void startUpChoosesAmongTwoLeaguesAndOpensTheNewestWeek() {
        App app;
        makeLeague(app.programDir.path(), "Monday Men", {{"00Start.Tvl", 0}});
        makeLeague(app.programDir.path(), "Tuesday Mixed",
                   {{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}});
        WindowScript script;
        // Row 0 is expected to be Monday Men, so row 1 is the second league made.
        script.then<frmNewLeague>([](frmNewLeague& w) {
            auto* list = child<QListWidget>(w, "List1");
            QCOMPARE(list->item(0)->text(), QString("Monday Men"));
            list->setCurrentRow(1);
            QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        });
        // start succeeds only if the choice window came up and its step ran; unexpected lists any
        // window the script did not expect.
        QVERIFY(app.start(script));
        QVERIFY(script.unexpected().isEmpty());
        snap(*app.window, "frmTolvane");
        QCOMPARE(app.status(), QString("Tuesday Mixed: 01Sep05.Tvl"));
        QCOMPARE(app.window->windowTitle(),
                 QString("Tolvane. Version ") + QString::fromStdString(programVersionStr()));
        // The week was just read, so nothing is unsaved yet and the box is ticked.
        QVERIFY(app.savedBox());
        QVERIFY(app.prompter.shown().empty()); // no "only one league" notice, no question
        QCOMPARE(app.session.PriorFile, std::string("00Start.Tvl"));
        // Menus: a league is open; items whose windows come later stay disabled and say why.
        QVERIFY(app.item("mnuFiles_1")->isEnabled());
        QVERIFY(app.item("mnuFiles_2")->isEnabled());
        // These items are checked as enabled once a league is open; the cancel test below shows
        // the file items disabled while none is.
        QVERIFY(app.item("mnuFiles_8")->isEnabled()); // the start of a new season
        QVERIFY(app.window->menu("mnuEditMain")->menuAction()->isEnabled());
        QVERIFY(app.item("mnuEdit_7")->isEnabled());   // High Games exists
        QVERIFY(app.item("mnuPrint_19")->isEnabled()); // Readme File
        QVERIFY(app.item("mnuConfig_1")->isEnabled()); // the configuration window
        QVERIFY(app.item("mnuPrint_1")->isEnabled());  // the standing sheet
        QVERIFY(app.item("mnuPrint_4")->isEnabled());  // the alternate sheet
        QVERIFY(app.item("mnuConfig_2")->isEnabled()); // the standing sheet's configuration
        QVERIFY(app.item("mnuConfig_4")->isEnabled()); // the alternate sheet's list
        // Unlike the association site items in the publish test, this enabled item does not carry
        // the NotAvailableTip.
        QVERIFY(app.item("mnuPrint_4")->toolTip() != QString(frmTolvane::NotAvailableTip));
        QVERIFY(app.item("mnuUtil_11")->isEnabled());
        QCOMPARE(app.item("mnuInput_1")->text(), QString("&Weekly Scores"));
        QCOMPARE(app.item("mnuFiles_7")->text(), QString("Create a & New League..."));
        QVERIFY(app.item("mnuFiles_5")->isSeparator());
        // The Arrange menu's action is the very QAction named mnuEdit_2, so that Edit item opens
        // it as a submenu.
        QCOMPARE(app.window->menu("mnuArrangeMain")->menuAction(), app.item("mnuEdit_2"));
        // QAction::isVisible reads the action's own visible flag, not whether a menu is on screen.
        QVERIFY(!app.item("mnuEdit_4")->isVisible());
        // The league at a glance fills the client area: the week opened, the steps of the week.
        auto* glance = app.window->findChild<QWidget*>("LeagueGlance");
        QVERIFY(glance && glance->isVisible());
        // The glance names the week opened and the date it was bowled, taken from the week file.
        QCOMPARE(child<QLabel>(*app.window, "GlanceWeek")->text(),
                 QString("Week 1, bowled 09-05-2024"));
        // Step 1 carries a check mark and step 4 is plain text.
        QCOMPARE(child<QPushButton>(*app.window, "GlanceStep_1")->text(),
                 QString::fromUtf8("\u2713 Weekly Scores"));
        QCOMPARE(child<QPushButton>(*app.window, "GlanceStep_4")->text(), QString("Backup"));
    }

    // Esc rejects the choice window; Main still returns true and the window stays up with no
    // league: items that need a league are disabled, while Change League, Exit and the Help menu
    // stay enabled.
    void cancellingChooseLeagueLeavesNoLeagueOpen() {
        App app;
        makeLeague(app.programDir.path(), "A", {{"00Start.Tvl", 0}});
        makeLeague(app.programDir.path(), "B", {{"00Start.Tvl", 0}});
        WindowScript script;
        script.then<frmNewLeague>([](frmNewLeague& w) { QTest::keyClick(&w, Qt::Key_Escape); });
        QVERIFY(app.start(script));
        QVERIFY(!app.window->findChild<QWidget*>("LeagueGlance")->isVisible());
        QCOMPARE(app.status(), QString());
        QVERIFY(!app.item("mnuFiles_1")->isEnabled());
        QVERIFY(!app.item("mnuFiles_2")->isEnabled());
        QVERIFY(app.item("mnuFiles_6")->isEnabled());
        QVERIFY(app.item("mnuFiles_16")->isEnabled());
        QVERIFY(!app.window->menu("mnuEditMain")->menuAction()->isEnabled());
        QVERIFY(app.window->menu("mnuHelpMain")->menuAction()->isEnabled());

        // File, Change League afterwards: the choice again, then the notice-free open.
        WindowScript again;
        // Command1 with the list left as it opens picks league A, as the status line shows.
        again.then<frmNewLeague>([](frmNewLeague& w) {
            QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        });
        app.run("mnuFiles_6", again);
        QCOMPARE(app.status(), QString("A: 00Start.Tvl"));
    }

    // The newest week file holds only the first half of a good week's bytes, so it cannot be read;
    // the program then offers Load Data for the same league instead of opening it.
    void aDamagedNewestWeekLeadsToLoadDataForAnEarlierWeek() {
        App app;
        fs::path folder =
            makeLeague(app.programDir.path(), "A", {{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}});
        std::string good = *readWholeFile(folder / "01Sep05.Tvl");
        // writeFileAtomic's result is compared with an empty std::string, the result expected when
        // the write succeeds.
        QCOMPARE(writeFileAtomic(folder / "02Sep12.Tvl", good.substr(0, good.size() / 2)),
                 std::string());

        // Start-up: the refusal, then Load Data on the league; Esc leaves no league open.
        WindowScript script;
        script.then<frmLoadData>([](frmLoadData& w) {
            // All three week files are listed, the damaged one too.
            QCOMPARE(child<QListWidget>(w, "File1")->count(), 3);
            QTest::keyClick(&w, Qt::Key_Escape);
        });
        QVERIFY(app.start(script));
        QVERIFY(script.unexpected().isEmpty());
        // Exactly one message, and it names the damaged file.
        QCOMPARE(app.prompter.messages().size(), std::size_t(1));
        QVERIFY(QString::fromStdString(app.prompter.messages()[0]).contains("02Sep12.Tvl"));
        QCOMPARE(app.status(), QString());
        QVERIFY(!app.item("mnuFiles_1")->isEnabled());
        QVERIFY(app.item("mnuFiles_6")->isEnabled());

        // Change League: the same refusal, and this time the week before it is loaded.
        WindowScript again;
        again.then<frmLoadData>([](frmLoadData& w) {
            auto* list = child<QListWidget>(w, "File1");
            // The list opens with the damaged newest file selected; row 1 is 01Sep05, which loads,
            // and the week before it becomes PriorFile.
            QCOMPARE(list->currentItem()->text(), QString("02Sep12.Tvl"));
            list->setCurrentRow(1);
            QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        });
        app.run("mnuFiles_6", again);
        QVERIFY(again.unexpected().isEmpty());
        QCOMPARE(app.status(), QString("A: 01Sep05.Tvl"));
        QCOMPARE(app.session.PriorFile, std::string("00Start.Tvl"));
        QVERIFY(app.item("mnuFiles_1")->isEnabled());
        QVERIFY(app.item("mnuFiles_2")->isEnabled());
        QVERIFY(app.savedBox());
    }

    // With no leagues, Main opens Create League; Command1 stays disabled until Check1 is ticked,
    // which fills in the name "Test League", and the practice league's week 06Jun24 is copied and
    // opened.
    void aProgramFolderWithoutLeaguesOffersCreateLeagueWithThePracticeLeague() {
        App app;
        WindowScript script;
        script.then<frmCreateLeague>([](frmCreateLeague& w) {
            QVERIFY(!child<QPushButton>(w, "Command1")->isEnabled());
            QTest::mouseClick(child<QCheckBox>(w, "Check1"), Qt::LeftButton);
            QCOMPARE(child<QLineEdit>(w, "Text2")->text(), QString("Test League"));
            QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        });
        QVERIFY(app.start(script));
        QCOMPARE(app.status(), QString("Test League: 06Jun24.Tvl"));
        // The practice league's notice is the only message shown.
        QCOMPARE(app.prompter.messages(), std::vector<std::string>{practiceLeagueMessage()});
        QVERIFY(fs::exists(app.programDir.path() / "Test League" / "06Jun24.Tvl"));

        // Now the only league: File, Change League says so.
        WindowScript none;
        // With a single league, Change League opens no window and only says so, so an empty script
        // is enough.
        app.run("mnuFiles_6", none);
        QCOMPARE(app.prompter.messages().back(),
                 std::string("Only one league has been created. For additional leagues, select "
                             "Create a New League"));
    }

    // Another QLockFile holds the lock file in the program folder; tryLock(0) takes it without
    // waiting, and then Main refuses with one message and never shows the window.
    void aSecondInstanceOnTheSameFolderIsRefused() {
        App app;
        makeLeague(app.programDir.path(), "A", {{"00Start.Tvl", 0}});
        QLockFile other(QString::fromStdString((app.programDir.path() / ".Tolvane.lock").string()));
        QVERIFY(other.tryLock(0));
        QVERIFY(!app.make().Main());
        QCOMPARE(app.prompter.messages().size(), std::size_t(1));
        QVERIFY(QString::fromStdString(app.prompter.messages()[0]).endsWith(" already running "));
        QVERIFY(!app.window->isVisible());

        // Once the lock is released, a second App on the same program folder starts; its own empty
        // programDir is unused because ProgramDir is set over it.
        other.unlock();
        App second;
        second.session.ProgramDir = app.programDir.path();
        WindowScript script;
        // League A is the only one, so start-up opens it without a choice window and the empty
        // script is done at once.
        QVERIFY(second.start(script));
    }

    // The last argument true makes a league for which the Input menu's first item reads as
    // payments, and items 2 and 3 are hidden.
    void treasurerOnlyLeagueShowsOnlyWeeklyPayments() {
        App app;
        makeLeague(app.programDir.path(), "Treasury", {{"00Start.Tvl", 0}}, true);
        WindowScript script;
        QVERIFY(app.start(script));
        QCOMPARE(app.item("mnuInput_1")->text(), QString("&Weekly Bowler Payments"));
        QVERIFY(!app.item("mnuInput_2")->isVisible());
        QVERIFY(!app.item("mnuInput_3")->isVisible());
        // Closing it for another league keeps them hidden until a league without the setting opens.
        makeLeague(app.programDir.path(), "Zebra", {{"00Start.Tvl", 0}});
        WindowScript choose;
        choose.then<frmNewLeague>([](frmNewLeague& w) {
            child<QListWidget>(w, "List1")->setCurrentRow(1);
            // While the choice window is open its parent is the main window, and mnuInput_2 is
            // still hidden: the menus change only once the next league has opened.
            QVERIFY(!w.parentWidget()->findChild<QAction*>("mnuInput_2")->isVisible());
            QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        });
        app.run("mnuFiles_6", choose);
        QCOMPARE(app.status(), QString("Zebra: 00Start.Tvl"));
        QVERIFY(app.item("mnuInput_2")->isVisible());
        QCOMPARE(app.item("mnuInput_1")->text(), QString("&Weekly Scores"));
    }

    // Check9 toggles the treasurer-only switch; the constants file's bytes are compared before and
    // after to see whether OK or Cancel wrote it.
    void configurationWindowOpensFromTheMenuAndItsTreasurerSwitchReachesTheMenus() {
        App app;
        fs::path folder = makeLeague(app.programDir.path(), "A", {{"00Start.Tvl", 0}});
        WindowScript script;
        QVERIFY(app.start(script));
        auto constantsOnDisk = [&] { return *readWholeFile(folder / "Constant.Tvk"); };
        std::string before = constantsOnDisk();

        // Cancel, answered Yes: nothing changes.
        WindowScript cancel;
        cancel.then<frmConfigtv>([&](frmConfigtv& w) {
            QTest::mouseClick(child<QCheckBox>(w, "Check9"), Qt::LeftButton);
            // Cancel after a change asks a question inside the click, so the Yes is queued before
            // the click.
            app.prompter.answer(Answer::Yes);
            QTest::mouseClick(child<QPushButton>(w, "cmdCancel"), Qt::LeftButton);
        });
        app.run("mnuConfig_1", cancel);
        QCOMPARE(constantsOnDisk(), before);
        // The cancelled change never reached the menus either.
        QVERIFY(app.item("mnuInput_2")->isVisible());

        // OK with the treasurer-only switch on: the Input menu offers the payments only.
        WindowScript ok;
        ok.then<frmConfigtv>([](frmConfigtv& w) {
            QTest::mouseClick(child<QCheckBox>(w, "Check9"), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(w, "cmdOK"), Qt::LeftButton);
        });
        app.run("mnuConfig_1", ok);
        // OK wrote the constants file and the menus at once, with no new league opened.
        QVERIFY(constantsOnDisk() != before);
        QVERIFY(!app.item("mnuInput_2")->isVisible());
        QCOMPARE(app.item("mnuInput_1")->text(), QString("&Weekly Bowler Payments"));
    }

    // The configuration window the menu opens shows its report in the main window's report
    // window, over the configuration.
    void configurationReportOpensInTheReportWindow() {
        App app;
        makeLeague(app.programDir.path(), "A", {{"00Start.Tvl", 0}});
        WindowScript script;
        QVERIFY(app.start(script));
        // These are set only in memory, after start; the report steps below expect the report to
        // come up in frmRichText with them.
        app.league.constants.setEditorPath("RICHEDIT");
        app.league.constants.setEditorChoiceAlways(0);

        QString shown;
        bool overConfiguration = false;
        WindowScript config;
        config.then<frmConfigtv>([&](frmConfigtv& w) {
            // A nested script, made inside the configuration step, answers the report window
            // opened while the configuration window is still up.
            WindowScript report;
            report.then<frmRichText>([&](frmRichText& r) {
                shown = r.textBox()->toPlainText();
                overConfiguration = r.parentWidget() == &w;
                r.close();
            });
            // trigger opens and closes the report window before it returns, so report.done is
            // checked right away, with no wait.
            w.findChild<QAction*>("mnuPrintConfig")->trigger();
            QVERIFY2(report.done(), qPrintable(report.unexpected()));
            // mnuExit closes the configuration window so the outer script can finish.
            w.findChild<QAction*>("mnuExit")->trigger();
        });
        app.run("mnuConfig_1", config);
        QVERIFY2(config.unexpected().isEmpty(), qPrintable(config.unexpected()));
        QVERIFY(shown.contains("League Name"));
        QVERIFY(overConfiguration);
    }

    // Score entry from the menu: the lineup window, shown first and again from the entry (F5),
    // offers the roster changes the main window hands in.
    void lineupOfScoreEntryOffersTheRosterChanges() {
        App app;
        makeLeague(app.programDir.path(), "A", {{"00Start.Tvl", 0}});
        WindowScript script;
        QVERIFY(app.start(script));
        // Both settings are set only in memory; with ShowLineupFirst 1 the lineup window comes
        // before the score entry.
        app.league.constants.setHideHotKeys(1);
        app.league.constants.setShowLineupFirst(1);

        std::vector<QStringList> offered;
        // Records which of the three roster-change buttons are enabled each time the lineup window
        // opens, then closes it with Command1.
        auto lineup = [&](frmBowlerLineup& w) {
            QStringList enabled;
            for (const char* name : {"Command3", "Command4", "Command5"})
                if (child<QPushButton>(w, name)->isEnabled()) enabled << name;
            offered.push_back(enabled);
            QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        };
        WindowScript entry;
        // The frmPairTeam step comes first and is accepted with Command1 before the lineup opens.
        entry.then<frmPairTeam>([](frmPairTeam& w) { child<QPushButton>(w, "Command1")->click(); })
            .then<frmBowlerLineup>(lineup)
            .then<frmInputScores>([&](frmInputScores& w) {
                WindowScript again;
                again.then<frmBowlerLineup>(lineup);
                // Command5, the F5 button, opens the lineup again from inside the entry; the
                // nested script must be done by the time the click returns.
                QTest::mouseClick(child<QPushButton>(w, "Command5"), Qt::LeftButton);
                QVERIFY2(again.done(), qPrintable(again.unexpected()));
                // Command2 asks a question inside the click; Yes is queued first and the entry
                // closes without entering scores.
                app.prompter.answer(Answer::Yes);
                QTest::mouseClick(child<QPushButton>(w, "Command2"), Qt::LeftButton);
            });
        app.run("mnuInput_1", entry);
        QVERIFY2(entry.unexpected().isEmpty(), qPrintable(entry.unexpected()));
        const QStringList all{"Command3", "Command4", "Command5"};
        // Both openings offered all three buttons.
        QCOMPARE(offered, (std::vector<QStringList>{all, all}));
    }

    // Input, "Import Weekly Scores from a File...": the score file is chosen in the file dialog
    // over the league folder and fills the entry; a file that cannot be read is named and
    // nothing is entered.
    void importedScoresComeFromTheFileChosenInTheDialog() {
        App app;
        const fs::path folder = makeLeague(app.programDir.path(), "A", {{"00Start.Tvl", 0}});
        WindowScript script;
        QVERIFY(app.start(script));
        app.league.constants.setHideHotKeys(1);
        app.league.constants.setShowLineupFirst(0);
        // The score file sits in tempDir, not in the league folder the dialog proposes, so the
        // name can only come from the dialog's answer.
        const fs::path scores = app.tempDir.path() / "week1.csv";
        mustWrite(writeFileAtomic(scores, "1,1,200,190,180\n1,2,150,151,152\n"
                                          "2,1,140,141,142\n2,2,140,141,143\n"));
        // While it exists, file questions go to this object: setNextFileName queues the answer,
        // and asked records each question's kind, caption, proposed path and filter.
        ScriptedFileDialogs dialogs;
        dialogs.setNextFileName(pathToQString(scores));

        QString shownGame;
        WindowScript entry;
        entry.then<frmPairTeam>([](frmPairTeam& w) { child<QPushButton>(w, "Command1")->click(); })
            .then<frmInputScores>([&](frmInputScores& w) {
                // The cell at row 1, column 3 of the first grid is expected to show 200, the third
                // field of the file's first line.
                shownGame =
                    child<QTableView>(w, "MSFlexGrid1_0")->model()->index(1, 3).data().toString();
                app.prompter.answer(Answer::Yes);
                QTest::mouseClick(child<QPushButton>(w, "Command2"), Qt::LeftButton);
            });
        app.run("mnuInput_4", entry);
        QVERIFY2(entry.unexpected().isEmpty(), qPrintable(entry.unexpected()));
        QCOMPARE(shownGame, QString("200"));
        QVERIFY(dialogs.allAnswered());
        QCOMPARE(dialogs.asked().size(), std::size_t(1));
        QCOMPARE(dialogs.asked()[0].kind, QString("open"));
        QCOMPARE(dialogs.asked()[0].caption, QString("Import Weekly Scores from a File"));
        QCOMPARE(dialogs.asked()[0].proposed, pathToQString(folder));
        QCOMPARE(dialogs.asked()[0].filter, QString("Score files (*.csv *.txt);;All files (*)"));

        // Abandoning the entry reloaded the week from its files, so the settings made in memory
        // above are set again.
        app.league.constants.setHideHotKeys(1);
        app.league.constants.setShowLineupFirst(0);
        // A path that does not exist: the entry window never opens, only frmPairTeam does, and the
        // message names the full path.
        const fs::path missing = app.tempDir.path() / "missing.csv";
        dialogs.setNextFileName(pathToQString(missing));
        WindowScript unreadable;
        unreadable.then<frmPairTeam>(
            [](frmPairTeam& w) { child<QPushButton>(w, "Command1")->click(); });
        app.run("mnuInput_4", unreadable);
        QVERIFY2(unreadable.unexpected().isEmpty(), qPrintable(unreadable.unexpected()));
        QVERIFY(dialogs.allAnswered());
        QCOMPARE(app.prompter.messages().back(),
                 missing.string() + ": the score file cannot be read.");
        // WeekNo 0 is the start week saved on disk, so nothing of the failed import stayed in
        // memory.
        QCOMPARE(app.league.WeekNo, 0); // the saved week is back
    }

    // League Web Site, Publish: the folder is asked the first time and kept for the league; the
    // pages are written there, and the next publish writes into it without asking. Cancelling
    // the folder writes nothing. The association site's items stay disabled and say why.
    void publishAsksTheFolderOnceAndWritesTheSite() {
        App app;
        const fs::path folder = makeLeague(app.programDir.path(), "A", {{"00Start.Tvl", 0}});
        WindowScript script;
        QVERIFY(app.start(script));
        // Items 1 and 2 are usable; items 3 and 4 are disabled and carry NotAvailableTip as their
        // tool tip.
        QVERIFY(app.item("mnuGif_1")->isEnabled());
        QVERIFY(app.item("mnuGif_2")->isEnabled());
        for (const char* item : {"mnuGif_3", "mnuGif_4"}) {
            QVERIFY(!app.item(item)->isEnabled());
            QCOMPARE(app.item(item)->toolTip(), QString(frmTolvane::NotAvailableTip));
        }

        ScriptedFileDialogs dialogs;
        // An empty name answers the folder question as cancelled; then no message is shown and no
        // folder is kept for the league.
        dialogs.setNextFileName({}); // cancelled
        // These items open no scripted window, so they are triggered directly instead of through
        // run.
        app.item("mnuGif_1")->trigger();
        QVERIFY(dialogs.allAnswered());
        QVERIFY(app.prompter.shown().empty());
        QVERIFY(publishFolder(folder).isEmpty());

        const fs::path site = app.tempDir.path() / "site";
        fs::create_directories(site);
        dialogs.setNextFileName(pathToQString(site));
        app.item("mnuGif_1")->trigger();
        QVERIFY(dialogs.allAnswered());
        // The first, cancelled question and this one: two in all, the second asking for a folder.
        QCOMPARE(dialogs.asked().size(), std::size_t(2));
        QCOMPARE(dialogs.asked()[1].kind, QString("folder"));
        // The chosen folder is now kept for the league and read back by publishFolder.
        QCOMPARE(publishFolder(folder), pathToQString(site));
        QVERIFY(fs::exists(site / "index.html"));
        QVERIFY(fs::exists(site / "reports" / "standings.pdf"));
        const std::string index = *readWholeFile(site / "index.html");
        // The index page's first heading starts with the league name from the constants.
        QVERIFY(index.find("<h1>" + app.league.constants.LeagueName()) != std::string::npos);
        QCOMPARE(app.prompter.shown().size(), std::size_t(1));
        QVERIFY(app.prompter.messages().back().find("were written to " + site.string()) !=
                std::string::npos);

        // With index.html removed, a third publish must write it again, into the kept folder,
        // without a new question, and to the same bytes.
        fs::remove(site / "index.html");
        app.item("mnuGif_1")->trigger();
        QCOMPARE(dialogs.asked().size(), std::size_t(2)); // not asked again
        QVERIFY(dialogs.allAnswered());
        QCOMPARE(*readWholeFile(site / "index.html"), index);
    }

    // Print, Standing Sheet: the comment editor first, then the sheet in the report window; a
    // bypass holds for one sheet; Cancel in the editor shows nothing.
    void standingSheetFromThePrintMenu() {
        App app;
        fs::path folder = makeLeague(app.programDir.path(), "A", {{"00Start.Tvl", 0}});
        WindowScript script;
        QVERIFY(app.start(script));
        app.league.constants.setEditorPath("RICHEDIT");
        app.league.constants.setEditorChoiceAlways(0);

        WindowScript cancel;
        // Esc in the comment editor shows no sheet and leaves no Screen.Rtf in the league folder.
        cancel.then<frmEditor>([](frmEditor& w) { QTest::keyClick(&w, Qt::Key_Escape); });
        app.run("mnuPrint_1", cancel);
        QVERIFY(cancel.unexpected().isEmpty());
        QVERIFY(!fs::exists(folder / "Screen.Rtf"));

        QString shown;
        bool explainOffered = false;
        WindowScript print;
        // The comment typed in the editor has to appear in the sheet shown next.
        print
            .then<frmEditor>([](frmEditor& w) {
                child<QPlainTextEdit>(w, "Text1")->setPlainText("Dues are due");
                QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
            })
            .then<frmRichText>([&](frmRichText& w) {
                shown = w.textBox()->toPlainText();
                // tbExplain is looked up by name; the sheet window is expected to offer it.
                explainOffered = w.findChild<QAction*>("tbExplain") != nullptr;
                w.close();
            });
        app.run("mnuPrint_1", print);
        QVERIFY(print.unexpected().isEmpty());
        QVERIFY(explainOffered); // the standing sheet explains its teams and bowlers
        QVERIFY(shown.contains("Pos. No. Team Name"));
        QVERIFY(shown.contains("Dues are due"));
        QCOMPARE(app.session.ReportTitle, std::string("Standing Sheet"));

        // "Bypass this screen" as OK in the editor stores it: in the league and in the file.
        app.league.constants.setEditorBypass(1);
        mustWrite(WriteConstants(folder, app.league.constants));
        WindowScript bypass;
        // With the bypass on, only the report window opens, with no editor first.
        bypass.then<frmRichText>([](frmRichText& w) { w.close(); });
        app.run("mnuPrint_1", bypass);
        QVERIFY(bypass.unexpected().isEmpty());
        // One sheet used the bypass, and it is now off in memory and in the constants file.
        QCOMPARE(int(app.league.constants.EditorBypass()), 0);
        QCOMPARE(int(ReadConstants(folder).constants.EditorBypass()), 0);
    }

    // The printouts the program's list of reports runs from the Print menu (Team Captains), and
    // the newspaper report the Earned Awards window ends with: the league's configured report of
    // the open week, no longer a box the window must disable.
    void printoutsAndTheAwardsNewspaperFromThePrintMenu() {
        App app;
        WindowScript script;
        // The practice league is made here because its data fills the captains and awards reports
        // checked below.
        script.then<frmCreateLeague>([](frmCreateLeague& w) {
            QTest::mouseClick(child<QCheckBox>(w, "Check1"), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        });
        QVERIFY(app.start(script));
        QCOMPARE(app.status(), QString("Test League: 06Jun24.Tvl"));
        app.league.constants.setEditorPath("RICHEDIT");
        app.league.constants.setEditorChoiceAlways(0);

        QString shown;
        WindowScript captains;
        captains.then<frmRichText>([&](frmRichText& w) {
            shown = w.textBox()->toPlainText();
            w.close();
        });
        app.run("mnuPrint_17", captains);
        QVERIFY2(captains.unexpected().isEmpty(), qPrintable(captains.unexpected()));
        // Row 1 of the captains report: a team with no captain set.
        QVERIFY2(shown.contains("  1 Pin Pals                      No Captain Assigned"),
                 qPrintable(shown));
        QCOMPARE(app.session.ReportTitle, std::string("Team Captains"));

        // Set in memory, this is what makes the newspaper box Check1_6 enabled and ticked in the
        // awards window.
        app.league.constants.setIncludeNewsReport(1);
        shown.clear();
        WindowScript awards;
        awards
            .then<frmEarnedAwards>([](frmEarnedAwards& w) {
                auto* news = child<QCheckBox>(w, "Check1_6");
                QVERIFY(news->isEnabled());
                QVERIFY(news->isChecked());
                // The report window opens from the click: let this step end first.
                QTimer::singleShot(0, &w, [&w] { child<QPushButton>(w, "Command1")->click(); });
            })
            .then<frmRichText>([&](frmRichText& w) {
                shown = w.textBox()->toPlainText();
                w.close();
            })
            .then<frmEarnedAwards>([](frmEarnedAwards& w) { w.reject(); });
        app.run("Awards_3", awards);
        QVERIFY2(awards.unexpected().isEmpty(), qPrintable(awards.unexpected()));
        QVERIFY2(shown.contains("Team High Scores"), qPrintable(shown));
        QVERIFY2(shown.contains("Ten Pin Titans                 793 2320"), qPrintable(shown));
    }

    // Print, Financial Printouts: each report straight into the report window, built from the
    // open week as the payments window would open it; the league's files stay as they were.
    void financialPrintoutsFromThePrintMenu() {
        App app;
        fs::path folder = makeLeague(app.programDir.path(), "A", {{"00Start.Tvl", 0}});
        WindowScript script;
        QVERIFY(app.start(script));
        app.league.constants.setEditorPath("RICHEDIT");
        app.league.constants.setEditorChoiceAlways(0);
        // The bowler file's bytes before the printouts; they must come out unchanged.
        const std::string records = *readWholeFile(folder / BowlerFileName);
        // Each entry gives a menu item, the ReportTitle it sets and a text its report must
        // contain.
        const struct {
            const char* item;
            std::string title;
            QString text;
        } printouts[] = {{"mnuFinance_1", "Bowler's Charges", "Season         Sanction"},
                         {"mnuFinance_2", "Weekly Payment Sheets", "WEEKLY PAYMENT SHEET"}};
        // Each printout goes straight into the report window, with no editor or other window
        // first.
        for (const auto& printout : printouts) {
            QVERIFY(app.item(printout.item)->isEnabled());
            QString shown;
            WindowScript show;
            show.then<frmRichText>([&](frmRichText& w) {
                shown = w.textBox()->toPlainText();
                w.close();
            });
            app.run(printout.item, show);
            QVERIFY(show.unexpected().isEmpty());
            QCOMPARE(app.session.ReportTitle, printout.title);
            QVERIFY2(shown.contains(printout.text), qPrintable(shown));
        }
        QCOMPARE(*readWholeFile(folder / BowlerFileName), records);
    }

    void saveAndExitQuestions() {
        App app;
        fs::path folder =
            makeLeague(app.programDir.path(), "A", {{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}});
        WindowScript script;
        QVERIFY(app.start(script));
        // Adds 100 to team 1's PinsScr in memory only, marks the data changed and lets the window
        // untick the saved box; the file on disk keeps its value.
        auto edit = [&] {
            app.league.Teams[1][TeamLine::PinsScr] += 100;
            app.session.DataChanged = true;
            app.window->ShowSavedState();
        };
        // Reads the pins from the file on disk, not from memory.
        auto pinsOnDisk = [&] {
            return readWeekState(folder, "01Sep05.Tvl").week->Teams[1][TeamLine::PinsScr];
        };
        edit();
        QVERIFY(!app.savedBox());

        // File, Exit: No keeps the program; Yes then Cancel at the save question too.
        app.prompter.answer(Answer::No);
        app.prompter.answer(Answer::Yes);
        app.prompter.answer(Answer::Cancel);
        WindowScript none;
        app.run("mnuFiles_16", none);
        app.run("mnuFiles_16", none);
        QVERIFY(app.window->isVisible());
        QVERIFY(app.session.DataChanged);
        // The edit of 100 never reached the disk.
        QCOMPARE(pinsOnDisk(), 0.0f);

        // The close box is refused by Cancel at the save question.
        app.prompter.answer(Answer::Yes);
        app.prompter.answer(Answer::Cancel);
        QVERIFY(!app.window->close());
        QVERIFY(app.window->isVisible());

        // File, Save.
        app.run("mnuFiles_2", none);
        // Save reports with four leading spaces; the save made on closing uses three.
        QCOMPARE(app.prompter.messages().back(), std::string("    File Saved"));
        QCOMPARE(pinsOnDisk(), 100.0f);
        QVERIFY(app.savedBox());

        // File, Open with unsaved data asks first; Cancel leaves everything as it was.
        edit();
        // Only one answer is queued: File, Open asks about the unsaved data, and Cancel stops
        // before any window opens.
        app.prompter.answer(Answer::Cancel);
        app.run("mnuFiles_1", none);
        QVERIFY(app.session.DataChanged);

        // Closing with Yes twice saves the week and ends the program.
        test::mustWrite(writeFileAtomic(app.tempDir.path() / "Screen.Rtf", "{\\rtf1}"));
        app.prompter.answer(Answer::Yes);
        app.prompter.answer(Answer::Yes);
        // Yes to exit, Yes to save: both edits reach the disk, 100 + 100 = 200.
        QVERIFY(app.window->close());
        QCOMPARE(pinsOnDisk(), 200.0f);
        QCOMPARE(app.prompter.messages().back(), std::string("   File Saved"));
        QVERIFY(!fs::exists(app.tempDir.path() / "Screen.Rtf"));
        // Every queued answer was used; the first question shown is the exit question.
        QVERIFY(app.prompter.allAnswered());
        const auto& shown = app.prompter.shown();
        QCOMPARE(shown.front().title, std::string("End Program"));
        QCOMPARE(shown.front().text, std::string(" Exit Tolvane?"));
    }

    void saveAsUnderANewNameWritesAWeekThatReloadsToTheSameBytes() {
        App app;
        fs::path folder =
            makeLeague(app.programDir.path(), "A", {{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}});
        WindowScript script;
        QVERIFY(app.start(script));

        // Save As cancelled after typing a new name: nothing written, nothing renamed.
        WindowScript cancelled;
        // The name is typed and then Esc cancels the dialog: the week file and status stay as they
        // were, and no 01Copy1.Tvl is written.
        cancelled.then<frmSaveDadFiles>([](frmSaveDadFiles& w) {
            auto* name = child<QLineEdit>(w, "Text3");
            name->clear();
            QTest::keyClicks(name, "Copy1");
            QTest::keyClick(&w, Qt::Key_Escape);
        });
        app.run("mnuFiles_3", cancelled);
        QVERIFY(cancelled.unexpected().isEmpty());
        QCOMPARE(app.session.LeagueFile, std::string("01Sep05.Tvl"));
        QCOMPARE(app.status(), QString("A: 01Sep05.Tvl"));
        QVERIFY(!fs::exists(folder / "01Copy1.Tvl"));

        WindowScript saveAs;
        saveAs.then<frmSaveDadFiles>([](frmSaveDadFiles& w) {
            // Text2 holds the week prefix "01" and Text3 the rest of the name; the new file is
            // prefix + name + ".Tvl", so typing Copy1 gives 01Copy1.Tvl.
            QCOMPARE(child<QLineEdit>(w, "Text2")->text(), QString("01"));
            QCOMPARE(child<QLineEdit>(w, "Text3")->text(), QString("Sep05"));
            auto* name = child<QLineEdit>(w, "Text3");
            name->clear();
            QTest::keyClicks(name, "Copy1");
            QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        });
        app.run("mnuFiles_3", saveAs);
        QVERIFY(saveAs.unexpected().isEmpty());
        QCOMPARE(app.status(), QString("A: 01Copy1.Tvl"));
        auto first = readWholeFile(folder / "01Copy1.Tvl");
        QVERIFY(first.has_value());

        // Loaded again through File, Open and saved: the same bytes.
        WindowScript open;
        // The list still starts on 01Sep05; row 1 is 01Copy1.Tvl, which is the file that opens.
        open.then<frmLoadData>([](frmLoadData& w) {
            auto* list = child<QListWidget>(w, "File1");
            QCOMPARE(list->currentItem()->text(), QString("01Sep05.Tvl"));
            list->setCurrentRow(1);
            QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        });
        app.run("mnuFiles_1", open);
        QCOMPARE(app.session.LeagueFile, std::string("01Copy1.Tvl"));
        QCOMPARE(app.session.PriorFile, std::string("00Start.Tvl"));
        WindowScript none;
        app.run("mnuFiles_2", none);
        // Reading the saved copy back and saving it again gives the same bytes.
        QCOMPARE(readWholeFile(folder / "01Copy1.Tvl"), first);
    }

    void shrinkOrExpandChecksTheValue() {
        App app;
        fs::path folder = makeLeague(app.programDir.path(), "A", {{"00Start.Tvl", 0}});
        WindowScript script;
        QVERIFY(app.start(script));
        // 24, 101 and 50.5 are each refused with a beep and the range message, and the question is
        // asked again until 100 is accepted; all four answers are used by one run.
        for (const char* answer : {"24", "101", "50.5", "100"})
            app.prompter.answerInput(std::string(answer));
        WindowScript none;
        app.run("mnuUtil_11", none);
        QCOMPARE(app.prompter.beeps(), 3);
        QCOMPARE(app.prompter.messages(),
                 std::vector<std::string>(3, "Must be between 25 and 100 no decimals"));
        QCOMPARE(app.league.constants.WindowSizePct(), 100);
        // At 100 percent the window is as tall as the screen; at 50 it is half of it.
        QCOMPARE(app.window->height(), app.window->screen()->geometry().height());

        app.prompter.answerInput(std::string("50"));
        app.run("mnuUtil_11", none);
        QCOMPARE(app.window->height(), app.window->screen()->geometry().height() / 2);
        QCOMPARE(app.prompter.shown().back().title,
                 std::string("Amount to shrink screen 25 to 100 Percent "));

        // While maximized the window is not resized and a message says so, yet the new 60 percent
        // is still written to the constants file.
        app.window->showMaximized();
        app.prompter.answerInput(std::string("60"));
        app.run("mnuUtil_11", none);
        QCOMPARE(app.prompter.messages().back(),
                 std::string("Can't resize window, click Max button and try again"));
        QCOMPARE(ReadConstants(folder).constants.WindowSizePct(), 60);
    }

    void helpAboutAndProgress() {
        App app;
        makeLeague(app.programDir.path(), "A", {{"00Start.Tvl", 0}});
        WindowScript script;
        QVERIFY(app.start(script));
        WindowScript none;
        app.run("mnuHelp_1", none);
        // mnuHelp_1 opens the contents topic; mnuHelp_7 a fixed topic number.
        QCOMPARE(helpWindow()->currentTopic(), HelpContentsTopic);
        snap(*helpWindow(), "HelpWindow");
        app.run("mnuHelp_7", none);
        QCOMPARE(helpWindow()->currentTopic(), 10780);
        app.run("mnuHelp_2", none);
        // mnuHelp_2 opens keyword search: typing fills the keyword list, and Return shows a page
        // for the word.
        auto* key = helpWindow()->findChild<QLineEdit*>("HelpKey");
        QTest::keyClicks(key, "save");
        QVERIFY(helpWindow()->findChild<QListWidget*>("HelpKeywords")->count() > 0);
        QTest::keyClick(key, Qt::Key_Return);
        QVERIFY(helpWindow()->findChild<QTextBrowser*>("HelpPage")->toPlainText().contains("Save"));

        WindowScript about;
        about.then<frmAboutTolvane>([](frmAboutTolvane& w) {
            QCOMPARE(child<QLabel>(w, "Label2")->text(),
                     "Version " + QString::fromStdString(programVersionStr()));
            // Command3 in the About window opens its help topic; Command1 closes the window so the
            // script ends.
            QTest::mouseClick(child<QPushButton>(w, "Command3"), Qt::LeftButton);
            QCOMPARE(helpWindow()->currentTopic(), 10930);
            QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        });
        app.run("mnuHelp_4", about);

        // The progress strip while a week is read or written, hidden again afterwards.
        QCOMPARE(app.window->progressCounter(), 0);
        // One step moves the counter from 0 to 1001 and shows the strip with the week file's name;
        // a save resets the counter to 0 and hides the strip.
        app.window->StepProgress();
        QCOMPARE(app.window->progressCounter(), 1001);
        QVERIFY(app.window->findChild<QWidget*>("Picture2")->isVisible());
        QCOMPARE(child<QLabel>(*app.window, "Label1")->text(), QString("00Start.Tvl"));
        app.run("mnuFiles_2", none);
        QCOMPARE(app.window->progressCounter(), 0);
        QVERIFY(!app.window->findChild<QWidget*>("Picture2")->isVisible());
    }

    void shellToDosOpensATerminalInTheLeagueFolder() {
        App app;
        fs::path folder = makeLeague(app.programDir.path(), "A", {{"00Start.Tvl", 0}});
        WindowScript script;
        QVERIFY(app.start(script));
        // PATH is swapped for an empty temp folder, so no terminal program can be found and the
        // message is shown; the saved PATH is put back at the end.
        const QByteArray path = qgetenv("PATH");
        TempFolder bin;
        QVERIFY(qputenv("PATH", QByteArray::fromStdString(bin.path().string())));
        WindowScript none;
        app.run("mnuFiles_15", none);
        QCOMPARE(app.prompter.messages().back(), std::string(NoTerminalMessage));

        // A terminal that notes the folder it was started in.
        fs::path terminal = bin.path() / "x-terminal-emulator";
        test::mustWrite(writeFileAtomic(
            terminal, "#!/bin/sh\npwd > \"" + (bin.path() / "started-in").string() + "\"\n"));
        // The permissions are replaced with the owner's read, write and execute, so the script can
        // be run.
        fs::permissions(terminal, fs::perms::owner_all);
        app.run("mnuFiles_15", none);
        // The terminal is started without waiting for it, so the file is polled until it appears
        // and holds the league folder.
        QTRY_VERIFY(fs::exists(bin.path() / "started-in"));
        QTRY_COMPARE(readWholeFile(bin.path() / "started-in").value_or(""), folder.string() + "\n");
        qputenv("PATH", path);
    }

    void userGuideOpensWithTheDesktopOrSaysWhereItIsMissing() {
        App app;
        makeLeague(app.programDir.path(), "A", {{"00Start.Tvl", 0}});
        WindowScript script;
        QVERIFY(app.start(script));
        UrlCatcher catcher;
        // Every file URL opened through QDesktopServices now goes to catcher.open instead of the
        // desktop; the handler is removed after the first check.
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        WindowScript none;
        app.run("mnuHelp_9", none);
        QCOMPARE(catcher.opened.size(), 1);
        QCOMPARE(catcher.opened[0].toLocalFile(), QString(TOLVANE_SHARE_DIR "/Tolvane.pdf"));
        QDesktopServices::unsetUrlHandler("file");

        TempFolder nowhere;
        // An empty folder in place of the share folder: the guide is missing, and the message
        // names that folder.
        app.session.ProgramFilesDir = nowhere.path();
        app.run("mnuHelp_9", none);
        QCOMPARE(app.prompter.messages().back(), userGuideMissingMessage(nowhere.path()));
    }
};

// QTEST_MAIN creates the application object and runs the private slots in the order they are
// declared.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
