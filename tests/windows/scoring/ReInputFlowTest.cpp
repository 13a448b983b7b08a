// "&Re Input Weekly Scores" through its windows: the entry opens with the week's games, OK posts
// and saves the week under its own name, and Cancel loads the week again with no file changed.

#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "scoring/SeasonFixture.h"
#include "scoring/windows/ReInputWeek.h"
#include "scoring/windows/frmInputScores.h"
#include "support/WindowScript.h"

using namespace tolvane;
using tolvane::test::child;
using tolvane::test::readFile;
using tolvane::test::Season;
using tolvane::test::WindowScript;

namespace {

const std::string week1 = "1,1,150,160,170\n1,2,180,175,190\n1,3,140,145,150\n"
                          "2,1,140,150,160\n2,2,200,210,220\n2,3,130,120,140\n"
                          "3,1,155,165,175\n3,2,185,195,205\n3,3,145,150,140\n"
                          "4,1,160,170,180\n4,2,150,155,160\n4,3,120,130,135\n";
const std::string week2 = "1,1,201,155,160\n1,2,150,150,151\n1,3,160,170,171\n"
                          "2,1,140,241,142\n2,2,280,181,182\n2,3,150,152,154\n"
                          "3,1,170,171,172\n3,2,160,161,162\n3,3,150,151,153\n"
                          "4,1,190,191,192\n4,2,140,142,144\n4,3,130,131,132\n";

} // namespace

class ReInputFlowTest : public QObject {
    Q_OBJECT

private slots:
    void okSavesTheWeekUnderItsNameAndCancelChangesNothing() {
        for (bool ok : {false, true}) {
            Season s;
            s.league.AwardsAfterPosting = 1; // kept in the week files: the awards after posting
            s.post(week1);
            s.post(week2);
            s.league.constants.setShowLineupFirst(0); // no lineup window between the pairs
            const auto before = s.files();
            ReInputSteps steps;
            steps.askSaveData = [] { return Answer::No; };
            std::vector<std::string> loaded;
            steps.loadWeek = [&](const std::string& file) { loaded.push_back(file); };
            // The awards follow a week that was saved again, never a cancelled one.
            int awards = 0;
            steps.showAwardsAfterPosting = [&](QWidget*) { ++awards; };
            std::string firstGame;
            WindowScript script;
            script.then<frmInputScores>([&](frmInputScores& w) {
                auto* grid = child<QTableView>(w, "MSFlexGrid1_0");
                firstGame = grid->model()->index(1, 3).data().toString().toStdString();
                if (ok) {
                    // Posting asks whether to track handicap high series yet.
                    if (s.league.BowlerHcpHighAfter > 0) s.prompter.answer(Answer::No);
                    QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
                    QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
                } else {
                    s.prompter.answer(Answer::Yes);
                    QTest::mouseClick(child<QPushButton>(w, "Command2"), Qt::LeftButton);
                }
            });
            reInputWeeklyScores(s.league, s.session, s.prompter, nullptr, steps);
            QVERIFY(script.done());
            QCOMPARE(firstGame, std::string("201"));
            QCOMPARE(s.session.LeagueFile, std::string("02Week2.Tvl"));
            QCOMPARE(awards, ok ? 1 : 0);
            if (ok) {
                // Nothing corrected: the week is saved again exactly as it was.
                QVERIFY(loaded.empty());
                QVERIFY(!s.session.DataChanged);
                QCOMPARE(readFile(s.folder() / "02Week2.Tvl"), before.at("02Week2.Tvl"));
                QVERIFY(s.prompter.messages().back().find("kept in the folder \"Re-input ") !=
                        std::string::npos);
            } else {
                QCOMPARE(loaded, std::vector<std::string>{"02Week2.Tvl"});
                QVERIFY(s.files() == before);
            }
        }
    }
};

QTEST_MAIN(ReInputFlowTest)
#include "ReInputFlowTest.moc"
