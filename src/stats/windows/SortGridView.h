#pragma once
// A sort grid on screen: a table over a SortGrid whose heading is three rows deep, equal
// neighbouring heading cells drawn as one (across only where the row above is joined too), as
// the grids have always shown "Weekly Highs" over "Scratch" and "Hndcp" over "Game" and
// "Series". Clicking a heading makes its column the current one.

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTableView>
#include <functional>

#include "stats/SortGrids.h"

namespace tolvane {

class SortGridModel : public QAbstractTableModel {
public:
    explicit SortGridModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Shows the grid (held by the caller, which calls this again after changing it).
    void setGrid(const SortGrid* grid);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const SortGrid* m_grid = nullptr;
};

class ThreeRowHeader : public QHeaderView {
public:
    explicit ThreeRowHeader(QWidget* parent = nullptr);
    void setColumns(const std::vector<GridColumn>& columns);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int rowHeight() const;
    QString heading(int logical, int row) const;
    // Whether sections a and b (neighbours) are joined in the row.
    bool joined(int a, int b, int row) const;

    std::vector<std::array<QString, 3>> m_headings;
};

class SortGridView : public QTableView {
public:
    explicit SortGridView(const QString& objectName, QWidget* parent = nullptr);

    // Shows the grid as it is now: contents, column widths (a width of 0 hides the column) and
    // headings. The current column is kept.
    void showGrid(const SortGrid& grid);
    // The current column (the one a sort goes by); -1 before one was chosen.
    int currentColumn() const { return m_column; }
    void setCurrentColumn(int column);
    // Called when the current column changes.
    std::function<void(int column)> columnChanged;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    int m_column = -1;
    SortGridModel* m_model;
    ThreeRowHeader* m_header;
};

} // namespace tolvane
