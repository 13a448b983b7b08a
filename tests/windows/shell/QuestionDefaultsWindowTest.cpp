// Every question a window asks whose Yes deletes, overwrites or throws away typed work, asked
// through the window on the offscreen platform: Enter (the default button) must answer No.

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "league/NewLeague.h"
#include "league/PracticeLeague.h"
#include "league/windows/frmAverageInfo.h"
#include "league/windows/frmNewStart.h"
#include "rosters/RosterOps.h"
#include "rosters/windows/RosterChanges.h"
#include "rosters/windows/frmEditTeams.h"
#include "rosters/windows/frmGetSub.h"
#include "rosters/windows/frmNewOrder.h"
#include "rosters/windows/frmNewSub.h"
#include "scoring/WeekEntry.h"
#include "scoring/windows/frmInputScores.h"
#include "session/WeekCycle.h"
#include "setup/ConfigSession.h"
#include "setup/windows/frmConfigtv.h"
#include "shell/LeagueFolders.h"
#include "shell/windows/frmSaveDadFiles.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"
#include "support/ScriptedPrompter.h"
#include "support/WindowScript.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

void press(Qt::Key key) {
    QWidget* window = QApplication::activeModalWidget();
    QWidget* target = window && window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key);
}

void runCommand(const char* item, RosterChangeContext& x) {
    for (const RosterMenuCommand& c : rosterChangeCommands())
        if (std::string_view(c.item) == item) return c.run(x);
    QFAIL(item);
}

// A league of two teams of two with two subs, for the roster commands and their windows.
struct RosterLeague {
    TempFolder folder;
    League league =
        LeagueBuilder(folder.path()).teams(2, 2).sub({"Ann", "Able"}).sub({"Bob", "Baker"}).build();
    Session session;
};

// A new league's team pages, begun as the wizard begins them.
struct NewLeague {
    TempFolder program;
    League league;
    Session session;
    std::optional<NewLeagueStartup> startup;

    explicit NewLeague(ScriptedPrompter& prompter) {
        session.ProgramDir = program.path();
        league.folder = MakeLeagueFolder(program.path(), "Duo").folder;
        InitConstants(league.constants);
        league.NumTeams = 2;
        league.BowlersPerTeam = 1;
        league.BowlersBowling = 1;
        mustWrite(WriteConstants(league.folder, league.constants));
        startup.emplace(league, session, prompter);
        startup->begin();
        startup->setAverageMode(AverageEntryMode::CopyToEntering);
    }
};

struct Question {
    const char* flow; // what the secretary did
    std::string title;
    std::string text;
    // Runs the flow to the question, answering No to it (a window that stays open is closed).
    std::function<void(ScriptedPrompter&)> drive;
};

} // namespace

class QuestionDefaultsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void everyDestructiveQuestionDefaultsToNo() {
        const std::vector<Question> questions = {
            {"a new league's teams and bowlers: Abort", "MsgBox Abort Startup",
             "If you quit now, you will lose your information and will have to restart from "
             "scratch\nWould you like quit now?",
             [](ScriptedPrompter& p) {
                 NewLeague s(p);
                 frmNewStart w(*s.startup, s.league, p);
                 w.show();
                 p.answer(Answer::No);
                 child<QPushButton>(w, "cmdAbort")->click();
             }},
            {"a new league's teams and bowlers: Suspend, then No", "[Suspend Configuration]",
             "The teams and bowlers typed so far will be deleted.\n"
             "Do you really want to start again from scratch?",
             [](ScriptedPrompter& p) {
                 NewLeague s(p);
                 frmNewStart w(*s.startup, s.league, p);
                 w.show();
                 p.answer(Answer::No);
                 p.answer(Answer::No);
                 child<QPushButton>(w, "cmdSuspend")->click();
             }},
            {"Add Two New Teams: Abort on the team pages", AddTeamsAbortTitle,
             AddTeamsAbortQuestion,
             [](ScriptedPrompter& p) {
                 RosterLeague l;
                 RosterChangeContext x{l.league, l.session, p, nullptr, {}, {}};
                 p.answer(Answer::No);  // stays on the pages
                 p.answer(Answer::Yes); // and leaves them
                 WindowScript script;
                 script.then<frmAverageInfo>([](frmAverageInfo&) { press(Qt::Key_Return); })
                     .then<frmNewStart>([](frmNewStart& w) {
                         press(Qt::Key_Escape);
                         QVERIFY(w.isVisible());
                         press(Qt::Key_Escape);
                     });
                 runCommand("mnuArrange_1", x);
                 QVERIFY2(script.done(), qPrintable(script.unexpected()));
             }},
            {"Increment # of Bowlers: Esc in a new bowler's window", "",
             "Do you really wish to abort?",
             [](ScriptedPrompter& p) {
                 RosterLeague l;
                 RosterChangeContext x{l.league, l.session, p, nullptr, {}, {}};
                 p.answer(Answer::Yes); // add a bowler to each team
                 p.answer(Answer::No);  // stays in the window
                 p.answer(Answer::Yes); // and leaves it
                 WindowScript script;
                 script.then<frmNewSub>([](frmNewSub& w) {
                     press(Qt::Key_Escape);
                     QVERIFY(w.isVisible());
                     press(Qt::Key_Escape);
                 });
                 runCommand("mnuArrange_4", x);
                 QVERIFY2(script.done(), qPrintable(script.unexpected()));
             }},
            {"Decrement # of Bowlers: the first question", "Arrange Bowler Lineup",
             "Do you really wish decrement your roster by one bowler?",
             [](ScriptedPrompter& p) {
                 RosterLeague l;
                 RosterChangeContext x{l.league, l.session, p, nullptr, {}, {}};
                 p.answer(Answer::No);
                 runCommand("mnuArrange_14", x);
             }},
            {"Decrement # of Bowlers: after the lineups", "Remove Last Bowler from Each Team",
             "Proceed with the removal of bowlers?",
             [](ScriptedPrompter& p) {
                 RosterLeague l;
                 RosterChangeContext x{l.league, l.session, p, nullptr, {}, {}};
                 p.answer(Answer::Yes); // arrange the lineups
                 p.answer(Answer::No);  // no bowler to the sub list
                 p.answer(Answer::No);
                 WindowScript script;
                 for (int team = 1; team <= 2; ++team)
                     script.then<frmNewOrder>([](frmNewOrder& w) {
                         child<QPushButton>(w, "Command3")->click(); // Move All
                         child<QPushButton>(w, "Command1")->click();
                     });
                 runCommand("mnuArrange_14", x);
                 QVERIFY2(script.done(), qPrintable(script.unexpected()));
             }},
            {"Remove Sub", "Delete sub", "",
             [](ScriptedPrompter& p) {
                 RosterLeague l;
                 RosterChangeContext x{l.league, l.session, p, nullptr, {}, {}};
                 p.answer(Answer::No); // keep the sub
                 p.answer(Answer::No); // no other
                 WindowScript script;
                 script.then<frmGetSub>([](frmGetSub&) { press(Qt::Key_Return); });
                 runCommand("mnuArrange_13", x);
                 QVERIFY2(script.done(), qPrintable(script.unexpected()));
             }},
            {"the roster editor: Cancel", "Edit Teams Bowlers and Subs",
             "Do you really want to exit without saving?",
             [](ScriptedPrompter& p) {
                 RosterLeague l;
                 frmEditTeams w(l.league, l.session, p, RosterStart{});
                 w.show();
                 p.answer(Answer::No);
                 child<QPushButton>(w, "Command2")->click();
             }},
            {"score entry: Cancel", "Abort Data Entry", "Do you really wish to abort data entry?",
             [](ScriptedPrompter& p) {
                 TempFolder folder;
                 League league = LeagueBuilder(folder.path()).teams(2, 3).build();
                 for (int t = 1; t <= 2; ++t)
                     for (int r = 1; r <= 3; ++r)
                         league.LineupFlags[r][t] = static_cast<std::int16_t>(r);
                 league.StartLane = 1;
                 WeekEntry entry(league, p);
                 entry.show(0);
                 frmInputScores w(entry, p);
                 w.activatePair();
                 w.show();
                 p.answer(Answer::No);
                 child<QPushButton>(w, "Command2")->click();
             }},
            {"the configuration: Cancel", "Abort Configure Tolvane",
             "Cancel will abort and you will lose any changes\n      Do you wish to continue?",
             [](ScriptedPrompter& p) {
                 TempFolder folder;
                 League league;
                 Session session;
                 QVERIFY(CopyPracticeLeague(TOLVANE_SHARE_DIR, folder.path(), p));
                 league.folder = folder.path();
                 league.constants = ReadConstants(folder.path()).constants;
                 session.LeagueFile = "06Jun24.Tvl";
                 QVERIFY(LoadWeek(league, session, p).loaded);
                 ConfigSession config(league, session, ConfigStart::Configure);
                 frmConfigtv w(config, p);
                 w.show();
                 p.answer(Answer::No);
                 child<QPushButton>(w, "cmdCancel")->click();
             }},
            {"Save As onto another week's file", ReplaceWeekTitle,
             "The week file 01SEP05.Tvl already exists.\nDo you want to replace it?",
             [](ScriptedPrompter& p) {
                 TempFolder programDir;
                 makeLeague(programDir.path(), "League",
                            {{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}, {"02Sep12.Tvl", 2}});
                 League league;
                 Session session;
                 session.ProgramDir = programDir.path();
                 session.VersionStr = "7.1.01";
                 FakeWindows windows;
                 Shell shell{league, session, p, windows};
                 shell.enterLeagueFolder("League");
                 QVERIFY(shell.openWeek("02Sep12.Tvl", ""));
                 frmSaveDadFiles w(shell, SaveDataPurpose::SaveAs);
                 w.show();
                 child<QLineEdit>(w, "Text2")->setText("01");
                 child<QLineEdit>(w, "Text3")->setText("SEP05");
                 p.answer(Answer::No);
                 child<QPushButton>(w, "Command1")->click();
             }},
        };
        for (const Question& q : questions) {
            ScriptedPrompter p;
            q.drive(p);
            const QByteArray flow(q.flow);
            QVERIFY2(p.allAnswered(), flow);
            const ScriptedPrompter::Shown* asked = nullptr;
            for (const ScriptedPrompter::Shown& s : p.shown())
                if ((s.kind == "yesNo" || s.kind == "yesNoCancel") && s.title == q.title &&
                    (q.text.empty() || s.text == q.text))
                    asked = &s;
            QVERIFY2(asked, "not asked: " + flow);
            QVERIFY2(asked->defaultAnswer == Answer::No, flow);
        }
    }
};

QTEST_MAIN(QuestionDefaultsWindowTest)
#include "QuestionDefaultsWindowTest.moc"
