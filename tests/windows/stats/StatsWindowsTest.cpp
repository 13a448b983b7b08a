// The sorts window and the statistics windows on the offscreen platform: the sorts window's own
// copy of the week (the open league untouched), its grids, gender choice and sorts, the sort
// options kept between runs, "Nothing to print", and the Print menu's statistics lists.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <fstream>

#include "league/PracticeLeague.h"
#include "reports/windows/ShowReport.h"
#include "shell/windows/frmTolvane.h"
#include "stats/windows/StatsCommands.h"
#include "stats/windows/frmFinalAvg.h"
#include "stats/windows/frmMostImproved.h"
#include "stats/windows/frmSortOptions.h"
#include "stats/windows/frmSorts.h"
#include "stats/windows/frmTopAverages.h"
#include "store/LeagueRecords.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"
#include "support/ScriptedPrompter.h"
#include "support/WindowScript.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// The practice league opened in the main window, its week 6 in memory; reports go to the
// desktop's opener, which the test stands in for.
struct Practice {
    // The program directory holds the copied practice league; the second folder is handed to the
    // main window as its temp folder.
    TempFolder programDir;
    TempFolder tempDir;
    Session session;
    League league;
    ScriptedPrompter prompter;
    std::unique_ptr<frmTolvane> window;
    QStringList opened;
    // The launchers are copied during member set-up, before the constructor body replaces openUrl.
    // The destructor puts them back, so no later test calls a lambda that still points at this
    // destroyed object.
    ReportLaunchers saved = reportLaunchers();

    Practice() {
        const fs::path folder = programDir.path() / "Practice";
        fs::create_directories(folder);
        // Nothing can run without the practice league, so a failed copy stops the run instead of
        // failing one check.
        if (!CopyPracticeLeague(TOLVANE_SHARE_DIR, folder, prompter)) qFatal("no practice league");
        session.ProgramDir = programDir.path();
        session.ProgramFilesDir = TOLVANE_SHARE_DIR;
        session.VersionStr = "7.1.01";
        window = std::make_unique<frmTolvane>(session, league, prompter);
        window->setTempFolder(tempDir.path());
        Shell& shell = window->shell();
        shell.enterLeagueFolder("Practice");
        // Week 06Jun24 opens with 00Start as its earlier week, the week 6 the tests expect.
        if (!shell.openWeek("06Jun24.Tvl", "00Start.Tvl")) qFatal("the practice week not loaded");
        // The editor settings change in memory and are then written to the constants file, so
        // ReadConstants in the tests starts from these values.
        league.constants.setEditorPath("ASSOCIAT");
        league.constants.setEditorChoiceAlways(0);
        mustWrite(WriteConstants(league.folder, league.constants));
        shell.EnableMenus();
        window->applyMenus();
        // Each opened report is recorded by file name and reported as opened, so no desktop
        // program starts and the tests can count reports.
        reportLaunchers().openUrl = [this](const QUrl& url) {
            opened << url.fileName();
            return true;
        };
    }
    ~Practice() { reportLaunchers() = saved; }
    std::string report() { return readFile(league.folder / "Screen.Txt"); }
    // Reads the whole file as bytes. A missing file gives an empty string, since a stream that
    // never opened yields nothing.
    static std::string readFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

} // namespace

class StatsWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Another week opened in the sorts window is the window's own: the main window's week, with
    // an edit not yet saved, stays as it was, and closing the window reloads nothing.
    void sortsWindowKeepsItsOwnWeek() {
        Practice p;
        const float pins = p.league.Bowlers(1, 1)[BowlerLine::TotalPins];
        // An unsaved edit: week 6's pins go up by 100 in memory only, and DataChanged marks them.
        p.league.Bowlers(1, 1)[BowlerLine::TotalPins] = pins + 100;
        p.session.DataChanged = true;
        p.window->menuItem("mnuSorts_2")->trigger();
        QPointer<frmSorts> sorts = p.window->sortsWindow();
        QVERIFY(sorts);
        // mnuSorts_2 opens the window on tab 1, and the bowler grid shows pins + 100 as a whole
        // number, so the grid is built from the week in memory.
        QCOMPARE(child<QTabWidget>(*sorts, "SSTab1")->currentIndex(), 1);
        QCOMPARE(sorts->week().WeekNo, 6);
        QCOMPARE(sorts->bowlerGrid().rows[0][10], std::to_string(static_cast<int>(pins + 100)));

        // Reading the start week changes only the window's copy, where week 0 has 0 pins.
        QVERIFY(sorts->readWeek("00Start.Tvl"));
        QCOMPARE(sorts->week().WeekNo, 0);
        QCOMPARE(sorts->weekFile(), std::string("00Start.Tvl"));
        QCOMPARE(sorts->bowlerGrid().rows[0][10], std::string("0"));
        // The team menu item shows the same window on its team page.
        p.window->menuItem("mnuSorts_1")->trigger();
        QCOMPARE(p.window->sortsWindow(), sorts.data());
        QCOMPARE(child<QTabWidget>(*sorts, "SSTab1")->currentIndex(), 0);

        sorts->close();
        // The window is deleted through the event loop, so QTRY_VERIFY waits until the guarded
        // pointer turns null.
        QTRY_VERIFY(!sorts);
        QCOMPARE(p.league.WeekNo, 6);
        QCOMPARE(p.league.Bowlers(1, 1)[BowlerLine::TotalPins], pins + 100);
        QVERIFY(p.session.DataChanged);
        QCOMPARE(p.session.LeagueFile, std::string("06Jun24.Tvl"));
        QVERIFY(p.prompter.shown().empty());
    }

    void gridsSortOnScreenAndTheGenderChoiceIsKept() {
        Practice p;
        frmSorts sorts(p.league, p.session, p.prompter, SortsTab::Bowlers);
        const std::size_t everyone = sorts.bowlerGrid().rows.size();
        // Filter 2 keeps fewer rows, and column 17 of every row left reads "Female". The choice is
        // stored both in memory and in the constants file.
        sorts.setGenderFilter(2);
        QVERIFY(sorts.bowlerGrid().rows.size() < everyone);
        for (const GridRow& row : sorts.bowlerGrid().rows)
            QCOMPARE(row[17], std::string("Female"));
        QCOMPARE(int(ReadConstants(p.league.folder).constants.SortGenderFilter()), 2);
        QCOMPARE(int(p.league.constants.SortGenderFilter()), 2);

        // The name column, then "&A Sorts": alphabetical.
        auto* view = child<QTableView>(sorts, "MSFlexGrid2");
        // The current cell in column 1, the name column, decides which column "A Sorts" orders by.
        view->setCurrentIndex(view->model()->index(0, 1));
        child<QToolButton>(sorts, "ASorts")->click();
        std::vector<std::string> names;
        for (const GridRow& row : sorts.bowlerGrid().rows)
            names.push_back(row[1]);
        QVERIFY(std::is_sorted(names.begin(), names.end()));
        QCOMPARE(view->model()->data(view->model()->index(0, 1)).toString().toStdString(),
                 names.front());
        // Gender and Clear belong to the bowler page.
        sorts.showTab(SortsTab::Teams);
        QVERIFY(!child<QToolButton>(sorts, "Gender")->isEnabled());
        QVERIFY(!child<QToolButton>(sorts, "Clear")->isEnabled());
    }

    // The sort options keep what was set for the next sort; Cancel forgets it. A threshold no
    // one reaches gives "Nothing to print" and no report.
    void sortOptionsKeptNothingToPrintAndTheDirectionStored() {
        Practice p;
        frmSorts sorts(p.league, p.session, p.prompter, SortsTab::Bowlers);
        WindowScript first;
        first.then<frmSortOptions>([](frmSortOptions& w) {
            QCOMPARE(child<QLabel>(w, "Label2")->text(), QString("Ignore series lower than"));
            // A series floor of 999 and Option2_1. The sort finds nothing to print: no report is
            // written or opened, and the stored SortLowToHigh is 1.
            child<QLineEdit>(w, "Text2")->setText("999");
            child<QRadioButton>(w, "Option2_1")->click();
            child<QPushButton>(w, "Command1")->click();
        });
        sorts.sortAndPrintBowlers(1);
        QVERIFY(first.done());
        QCOMPARE(p.prompter.messages(), std::vector<std::string>{"Nothing to print"});
        QVERIFY(p.opened.isEmpty());
        QVERIFY(!existsInFolder(p.league.folder, "Screen.Txt"));
        QCOMPARE(int(ReadConstants(p.league.folder).constants.SortLowToHigh()), 1);

        WindowScript again;
        again.then<frmSortOptions>([](frmSortOptions& w) {
            // The 999 set in the first run comes back when the dialog opens for another sort.
            // Reject here is the Cancel.
            QCOMPARE(child<QLineEdit>(w, "Text2")->text(), QString("999"));
            w.reject();
        });
        sorts.sortAndPrintBowlers(8);
        QVERIFY(again.done());

        WindowScript fresh;
        fresh.then<frmSortOptions>([](frmSortOptions& w) {
            // After that Cancel the floor is back to 0, but Option2_1 stays checked because it was
            // stored in the league's constants.
            QCOMPARE(child<QLineEdit>(w, "Text2")->text(), QString("0"));
            QVERIFY(child<QRadioButton>(w, "Option2_1")->isChecked()); // the league's setting
            child<QCheckBox>(w, "Check1_8")->setChecked(true);
            child<QPushButton>(w, "Command1")->click();
        });
        sorts.sortAndPrintBowlers(7);
        QVERIFY(fresh.done());
        QCOMPARE(p.opened, QStringList{"Screen.Txt"});
        const std::string text = p.report();
        QVERIFY(text.find("Bowler's Average [Year]") != std::string::npos);
        QVERIFY(text.find("Games") != std::string::npos);
    }

    void printingTheGridsAndATeamSort() {
        Practice p;
        frmSorts sorts(p.league, p.session, p.prompter, SortsTab::Teams);
        // Sort 5 on the team page writes one report.
        sorts.sortAndPrintTeams(5);
        QCOMPARE(p.opened.size(), 1);
        QVERIFY(p.report().find("Team Total Pins Scratch (Year)") != std::string::npos);
        // Screen.Txt is rewritten each time, so the later find looks only at the newest report.
        child<QToolButton>(sorts, "Print")->click(); // the team page: the grid as it stands
        QVERIFY(p.report().find("|Scr.|Hndcp|") != std::string::npos);

        sorts.showTab(SortsTab::Bowlers);
        WindowScript script;
        script.then<QDialog>([](QDialog& w) {
            // Print on the bowler page opens an options dialog; only its object name identifies
            // it.
            QCOMPARE(w.objectName(), QString("frmSortBowlerOptions"));
            child<QLineEdit>(w, "Text1")->setText("0");
            child<QPushButton>(w, "Command1")->click();
        });
        child<QToolButton>(sorts, "Print")->click();
        QVERIFY(script.done());
        // Three reports so far: the team sort, the team grid and this bowler print.
        QCOMPARE(p.opened.size(), 3);
        QVERIFY(p.report().find("Bowler's Name") != std::string::npos);
    }

    // Final averages: the nickname box is for this list only; the league's setting stays.
    void finalAveragesLeaveTheNicknameSettingAlone() {
        Practice p;
        // The league uses nicknames, stored on disk as well, but the dialog's nickname box still
        // starts unchecked.
        p.league.constants.setUseNicknames(1);
        mustWrite(WriteConstants(p.league.folder, p.league.constants));
        WindowScript script;
        script.then<frmFinalAvg>([](frmFinalAvg& w) {
            QVERIFY(!child<QCheckBox>(w, "Check1_2")->isChecked());
            QVERIFY(!child<QRadioButton>(w, "Option1_2")->isEnabled()); // no junior men
            child<QRadioButton>(w, "Option2_2")->click();
            // Six weeks of three games: the box's 21 would leave everyone out.
            QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString("21"));
            // 12 fits within the 18 games bowled in six weeks of three, so the list is not empty.
            child<QLineEdit>(w, "Text1")->setText("12");
            child<QPushButton>(w, "Command1")->click();
        });
        p.window->menuItem("mnuPrint_7")->trigger();
        QVERIFY(script.done());
        QCOMPARE(p.opened, QStringList{"Screen.Txt"});
        // The report shows the bowler's name rather than the nickname. The setting is 1 both in
        // memory and on disk afterwards.
        QVERIFY(p.report().find("Kowalski Eddie") != std::string::npos); // not "Fast Eddie"
        QCOMPARE(int(p.league.constants.UseNicknames()), 1);
        QCOMPARE(int(ReadConstants(p.league.folder).constants.UseNicknames()), 1);
    }

    void mostImprovedCancelAndOk() {
        Practice p;
        WindowScript cancel;
        // Cancelling the dialog opens no report.
        cancel.then<frmMostImproved>([](frmMostImproved& w) { w.reject(); });
        p.window->menuItem("mnuPrint_8")->trigger();
        QVERIFY(cancel.done());
        QVERIFY(p.opened.isEmpty());

        WindowScript ok;
        ok.then<frmMostImproved>([](frmMostImproved& w) {
            QVERIFY(!child<QCheckBox>(w, "Check1_3")->isEnabled());
            child<QRadioButton>(w, "Option1_1")->click();
            // Three games, Option1_1 and Check1_4 give the report title "Most Improved After 3
            // Games", and the stored values read back as 2 and 1.
            child<QLineEdit>(w, "Text1")->setText("3");
            child<QCheckBox>(w, "Check1_4")->setChecked(true);
            child<QPushButton>(w, "Command1")->click();
        });
        p.window->menuItem("mnuPrint_8")->trigger();
        QVERIFY(ok.done());
        QCOMPARE(p.opened, QStringList{"Screen.Txt"});
        QVERIFY(p.report().find("Most Improved After 3 Games") != std::string::npos);
        const LeagueConstants stored = ReadConstants(p.league.folder).constants;
        QCOMPARE(int(stored.ImprovedWhich()), 2);
        QCOMPARE(int(stored.ImprovedDecimals()), 1);
    }

    void topAveragesCountIsHeldToTheLeague() {
        Practice p;
        WindowScript script;
        script.then<frmTopAverages>([&](frmTopAverages& w) {
            // 99 is refused with TopAverageCountMessage, the only message the test sees, and the
            // dialog stays open for the count 5 that follows.
            child<QLineEdit>(w, "Text1")->setText("99");
            child<QPushButton>(w, "Command1")->click(); // 32 places: refused, stays open
            QVERIFY(w.isVisible());
            child<QLineEdit>(w, "Text1")->setText("5");
            QString four("4");
            int at = 0;
            QCOMPARE(child<QLineEdit>(w, "Text2")->validator()->validate(four, at),
                     QValidator::Invalid); // decimals 0 to 3
            // Combo index 2 gives nextToName 3, and Escape still hands back the values. The count
            // 5 is stored in the constants file.
            child<QComboBox>(w, "Combo1")->setCurrentIndex(2);
            QTest::keyClick(&w, Qt::Key_Escape); // Esc takes the values
        });
        std::optional<TopAverageOptions> chosen = chooseTopAverages(p.league, p.prompter, nullptr);
        QVERIFY(script.done());
        QVERIFY(chosen);
        QCOMPARE(chosen->count, 5);
        QCOMPARE(chosen->nextToName, 3);
        QCOMPARE(p.prompter.messages(), std::vector<std::string>{TopAverageCountMessage});
        QCOMPARE(int(ReadConstants(p.league.folder).constants.TopAvgCount()), 5);
    }
};

// QTEST_MAIN builds the application and runs each slot in turn. The .moc include supplies the
// Q_OBJECT code for the class declared here.
QTEST_MAIN(StatsWindowsTest)
#include "StatsWindowsTest.moc"
