#pragma once
// The lane schedule shown on the configuration window's schedule tab: week, date, description,
// the week's starting lane and the team on each lane position, headed by the lane numbers.
// Starting lanes are green, the date of the current week yellow, an edited or loaded description
// and the lanes of the rotation just moved cyan. Each column has its hover text.

#include <QAbstractTableModel>

#include "setup/Schedule.h"

namespace tolvane {

class LaneTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit LaneTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // The schedule shown (nothing: an empty grid with `positions` lane columns). The model reads
    // it on every call; call refresh() after it changed.
    void setSchedule(const Schedule* schedule, int positions);
    void refresh();
    // The week whose date shows yellow (the weeks-bowled box).
    void setCurrentWeek(int weekNo);
    int currentRow() const { return m_currentRow; }
    // The row whose lane cells show cyan (-1: none).
    void setHighlightRow(int row);
    int highlightRow() const { return m_highlightRow; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static constexpr int FirstLaneColumn = 4;

private:
    const Schedule* m_schedule = nullptr;
    int m_positions = 0;
    int m_weekNo = 0;
    int m_currentRow = -1;
    int m_highlightRow = -1;
};

} // namespace tolvane
