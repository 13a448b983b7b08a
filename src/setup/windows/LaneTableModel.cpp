#include "setup/windows/LaneTableModel.h"

#include <QBrush>
#include <QColor>

#include "shell/windows/Codec.h"

namespace tolvane {

void LaneTableModel::setTable(const std::optional<LaneTable>& table, int positions) {
    beginResetModel();
    m_table = table.value_or(LaneTable{});
    m_positions = table ? table->positions : positions;
    m_currentRow = -1;
    endResetModel();
}

void LaneTableModel::setCurrentWeek(int weekNo) {
    int row = m_table.currentRow(weekNo);
    if (row == m_currentRow) return;
    int old = m_currentRow;
    m_currentRow = row;
    for (int r : {old, row})
        if (r >= 0) emit dataChanged(index(r, 1), index(r, 1));
}

int LaneTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_table.rows.size());
}

int LaneTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FirstLaneColumn + m_positions;
}

QVariant LaneTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const LaneRow& row = m_table.rows[static_cast<std::size_t>(index.row())];
    int column = index.column();
    if (role == Qt::DisplayRole) {
        switch (column) {
        case 0:
            return toQString(row.week);
        case 1:
            return toQString(row.date);
        case 2:
            return toQString(row.note);
        case 3:
            return row.startLane > 0 ? QVariant(row.startLane) : QVariant();
        default: {
            std::size_t k = static_cast<std::size_t>(column - FirstLaneColumn);
            if (k < row.teams.size() && row.teams[k] > 0) return row.teams[k];
            return {};
        }
        }
    }
    if (role == Qt::BackgroundRole) {
        if (column == 3) return QBrush(QColor(0, 255, 0));
        if (column == 1 && index.row() == m_currentRow) return QBrush(QColor(255, 255, 0));
        if (column == 2 && !row.note.empty()) return QBrush(QColor(0, 255, 255));
    }
    if (role == Qt::TextAlignmentRole && column >= 3) return int(Qt::AlignCenter);
    return {};
}

QVariant LaneTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case 0:
        return QStringLiteral("Week");
    case 1:
        return QStringLiteral("     Date");
    case 2:
        return QStringLiteral("     Description");
    case 3:
        return QString();
    default: {
        std::size_t k = static_cast<std::size_t>(section - FirstLaneColumn);
        if (k < m_table.laneHeadings.size()) return m_table.laneHeadings[k];
        return section - FirstLaneColumn + 1;
    }
    }
}

} // namespace tolvane
