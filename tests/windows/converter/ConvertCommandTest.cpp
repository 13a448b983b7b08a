// Tolvane's File item "Con&vert Tolvora or Tolvira Files": Upvane is started from Tolvane's own
// folder with the open league's folder as an explicit destination, the league is closed while
// it runs, and the load is offered once it has ended.

#include <signal.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "league/windows/frmLoadData.h"
#include "shell/LeagueFolders.h"
#include "shell/windows/frmTolvane.h"
#include "store/ProgramLock.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"
#include "support/WindowScript.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// The NUL-separated items of /proc/PID/cmdline or /proc/PID/environ.
std::vector<std::string> procItems(qint64 pid, const char* what) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + what, std::ios::binary);
    std::vector<std::string> args;
    std::string arg;
    while (std::getline(in, arg, '\0'))
        args.push_back(arg);
    return args;
}

// Ends the converter when a check fails while it still runs.
struct EndOnFailure {
    qint64 pid = 0;
    ~EndOnFailure() {
        if (pid > 0) ::kill(static_cast<pid_t>(pid), SIGTERM);
    }
};

} // namespace

class ConvertCommandTest : public QObject {
    Q_OBJECT
private slots:
    void startsUpvaneForTheOpenLeagueAndOffersTheLoadAfterwards() {
        TempFolder programDir, tempDir;
        Session session;
        session.ProgramDir = programDir.path();
        session.ProgramFilesDir = TOLVANE_SHARE_DIR;
        League league;
        ScriptedPrompter prompter;
        const fs::path folder =
            makeLeague(programDir.path(), "A", {{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}});
        frmTolvane window(session, league, prompter);
        window.setTempFolder(tempDir.path());
        QVERIFY(window.Main());
        QCOMPARE(child<QLineEdit>(window, "Text1")->text(), QString("A: 01Sep05.Tvl"));

        QAction* convert = window.menuItem("mnuFiles_13");
        QVERIFY(convert->isEnabled()); // upvane is built beside the test programs
        convert->trigger();
        const qint64 pid = window.converterPid();
        QVERIFY(pid > 0);
        EndOnFailure guard{pid};
        QTRY_VERIFY(procItems(pid, "cmdline").size() >= 3);
        const std::vector<std::string> args = procItems(pid, "cmdline");
        QCOMPARE(QString::fromStdString(fs::path(args[0]).filename().string()), QString("upvane"));
        QCOMPARE(args[1], std::string("--to"));
        QVERIFY(fs::equivalent(args[2], folder));
        // The program folder's lock is handed to it, and to it alone.
        const std::vector<std::string> environment = procItems(pid, "environ");
        const std::string handover =
            std::string(LockHandoverVariable) + "=" + std::to_string(::getpid());
        QVERIFY(std::find(environment.begin(), environment.end(), handover) != environment.end());
        QVERIFY(!std::getenv(LockHandoverVariable));
        ProgramLock cli;
        QCOMPARE(cli.take(programDir.path()), ProgramLock::Result::Held);
        // The league is closed while Upvane may replace its files.
        QCOMPARE(child<QLineEdit>(window, "Text1")->text(), QString());
        QVERIFY(!window.menuItem("mnuFiles_2")->isEnabled());

        // Upvane ends (here: closed from outside): the load of the league is offered.
        WindowScript script;
        script.then<frmLoadData>([](frmLoadData& w) {
            QCOMPARE(child<QListWidget>(w, "File1")->count(), 2);
            QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        });
        QCOMPARE(::kill(static_cast<pid_t>(pid), SIGTERM), 0);
        guard.pid = 0;
        QTRY_VERIFY_WITH_TIMEOUT(script.done(), 10000);
        QVERIFY(script.unexpected().isEmpty());
        QCOMPARE(prompter.messages().back(), std::string("Click load to load in the last week"));
        QCOMPARE(window.converterPid(), qint64(0));
        QCOMPARE(child<QLineEdit>(window, "Text1")->text(), QString("A: 01Sep05.Tvl"));
    }
};

QTEST_MAIN(ConvertCommandTest)
#include "ConvertCommandTest.moc"
