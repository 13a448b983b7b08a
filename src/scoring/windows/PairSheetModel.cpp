/*
 * Presents one side of a PairSheet to a Qt view without copying it: rowCount, columnCount and data
 * read the sheet through the stored pointer on every call. setSheet swaps the pointer inside a
 * model reset, and refresh signals that the cells already shown changed. sheetColumn maps a view
 * column to a sheet column, so the series grid's one column reads SeriesCol.
 */
#include "scoring/windows/PairSheetModel.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

#include "session/windows/Codec.h"

namespace tolvane {

// The pointer is not owned; the sheet must stay valid while it is set, and nullptr empties the
// model.
void PairSheetModel::setSheet(const PairSheet* sheet) {
    beginResetModel();
    m_sheet = sheet;
    endResetModel();
}

void PairSheetModel::refresh() {
    // With no sheet both counts are zero and index(0, 0) would be invalid, so no signal is sent.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int PairSheetModel::rowCount(const QModelIndex& parent) const {
    // SumsRow serves as the row count, so rows 0 to SumsRow - 1 are shown. Child indexes get none,
    // since the table is flat.
    return parent.isValid() || !m_sheet ? 0 : PairSheet::SumsRow;
}

int PairSheetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_sheet ? 0 : (m_series ? 1 : PairSheet::SeriesCol);
}

QVariant PairSheetModel::data(const QModelIndex& index, int role) const {
    if (!m_sheet || !index.isValid()) return {};
    const int row = index.row();
    const int col = sheetColumn(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return toQString(m_sheet->cell(m_side, row, col));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole: {
        // A colour set on the sheet wins; Default falls through to the colours chosen by position
        // below.
        switch (m_sheet->colour(m_side, row, col)) {
        case CellColour::Yellow:
            return QColor(Qt::yellow);
        case CellColour::Green:
            return QColor(Qt::green);
        case CellColour::White:
            return QColor(Qt::white);
        case CellColour::Default:
            break;
        }
        const QPalette palette = QApplication::palette();
        if (row == 0) {
            // The heading cell at row 0, column 0 turns red for a vacant team.
            if (col == 0 && m_sheet->side(m_side).vacantTeam) return QColor(Qt::red);
            return palette.color(QPalette::Button);
        }
        if (row == PairSheet::HandicapRow) return QColor(Qt::cyan);
        // From ScratchRow down, the game columns use ToolTipBase and the columns before
        // FirstGameCol use Button.
        if (row >= PairSheet::ScratchRow)
            return col >= PairSheet::FirstGameCol ? palette.color(QPalette::ToolTipBase)
                                                  : palette.color(QPalette::Button);
        if (col < PairSheet::FirstGameCol) return palette.color(QPalette::Midlight);
        return QColor(Qt::white);
    }
    case Qt::ForegroundRole:
        // Text is always black, whatever the palette, against these fixed backgrounds.
        return QColor(Qt::black);
    default:
        return {};
    }
}

} // namespace tolvane
