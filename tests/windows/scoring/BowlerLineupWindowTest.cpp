// The lineup window: picks by click and key, OK only with full sides, Escape keeping the picks,
// and the score entry grid refilled from the new lineup.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "rosters/windows/RosterChanges.h"
#include "rosters/windows/frmSwapSub.h"
#include "scoring/windows/frmBowlerLineup.h"
#include "scoring/windows/frmInputScores.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"
#include "support/WindowScript.h"

using namespace tolvane;
using tolvane::test::child;
using tolvane::test::LeagueBuilder;
using tolvane::test::ScriptedPrompter;
using tolvane::test::TempFolder;
using tolvane::test::WindowScript;

namespace {

// Builds four teams of four bowlers and two subs, with three bowlers bowling per team, and resets
// the week so each side starts with a full default lineup.
League fourTeams(const TempFolder& folder) {
    League league = LeagueBuilder(folder.path())
                        .teams(4, 4)
                        .sub({"Sal", "Sub", 2, 133})
                        .sub({"Abe", "Able", 1, 160})
                        .build();
    league.BowlersBowling = 3;
    league.StartLane = 1;
    ResetWeek(league, false);
    return league;
}

// Returns the item texts in row order, for comparing whole lists.
QStringList texts(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Clicks at the centre of the row's rectangle on the viewport, as a mouse user would, instead of
// setting the current row. The row must be laid out on screen for this to hit.
void click(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

} // namespace

class BowlerLineupWindowTest : public QObject {
    Q_OBJECT

private slots:
    void picksAndOk() {
        TempFolder folder;
        League league = fourTeams(folder);
        ScriptedPrompter prompter;
        LineupWeek week;
        // No roster changes are handed in here, so the roster buttons such as Command3 stay
        // disabled while OK starts enabled with full sides.
        LineupSession session(league, 1, week, prompter);
        frmBowlerLineup window(session, 0);
        window.show();
        QVERIFY(window.windowState() & Qt::WindowMaximized);
        QCOMPARE(child<QLabel>(window, "Label1_1")->text(), QString("Team #2 Team 2"));
        QCOMPARE(texts(child<QListWidget>(window, "List3")), (QStringList{"Able Abe", "Sub Sal"}));
        // The left side's picked list starts with the default three names.
        QCOMPARE(texts(child<QListWidget>(window, "List2_0")).size(), 3);
        auto* ok = child<QPushButton>(window, "Command1");
        QVERIFY(ok->isEnabled());
        QVERIFY(!child<QPushButton>(window, "Command3")->isEnabled());

        // A sub first: the left order starts afresh and OK waits for three people.
        click(child<QListWidget>(window, "List3"), 1);
        // Picking a sub first clears the left order and starts it with the sub, shown first name
        // first.
        QCOMPARE(texts(child<QListWidget>(window, "List2_0")), QStringList{"Sal Sub"});
        QVERIFY(!ok->isEnabled());
        auto* roster = child<QListWidget>(window, "List1_0");
        // Row 3 is "Bowler 1-4", and Space on row 0 then picks "Bowler 1-1". Each picked name
        // leaves the roster list, which is why two names remain.
        click(roster, 3);
        roster->setCurrentRow(0);
        QTest::keyClick(roster, Qt::Key_Space);
        QCOMPARE(texts(child<QListWidget>(window, "List2_0")),
                 (QStringList{"Sal Sub", "Bowler 1-4", "Bowler 1-1"}));
        QCOMPARE(texts(roster), (QStringList{"Bowler 1-2", "Bowler 1-3"}));
        QVERIFY(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!window.isVisible());
        // OK stores the picks in order. The first slot holds 1001 for the sub, and the second
        // holds 4 for Bowler 1-4.
        QCOMPARE(league.LineupFlags[1][1], std::int16_t(1001));
        QCOMPARE(league.LineupFlags[2][1], std::int16_t(4));
        // Only the left side was changed; the right side was not touched.
        QCOMPARE(window.changed(), (std::array<bool, 2>{true, false}));
    }

    // The window opens on OK: Enter keeps the lineup shown. Picked by keys, a list keeps its
    // place, so that Enter after Enter takes the names in order; the foot says which key does
    // what.
    void opensWithEnterMeaningOkAndKeepsItsPlace() {
        TempFolder folder;
        League league = fourTeams(folder);
        ScriptedPrompter prompter;
        {
            LineupWeek week;
            LineupSession session(league, 1, week, prompter);
            frmBowlerLineup window(session, 0);
            window.show();
            // The window must be active for the focus and key checks below to reach it.
            QApplication::setActiveWindow(&window);
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QVERIFY(child<QLabel>(window, "lblKeys")->text().contains("Enter or Space"));
            // Focus starts on OK, so Enter closes the window at once. The lineup flags keep their
            // earlier values and neither side counts as changed.
            QCOMPARE(QApplication::focusWidget(), child<QPushButton>(window, "Command1"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(!window.isVisible());
            QCOMPARE(window.changed(), (std::array<bool, 2>{false, false}));
            QCOMPARE(league.LineupFlags[1][1], std::int16_t(1));
        }
        LineupWeek week;
        LineupSession session(league, 1, week, prompter);
        frmBowlerLineup window(session, 0);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* roster = child<QListWidget>(window, "List1_0");
        roster->setFocus();
        // Starting on row 1 ("Bowler 1-2"), each Enter picks the current name and leaves the
        // current row on the name that takes its place. After 1-3 and 1-4 are taken, only 1-1 is
        // left.
        roster->setCurrentRow(1);
        for (const char* next : {"Bowler 1-3", "Bowler 1-4", "Bowler 1-1"}) {
            QTest::keyClick(roster, Qt::Key_Return);
            // This guards the currentItem() call below against the list having no current row.
            QVERIFY(roster->currentRow() >= 0);
            QCOMPARE(roster->currentItem()->text(), QString(next));
        }
        QCOMPARE(texts(child<QListWidget>(window, "List2_0")),
                 (QStringList{"Bowler 1-2", "Bowler 1-3", "Bowler 1-4"}));
        auto* subs = child<QListWidget>(window, "List3");
        subs->setFocus();
        subs->setCurrentRow(1);
        // A fourth pick is allowed beyond the three bowling. The sub list keeps its current row,
        // and the sub is added at the end of the picked list.
        QTest::keyClick(subs, Qt::Key_Space);
        QCOMPARE(subs->currentRow(), 1);
        QCOMPARE(texts(child<QListWidget>(window, "List2_0")).last(), QString("Sal Sub"));
    }

    void escapeWithAShortSideAndTheGridRefill() {
        TempFolder folder;
        League league = fourTeams(folder);
        ScriptedPrompter prompter;
        WeekEntry entry(league, prompter);
        entry.show(0);
        frmInputScores scores(entry, prompter);
        // F5 in the score grid opens the lineup window through this hook. Its result tells the
        // grid which sides to refill.
        scores.lineupWindow = [&]() -> std::optional<std::array<bool, 2>> {
            return openBowlerLineup(entry, prompter, &scores);
        };
        scores.activatePair();
        scores.show();
        auto* grid = child<QTableView>(scores, "MSFlexGrid1_0");
        // The score typed here is checked after the refill to show that typed games are kept.
        QTest::keyClicks(grid, "150");
        QTest::keyClick(grid, Qt::Key_Return);

        WindowScript script;
        script.then<frmBowlerLineup>([](frmBowlerLineup& w) {
            // The right side gets a fourth row; the left side is left short and put back.
            auto* right = child<QListWidget>(w, "List1_1");
            // Four clicks on the top row pick the right side's four bowlers in turn. A single
            // click on the left starts that side afresh and leaves it one short.
            for (int i = 0; i < 4; ++i)
                click(right, 0);
            click(child<QListWidget>(w, "List1_0"), 0);
            // Escape keeps the full right side, and the short left side goes back to its earlier
            // lineup.
            QTest::keyClick(&w, Qt::Key_Escape);
        });
        QTest::keyClick(grid, Qt::Key_F5);
        QVERIFY(script.done());
        // Side 2 now shows four rows and side 1 still shows three.
        QCOMPARE(entry.rowsShown(2), 4);
        QCOMPARE(entry.rowsShown(1), 3);
        auto* bottom = child<QTableView>(scores, "MSFlexGrid1_1");
        // The bottom grid's fifth row is shown again and holds the fourth bowler's name, with a
        // leading space.
        QVERIFY(!bottom->isRowHidden(4));
        QCOMPARE(bottom->model()->index(4, 0).data().toString(), QString(" Bowler 2-4"));
        QCOMPARE(entry.sheet().cell(0, 1, 3), std::string("150")); // typed games stay
        QCOMPARE(entry.sheet().cell(0, 1, 0), std::string(" Bowler 1-1"));
    }

    // The roster buttons run the roster windows handed in and the lists follow the change; a
    // makeup hides them.
    void rosterChangesFromTheLineup() {
        TempFolder folder;
        League league = fourTeams(folder);
        ScriptedPrompter prompter;
        WeekEntry entry(league, prompter);
        entry.show(0);
        WindowScript script;
        script.then<frmBowlerLineup>([&](frmBowlerLineup& w) {
            for (const char* name : {"Command3", "Command4", "Command5"})
                QVERIFY(child<QPushButton>(w, name)->isEnabled());
            // A full sub list is refused before any window opens.
            league.NumSubs = MaxSubs;
            QTest::mouseClick(child<QPushButton>(w, "Command3"), Qt::LeftButton);
            league.NumSubs = 2;
            QCOMPARE(prompter.messages().back(),
                     std::string("The number of subs has reached 100, please delete some and "
                                 "repair bowler records to make more room."));
            {
                WindowScript inner;
                inner.then<frmSwapSub>([](frmSwapSub& swap) {
                    child<QListWidget>(swap, "List1")->setCurrentRow(2); // Bowler 1-2
                    auto* subs = child<QListWidget>(swap, "List2");
                    subs->setCurrentItem(subs->findItems("Sal Sub", Qt::MatchExactly).value(0));
                    // Command1 swaps the chosen bowler and sub, and Command2 closes the swap
                    // window.
                    QTest::mouseClick(child<QPushButton>(swap, "Command1"), Qt::LeftButton);
                    QTest::mouseClick(child<QPushButton>(swap, "Command2"), Qt::LeftButton);
                });
                QTest::mouseClick(child<QPushButton>(w, "Command5"), Qt::LeftButton);
                QVERIFY2(inner.done(), qPrintable(inner.unexpected()));
            }
            const std::vector<std::string>& said = prompter.messages();
            QVERIFY(said.size() >= 3);
            // said[0] is the refusal. said[1] is the warning shown before the swap window opens.
            QCOMPARE(said[1], std::string("If you use this option, the change will be permanent\n"
                                          "To just get a sub, select them from the sub list and "
                                          "they\nbe placed back on the sub list when through"));
            QCOMPARE(said.back(), std::string("Swap Sub and bowler Completed"));
            // After the swap, the sub takes Bowler 1-2's place in both the roster and the picked
            // list. The bowler joins the sub list, shown last name first.
            QCOMPARE(texts(child<QListWidget>(w, "List1_0")).value(1), QString("Sal Sub"));
            QCOMPARE(texts(child<QListWidget>(w, "List2_0")).value(1), QString("Sal Sub"));
            QVERIFY(texts(child<QListWidget>(w, "List3")).contains("1-2 Bowler"));
            QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        });
        // The lineup's roster buttons reach lineupRosterChange through this callback. Without it,
        // those buttons stay disabled, as in picksAndOk.
        const LineupRosterChanges rosterChanges = [&](LineupRosterChange change, QWidget* over) {
            return lineupRosterChange(league, prompter, change, over);
        };
        openBowlerLineup(entry, prompter, nullptr, {}, {}, false, rosterChanges);
        QVERIFY2(script.done(), qPrintable(script.unexpected()));

        WindowScript makeup;
        makeup.then<frmBowlerLineup>([](frmBowlerLineup& w) {
            for (const char* name : {"Command3", "Command4", "Command5"})
                QVERIFY(child<QPushButton>(w, name)->isHidden());
            QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        });
        // With the makeup flag true, the roster buttons are hidden.
        openBowlerLineup(entry, prompter, nullptr, {}, {}, true, rosterChanges);
        QVERIFY2(makeup.done(), qPrintable(makeup.unexpected()));
    }
};

QTEST_MAIN(BowlerLineupWindowTest)
#include "BowlerLineupWindowTest.moc"
