// The roster-change commands driven by keys on the offscreen platform: a new sub added and swapped
// onto a team, then the week saved and loaded again; a team's roster order by the choosers.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "league/windows/frmAverageInfo.h"
#include "league/windows/frmNewStart.h"
#include "rosters/windows/RosterChanges.h"
#include "rosters/windows/frmArrangeTeam.h"
#include "rosters/windows/frmGetSub.h"
#include "rosters/windows/frmGetTeam.h"
#include "rosters/windows/frmNewOrder.h"
#include "rosters/windows/frmNewSub.h"
#include "rosters/windows/frmSwapSub.h"
#include "session/WeekCycle.h"
#include "store/LeagueRecords.h"
#include "store/Text.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"
#include "support/WindowScript.h"

using namespace tolvane;
using tolvane::test::child;
using tolvane::test::LeagueBuilder;
using tolvane::test::ScriptedPrompter;
using tolvane::test::TempFolder;
using tolvane::test::WindowScript;
using BL = BowlerLine;

namespace {

// Keys go where a user's would: to the widget with the focus in the window on top.
QWidget* keyTarget() {
    QWidget* window = QApplication::activeModalWidget();
    if (!window) return QApplication::focusWidget();
    QApplication::setActiveWindow(window);
    return window->focusWidget() ? window->focusWidget() : window;
}
void type(const QString& text) {
    for (QChar c : text)
        QTest::keyClick(keyTarget(), c.toLatin1());
}
void press(Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i)
        QTest::keyClick(keyTarget(), key);
}

void runCommand(const char* item, RosterChangeContext& x) {
    for (const RosterMenuCommand& c : rosterChangeCommands())
        if (std::string_view(c.item) == item) return c.run(x);
    QFAIL(item);
}

int recNo(const BowlerLine& l) {
    return static_cast<int>(l[BL::RecNo]);
}

} // namespace

class RosterChangeWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void newSubSwappedOntoATeamIsInTheSavedWeek() {
        TempFolder folder;
        League league = LeagueBuilder(folder.path()).teams(2, 3).sub({"Sam", "Sub"}).build();
        league.constants.setAutoProperCase(1);
        league.constants.setUseNicknames(0);
        Session session;
        session.LeagueFile = "01Jan05.Tvl";
        session.VersionStr = "6.1.05";
        ScriptedPrompter prompter;
        RosterChangeContext x{league, session, prompter, nullptr, {}, {}};

        // Add New Sub: the average choice by Enter, the names typed box to box.
        prompter.answer(Answer::No); // another sub?
        {
            WindowScript script;
            script.then<frmAverageInfo>([](frmAverageInfo&) { press(Qt::Key_Return); })
                .then<frmNewSub>([](frmNewSub& w) {
                    QCOMPARE(w.windowTitle(), QString("New Sub Record Number 8"));
                    type("zoe");
                    press(Qt::Key_Down, 2); // past the middle initial
                    type("zane");
                    press(Qt::Key_Down, 2); // past the suffix to the average
                    type("14x2");
                    QCOMPARE(child<QLineEdit>(w, "Text2")->text(), QString("Zoe"));
                    QCOMPARE(child<QLineEdit>(w, "Text7")->text(), QString("142"));
                    press(Qt::Key_Return); // on to the phone, the last box
                    QCOMPARE(w.focusWidget(), child<QLineEdit>(w, "Text1"));
                    press(Qt::Key_Return);
                });
            runCommand("mnuArrange_3", x);
            QVERIFY2(script.done(), qPrintable(script.unexpected()));
        }
        QVERIFY(session.DataChanged);
        QCOMPARE(league.NumSubs, 2);
        QCOMPARE(prompter.messages(), std::vector<std::string>{"Zoe Zane was added as a new sub"});

        // Swap Sub With Bowler: team 1's second bowler and Zoe, chosen by arrow keys.
        {
            WindowScript script;
            script.then<frmSwapSub>([](frmSwapSub& w) {
                auto* bowlers = child<QListWidget>(w, "List1");
                auto* subs = child<QListWidget>(w, "List2");
                auto* swap = child<QPushButton>(w, "Command1");
                QCOMPARE(subs->count(), 2);
                press(Qt::Key_Home); // the heading of team 1
                press(Qt::Key_Down, 2);
                QCOMPARE(bowlers->currentItem()->text(), QString("Bowler 1-2"));
                QVERIFY(!swap->isEnabled());
                subs->setFocus();
                press(Qt::Key_End);
                QCOMPARE(subs->currentItem()->text(), QString("Zoe Zane"));
                QVERIFY(swap->isEnabled());
                swap->setFocus();
                press(Qt::Key_Space);
                // The lists are reloaded with the swap in them.
                QCOMPARE(bowlers->item(2)->text(), QString("Zoe Zane"));
                child<QPushButton>(w, "Command2")->setFocus();
                press(Qt::Key_Space);
            });
            runCommand("mnuArrange_32", x);
            QVERIFY2(script.done(), qPrintable(script.unexpected()));
        }
        QCOMPARE(prompter.messages().back(),
                 std::string("Bowler 1-2 and Zoe Zane were Swapped Successfully"));
        QVERIFY(prompter.allAnswered());

        QVERIFY(SaveWeek(league, session, prompter));
        League loaded;
        loaded.folder = folder.path();
        QVERIFY(LoadWeek(loaded, session, prompter).loaded);
        QCOMPARE(recNo(loaded.Bowlers(2, 1)), 8);
        QCOMPARE(loaded.Bowlers(2, 1)[BL::CurAvg], 142.0f);
        QCOMPARE(loaded.NumSubs, 2);
        QCOMPARE(recNo(loaded.Subs[2]), 2);
    }

    void lineupOrderByTheChoosersKeepsNamesakes() {
        TempFolder folder;
        League league = LeagueBuilder(folder.path())
                            .teams(2, 3)
                            .person(2, 1, {"Pat", "Smith"})
                            .person(2, 2, {"Pat", "Smith"})
                            .build();
        Session session;
        ScriptedPrompter prompter;
        RosterChangeContext x{league, session, prompter, nullptr, {}, {}};
        WindowScript script;
        script
            .then<frmGetTeam>([](frmGetTeam& w) {
                auto* list = child<QListWidget>(w, "List1");
                QCOMPARE(list->item(1)->text(), QString("[ 2] Team 2").leftJustified(35));
                press(Qt::Key_Down);
                press(Qt::Key_Return);
            })
            .then<frmNewOrder>([](frmNewOrder& w) {
                auto* ok = child<QPushButton>(w, "Command1");
                press(Qt::Key_Down); // the second Pat Smith first
                press(Qt::Key_Return);
                QVERIFY(!ok->isEnabled());
                child<QPushButton>(w, "Command3")->click(); // Move All
                QCOMPARE(child<QListWidget>(w, "List2")->count(), 3);
                QVERIFY(ok->isEnabled());
                ok->click();
            });
        runCommand("mnuEdit_9", x);
        QVERIFY2(script.done(), qPrintable(script.unexpected()));
        QCOMPARE(recNo(league.Bowlers(1, 2)), 5);
        QCOMPARE(recNo(league.Bowlers(2, 2)), 4);
        QCOMPARE(recNo(league.Bowlers(3, 2)), 6);
        QVERIFY(session.DataChanged);
    }

    void twoTeamsAddedOnTheTeamPagesOrAborted() {
        TempFolder folder;
        League league = LeagueBuilder(folder.path()).teams(4, 2).build();
        Session session;
        session.LeagueFile = "02Jan12.Tvl";
        session.VersionStr = "6.1.05";
        ScriptedPrompter prompter;
        bool scheduled = false;
        RosterChangeContext x{league, session, prompter, nullptr, {}, {}};
        x.rebuildSchedule = [&scheduled] { scheduled = true; };
        {
            WindowScript script;
            script.then<frmAverageInfo>([](frmAverageInfo&) { press(Qt::Key_Return); })
                .then<frmNewStart>([](frmNewStart& w) {
                    QCOMPARE(child<QLabel>(w, "lblTeamNo")->text(), QString("# 5"));
                    QVERIFY(!child<QPushButton>(w, "cmdBack")->isEnabled());
                    QVERIFY(child<QPushButton>(w, "cmdSuspend")->isHidden());
                    type("Strikers");
                    press(Qt::Key_PageDown);
                    QCOMPARE(child<QLabel>(w, "lblTeamNo")->text(), QString("# 6"));
                    type("Spares");
                    auto* ok = child<QPushButton>(w, "cmdAbort");
                    QCOMPARE(ok->text(), QString("&OK"));
                    ok->click();
                });
            runCommand("mnuArrange_1", x);
            QVERIFY2(script.done(), qPrintable(script.unexpected()));
        }
        QCOMPARE(league.NumTeams, 6);
        QCOMPARE(TrimName(GetTeamRec(folder.path(), 6).TeamName()), std::string("Spares"));
        QCOMPARE(recNo(league.Bowlers(2, 6)), 12);
        QVERIFY(scheduled);
        QVERIFY(session.DataChanged);
        QCOMPARE(session.LeagueFile, std::string("02Jan12.Tvl"));
        auto temporary = readWeekState(folder.path(), "99xxxxx.Tvl");
        QVERIFY(temporary.week);
        QCOMPARE(temporary.week->NumTeams, 6);

        // Abort on the pages: asked, then nothing added.
        prompter.answer(Answer::Yes);
        {
            WindowScript script;
            script.then<frmAverageInfo>([](frmAverageInfo&) { press(Qt::Key_Return); })
                .then<frmNewStart>([](frmNewStart&) { press(Qt::Key_Escape); });
            runCommand("mnuArrange_1", x);
            QVERIFY2(script.done(), qPrintable(script.unexpected()));
        }
        QCOMPARE(league.NumTeams, 6);
        QCOMPARE(league.constants.LastTeamRecNo(), 6);
        QCOMPARE(league.constants.LastBowlerRecNo(), 12);
        QCOMPARE(prompter.messages().back(),
                 std::string("Add Two teams aborted. Teams were not added"));
        QVERIFY(prompter.allAnswered());
    }

    // Enter walks the new sub's boxes and is OK only in the last one; OK asks for the last name
    // a person needs instead of saving a sub without one.
    void enterWalksTheNewSubsBoxesAndOkAsksForALastName() {
        TempFolder folder;
        League league = LeagueBuilder(folder.path()).teams(2, 2).build();
        league.constants.setAutoProperCase(1);
        league.constants.setUseNicknames(0);
        Session session;
        ScriptedPrompter prompter;
        RosterChangeContext x{league, session, prompter, nullptr, {}, {}};
        prompter.answer(Answer::No); // another sub?
        QStringList walked;
        WindowScript script;
        script.then<frmAverageInfo>([](frmAverageInfo&) { press(Qt::Key_Return); })
            .then<frmNewSub>([&](frmNewSub& w) {
                type("lou");
                for (int i = 0; i < 5; ++i) {
                    press(Qt::Key_Return);
                    walked << w.focusWidget()->objectName();
                }
                QVERIFY(w.isVisible());
                press(Qt::Key_Return); // from the phone: OK, which asks for the last name
                QVERIFY(w.isVisible());
                QCOMPARE(w.focusWidget(), child<QLineEdit>(w, "Text4"));
                type("lutz");
                press(Qt::Key_Return, 4);
            });
        runCommand("mnuArrange_3", x);
        QVERIFY2(script.done(), qPrintable(script.unexpected()));
        // First name, MI, last name, suffix, average, phone.
        QCOMPARE(walked, (QStringList{"Text3", "Text4", "Text5", "Text7", "Text1"}));
        QCOMPARE(prompter.messages(),
                 (std::vector<std::string>{"You must enter a last name.",
                                           "Lou Lutz was added as a new sub"}));
        QCOMPARE(league.NumSubs, 1);
        QVERIFY(prompter.allAnswered());
    }

    // A cancel ends its command: no later window opens and nothing changes.
    void cancelsEndTheCommand() {
        TempFolder folder;
        League league = LeagueBuilder(folder.path())
                            .teams(2, 2)
                            .sub({"Ann", "Able"})
                            .sub({"Bob", "Baker"})
                            .build();
        Session session;
        ScriptedPrompter prompter;
        RosterChangeContext x{league, session, prompter, nullptr, {}, {}};
        {
            // Add New Bowler: a cancelled new sub leaves nobody to place.
            WindowScript script;
            script.then<frmAverageInfo>([](frmAverageInfo&) { press(Qt::Key_Return); })
                .then<frmNewSub>([](frmNewSub&) { press(Qt::Key_Escape); });
            runCommand("mnuArrange_2", x);
            QVERIFY2(script.done(), qPrintable(script.unexpected()));
            QVERIFY(script.unexpected().isEmpty());
        }
        QCOMPARE(league.NumSubs, 2);
        {
            // Hide Sub: hides the chosen sub and opens no replace window.
            prompter.answer(Answer::No); // another?
            WindowScript script;
            script.then<frmGetSub>([](frmGetSub& w) {
                QCOMPARE(w.windowTitle(), QString("Choose Sub to Hide"));
                press(Qt::Key_Return); // "Able Ann" comes first
            });
            runCommand("mnuArrange_21", x);
            QVERIFY2(script.done(), qPrintable(script.unexpected()));
            QVERIFY(script.unexpected().isEmpty());
        }
        QCOMPARE(league.Subs[1][BL::Hidden], 1.0f);
        QVERIFY(session.DataChanged);
        session.DataChanged = false;
        {
            // Arrange Bowler's Lineup: Esc in the team chooser opens no order window.
            WindowScript script;
            script.then<frmGetTeam>([](frmGetTeam&) { press(Qt::Key_Escape); });
            runCommand("mnuEdit_9", x);
            QVERIFY2(script.done(), qPrintable(script.unexpected()));
            QVERIFY(script.unexpected().isEmpty());
        }
        QVERIFY(!session.DataChanged);
        QVERIFY(prompter.allAnswered());
    }

    // Remove Two Teams refuses before it changes anything: a sub list without room for both
    // teams' bowlers is asked about before the teams are arranged, and a removal that fails after
    // the arrangement leaves the team order as it was.
    void removeTwoTeamsChangesNothingWhenRefused() {
        TempFolder folder;
        LeagueBuilder builder(folder.path());
        builder.teams(4, 3);
        for (int s = 1; s <= 95; ++s) // room for 5 more subs, not for 6 bowlers
            builder.sub({"Sub", std::to_string(s)});
        League league = builder.build();
        Session session;
        session.LeagueFile = "00START.Tvl";
        ScriptedPrompter prompter;
        RosterChangeContext x{league, session, prompter, nullptr, {}, {}};
        const League before = league;
        auto unchanged = [&] {
            QCOMPARE(league.NumTeams, 4);
            QCOMPARE(league.NumSubs, 95);
            QVERIFY(league.Teams == before.Teams);
            for (int t = 1; t <= 4; ++t)
                for (int p = 1; p <= 3; ++p)
                    QVERIFY(league.Bowlers(p, t) == before.Bowlers(p, t));
            QVERIFY(!session.DataChanged);
        };
        // Arranges the teams in reverse order, so that teams 1 and 2 are the last two.
        auto reversed = [](frmArrangeTeam& w) {
            auto* teams = child<QListWidget>(w, "List1");
            teams->setFocus();
            while (teams->count() > 0) {
                teams->setCurrentRow(teams->count() - 1);
                press(Qt::Key_Return);
            }
            child<QPushButton>(w, "Command1")->click();
        };

        // Yes to the sub list without room: refused before the team order window opens.
        prompter.answer(Answer::Ok);
        prompter.answer(Answer::Yes);
        {
            WindowScript script;
            runCommand("mnuArrange_11", x);
            QVERIFY(script.unexpected().isEmpty());
        }
        QCOMPARE(prompter.shown()[1].title, std::string("Save Bowlers to Sub List"));
        QVERIFY(prompter.messages().back().find("Nothing was changed") != std::string::npos);
        unchanged();

        // A removal that fails after the arrangement (the constants cannot be written) keeps
        // the team order.
        const fs::path constants = folder.path() / ConstantsFileName;
        fs::rename(constants, folder.path() / "constants.keep");
        fs::create_directory(constants);
        prompter.answer(Answer::Ok);
        prompter.answer(Answer::No); // the bowlers do not go to the sub list
        {
            WindowScript script;
            script.then<frmArrangeTeam>(reversed);
            runCommand("mnuArrange_11", x);
            QVERIFY2(script.done(), qPrintable(script.unexpected()));
        }
        QVERIFY(prompter.messages().back().find("Nothing was changed") != std::string::npos);
        unchanged();
        fs::remove(constants);
        fs::rename(folder.path() / "constants.keep", constants);

        // Answered No before the arrangement, the question is not asked again.
        prompter.answer(Answer::Ok);
        prompter.answer(Answer::No);
        {
            WindowScript script;
            script.then<frmArrangeTeam>(reversed);
            runCommand("mnuArrange_11", x);
            QVERIFY2(script.done(), qPrintable(script.unexpected()));
        }
        QVERIFY(prompter.allAnswered());
        QCOMPARE(league.NumTeams, 2);
        QCOMPARE(league.NumSubs, 95);
        QCOMPARE(league.Teams[1][TeamLine::RecNo], 4.0f);
        QCOMPARE(league.Teams[2][TeamLine::RecNo], 3.0f);
        QCOMPARE(prompter.messages().back(), std::string("Last teams Removed"));
        QVERIFY(session.DataChanged);
    }

    void cancelledTeamOrderChangesNothing() {
        TempFolder folder;
        League league = LeagueBuilder(folder.path()).teams(3, 1).build();
        Session session;
        ScriptedPrompter prompter;
        RosterChangeContext x{league, session, prompter, nullptr, {}, {}};
        WindowScript script;
        script.then<frmArrangeTeam>([](frmArrangeTeam& w) {
            press(Qt::Key_Down);
            press(Qt::Key_Return); // team 2 first
            QCOMPARE(child<QListWidget>(w, "List2")->item(0)->text(), QString("[1] Team 2"));
            press(Qt::Key_Escape);
        });
        runCommand("mnuEdit_8", x);
        QVERIFY2(script.done(), qPrintable(script.unexpected()));
        QCOMPARE(league.Teams[1][TeamLine::RecNo], 1.0f);
        QVERIFY(!session.DataChanged);
        QCOMPARE(prompter.messages(),
                 std::vector<std::string>{
                     "You must arrange all teams and click OK for any action to be taken"});
    }
};

QTEST_MAIN(RosterChangeWindowsTest)
#include "RosterChangeWindowsTest.moc"
