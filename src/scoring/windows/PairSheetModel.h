#pragma once
// One team's grid of a PairSheet as a table model: rows 0..12 of the sheet (row 0 the heading
// row with the team name), either the score columns 0..8 or the series column alone.
#include <QAbstractTableModel>

#include "scoring/PairSheet.h"

namespace tolvane {

class PairSheetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    PairSheetModel(int side, bool seriesGrid, QObject* parent = nullptr)
        : QAbstractTableModel(parent), m_side(side), m_series(seriesGrid) {}

    void setSheet(const PairSheet* sheet);
    // The sheet changed: every cell is read again.
    void refresh();
    int sheetColumn(int column) const { return m_series ? PairSheet::SeriesCol : column; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const PairSheet* m_sheet = nullptr;
    int m_side;
    bool m_series;
};

} // namespace tolvane
