// "&Input Weekly Scores" from start to posting or cancel: the week is raised and reset, the hot
// keys and the lineup come first when the league asks for them, OK on the last pair posts the week
// and opens Save Data, and Cancel reloads the saved week.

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

// Each slot drives inputWeeklyScores with InputWeekSteps callbacks for the saving, reloading and
// awards steps, and a WindowScript that acts on each window in the order the windows open.
class InputWeekFlowTest : public QObject {
    Q_OBJECT

private slots:
    void cancelReloadsTheSavedWeek() {
        TempFolder folder;
        League league = LeagueBuilder(folder.path()).teams(4, 3).build();
        // With hot keys hidden and the lineup not shown first, the score window is the first
        // window to open.
        league.constants.setHideHotKeys(1);
        league.constants.setShowLineupFirst(0);
        league.WeekNo = 5;
        league.StartLane = 1;
        league.Bowlers(1, 1)[BowlerLine::Game1] = 188; // last week's game
        Session session;
        ScriptedPrompter prompter;
        int reloads = 0, weekAtReload = 0;
        InputWeekSteps steps;
        // No to Save Data lets the flow go on without saving first.
        steps.askSaveData = [] { return Answer::No; };
        steps.reloadLatestWeek = [&] {
            ++reloads;
            weekAtReload = league.WeekNo;
        };
        std::string shownCaption;
        WindowScript script;
        script.then<frmInputScores>([&](frmInputScores& w) {
            shownCaption = w.windowTitle().toStdString();
            // Typed without Enter, so the 150 is still pending when Cancel is pressed.
            QTest::keyClicks(child<QTableView>(w, "MSFlexGrid1_0"), "150");
            // The answer must be queued before the click, since Cancel asks its question at once
            // and only Yes leaves.
            prompter.answer(Answer::Yes);
            QTest::mouseClick(child<QPushButton>(w, "Command2"), Qt::LeftButton);
        });
        inputWeeklyScores(league, session, prompter, nullptr, steps);
        QVERIFY(script.done());
        // Lanes 1 and 2 come from StartLane = 1 for the first pair of teams.
        QCOMPARE(shownCaption, std::string("Teams 1 and 2 on Lanes { 1 -  2 }"));
        QCOMPARE(league.Bowlers(1, 1)[BowlerLine::Game1], 0.0f); // the week was reset
        QCOMPARE(reloads, 1);
        QCOMPARE(weekAtReload, 6);
        // The flow marks the data changed even when it ends in Cancel.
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
        // Yes to Save Data still lets the flow go on to the hot keys.
        steps.askSaveData = [&] { return Answer::Yes; };
        // Called when Cancel in the score window ends the flow.
        steps.reloadLatestWeek = [&] { stopped = true; };
        inputWeeklyScores(league, session, prompter, nullptr, steps);
        QVERIFY(script.done());
        QCOMPARE(order, (std::vector<std::string>{"hot keys", "lineup", "scores"}));
        QVERIFY(stopped);
    }

    void okOnTheLastPairPostsTheWeekAndOpensSaveData() {
        TempFolder folder;
        League league = LeagueBuilder(folder.path()).teams(2, 3).build();
        league.constants.setHideHotKeys(1);
        league.constants.setShowLineupFirst(0);
        league.constants.setTurboKey(0);
        league.constants.setTeamHdcpMethod(1);
        league.WeekNo = 3;
        // 900 pins in 6 games, an average of 150 before this week.
        league.Bowlers(1, 1)[BowlerLine::TotalPins] = 900;
        league.Bowlers(1, 1)[BowlerLine::Games] = 6;
        Session session;
        ScriptedPrompter prompter;
        InputWeekSteps steps;
        steps.askSaveData = [] { return Answer::No; };
        int reloads = 0, saves = 0;
        float seriesAtSave = 0;
        steps.reloadLatestWeek = [&] { ++reloads; };
        steps.savePostedWeek = [&] {
            ++saves;
            // Team 1's scratch series read inside the save step shows the week was posted before
            // Save Data ran.
            seriesAtSave = league.Teams[1][TeamLine::ScrSeries];
        };
        // The league shows its awards after posting: once Save Data has closed.
        league.AwardsAfterPosting = 1;
        int awards = 0, savesBeforeAwards = 0;
        steps.showAwardsAfterPosting = [&](QWidget*) {
            ++awards;
            savesBeforeAwards = saves;
        };
        WindowScript script;
        script.then<frmInputScores>([&](frmInputScores& w) {
            auto type = [&](const char* grid, const char* keys) {
                auto* view = child<QTableView>(w, grid);
                for (const char* k = keys; *k; ++k)
                    if (*k == '\r')
                        QTest::keyClick(view, Qt::Key_Return);
                    else
                        QTest::keyClick(view, *k);
            };
            // Team 1's nine games add up to 200 + 190 + 180 + 6 * 150 = 1470, whatever the order
            // they fill the grid; team 2's come to 3 * 423 = 1269.
            type("MSFlexGrid1_0", "200\r190\r180\r150\r150\r150\r150\r150\r150\r");
            type("MSFlexGrid1_1", "140\r141\r142\r140\r141\r142\r140\r141\r142\r");
            QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        });
        inputWeeklyScores(league, session, prompter, nullptr, steps);
        QVERIFY(script.done());
        QCOMPARE(saves, 1);
        QCOMPARE(awards, 1);
        QCOMPARE(savesBeforeAwards, 1);
        QCOMPARE(reloads, 0);
        // Posting raises the week from 3 to 4 and needs no reload.
        QCOMPARE(league.WeekNo, 4);
        QCOMPARE(seriesAtSave, 1470.0f);
        // The bowler's pins become 900 + 570 = 1470 over 9 games, and 1470 / 9 = 163.3 gives the
        // average of 163.
        QCOMPARE(league.Bowlers(1, 1)[BowlerLine::TotalPins], 1470.0f);
        QCOMPARE(league.Bowlers(1, 1)[BowlerLine::CurAvg], 163.0f);
        QCOMPARE(league.Teams[1][TeamLine::WonCur], 4.0f);
        QCOMPARE(league.Teams[2][TeamLine::LostCur], 4.0f);
        QVERIFY(session.DataChanged);
    }

    void importedScoresFillTheEntryForReview() {
        TempFolder folder;
        League league = LeagueBuilder(folder.path()).teams(2, 3).build();
        league.constants.setHideHotKeys(1);
        league.constants.setShowLineupFirst(0);
        league.constants.setTurboKey(0);
        league.constants.setTeamHdcpMethod(1);
        Session session;
        ScriptedPrompter prompter;
        InputWeekSteps steps;
        steps.askSaveData = [] { return Answer::No; };
        int reloads = 0, saves = 0;
        steps.reloadLatestWeek = [&] { ++reloads; };
        steps.savePostedWeek = [&] { ++saves; };
        league.AwardsAfterPosting = 0; // no awards after posting: the step is not run
        int awards = 0;
        steps.showAwardsAfterPosting = [&](QWidget*) { ++awards; };
        // Each line holds a team, then a bowler given by position or by name (here in lower case),
        // then three games.
        steps.scoreFileText = [] {
            return std::optional<std::string>("1,1,200,190,180\n1,bowler 1-2,150,151,152\n"
                                              "1,3,150,152,154\n2,1,140,141,142\n"
                                              "2,2,140,141,143\n2,3,140,142,144\n");
        };
        QString shownGame;
        WindowScript script;
        script.then<frmInputScores>([&](frmInputScores& w) {
            shownGame =
                child<QTableView>(w, "MSFlexGrid1_0")->model()->index(1, 3).data().toString();
            QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        });
        inputWeeklyScores(league, session, prompter, nullptr, steps);
        QVERIFY(script.done());
        // Row 1, column 3 of the top grid holds the first bowler's first game, 200 from the file.
        QCOMPARE(shownGame, QString("200"));
        QCOMPARE(saves, 1);
        QCOMPARE(awards, 0);
        QCOMPARE(reloads, 0);
        // Bowlers(position, team): position 2 of team 1 is the bowler named in the file, 150 + 151
        // + 152 = 453.
        QCOMPARE(league.Bowlers(2, 1)[BowlerLine::ScrSeries], 453.0f);
        QCOMPARE(league.Teams[1][TeamLine::WonCur], 4.0f);

        // A file with a line that matches nobody opens no window and posts nothing.
        steps.scoreFileText = [] { return std::optional<std::string>("1,Nobody,150,150,150\n"); };
        inputWeeklyScores(league, session, prompter, nullptr, steps);
        QCOMPARE(reloads, 1);
        QCOMPARE(saves, 1);
        QVERIFY(prompter.messages().back().find("line 1: nobody named \"Nobody\"") !=
                std::string::npos);
    }

    void cancelOfTheSaveQuestionOrThePairingStops() {
        TempFolder folder;
        League league = LeagueBuilder(folder.path()).teams(2, 3).build();
        league.WeekNo = 2;
        Session session;
        ScriptedPrompter prompter;
        InputWeekSteps steps;
        // Cancel to Save Data stops before the week is raised, so the week stays 2.
        steps.askSaveData = [] { return Answer::Cancel; };
        inputWeeklyScores(league, session, prompter, nullptr, steps);
        QCOMPARE(league.WeekNo, 2);
        int reloads = 0;
        steps.askSaveData = [] { return Answer::No; };
        // Refusing the pairing after No to Save Data stops with one reload and leaves the data
        // unchanged.
        steps.confirmPairing = [] { return false; };
        steps.reloadLatestWeek = [&] { ++reloads; };
        inputWeeklyScores(league, session, prompter, nullptr, steps);
        QCOMPARE(reloads, 1);
        QVERIFY(!session.DataChanged);
    }
};

QTEST_MAIN(InputWeekFlowTest)
#include "InputWeekFlowTest.moc"
