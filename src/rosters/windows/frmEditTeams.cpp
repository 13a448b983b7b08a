/*
 * The roster editor window builds three grids and three single-screen pages over one
 * RosterEditModel, and the league is written only through that model. Every grid model and page
 * signals edited into refreshGrids, so a change made in one view is re-read by all three grids.
 * Tool bar actions call storeOpenEdits first, so text still being typed reaches the model before a
 * save, find or week change. OK commits the model into the league and sets DataChanged, while Save
 * Tvl and Save Tvk store one part and leave the window open. editRoster runs the window modally
 * and builds a fresh one each time "&Open" loaded another week.
 */
#include "rosters/windows/frmEditTeams.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "reports/windows/ShowReport.h"
#include "rosters/RosterExplain.h"
#include "rosters/windows/RosterBowlerPage.h"
#include "rosters/windows/RosterCardPage.h"
#include "rosters/windows/RosterGridModel.h"
#include "rosters/windows/RosterGridView.h"
#include "rosters/windows/RosterTeamPage.h"
#include "rosters/windows/frmFindTeamBowler.h"
#include "session/WeekCycle.h"
#include "session/windows/CalculatorHook.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"
#include "store/Dates.h"

namespace tolvane {

namespace {

const char* const NotAvailable = "This function is not available in this version.";
const char* const CtrlTip = "To edit within a field without destroying it first. Click on the "
                            "field to select it and press the CTRL key";
const char* const PhoneTip = "You do not have to format the phone numbers, just enter them and "
                             "press Enter and it will be formatted if using the USA format";
const char* const TeamNameTip = "To edit a team name. First select the team name to edit and type "
                                "over it, or press CTRL to edit the existing name";

// Today's date is formatted as "MM-dd-yyyy" text and passed to DateToDayNumber. The model receives
// it only once, at construction, so a window left open keeps the day it opened on.
std::int32_t todayDayNumber() {
    return DateToDayNumber(fromQString(QDate::currentDate().toString("MM-dd-yyyy")));
}

// Used when a feature has no hook or is not present: the action stays on the bar, greyed out, and
// its own tip is replaced by the not-available text.
QAction* notAvailable(QAction* action) {
    action->setEnabled(false);
    action->setToolTip(NotAvailable);
    return action;
}

// What the window says when the edits could not be stored: each failure on its own line.
std::string saveFailureText(const std::vector<std::string>& failures) {
    // With an empty list only the heading would be returned, but both callers call this only when
    // failures is non-empty. For example, two failures "a" and "b" give the heading, then "a" and
    // "b" on lines of their own.
    std::string text = "The changes could not be saved:";
    for (const std::string& f : failures)
        text += "\n" + f;
    return text;
}

} // namespace

frmEditTeams::frmEditTeams(League& league, Session& session, Prompter& prompter, RosterStart start,
                           QWidget* parent, RosterEditorHooks hooks)
    : QDialog(parent), m_league(league), m_session(session), m_prompter(prompter),
      m_model(std::make_unique<RosterEditModel>(league, todayDayNumber())),
      m_hooks(std::move(hooks)) {
    setObjectName("frmEditTeams");
    setWindowTitle(Caption);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    bar->setObjectName("MenuBar1");
    layout->setMenuBar(bar);
    auto* tools = new QToolBar(this);
    tools->setObjectName("Toolbar1");
    layout->addWidget(tools);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName("SSTab1");
    // Accelerators of their own: B and N are the single-screen pages' Back and Next, T, B and S
    // their inner tabs' (which take E, W and R), O is "&OK" (the Options menu takes I).
    const char* captions[] = {"&Teams", "Bowlers and S&ubs", "Names and &Addresses"};
    // One model and view is built for each RosterGrid value from 0 to 2, in caption order: teams,
    // bowlers and names. Each model's edited signal refreshes all three grid models, and entering
    // a column shows that column's help in the status line.
    for (int g = 0; g < 3; ++g) {
        auto grid = static_cast<RosterGrid>(g);
        m_gridModels[g] = new RosterGridModel(*m_model, grid, this);
        m_grids[g] = new RosterGridView(*m_gridModels[g], prompter);
        m_grids[g]->setObjectName(QString("MSFlexGrid%1").arg(g + 1));
        m_grids[g]->columnEntered = [this, grid](int col) { showColumnStatus(grid, col); };
        connect(m_gridModels[g], &RosterGridModel::edited, this, &frmEditTeams::refreshGrids);
        m_tabs->addTab(m_grids[g], captions[g]);
    }
    // Enter past the last team goes on to the first person, past the last person to the first
    // name; past the last name it stays (only OK writes anything).
    for (int g = 0; g < 2; ++g)
        m_grids[g]->pastLastRow = [this, g] {
            m_tabs->setCurrentIndex(g + 1);
            m_grids[g + 1]->startAt(-1);
            m_grids[g + 1]->setFocus();
        };
    // Only the bowler grid gets this hook: its name cells send the secretary to the names tab
    // instead of being edited here.
    m_grids[1]->editedElsewhere = [this] {
        m_prompter.message("You must edit the bowler's names in the name and address database, "
                           "the next tab over",
                           Caption);
    };
    // The single-screen pages: teams, bowlers and sanction cards.
    auto* single = new QTabWidget;
    single->setObjectName("SSTab2");
    m_single = single;
    m_teamPage = new RosterTeamPage(*m_model, prompter);
    connect(m_teamPage, &RosterTeamPage::edited, this, &frmEditTeams::refreshGrids);
    single->addTab(m_teamPage, "T&eams");
    m_bowlerPage = new RosterBowlerPage(*m_model, prompter);
    connect(m_bowlerPage, &RosterBowlerPage::edited, this, &frmEditTeams::refreshGrids);
    single->addTab(m_bowlerPage, "Bo&wlers");
    m_cardPage = new RosterCardPage(*m_model, prompter);
    connect(m_cardPage, &RosterCardPage::edited, this, &frmEditTeams::refreshGrids);
    single->addTab(m_cardPage, "Sanction Ca&rds");
    // The inner tabs sit in a holder whose top margin the screen's height decides.
    m_singleHolder = new QWidget;
    auto* holderLayout = new QVBoxLayout(m_singleHolder);
    holderLayout->addWidget(single);
    // The holder becomes the fourth outer tab, index 3. tabChanged and findRoutine rely on this
    // index.
    m_tabs->addTab(m_singleHolder, "&Single Screen Teams and Bowlers");
    layout->addWidget(m_tabs, 1);

    auto* buttons = new QHBoxLayout;
    auto* ok = m_ok = new QPushButton("&OK", this);
    ok->setObjectName("Command1");
    auto* cancel = m_cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName("Command2");
    // No button is the default and none becomes default when focused, so Enter pressed in a grid
    // or page stays there instead of closing the dialog.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    m_openBlankRows = new QCheckBox("Open up blank rows", this);
    m_openBlankRows->setObjectName("Check1");
    // The checkbox starts from the option stored in the model. Toggling it changes the model
    // through setOpenBlankRows.
    m_openBlankRows->setChecked(m_model->options().openBlankRows);
    auto* explain = new QPushButton("E&xplain", this);
    explain->setObjectName("Explain");
    explain->setAutoDefault(false);
    explain->setToolTip(
        "How the average, handicap, points or high-score places of the row were reached");
    connect(explain, &QPushButton::clicked, this, &frmEditTeams::explainCurrentRow);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(explain);
    buttons->addWidget(m_openBlankRows);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    m_status = new QLabel(this);
    m_status->setObjectName("StatusBar1");
    m_status->setFrameShape(QFrame::Panel);
    m_status->setFrameShadow(QFrame::Sunken);
    layout->addWidget(m_status);

    // OK goes through the accept override, which keeps the window open when the commit reports
    // failures.
    connect(ok, &QPushButton::clicked, this, &frmEditTeams::accept);
    connect(cancel, &QPushButton::clicked, this, &frmEditTeams::reject);
    connect(m_openBlankRows, &QCheckBox::toggled, this, &frmEditTeams::setOpenBlankRows);

    buildMenus(bar);
    buildToolBar(tools);
    connect(m_tabs, &QTabWidget::currentChanged, this, &frmEditTeams::tabChanged);
    connect(m_single, &QTabWidget::currentChanged, this, &frmEditTeams::showCommandButtons);
    // The parent's screen is used when there is one, otherwise the primary screen. Its height is
    // converted to twips with the vertical logical DPI. With no screen at all, applyScreenHeight
    // never runs and m_screenLayout keeps its default.
    QScreen* screen =
        parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        applyScreenHeight(
            pixelsToTwips(screen->geometry().height(), screen->logicalDotsPerInchY()));

    // The window fills the parent less 14 pixels of width and 80 of height, but is never smaller
    // than 640 by 480. For example, a 1024x768 parent gives 1010x688.
    if (parent) {
        QRect g = parent->geometry();
        resize(std::max(640, g.width() - 14), std::max(480, g.height() - 80));
    } else {
        resize(1000, 640);
    }
    // Only a grid tab can be the opening tab: start.tab is clamped to 0..2, so 5 opens the names
    // grid. tabChanged is called directly because setCurrentIndex(0) on the already current first
    // tab emits no currentChanged.
    int tab = std::clamp(start.tab, 0, 2);
    m_tabs->setCurrentIndex(tab);
    tabChanged(tab);
    m_grids[tab]->startAt(start.column);
    m_grids[tab]->setFocus();
}

// The grids go first: an editor still open would store its text into the session.
frmEditTeams::~frmEditTeams() {
    // Deleting the tab widget takes it out of the dialog's children, so QObject cleanup does not
    // delete it a second time.
    delete m_tabs;
}

void frmEditTeams::buildMenus(QMenuBar* bar) {
    QMenu* files = bar->addMenu("&Files");
    files->setObjectName("mnuFiles");
    QAction* exit = files->addAction("E&xit");
    exit->setObjectName("mnuExit");
    // The menu's Exit goes to filesExit, which asks only when something changed. The tool bar's
    // Exit goes to accept instead and commits.
    connect(exit, &QAction::triggered, this, &frmEditTeams::filesExit);

    QMenu* print = bar->addMenu("&Print");
    print->setObjectName("mnuPrint");
    m_printMenu = print->menuAction();
    int i = 0;
    // Each item's RosterPrintout value is its position in this list, taken before i is
    // incremented: "Print Single Labels" is 0 and "Print Records without SS#" is 6. The list order
    // must therefore match the enumeration.
    for (const char* item : {"Print Single Labels", "Three Wide Avery 5160", "Two Wide Avery 5159",
                             "Two Wide Avery 5161/66", "Two Wide Avery 5162",
                             "Print Records with SS#", "Print Records without SS#"}) {
        QAction* a = print->addAction(item);
        auto printout = static_cast<RosterPrintout>(i);
        a->setObjectName(QString("mnuPrintItem_%1").arg(i++));
        connect(a, &QAction::triggered, this, [this, printout] { printRoster(printout); });
    }

    QMenu* options = bar->addMenu("Opt&ions");
    options->setObjectName("mnuOptions");
    // Each option pairs a caption and its starting state with a RosterEditModel setter. Toggling
    // calls that setter, then lays the names grid out again; the other grids are not re-laid out.
    struct Option {
        const char* caption;
        bool on;
        void (RosterEditModel::*set)(bool);
    };
    const RosterOptions& o = m_model->options();
    i = 0;
    for (Option opt :
         {Option{"&USA Formats", o.usaFormats, &RosterEditModel::setUsaFormats},
          Option{"&European Dates", o.euroDates, &RosterEditModel::setEuroDates},
          Option{"&Auto Proper Case", o.autoProperCase, &RosterEditModel::setAutoProperCase}}) {
        QAction* a = options->addAction(opt.caption);
        a->setObjectName(QString("mnuOptions_%1").arg(i++));
        a->setCheckable(true);
        a->setChecked(opt.on);
        auto set = opt.set;
        connect(a, &QAction::toggled, this, [this, set](bool on) {
            ((*m_model).*set)(on);
            m_grids[2]->applyLayout();
        });
    }

    QMenu* tips = bar->addMenu("&Helpfull Tips");
    tips->setObjectName("mnuTips");
    i = 0;
    for (auto [caption, text] :
         {std::pair{"&Editing within a field", CtrlTip}, std::pair{"&Phone Numbers", PhoneTip},
          std::pair{"&Team Names", TeamNameTip}}) {
        QAction* a = tips->addAction(caption);
        a->setObjectName(QString("mnuTips_%1").arg(i++));
        // The lambda captures the pointer to a string literal, which lives for the whole program.
        const char* shown = text;
        connect(a, &QAction::triggered, this,
                [this, shown] { m_prompter.message(shown, Caption); });
    }
}

void frmEditTeams::buildToolBar(QToolBar* bar) {
    auto add = [&](const char* caption, const char* tip, const char* name) {
        QAction* a = bar->addAction(caption);
        a->setObjectName(name);
        a->setToolTip(tip);
        return a;
    };
    connect(add("E&xit", "Exit and return to Tolvane's main menu", "tbExit"), &QAction::triggered,
            this, &frmEditTeams::accept);
    QAction* open = add("&Open", "Opens the File Open menu to load in another week", "tbOpen");
    // "&Open" works only when the main window supplied the openWeek hook.
    if (m_hooks.openWeek)
        connect(open, &QAction::triggered, this, &frmEditTeams::openWeek);
    else
        notAvailable(open);
    m_saveButton = add("&Save Tvl", "Saves the file and turns on file saved checkbox", "tbSave");
    connect(m_saveButton, &QAction::triggered, this, &frmEditTeams::saveFromToolBar);
    QAction* printButton =
        add("&Print...", "Opens up a menu to allow different printouts", "tbPrint");
    // The Print tool button pops up the Print menu's own QMenu just below the button. If the bar
    // has no widget for the action, nothing happens.
    connect(printButton, &QAction::triggered, this, [this, bar, printButton] {
        if (QWidget* button = bar->widgetForAction(printButton))
            m_printMenu->menu()->popup(button->mapToGlobal(QPoint(0, button->height())));
    });
    m_printButton = printButton;
    connect(
        add("&Find", "Brings up a dialog box to allow you to search for a name or score", "tbFind"),
        &QAction::triggered, this, &frmEditTeams::findRoutine);
    QAction* calculator = add("&Calculator", "Brings up our handicap calculator", "tbCalculator");
    // The calculator opens only when calculatorAvailable() reports it; otherwise the button is
    // greyed out.
    if (calculatorAvailable())
        connect(calculator, &QAction::triggered, this, [this] { openCalculator(this); });
    else
        notAvailable(calculator);
    m_ascending = add("&A_Sorts", "Sorts the Name and address database Ascending", "tbAscending");
    m_descending = add("&D_Sorts", "Sorts the Name and address database Decending", "tbDescending");
    connect(m_ascending, &QAction::triggered, this, [this] { sortNames(true); });
    connect(m_descending, &QAction::triggered, this, [this] { sortNames(false); });
    connect(add("&Help", "Starts the help engine", "tbHelp"), &QAction::triggered, this,
            [] { ShowHelp(HelpTopicNo::RosterEditor); });
}

// Tab 0 is teams, 1 bowlers, 2 names and 3 the single-screen pages. Sorting and printing work only
// on the names tab. The save caption reads "Tvk" there, matching the index-2 check in
// saveFromToolBar. The blank-rows box is enabled only on tabs 1 and 2, the grids setOpenBlankRows
// touches.
void frmEditTeams::tabChanged(int tab) {
    const bool names = tab == 2;
    m_ascending->setEnabled(names);
    m_descending->setEnabled(names);
    m_saveButton->setText(names ? "&Save Tvk" : "&Save Tvl");
    m_openBlankRows->setEnabled(tab == 1 || tab == 2);
    m_printMenu->setEnabled(names);
    m_printButton->setEnabled(names);
    // The single-screen pages are refilled from the model each time their tab is shown, so they
    // show what was edited in the grids.
    if (tab == 3) {
        m_teamPage->fill();
        m_bowlerPage->fill();
        m_cardPage->fill();
        m_status->setText("Edit the teams scores as needed, click OK when satisfied, or Cancel "
                          "to abort");
    }
    // The range check also skips index -1, which QTabWidget reports when it has no current tab.
    if (tab >= 0 && tab <= 2) {
        QModelIndex at = m_grids[tab]->currentIndex();
        if (at.isValid()) showColumnStatus(static_cast<RosterGrid>(tab), at.column());
    }
    showCommandButtons();
}

// A small layout puts the inner tabs at innerTabsTop twips, converted with this window's DPI. Any
// other layout restores the style's default margins, so a later call with a taller screen undoes a
// small one.
void frmEditTeams::applyScreenHeight(int twips) {
    m_screenLayout = singleScreenLayout(twips);
    if (m_screenLayout.small)
        m_singleHolder->layout()->setContentsMargins(
            0, twipsToPixels(m_screenLayout.innerTabsTop, logicalDpiY()), 0, 0);
    else
        m_singleHolder->layout()->setContentsMargins(
            style()->pixelMetric(QStyle::PM_LayoutLeftMargin),
            style()->pixelMetric(QStyle::PM_LayoutTopMargin),
            style()->pixelMetric(QStyle::PM_LayoutRightMargin),
            style()->pixelMetric(QStyle::PM_LayoutBottomMargin));
    // The layout just changed, and it is one of the inputs that decide whether the command buttons
    // fit.
    showCommandButtons();
}

// On a low screen the sanction-card page needs the room of the command buttons.
void frmEditTeams::showCommandButtons() {
    // Whether the buttons fit is decided from the screen layout together with both the outer and
    // the inner tab index.
    const bool shown =
        commandButtonsShown(m_screenLayout, m_tabs->currentIndex(), m_single->currentIndex());
    m_ok->setVisible(shown);
    m_cancel->setVisible(shown);
    m_openBlankRows->setVisible(shown);
}

// A cell or box still being typed in when a tool bar button is used (the button takes no focus,
// so nothing else would store it).
void frmEditTeams::storeOpenEdits() {
    for (RosterGridView* g : m_grids)
        g->commitOpenEditor();
    // Only a line edit inside the single-screen pages is finished this way; a focused box anywhere
    // else is left alone.
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (box && m_singleHolder->isAncestorOf(box)) emit box->editingFinished();
}

void frmEditTeams::showColumnStatus(RosterGrid grid, int column) {
    // The status text is the model's description of that column of that grid.
    m_status->setText(toQString(m_model->columns(grid)[column].status));
}

void frmEditTeams::refreshGrids() {
    for (RosterGridModel* m : m_gridModels)
        m->refresh();
}

// The teams grid is not touched, which matches the checkbox being enabled only on tabs 1 and 2.
void frmEditTeams::setOpenBlankRows(bool on) {
    m_model->setOpenBlankRows(on);
    m_grids[1]->applyRowVisibility();
    m_grids[2]->applyRowVisibility();
}

// Sorting uses the current column, or the Name column when no cell is current. Because the model's
// row order changed, the grid model is reset rather than refreshed, row visibility is applied
// again, and the cursor moves to the first row in the same column.
void frmEditTeams::sortNames(bool ascending) {
    QModelIndex at = m_grids[2]->currentIndex();
    int col = at.isValid() ? at.column() : NameCol::Name;
    m_model->sortNames(col, ascending);
    m_gridModels[2]->reset();
    m_grids[2]->applyRowVisibility();
    m_grids[2]->setCurrentIndex(m_gridModels[2]->index(0, col));
}

void frmEditTeams::printRoster(RosterPrintout item) {
    // Only the names grid's editor is committed, because the print menu is enabled only on the
    // names tab.
    m_grids[2]->commitOpenEditor();
    // When the printout cannot be written, no report is shown.
    if (!WriteRosterPrintout(*m_model, m_league.folder, item, m_prompter)) return;
    if (m_showReport)
        m_showReport();
    else
        ShowReport(m_league, m_session, m_prompter, ReportRequest{.plainText = true}, this);
}

// Teams are found in the teams grid; people in the grid of the current tab, or in the bowler
// grid when the teams tab is shown.
void frmEditTeams::findRoutine() {
    storeOpenEdits();
    auto found = frmFindTeamBowler::choose(m_model->findEntries(), this);
    if (!found) return;
    int tab = m_tabs->currentIndex();
    if (found->isTeam)
        tab = 0;
    else if (tab != 2)
        tab = 1;
    auto grid = static_cast<RosterGrid>(tab);
    auto at = m_model->find(grid, found->recNo);
    // A record the model cannot place in that grid leaves the tab and cursor unchanged.
    if (!at) return;
    m_tabs->setCurrentIndex(tab);
    RosterGridView* view = m_grids[tab];
    QModelIndex current = view->currentIndex();
    // The current column is kept; with no current cell the cursor goes to column 1 of teams or
    // column 2 of the person grids.
    int col = current.isValid() ? current.column() : (tab == 0 ? 1 : 2);
    QModelIndex target = m_gridModels[tab]->index(at->row, col);
    view->setCurrentIndex(target);
    view->scrollTo(target);
    view->setFocus();
}

// Unsaved edits are discarded only when the secretary agrees; the editor stays open (edits and
// all) unless another week was loaded, and then opens again on it.
void frmEditTeams::openWeek() {
    storeOpenEdits();
    if (m_model->changed() &&
        m_prompter.askYesNo(Caption, "Do you really want to exit without saving?", Answer::No) !=
            Answer::Yes)
        return;
    // A false return means no other week was loaded, so the window stays open with its edits.
    if (!m_hooks.openWeek()) return;
    m_reopen = true;
    // The base reject is called, which skips the override's question because it was already asked
    // above. editRoster then sees m_reopen and builds a new window.
    QDialog::reject();
}

// "&Save Tvl" (the teams, bowlers and single-screen tabs): the scores grids into the working
// lines and records, then the week is saved. "&Save Tvk" (the names tab): the names grid into
// the person records and the options into the constants record.
void frmEditTeams::saveFromToolBar() {
    storeOpenEdits();
    const bool names = m_tabs->currentIndex() == 2;
    std::vector<std::string> failures = m_model->save(
        m_league, names ? RosterEditModel::Part::Names : RosterEditModel::Part::Scores);
    // The grids re-read the model after every save attempt, whether it failed or not.
    refreshGrids();
    if (!failures.empty()) {
        m_prompter.message(saveFailureText(failures), Caption, Icon::Exclamation);
        return;
    }
    // A names save ends here; only a scores save goes on to save the week.
    if (names) return;
    m_session.DataChanged = true; // the lines may have changed; a failed save keeps them unsaved
    const bool saved = SaveWeek(m_league, m_session, m_prompter);
    // The main window is told only when SaveWeek succeeded and a hook was given.
    if (saved && m_hooks.savedStateChanged) m_hooks.savedStateChanged();
}

void frmEditTeams::accept() {
    storeOpenEdits();
    // With an unchanged model the window closes without a commit, so committed() stays false.
    if (m_model->changed()) {
        std::vector<std::string> failures = m_model->commit(m_league);
        if (!failures.empty()) {
            // Nothing was stored: the window stays open with the edits, and OK tries again.
            m_prompter.message(saveFailureText(failures), Caption, Icon::Exclamation);
            return;
        }
        m_session.DataChanged = true;
        m_committed = true;
    }
    QDialog::accept();
}

void frmEditTeams::reject() {
    // Cancel and Escape always ask, even when nothing changed; filesExit is the path that skips
    // the question for an unchanged model.
    if (m_prompter.askYesNo(Caption, "Do you really want to exit without saving?", Answer::No) !=
        Answer::Yes)
        return;
    QDialog::reject();
}

void frmEditTeams::filesExit() {
    if (m_model->changed()) {
        reject();
        return;
    }
    QDialog::reject();
}

bool editRoster(League& league, Session& session, Prompter& prompter, RosterStart start,
                QWidget* parent, const RosterEditorHooks& hooks) {
    // Each pass builds a new window, and so a new model read from the week just loaded. After a
    // reopen the start becomes the default RosterStart. The result is committed() of the last
    // window only.
    for (;;) {
        frmEditTeams window(league, session, prompter, start, parent, hooks);
        window.exec();
        if (!window.reopenRequested()) return window.committed();
        start = RosterStart{};
    }
}

void frmEditTeams::explainCurrentRow() {
    const int tab = m_tabs->currentIndex();
    // Only the teams and bowlers tabs can be explained; the names tab and the single-screen tab
    // get the message below.
    if (tab < 0 || tab > 1) {
        m_prompter.message("Choose a team or a bowler on the Teams or Bowlers tab first.",
                           "Explain");
        return;
    }
    const QModelIndex at = m_grids[tab]->currentIndex();
    const auto& rows = m_model->rows(static_cast<RosterGrid>(tab));
    // The row is checked against the model's rows for that grid before it is indexed.
    if (!at.isValid() || at.row() < 0 || at.row() >= static_cast<int>(rows.size())) {
        m_prompter.message("Choose a team or a bowler first.", "Explain");
        return;
    }
    const std::string text = explainRosterText(m_league, rows[static_cast<std::size_t>(at.row())]);
    if (text.empty()) {
        m_prompter.message("There is nothing posted to explain on this row.", "Explain");
        return;
    }
    m_prompter.message(text, "Explain");
}

} // namespace tolvane
