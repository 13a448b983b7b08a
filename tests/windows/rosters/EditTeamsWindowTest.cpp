// The roster editor window: typing into the grids with the keyboard, OK and Cancel, on the
// offscreen platform. With TOLVANE_SCREENSHOTS naming a folder the window is saved as a picture.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QtTest>

#include "rosters/windows/frmEditTeams.h"
#include "rosters/windows/frmFindTeamBowler.h"
#include "session/windows/HelpWindow.h"
#include "store/LeagueRecords.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"
#include "support/WindowScript.h"

using namespace tolvane;
using tolvane::test::child;
using tolvane::test::LeagueBuilder;
using tolvane::test::ScriptedPrompter;
using tolvane::test::snap;
using tolvane::test::TempFolder;
using BL = BowlerLine;
using TL = TeamLine;

namespace {

// Builds the league most tests share: two teams of two positions and one sub, three games a
// session, and names proper-cased as they are typed. The first person's 2870 pins in 30 games give
// the 95.66 average. A game of 200 typed later makes the total 3070. The constants are written to
// the folder so that later byte comparisons and ReadConstants start from this state.
League makeLeague(const TempFolder& folder) {
    League league = LeagueBuilder(folder.path()).teams(2, 2).sub({"Ann", "Sub", 2, 140}).build();
    league.constants.setGamesPerSession(3);
    league.constants.setAutoProperCase(1);
    league.Bowlers(1, 1)[BL::CurAvg] = 95.66f;
    league.Bowlers(1, 1)[BL::TotalPins] = 2870;
    league.Bowlers(1, 1)[BL::Games] = 30;
    // WriteConstants returns an empty result on success. Anything else stops the run at once,
    // since every test depends on these constants being on disk.
    if (!WriteConstants(folder.path(), league.constants).empty()) qFatal("constants not written");
    return league;
}

// Returns the whole file as a string, or "?" when it cannot be read. Tests compare these snapshots
// before and after an action to prove that nothing was written.
std::string bytes(const TempFolder& folder, const char* name) {
    return readWholeFile(folder.path() / name).value_or("?");
}

// Keys go where a user's would: to the widget with the focus.
void type(const QString& text) {
    // The focus widget is looked up again for every character, because a key can move the focus.
    // The team page, for one, beeps at a key it refuses and passes the focus to the next box, so
    // the rest of the text must follow it there.
    for (QChar c : text) {
        QWidget* target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, c.toLatin1());
    }
}
void press(Qt::Key key) {
    // If nothing has the focus, QVERIFY returns from this helper without pressing the key. The
    // failure is recorded for the running test.
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, key);
    QCoreApplication::processEvents(); // an editor stores its text on Enter through the queue
}

// The three grids are named MSFlexGrid1 to MSFlexGrid3 and are counted from 1. Grid n sits on tab
// n - 1 of SSTab1.
QTableView* grid(QWidget& w, int n) {
    return child<QTableView>(w, QString("MSFlexGrid%1").arg(n));
}

// Shows the tab first so its grid is the visible one. The grid gets the focus before its current
// cell is set, so the keys that follow reach that cell and not a widget focused earlier.
void goTo(QWidget& w, int tab, int row, int col) {
    child<QTabWidget>(w, "SSTab1")->setCurrentIndex(tab);
    QTableView* g = grid(w, tab + 1);
    g->setFocus();
    g->setCurrentIndex(g->model()->index(row, col));
}

} // namespace

// Each slot builds its own TempFolder, League, Session and ScriptedPrompter, so no test sees
// another's files or answers. The help setup in initTestCase is the one thing shared. Prompts are
// answered ahead of time through prompter.answer, and a window closed with reject while it holds
// edits needs a Yes queued first.
class EditTeamsWindowTest : public QObject {
    Q_OBJECT

private:
    // Types a team game, a bowler game and a person's first name and address.
    void typeEdits(frmEditTeams& w) {
        // Row 0 of the teams grid is the first team, and column 3 is its first game.
        goTo(w, 0, 0, 3);
        type("180");
        press(Qt::Key_Return);
        QCOMPARE(grid(w, 1)->currentIndex().column(), 4); // Enter moved one cell right
        // Row 0 of the bowlers grid is team 1's heading, so the first person is row 1.
        goTo(w, 1, 1, 7);                                 // team 1, position 1
        type("200");
        // Tab leaves the cell, which stores the 200 just as Enter would.
        press(Qt::Key_Tab);
        // Row 0 of the names grid is the first person, and column 2 is the first name. With proper
        // case on, "carol" is stored as "Carol".
        goTo(w, 2, 0, 2);
        type("carol");
        press(Qt::Key_Return);
        QCOMPARE(grid(w, 3)->currentIndex().column(), 3);
        // Column 7 of the names grid is the first address line. "12 elm st" is stored proper-cased
        // as "12 Elm St".
        goTo(w, 2, 0, 7);
        type("12 elm st");
        press(Qt::Key_Return);
    }

private slots:
    // Points the help system at the shared help folder once for the whole run, so the Help test
    // finds real pages.
    void initTestCase() { InitHelp(TOLVANE_SHARE_DIR "/help", nullptr); }

    // The tool bar's Help opens the editor's own page.
    void helpOpensTheEditorsPage() {
        // The window is never shown. Triggering the tool bar action on the constructed window is
        // enough to open the help.
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        ScriptedPrompter prompter;
        frmEditTeams w(league, session, prompter, RosterStart{});
        child<QAction>(w, "tbHelp")->trigger();
        // The topic number and the page text are both checked, so a wrong topic that happens to
        // load some page still fails.
        QCOMPARE(helpWindow()->currentTopic(), 10900);
        QVERIFY(helpWindow()
                    ->findChild<QTextBrowser*>("HelpPage")
                    ->toPlainText()
                    .contains("Team and bowler editor"));
        // The help window outlives this editor and is closed so it is not left open for the tests
        // after this one.
        helpWindow()->close();
    }

    void typedValuesAreStoredOnOk() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        ScriptedPrompter prompter;
        frmEditTeams w(league, session, prompter, RosterStart{});
        w.show();
        // Key clicks go to QApplication::focusWidget(), which is only set once the window is
        // active. Every typing test therefore waits for activation first.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.windowTitle(), QString("Edit Teams Bowlers and Subs"));
        typeEdits(w);
        snap(w, "frmEditTeams");
        // Column 9 of the teams grid already shows 180 before OK. The grid recomputes what it
        // shows as cells are typed, while the league itself is only written on OK.
        QCOMPARE(grid(w, 1)->model()->index(0, 9).data().toString(), QString("180"));
        // Column 13 of the bowlers grid shows the 200 typed into column 7. The first name typed on
        // the names tab also shows in the bowlers grid's name column.
        QCOMPARE(grid(w, 2)->model()->index(1, 13).data().toString(), QString("200"));
        QCOMPARE(grid(w, 2)->model()->index(1, 1).data().toString(), QString("Carol 1-1"));

        // Command1 is OK. It closes the window, marks the session changed and copies the edits
        // into the league and the people file.
        QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(w.committed());
        QVERIFY(session.DataChanged);
        QCOMPARE(league.Teams[1][TL::Game1], 180.0f);
        QCOMPARE(league.Teams[1][TL::ScrSeries], 180.0f);
        QCOMPARE(league.Bowlers(1, 1)[BL::Game1], 200.0f);
        // 2870 pins before plus the 200 typed gives 3070.
        QCOMPARE(league.Bowlers(1, 1)[BL::TotalPins], 3070.0f);
        QCOMPARE(league.Bowlers(1, 1)[BL::CurAvg], 102.0f); // 3070 pins in 30 games, whole pins
        // GetBowlerRec reads record 1 back from the folder, which proves the name and address
        // reached the file and not only the window.
        BowlrRec person = GetBowlerRec(folder.path(), 1);
        QCOMPARE(QString::fromStdString(person.FirstName()), QString("Carol"));
        QCOMPARE(QString::fromStdString(person.Address1()), QString("12 Elm St"));
        // Reopened, the editor shows what was stored.
        frmEditTeams again(league, session, prompter, RosterStart{2, 2});
        QCOMPARE(grid(again, 3)->model()->index(0, 7).data().toString(), QString("12 Elm St"));
        // An OK with nothing to confirm asks nothing.
        QVERIFY(prompter.shown().empty());
    }

    void cancelStoresNothing() {
        TempFolder folder;
        League league = makeLeague(folder);
        // Copies of the league and of the three files are taken before the window opens. After
        // Cancel, every one of them must match again.
        const League before = league;
        const std::string constants = bytes(folder, ConstantsFileName),
                          teams = bytes(folder, TeamFileName),
                          people = bytes(folder, BowlerFileName);
        Session session;
        ScriptedPrompter prompter;
        frmEditTeams w(league, session, prompter, RosterStart{});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        typeEdits(w);
        // Row 1, column 17 of the names grid is the second person's fees, which Space toggles
        // rather than opens for typing.
        goTo(w, 2, 1, 17);
        press(Qt::Key_Space); // fees: a toggle column
        QCOMPARE(grid(w, 3)->currentIndex().data().toString(), QString("Paid in this league"));
        // The check box and the options menu entry change state outside the grids. This shows that
        // Cancel discards those changes too.
        child<QCheckBox>(w, "Check1")->setChecked(true);
        w.findChild<QAction*>("mnuOptions_0")->trigger();

        // Escape on a grid writes nothing and keeps the window open.
        grid(w, 3)->setFocus();
        press(Qt::Key_Escape);
        QVERIFY(w.isVisible());

        // The first Cancel is answered No: the window stays open with its edits. The second is
        // answered Yes and the window closes.
        prompter.answer(Answer::No);
        QTest::mouseClick(child<QPushButton>(w, "Command2"), Qt::LeftButton);
        QVERIFY(w.isVisible());
        prompter.answer(Answer::Yes);
        QTest::mouseClick(child<QPushButton>(w, "Command2"), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        // Exactly two prompts are expected, one per Cancel click. The second one's text and title
        // are checked.
        QCOMPARE(prompter.shown().size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(prompter.shown()[1].text),
                 QString("Do you really want to exit without saving?"));
        QCOMPARE(QString::fromStdString(prompter.shown()[1].title),
                 QString("Edit Teams Bowlers and Subs"));

        // Neither the commit flag, nor the session, nor any file, nor the league may show a trace
        // of the edits.
        QVERIFY(!w.committed());
        QVERIFY(!session.DataChanged);
        QVERIFY(bytes(folder, ConstantsFileName) == constants);
        QVERIFY(bytes(folder, TeamFileName) == teams);
        QVERIFY(bytes(folder, BowlerFileName) == people);
        QVERIFY(league.Teams == before.Teams);
        QVERIFY(league.Bowlers(1, 1) == before.Bowlers(1, 1));
    }

    // OK whose record write fails says so and keeps the window open with the edits; nothing is
    // stored and the week is not marked changed. OK succeeds once the file can be written.
    void failedOkKeepsTheWindowOpenAndTheLeagueAsItWas() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        ScriptedPrompter prompter;
        frmEditTeams w(league, session, prompter, RosterStart{});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        typeEdits(w);
        // The copy is taken after typing, so it also shows that typing alone leaves the league
        // untouched until OK.
        const League before = league;
        const std::string people = bytes(folder, BowlerFileName);
        // The people file is moved aside and a folder takes its name. Writing the record file then
        // fails while reading the constants and teams still works.
        fs::rename(folder.path() / BowlerFileName, folder.path() / "people.keep");
        fs::create_directory(folder.path() / BowlerFileName); // cannot be written as a file

        QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        QVERIFY(w.isVisible());
        QVERIFY(!w.committed());
        QVERIFY(!session.DataChanged);
        QVERIFY(league.Teams == before.Teams);
        QVERIFY(league.Bowlers(1, 1) == before.Bowlers(1, 1));
        // One message is shown for the failed write, and it names the file that could not be
        // written.
        QCOMPARE(prompter.shown().size(), std::size_t(1));
        QVERIFY(prompter.shown()[0].text.find("BowlrRec.Tvk") != std::string::npos);

        // The folder is removed and the original file is put back unchanged. The check that
        // follows confirms this before OK is tried again.
        fs::remove(folder.path() / BowlerFileName);
        fs::rename(folder.path() / "people.keep", folder.path() / BowlerFileName);
        QVERIFY(bytes(folder, BowlerFileName) == people);
        // The second OK works from the same window, so the edits typed before the failure were
        // kept and are stored now.
        QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(w.committed());
        QVERIFY(session.DataChanged);
        QCOMPARE(league.Teams[1][TL::Game1], 180.0f);
        QCOMPARE(QString::fromStdString(GetBowlerRec(folder.path(), 1).Address1()),
                 QString("12 Elm St"));
    }

    void keysTheColumnDoesNotTakeBeep() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        ScriptedPrompter prompter;
        // The code given opens the window on the teams grid at column 3, a game column, as the
        // comparison below confirms.
        frmEditTeams w(league, session, prompter, rosterStartFromCode(103));
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(grid(w, 1)->currentIndex().column(), 3);
        type("x");
        QCOMPARE(prompter.beeps(), 1);
        // Only the x beeps. The digits on either side are kept, so the cell ends up holding 15 and
        // the beep count rises by one, to 2.
        type("1x5");
        QCOMPARE(prompter.beeps(), 2);
        press(Qt::Key_Return);
        QCOMPARE(grid(w, 1)->model()->index(0, 3).data().toString(), QString("15"));
        // A team name takes thirty characters and no more.
        goTo(w, 0, 0, 1);
        // Thirty-one characters are typed, but only thirty are kept. Proper case capitalises the
        // first, giving "A" followed by 29 lowercase letters.
        type(QString(31, 'a'));
        press(Qt::Key_Return);
        QCOMPARE(grid(w, 1)->model()->index(0, 1).data().toString(), "A" + QString(29, 'a'));
        // The bowler grid's names are edited on the names tab.
        goTo(w, 1, 1, 1);
        type("a");
        QCOMPARE(QString::fromStdString(prompter.messages().back()),
                 QString("You must edit the bowler's names in the name and address database, "
                         "the next tab over"));
        // The window holds edits, so reject asks whether to exit without saving. The queued Yes
        // lets it close.
        prompter.answer(Answer::Yes);
        w.reject();
    }

    void opensWhereTheCallerAsks() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        ScriptedPrompter prompter;
        struct Case {
            int code, tab, column;
        };
        // Each code is paired with the tab and current column it must open on. The windows are
        // built without being shown, since the start position is set during construction.
        for (Case c : {Case{0, 0, 1}, Case{26, 2, 2}, Case{207, 1, 7}, Case{309, 2, 9}}) {
            frmEditTeams w(league, session, prompter, rosterStartFromCode(c.code));
            auto* tabs = child<QTabWidget>(w, "SSTab1");
            QCOMPARE(tabs->currentIndex(), c.tab);
            QCOMPARE(grid(w, c.tab + 1)->currentIndex().column(), c.column);
            // Sorting and printing belong to the names tab.
            QCOMPARE(w.findChild<QAction*>("tbAscending")->isEnabled(), c.tab == 2);
            // Check1 is disabled only on the teams tab.
            QCOMPARE(child<QCheckBox>(w, "Check1")->isEnabled(), c.tab != 0);
            // The page tab, index 3, stays enabled wherever the window opens.
            QVERIFY(tabs->isTabEnabled(3));
        }
    }

    void printoutsGoToTheReportWindow() {
        TempFolder folder;
        League league = makeLeague(folder);
        const std::string constants = bytes(folder, ConstantsFileName);
        Session session;
        ScriptedPrompter prompter;
        // The window opens on the names tab, where printing is enabled.
        frmEditTeams w(league, session, prompter, rosterStartFromCode(26));
        int shown = 0;
        // The report window is replaced by a counter, so each printout that reaches it adds one.
        w.setShowReport([&] { ++shown; });
        QVERIFY(w.findChild<QAction*>("tbPrint")->isEnabled());

        // The listing with social security numbers asks first.
        prompter.answer(Answer::No);
        // This listing includes social security numbers and asks first. With No queued, nothing
        // reaches the report window.
        w.findChild<QAction*>("mnuPrintItem_5")->trigger();
        QCOMPARE(shown, 0);
        w.findChild<QAction*>("mnuPrintItem_6")->trigger();
        QCOMPARE(shown, 1);
        // The listing is written to Screen.Txt in the league folder before the report window is
        // called. Its text is read back to check its content, including that no social security
        // column appears.
        std::string text = bytes(folder, "Screen.Txt");
        QVERIFY(text.find("  1 Bowler 1-1") != std::string::npos);
        QVERIFY(text.find("SS Number") == std::string::npos);

        // The top lines typed for a label are kept by the session and stored only on OK.
        prompter.answerInput("4");
        w.findChild<QAction*>("mnuPrintItem_2")->trigger();
        QCOMPARE(shown, 2);
        // Printing the label leaves the constants file unchanged. Only the accept that follows
        // writes the 4 into it.
        QVERIFY(bytes(folder, ConstantsFileName) == constants);
        w.accept();
        QCOMPARE(int(ReadConstants(folder.path()).constants.LabelTopLines5159()), 4);
        // Every answer queued in this test has been used. A prompt that was expected but never
        // shown would fail here.
        QVERIFY(prompter.allAnswered());
    }

    void enterGoesOnToTheNextGrid() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        ScriptedPrompter prompter;
        // The start position puts the window on the teams grid at column 29.
        frmEditTeams w(league, session, prompter, RosterStart{0, 29});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* tabs = child<QTabWidget>(w, "SSTab1");
        // Row 1 is the second and last team.
        goTo(w, 0, 1, 23); // the last team's last visible column (handicap games are shown)
        // These Enters move past the team grid's last cell and carry on into the bowlers grid,
        // with nothing typed on the way.
        for (int i = 0; i < 4; ++i)
            press(Qt::Key_Return);
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(grid(w, 2)->currentIndex().row(), 1);    // the first person, not the heading
        QCOMPARE(grid(w, 2)->currentIndex().column(), 7); // the first game
        // Enter without typing moves the cell but stores nothing, so the model stays unchanged.
        QVERIFY(!w.model().changed());
        prompter.answer(Answer::Yes);
        w.reject();
    }

    void teamPageEditsOneTeamAtATime() {
        TempFolder folder;
        League league = makeLeague(folder);
        // Team 2's scratch pins start at 5000 so the running total can be checked.
        league.Teams[2][TL::PinsScr] = 5000;
        Session session;
        ScriptedPrompter prompter;
        frmEditTeams w(league, session, prompter, RosterStart{});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* tabs = child<QTabWidget>(w, "SSTab1");
        // Index 3 of SSTab1 is the page tab. Inside it, SSTab2 holds the team page (0), the bowler
        // page (1) and the sanction-card page (2).
        tabs->setCurrentIndex(3);
        auto* inner = child<QTabWidget>(w, "SSTab2");
        QVERIFY(inner->isTabEnabled(1));
        QVERIFY(inner->isTabEnabled(2));
        // Command3 steps back and Command4 steps forward, and Label4 shows the team number. With
        // two teams, one Next reaches team 2 and disables Next.
        QVERIFY(!child<QPushButton>(w, "Command3")->isEnabled()); // Back at the first team
        QTest::mouseClick(child<QPushButton>(w, "Command4"), Qt::LeftButton);
        QCOMPARE(child<QLabel>(w, "Label4")->text(), QString("2"));
        QVERIFY(!child<QPushButton>(w, "Command4")->isEnabled()); // Next at the last team
        // The league plays three games a session, so the fourth game box, Text4_3, is hidden.
        QVERIFY(!child<QLineEdit>(w, "Text4_3")->isVisible());    // a fourth game is not bowled

        auto* game1 = child<QLineEdit>(w, "Text4_0");
        game1->setFocus();
        // selectAll makes the typed digits replace the box's current value instead of adding to
        // it.
        game1->selectAll();
        type("210");
        press(Qt::Key_Return);
        QVERIFY(child<QLineEdit>(w, "Text4_1")->hasFocus());
        QCOMPARE(child<QLineEdit>(w, "Text4_6")->text(), QString("210"));  // series
        // The scratch total adds the new series to the 5000 already there: 5000 + 210 = 5210.
        QCOMPARE(child<QLineEdit>(w, "Text4_7")->text(), QString("5210")); // scratch total
        type("x"); // a key the page does not take beeps and moves on
        QCOMPARE(prompter.beeps(), 1);
        QVERIFY(child<QLineEdit>(w, "Text4_2")->hasFocus());
        // The teams grid shows what the page stored.
        QCOMPARE(grid(w, 1)->model()->index(1, 3).data().toString(), QString("210"));
        // A box still being typed in is stored by the tool bar's Exit (a button without focus).
        auto* game2 = child<QLineEdit>(w, "Text4_1");
        game2->setFocus();
        game2->selectAll();
        type("150");
        // tbExit is a tool bar action and does not take the focus. The 150 still in Text4_1 must
        // therefore be stored by the exit itself before the window commits.
        w.findChild<QAction*>("tbExit")->trigger();
        QVERIFY(w.committed());
        QCOMPARE(league.Teams[2][TL::Game2], 150.0f);
        QCOMPARE(league.Teams[2][TL::Game1], 210.0f);
        // The series is 210 + 150 = 360, and 5000 + 360 = 5360.
        QCOMPARE(league.Teams[2][TL::PinsScr], 5360.0f); // 5000 and a series of 360
        // Only team 2 was edited, so team 1's first game stays at 0.
        QCOMPARE(league.Teams[1][TL::Game1], 0.0f);
    }

    void bowlerPageRecomputesAndSetsFlags() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        ScriptedPrompter prompter;
        frmEditTeams w(league, session, prompter, RosterStart{});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        child<QTabWidget>(w, "SSTab1")->setCurrentIndex(3);
        child<QTabWidget>(w, "SSTab2")->setCurrentIndex(1);
        // The bowler page opens on record 1, shown as four digits.
        QCOMPARE(child<QLabel>(w, "Label5")->text(), QString("0001"));
        QVERIFY(child<QRadioButton>(w, "Option2_0")->isChecked()); // Bowler 1-1 is a man
        // Check3 stays disabled while the person is marked a man, and becomes enabled once female
        // is chosen.
        QVERIFY(!child<QCheckBox>(w, "Check3")->isEnabled());

        auto* game1 = child<QLineEdit>(w, "Text5_0");
        game1->setFocus();
        game1->selectAll();
        // The keys arrive one at a time, so 2, 0, 0 are kept and the x is dropped, leaving 200.
        type("2x00"); // "x" beeps and is dropped
        press(Qt::Key_Return);
        QCOMPARE(prompter.beeps(), 1);
        QCOMPARE(child<QLineEdit>(w, "Text5_6")->text(), QString("200"));  // series
        // 2870 + 200 = 3070 total pins. 3070 over 30 games is 102.33, shown as a whole 102.
        QCOMPARE(child<QLineEdit>(w, "Text5_7")->text(), QString("3070")); // total pins
        QCOMPARE(child<QLineEdit>(w, "Text5_11")->text(), QString("102")); // average
        QCOMPARE(child<QLineEdit>(w, "Text5_12")->text(), QString("78"));  // handicap

        // An average typed gives the handicap of the league's rule.
        auto* average = child<QLineEdit>(w, "Text5_11");
        average->setFocus();
        average->selectAll();
        type("150");
        press(Qt::Key_Return);
        // The handicap is recomputed from the typed average as soon as Enter stores it, before
        // anything is saved.
        QCOMPARE(child<QLineEdit>(w, "Text5_12")->text(), QString("40"));

        // Option1_1 is stored as an AvgMode of 2, and Option2_1 as a SexCode of 2, as the checks
        // after accept show.
        child<QRadioButton>(w, "Option1_1")->setChecked(true); // keep the average
        child<QRadioButton>(w, "Option2_1")->setChecked(true); // female
        QVERIFY(child<QCheckBox>(w, "Check3")->isEnabled());
        child<QCheckBox>(w, "Check6")->setChecked(true); // team captain
        // Column 36 of the bowlers grid shows the sex code, padded to three characters.
        QCOMPARE(grid(w, 2)->model()->index(1, 36).data().toString(), QString("  F"));
        w.accept();

        // The reference is taken after accept, so these figures are what the window stored into
        // the league.
        const BowlerLine& b = league.Bowlers(1, 1);
        QCOMPARE(b[BL::Game1], 200.0f);
        QCOMPARE(b[BL::TotalPins], 3070.0f);
        QCOMPARE(b[BL::CurAvg], 150.0f);
        QCOMPARE(b[BL::CurHcp], 40.0f);
        QCOMPARE(b[BL::AvgMode], 2.0f);
        QCOMPARE(b[BL::SexCode], 2.0f);
        BowlrRec person = GetBowlerRec(folder.path(), 1);
        QCOMPARE(int(person.Captain()), 1);
        QCOMPARE(int(person.SexCode()), 2);
    }

    void sanctionCardPageWritesIntoTheNamesGrid() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        ScriptedPrompter prompter;
        frmEditTeams w(league, session, prompter, RosterStart{});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        child<QTabWidget>(w, "SSTab1")->setCurrentIndex(3);
        child<QTabWidget>(w, "SSTab2")->setCurrentIndex(2);
        // The sanction-card page starts on the first person, so its first-name box shows the
        // builder's "Bowler".
        auto* first = child<QLineEdit>(w, "Text6_1");
        QCOMPARE(first->text(), QString("Bowler"));
        first->setFocus();
        first->selectAll();
        type("dana");
        auto* ss = child<QLineEdit>(w, "Text6_10");
        // Moving the focus away from the first-name box stores "dana". No Enter is needed.
        ss->setFocus(); // leaving the first-name box stores it
        // home(false) puts the cursor at the start without selecting, so the nine digits are typed
        // in from the left.
        ss->home(false);
        type("123456789");
        // Page Down stores the number and moves to the second person, whose number Text6_0 then
        // shows.
        press(Qt::Key_PageDown); // stores the number and steps to the next person
        QCOMPARE(child<QLineEdit>(w, "Text6_0")->text(), QString("1-2"));
        // This fee choice applies to the person now shown, the second one. It is stored as
        // FeesPaidIn 2 in record 2.
        child<QRadioButton>(w, "Option3_1")->setChecked(true); // fees paid in another league

        QAbstractItemModel* names = grid(w, 3)->model();
        QCOMPARE(names->index(0, 1).data().toString(), QString("Dana 1-1"));
        // The names grid masks all but the last four digits. The full number goes to the file with
        // dashes, as 123-45-6789.
        QCOMPARE(names->index(0, 12).data().toString(), QString("***-**-6789"));
        QCOMPARE(grid(w, 2)->model()->index(1, 1).data().toString(), QString("Dana 1-1"));
        QCOMPARE(names->index(1, 17).data().toString(), QString("In another league"));
        w.accept();
        BowlrRec one = GetBowlerRec(folder.path(), 1), two = GetBowlerRec(folder.path(), 2);
        QCOMPARE(QString::fromStdString(one.FirstName()), QString("Dana"));
        QCOMPARE(QString::fromStdString(one.SsNumber()), QString("123-45-6789"));
        QCOMPARE(int(two.FeesPaidIn()), 2);
    }

    void findMovesToTheTeamOrPerson() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        ScriptedPrompter prompter;
        frmEditTeams w(league, session, prompter, rosterStartFromCode(26));
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* tabs = child<QTabWidget>(w, "SSTab1");
        // Returns a script step that picks one row in the find window's list and accepts. The find
        // window is modal, so the step runs while tbFind's trigger is still in progress.
        auto pick = [](int row) {
            return [row](frmFindTeamBowler& find) {
                child<QListWidget>(find, "List1")->setCurrentRow(row);
                find.accept();
            };
        };
        {
            tolvane::test::WindowScript script;
            script.then<frmFindTeamBowler>(pick(6)); // the sub: found on the names tab
            w.findChild<QAction*>("tbFind")->trigger();
            // The script is done only if the find window actually opened and the step ran.
            QVERIFY(script.done());
        }
        QCOMPARE(tabs->currentIndex(), 2);
        // The names grid has two teams times two positions before the sub, so the sub's row is 4.
        QCOMPARE(grid(w, 3)->currentIndex().row(), 4);
        {
            tolvane::test::WindowScript script;
            script.then<frmFindTeamBowler>(pick(1)); // team 2: the teams tab
            w.findChild<QAction*>("tbFind")->trigger();
            QVERIFY(script.done());
        }
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(grid(w, 1)->currentIndex().row(), 1);
        {
            tolvane::test::WindowScript script;
            // Rejecting the find window must leave the tab and the current row where they were.
            script.then<frmFindTeamBowler>([](frmFindTeamBowler& find) { find.reject(); });
            w.findChild<QAction*>("tbFind")->trigger();
            QVERIFY(script.done());
        }
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(grid(w, 1)->currentIndex().row(), 1);
        prompter.answer(Answer::Yes);
        w.reject();
    }

    void cityIsCompletedFromTheOtherRows() {
        TempFolder folder;
        League league = makeLeague(folder);
        // Another person's record is given a city, state and zip code. The city typed later is
        // completed from this row.
        BowlrRec other = GetBowlerRec(folder.path(), 3);
        other.setCity("Springfield");
        other.setState("IL");
        other.setZipCode("62701");
        // PutBowlerRec returns an empty result on success.
        QVERIFY(PutBowlerRec(folder.path(), 3, other).empty());
        Session session;
        ScriptedPrompter prompter;
        // The window opens on the names tab at column 9, the city.
        frmEditTeams w(league, session, prompter, RosterStart{2, 9});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        grid(w, 3)->setFocus();
        // The grid already has the focus on the city cell, so "spr" opens the editor there. Enter
        // completes it from the other row, and that row's state and zip fill columns 10 and 11.
        type("spr");
        press(Qt::Key_Return);
        QAbstractItemModel* names = grid(w, 3)->model();
        QCOMPARE(names->index(0, 9).data().toString(), QString("Springfield"));
        QCOMPARE(names->index(0, 10).data().toString(), QString("IL"));
        QCOMPARE(names->index(0, 11).data().toString(), QString("62701"));
        prompter.answer(Answer::Yes);
        w.reject();
    }

    // A full-size league: every team, person and sub has its row; the time it took is printed.
    void opensOnAFullLeague() {
        TempFolder folder;
        LeagueBuilder builder(folder.path());
        builder.teams(MaxTeams, MaxPositions);
        // Every sub slot is filled, so each grid reaches its largest row count.
        for (int s = 0; s < MaxSubs; ++s)
            builder.sub({"Sub", std::to_string(s), 1, 140});
        League league = builder.build();
        Session session;
        ScriptedPrompter prompter;
        QElapsedTimer timer;
        timer.start();
        frmEditTeams w(league, session, prompter, RosterStart{});
        w.show();
        QCoreApplication::processEvents();
        // The time is printed for reading only. No limit is asserted on it.
        qInfo("the editor opened on a full league in %lld ms", timer.elapsed());
        QCOMPARE(grid(w, 1)->model()->rowCount(), MaxTeams);
        // Each team takes one heading row and one row per position. One more row stands outside
        // the team blocks, and each sub has a row.
        QCOMPARE(grid(w, 2)->model()->rowCount(), MaxTeams * (MaxPositions + 1) + 1 + MaxSubs);
        // The names grid has no headings: one row per team position, and one per sub.
        QCOMPARE(grid(w, 3)->model()->rowCount(), MaxTeams * MaxPositions + MaxSubs);
    }

    // Every column is as wide as what it shows: no number or name is cut short ("132...") in
    // any grid, and a longer text typed widens its column.
    void columnsAreSizedToTheirContents() {
        TempFolder folder;
        League league = makeLeague(folder);
        // Five-digit pin totals give the widest figures these columns are likely to hold.
        league.Teams[1][TL::PinsScr] = 13245;
        league.Teams[1][TL::PinsHcp] = 20318;
        league.Bowlers(1, 1)[BL::TotalPins] = 13270;
        Session session;
        ScriptedPrompter prompter;
        frmEditTeams w(league, session, prompter, RosterStart{});
        w.show();
        // Column widths and font metrics only need the window to be exposed, not active, since
        // nothing is typed until the end.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto fits = [](QTableView* g, int row, int col) {
            // Room is left for the focus frame's margin plus one pixel on each side of the text.
            const int margin =
                2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
            const QString text = g->model()->index(row, col).data().toString();
            return g->fontMetrics().horizontalAdvance(text) + margin <= g->columnWidth(col);
        };
        for (int n = 1; n <= 3; ++n) {
            QTableView* g = grid(w, n);
            for (int col = 0; col < g->model()->columnCount(); ++col) {
                // Hidden columns are skipped. Their width says nothing about what the user sees.
                if (g->isColumnHidden(col)) continue;
                for (int row = 0; row < g->model()->rowCount(); ++row)
                    QVERIFY2(fits(g, row, col),
                             qPrintable(QString("grid %1 row %2 column %3: \"%4\"")
                                            .arg(n)
                                            .arg(row)
                                            .arg(col)
                                            .arg(g->model()->index(row, col).data().toString())));
            }
        }
        goTo(w, 2, 0, 7);
        // The address is far longer than the column's starting width. After Enter the column must
        // have grown to fit it.
        type("1234 Long Boulevard Of The Bowlers");
        press(Qt::Key_Return);
        QVERIFY(fits(grid(w, 3), 0, 7));
    }

    // The record number and name columns stay put while the rest scroll sideways; the keyboard
    // moves across them and types into them as into any other cell.
    void frozenColumnsStayPutAndTakeTheKeyboard() {
        TempFolder folder;
        // Twelve teams of five in a 640 by 420 window give both grids more columns and rows than
        // fit on screen, so both scroll bars are in use.
        League league = LeagueBuilder(folder.path()).teams(12, 5).build();
        league.constants.setAutoProperCase(1);
        Session session;
        ScriptedPrompter prompter;
        frmEditTeams w(league, session, prompter, RosterStart{0, 1});
        w.resize(640, 420);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTableView* teams = grid(w, 1);
        // FrozenColumns is a second view placed over the grid's left edge. It shows columns 0 and
        // 1 and hides the rest.
        auto* frozen = teams->findChild<QTableView*>("FrozenColumns");
        QVERIFY(frozen && frozen->isVisible());
        QVERIFY(!frozen->isColumnHidden(0) && !frozen->isColumnHidden(1));
        QVERIFY(frozen->isColumnHidden(3));
        const int edge = frozen->columnWidth(0) + frozen->columnWidth(1);
        // Its width equals its two visible columns exactly, so it covers nothing else. edge is
        // where the scrolling cells must begin.
        QCOMPARE(frozen->width(), edge);

        // Right to the last column: the grid scrolls, the frozen columns do not.
        const int frozenX = frozen->x();
        // Forty presses are more than the number of columns, so the cursor ends on the last one.
        for (int i = 0; i < 40; ++i)
            press(Qt::Key_Right);
        QVERIFY(teams->horizontalScrollBar()->value() > 0);
        snap(w, "frmEditTeamsScrolled");
        QCOMPARE(frozen->x(), frozenX);
        // The current cell is never drawn beneath the frozen view.
        QVERIFY(teams->visualRect(teams->currentIndex()).left() >= edge);
        // Back left to the name: the current cell is the frozen one, and typing edits it there.
        for (int i = 0; i < 40 && teams->currentIndex().column() > 1; ++i)
            press(Qt::Key_Left);
        QCOMPARE(teams->currentIndex().column(), 1);
        type("zed");
        // The name's editor opens in the frozen view, over the cell the user sees.
        QVERIFY(frozen->indexWidget(teams->currentIndex()) != nullptr);
        press(Qt::Key_Return);
        QCOMPARE(teams->model()->index(0, 1).data().toString(), QString("Zed"));
        QCOMPARE(teams->currentIndex().column(), 3); // Enter moved on past the hidden column
        QVERIFY(teams->hasFocus());
        // Column 3 lies just right of the frozen columns. It must be scrolled into view past edge,
        // not left beneath them.
        QVERIFY(teams->visualRect(teams->currentIndex()).left() >= edge); // not under them
        // A game cell scrolled off to the left comes back beside the frozen columns.
        teams->horizontalScrollBar()->setValue(teams->horizontalScrollBar()->maximum());
        // With the grid scrolled fully right, choosing column 4 scrolls back until the cell starts
        // at or after edge.
        teams->setCurrentIndex(teams->model()->index(0, 4));
        QVERIFY(teams->visualRect(teams->currentIndex()).left() >= edge);

        // The rows of both views move together.
        goTo(w, 1, 0, 7);
        QTableView* bowlers = grid(w, 2);
        auto* frozenBowlers = bowlers->findChild<QTableView*>("FrozenColumns");
        // Sixty Downs run past the visible rows of the bowlers grid.
        for (int i = 0; i < 60; ++i)
            press(Qt::Key_Down);
        QVERIFY(bowlers->verticalScrollBar()->value() > 0);
        QCOMPARE(frozenBowlers->verticalScrollBar()->value(),
                 bowlers->verticalScrollBar()->value());
        const QModelIndex last = bowlers->currentIndex();
        // The frozen view's name cell and the main cell in the same row share one top, so the rows
        // line up.
        QCOMPARE(frozenBowlers->visualRect(last.siblingAtColumn(1)).top(),
                 bowlers->visualRect(last).top());
        QCOMPARE(frozenBowlers->currentIndex(), last); // one selection for both

        w.accept();
        // The name typed in the frozen column reaches team record 1 in the file, proper-cased.
        QCOMPARE(QString::fromStdString(GetTeamRec(folder.path(), 1).TeamName()), QString("Zed"));
    }

    // A click on a person's number or name in the bowlers grid says where names are edited; a
    // click anywhere else, or on a team heading, does not.
    void clickOnABowlerNameSaysWhereToEditIt() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        ScriptedPrompter prompter;
        // The window opens on the bowlers tab at column 7, a game.
        frmEditTeams w(league, session, prompter, RosterStart{1, 7});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTableView* bowlers = grid(w, 2);
        auto* frozen = bowlers->findChild<QTableView*>("FrozenColumns");
        // Clicks go to the view's viewport at the cell's center, where a mouse would land. Columns
        // 0 and 1 are clicked through the frozen view, since that is the one drawn there.
        auto click = [](QTableView* view, const QModelIndex& at) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(at).center());
        };
        QAbstractItemModel* m = bowlers->model();
        click(frozen, m->index(0, 1));  // team 1's heading
        click(bowlers, m->index(1, 7)); // a game
        QVERIFY(prompter.messages().empty());
        // Row 1, column 1 is a person's name.
        click(frozen, m->index(1, 1));
        QCOMPARE(prompter.messages().size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(prompter.messages().back()),
                 QString("You must edit the bowler's names in the name and address database, "
                         "the next tab over"));
        // The click still moves the current cell to the name, but stores nothing.
        QCOMPARE(bowlers->currentIndex(), m->index(1, 1));
        QVERIFY(!w.model().changed());
    }

    // Delete empties a team cell as Backspace does: the editor opens empty.
    void deleteActsAsBackspaceOnTheTeamsGrid() {
        TempFolder folder;
        League league = makeLeague(folder);
        league.Teams[1][TL::Game1] = 180;
        league.Teams[2][TL::Game1] = 190;
        Session session;
        ScriptedPrompter prompter;
        frmEditTeams w(league, session, prompter, RosterStart{});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTableView* teams = grid(w, 1);
        // Both keys are run through the same steps: each must open an empty editor on the cell,
        // and the 7 typed replaces the old 180.
        for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
            goTo(w, 0, 0, 3);
            press(key);
            auto* editor = qobject_cast<QLineEdit*>(teams->indexWidget(teams->currentIndex()));
            QVERIFY(editor);
            QCOMPARE(editor->text(), QString());
            type("7");
            press(Qt::Key_Return);
            QCOMPARE(teams->model()->index(0, 3).data().toString(), QString("7"));
        }
        goTo(w, 0, 1, 3);
        // Delete followed by Enter on team 2 stores an empty cell, which becomes 0. Neither key
        // beeps.
        press(Qt::Key_Delete);
        press(Qt::Key_Return);
        QCOMPARE(prompter.beeps(), 0);
        w.accept();
        QCOMPARE(league.Teams[1][TL::Game1], 7.0f);
        QCOMPARE(league.Teams[2][TL::Game1], 0.0f);
    }

    // "&Save Tvl" writes the scores and saves the week; "&Save Tvk" writes the names. What they
    // saved stays saved after Cancel; what they did not save is cancelled.
    void toolBarSavesWriteTheirPart() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        // The week file is named in the session and the session is already marked changed, so the
        // week save has something to clear.
        session.LeagueFile = "01Jan26.Tvl";
        session.DataChanged = true;
        ScriptedPrompter prompter;
        int savedShown = 0;
        RosterEditorHooks hooks;
        // Counts the calls that report a change in the saved state. The week save must make
        // exactly one.
        hooks.savedStateChanged = [&] { ++savedShown; };
        frmEditTeams w(league, session, prompter, RosterStart{}, nullptr, hooks);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* save = w.findChild<QAction*>("tbSave");
        QVERIFY(save->isEnabled());
        goTo(w, 0, 0, 3);
        type("180");
        press(Qt::Key_Return);
        goTo(w, 2, 0, 7);
        type("12 elm st");
        press(Qt::Key_Return);
        // The save action's text follows the current tab: on the names tab it saves the names, on
        // the teams tab the scores.
        QCOMPARE(save->text(), QString("&Save Tvk"));
        goTo(w, 2, 1, 7);
        type("3 oak av");
        // The address "3 oak av" is still in an open editor. The save stores it first, so record 2
        // has it proper-cased.
        save->trigger(); // the open editor is stored first
        QCOMPARE(QString::fromStdString(GetBowlerRec(folder.path(), 1).Address1()),
                 QString("12 Elm St"));
        QCOMPARE(QString::fromStdString(GetBowlerRec(folder.path(), 2).Address1()),
                 QString("3 Oak Av"));
        // The names save writes no week file, leaves the league's scores as they were and leaves
        // the session marked changed.
        QVERIFY(!fs::exists(folder.path() / "01Jan26.Tvl")); // the names save leaves the week
        QCOMPARE(league.Teams[1][TL::Game1], 0.0f);
        QVERIFY(session.DataChanged);

        goTo(w, 0, 0, 3);
        QCOMPARE(save->text(), QString("&Save Tvl"));
        // The score save copies the 180 into the league, writes the week file, clears DataChanged
        // and reports the change once.
        save->trigger();
        QCOMPARE(league.Teams[1][TL::Game1], 180.0f);
        QVERIFY(fs::exists(folder.path() / "01Jan26.Tvl"));
        QVERIFY(!session.DataChanged);
        QCOMPARE(savedShown, 1);

        // Edits after the saves are what Cancel discards.
        goTo(w, 0, 1, 3);
        type("99");
        press(Qt::Key_Return);
        // The week file is snapshot after both saves. Cancel must leave it, the saved scores and
        // the saved address as they are, and discard only the 99.
        const std::string week = bytes(folder, "01Jan26.Tvl");
        prompter.answer(Answer::Yes);
        w.reject();
        QCOMPARE(league.Teams[1][TL::Game1], 180.0f);
        QCOMPARE(league.Teams[2][TL::Game1], 0.0f);
        QVERIFY(bytes(folder, "01Jan26.Tvl") == week);
        QCOMPARE(QString::fromStdString(GetBowlerRec(folder.path(), 1).Address1()),
                 QString("12 Elm St"));
        // No message is shown by either save or by the Cancel.
        QVERIFY(prompter.messages().empty());
    }

    // "&Open" asks before it discards edits, loads through the main window and opens the
    // editor again on the week it loaded; a load that is cancelled keeps the editor as it was.
    void openLoadsAnotherWeekAndReopens() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        ScriptedPrompter prompter;
        {
            // Built without hooks, the window has no way to load a week, so Open is disabled.
            frmEditTeams w(league, session, prompter, RosterStart{});
            QVERIFY(!w.findChild<QAction*>("tbOpen")->isEnabled()); // no load window given
        }
        int loads = 0;
        bool loadSucceeds = false;
        RosterEditorHooks hooks;
        // Counts each load. It returns false to act as a cancelled load, and once loadSucceeds is
        // set it changes team 1's first game to stand for the other week's figures.
        hooks.openWeek = [&] {
            ++loads;
            if (!loadSucceeds) return false;
            league.Teams[1][TL::Game1] = 250; // the other week's figures
            return true;
        };
        tolvane::test::WindowScript script;
        // Each step runs against the next editor window that opens. The first step drives the
        // first window, and the second step checks the window opened again after the load.
        script
            .then<frmEditTeams>([&](frmEditTeams& w) {
                // A failed check ends the step early: the window is then closed, not left open.
                auto close = qScopeGuard([&] {
                    if (w.isVisible()) w.done(QDialog::Rejected);
                });
                QVERIFY(QTest::qWaitForWindowActive(&w));
                goTo(w, 0, 1, 3);
                type("99");
                press(Qt::Key_Return);
                prompter.answer(Answer::No);
                w.findChild<QAction*>("tbOpen")->trigger();
                // With No queued to the discard question, Open does not load.
                QCOMPARE(loads, 0); // kept editing
                prompter.answer(Answer::Yes);
                w.findChild<QAction*>("tbOpen")->trigger();
                QCOMPARE(loads, 1); // the load was cancelled: still open, edit and all
                QVERIFY(w.isVisible());
                QVERIFY(w.model().changed());
                // The third Open both discards the edit and loads, so the window is asked to
                // reopen on the new week.
                loadSucceeds = true;
                prompter.answer(Answer::Yes);
                w.findChild<QAction*>("tbOpen")->trigger();
                QVERIFY(w.reopenRequested());
            })
            .then<frmEditTeams>([&](frmEditTeams& w) {
                auto close = qScopeGuard([&] {
                    if (w.isVisible()) w.done(QDialog::Rejected);
                });
                QCOMPARE(grid(w, 1)->model()->index(0, 3).data().toString(), QString("250"));
                // The reopened window is on tab 0, even though the first one opened with the code
                // that the start-position test pairs with tab 2.
                QCOMPARE(child<QTabWidget>(w, "SSTab1")->currentIndex(), 0);
                w.accept();
            });
        // editRoster opens the window, and opens it again when a reopen is asked for. The scripted
        // steps run inside this call.
        editRoster(league, session, prompter, rosterStartFromCode(26), nullptr, hooks);
        QVERIFY(script.done());
        QVERIFY(script.unexpected().isEmpty());
        QCOMPARE(loads, 2);
        // The 99 typed into team 2 was discarded by the Open that succeeded.
        QCOMPARE(league.Teams[2][TL::Game1], 0.0f); // the discarded edit
        QCOMPARE(league.Teams[1][TL::Game1], 250.0f);
    }

    // On a low screen the sanction-card page takes the room of OK, Cancel and the check box.
    void lowScreenHidesTheButtonsOnTheCardPage() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        ScriptedPrompter prompter;
        frmEditTeams w(league, session, prompter, RosterStart{});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* ok = child<QPushButton>(w, "Command1");
        auto* inner = child<QTabWidget>(w, "SSTab2");
        child<QTabWidget>(w, "SSTab1")->setCurrentIndex(3);
        inner->setCurrentIndex(2);
        // The offscreen screen's real height leaves OK visible.
        QVERIFY(ok->isVisible()); // the offscreen screen is not low
        // At this height the window hides OK, Cancel and Check1 while the sanction-card page is
        // showing, and shows them again on any other page or tab.
        w.applyScreenHeight(7000);
        QVERIFY(!ok->isVisible());
        QVERIFY(!child<QPushButton>(w, "Command2")->isVisible());
        QVERIFY(!child<QCheckBox>(w, "Check1")->isVisible());
        inner->setCurrentIndex(1);
        QVERIFY(ok->isVisible());
        inner->setCurrentIndex(2);
        child<QTabWidget>(w, "SSTab1")->setCurrentIndex(2);
        QVERIFY(ok->isVisible());
        prompter.answer(Answer::Yes);
        w.reject();
    }

    void filesExitAsksOnlyWhenSomethingChanged() {
        TempFolder folder;
        League league = makeLeague(folder);
        Session session;
        ScriptedPrompter prompter;
        {
            frmEditTeams w(league, session, prompter, RosterStart{});
            w.show();
            // The window has no edits, so exiting closes it without any prompt.
            w.findChild<QAction*>("mnuExit")->trigger();
            QVERIFY(!w.isVisible());
            QVERIFY(prompter.shown().empty());
        }
        frmEditTeams w(league, session, prompter, RosterStart{});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        goTo(w, 0, 1, 3);
        type("99");
        press(Qt::Key_Return);
        // With an edit pending, the first exit is answered No and the window stays open. The
        // second is answered Yes, and the window closes with the edit discarded.
        prompter.answer(Answer::No);
        w.findChild<QAction*>("mnuExit")->trigger();
        QVERIFY(w.isVisible());
        QCOMPARE(prompter.shown().size(), std::size_t(1));
        prompter.answer(Answer::Yes);
        w.findChild<QAction*>("mnuExit")->trigger();
        QVERIFY(!w.isVisible());
        QCOMPARE(league.Teams[2][TL::Game1], 0.0f);
    }
};

// Creates the application object and runs every private slot in declaration order. initTestCase
// runs first, before any test.
QTEST_MAIN(EditTeamsWindowTest)
#include "EditTeamsWindowTest.moc"
