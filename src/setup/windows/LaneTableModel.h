#pragma once
// The lane schedule shown on the configuration window's schedule tab: week, date, description,
// the week's starting lane and the team on each lane position, headed by the lane numbers.
// Starting lanes are green, the date of the current week yellow, a description from the file cyan.

#include <QAbstractTableModel>

#include "setup/LaneTable.h"

namespace tolvane {

class LaneTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit LaneTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // An empty table when `table` is nothing; `positions` lane columns either way.
    void setTable(const std::optional<LaneTable>& table, int positions);
    // The week whose date shows yellow (the weeks-bowled box).
    void setCurrentWeek(int weekNo);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static constexpr int FirstLaneColumn = 4;

private:
    LaneTable m_table;
    int m_positions = 0;
    int m_currentRow = -1;
};

} // namespace tolvane
