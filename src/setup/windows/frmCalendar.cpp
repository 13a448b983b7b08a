/*
 * Shows two month calendars side by side: the left one selects the given date (or today when that
 * date is invalid) and the right one opens a month later. A page change on either calendar moves
 * the other so the pair stays one month apart. A single Close button accepts the dialog.
 */
#include "setup/windows/frmCalendar.h"

#include <QCalendarWidget>
#include <QDate>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/windows/DialogButtons.h"

namespace tolvane {

frmCalendar::frmCalendar(const QDate& start, QWidget* parent) : QDialog(parent) {
    setObjectName("frmCalendar");
    setWindowTitle("Calendar");
    auto* layout = new QVBoxLayout(this);
    auto* months = new QHBoxLayout;
    // A default-constructed or otherwise invalid QDate falls back to today, so both calendars open
    // on a real month.
    const QDate first = start.isValid() ? start : QDate::currentDate();
    m_first = new QCalendarWidget(this);
    m_first->setObjectName("MonthView1_0");
    m_first->setSelectedDate(first);
    m_second = new QCalendarWidget(this);
    m_second->setObjectName("MonthView1_1");
    // Only the year and month of `next` are used, so the day that addMonths lands on does not
    // matter.
    const QDate next = first.addMonths(1);
    m_second->setCurrentPage(next.year(), next.month());
    // Paging one month pages the other with it, so the two stay a month apart.
    connect(m_first, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
        // Day 1 exists in every month, so the date is valid for any page; December of one year
        // gives January of the next.
        QDate d = QDate(year, month, 1).addMonths(1);
        // setCurrentPage makes the other calendar emit its own page signal. Its handler finds this
        // calendar already on the right month and stops, so the two handlers do not call each
        // other without end.
        if (m_second->yearShown() != d.year() || m_second->monthShown() != d.month())
            m_second->setCurrentPage(d.year(), d.month());
    });
    connect(m_second, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
        QDate d = QDate(year, month, 1).addMonths(-1);
        if (m_first->yearShown() != d.year() || m_first->monthShown() != d.month())
            m_first->setCurrentPage(d.year(), d.month());
    });
    months->addWidget(m_first);
    months->addWidget(m_second);
    layout->addLayout(months);
    // The only button, so Enter closes the calendar as it always has.
    DialogButtonRow buttons = makeDialogButtons(
        this, {{"Command1", "&Close", [this] { accept(); }, true}}, ButtonPlacement::RowCentre);
    layout->addLayout(buttons.layout);
}

} // namespace tolvane
