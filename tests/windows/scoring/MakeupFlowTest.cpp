// "&Makeup Games" through its windows: the team chooser's two-team rule, the lineup window with
// the side that bowled locked, the entry with that side fixed, the closing message; and a cancel
// that leaves every week file as it was.

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include "scoring/SeasonFixture.h"
#include "scoring/windows/MakeupGames.h"
#include "scoring/windows/frmBowlerLineup.h"
#include "scoring/windows/frmGetMakeupTeam.h"
#include "scoring/windows/frmInputScores.h"
#include "support/WindowScript.h"

using namespace tolvane;
using tolvane::test::child;
using tolvane::test::Season;
using tolvane::test::WindowScript;

namespace {

// Each line gives a team, a bowler's place on that team and three games; week 1 has all four teams
// with three bowlers each.
const std::string week1 = "1,1,150,160,170\n1,2,180,175,190\n1,3,140,145,150\n"
                          "2,1,140,150,160\n2,2,200,210,220\n2,3,130,120,140\n"
                          "3,1,155,165,175\n3,2,185,195,205\n3,3,145,150,140\n"
                          "4,1,160,170,180\n4,2,150,155,160\n4,3,120,130,135\n";
// Week 2 has no lines for team 2, so team 2's games are the ones entered in the makeup, while team
// 1 has already bowled this week.
const std::string week2 = "1,1,201,155,160\n1,2,150,150,151\n1,3,160,170,171\n"
                          "3,1,170,171,172\n3,2,160,161,162\n3,3,150,151,153\n"
                          "4,1,190,191,192\n4,2,140,142,144\n4,3,130,131,132\n";

// Flips the check of each item whose Qt::UserRole value is the team number, so a second call on
// the same team unticks it; matching by data rather than by row keeps it working after the list
// grows from two rows to four.
void tick(QListWidget* list, int team) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toInt() == team)
            list->item(i)->setCheckState(list->item(i)->checkState() == Qt::Checked ? Qt::Unchecked
                                                                                    : Qt::Checked);
}

} // namespace

class MakeupFlowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs the whole makeup with scripted answers: teams 1 and 2 are chosen, only team 2's grid is
    // filled, and the totals are read back from the week file.
    void aMakeupThroughItsWindows() {
        Season s;
        s.post(week1);
        s.post(week2, {2});
        // askSaveData answers No and chooseWeekFile names week 2, so neither a save question nor a
        // file dialog opens; reloadLatestWeek only counts its calls, and exactly one is expected.
        MakeupSteps steps;
        steps.askSaveData = [] { return Answer::No; };
        steps.chooseWeekFile = [] { return std::optional<std::string>("02Week2.Tvl"); };
        int reloads = 0;
        steps.reloadLatestWeek = [&] { ++reloads; };
        // Each then() step handles the next window of that type, in the order given; done() is
        // checked once makeupGames returns.
        WindowScript script;
        script
            .then<frmGetMakeupTeam>([&](frmGetMakeupTeam& w) {
                auto* list = child<QListWidget>(w, "List1");
                auto* ok = child<QPushButton>(w, "Command1");
                QCOMPARE(list->count(), 2); // the pair short of points
                child<QRadioButton>(w, "Option2")->click();
                // Option2 widens the list to all four teams of the league.
                QCOMPARE(list->count(), 4);
                tick(list, 1);
                // With one team ticked OK stays disabled; it is enabled only once two are ticked.
                QVERIFY(!ok->isEnabled());
                tick(list, 2);
                QVERIFY(ok->isEnabled());
                tick(list, 3); // a third team: refused, and the choice starts again
                QCOMPARE(s.prompter.messages().back(),
                         std::string("Only two teams at a time can be selected"));
                QVERIFY(!ok->isEnabled());
                // Because tick toggles, these two calls leave teams 1 and 2 checked only if the
                // refused third tick cleared every box.
                tick(list, 1);
                tick(list, 2);
                QTest::mouseClick(ok, Qt::LeftButton);
            })
            .then<frmBowlerLineup>([&](frmBowlerLineup& w) {
                QVERIFY(!child<QListWidget>(w, "List1_0")->isEnabled()); // team 1 bowled
                QVERIFY(child<QListWidget>(w, "List1_1")->isEnabled());
                QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
            })
            .then<frmInputScores>([&](frmInputScores& w) {
                // The grid for the side that bowled is locked and Command4 is hidden, so only team
                // 2's grid takes input.
                QVERIFY(!child<QTableView>(w, "MSFlexGrid1_0")->isEnabled());
                QVERIFY(child<QPushButton>(w, "Command4")->isHidden());
                auto* view = child<QTableView>(w, "MSFlexGrid1_1");
                // Nine scores, three games per bowler in bowler order, each ended by Return; the
                // fourth, 280, is bowler 2's first game, checked below.
                for (const char* k = "140\r241\r142\r280\r181\r182\r150\r152\r154\r"; *k; ++k)
                    if (*k == '\r')
                        QTest::keyClick(view, Qt::Key_Return);
                    else
                        QTest::keyClick(view, *k);
                QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
            });
        makeupGames(s.league, s.session, s.prompter, nullptr, steps);
        QVERIFY(script.done());
        // The latest week is reloaded exactly once after a completed makeup.
        QCOMPARE(reloads, 1);
        const std::string closing = s.prompter.messages().back();
        // rfind from position 0 can only match at the start, so this checks that the message
        // begins with MakeupCompleteMessage and allows more text after it.
        QVERIFY(closing.rfind(MakeupCompleteMessage, 0) == 0);
        QCOMPARE(s.prompter.shown().back().title, std::string("Makeup Complete"));
        const WeekState week = s.week("02Week2.Tvl");
        // Team 2's scratch series is the sum of the nine typed games: 523 + 643 + 456 = 1622.
        QCOMPARE(week.Teams[2][TeamLine::ScrSeries], 1622.0f);
        QCOMPARE(week.Bowlers(2, 2)[BowlerLine::Game1], 280.0f);
        // The closing message names the folder that holds the week file as it was.
        QVERIFY(closing.find("\"Makeup ") != std::string::npos);
    }

    // Same choices as above, but Cancel is clicked in the entry; every file must still equal the
    // snapshot taken before the command.
    void cancellingTheEntryChangesNoFile() {
        Season s;
        s.post(week1);
        s.post(week2, {2});
        const auto before = s.files();
        MakeupSteps steps;
        steps.askSaveData = [] { return Answer::No; };
        steps.chooseWeekFile = [] { return std::optional<std::string>("02Week2.Tvl"); };
        steps.reloadLatestWeek = [] {};
        WindowScript script;
        script
            .then<frmGetMakeupTeam>([&](frmGetMakeupTeam& w) {
                auto* list = child<QListWidget>(w, "List1");
                tick(list, 1);
                tick(list, 2);
                QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
            })
            .then<frmBowlerLineup>([&](frmBowlerLineup& w) {
                QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
            })
            .then<frmInputScores>([&](frmInputScores& w) {
                QTest::keyClicks(child<QTableView>(w, "MSFlexGrid1_1"), "150");
                // The Yes is queued before Command2 is clicked, because the question it answers is
                // asked during that click.
                s.prompter.answer(Answer::Yes);
                QTest::mouseClick(child<QPushButton>(w, "Command2"), Qt::LeftButton);
            });
        makeupGames(s.league, s.session, s.prompter, nullptr, steps);
        QVERIFY(script.done());
        QVERIFY(s.files() == before);
        // The last message must not be the completion message, so the makeup was not reported as
        // done.
        QVERIFY(s.prompter.messages().back() != MakeupCompleteMessage);
    }
};

// QTEST_MAIN builds a main that runs each private slot as a test function.
QTEST_MAIN(MakeupFlowTest)
#include "MakeupFlowTest.moc"
