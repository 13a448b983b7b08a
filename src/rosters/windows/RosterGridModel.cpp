/*
 * Serves one grid of the roster editor's session to Qt views. Counts, texts, alignment, colours,
 * headings and edit flags are read from the session for this model's grid on every call. Edits and
 * toggles are written back through the session. A stored edit signals its whole row and emits
 * edited so other grids can show derived values. refresh and reset make views re-read after
 * changes made elsewhere or a reorder.
 */
#include "rosters/windows/RosterGridModel.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QPalette>

#include "session/windows/Codec.h"

namespace tolvane {

int RosterGridModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : m_session.rowCount(m_grid);
}

int RosterGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_session.columns(m_grid).size());
}

QVariant RosterGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row(), col = index.column();
    // Fetched before the role switch; only the background colour uses it.
    const RosterRow& r = m_session.rows(m_grid)[row];
    switch (role) {
    case Qt::DisplayRole:
        return toQString(m_session.displayText(m_grid, row, col));
    case Qt::EditRole:
        return toQString(m_session.editText(m_grid, row, col));
    case Qt::TextAlignmentRole:
        return m_session.columns(m_grid)[col].rightAlign
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // Teams rows take the default background. In the other grids, non-person rows are grey and
        // the name column is cyan. Bowlers rows of even-numbered teams use the palette's button
        // colour; all other rows are white.
        if (m_grid == RosterGrid::Teams) return {};
        if (!r.isPerson()) return QBrush(QColor(192, 192, 192));
        if (col == BowlerCol::Name) return QBrush(QColor(192, 255, 255)); // also NameCol::Name
        if (m_grid == RosterGrid::Bowlers && r.team % 2 == 0)
            return QApplication::palette().brush(QPalette::Button);
        return QBrush(Qt::white);
    default:
        return {};
    }
}

QVariant RosterGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return {};
    const RosterColumn& c = m_session.columns(m_grid)[section];
    QString text = toQString(c.caption1);
    // A second caption, when present, becomes a second heading line.
    if (!c.caption2.empty()) text += "\n" + toQString(c.caption2);
    return text;
}

Qt::ItemFlags RosterGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const RosterColumn& c = m_session.columns(m_grid)[index.column()];
    // Toggle columns are never opened for editing; their value changes through toggle.
    if (c.rule != CharRule::Toggle && m_session.cellEditable(m_grid, index.row(), index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool RosterGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    if (!m_session.setCell(m_grid, index.row(), index.column(), fromQString(value.toString())))
        return false;
    // The whole row is signalled, not only the cell, so values derived from it within the row are
    // redrawn too.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    emit edited();
    return true;
}

bool RosterGridModel::toggle(const QModelIndex& index) {
    if (!index.isValid() || !m_session.toggle(m_grid, index.row(), index.column())) return false;
    emit dataChanged(index, index);
    emit edited();
    return true;
}

void RosterGridModel::refresh() {
    // With no rows, index(0, 0) would be invalid, so nothing is signalled.
    if (rowCount() == 0) return;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void RosterGridModel::reset() {
    // An empty reset: views drop their row state and re-read every count and row after a reorder.
    beginResetModel();
    endResetModel();
}

} // namespace tolvane
