// The main window's start on a full-size league: from making the window to its first paint with
// the league's newest week loaded (the program folder holds that one league, so it opens without
// a question). Runs on the offscreen platform unless another is set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "FirstPaint.h"
#include "FullLeague.h"
#include "session/WeekCycle.h"
#include "setup/Schedule.h"
#include "shell/windows/frmTolvane.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;

namespace {

// Manual time is used, so each iteration reports only the span from making the window to its first
// paint. Setup, the checks and the window's teardown are not counted.
void MainWindowFirstPaint(benchmark::State& state) {
    test::TempFolder programDir, tempDir;
    const fs::path folder = programDir.path() / "Full League";
    fs::create_directories(folder);
    {
        // The league, its session and prompter live only in this block, so the benchmark's own
        // copies are gone before any window loads the saved week.
        League league = bench::fullLeague(folder);
        Session session;
        session.LeagueFile = "30Mar27.Tvl";
        session.VersionStr = programVersionStr();
        test::ScriptedPrompter prompter;
        Schedule lanes =
            Schedule::build(makeRoundRobin(MaxTeams), MaxTeams, 34, "09-01-2024", 7, false, 1);
        if (!SaveWeek(league, session, prompter) || !lanes.write(folder / LanesFileName).empty()) {
            state.SkipWithError("the league could not be written");
            return;
        }
    }
    // A window that asks anything is closed as cancelled, and the run fails.
    QString asked;
    // Every 5 ms while events are processed, an open modal dialog has its class name kept and is
    // rejected. The timer also fires inside a dialog's own event loop, so a question asked during
    // Main() cannot hang the run.
    QTimer modalGuard;
    modalGuard.setInterval(5);
    QObject::connect(&modalGuard, &QTimer::timeout, [&asked] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            asked = dialog->metaObject()->className();
            dialog->reject();
        }
    });
    modalGuard.start();
    for (auto _ : state) {
        Session session;
        session.ProgramDir = programDir.path();
        session.ProgramFilesDir = TOLVANE_SHARE_DIR;
        League league;
        test::ScriptedPrompter prompter;
        QElapsedTimer clock;
        FirstPaint paint(clock);
        // The clock starts before the window is built, so construction is part of the figure.
        clock.start();
        auto window = std::make_unique<frmTolvane>(session, league, prompter);
        // The filter sees the window's own events only, not those of its child widgets.
        window->installEventFilter(&paint);
        window->setTempFolder(tempDir.path());
        const bool started = window->Main();
        // Events are pumped at most 5 ms a pass until the paint is noted or 10 seconds have gone
        // by.
        while (started && paint.at < 0 && clock.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        // nsecsElapsed gives nanoseconds; dividing by 1e9 gives seconds, as SetIterationTime
        // takes. For example, 42,000,000 ns becomes 0.042 s.
        state.SetIterationTime(static_cast<double>(paint.at) / 1e9);
        const auto* status = window->findChild<QLineEdit*>("Text1");
        // The load counts as good only when it painted, asked nothing through a dialog or the
        // prompter, shows the folder and week file in the status field, and read every team.
        if (!started || paint.at < 0 || !asked.isEmpty() || !prompter.shown().empty() || !status ||
            status->text() != "Full League: 30Mar27.Tvl" || league.NumTeams != MaxTeams) {
            state.SkipWithError(("the league did not open and paint" +
                                 (asked.isEmpty() ? QString() : " (asked " + asked + ")"))
                                    .toStdString()
                                    .c_str());
            break;
        }
        // The window is destroyed and pending events are handled, so the next iteration starts
        // clean.
        window.reset();
        QApplication::processEvents();
    }
}
BENCHMARK(MainWindowFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    // The platform must be chosen before QApplication is constructed; an existing setting is kept.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
