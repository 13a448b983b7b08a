// The Schedule tab of the configuration window on the offscreen platform: edits of the lane grid
// are kept by OK and undone byte for byte by Cancel; a league without a schedule gets one built on
// its first visit to the tab; the lane-move menu offers only the moves that exist.

#include <QAction>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include "league/PracticeLeague.h"
#include "session/WeekCycle.h"
#include "setup/windows/ScheduleTab.h"
#include "setup/windows/frmCalendar.h"
#include "setup/windows/frmConfigtv.h"
#include "setup/windows/frmManualSchedule.h"
#include "setup/windows/frmStartingLanes.h"
#include "store/Dates.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"
#include "support/WindowScript.h"

using namespace tolvane;
using tolvane::test::child;
using tolvane::test::ScriptedPrompter;
using tolvane::test::TempFolder;
using tolvane::test::WindowScript;

namespace {

// These tests open the configuration window over a copy of the practice league, on the Schedule
// tab or on another tab and then switch to it. Each test edits the lane grid through ScheduleTab's
// own entry points, keyed input or button clicks, then checks the grid's model and the lane file
// on disk. Before each Cancel, the test queues a Yes on the scripted prompter, and it compares the
// whole contents of Lanes.Tvk to show the file restored. Windows that open along the way (starting
// lanes, manual pairing, calendar) are handled by WindowScript steps that run as each one appears.
// bytesOf gives "<missing>" when the file cannot be read, so a removed file still yields a string
// to compare.
std::string bytesOf(const fs::path& path) {
    return readWholeFile(path).value_or("<missing>");
}

// A fresh copy of the practice league in its own temporary folder, with week 06Jun24.Tvl loaded.
// opened stays false if the copy or the load fails, so every test checks it first.
struct PracticeLeague {
    TempFolder folder;
    League league;
    Session session;
    bool opened = false;

    PracticeLeague() {
        // This prompter is local, so messages shown while the league loads are never checked.
        ScriptedPrompter prompter;
        // Returning early leaves opened false and the league unset.
        if (!CopyPracticeLeague(TOLVANE_SHARE_DIR, folder.path(), prompter)) return;
        league.folder = folder.path();
        league.constants = ReadConstants(folder.path()).constants;
        session.LeagueFile = "06Jun24.Tvl";
        session.ProgramFilesDir = TOLVANE_SHARE_DIR;
        opened = LoadWeek(league, session, prompter).loaded;
    }
    fs::path file(const char* name) const { return findInFolder(folder.path(), name); }
};

// Shows the window and waits until it is active, so focus and key clicks reach its boxes. A
// failing QVERIFY here returns only from this helper; the calling test records the failure and
// goes on.
void showActive(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// Reads the display text of one grid cell through the view's model.
QString cell(QTableView* grid, int row, int column) {
    return grid->model()->data(grid->model()->index(row, column)).toString();
}

// A holiday at week 10 and a new start date, as the secretary makes them.
void holidayAndNewStart(frmConfigtv& w) {
    auto* tab = w.findChild<ScheduleTab*>();
    QVERIFY(tab);
    auto* grid = child<QTableView>(w, "MSFlexGrid1");
    // The practice schedule has 32 rows. Choosing Christmas at row 9 (week 10) inserts a row, so
    // the grid grows to 33.
    QCOMPARE(grid->model()->rowCount(), 32);
    tab->chooseWeeksItem(9, WeeksItem::Christmas);
    QCOMPARE(grid->model()->rowCount(), 33);
    QCOMPARE(cell(grid, 9, 2), QString("Christmas"));
    auto* date = child<QLineEdit>(w, "MaskEdBox1");
    date->setFocus();
    date->selectAll();
    // Typing a new start date and pressing Return makes the dates again from that start, and the
    // holiday keeps its row.
    QTest::keyClicks(date, "09-03-2025");
    QTest::keyClick(date, Qt::Key_Return);
    QCOMPARE(cell(grid, 0, 1), QString("09-03-2025"));
    QCOMPARE(cell(grid, 9, 2), QString("Christmas"));
    // The last row, 32, gets the start plus 32 steps of 7 days, 224 days in all: the holiday row
    // takes a date of its own.
    QCOMPARE(cell(grid, 32, 1),
             QString::fromStdString(DayNumberToDate(DateToDayNumber("09-03-2025") + 32 * 7)));
}

} // namespace

class ScheduleTabTest : public QObject {
    Q_OBJECT

private slots:
    void cancelPutsTheLaneFileBackByteForByte() {
        PracticeLeague p;
        QVERIFY(p.opened);
        // The file's bytes before any edit, for the comparison after Cancel.
        const std::string lanes = bytesOf(p.file("Lanes.Tvk"));
        ScriptedPrompter prompter;
        ConfigSession session(p.league, p.session, ConfigStart::Schedule);
        frmConfigtv w(session, prompter);
        showActive(w);
        holidayAndNewStart(w);
        // Redo writes the file at once; Cancel still undoes it.
        prompter.answer(Answer::Yes);
        child<QPushButton>(w, "Command2")->click();
        QVERIFY(bytesOf(p.file("Lanes.Tvk")) != lanes);
        // This Yes answers the confirmation that Cancel asks for.
        prompter.answer(Answer::Yes);
        child<QPushButton>(w, "cmdCancel")->click();
        QVERIFY(!w.isVisible());
        QVERIFY(bytesOf(p.file("Lanes.Tvk")) == lanes);
    }

    void okStoresTheEditedSchedule() {
        PracticeLeague p;
        QVERIFY(p.opened);
        ScriptedPrompter prompter;
        ConfigSession session(p.league, p.session, ConfigStart::Schedule);
        frmConfigtv w(session, prompter);
        showActive(w);
        holidayAndNewStart(w);
        child<QPushButton>(w, "cmdOK")->click();
        QVERIFY(w.result().has_value());
        // Reads back the file that OK wrote, using the league's team count.
        auto read = Schedule::read(p.file("Lanes.Tvk"), p.league.NumTeams);
        QVERIFY(read.schedule);
        QCOMPARE(read.schedule->rows.size(), std::size_t(33));
        // Only the first nine characters are compared, so anything stored after the holiday's name
        // is left unchecked.
        QCOMPARE(read.schedule->rows[9].note.substr(0, 9), std::string("Christmas"));
        QCOMPARE(read.schedule->rows[0].date, std::string("09-03-2025"));
        // Rows 0 to 8 are weeks 1 to 9 and row 9 is the holiday, so row 10 carries week "10".
        QCOMPARE(read.schedule->rows[10].week, std::string("10"));
        // The current week's new date is the date bowled.
        const int current = read.schedule->currentRow(p.league.WeekNo);
        // currentRow gives a negative value when no row matches the league's week.
        QVERIFY(current >= 0);
        QCOMPARE(p.league.DateBowled, read.schedule->rows[current].date);
        // OK marks the session's data as changed, besides writing the file.
        QVERIFY(p.session.DataChanged);
    }

    void datesAreMadeAgainOnlyWhenTheStartOrTheDaysChange() {
        PracticeLeague p;
        QVERIFY(p.opened);
        ScriptedPrompter prompter;
        ConfigSession session(p.league, p.session, ConfigStart::Schedule);
        frmConfigtv w(session, prompter);
        showActive(w);
        auto* tab = w.findChild<ScheduleTab*>();
        QVERIFY(tab);
        auto* grid = child<QTableView>(w, "MSFlexGrid1");
        // Week 5 moved to another day from the calendar.
        tab->cellClicked(4, 1);
        emit tab->calendar()->clicked(QDate(2024, 12, 26));
        QCOMPARE(cell(grid, 4, 1), QString("12-26-2024"));
        const QString first = cell(grid, 0, 1);
        // Passing through the start date and the days between without changing them.
        for (const char* name : {"MaskEdBox1", "Text10_6"}) {
            auto* box = child<QLineEdit>(w, name);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
        }
        QCOMPARE(cell(grid, 4, 1), QString("12-26-2024"));
        // A new number of days between makes every date again.
        auto* days = child<QLineEdit>(w, "Text10_6");
        days->setFocus();
        days->selectAll();
        QTest::keyClicks(days, "14");
        QTest::keyClick(days, Qt::Key_Return);
        // The start date stays the same, and row 4 becomes the start plus 4 times 14, 56 days,
        // replacing 12-26-2024.
        QCOMPARE(cell(grid, 0, 1), first);
        QCOMPARE(cell(grid, 4, 1), QString::fromStdString(DayNumberToDate(
                                       DateToDayNumber(first.toStdString()) + 4 * 14)));
    }

    void aMissingRotationTableBuildsNothingAndStopsTheComingWeeks() {
        PracticeLeague p;
        QVERIFY(p.opened);
        // Without Lanes.Tvk, the tab tries to build a schedule on its first visit.
        fs::remove(p.file("Lanes.Tvk"));
        TempFolder noTables;
        // An empty program-files folder leaves no rotation table to build from.
        p.session.ProgramFilesDir = noTables.path();
        // A nonzero count before the test, so the 0 read from disk at the end shows a change.
        QVERIFY(p.league.constants.ScheduleWeeksToPrint() != 0);
        ScriptedPrompter prompter;
        ConfigSession session(p.league, p.session, ConfigStart::Configure);
        frmConfigtv w(session, prompter);
        showActive(w);
        // Switching to the Schedule tab makes the build attempt. The checks expect one beep and
        // two messages, the second naming the lanes not found.
        w.tabs()->setCurrentIndex(TabSchedule);
        QCOMPARE(prompter.beeps(), 1);
        QCOMPARE(prompter.messages().size(), std::size_t(2));
        QVERIFY(prompter.messages()[1].find("Lanes Not found") != std::string::npos);
        // The failed build writes no lane file.
        QVERIFY(!fs::exists(p.file("Lanes.Tvk")));
        child<QPushButton>(w, "cmdOK")->click();
        QVERIFY(w.result().has_value());
        // The constants written by OK, read back from disk, print no coming weeks.
        QCOMPARE(ReadConstants(p.folder.path()).constants.ScheduleWeeksToPrint(), 0);
    }

    void aLeagueWithoutScheduleGetsOneOnItsFirstVisit() {
        PracticeLeague p;
        QVERIFY(p.opened);
        fs::remove(p.file("Lanes.Tvk"));
        ScriptedPrompter prompter;
        ConfigSession session(p.league, p.session, ConfigStart::Configure);
        frmConfigtv w(session, prompter);
        showActive(w);
        // The form knows a schedule is needed before the Schedule tab is ever visited.
        QVERIFY(session.form().scheduleNeeded());
        // The new schedule asks for its lanes: a start on lane 11 renumbers the headings.
        test::WindowScript script;
        const int teams = p.league.NumTeams;
        script.then<frmStartingLanes>([teams](frmStartingLanes& lanes) {
            QCOMPARE(lanes.windowTitle(), QString("Set Starting and Split Lanes"));
            auto* start = child<QListWidget>(lanes, "List1");
            QCOMPARE(start->currentItem()->text(), QString("Lane =  1"));
            // Row 0 of List1 reads lane 1, and row 5 gives lane 11 in List3 and in the headings
            // below, so List1 steps by two lanes. List2 is expected at 10 plus the team count, for
            // example lane 18 for eight teams.
            start->setCurrentRow(5);
            QCOMPARE(child<QListWidget>(lanes, "List2")->currentItem()->text(),
                     QString("Lane = %1").arg(10 + teams, 2));
            QCOMPARE(child<QListWidget>(lanes, "List3")->currentItem()->text(),
                     QString("Lane = 11"));
            child<QPushButton>(lanes, "Command2")->click();
        });
        // Entering the tab builds the schedule, and the starting-lanes step above runs during this
        // call.
        w.tabs()->setCurrentIndex(TabSchedule);
        QVERIFY(script.done());
        QCOMPARE(prompter.messages().size(), std::size_t(1));
        // The build's only message is the warning.
        QVERIFY(prompter.messages()[0].find("WARNING!!!") != std::string::npos);
        auto* grid = child<QTableView>(w, "MSFlexGrid1");
        QVERIFY(grid->model()->rowCount() > 0);
        QVERIFY(fs::exists(p.file("Lanes.Tvk")));
        QVERIFY(!session.form().scheduleNeeded());
        // The first lane heading, at column 4, is renumbered from 1 to 11.
        QCOMPARE(grid->model()->headerData(4, Qt::Horizontal).toInt(), 11);
        QCOMPARE(cell(grid, 0, 3), QString("11"));
        QCOMPARE(session.form().startLane(), 11);
        // Going back does not warn again.
        w.tabs()->setCurrentIndex(TabOfficers);
        w.tabs()->setCurrentIndex(TabSchedule);
        // A second visit neither rebuilds nor warns: the message count is still 1.
        QCOMPARE(prompter.messages().size(), std::size_t(1));
        prompter.answer(Answer::Yes);
        child<QPushButton>(w, "cmdCancel")->click();
        // The lane file built during this session did not exist before, so Cancel removes it.
        QVERIFY(!fs::exists(p.file("Lanes.Tvk")));
    }

    void printScheduleSavesThenShowsTheReport() {
        PracticeLeague p;
        QVERIFY(p.opened);
        const std::string lanes = bytesOf(p.file("Lanes.Tvk"));
        ScriptedPrompter prompter;
        ConfigSession session(p.league, p.session, ConfigStart::Schedule);
        int shown = 0;
        ConfigWindowHooks hooks;
        // The hook counts requests to show the report instead of opening a viewer.
        hooks.showReport = [&](QWidget*) { ++shown; };
        frmConfigtv w(session, prompter, hooks);
        showActive(w);
        w.findChild<ScheduleTab*>()->chooseWeeksItem(3, WeeksItem::Easter);
        // Command3 saves the edited lane file before it writes the report to Screen.Txt.
        child<QPushButton>(w, "Command3")->click();
        QCOMPARE(shown, 1);
        const std::string report = bytesOf(p.file("Screen.Txt"));
        QVERIFY(report.find("Lane Assignment Schedule") != std::string::npos);
        // The Easter row chosen at row 3 shows in the report as <<<Easter>>>.
        QVERIFY(report.find("<<<Easter>>>") != std::string::npos);
        QVERIFY(bytesOf(p.file("Lanes.Tvk")) != lanes);
        // Cancel still undoes the save made for printing.
        prompter.answer(Answer::Yes);
        child<QPushButton>(w, "cmdCancel")->click();
        QVERIFY(bytesOf(p.file("Lanes.Tvk")) == lanes);
    }

    void manualPairingFillsTheWeeksLanes() {
        PracticeLeague p;
        QVERIFY(p.opened);
        ScriptedPrompter prompter;
        ConfigSession session(p.league, p.session, ConfigStart::Schedule);
        frmConfigtv w(session, prompter);
        showActive(w);
        const int teams = p.league.NumTeams;
        std::vector<int> expected;
        WindowScript script;
        // The manual pairing window lists every team. OK stays disabled until each team has been
        // taken by a double-click.
        script.then<frmManualSchedule>([&](frmManualSchedule& m) {
            QCOMPARE(m.windowTitle(), QString("Manually Pair Teams"));
            auto* list = child<QListWidget>(m, "List1");
            auto* ok = child<QPushButton>(m, "Command1");
            QCOMPARE(list->count(), teams);
            // Always the last team left: the lanes get the teams in reverse order.
            for (int k = 0; k < teams; ++k) {
                QVERIFY(!ok->isEnabled());
                expected.push_back(teams - k);
                // A double-click takes the item to the next lane. Taking the last item each time
                // gives teams, teams - 1, down to 1.
                emit list->itemDoubleClicked(list->item(list->count() - 1));
            }
            QVERIFY(ok->isEnabled());
            QCOMPARE(list->count(), 0);
            auto* comment = child<QLineEdit>(m, "Text1");
            QCOMPARE(comment->text(), QString("Manually Pair Teams"));
            comment->setText("Roll-off");
            // Return in the comment box accepts the pairing with the comment "Roll-off".
            QTest::keyClick(comment, Qt::Key_Return);
        });
        // ManualReplace on row 2 opens the manual pairing window, and the step above runs during
        // this call.
        w.findChild<ScheduleTab*>()->chooseWeeksItem(2, WeeksItem::ManualReplace);
        QVERIFY(script.done());
        auto* grid = child<QTableView>(w, "MSFlexGrid1");
        // The comment is shown in the grid between '>' and '<'.
        QCOMPARE(cell(grid, 2, 2), QString(">Roll-off<"));
        for (int k = 0; k < teams; ++k)
            QCOMPARE(cell(grid, 2, 4 + k).toInt(), expected[static_cast<std::size_t>(k)]);
        prompter.answer(Answer::Yes);
        child<QPushButton>(w, "cmdCancel")->click();
    }

    void calendarOpensOnTheStartDate() {
        PracticeLeague p;
        QVERIFY(p.opened);
        ScriptedPrompter prompter;
        ConfigSession session(p.league, p.session, ConfigStart::Schedule);
        frmConfigtv w(session, prompter);
        showActive(w);
        // The start date as the box shows it, in month-day-year form.
        const QDate start =
            QDate::fromString(child<QLineEdit>(w, "MaskEdBox1")->text(), "MM-dd-yyyy");
        QVERIFY(start.isValid());
        WindowScript script;
        script.then<frmCalendar>([&](frmCalendar& c) {
            QCOMPARE(c.windowTitle(), QString("Calendar"));
            QCOMPARE(child<QCalendarWidget>(c, "MonthView1_0")->selectedDate(), start);
            // The second month view shows the month after the start. For a December start,
            // addMonths(1).month() is 1, January.
            QCOMPARE(child<QCalendarWidget>(c, "MonthView1_1")->monthShown(),
                     start.addMonths(1).month());
            child<QPushButton>(c, "Command1")->click();
        });
        // Command1 of the configuration window opens the calendar, and the step above runs during
        // this call.
        child<QPushButton>(w, "Command1")->click();
        QVERIFY(script.done());
        prompter.answer(Answer::Yes);
        child<QPushButton>(w, "cmdCancel")->click();
    }

    void laneMenuOffersOnlyTheMovesThatExist() {
        PracticeLeague p;
        QVERIFY(p.opened);
        ScriptedPrompter prompter;
        ConfigSession session(p.league, p.session, ConfigStart::Schedule);
        frmConfigtv w(session, prompter);
        showActive(w);
        auto* tab = w.findChild<ScheduleTab*>();
        auto* grid = child<QTableView>(w, "MSFlexGrid1");
        const QString first = cell(grid, 0, 4), second = cell(grid, 1, 4);
        // The starting values are the opposite of the ones expected, so the checks below fail if
        // the timer never ran.
        bool up = true, down = false;
        // cellClicked does not return until the menu closes, so a zero-delay timer inspects and
        // triggers the menu while it is open.
        QTimer::singleShot(0, [&] {
            QMenu* menu = tab->swapMenu();
            // Row 0 has no row above it, so the first action is expected disabled and the second
            // enabled.
            up = menu->actions()[0]->isEnabled();
            down = menu->actions()[1]->isEnabled();
            // Triggering the second action swaps rows 0 and 1 in lane column 4, as the checks
            // after cellClicked show.
            menu->actions()[1]->trigger();
            menu->close();
        });
        tab->cellClicked(0, 5);
        QVERIFY(!up);
        QVERIFY(down);
        QCOMPARE(cell(grid, 0, 4), second);
        QCOMPARE(cell(grid, 1, 4), first);
        // After the move, row 1 of column 5 carries a background and row 0 has none.
        QVERIFY(grid->model()->data(grid->model()->index(1, 5), Qt::BackgroundRole).isValid());
        QVERIFY(!grid->model()->data(grid->model()->index(0, 5), Qt::BackgroundRole).isValid());
        prompter.answer(Answer::Yes);
        child<QPushButton>(w, "cmdCancel")->click();
    }
};

QTEST_MAIN(ScheduleTabTest)
#include "ScheduleTabTest.moc"
