#pragma once
// "Calendar": two months side by side, opened on the season's start date, for looking up the
// dates of the season while the schedule is arranged.

#include <QDialog>

class QCalendarWidget;
class QDate;

namespace tolvane {

class frmCalendar : public QDialog {
    Q_OBJECT
public:
    explicit frmCalendar(const QDate& start, QWidget* parent = nullptr);

private:
    QCalendarWidget* m_first = nullptr;
    QCalendarWidget* m_second = nullptr;
};

} // namespace tolvane
