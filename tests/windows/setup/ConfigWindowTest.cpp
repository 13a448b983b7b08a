// The configuration window driven by keys and clicks on the offscreen platform: an existing league
// changed on three tabs and cancelled or accepted, the moves between boxes and tabs, the new-league
// wizard, treasurer-only and schedule-only modes. With TOLVANE_SCREENSHOTS naming a folder every
// window opened is saved there as a picture (each tab of the first one).

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <set>

#include "league/PracticeLeague.h"
#include "session/WeekCycle.h"
#include "setup/windows/frmConfigtv.h"
#include "setup/windows/frmStartingLanes.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"
#include "support/WindowScript.h"

using namespace tolvane;
using tolvane::test::child;
using tolvane::test::ScriptedPrompter;
using tolvane::test::snap;
using tolvane::test::TempFolder;

namespace {

// A missing file reads as a marker string, so comparisons stay plain string comparisons; a file
// missing both before and after would still compare equal.
std::string bytesOf(const fs::path& path) {
    return readWholeFile(path).value_or("<missing>");
}

// Compares each field's byte range (offset, width) in the two records and returns the names whose
// bytes differ. For example, if only the bytes of LeagueName differ, the result is {"LeagueName"}.
std::set<std::string> changedFields(const std::string& before, const std::string& after) {
    std::set<std::string> names;
    for (const FieldInfo& f : LeagueConstants::fields())
        if (before.compare(f.offset, f.width, after, f.offset, f.width) != 0) names.insert(f.name);
    return names;
}

// The practice league, opened as the program opens it.
struct PracticeLeague {
    // A temporary folder holding the copied practice league, so each test writes to its own files.
    TempFolder folder;
    League league;
    Session session;
    // Stays false if copying or loading the week fails; tests that depend on the league's data
    // check it first.
    bool opened = false;

    PracticeLeague() {
        ScriptedPrompter prompter;
        if (!CopyPracticeLeague(TOLVANE_SHARE_DIR, folder.path(), prompter)) return;
        league.folder = folder.path();
        league.constants = ReadConstants(folder.path()).constants;
        // The week file name is set on the session before the session is handed to LoadWeek.
        session.LeagueFile = "06Jun24.Tvl";
        opened = LoadWeek(league, session, prompter).loaded;
    }
    // Finds a file in the league folder by name, for reading back what the window wrote.
    fs::path file(const char* name) const { return findInFolder(folder.path(), name); }
};

// The window must be active and shown for key clicks to reach its focused box; the QVERIFY here
// returns only from this helper.
void showActive(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// Types into a box as the user does: the box gets the focus, its text is replaced.
void type(QWidget& w, const QString& box, const QString& text) {
    // Taking the focus runs the box's focus handling as a user's click would.
    auto* edit = child<QLineEdit>(w, box);
    edit->setFocus();
    // Selecting all first makes the typed text replace the box's contents instead of adding to
    // them. For example, "Thursday Night Mixed" typed over with "Wednesday Rollers" becomes just
    // "Wednesday Rollers".
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The key goes to the named child, so that box's own key handling runs whatever else holds the
// focus.
void press(QWidget& w, const QString& name, int key) {
    QTest::keyClick(child<QWidget>(w, name), Qt::Key(key));
}

// The three changes of the cancel and OK tests: the league name, the points per game, Peterson
// points (officers, points and custom 2 tabs).
void changeThreeTabs(frmConfigtv& w) {
    // Each typed value is committed with Return before the tab changes.
    QTabWidget* tabs = w.tabs();
    type(w, "Text1_0", "Wednesday Rollers");
    press(w, "Text1_0", Qt::Key_Return);
    tabs->setCurrentIndex(TabPoints);
    type(w, "Text4_0", "2");
    press(w, "Text4_0", Qt::Key_Return);
    // With points per game at 2, Label12 shows 7 where it showed 4 for the loaded league.
    QCOMPARE(child<QLabel>(w, "Label12")->text(), QString("7"));
    tabs->setCurrentIndex(TabCustom2);
    // The click goes to a fixed point near the check box's left edge rather than its centre.
    QTest::mouseClick(child<QCheckBox>(w, "Check5"), Qt::LeftButton, {}, QPoint(6, 6));
    QVERIFY(child<QCheckBox>(w, "Check5")->isChecked());
}

} // namespace

// Every test builds its own league and ScriptedPrompter, so any answers queued and messages
// recorded belong to that test alone.
class ConfigWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Checks the loaded practice league's values on the tabs, the starting focus, the schedule
    // grid and the status bar help, then saves a picture of each tab.
    void showsTheLeagueOnEveryTab() {
        PracticeLeague p;
        QVERIFY(p.opened);
        ScriptedPrompter prompter;
        ConfigSession session(p.league, p.session, ConfigStart::Configure);
        frmConfigtv w(session, prompter);
        showActive(w);
        QCOMPARE(w.windowTitle(), QString("Configuration"));
        QCOMPARE(w.tabs()->count(), 8);
        QCOMPARE(w.tabs()->tabText(0), QString("Off&icers"));
        QCOMPARE(w.tabs()->tabText(7), QString("Sche&dule"));
        QCOMPARE(w.tabs()->currentIndex(), int(TabOfficers));
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(w, "Text1_0"));
        QCOMPARE(child<QLineEdit>(w, "Text1_0")->text(), QString("Thursday Night Mixed"));
        QCOMPARE(child<QLineEdit>(w, "Text1_0")->maxLength(), 30);
        QCOMPARE(child<QLineEdit>(w, "Text1_11")->text(), QString("Optional Officer"));
        QCOMPARE(child<QLineEdit>(w, "Text2_1")->text(), QString("4"));
        // The team count cannot be edited for an existing league; the new-league test checks that
        // the same box is enabled there.
        QVERIFY(!child<QLineEdit>(w, "Text2_0")->isEnabled());
        QVERIFY(!child<QLabel>(w, "lblText2_0")->isEnabled());
        QVERIFY(child<QRadioButton>(w, "Option2_0")->isChecked());
        QVERIFY(!child<QLineEdit>(w, "Text3_0")->isEnabled());
        QCOMPARE(child<QLineEdit>(w, "Text3_2")->text(), QString(".80"));
        QCOMPARE(child<QLabel>(w, "Label12")->text(), QString("4"));
        QCOMPARE(child<QLineEdit>(w, "MaskEdBox1")->text(), QString("05-20-2024"));
        QCOMPARE(child<QPushButton>(w, "cmdOK")->text(), QString("&OK"));
        QCOMPARE(child<QPushButton>(w, "cmdCancel")->text(), QString("&Cancel"));
        QCOMPARE(child<QPushButton>(w, "cmdHelp")->text(), QString("&Help"));
        auto* grid = child<QTableView>(w, "MSFlexGrid1");
        // The grid has 32 rows and four columns besides one column per team, so its width follows
        // NumTeams.
        QCOMPARE(grid->model()->rowCount(), 32);
        QCOMPARE(grid->model()->columnCount(), 4 + p.league.NumTeams);
        QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QString("     Date"));
        QCOMPARE(grid->model()->data(grid->model()->index(0, 1)).toString(), QString("05-20-2024"));

        // The status bar tells what a box is for.
        child<QLineEdit>(w, "Text1_0")->setFocus();
        QCOMPARE(child<QStatusBar>(w, "StatusBar1")->currentMessage(),
                 QString("Insert the name of your league (Wednesday Night Mixed) for example"));
        for (int tab = 0; tab < 8; ++tab) {
            w.tabs()->setCurrentIndex(tab);
            snap(w, QString("frmConfigtv_tab%1").arg(tab));
        }
    }

    // Records the two files, the in-memory league and DataChanged, so the test can show that
    // Cancel restores every one of them after changes on three tabs.
    void cancelLeavesTheLeagueAsItWas() {
        PracticeLeague p;
        QVERIFY(p.opened);
        std::string constants = bytesOf(p.file("Constant.Tvk"));
        std::string lanes = bytesOf(p.file("Lanes.Tvk"));
        League before = p.league;
        ScriptedPrompter prompter;
        ConfigSession session(p.league, p.session, ConfigStart::Configure);
        frmConfigtv w(session, prompter);
        showActive(w);
        changeThreeTabs(w);
        // A queued Yes answers the abort question, so Cancel goes through.
        prompter.answer(Answer::Yes);
        child<QPushButton>(w, "cmdCancel")->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result().has_value(), false);
        QCOMPARE(prompter.shown().back().title, std::string("Abort Configure Tolvane"));
        QCOMPARE(
            prompter.shown().back().text,
            std::string(
                "Cancel will abort and you will lose any changes\n      Do you wish to continue?"));
        QVERIFY(bytesOf(p.file("Constant.Tvk")) == constants);
        QVERIFY(bytesOf(p.file("Lanes.Tvk")) == lanes);
        QVERIFY(p.league.constants == before.constants);
        QCOMPARE(p.league.BowlersBowling, before.BowlersBowling);
        QCOMPARE(p.session.DataChanged, false);
    }

    // Esc asks the same abort question as Cancel; answering No keeps the window open, and exactly
    // one question is asked.
    void cancelAnsweredNoStays() {
        PracticeLeague p;
        ScriptedPrompter prompter;
        ConfigSession session(p.league, p.session, ConfigStart::Configure);
        frmConfigtv w(session, prompter);
        showActive(w);
        prompter.answer(Answer::No);
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QCOMPARE(prompter.shown().size(), std::size_t(1));
    }

    // OK must change exactly the changed fields in the stored record and ask no question.
    void okStoresExactlyTheChangedFields() {
        PracticeLeague p;
        QVERIFY(p.opened);
        // OK writes the league's record as the program holds it (loading a week sets its file
        // version there), with the window's changes.
        const auto& held = p.league.constants.bytes();
        // The baseline is the in-memory record, not the file on disk.
        std::string before(reinterpret_cast<const char*>(held.data()), held.size());
        ScriptedPrompter prompter;
        ConfigSession session(p.league, p.session, ConfigStart::Configure);
        frmConfigtv w(session, prompter);
        showActive(w);
        changeThreeTabs(w);
        child<QPushButton>(w, "cmdOK")->click();
        QVERIFY(!w.isVisible());
        QVERIFY(w.result().has_value());
        std::string after = bytesOf(p.file("Constant.Tvk"));
        // The stored record is 2048 bytes long, and changedFields compares field ranges within it.
        QCOMPARE(after.size(), std::size_t(2048));
        std::set<std::string> changed = changedFields(before, after);
        // and the vacant female handicap, shown 0 while its set-handicap box is off and stored
        // as shown.
        QVERIFY2((changed == std::set<std::string>{"LeagueName", "PointsPerGame", "PetersonPoints",
                                                   "VacantFemaleHdcp"}),
                 qPrintable(QStringList([&] {
                                QStringList names;
                                for (const std::string& n : changed)
                                    names << QString::fromStdString(n);
                                return names;
                            }())
                                .join(' ')));
        QCOMPARE(p.league.constants.LeagueName(), std::string("Wednesday Rollers"));
        QVERIFY(prompter.shown().empty());
    }

    // Return moves forward and Up moves back, and movingForward reports the direction of the last
    // move.
    void enterMovesThroughTheBoxesAndTabs() {
        PracticeLeague p;
        ScriptedPrompter prompter;
        ConfigSession session(p.league, p.session, ConfigStart::Configure);
        frmConfigtv w(session, prompter);
        showActive(w);
        press(w, "Text1_0", Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(w, "Text1_1"));
        QVERIFY(w.movingForward());
        press(w, "Text1_1", Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(w, "Text1_0"));
        QVERIFY(!w.movingForward());
        // Leaving the last officer box moving forward skips the teams tab of an existing league.
        child<QWidget>(w, "Text1_13")->setFocus();
        // Down from the last officer box lands on the scoring tab, skipping Teams for an existing
        // league.
        press(w, "Text1_13", Qt::Key_Down);
        QCOMPARE(w.tabs()->currentIndex(), int(TabScoring));
        // The last box of custom 2 leads to the schedule.
        w.tabs()->setCurrentIndex(TabCustom2);
        child<QWidget>(w, "Check8_1")->setFocus();
        press(w, "Check8_1", Qt::Key_Return);
        QCOMPARE(w.tabs()->currentIndex(), int(TabSchedule));
    }

    // Enter, and Down, walk every box of every tab from the first, past the "&More Options"
    // button between the blind boxes. (An existing league's walk passes by its Teams tab, whose
    // counts are changed elsewhere.)
    void enterAndDownWalkEveryBox() {
        // The whole walk runs twice, once with Return and once with Down, each time on a fresh
        // league and window.
        for (Qt::Key step : {Qt::Key_Return, Qt::Key_Down}) {
            PracticeLeague p;
            ScriptedPrompter prompter;
            ConfigSession session(p.league, p.session, ConfigStart::Configure);
            frmConfigtv w(session, prompter);
            showActive(w);
            QSet<QWidget*> reached;
            QWidget* at = QApplication::focusWidget();
            QCOMPARE(at, child<QWidget>(w, "Text1_0"));
            // At most 200 steps; the walk also stops when the focus leaves the named widgets or
            // stays where it was.
            for (int i = 0; i < 200 && at && !at->objectName().isEmpty(); ++i) {
                reached.insert(at);
                QTest::keyClick(at, step);
                QWidget* now = QApplication::focusWidget();
                if (now == at) break; // nowhere further
                at = now;
            }
            QStringList missed;
            // A box counts as missed if it is a line edit or the Command7 button, enabled, not
            // hidden, on a visible tab other than Teams, and never held the focus during the walk.
            for (const ConfigControlDef& def : configControls()) {
                QWidget* c = w.control(def.name);
                const bool box = qobject_cast<QLineEdit*>(c) || def.name == "Command7";
                if (box && c->isEnabled() && !c->isHidden() && w.tabs()->isTabVisible(def.tab) &&
                    def.tab != TabTeams && !reached.contains(c))
                    missed << QString::fromLatin1(def.name.data(), qsizetype(def.name.size()));
            }
            // The missed boxes' names are listed in the failure message.
            QVERIFY2(missed.isEmpty(), qPrintable(missed.join(", ")));
            QVERIFY(prompter.shown().empty());
        }
    }

    // The window's buttons and its tabs have letters of their own: Alt+O is OK, wherever the
    // focus is, and Alt+C asks about Cancel; neither opens a tab.
    void altWithAButtonsLetterPressesTheButton() {
        PracticeLeague p;
        ScriptedPrompter prompter;
        ConfigSession session(p.league, p.session, ConfigStart::Configure);
        frmConfigtv w(session, prompter);
        showActive(w);
        w.tabs()->setCurrentIndex(TabPoints);
        // The queued No keeps the window open after Alt+C asks its question.
        prompter.answer(Answer::No); // stay
        QTest::keyClick(&w, Qt::Key_C, Qt::AltModifier);
        // QTRY polls because the button is clicked a moment after the key.
        QTRY_COMPARE(prompter.shown().size(), std::size_t(1)); // the button clicks a moment later
        QCOMPARE(prompter.shown().back().title, std::string("Abort Configure Tolvane"));
        // The tab is unchanged, so Alt+C was not taken as a tab letter.
        QCOMPARE(w.tabs()->currentIndex(), int(TabPoints));
        QTest::keyClick(&w, Qt::Key_O, Qt::AltModifier);
        // Alt+O finishes the window with a result even though the focus is on the points tab.
        QTRY_VERIFY(w.result().has_value());
        QVERIFY(!w.isVisible());
    }

    void aRefusedEntryKeepsTheFocus() {
        PracticeLeague p;
        ScriptedPrompter prompter;
        ConfigSession session(p.league, p.session, ConfigStart::Configure);
        frmConfigtv w(session, prompter);
        showActive(w);
        w.tabs()->setCurrentIndex(TabCustom1);
        // 150 is outside 0 to 99: the box is refused with a message, reset to 0, and keeps the
        // focus.
        type(w, "Text9_2", "150");
        press(w, "Text9_2", Qt::Key_Return);
        QCOMPARE(prompter.messages(), std::vector<std::string>{"Must be a number from 0 to 99"});
        QCOMPARE(child<QLineEdit>(w, "Text9_2")->text(), QString("0"));
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(w, "Text9_2"));
        // A minus sign can be typed first into the handicap limits.
        type(w, "Text11_1", "-");
        QCOMPARE(child<QLineEdit>(w, "Text11_1")->text(), QString("-"));
        QTest::keyClicks(child<QLineEdit>(w, "Text11_1"), "5");
        QCOMPARE(child<QLineEdit>(w, "Text11_1")->text(), QString("-5"));
        type(w, "Text11_1", "x");
        QCOMPARE(child<QLineEdit>(w, "Text11_1")->text(), QString("0"));
    }

    // Checking the vacant-team box enables its number box with the league's 0: the focus passes
    // through it freely. The date box keeps the focus until it holds a complete date.
    void vacantTeamAndDateBoxesLetTheFocusGo() {
        PracticeLeague p;
        ScriptedPrompter prompter;
        ConfigSession session(p.league, p.session, ConfigStart::Configure);
        frmConfigtv w(session, prompter);
        showActive(w);
        w.tabs()->setCurrentIndex(TabBlinds);
        // Checking the box enables the number box, which holds 0; Return then moves on from it
        // with no message.
        QTest::mouseClick(child<QCheckBox>(w, "Check4_2"), Qt::LeftButton, {}, QPoint(6, 6));
        QVERIFY(child<QCheckBox>(w, "Check4_2")->isChecked());
        auto* number = child<QLineEdit>(w, "Text5_6");
        QVERIFY(number->isEnabled());
        number->setFocus();
        press(w, "Text5_6", Qt::Key_Return);
        QVERIFY(QApplication::focusWidget() != number);
        QCOMPARE(number->text(), QString("0"));
        QVERIFY(prompter.messages().empty());

        w.tabs()->setCurrentIndex(TabSchedule);
        auto* date = child<QLineEdit>(w, "MaskEdBox1");
        const std::string refused(IncompleteDateMessage);
        // An impossible day and a partial date are each refused with the same message, and the old
        // date and the focus are kept.
        for (const char* typed : {"02302025", "0915"}) {
            type(w, "MaskEdBox1", typed);
            press(w, "MaskEdBox1", Qt::Key_Return);
            QCOMPARE(prompter.messages().back(), refused);
            QCOMPARE(date->text(), QString("05-20-2024"));
            QCOMPARE(QApplication::focusWidget(), date);
        }
        QCOMPARE(prompter.messages().size(), std::size_t(2));
        // A complete date is accepted with no new message, shown with dashes, and written into the
        // session's form.
        type(w, "MaskEdBox1", "09152025");
        press(w, "MaskEdBox1", Qt::Key_Return);
        QCOMPARE(prompter.messages().size(), std::size_t(2));
        QCOMPARE(date->text(), QString("09-15-2025"));
        QCOMPARE(session.form().text("MaskEdBox1"), std::string("09-15-2025"));
    }

    void scoringOptionsEnableTheirBoxes() {
        PracticeLeague p;
        ScriptedPrompter prompter;
        ConfigSession session(p.league, p.session, ConfigStart::Configure);
        frmConfigtv w(session, prompter);
        showActive(w);
        w.tabs()->setCurrentIndex(TabScoring);
        // Each option enables or disables its boxes: Option2_2 enables Text3_0 and disables
        // Text3_1, Option2_3 disables Text3_2 and sets it to 0, and after Option2_0, clearing
        // Check2_1 disables Text3_3.
        child<QRadioButton>(w, "Option2_2")->click();
        QVERIFY(child<QLineEdit>(w, "Text3_0")->isEnabled());
        QVERIFY(!child<QLineEdit>(w, "Text3_1")->isEnabled());
        child<QRadioButton>(w, "Option2_3")->click();
        QVERIFY(!child<QLineEdit>(w, "Text3_2")->isEnabled());
        QCOMPARE(child<QLineEdit>(w, "Text3_2")->text(), QString("0"));
        child<QRadioButton>(w, "Option2_0")->click();
        child<QCheckBox>(w, "Check2_1")->click();
        QVERIFY(!child<QLineEdit>(w, "Text3_3")->isEnabled());
        // Officer names are capitalised while they are typed.
        w.tabs()->setCurrentIndex(TabOfficers);
        // Only the first letter of each space-separated word is raised, so "o'neil" becomes
        // "O'neil".
        type(w, "Text1_3", "mary ann o'neil");
        QCOMPARE(child<QLineEdit>(w, "Text1_3")->text(), QString("Mary Ann O'neil"));
    }

    void treasurerOnlyHidesTheScoringTabs() {
        PracticeLeague p;
        ScriptedPrompter prompter;
        ConfigSession session(p.league, p.session, ConfigStart::Configure);
        frmConfigtv w(session, prompter);
        showActive(w);
        // Treasurer-only hides tabs 2 to 5 but leaves custom 2; OK then reports the change and
        // sets it in the record.
        child<QCheckBox>(w, "Check9")->click();
        for (int tab : {2, 3, 4, 5})
            QVERIFY(!w.tabs()->isTabVisible(tab));
        QVERIFY(w.tabs()->isTabVisible(TabCustom2));
        snap(w, "frmConfigtv_treasurer");
        child<QPushButton>(w, "cmdOK")->click();
        QVERIFY(w.result().has_value());
        QVERIFY(w.result()->treasurerOnlyChanged);
        QVERIFY(p.league.constants.isTreasurerOnly());
    }

    // A new league in an empty folder: the team count box is enabled, and OK steps through the
    // tabs instead of closing.
    void newLeagueWizardStepsThroughTheTabs() {
        TempFolder folder;
        League league;
        league.folder = folder.path();
        Session s;
        ScriptedPrompter prompter;
        ConfigSession session(league, s, ConfigStart::Configure);
        frmConfigtv w(session, prompter);
        showActive(w);
        snap(w, "frmConfigtv_new");
        QVERIFY(child<QLineEdit>(w, "Text2_0")->isEnabled());
        QVERIFY(child<QLabel>(w, "Label2_0")->isHidden());
        type(w, "Text1_0", "Friday Fours");
        child<QPushButton>(w, "cmdOK")->click();
        QCOMPARE(w.tabs()->currentIndex(), int(TabTeams));
        QVERIFY(w.isVisible());
        // An odd team count is refused with the three-line message and shows 6 again.
        type(w, "Text2_0", "7");
        press(w, "Text2_0", Qt::Key_Return);
        QCOMPARE(prompter.messages(),
                 std::vector<std::string>{
                     "You must be an even number, from 2 to 58\nSelect blind team from the "
                     "Blinds menu\nif have an odd number of teams"});
        QCOMPARE(child<QLineEdit>(w, "Text2_0")->text(), QString("6"));
        type(w, "Text2_0", "8");
        // Reaching the schedule tab builds the first schedule and asks for its lanes.
        test::WindowScript script;
        // When the starting-lanes window opens on reaching the schedule, its Command2 button is
        // clicked.
        script.then<frmStartingLanes>(
            [](frmStartingLanes& lanes) { child<QPushButton>(lanes, "Command2")->click(); });
        // From Teams up to the tab before Schedule, each OK advances exactly one tab.
        for (int tab = TabTeams; tab < TabSchedule; ++tab) {
            QCOMPARE(w.tabs()->currentIndex(), tab);
            child<QPushButton>(w, "cmdOK")->click();
        }
        QCOMPARE(w.tabs()->currentIndex(), int(TabSchedule));
        QVERIFY(!w.result().has_value());
        // Only OK on the schedule tab finishes; the league is written with the typed name, 8 teams
        // and a male handicap base of 200, and a schedule for 8 teams can be read from Lanes.Tvk.
        child<QPushButton>(w, "cmdOK")->click();
        QVERIFY(w.result().has_value());
        QVERIFY(w.result()->startNewLeague);
        QCOMPARE(league.NumTeams, 8);
        LeagueConstants c = ReadConstants(folder.path()).constants;
        QCOMPARE(c.LeagueName(), std::string("Friday Fours"));
        QCOMPARE(c.MaleHdcpBase(), std::int16_t(200));
        QVERIFY(script.done());
        QVERIFY(Schedule::read(folder.path() / "Lanes.Tvk", 8).schedule.has_value());
    }

    // A new league sets the roster size after the bowlers bowling: the pair is checked when the
    // roster box is left, with one line. An existing league checks the bowling box itself and
    // points to the roster commands.
    void bowlersBowlingFollowTheRoster() {
        // For a new league, 5 bowling is accepted until the roster box is left at its default of
        // 3; the pair is then refused, bowling drops to 3, and the focus returns to the bowling
        // box.
        const std::string oneLine = "You must enter a number between 1 and maximum bowlers";
        {
            TempFolder folder;
            League league;
            league.folder = folder.path();
            Session s;
            ScriptedPrompter prompter;
            ConfigSession session(league, s, ConfigStart::Configure);
            frmConfigtv w(session, prompter);
            showActive(w);
            child<QPushButton>(w, "cmdOK")->click();
            QCOMPARE(w.tabs()->currentIndex(), int(TabTeams));
            type(w, "Text2_1", "5");
            press(w, "Text2_1", Qt::Key_Return);
            QVERIFY(prompter.messages().empty());
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(w, "Text2_2"));
            // The roster left at its default of 3: the bowling box comes down to it.
            press(w, "Text2_2", Qt::Key_Return);
            QCOMPARE(prompter.messages(), std::vector<std::string>{oneLine});
            QCOMPARE(child<QLineEdit>(w, "Text2_1")->text(), QString("3"));
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(w, "Text2_1"));
            QCOMPARE(w.tabs()->currentIndex(), int(TabTeams));
            // Raised first, the roster takes five bowling.
            type(w, "Text2_1", "5");
            press(w, "Text2_1", Qt::Key_Return);
            type(w, "Text2_2", "6");
            press(w, "Text2_2", Qt::Key_Return);
            QCOMPARE(prompter.messages().size(), std::size_t(1));
            QCOMPARE(w.tabs()->currentIndex(), int(TabScoring));
            QCOMPARE(child<QLineEdit>(w, "Text2_1")->text(), QString("5"));
        }
        {
            PracticeLeague p;
            QVERIFY(p.opened);
            // The test then types one more than BowlersPerTeam, which an existing league refuses
            // with the longer message, restoring the stored text and keeping the focus.
            QVERIFY(p.league.BowlersPerTeam < 9);
            ScriptedPrompter prompter;
            ConfigSession session(p.league, p.session, ConfigStart::Configure);
            frmConfigtv w(session, prompter);
            showActive(w);
            w.tabs()->setCurrentIndex(TabTeams);
            QString stored = child<QLineEdit>(w, "Text2_1")->text();
            type(w, "Text2_1", QString::number(p.league.BowlersPerTeam + 1));
            press(w, "Text2_1", Qt::Key_Return);
            QCOMPARE(prompter.messages(),
                     std::vector<std::string>{
                         oneLine + "\nTo change the number of bowlers on a team, you must\nGo to "
                                   "Edit, Add Remove Teams and Bowlers and Increment\nnumber of "
                                   "bowlers bowling and then return to this screen"});
            QCOMPARE(child<QLineEdit>(w, "Text2_1")->text(), stored);
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(w, "Text2_1"));
        }
    }

    // The Print menu of a league without teams stores the boxes before the report; Exit then
    // takes the stored record back.
    void printInANewLeagueStoresTheBoxesFirst() {
        TempFolder folder;
        League league;
        league.folder = folder.path();
        Session s;
        ScriptedPrompter prompter;
        ConfigSession session(league, s, ConfigStart::Configure);
        int reports = 0;
        int teamsWhilePrinting = -1;
        // The hooks ignore help and, on print, count the reports and record NumTeams at that
        // moment.
        ConfigWindowHooks hooks{[](HelpTopicNo) {},
                                [&](QWidget*) {
                                    ++reports;
                                    teamsWhilePrinting = league.NumTeams;
                                }};
        frmConfigtv w(session, prompter, hooks);
        showActive(w);
        type(w, "Text1_0", "Friday Fours");
        w.findChild<QAction*>("mnuPrintConfig")->trigger();
        QCOMPARE(reports, 1);
        // While printing, the league holds 6 teams and its constants file holds the typed name, so
        // the boxes were stored first.
        QCOMPARE(teamsWhilePrinting, 6);
        QCOMPARE(ReadConstants(folder.path()).constants.LeagueName(), std::string("Friday Fours"));
        // Exit then takes the stored record back: NumTeams returns to 0, and no constants file is
        // left.
        w.findChild<QAction*>("mnuExit")->trigger();
        QVERIFY(!w.result().has_value());
        QCOMPARE(league.NumTeams, 0);
        QVERIFY(!existsInFolder(folder.path(), ConstantsFileName));
    }

    void scheduleOnlyKeepsToTheScheduleTab() {
        PracticeLeague p;
        ScriptedPrompter prompter;
        ConfigSession session(p.league, p.session, ConfigStart::ScheduleOnly);
        frmConfigtv w(session, prompter);
        showActive(w);
        // Schedule-only mode refuses a change of tab with a message and stays on the schedule tab.
        QCOMPARE(w.tabs()->currentIndex(), int(TabSchedule));
        w.tabs()->setCurrentIndex(TabOfficers);
        QCOMPARE(w.tabs()->currentIndex(), int(TabSchedule));
        QCOMPARE(prompter.messages(),
                 std::vector<std::string>{"Only the Lanes Tab is available at this time"});
        snap(w, "frmConfigtv_schedule_only");
    }

    void menusPrintTheReportAndShowHelp() {
        PracticeLeague p;
        ScriptedPrompter prompter;
        ConfigSession session(p.league, p.session, ConfigStart::Configure);
        int helpTopic = 0, reports = 0;
        ConfigWindowHooks hooks{[&](HelpTopicNo topic) { helpTopic = helpTopicNumber(topic); },
                                [&](QWidget*) { ++reports; }};
        frmConfigtv w(session, prompter, hooks);
        showActive(w);
        auto* bar = child<QMenuBar>(w, "MenuBar");
        QStringList captions;
        // Only visible menu titles are compared; mnuWeeks and mnuSwap need only exist.
        for (QAction* a : bar->actions())
            if (a->isVisible()) captions << a->text();
        QCOMPARE(captions, (QStringList{"&Files", "Pri&nt", "H&elp"}));
        QVERIFY(w.findChild<QMenu*>("mnuWeeks"));
        QVERIFY(w.findChild<QMenu*>("mnuSwap"));
        type(w, "Text1_0", "Report League");
        w.findChild<QAction*>("mnuPrintConfig")->trigger();
        QCOMPARE(reports, 1);
        // The report in Screen.Txt carries the typed name on a line ending in CRLF, so the printed
        // values come from the boxes.
        std::string report = bytesOf(p.file("Screen.Txt"));
        QVERIFY(report.find("League Name         Report League\r\n") != std::string::npos);
        child<QPushButton>(w, "cmdHelp")->click();
        // The help hook receives the topic number as helpTopicNumber gives it.
        QCOMPARE(helpTopic, 10800);
        child<QPushButton>(w, "Command7")->click();
        QVERIFY(
            prompter.messages().back().starts_with("Additional options for the number of pins"));
        // Exit leaves without storing and without a question.
        w.findChild<QAction*>("mnuExit")->trigger();
        QVERIFY(!w.isVisible());
        QVERIFY(!w.result().has_value());
        QCOMPARE(p.league.constants.LeagueName(), std::string("Thursday Night Mixed"));
    }

    void openConfigurationReturnsWhatOkDid() {
        PracticeLeague p;
        ScriptedPrompter prompter;
        // The zero-delay timer fires once openConfiguration's modal window is running, finds it as
        // the active modal widget, and clicks its OK.
        QTimer::singleShot(0, [] {
            auto* w = qobject_cast<frmConfigtv*>(QApplication::activeModalWidget());
            QVERIFY(w);
            QCOMPARE(w->tabs()->currentIndex(), int(TabSchedule));
            snap(*w, "frmConfigtv_schedule");
            child<QPushButton>(*w, "cmdOK")->click();
        });
        std::optional<ConfigResult> r =
            openConfiguration(nullptr, p.league, p.session, prompter, ConfigStart::Schedule);
        QVERIFY(r.has_value());
        QVERIFY(!r->dataChanged);
        QVERIFY(!r->treasurerOnlyChanged);
    }
};

QTEST_MAIN(ConfigWindowTest)
#include "ConfigWindowTest.moc"
