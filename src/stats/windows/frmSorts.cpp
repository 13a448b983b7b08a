/*
 * Builds the sorts window around two SortGridView tabs, one for teams and one for bowlers, each
 * showing a SortGrid built from the window's own WeekState, RecapNames and the league constants.
 * The toolbar and menus call the public commands. Those commands re-sort, clear or print the
 * stored grids, or run a ranked sort that writes a text report and opens it through ShowReport.
 * readWeek replaces the week copy and rebuilds both grids. Settings the user changes are copied
 * into a LeagueConstants value and pass through keepSettings, which writes them only while the
 * league is still on the folder the window opened on.
 */
#include "stats/windows/frmSorts.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "league/windows/frmLoadData.h"
#include "reports/windows/ShowReport.h"
#include "session/WeekCycle.h"
#include "session/windows/Codec.h"
#include "stats/BowlerSort.h"
#include "stats/StatsReports.h"
#include "stats/TeamSort.h"
#include "stats/windows/SortGridView.h"
#include "stats/windows/frmSortBowlerOptions.h"
#include "stats/windows/frmSortOptions.h"
#include "store/LeagueRecords.h"

namespace tolvane {

namespace {

// Indexed by gender filter minus one, so filter 1 takes the first caption and filter 7, the
// default of m_genderFilter, takes the last.
constexpr const char* GenderCaptions[7] = {
    "&Sort Only Male Bowlers, Hide Others",
    "Sort Only &Female Bowlers, Hide Others",
    "Sort &Both Male and Female Bowlers",
    "Sort &Junior Male Bowlers, Hide All Others",
    // Its letter moves from the "B" of Bowlers, which "Sort &Both" has.
    "Sort Junior Female Bowlers, &Hide All Others",
    "Sort Junior Male &and Junior Female Bowlers Only",
    "Show &Every Bowler Including Subs",
};

// The button is returned so the caller can connect its click; the toolbar holds it once addWidget
// has run.
QToolButton* toolButton(QToolBar* bar, const QString& name, const QString& caption) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addWidget(button);
    return button;
}

} // namespace

// m_week starts as a copy of the league's week, and m_folder keeps the folder as it was at opening
// so keepSettings can tell when the league has moved on.
frmSorts::frmSorts(League& league, Session& session, Prompter& prompter, SortsTab tab,
                   QWidget* parent, std::function<std::optional<std::string>(QWidget*)> chooseWeek)
    : QMainWindow(parent), m_league(league), m_session(session), m_prompter(prompter),
      m_chooseWeek(std::move(chooseWeek)), m_folder(league.folder), m_week(league),
      m_weekFile(session.LeagueFile) {
    setObjectName("frmSorts");
    setWindowTitle("Sorts");
    setWindowFlag(Qt::Window);
    // The window deletes itself when closed, so Exit or the close box also frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    if (!m_chooseWeek)
        m_chooseWeek = [this](QWidget* over) {
            return frmLoadData::choose(m_session, m_prompter, over);
        };
    // The stored choice goes through genderFilterRead, as setGenderFilter's choices do, before it
    // checks a menu entry or filters the bowler grid.
    m_genderFilter = genderFilterRead(league.constants.SortGenderFilter());

    m_tabs = new QTabWidget;
    m_tabs->setObjectName("SSTab1");
    m_teamView = new SortGridView("MSFlexGrid1");
    m_peopleView = new SortGridView("MSFlexGrid2");
    m_tabs->addTab(m_teamView, "Teams");
    m_tabs->addTab(m_peopleView, "Bowlers");
    setCentralWidget(m_tabs);
    // Both views report a column change to showStatus, which reads the grid of whichever tab is
    // current.
    m_teamView->columnChanged = [this](int column) { showStatus(column); };
    m_peopleView->columnChanged = [this](int column) { showStatus(column); };

    auto* status = new QStatusBar;
    status->setObjectName("StatusBar1");
    m_weekLabel = new QLabel;
    m_weekLabel->setObjectName("Panel2");
    status->addPermanentWidget(m_weekLabel);
    setStatusBar(status);

    buildMenus();
    buildToolbar();
    // This is connected only after buildToolbar, because the lambda uses m_genderButton and
    // m_clearButton, which are set there.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        // The gender choice and Clear belong to the bowler grid.
        m_genderButton->setEnabled(onBowlerTab());
        m_clearButton->setEnabled(onBowlerTab());
        showStatus(currentView()->currentColumn());
    });

    // The names must be read before the grids are filled, since both fills use m_names.
    m_names = RecapNames::read(m_folder);
    fillTeamGrid();
    fillBowlerGrid();
    m_weekLabel->setText(fileNameToQString(m_weekFile));
    // If the Teams tab is already current, setCurrentIndex does not change the index and emits no
    // currentChanged, so the two lines below set the buttons' state directly.
    showTab(tab);
    m_genderButton->setEnabled(onBowlerTab());
    m_clearButton->setEnabled(onBowlerTab());
}

void frmSorts::buildMenus() {
    QMenu* files = menuBar()->addMenu("&Files");
    files->setObjectName("mnuFiles");
    QAction* open = files->addAction("&Open", this, [this] { openWeek(); });
    open->setObjectName("mnuFiles_Open");
    QAction* exit = files->addAction("E&xit", this, [this] { close(); });
    exit->setObjectName("mnuFiles_Exit");

    QMenu* print = menuBar()->addMenu("Print as Configured Be&low");
    print->setObjectName("mnuPrint");
    print->addAction("Print &Teams", this, [this] { printTeamGrid(); })
        ->setObjectName("mnuPrint_1");
    print->addAction("Print &Bowlers", this, [this] { printBowlerGrid(); })
        ->setObjectName("mnuPrint_2");

    QMenu* teams = menuBar()->addMenu("Print && Sort &Teams");
    teams->setObjectName("mnuTSorts");
    // Each action captures its item number by value, and its object name carries that number, for
    // example item 3 gives "mnuTSorts_3".
    for (const TeamSortItem& item : teamSortItems())
        teams->addAction(item.menuText, this, [this, n = item.item] { sortAndPrintTeams(n); })
            ->setObjectName(QStringLiteral("mnuTSorts_%1").arg(item.item));

    QMenu* people = menuBar()->addMenu("Print && Sort &Bowlers");
    people->setObjectName("mnuBSorts");
    for (const BowlerSortItem& item : bowlerSortItems())
        people->addAction(item.menuText, this, [this, n = item.item] { sortAndPrintBowlers(n); })
            ->setObjectName(QStringLiteral("mnuBSorts_%1").arg(item.item));
}

void frmSorts::buildToolbar() {
    auto* bar = new QToolBar;
    bar->setObjectName("Toolbar1");
    bar->setMovable(false);
    addToolBar(bar);
    connect(toolButton(bar, "Exit", "E&xit"), &QToolButton::clicked, this, [this] { close(); });
    connect(toolButton(bar, "Open", "&Open"), &QToolButton::clicked, this, [this] { openWeek(); });
    connect(toolButton(bar, "Print", "&Print..."), &QToolButton::clicked, this,
            [this] { printGrid(); });
    connect(toolButton(bar, "DSorts", "&D Sorts"), &QToolButton::clicked, this,
            [this] { sortCurrentColumn(true); });
    connect(toolButton(bar, "ASorts", "&A Sorts"), &QToolButton::clicked, this,
            [this] { sortCurrentColumn(false); });
    QToolButton* clear = toolButton(bar, "Clear", "&Clear");
    connect(clear, &QToolButton::clicked, this, [this] { clearBowlerGrid(); });
    m_clearButton = clear;

    QToolButton* gender = toolButton(bar, "Gender", "&Gender");
    auto* menu = new QMenu(gender);
    menu->setObjectName("mnuGender");
    m_gender = new QActionGroup(this);
    // The seven filters go into one action group, so checking one unchecks the rest; only the
    // current m_genderFilter starts checked.
    for (int filter = 1; filter <= 7; ++filter) {
        QAction* a = menu->addAction(GenderCaptions[filter - 1]);
        a->setObjectName(QStringLiteral("mnuGender_%1").arg(filter));
        a->setCheckable(true);
        a->setChecked(filter == m_genderFilter);
        m_gender->addAction(a);
        connect(a, &QAction::triggered, this, [this, filter] { setGenderFilter(filter); });
    }
    gender->setMenu(menu);
    // With InstantPopup a click on Gender opens the menu at once instead of firing clicked.
    gender->setPopupMode(QToolButton::InstantPopup);
    m_genderButton = gender;
}

void frmSorts::showTab(SortsTab tab) {
    // Index 0 is Teams and index 1 is Bowlers, matching the addTab order in the constructor.
    m_tabs->setCurrentIndex(tab == SortsTab::Teams ? 0 : 1);
}

bool frmSorts::onBowlerTab() const {
    return m_tabs->currentIndex() == 1;
}

SortGridView* frmSorts::currentView() const {
    return onBowlerTab() ? m_peopleView : m_teamView;
}

void frmSorts::fillTeamGrid() {
    m_teams = tolvane::teamGrid(m_week, m_league.constants, m_names);
    m_teamView->showGrid(m_teams);
}

void frmSorts::fillBowlerGrid() {
    m_people = tolvane::bowlerGrid(m_week, m_league.constants, m_names, m_genderFilter);
    m_peopleView->showGrid(m_people);
}

void frmSorts::showStatus(int column) {
    const SortGrid& grid = onBowlerTab() ? m_people : m_teams;
    // Columns 0 and 1, and any column past the grid's end, clear the message. Column 2 shows
    // columns[2].status.
    if (column < 2 || column >= static_cast<int>(grid.columns.size())) {
        statusBar()->clearMessage();
        return;
    }
    statusBar()->showMessage(toQString(grid.columns[static_cast<std::size_t>(column)].status));
}

void frmSorts::openWeek() {
    const std::optional<std::string> file = m_chooseWeek(this);
    if (file) readWeek(*file);
}

// When the read fails, the earlier week, file name and grids stay as they were. When it succeeds,
// both grids are rebuilt, which drops any on-screen sort or clear.
bool frmSorts::readWeek(const std::string& file) {
    const WeekFileRead read = readWeekState(m_folder, file);
    if (!read.week) {
        m_prompter.message(read.message, "", Icon::Exclamation);
        return false;
    }
    m_week = *read.week;
    m_weekFile = file;
    m_names = RecapNames::read(m_folder);
    fillTeamGrid();
    fillBowlerGrid();
    m_weekLabel->setText(fileNameToQString(m_weekFile));
    return true;
}

// A negative column means the view has no current column. The stored grid is sorted in place, so a
// later print follows the sorted order.
void frmSorts::sortCurrentColumn(bool descending) {
    SortGridView* view = currentView();
    const int column = view->currentColumn();
    if (column < 0) return;
    SortGrid& grid = onBowlerTab() ? m_people : m_teams;
    sortGrid(grid, column, descending);
    view->showGrid(grid);
}

void frmSorts::setGenderFilter(int filter) {
    m_genderFilter = genderFilterRead(filter);
    for (QAction* a : m_gender->actions())
        a->setChecked(a->objectName() == QStringLiteral("mnuGender_%1").arg(m_genderFilter));
    fillBowlerGrid();
    // The choice is kept with the league for the next time the window opens.
    LeagueConstants c = m_league.constants;
    c.setSortGenderFilter(static_cast<std::int16_t>(m_genderFilter));
    keepSettings(c);
}

void frmSorts::keepSettings(const LeagueConstants& c) {
    // Nothing is written once the league has moved to another folder, or when the bytes are
    // unchanged. On a failed write the in-memory constants keep their old values.
    if (m_league.folder != m_folder || c.bytes() == m_league.constants.bytes()) return;
    if (std::string error = WriteConstants(m_folder, c); !error.empty())
        m_prompter.message("Can't save file " + std::string(ConstantsFileName) + "\n" + error, "",
                           Icon::Exclamation);
    else
        m_league.constants = c;
}

// Every cell is emptied but the rows stay. The grid is refilled by a gender choice or readWeek.
void frmSorts::clearBowlerGrid() {
    for (GridRow& row : m_people.rows)
        for (std::string& cell : row)
            cell.clear();
    m_peopleView->showGrid(m_people);
}

void frmSorts::showReport(bool underline) {
    // Grid prints pass underline true and ranked sorts pass false.
    ShowReport(m_league, m_session, m_prompter,
               ReportRequest{.plainText = true, .underlineAll = underline}, this);
}

void frmSorts::printGrid() {
    if (onBowlerTab())
        printBowlerGrid();
    else
        printTeamGrid();
}

void frmSorts::printTeamGrid() {
    m_session.ReportTitle = "Team Sorts";
    ReportOutput out(m_folder);
    if (writeTextReport(out, m_prompter, tolvane::teamGridReport(m_teams))) showReport(true);
}

void frmSorts::printBowlerGrid() {
    // Cancelling the bowler options prints nothing; the chosen games count goes to
    // bowlerGridReport.
    const std::optional<int> games = frmSortBowlerOptions::choose(this);
    if (!games) return;
    m_session.ReportTitle = "Bowler Sorts";
    ReportOutput out(m_folder);
    if (writeTextReport(out, m_prompter, tolvane::bowlerGridReport(m_people, *games)))
        showReport(true);
}

void frmSorts::sortAndPrintTeams(int item) {
    const TeamSortItem* chosen = findTeamSortItem(item);
    // An unknown item number does nothing.
    if (!chosen) return;
    m_session.ReportTitle = chosen->title;
    ReportOutput out(m_folder);
    if (SortAndPrintTeams(out, m_prompter, m_week, m_league.constants, m_names, item))
        showReport(false);
}

void frmSorts::sortAndPrintBowlers(int item) {
    const BowlerSortItem* chosen = findBowlerSortItem(item);
    if (!chosen) return;
    // The options start from the last ones chosen in this window, or from firstOpening when there
    // are none. activate and then prepareFor adjust them for the league and this sort item, in
    // that order.
    SortOptions start =
        m_sortOptions ? *m_sortOptions : SortOptions::firstOpening(m_league.constants, m_week);
    start.activate(m_league.constants);
    start.prepareFor(item, m_league.constants);
    const std::optional<SortOptions> chosenOptions =
        frmSortOptions::choose(start, toQString(thresholdLabel(item)), this);
    // This is stored even when empty, so after Cancel the next sort starts again from
    // firstOpening.
    m_sortOptions = chosenOptions;
    if (!chosenOptions) return;
    LeagueConstants c = m_league.constants;
    // The choices are saved before printing. The print uses chosenOptions itself, so it goes ahead
    // even when keepSettings writes nothing.
    chosenOptions->store(c);
    keepSettings(c);
    m_session.ReportTitle = chosen->title;
    ReportOutput out(m_folder);
    if (SortAndPrintBowlers(out, m_prompter, m_week, m_league.constants, m_names, *chosenOptions,
                            item))
        showReport(false);
}

} // namespace tolvane
