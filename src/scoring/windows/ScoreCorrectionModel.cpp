/*
 * Serves a ScoreCorrection to a Qt table view, and reads every count, text, colour and flag from
 * the correction at the moment it is asked instead of caching them. setCorrection resets the view
 * around the pointer change. setData writes the typed text into the correction, repaints the whole
 * grid and calls the edited callback. A cell is editable exactly when the correction gives no
 * refusal for it.
 */
#include "scoring/windows/ScoreCorrectionModel.h"

#include <QColor>

#include "session/windows/Codec.h"

namespace tolvane {

// The reset brackets the pointer change, so the view never asks about rows of a correction that is
// gone; the window sets nullptr before it replaces its correction.
void ScoreCorrectionModel::setCorrection(ScoreCorrection* correction) {
    beginResetModel();
    m_correction = correction;
    endResetModel();
}

int ScoreCorrectionModel::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, so a valid parent gives 0; without a correction the grid is
    // empty.
    return parent.isValid() || !m_correction ? 0 : m_correction->rowCount();
}

int ScoreCorrectionModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_correction ? 0 : static_cast<int>(m_correction->columns().size());
}

QVariant ScoreCorrectionModel::data(const QModelIndex& index, int role) const {
    if (!m_correction || !index.isValid()) return {};
    const int row = index.row(), column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return toQString(m_correction->text(row, column));
    case Qt::TextAlignmentRole:
        return column == ScoreCorrection::FileCol ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                                  : int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // The edited row is tested first, so it stays yellow even when carried also holds for it.
        if (row == m_correction->editedRow()) return QColor(Qt::yellow);
        if (m_correction->carried(row)) return QColor(0xcc, 0xee, 0xff);
        return {};
    default:
        return {};
    }
}

QVariant ScoreCorrectionModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !m_correction) return {};
    const ScoreCorrection::Column& c = m_correction->columns()[static_cast<std::size_t>(section)];
    // The correction's two heading lines become one header label, joined by a newline.
    return toQString(c.top) + "\n" + toQString(c.bottom);
}

Qt::ItemFlags ScoreCorrectionModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_correction && index.isValid() && !m_correction->refusal(index.row(), index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool ScoreCorrectionModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Going through flags() applies the same refusal test the view uses, and it rejects a null
    // correction or an invalid index before m_correction is dereferenced.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    m_correction->setText(index.row(), index.column(), fromQString(value.toString()));
    // A game changes the series and pins of its row, and the later rows show the differences.
    emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, columnCount() - 1));
    // edited may be empty and is only called when set.
    if (edited) edited();
    return true;
}

} // namespace tolvane
