#pragma once
// The configuration window's Schedule tab: the lane grid over the schedule editor, the description
// and lane-move menus, the month calendar for the date column, the Redo and starting-lane buttons,
// the first-visit warning, and the new dates when the start date or the days between change.

#include <QObject>
#include <functional>
#include <string>
#include <string_view>

#include "setup/ConfigSession.h"
#include "setup/ScheduleEditor.h"

class QCalendarWidget;
class QMenu;
class QModelIndex;
class QTableView;
class QWidget;

namespace tolvane {

class LaneTableModel;

class ScheduleTab : public QObject {
    Q_OBJECT
public:
    // `window` holds the grid "MSFlexGrid1", the buttons "Command1".."Command4" and the menus
    // "mnuWeeks" and "mnuSwap".
    // `showReport` shows the report text file just written.
    ScheduleTab(QWidget& window, ConfigSession& session, Prompter& prompter, QTableView* grid,
                LaneTableModel* model, std::function<void()> showReport);

    ScheduleEditor& editor() { return m_editor; }
    ScheduleBoxes boxes() const;

    // The tab was shown: the first visit with no schedule warns and builds one.
    void entered();
    // A box of the window was left with its entry accepted.
    void boxLeft(std::string_view name);
    // The window's OK: saves the schedule (when it has more than one row). False when the file
    // could not be written (reported).
    [[nodiscard]] bool saveForOk();

    // What a click on a cell does (`row` and `column` of the grid).
    void cellClicked(int row, int column);
    // The menus' items, also the entries the tests use.
    void chooseWeeksItem(int row, WeeksItem item);
    void moveSelected(bool up);
    void redo();
    // "Print Schedule": the schedule is saved first, then printed as the grid shows it.
    void print();
    // "&Modify Starting Lane or Split Schedule": the starting-lanes window.
    void modifyLanes();
    // "Calendar": two months from the start date.
    void showCalendar();
    // The week rows' current-week colour after the weeks-bowled box changed.
    void refreshCurrentWeek();

    QMenu* weeksMenu() const { return m_weeks; }
    QMenu* swapMenu() const { return m_swap; }
    QCalendarWidget* calendar() const { return m_calendar; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSchedule();
    void applyFormLanes();
    void dayClicked(const class QDate& date);

    QWidget& m_window;
    ConfigSession& m_session;
    Prompter& m_prompter;
    QTableView* m_grid;
    LaneTableModel* m_model;
    QMenu* m_weeks = nullptr;
    QMenu* m_swap = nullptr;
    QCalendarWidget* m_calendar = nullptr;
    std::function<void()> m_showReport;
    ScheduleEditor m_editor;
    bool m_visited = false;
    int m_selectedRow = -1;
    int m_dateRow = -1;
    // The start date and days between the dates were last made from: leaving either box without
    // changing it keeps the dates (a date set from the calendar among them).
    std::string m_datesFrom;
    int m_daysFrom = 0;
};

} // namespace tolvane
