// "Pair Teams" on the offscreen platform: it shows the week's lanes and OK hands the order to the
// league; Cancel leaves it as it was.

#include <QLabel>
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

class PairTeamWindowTest : public QObject {
    Q_OBJECT

private slots:
    void okTakesThePairingCancelDoesNot() {
        for (bool ok : {false, true}) {
            TempFolder folder;
            League league = test::LeagueBuilder(folder.path()).teams(4, 2).build();
            RotationTable rotation;
            rotation.weeks = {{3, 1, 4, 2}};
            Schedule s = Schedule::build(rotation, 4, 1, "09-04-2025", 7, false, 1);
            s.setHeadings(1, 0, 0);
            QCOMPARE(s.write(folder.path() / "Lanes.Tvk"), std::string());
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
                QCOMPARE(child<QListWidget>(w, "List1")->item(0)->text(), QString("[ 3] Team 3"));
                QCOMPARE(child<QListWidget>(w, "List2")->item(1)->text(), QString("[ 2] Team 2"));
                child<QPushButton>(w, ok ? "Command1" : "Command2")->click();
            });
            PairTeamOutcome outcome = showPairTeam(nullptr, league, session, prompter);
            QVERIFY(script.done());
            QCOMPARE(outcome, ok ? PairTeamOutcome::Ok : PairTeamOutcome::Cancel);
            QCOMPARE(int(league.TeamOrder[1]), ok ? 3 : 1);
            QCOMPARE(int(league.TeamOrder[4]), ok ? 2 : 4);
        }
    }
};

QTEST_MAIN(PairTeamWindowTest)
#include "PairTeamWindowTest.moc"
