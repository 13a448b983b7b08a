// "Pair Teams" on the offscreen platform: it shows the week's lanes and OK hands the order to the
// league; Cancel leaves it as it was.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "setup/windows/frmPairTeam.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"
#include "support/WindowScript.h"

using namespace tolvane;
using tolvane::test::child;
using tolvane::test::ScriptedPrompter;
using tolvane::test::TempFolder;
using tolvane::test::WindowScript;

// Each test drives the "Pair Teams" window through one WindowScript step, which runs once
// showPairTeam puts the window up and runs it until a button closes it. Before that, every test
// writes a one-week lane schedule into a temporary league folder and sets the league's week and
// start lane. After the window closes, the test checks the outcome, the league's TeamOrder or
// DateBowled, and the messages the scripted prompter recorded.
class PairTeamWindowTest : public QObject {
    Q_OBJECT

private slots:
    void okTakesThePairingCancelDoesNot() {
        // The same setup runs twice, Cancel first and then OK. Each pass builds its own folder and
        // league, so the Cancel pass cannot leave a changed order behind for the OK pass.
        for (bool ok : {false, true}) {
            TempFolder folder;
            League league = test::LeagueBuilder(folder.path()).teams(4, 2).build();
            RotationTable rotation;
            // One week with teams 3, 1, 4, 2 in lane order. The checks below expect team 3 at the
            // top of List1, and team 2, the last of the four, second in List2.
            rotation.weeks = {{3, 1, 4, 2}};
            Schedule s = Schedule::build(rotation, 4, 1, "09-04-2025", 7, false, 1);
            s.setHeadings(1, 0, 0);
            // write reports a failure as text, so an empty string means the lane file was written.
            QCOMPARE(s.write(folder.path() / "Lanes.Tvk"), std::string());
            // The league sits in week 1 and starts on lane 1, so its week is one that the one-row
            // schedule holds.
            league.WeekNo = 1;
            league.StartLane = 1;
            Session session;
            ScriptedPrompter prompter;
            WindowScript script;
            script.then<frmPairTeam>([ok](frmPairTeam& w) {
                QCOMPARE(w.windowTitle(), QString("Pair Teams"));
                QCOMPARE(child<QLabel>(w, "Label2")->text(), QString("1"));
                QCOMPARE(child<QLabel>(w, "Label4")->text(), QString("09-04-2025"));
                QCOMPARE(child<QLabel>(w, "Label5")->text(), QString("Regular Week"));
                QVERIFY(!child<QLabel>(w, "Label8")->isVisible());
                QVERIFY(!child<QLineEdit>(w, "Text1")->isVisible());
                QCOMPARE(child<QListWidget>(w, "List1")->item(0)->text(), QString("[ 3] Team 3"));
                QCOMPARE(child<QListWidget>(w, "List2")->item(1)->text(), QString("[ 2] Team 2"));
                child<QPushButton>(w, ok ? "Command1" : "Command2")->click();
            });
            // This call returns only after Command1 or Command2 closes the window; the script step
            // above runs while it is open.
            PairTeamOutcome outcome = showPairTeam(nullptr, league, session, prompter);
            QVERIFY(script.done());
            QCOMPARE(outcome, ok ? PairTeamOutcome::Ok : PairTeamOutcome::Cancel);
            // TeamOrder is read from position 1. After OK, team 3 is first and team 2 fourth, as
            // in the schedule; after Cancel, teams 1 and 4 stay at their own numbers.
            QCOMPARE(int(league.TeamOrder[1]), ok ? 3 : 1);
            QCOMPARE(int(league.TeamOrder[4]), ok ? 2 : 4);
            // A week the schedule holds brings up no message box either way.
            QVERIFY(prompter.shown().empty());
        }
    }

    // A week beyond the schedule's rows says so in the window and asks for its date: the
    // proposal is the last date bowled plus the days between weeks; OK takes only a real date.
    void aWeekBeyondTheScheduleSaysSoAndAsksForItsDate() {
        TempFolder folder;
        League league = test::LeagueBuilder(folder.path()).teams(4, 2).build();
        RotationTable rotation;
        rotation.weeks = {{3, 1, 4, 2}};
        Schedule s = Schedule::build(rotation, 4, 1, "09-04-2025", 7, false, 1);
        QCOMPARE(s.write(folder.path() / "Lanes.Tvk"), std::string());
        // With 7 days between weeks and a last date bowled of 09-04-2025, the proposal checked
        // below is 09-04 plus 7, which is 09-11-2025.
        league.constants.setDaysBetween(7);
        // Week 2 lies past the single row written above, which brings up the notice and the date
        // box.
        league.WeekNo = 2;
        league.DateBowled = "09-04-2025";
        league.StartLane = 1;
        Session session;
        ScriptedPrompter prompter;
        WindowScript script;
        script.then<frmPairTeam>([&](frmPairTeam& w) {
            auto* notice = child<QLabel>(w, "Label8");
            QVERIFY(notice->isVisible());
            QCOMPARE(notice->text(),
                     QString("The lane schedule has no week 2; the teams keep their numbered "
                             "order."));
            QVERIFY(!child<QLabel>(w, "Label4")->isVisible());
            auto* date = child<QLineEdit>(w, "Text1");
            QVERIFY(date->isVisible());
            QCOMPARE(date->text(), QString("09-11-2025"));
            QCOMPARE(child<QListWidget>(w, "List1")->item(0)->text(), QString("[ 1] Team 1"));
            // September has 30 days, so 09-31-2025 is refused and the window stays open.
            date->setText("09-31-2025");
            child<QPushButton>(w, "Command1")->click();
            QVERIFY(w.isVisible());
            date->setText("09-12-2025");
            // Return in the date box accepts the date as OK does, and it becomes DateBowled.
            QTest::keyClick(date, Qt::Key_Return);
        });
        QCOMPARE(showPairTeam(nullptr, league, session, prompter), PairTeamOutcome::Ok);
        QVERIFY(script.done());
        QCOMPARE(league.DateBowled, std::string("09-12-2025"));
        // Exactly one message is recorded in all, and it asks for the week's date in mm-dd-yyyy
        // form.
        QCOMPARE(prompter.messages().size(), std::size_t(1));
        QCOMPARE(prompter.messages()[0], std::string("Enter the date week 2 is bowled on, as "
                                                     "mm-dd-yyyy."));
    }
};

QTEST_MAIN(PairTeamWindowTest)
#include "PairTeamWindowTest.moc"
