/*
 * Presents a Schedule as a Qt table without copying it: each data call reads the row through the
 * stored pointer. After the schedule changes, the owner must call refresh, which resets the whole
 * model. Columns 0 to 3 are week, date, note and starting lane, and lane positions follow from
 * FirstLaneColumn. Two row indexes, the current week's row and the highlighted row, decide the
 * colours. Their setters signal only the old and the new row.
 */
#include "setup/windows/LaneTableModel.h"

#include <QBrush>
#include <QColor>

#include "session/windows/Codec.h"

namespace tolvane {

namespace {

// Hover texts by column. All lane columns share the last entry, because data clamps the column to
// 4.
const char* const ColumnHints[] = {
    "This is the week number your league will bowl. Holidays do not have a week number",
    "Click on the date to bring up calander. Change the date to change the date in the selected "
    "cell",
    "Click on the description to bring up a menu to change what goes on in this week",
    "To change the starting lane, it must be a position round",
    "Click on the schedules to modify the selected schedule weeks ",
};

} // namespace

void LaneTableModel::setSchedule(const Schedule* schedule, int positions) {
    beginResetModel();
    m_schedule = schedule;
    // With no schedule the column count comes from the given positions, so an empty grid still
    // shows its lane columns.
    m_positions = schedule ? schedule->positions() : positions;
    // Every reset drops the highlight, so refresh clears it too. The tab sets it again after a
    // move for that reason.
    m_highlightRow = -1;
    // The current row is recomputed from the week number that setCurrentWeek stored, so a refresh
    // keeps the yellow date on the right week.
    m_currentRow = schedule ? schedule->currentRow(m_weekNo) : -1;
    endResetModel();
}

void LaneTableModel::refresh() {
    setSchedule(m_schedule, m_positions);
}

void LaneTableModel::setCurrentWeek(int weekNo) {
    m_weekNo = weekNo;
    int row = m_schedule ? m_schedule->currentRow(weekNo) : -1;
    // When the week maps to the same row nothing needs repainting. Otherwise only the date cells
    // of the old and the new row are signalled, and -1 or a row past the end is skipped.
    if (row == m_currentRow) return;
    int old = m_currentRow;
    m_currentRow = row;
    for (int r : {old, row})
        if (r >= 0 && r < rowCount()) emit dataChanged(index(r, 1), index(r, 1));
}

void LaneTableModel::setHighlightRow(int row) {
    int old = m_highlightRow;
    m_highlightRow = row;
    // Both the previous and the new row repaint their lane cells so the cyan moves. A -1 in either
    // place is skipped.
    for (int r : {old, row})
        if (r >= 0 && r < rowCount())
            emit dataChanged(index(r, FirstLaneColumn), index(r, columnCount() - 1));
}

int LaneTableModel::rowCount(const QModelIndex& parent) const {
    // A child index or a missing schedule gives no rows, as a flat table requires.
    return parent.isValid() || !m_schedule ? 0 : static_cast<int>(m_schedule->rows.size());
}

int LaneTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FirstLaneColumn + m_positions;
}

QVariant LaneTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const ScheduleRow& row = m_schedule->rows[static_cast<std::size_t>(index.row())];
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
            // A starting lane of zero or less shows empty, and so does a lane entry of zero below.
            return row.startLane > 0 ? QVariant(row.startLane) : QVariant();
        default: {
            // Lane column k reads lanes[k], so column 4 is position 0. A lanes list that is too
            // short leaves the cell blank.
            std::size_t k = static_cast<std::size_t>(column - FirstLaneColumn);
            if (k < row.lanes.size() && row.lanes[k] > 0) return row.lanes[k];
            return {};
        }
        }
    }
    if (role == Qt::BackgroundRole) {
        // The starting-lane column is green on every row. The other colours apply only to their
        // own rows.
        if (column == 3) return QBrush(QColor(0, 255, 0));
        if (column == 1 && index.row() == m_currentRow) return QBrush(QColor(255, 255, 0));
        if (column == 2 && row.marked) return QBrush(QColor(0, 255, 255));
        if (column >= FirstLaneColumn && index.row() == m_highlightRow)
            return QBrush(QColor(0, 255, 255));
    }
    // Columns past 4 all use the last hint.
    if (role == Qt::ToolTipRole) return QString(ColumnHints[std::min(column, 4)]);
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
        if (m_schedule && k < m_schedule->headings.size()) return m_schedule->headings[k];
        // Without a heading a lane column is labelled by its position counted from 1, so section 4
        // shows 1.
        return section - FirstLaneColumn + 1;
    }
    }
}

} // namespace tolvane
