/*
 * Connects the configuration window's Schedule tab to a ScheduleEditor. The constructor finds the
 * menus and buttons by object name, opens the league's lane file and shows it through
 * LaneTableModel. A click on the grid picks a row and then, depending on the column, opens the
 * calendar, the description menu, the starting-lane prompt or the move menu. Each change goes
 * through the editor, after which the model and the current-week colour are refreshed. The form's
 * boxes are reread on each use, and m_datesFrom and m_daysFrom record what the dates were made
 * from, so leaving an unchanged box keeps dates that were set by hand.
 */
#include "setup/windows/ScheduleTab.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCursor>
#include <QDate>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include "session/windows/Codec.h"
#include "setup/ScheduleReport.h"
#include "setup/windows/LaneTableModel.h"
#include "setup/windows/frmCalendar.h"
#include "setup/windows/frmManualSchedule.h"
#include "setup/windows/frmStartingLanes.h"
#include "store/Dates.h"
#include "store/Numbers.h"

namespace tolvane {

namespace {

const char* const FirstVisitWarning =
    "                                                               WARNING!!!\n"
    "                    For Tolvane to function properly, you must create a schedule\n"
    "                      You were brought here to create and configure this schedule.\n"
    "Click on any date in the Date column to change the date bowled for the selected week\n"
    "Click on the Description column for any week to add holidays, position rounds etc. for that "
    "week\n"
    "Clicking on the Description column brings up a menu of holidays, position rounds etc.\n"
    "Clicking on the Lanes column will allow you to move a schedule up or down to arrange the "
    "schedule\n"
    "             Tolvane follows this schedule for each week once you have set it properly";

// An empty program-files setting falls back to the default folder, which is where the editor looks
// for the rotation tables.
fs::path programFiles(const Session& session) {
    return session.ProgramFilesDir.empty() ? defaultProgramFilesDir() : session.ProgramFilesDir;
}

} // namespace

ScheduleTab::ScheduleTab(QWidget& window, ConfigSession& session, Prompter& prompter,
                         QTableView* grid, LaneTableModel* model, std::function<void()> showReport)
    : QObject(&window), m_window(window), m_session(session), m_prompter(prompter), m_grid(grid),
      m_model(model), m_showReport(std::move(showReport)),
      m_editor(session.league().folder, programFiles(session.session())) {
    m_weeks = window.findChild<QMenu*>("mnuWeeks");
    m_swap = window.findChild<QMenu*>("mnuSwap");
    const ConfigForm& form = session.form();
    // The editor takes the form's lanes before the lane file is opened.
    m_editor.setLanesQuietly(form.startLane(), form.splitEndLane(), form.splitNextLane());
    // The notice is shown before open, so it comes ahead of anything reported while reading the
    // file.
    if (!session.oldScheduleNotice().empty()) prompter.message(session.oldScheduleNotice());
    m_editor.open(boxes().numTeams, prompter);
    // Records the boxes the loaded dates belong to, so that leaving those boxes unchanged does not
    // redo the dates.
    m_datesFrom = boxes().startDate;
    m_daysFrom = boxes().daysBetween;

    int i = 0;
    // Actions map to WeeksItem by their position, so the menu's items must stay in the enum's
    // order. Each action runs on the row that was last selected.
    for (QAction* a : m_weeks->actions()) {
        const auto item = static_cast<WeeksItem>(i++);
        // Moving the schedule down for a hand-made week needs a season that has started.
        a->setEnabled(item != WeeksItem::ManualMoveDown ||
                      existsInFolder(session.league().folder, SeasonStartFile));
        connect(a, &QAction::triggered, this,
                [this, item] { chooseWeeksItem(m_selectedRow, item); });
    }
    m_weeks->setToolTipsVisible(true);
    // The swap menu's first action moves up and its second moves down, so the menu needs at least
    // two actions.
    const auto swaps = m_swap->actions();
    connect(swaps[0], &QAction::triggered, this, [this] { moveSelected(true); });
    connect(swaps[1], &QAction::triggered, this, [this] { moveSelected(false); });

    auto button = [&](const char* name) { return window.findChild<QPushButton*>(name); };
    button("Command2")->setEnabled(true);
    connect(button("Command2"), &QPushButton::clicked, this, &ScheduleTab::redo);
    button("Command1")->setEnabled(true);
    connect(button("Command1"), &QPushButton::clicked, this, &ScheduleTab::showCalendar);
    button("Command4")->setEnabled(true);
    connect(button("Command4"), &QPushButton::clicked, this, &ScheduleTab::modifyLanes);
    button("Command3")->setEnabled(true);
    connect(button("Command3"), &QPushButton::clicked, this, &ScheduleTab::print);
    if (auto* printMenu = window.findChild<QAction*>("mnuPrintSchedule")) {
        printMenu->setEnabled(true);
        connect(printMenu, &QAction::triggered, this, &ScheduleTab::print);
    }

    // The calendar is a child of the grid's parent and stays hidden until the date column is
    // clicked.
    m_calendar = new QCalendarWidget(grid->parentWidget());
    m_calendar->setObjectName("Calendar1");
    m_calendar->hide();
    connect(m_calendar, &QCalendarWidget::clicked, this, &ScheduleTab::dayClicked);

    grid->setMouseTracking(true);
    // The filter catches Space on the grid and opens the description menu.
    grid->installEventFilter(this);
    connect(grid, &QTableView::clicked, this,
            [this](const QModelIndex& index) { cellClicked(index.row(), index.column()); });
    showSchedule();
}

ScheduleBoxes ScheduleTab::boxes() const {
    const ConfigForm& form = m_session.form();
    ScheduleBoxes b;
    // Values are read fresh on every call and not cached, so each caller sees the boxes as they
    // read at that moment.
    b.numTeams = static_cast<int>(Val(form.text("Text2_0")));
    b.weeks = static_cast<int>(Val(form.text("Text10_1")));
    b.weeksBowled = static_cast<int>(Val(form.text("Text10_3")));
    b.daysBetween = static_cast<int>(Val(form.text("Text10_6")));
    b.startDate = form.text("MaskEdBox1");
    b.euroDates = form.checked("Check8_1");
    return b;
}

void ScheduleTab::showSchedule() {
    // With no schedule the grid is empty and sized by the team-count box.
    m_model->setSchedule(m_editor.hasSchedule() ? &m_editor.schedule() : nullptr, boxes().numTeams);
    refreshCurrentWeek();
}

void ScheduleTab::refreshCurrentWeek() {
    m_model->setCurrentWeek(boxes().weeksBowled);
}

void ScheduleTab::applyFormLanes() {
    ConfigForm& form = m_session.form();
    // Copies the editor's lanes to the form after anything that may have changed them: a build, a
    // redo, a Clear All or the starting-lanes window.
    form.setStartingLanes(m_editor.startLane(), m_editor.splitEndLane(), m_editor.splitNextLane());
}

void ScheduleTab::entered() {
    // The work runs once until boxLeft clears the flag, which it does when the team count changes
    // while a schedule is needed.
    if (m_visited) return;
    m_visited = true;
    if (!m_session.form().scheduleNeeded()) return;
    m_prompter.message(FirstVisitWarning);
    if (!existsInFolder(m_session.league().folder, SeasonStartFile)) {
        // A league that has not started gets a fresh season: 32 weeks a week apart from today.
        ConfigForm& form = m_session.form();
        const ScheduleBoxes now = boxes();
        form.setText("Text10_1", "32");
        form.setText("Text10_3", "0");
        form.setText("Text10_6", "7");
        // Today's date, turned into a day number and written in the date order that the form's
        // check box selects.
        form.setText("MaskEdBox1",
                     DayNumberToDate(static_cast<std::int32_t>(QDate::currentDate().toJulianDay()),
                                     now.euroDates));
    }
    // A first build resets the lanes to their defaults, so the form takes them from the editor and
    // the starting-lanes window opens at once for the user to adjust them.
    if (m_editor.build(boxes(), true, m_prompter)) {
        m_datesFrom = boxes().startDate;
        m_daysFrom = boxes().daysBetween;
        applyFormLanes();
        m_session.form().scheduleBuilt();
        showSchedule();
        modifyLanes();
    } else if (m_editor.rotationMissing()) {
        m_session.form().rotationTableMissing();
    }
    // Runs in every case, failed builds included, so the grid always matches the editor.
    showSchedule();
}

void ScheduleTab::boxLeft(std::string_view name) {
    // A new team count needs a new schedule: the next visit to the tab builds it.
    if (name == "Text2_0" && m_session.form().scheduleNeeded()) m_visited = false;
    if (!m_editor.hasSchedule()) return;
    if (name == "MaskEdBox1" || name == "Text10_6") {
        const ScheduleBoxes b = boxes();
        // A spacing of zero or less, or a blank start date, cannot produce dates, so the old dates
        // stay.
        if (b.daysBetween <= 0 || b.startDate.empty()) return;
        // Leaving a box unchanged keeps the dates, including any that were set from the calendar.
        if (b.startDate == m_datesFrom && b.daysBetween == m_daysFrom) return;
        m_datesFrom = b.startDate;
        m_daysFrom = b.daysBetween;
        m_editor.refillDates(b);
        m_model->refresh();
        refreshCurrentWeek();
    } else if (name == "Text10_1") {
        const int weeks = boxes().weeks;
        // Inserted rows carry no week, so only week rows are compared with the weeks box. For
        // example 32 weeks against 30 week rows starts a redo, which asks first.
        int rowsWithWeeks = 0;
        for (const ScheduleRow& row : m_editor.schedule().rows)
            rowsWithWeeks += !row.inserted();
        if (weeks > 0 && weeks != rowsWithWeeks) redo();
    } else if (name == "Text10_3") {
        refreshCurrentWeek();
    }
}

bool ScheduleTab::saveForOk() {
    // One row or none counts as nothing to save, and OK goes on.
    if (!m_editor.hasSchedule() || m_editor.schedule().rows.size() < 2) return true;
    std::string error = m_editor.save();
    if (error.empty()) return true;
    m_prompter.message("The lane schedule " + m_editor.lanesFile().filename().string() +
                           " could not be written (" + error + ").",
                       "", Icon::Stop);
    return false;
}

void ScheduleTab::redo() {
    // After a rebuild, the date record and the form's lanes are brought in line with the editor.
    if (m_editor.redo(boxes(), m_prompter)) {
        m_datesFrom = boxes().startDate;
        m_daysFrom = boxes().daysBetween;
        applyFormLanes();
        m_session.form().scheduleBuilt();
    } else if (m_editor.rotationMissing()) {
        m_session.form().rotationTableMissing();
    }
    showSchedule();
}

void ScheduleTab::modifyLanes() {
    if (!m_editor.hasSchedule()) return;
    // The modal window works on the editor directly. Once it closes, the lanes are copied to the
    // form and the grid is refreshed.
    frmStartingLanes window(m_editor, boxes().numTeams, &m_window);
    window.exec();
    applyFormLanes();
    m_model->refresh();
    refreshCurrentWeek();
    if (m_editor.hasPositionRound())
        m_prompter.message("Click on the green starting lane for any position round if you need "
                           "to change the starting lane.");
}

void ScheduleTab::showCalendar() {
    const ScheduleBoxes b = boxes();
    // A blank start date leaves the date null.
    QDate start;
    if (!b.startDate.empty())
        start = QDate::fromJulianDay(DateToDayNumber(b.startDate, b.euroDates));
    frmCalendar window(start, &m_window);
    window.exec();
}

void ScheduleTab::print() {
    if (!m_editor.hasSchedule()) {
        m_prompter.message("There is no schedule to print yet.");
        return;
    }
    // Saving comes first so the printout matches the lane file. A failed save has already shown
    // its message, and printing stops.
    if (!saveForOk()) return;
    const Schedule& s = m_editor.schedule();
    std::string error = WriteScheduleReport(m_session.league().folder, s,
                                            TeamNames(m_session.league(), s.positions()));
    if (!error.empty()) {
        m_prompter.message("The schedule could not be printed (" + error + ").", "", Icon::Stop);
        return;
    }
    // The callback is optional; without it the report is only written.
    if (m_showReport) m_showReport();
}

void ScheduleTab::cellClicked(int row, int column) {
    if (!m_editor.hasSchedule() || row < 0 ||
        row >= static_cast<int>(m_editor.schedule().rows.size()))
        return;
    m_selectedRow = row;
    // The calendar shows only after a click in the date column, and a click in any other column
    // hides it.
    m_calendar->setVisible(column == 1);
    if (column == 1) {
        m_dateRow = row;
        const ScheduleRow& r = m_editor.schedule().rows[row];
        // A blank date leaves the calendar on the day it already showed.
        if (!r.date.empty())
            m_calendar->setSelectedDate(
                QDate::fromJulianDay(DateToDayNumber(r.date, boxes().euroDates)));
        return;
    }
    if (column == 2) {
        // Each action is already connected to chooseWeeksItem with m_selectedRow, which was set
        // above.
        QAction* chosen = m_weeks->exec(QCursor::pos());
        (void)chosen; // each action runs its own item
        return;
    }
    if (column == 3) {
        // The answer is written straight into the schedule, so the model is refreshed afterwards.
        m_editor.askPositionRoundLane(row, boxes().numTeams, m_prompter);
        m_model->refresh();
        refreshCurrentWeek();
        return;
    }
    if (column >= LaneTableModel::FirstLaneColumn) {
        // A row without a rotation leaves the old highlight in place and disables both move items.
        const bool scheduled = m_editor.schedule().hasSchedule(row);
        if (scheduled) m_model->setHighlightRow(row);
        const auto swaps = m_swap->actions();
        swaps[0]->setEnabled(scheduled && m_editor.schedule().canMoveUp(row));
        swaps[1]->setEnabled(scheduled && m_editor.schedule().canMoveDown(row));
        // The move applies to the highlighted row, through moveSelected, and not to the clicked
        // row.
        m_swap->exec(QCursor::pos());
    }
}

void ScheduleTab::chooseWeeksItem(int row, WeeksItem item) {
    if (!m_editor.hasSchedule()) return;
    auto r = m_editor.chooseItem(item, row, boxes(), m_prompter);
    // A Clear All that changed the schedule is handled like a build: the date record and the
    // form's lanes are updated.
    if (item == WeeksItem::ClearAll && r.changed) {
        m_datesFrom = boxes().startDate;
        m_daysFrom = boxes().daysBetween;
        applyFormLanes();
    }
    if (item == WeeksItem::ClearAll && !r.changed && m_editor.rotationMissing())
        m_session.form().rotationTableMissing();
    // A position round that was just placed asks for its starting lane at once.
    if (r.askStartingLane) m_editor.askPositionRoundLane(row, boxes().numTeams, m_prompter);
    if (r.manualPairingRow >= 0) {
        // Refreshes first so the grid shows the row before the pairing dialog opens over it.
        m_model->refresh();
        const Schedule& s = m_editor.schedule();
        frmManualSchedule window(TeamNames(m_session.league(), s.positions()), s.headings,
                                 &m_window);
        // Cancelling the dialog leaves the row as chooseItem left it.
        if (window.exec() == QDialog::Accepted)
            m_editor.setManualPairing(r.manualPairingRow, window.pairing().chosen(),
                                      window.pairing().comment);
    }
    m_model->refresh();
    refreshCurrentWeek();
}

void ScheduleTab::moveSelected(bool up) {
    const int row = m_model->highlightRow();
    if (!m_editor.hasSchedule() || row < 0) return;
    // The move returns the row the rotation landed on, or a negative number when it could not
    // move.
    const int to = up ? m_editor.schedule().moveUp(row) : m_editor.schedule().moveDown(row);
    if (to < 0) return;
    // Refresh clears the highlight, so it is set again on the new row afterwards.
    m_model->refresh();
    m_model->setHighlightRow(to);
    refreshCurrentWeek();
}

void ScheduleTab::dayClicked(const QDate& date) {
    if (!m_editor.hasSchedule() || m_dateRow < 0 ||
        m_dateRow >= static_cast<int>(m_editor.schedule().rows.size()))
        return;
    // Writes the date in the league's date order and leaves the other rows as they are.
    m_editor.schedule().rows[m_dateRow].date =
        DayNumberToDate(static_cast<std::int32_t>(date.toJulianDay()), boxes().euroDates);
    // Steps to the next row so that successive calendar clicks fill the following dates. On the
    // last row it stays put.
    if (m_dateRow + 1 < static_cast<int>(m_editor.schedule().rows.size())) ++m_dateRow;
    m_model->refresh();
    refreshCurrentWeek();
    m_grid->setCurrentIndex(m_model->index(m_dateRow, 1));
}

bool ScheduleTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        const int row = m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() : 0;
        if (m_editor.hasSchedule() && row < static_cast<int>(m_editor.schedule().rows.size())) {
            m_selectedRow = row;
            m_weeks->exec(m_grid->mapToGlobal(m_grid->rect().center()));
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tolvane
