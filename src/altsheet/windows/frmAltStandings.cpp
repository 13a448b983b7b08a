/*
 * A dialog for ordering and selecting the alternate standing sheet's items, with toolbar switches
 * for colour and for stopping at options, a bypass check box, and buttons opening each section's
 * options window. m_menu holds the list; showList redraws the list widget from it, while
 * captionCount and lineClicked keep the count label, OK and the move actions in step. The colour
 * and stop/go choices go into the m_settings copy and reach the league, with the menu file and the
 * bypass box, only on OK; the option buttons store their windows' choices at once.
 * altStandingSheetCommand opens the dialog unless AltBypass is set, rereads the menu file, runs
 * PrintAltStandingSheet with the option windows as steps and writes the result to the report
 * output.
 */
#include "altsheet/windows/frmAltStandings.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "altsheet/AltStandingSheet.h"
#include "altsheet/windows/frmConfigureAltStandings.h"
#include "print/ReportOutput.h"
#include "reports/windows/frmEditor.h"
#include "reports/windows/frmNameEditor.h"
#include "reports/windows/frmNewsPaper.h"
#include "reports/windows/frmPrcpOptions.h"
#include "session/StoreConstants.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"
#include "stats/windows/frmTopAverages.h"

namespace tolvane {

namespace {

// The counts options' recount: the season's highs rebuilt over the week files with the counters
// recounted, then the newest week loaded again. Not offered without the main window's reload.
frmConfigureAltStandings::Recount recountHook(League& league, Session& session, Prompter& prompter,
                                              const StatsHooks& hooks) {
    // An empty Recount is returned when the main window gives no reload, so the counts window gets
    // nothing to recount with.
    if (!hooks.recompute.reloadLatestWeek) return {};
    RecomputeSteps steps = hooks.recompute;
    steps.showHighScoresReport = nullptr; // the counts show on the sheets that print them
    // league, session and prompter are captured by reference and must outlive the hook; the steps
    // are copied. The recount's result is discarded.
    return [&league, &session, &prompter, steps](QWidget* over) {
        (void)UpdateHighScores(league, session, prompter, over, steps, true);
    };
}

} // namespace

frmAltStandings::frmAltStandings(League& league, Session& session, Prompter& prompter,
                                 const StatsHooks& statsHooks, QWidget* parent)
    : QDialog(parent), m_league(league), m_session(session), m_prompter(prompter),
      m_statsHooks(statsHooks), m_settings(league.constants) {
    setObjectName("frmAltStandings");
    setWindowTitle("Alternate Standing Sheet");

    auto* toolbar = new QToolBar;
    toolbar->setObjectName("Toolbar1");
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(toolbar);
    // The toolbar's actions need their bar before they are made.
    auto tool = [&](const QString& name, const QString& caption, const QString& status) {
        QAction* a = addTool(name, caption, status);
        toolbar->addAction(a);
        return a;
    };
    connect(
        tool("Exit", "E&xit", "Exits the alternate standing sheet and returns to the main menu"),
        &QAction::triggered, this, &QDialog::reject);
    connect(tool("Clear", "C&lear", "Restores the list of items to print, to no items selected"),
            &QAction::triggered, this, [this] { clear(); });
    m_color = tool("Color", "&Color", "Sets the printouts to always print in color");
    m_noColor =
        tool("NoColor", "&No Color", "Sets the printouts to always print in black and white");
    m_go = tool("Go", "&Go", "Never stops to change options before printing");
    m_stop = tool("Stop", "&Stop",
                  "Stops for each selected item and allows changes to each selected option before "
                  "printing");
    const QString select = ". Select or desect item with space bar";
    m_up = tool("Up", "&Up", "Moves the selected item on the list box up one row" + select);
    m_down = tool("Down", "&Down", "Moves the selected item on the list box down one row" + select);
    m_top = tool("Top", "&Top", "Moves the selected item on the list box to the top" + select);
    m_bottom =
        tool("Bottom", "&Bottom", "Moves the selected item on the list box to the bottom" + select);
    for (QAction* a : {m_color, m_noColor, m_go, m_stop})
        a->setCheckable(true);
    // Makes two checkable actions act as a pair. Triggering a checkable action toggles it, so
    // clicking one already checked would uncheck it; setting on back to checked and off to
    // unchecked keeps exactly one checked, and store writes the choice into m_settings.
    auto pair = [this](QAction* on, QAction* off, auto store) {
        connect(on, &QAction::triggered, this, [this, on, off, store] {
            on->setChecked(true);
            off->setChecked(false);
            store(m_settings);
        });
    };
    pair(m_color, m_noColor, [](LeagueConstants& c) { c.setColorStandings(1); });
    pair(m_noColor, m_color, [](LeagueConstants& c) { c.setColorStandings(0); });
    pair(m_go, m_stop, [](LeagueConstants& c) { c.setBypassPrintOptions(1); });
    pair(m_stop, m_go, [](LeagueConstants& c) { c.setBypassPrintOptions(0); });
    (m_settings.ColorStandings() != 0 ? m_color : m_noColor)->setChecked(true);
    (m_settings.BypassPrintOptions() == 1 ? m_go : m_stop)->setChecked(true);
    connect(m_up, &QAction::triggered, this, [this] { move(&AltMenu::moveUp); });
    connect(m_down, &QAction::triggered, this, [this] { move(&AltMenu::moveDown); });
    connect(m_top, &QAction::triggered, this, [this] { move(&AltMenu::moveTop); });
    connect(m_bottom, &QAction::triggered, this, [this] { move(&AltMenu::moveBottom); });
    // The current row starts at 0, where there is nothing above to move to.
    m_up->setEnabled(false);

    m_list = new QListWidget;
    m_list->setObjectName("List1");
    // The filter lets Space, Return and Enter toggle the current line.
    m_list->installEventFilter(this);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { toggleCurrent(); });
    // This fires only on the user's moves, because showList blocks the list's signals while it
    // rebuilds.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) { lineClicked(row); });
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel("Items Selected"));
    m_count = new QLabel;
    m_count->setObjectName("Label1");
    countRow->addWidget(m_count);
    countRow->addStretch();

    auto* options = new QGroupBox("[ Modify Options Before Printing ]");
    auto* optionLayout = new QVBoxLayout(options);
    auto optionButton = [&](const QString& name, const QString& caption, auto action) {
        auto* b = new QPushButton(caption);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, action);
        optionLayout->addWidget(b);
    };
    optionButton("Command3", "Add Comments and Change Lane Schedules",
                 [this] { showCommentEditor(m_league, m_session, m_prompter, this); });
    optionButton("Command4", "Modify 175, 200, 500, 600 Games/Series", [this] {
        // The recount hook is built again at each click from the current hooks.
        frmConfigureAltStandings::edit(m_league, m_prompter, this,
                                       recountHook(m_league, m_session, m_prompter, m_statsHooks));
    });
    optionButton("Command5", "Modify Top Averages", [this] {
        // The options window opens whatever the league's print-options switch says.
        const std::optional<TopAverageOptions> chosen = frmTopAverages::choose(
            TopAverageOptions::fromConstants(m_league.constants), m_league, m_prompter, this);
        // The settings are copied, changed by the chosen options, and stored only when store
        // reports a change; a cancelled window stores nothing.
        LeagueConstants c = m_league.constants;
        if (chosen && chosen->store(c)) (void)storeConstants(m_league, c, m_prompter);
    });
    optionButton("Command6", "Modify Recap Sheets",
                 [this] { (void)frmPrcpOptions::choose(m_league, m_session, m_prompter, this); });
    optionButton("Command7", "Modify News Paper Report", [this] {
        // The news paper window edits a copy, which is stored only when the window returns true.
        LeagueConstants c = m_league.constants;
        if (frmNewsPaper::choose(c, this)) (void)storeConstants(m_league, c, m_prompter);
    });
    optionButton("Command8", "Most Improved Bowler",
                 [this] { (void)chooseMostImproved(m_league, m_prompter, m_statsHooks, this); });
    optionButton("Command9", "Change Editors", [this] {
        frmNameEditor window(m_league, m_prompter, this);
        window.exec();
    });

    m_bypass = new QCheckBox("Always bypass this form when printing");
    m_bypass->setObjectName("Check1");
    // The box starts from AltBypass (any nonzero value checks it) and is written back only on OK.
    m_bypass->setChecked(m_league.constants.AltBypass() != 0);
    m_status = new QLabel;
    m_status->setObjectName("StatusBar1");

    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&OK", [this] { accept(); }, true},
                                 {"Command2", "C&ancel", [this] { reject(); }},
                                 helpButton("Command10", HelpTopicNo::AltStandings)});
    m_ok = buttons.buttons[0];

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(m_list);
    left->addLayout(countRow);
    left->addWidget(m_bypass);
    body->addLayout(left, 2);
    body->addWidget(options, 1);
    layout->addLayout(body);
    layout->addLayout(buttons.layout);
    layout->addWidget(m_status);

    // The list as the file holds it, or the fourteen items with none selected.
    m_menu = readAltMenu(m_league.folder).value_or(AltMenu::defaults());
    showList(0);
    captionCount();
    // Set again because showList blocked the row signal, so lineClicked did not run for row 0.
    m_up->setEnabled(false);
}

QAction* frmAltStandings::addTool(const QString& objectName, const QString& caption,
                                  const QString& status) {
    auto* a = new QAction(caption, this);
    a->setObjectName(objectName);
    a->setToolTip(status);
    connect(a, &QAction::hovered, this, [this, status] { m_status->setText(status); });
    return a;
}

void frmAltStandings::showList(int current) {
    // Without blocking, clear() and setCurrentRow would fire currentRowChanged and run lineClicked
    // in the middle of the rebuild.
    m_list->blockSignals(true);
    m_list->clear();
    for (const std::string& line : m_menu.lines())
        m_list->addItem(toQString(line));
    m_list->setCurrentRow(current);
    m_list->blockSignals(false);
}

void frmAltStandings::captionCount() {
    const int count = m_menu.selectedCount();
    m_count->setText(QString::number(count));
    // With nothing selected the move actions are disabled; OK is enabled only when something is
    // selected and is otherwise left as it was, so callers that disable OK first keep it off at
    // zero.
    if (count == 0) {
        for (QAction* a : {m_up, m_down, m_top, m_bottom})
            a->setEnabled(false);
    } else {
        m_ok->setEnabled(true);
    }
}

void frmAltStandings::lineClicked(int row) {
    // currentRowChanged gives -1 when the list has no current row.
    if (row < 0) return;
    for (QAction* a : {m_up, m_down, m_top, m_bottom})
        a->setEnabled(true);
    if (row == 0) m_up->setEnabled(false);
    // The last row is size() - 1; a one-line list disables both Up and Down.
    if (row == m_menu.size() - 1) m_down->setEnabled(false);
}

void frmAltStandings::toggleCurrent() {
    const int row = m_list->currentRow();
    if (row < 0) return;
    // OK is disabled first so that captionCount enables it again only when some item is still
    // selected.
    m_ok->setEnabled(false);
    // toggle returns the row to make current, which showList selects with signals blocked.
    showList(m_menu.toggle(row));
    captionCount();
}

void frmAltStandings::move(int (AltMenu::*step)(int)) {
    const int row = m_list->currentRow();
    if (row < 0) return;
    // The step returns the item's new row; lineClicked is called directly because showList
    // suppresses the row signal.
    const int now = (m_menu.*step)(row);
    showList(now);
    lineClicked(now);
}

void frmAltStandings::clear() {
    m_ok->setEnabled(false);
    m_menu = AltMenu::defaults();
    showList(0);
    // Clear writes the emptied list to the file at once, so a later Cancel keeps it cleared; other
    // list changes are written only on OK.
    const std::string error = writeAltMenu(m_league.folder, m_menu);
    if (!error.empty()) m_prompter.message(error, "", Icon::Exclamation);
    captionCount();
    for (QAction* a : {m_up, m_down, m_top, m_bottom})
        a->setEnabled(false);
}

void frmAltStandings::accept() {
    // The menu is written first; if that fails the dialog stays open and no settings are stored.
    const std::string error = writeAltMenu(m_league.folder, m_menu);
    if (!error.empty()) {
        m_prompter.message(error, "", Icon::Exclamation);
        return;
    }
    LeagueConstants changed = m_league.constants;
    changed.setColorStandings(m_settings.ColorStandings());
    changed.setBypassPrintOptions(m_settings.BypassPrintOptions());
    changed.setAltBypass(m_bypass->isChecked() ? 1 : 0);
    // Settings are stored only when they differ; a failed store keeps the dialog open even though
    // the menu file was already written.
    if (!(changed == m_league.constants) && !storeConstants(m_league, changed, m_prompter)) return;
    QDialog::accept();
}

bool frmAltStandings::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            toggleCurrent();
            // Returning true consumes the key, so the list does not also act on it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool frmAltStandings::edit(League& league, Session& session, Prompter& prompter,
                           const StatsHooks& statsHooks, QWidget* parent) {
    frmAltStandings window(league, session, prompter, statsHooks, parent);
    return window.exec() == QDialog::Accepted;
}

void altStandingSheetCommand(League& league, Session& session, Prompter& prompter,
                             const StatsHooks& statsHooks, QWidget* parent,
                             const std::function<void()>& showReport) {
    session.ReportTitle = std::string(AltStandingSheetTitle);
    // With AltBypass 0 the dialog opens and its Cancel ends the command; any other value goes
    // straight to printing with the saved menu.
    if (league.constants.AltBypass() == 0 &&
        !frmAltStandings::edit(league, session, prompter, statsHooks, parent))
        return;
    // The menu is read from the file again, since the dialog saves its list there on OK.
    const std::optional<AltMenu> menu = readAltMenu(league.folder);
    if (!menu) {
        prompter.message(AltNothingToPrint);
        return;
    }
    AltSheetSteps steps;
    // The steps capture by reference and run only inside PrintAltStandingSheet below, while these
    // objects are alive.
    steps.topAverages = [&] { return chooseTopAverages(league, prompter, parent); };
    steps.countsOptions = [&] {
        frmConfigureAltStandings::edit(league, prompter, parent,
                                       recountHook(league, session, prompter, statsHooks));
    };
    steps.recapOptions = [&] {
        // An empty result from the recap window means Cancel, which ends the whole run.
        return frmPrcpOptions::choose(league, session, prompter, parent).has_value();
    };
    steps.editComments = [&] { showCommentEditor(league, session, prompter, parent); };
    AltSheetResult result = PrintAltStandingSheet(
        {league.folder, league, league.constants, *menu, programVersionStr()}, steps);
    if (result.outcome == AltSheetOutcome::Cancelled) return;
    if (result.outcome == AltSheetOutcome::NothingSelected) {
        prompter.message(AltNothingToPrint);
        return;
    }
    ReportOutput out(league.folder);
    const bool written = writeRichSheet(out, result.sheet);
    // finishReport runs even when writing failed; the report is shown only when both succeeded and
    // a viewer was given.
    if (out.finishReport(prompter) && written && showReport) showReport();
}

} // namespace tolvane
