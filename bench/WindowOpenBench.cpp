// Opening the program's main windows on the offscreen platform, on the practice league (week 6)
// and on the full-size league: from making the window to its first paint. Every benchmark keeps
// the time of its very first open in the process (counters first_ms and first_cpu_ms: what a
// secretary waits the first time, font metrics and caches included) beside the median of the
// later ones. The
// baseline opens a plain dialog with a label, a line and a button, and runs first, so that the
// platform's own first-time work (the font database) is not put on the first window measured.
// Each run checks that the window opened and shows the league: a window that fails, or asks
// anything, stops the benchmark with an error.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <memory>

#include "FirstPaint.h"
#include "FullLeague.h"
#include "league/PracticeLeague.h"
#include "print/ReportOutput.h"
#include "reports/StandingSheet.h"
#include "reports/windows/frmEditor.h"
#include "reports/windows/frmRichText.h"
#include "rosters/windows/frmEditTeams.h"
#include "scoring/WeekEntry.h"
#include "scoring/windows/frmInputScores.h"
#include "session/WeekCycle.h"
#include "setup/ConfigSession.h"
#include "setup/Schedule.h"
#include "setup/windows/frmConfigtv.h"
#include "shell/windows/frmGifPreview.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;

namespace {

// A league open on its week, with the standing sheet written as the report window shows it.
struct OpenLeague {
    test::TempFolder programDir;
    League league;
    Session session;
    test::ScriptedPrompter prompter;
    bool ready = false;
};

bool writeStandingSheet(OpenLeague& open) {
    ReportOutput out(open.league.folder);
    return writeRichSheet(out, standingSheetForLeague(open.league)) &&
           out.finishReport(open.prompter);
}

OpenLeague& practiceLeague() {
    static OpenLeague open;
    if (open.ready) return open;
    const fs::path folder = open.programDir.path() / "Practice League";
    fs::create_directories(folder);
    if (!CopyPracticeLeague(TOLVANE_SHARE_DIR, folder, open.prompter)) return open;
    open.league.folder = folder;
    open.session.ProgramDir = open.programDir.path();
    open.session.LeagueFolder = "Practice League";
    open.session.LeagueFile = "06Jun24.Tvl";
    open.league.constants = ReadConstants(folder).constants;
    open.ready = LoadWeek(open.league, open.session, open.prompter).loaded &&
                 open.league.WeekNo == 6 && writeStandingSheet(open);
    return open;
}

OpenLeague& fullSizeLeague() {
    static OpenLeague open;
    if (open.ready) return open;
    const fs::path folder = open.programDir.path() / "Full League";
    fs::create_directories(folder);
    open.league = bench::fullLeague(folder);
    open.session.ProgramDir = open.programDir.path();
    open.session.LeagueFolder = "Full League";
    open.session.LeagueFile = "30Mar27.Tvl";
    open.session.VersionStr = programVersionStr();
    for (int t = 1; t <= open.league.NumTeams; ++t)
        for (int r = 1; r <= open.league.BowlersBowling; ++r)
            open.league.LineupFlags[r][t] = static_cast<std::int16_t>(r);
    open.league.StartLane = 1;
    const Schedule lanes =
        Schedule::build(makeRoundRobin(MaxTeams), MaxTeams, 34, "09-01-2024", 7, false, 1);
    open.ready = SaveWeek(open.league, open.session, open.prompter) &&
                 lanes.write(folder / LanesFileName).empty() && writeStandingSheet(open);
    return open;
}

// A window made for one open, and whether it shows what it should.
struct Opened {
    std::unique_ptr<QWidget> window;
    std::function<bool()> showsTheLeague;
    std::shared_ptr<void> keep; // what the window works on (score entry's WeekEntry)
};
using MakeWindow = std::function<Opened(OpenLeague&)>;

// The first open of each benchmark in this process: wall and this thread's CPU milliseconds (on
// a busy machine the CPU time is the steadier figure; the offscreen platform paints in this
// thread).
struct FirstOpen {
    double wallMs = 0;
    double cpuMs = 0;
};
std::map<std::string, FirstOpen>& firstOpens() {
    static std::map<std::string, FirstOpen> first;
    return first;
}

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void openWindow(benchmark::State& state, const std::string& name, OpenLeague& open,
                const MakeWindow& make) {
    if (!open.ready) {
        state.SkipWithError("the league could not be opened");
        return;
    }
    for (auto _ : state) {
        const std::size_t askedBefore = open.prompter.shown().size();
        QElapsedTimer clock;
        FirstPaint paint(clock);
        const double cpuStart = threadCpuMs();
        clock.start();
        Opened opened = make(open);
        opened.window->installEventFilter(&paint);
        opened.window->show();
        while (paint.at < 0 && clock.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        const double seconds = static_cast<double>(paint.at) / 1e9;
        state.SetIterationTime(seconds);
        firstOpens().try_emplace(name, FirstOpen{seconds * 1e3, threadCpuMs() - cpuStart});
        const bool shown = paint.at >= 0 && opened.window->isVisible() &&
                           (!opened.showsTheLeague || opened.showsTheLeague());
        // Hidden, not closed: closing asks about unsaved changes in some windows.
        opened.window->hide();
        opened.window.reset();
        QApplication::processEvents();
        if (!shown || open.prompter.shown().size() != askedBefore) {
            state.SkipWithError("the window did not open and show the league, or asked something");
            break;
        }
    }
    state.counters["first_ms"] = firstOpens()[name].wallMs;
    state.counters["first_cpu_ms"] = firstOpens()[name].cpuMs;
}

template <class T> T* findNamed(QWidget& window, const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
}

Opened baseline(OpenLeague&) {
    auto dialog = std::make_unique<QDialog>();
    auto* layout = new QVBoxLayout(dialog.get());
    layout->addWidget(new QLabel("League name:"));
    layout->addWidget(new QLineEdit("Thursday Night Mixed"));
    layout->addWidget(new QPushButton("&OK"));
    QDialog* shown = dialog.get();
    return {std::move(dialog), [shown] { return shown->findChild<QLineEdit*>() != nullptr; }, {}};
}

Opened rosterEditor(OpenLeague& open) {
    auto window =
        std::make_unique<frmEditTeams>(open.league, open.session, open.prompter, RosterStart{});
    frmEditTeams* w = window.get();
    const int teams = open.league.NumTeams;
    return {
        std::move(window),
        [w, teams] { return static_cast<int>(w->model().rows(RosterGrid::Teams).size()) >= teams; },
        {}};
}

Opened scoreEntry(OpenLeague& open) {
    auto entry = std::make_shared<WeekEntry>(open.league, open.prompter);
    entry->show(0);
    auto window = std::make_unique<frmInputScores>(*entry, open.prompter);
    window->activatePair();
    frmInputScores* w = window.get();
    return {std::move(window),
            [w] {
                auto* grid = findNamed<QTableView>(*w, "MSFlexGrid1_0");
                return grid && !grid->model()->index(1, 0).data().toString().trimmed().isEmpty();
            },
            entry};
}

Opened commentEditor(OpenLeague& open) {
    auto window = std::make_unique<frmEditor>(open.league, open.session, open.prompter);
    frmEditor* w = window.get();
    return {
        std::move(window), [w] { return findNamed<QPlainTextEdit>(*w, "Text1") != nullptr; }, {}};
}

Opened standingSheetWindow(OpenLeague& open) {
    open.session.ReportTitle = "Standing Sheet";
    auto window =
        std::make_unique<frmRichText>(open.league, open.session, open.prompter, ReportRequest{});
    frmRichText* w = window.get();
    return {std::move(window),
            [w] { return w->textBox()->toPlainText().contains("Pos. No. Team Name"); },
            {}};
}

Opened configuration(OpenLeague& open) {
    auto config =
        std::make_shared<ConfigSession>(open.league, open.session, ConfigStart::Configure);
    auto window = std::make_unique<frmConfigtv>(*config, open.prompter);
    return {std::move(window), {}, config};
}

Opened standingsPicture(OpenLeague& open) {
    auto window = std::make_unique<frmGifPreview>(open.league, open.prompter);
    frmGifPreview* w = window.get();
    return {std::move(window), [w] { return w->pictureSize().height() > 100; }, {}};
}

struct WindowKind {
    const char* name;
    Opened (*make)(OpenLeague&);
};
constexpr WindowKind Windows[] = {
    {"RosterEditor", rosterEditor},   {"ScoreEntry", scoreEntry},
    {"CommentEditor", commentEditor}, {"StandingSheetWindow", standingSheetWindow},
    {"Configuration", configuration}, {"StandingsPicture", standingsPicture},
};

void registerAll() {
    struct Size {
        const char* name;
        OpenLeague& (*league)();
    };
    for (const Size size : {Size{"Practice", practiceLeague}, Size{"Full", fullSizeLeague}}) {
        const std::string base = std::string("Open") + size.name + "_Baseline";
        benchmark::RegisterBenchmark(base.c_str(),
                                     [size, base](benchmark::State& state) {
                                         openWindow(state, base, size.league(), baseline);
                                     })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
        for (const WindowKind& kind : Windows) {
            const std::string name = std::string("Open") + size.name + kind.name;
            benchmark::RegisterBenchmark(name.c_str(),
                                         [size, name, make = kind.make](benchmark::State& state) {
                                             openWindow(state, name, size.league(), make);
                                         })
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime();
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
