// "&Input Weekly Scores" from start to cancel: the week is raised and reset, the hot keys and the
// lineup come first when the league asks for them, and Cancel reloads the saved week.

#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "scoring/windows/InputWeek.h"
#include "scoring/windows/frmBowlerLineup.h"
#include "scoring/windows/frmHotKeys.h"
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

class InputWeekFlowTest : public QObject {
    Q_OBJECT

private slots:
    void cancelReloadsTheSavedWeek() {
        TempFolder folder;
        League league = LeagueBuilder(folder.path()).teams(4, 3).build();
        league.constants.setHideHotKeys(1);
        league.constants.setShowLineupFirst(0);
        league.WeekNo = 5;
        league.StartLane = 1;
        league.Bowlers(1, 1)[BowlerLine::Game1] = 188; // last week's game
        Session session;
        ScriptedPrompter prompter;
        int reloads = 0, weekAtReload = 0;
        InputWeekSteps steps;
        steps.askSaveData = [] { return Answer::No; };
        steps.reloadLatestWeek = [&] {
            ++reloads;
            weekAtReload = league.WeekNo;
        };
        std::string shownCaption;
        WindowScript script;
        script.then<frmInputScores>([&](frmInputScores& w) {
            shownCaption = w.windowTitle().toStdString();
            QTest::keyClicks(child<QTableView>(w, "MSFlexGrid1_0"), "150");
            prompter.answer(Answer::Yes);
            QTest::mouseClick(child<QPushButton>(w, "Command2"), Qt::LeftButton);
        });
        inputWeeklyScores(league, session, prompter, nullptr, steps);
        QVERIFY(script.done());
        QCOMPARE(shownCaption, std::string("Teams 1 and 2 on Lanes { 1 -  2 }"));
        QCOMPARE(league.Bowlers(1, 1)[BowlerLine::Game1], 0.0f); // the week was reset
        QCOMPARE(reloads, 1);
        QCOMPARE(weekAtReload, 6);
        QVERIFY(session.DataChanged);
    }

    void hotKeysAndTheLineupComeFirst() {
        TempFolder folder;
        League league = LeagueBuilder(folder.path()).teams(2, 3).build();
        league.constants.setHideHotKeys(0);
        league.constants.setShowLineupFirst(1);
        Session session;
        ScriptedPrompter prompter;
        std::vector<std::string> order;
        WindowScript script;
        script
            .then<frmHotKeys>([&](frmHotKeys& w) {
                order.push_back("hot keys");
                QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
            })
            .then<frmBowlerLineup>([&](frmBowlerLineup& w) {
                order.push_back("lineup");
                QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
            })
            .then<frmInputScores>([&](frmInputScores& w) {
                order.push_back("scores");
                prompter.answer(Answer::Yes);
                QTest::mouseClick(child<QPushButton>(w, "Command2"), Qt::LeftButton);
            });
        InputWeekSteps steps;
        bool stopped = false;
        steps.askSaveData = [&] { return Answer::Yes; };
        steps.reloadLatestWeek = [&] { stopped = true; };
        inputWeeklyScores(league, session, prompter, nullptr, steps);
        QVERIFY(script.done());
        QCOMPARE(order, (std::vector<std::string>{"hot keys", "lineup", "scores"}));
        QVERIFY(stopped);
    }

    void cancelOfTheSaveQuestionOrThePairingStops() {
        TempFolder folder;
        League league = LeagueBuilder(folder.path()).teams(2, 3).build();
        league.WeekNo = 2;
        Session session;
        ScriptedPrompter prompter;
        InputWeekSteps steps;
        steps.askSaveData = [] { return Answer::Cancel; };
        inputWeeklyScores(league, session, prompter, nullptr, steps);
        QCOMPARE(league.WeekNo, 2);
        int reloads = 0;
        steps.askSaveData = [] { return Answer::No; };
        steps.confirmPairing = [] { return false; };
        steps.reloadLatestWeek = [&] { ++reloads; };
        inputWeeklyScores(league, session, prompter, nullptr, steps);
        QCOMPARE(reloads, 1);
        QVERIFY(!session.DataChanged);
    }
};

QTEST_MAIN(InputWeekFlowTest)
#include "InputWeekFlowTest.moc"
