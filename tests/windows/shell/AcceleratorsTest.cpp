// Every window's accelerators (the underlined letters that Alt reaches) are unique where they meet:
// the buttons, check boxes, option buttons, labels of boxes, group boxes, tabs and menu-bar titles
// of one window, and the items of each menu. Two of them on one letter make Alt with that letter
// reach neither reliably (Qt moves the focus between them, or the tab or menu takes the key).
// Each window is made offscreen over the practice league and looked at tab page by tab page.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "altsheet/windows/frmAltStandings.h"
#include "altsheet/windows/frmConfigureAltStandings.h"
#include "converter/windows/frmConvert.h"
#include "files/windows/frmBackup.h"
#include "files/windows/frmCDrive.h"
#include "files/windows/frmDeleteFiles.h"
#include "files/windows/frmReNameFile.h"
#include "files/windows/frmRemoveLeague.h"
#include "league/PracticeLeague.h"
#include "league/windows/frmAverageInfo.h"
#include "league/windows/frmCreateLeague.h"
#include "league/windows/frmLeagueType.h"
#include "league/windows/frmLoadData.h"
#include "league/windows/frmNewLeague.h"
#include "league/windows/frmNewLeagueOptions.h"
#include "league/windows/frmNewStart.h"
#include "reports/windows/frmConfigurePrintouts.h"
#include "reports/windows/frmEditor.h"
#include "reports/windows/frmInRecap.h"
#include "reports/windows/frmNameEditor.h"
#include "reports/windows/frmNewsPaper.h"
#include "reports/windows/frmPrcpOptions.h"
#include "reports/windows/frmPrintHndcp.h"
#include "reports/windows/frmPrinterOptions.h"
#include "reports/windows/frmRichText.h"
#include "reports/windows/frmScoreSheet.h"
#include "reports/windows/frmSheetPreview.h"
#include "reports/windows/frmToPrint.h"
#include "rosters/windows/frmArrangeTeam.h"
#include "rosters/windows/frmEditTeams.h"
#include "rosters/windows/frmFindTeamBowler.h"
#include "rosters/windows/frmGetSub.h"
#include "rosters/windows/frmGetTeam.h"
#include "rosters/windows/frmNewBowler.h"
#include "rosters/windows/frmNewOrder.h"
#include "rosters/windows/frmNewSub.h"
#include "rosters/windows/frmRemoveBowler.h"
#include "rosters/windows/frmSwapMember.h"
#include "rosters/windows/frmSwapSub.h"
#include "scoring/Makeup.h"
#include "scoring/windows/frmBowlerLineup.h"
#include "scoring/windows/frmEdHigh.h"
#include "scoring/windows/frmGetHiScores.h"
#include "scoring/windows/frmGetMakeupTeam.h"
#include "scoring/windows/frmHotKeys.h"
#include "scoring/windows/frmInputScores.h"
#include "scoring/windows/frmManualPoint.h"
#include "scoring/windows/frmManualWin.h"
#include "season/windows/frmRemoveSubs.h"
#include "season/windows/frmSplitSeason.h"
#include "season/windows/frmStartSeason.h"
#include "session/WeekCycle.h"
#include "session/windows/HelpWindow.h"
#include "setup/ScheduleEditor.h"
#include "setup/windows/frmCalendar.h"
#include "setup/windows/frmConfigtv.h"
#include "setup/windows/frmManualSchedule.h"
#include "setup/windows/frmPairTeam.h"
#include "setup/windows/frmStartingLanes.h"
#include "shell/LeagueFolders.h"
#include "shell/windows/frmAboutTolvane.h"
#include "shell/windows/frmGifPreview.h"
#include "shell/windows/frmSaveDadFiles.h"
#include "shell/windows/frmTolvane.h"
#include "stats/windows/frmFinalAvg.h"
#include "stats/windows/frmMostImproved.h"
#include "stats/windows/frmSortBowlerOptions.h"
#include "stats/windows/frmSortOptions.h"
#include "stats/windows/frmSorts.h"
#include "stats/windows/frmTopAverages.h"
#include "store/LeagueRecords.h"
#include "support/MustWrite.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// The key Alt reaches through a caption: the character after a single '&' ("&&" shows an
// ampersand), as Qt takes it.
QChar accelerator(const QString& caption) {
    // The loop stops one character short of the end, so a trailing '&' gives no key. For "&&Save
    // &As", the "&&" is skipped and 'A' is returned.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        // Upper case makes "&a" and "&A" the same key. A character that cannot be printed gives a
        // null key.
        return caption[i + 1].isPrint() ? caption[i + 1].toUpper() : QChar();
    }
    // A caption with no single '&' gives a null key, which add ignores.
    return {};
}

// Captions by accelerator; a key with more than one caption is a clash.
using Level = QMap<QChar, QStringList>;

// Records a caption under its key, tagged with its kind, as in QPushButton "&Save".
void add(Level& level, const QString& caption, const QString& what) {
    const QChar key = accelerator(caption);
    if (!key.isNull()) level[key] << what + " \"" + caption + "\"";
}

// Writes one line per key that holds two or more captions, such as name: Alt+S followed by the
// captions. The result is empty when the level has no clash.
QString clashes(const QString& where, const Level& level) {
    QString out;
    for (auto it = level.begin(); it != level.end(); ++it)
        if (it.value().size() > 1)
            out += where + ": Alt+" + QString(it.key()) + " " + it.value().join(", ") + "\n";
    return out;
}

// What Alt reaches in the window as it stands (hidden tab pages and controls left out).
Level windowLevel(QWidget& window) {
    Level level;
    // isVisibleTo counts controls hidden only because the window is not shown, and leaves out
    // controls on tab pages that are not current. The window() test skips controls inside a
    // separate top-level child.
    auto shown = [&](QWidget* w) { return w->isVisibleTo(&window) && w->window() == &window; };
    // Menu-bar titles are counted with the window's controls, because Alt with a title letter
    // competes with them.
    for (QMenuBar* bar : window.findChildren<QMenuBar*>())
        if (shown(bar))
            for (QAction* a : bar->actions())
                if (a->isVisible()) add(level, a->text(), "menu");
    // Push, check, option and tool buttons all derive from QAbstractButton, so one pass covers
    // them, with the class name as the kind.
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
        if (shown(b)) add(level, b->text(), b->metaObject()->className());
    // A label's accelerator takes effect only through its buddy, so labels without one are left
    // out.
    for (QLabel* l : window.findChildren<QLabel*>())
        if (shown(l) && l->buddy()) add(level, l->text(), "label");
    for (QGroupBox* g : window.findChildren<QGroupBox*>())
        if (shown(g)) add(level, g->title(), "frame");
    // Only the tabs that are shown count.
    for (QTabBar* bar : window.findChildren<QTabBar*>())
        if (shown(bar))
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isTabVisible(i)) add(level, bar->tabText(i), "tab");
    return level;
}

// Every menu of the window, the menu bar's and the pop-up ones, each a level of its own.
QString menuClashes(QWidget& window, const QString& name) {
    QString out;
    // Every QMenu is checked separately, whether or not it is shown, and only items within one
    // menu can clash.
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        Level level;
        for (QAction* a : menu->actions())
            if (a->isVisible() && !a->isSeparator()) add(level, a->text(), "item");
        out += clashes(name + " menu \"" + menu->title() + "\"", level);
    }
    return out;
}

// The window level once for every page of every tab control (its outer tabs showing it).
QString windowClashes(QWidget& window, const QString& name) {
    // Menus are checked once per window, not once per tab page.
    QString out = menuClashes(window, name);
    const QList<QTabWidget*> tabs = window.findChildren<QTabWidget*>();
    // A window with no tab control is one level as it stands.
    if (tabs.isEmpty()) return out + clashes(name, windowLevel(window));
    // A clash text already added, place included, is not added again.
    QSet<QString> seen;
    for (QTabWidget* tab : tabs) {
        // The outer tab controls show the page that holds this one.
        for (QWidget* w = tab; w && w != &window; w = w->parentWidget())
            if (auto* outer = qobject_cast<QTabWidget*>(
                    w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                if (outer->indexOf(w) >= 0) outer->setCurrentWidget(w);
        for (int i = 0; i < tab->count(); ++i) {
            if (!tab->isTabVisible(i)) continue;
            // Making the page current lets windowLevel see its controls along with those outside
            // the tabs.
            tab->setCurrentIndex(i);
            const QString where = name + " tab \"" + tab->tabText(i) + "\"";
            const QString found = clashes(where, windowLevel(window));
            if (!seen.contains(found)) out += found;
            seen.insert(found);
        }
    }
    return out;
}

// The practice league as the program opens it, with a report written for the report windows.
struct Practice {
    // The program folder, which holds the league's folder "Practice".
    TempFolder programDir;
    fs::path folder;
    League league;
    Session session;
    ScriptedPrompter prompter;
    FakeWindows windows;
    // Members are built in declaration order, so league, session, prompter and windows exist
    // before shell is given them.
    Shell shell{league, session, prompter, windows};

    Practice() {
        folder = programDir.path() / "Practice";
        fs::create_directories(folder);
        // qFatal stops the whole test run, since no window can be built without the league.
        if (!CopyPracticeLeague(TOLVANE_SHARE_DIR, folder, prompter)) qFatal("no practice league");
        session.ProgramDir = programDir.path();
        session.ProgramFilesDir = TOLVANE_SHARE_DIR;
        shell.enterLeagueFolder("Practice");
        if (!shell.openWeek("06Jun24.Tvl", "00Start.Tvl")) qFatal("the practice week not loaded");
        // A small report file already present for the windows that show one.
        mustWrite(writeFileAtomic(folder / "Screen.Txt", "Standings\r\n"));
    }
};

} // namespace

class AcceleratorsTest : public QObject {
    Q_OBJECT

private slots:
    void everyWindowHasUniqueAccelerators() {
        Practice p;
        League& league = p.league;
        Session& session = p.session;
        ScriptedPrompter& prompter = p.prompter;
        WeekEntry entry(league, prompter);
        // The score-entry session is shown at 0 before frmInputScores is built over it.
        entry.show(0);
        LineupWeek week;
        LineupSession lineup(league, 1, week, prompter);
        MakeupSession makeup(league, "7.1.01", prompter);
        // The make-up session needs a chosen week; the last of its week files is used.
        QVERIFY(makeup.chooseWeek(makeup.weekFiles().back()));
        ConfigSession config(league, session, ConfigStart::Configure);
        ScheduleEditor schedule(league.folder, TOLVANE_SHARE_DIR);
        // A page of four blank bowler entries, and callbacks that always succeed, give frmNewStart
        // its data without any files.
        const TeamPage page{"Team", std::vector<BowlerEntry>(4)};
        TeamPages pages;
        pages.page = [&](int) { return page; };
        pages.storePage = [](int, const TeamPage&) { return true; };
        pages.suspend = [] { return true; };

        using Make = std::function<std::unique_ptr<QWidget>()>;
        // Each name heads that window's lines in the report. frmNewSub appears twice because its
        // two modes build different windows.
        const std::vector<std::pair<QString, Make>> windows = {
            {"frmTolvane", [&] { return std::make_unique<frmTolvane>(session, league, prompter); }},
            {"frmInputScores",
             [&] {
                 auto w = std::make_unique<frmInputScores>(entry, prompter);
                 w->activatePair();
                 return w;
             }},
            {"frmBowlerLineup", [&] { return std::make_unique<frmBowlerLineup>(lineup, 0); }},
            {"frmHotKeys", [&] { return std::make_unique<frmHotKeys>(league, prompter); }},
            {"frmGetSub",
             [&] {
                 return std::make_unique<frmGetSub>(std::vector<SubChoice>{{1, "Sub One"}},
                                                    "Choose Sub");
             }},
            {"frmGetHiScores",
             [&] { return std::make_unique<frmGetHiScores>(league, prompter, 5); }},
            {"frmEdHigh", [] { return std::make_unique<frmEdHigh>(); }},
            {"frmManualWin", [] { return std::make_unique<frmManualWin>("A", "B", PairPoints{}); }},
            {"frmManualPoint",
             [] { return std::make_unique<frmManualPoint>("A", "B", "C", "D", PairPoints{}); }},
            {"frmGetMakeupTeam",
             [&] { return std::make_unique<frmGetMakeupTeam>(makeup, prompter); }},
            {"frmEditor", [&] { return std::make_unique<frmEditor>(league, session, prompter); }},
            {"frmRichText",
             [&] {
                 return std::make_unique<frmRichText>(league, session, prompter,
                                                      ReportRequest{.plainText = true});
             }},
            {"frmToPrint",
             [&] {
                 return std::make_unique<frmToPrint>(league, prompter,
                                                     ReportRequest{.plainText = true});
             }},
            {"frmNameEditor", [&] { return std::make_unique<frmNameEditor>(league, prompter); }},
            {"frmPrcpOptions", [&] { return std::make_unique<frmPrcpOptions>(league, prompter); }},
            {"frmPrinterOptions", [] { return std::make_unique<frmPrinterOptions>(); }},
            {"frmSorts",
             [&] {
                 return std::make_unique<frmSorts>(league, session, prompter, SortsTab::Bowlers);
             }},
            {"frmSortOptions",
             [] {
                 return std::make_unique<frmSortOptions>(SortOptions{},
                                                         "Ignore games or series lower than");
             }},
            {"frmSortBowlerOptions", [] { return std::make_unique<frmSortBowlerOptions>(); }},
            {"frmTopAverages",
             [&] {
                 return std::make_unique<frmTopAverages>(TopAverageOptions{}, league, prompter);
             }},
            {"frmMostImproved",
             [&] {
                 return std::make_unique<frmMostImproved>(MostImprovedOptions{}, league.constants,
                                                          nullptr);
             }},
            {"frmFinalAvg", [&] { return std::make_unique<frmFinalAvg>(league.constants); }},
            {"frmInRecap",
             [&] { return std::make_unique<frmInRecap>(league, std::vector<RecapListEntry>{}); }},
            {"frmPrintHndcp", [&] { return std::make_unique<frmPrintHndcp>(league.constants); }},
            {"frmNewsPaper", [&] { return std::make_unique<frmNewsPaper>(league.constants); }},
            {"frmAltStandings",
             [&] {
                 return std::make_unique<frmAltStandings>(league, session, prompter, StatsHooks{});
             }},
            {"frmConfigureAltStandings",
             [&] { return std::make_unique<frmConfigureAltStandings>(league, prompter); }},
            {"frmConfigurePrintouts",
             [&] { return std::make_unique<frmConfigurePrintouts>(league, session, prompter); }},
            {"frmScoreSheet",
             [&] {
                 return std::make_unique<frmScoreSheet>(league, league.constants, ScoreSheetWeek{},
                                                        "", prompter);
             }},
            {"frmSheetPreview",
             [&] { return std::make_unique<frmSheetPreview>(SheetDrawing{}, "a.pdf", prompter); }},
            {"frmEditTeams",
             [&] {
                 return std::make_unique<frmEditTeams>(league, session, prompter, RosterStart{});
             }},
            {"frmArrangeTeam", [&] { return std::make_unique<frmArrangeTeam>(league, prompter); }},
            {"frmFindTeamBowler",
             [] {
                 return std::make_unique<frmFindTeamBowler>(
                     std::vector<RosterEditModel::FindEntry>{});
             }},
            {"frmGetTeam",
             [] { return std::make_unique<frmGetTeam>(std::vector<std::string>{"Team 1"}); }},
            {"frmNewBowler", [&] { return std::make_unique<frmNewBowler>(league, prompter); }},
            {"frmNewOrder", [&] { return std::make_unique<frmNewOrder>(league, 1); }},
            {"frmNewSub (sub)",
             [&] {
                 return std::make_unique<frmNewSub>(league.constants, NewPersonMode::Sub, "New Sub",
                                                    true, prompter, nullptr);
             }},
            {"frmNewSub (bowler)",
             [&] {
                 return std::make_unique<frmNewSub>(league.constants, NewPersonMode::Bowler,
                                                    "New Bowler", true, prompter, nullptr);
             }},
            {"frmRemoveBowler",
             [&] { return std::make_unique<frmRemoveBowler>(league, prompter); }},
            {"frmSwapMember", [&] { return std::make_unique<frmSwapMember>(league, prompter); }},
            {"frmSwapSub", [&] { return std::make_unique<frmSwapSub>(league, prompter); }},
            {"frmConfigtv", [&] { return std::make_unique<frmConfigtv>(config, prompter); }},
            {"frmCalendar", [] { return std::make_unique<frmCalendar>(QDate(2024, 9, 5)); }},
            {"frmManualSchedule",
             [] {
                 return std::make_unique<frmManualSchedule>(
                     std::vector<std::string>{"A", "B", "C", "D"}, std::vector<int>{1, 3});
             }},
            {"frmPairTeam",
             [&] { return std::make_unique<frmPairTeam>(league, session, prompter); }},
            {"frmStartSeason",
             [&] { return std::make_unique<frmStartSeason>(league, session, prompter); }},
            {"frmRemoveSubs", [&] { return std::make_unique<frmRemoveSubs>(league); }},
            {"frmSplitSeason",
             [&] { return std::make_unique<frmSplitSeason>(league, session, prompter); }},
            {"frmStartingLanes",
             [&] { return std::make_unique<frmStartingLanes>(schedule, league.NumTeams); }},
            {"frmAverageInfo", [&] { return std::make_unique<frmAverageInfo>(prompter); }},
            {"frmCreateLeague",
             [&] { return std::make_unique<frmCreateLeague>(session, prompter); }},
            {"frmLeagueType", [] { return std::make_unique<frmLeagueType>(); }},
            {"frmLoadData", [&] { return std::make_unique<frmLoadData>(session, prompter); }},
            {"frmNewLeague",
             [] {
                 return std::make_unique<frmNewLeague>(std::vector<std::string>{"A", "B"});
             }},
            {"frmNewLeagueOptions",
             [] {
                 return std::make_unique<frmNewLeagueOptions>([](NewLeagueOption) { return true; });
             }},
            {"frmNewStart", [&] { return std::make_unique<frmNewStart>(pages, league, prompter); }},
            {"frmSaveDadFiles",
             [&] { return std::make_unique<frmSaveDadFiles>(p.shell, SaveDataPurpose::SaveAs); }},
            {"frmBackup",
             [] {
                 return std::make_unique<frmBackup>("Backup", std::vector<std::string>{"a.Tvl"},
                                                    HelpTopicNo::Backup);
             }},
            {"frmCDrive",
             [] { return std::make_unique<frmCDrive>(CopyDirection::Backup, "League.zip"); }},
            {"frmDeleteFiles", [&] { return std::make_unique<frmDeleteFiles>(p.shell); }},
            {"frmReNameFile",
             [&] {
                 return std::make_unique<frmReNameFile>(league.folder, "06Jun24.Tvl", prompter);
             }},
            {"frmRemoveLeague",
             [] { return std::make_unique<frmRemoveLeague>(std::vector<std::string>{"A"}); }},
            {"frmPreview", [] { return std::make_unique<frmPreview>(); }},
            {"frmAboutTolvane",
             [&] { return std::make_unique<frmAboutTolvane>(session, prompter); }},
            {"frmGifPreview", [&] { return std::make_unique<frmGifPreview>(league, prompter); }},
            {"HelpWindow",
             [] { return std::make_unique<HelpWindow>(QString(TOLVANE_SHARE_DIR) + "/help"); }},
            {"frmConvert",
             [] { return std::make_unique<upvane::frmConvert>(upvane::frmConvert::Options{}); }},
        };
        QString found;
        for (const auto& [name, make] : windows) {
            // The window is destroyed at the end of each pass, before the next one is made.
            std::unique_ptr<QWidget> window = make();
            found += windowClashes(*window, name);
        }
        // Every clash is listed (a failure message alone would be cut short).
        if (!found.isEmpty()) qWarning().noquote() << "\n" + found;
        // The test fails when any clash was found anywhere; the full list is in the warning above.
        QVERIFY2(found.isEmpty(), "accelerators are shared, as listed above");
    }
};

QTEST_MAIN(AcceleratorsTest)
#include "AcceleratorsTest.moc"
