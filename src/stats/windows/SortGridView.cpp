/*
 * Shows a SortGrid in a Qt table whose three-row header merges equal headings. SortGridModel reads
 * the grid by pointer and read-only, so the grid must outlive its display. ThreeRowHeader keeps
 * each column's trimmed headings and paints the merged cells itself. SortGridView wires both
 * together, sizes columns from twips and reports the chosen column through columnChanged, whether
 * it came from a header click or from a cell.
 */
#include "stats/windows/SortGridView.h"

#include <QPainter>
#include <QStyleOptionHeader>

#include "session/windows/Codec.h"

namespace tolvane {

void SortGridModel::setGrid(const SortGrid* grid) {
    // The reset around the pointer swap makes attached views drop indexes into the old grid.
    beginResetModel();
    m_grid = grid;
    endResetModel();
}

int SortGridModel::rowCount(const QModelIndex& parent) const {
    // A valid parent means a child query, and a flat table has no children; with no grid the table
    // is empty.
    return parent.isValid() || !m_grid ? 0 : static_cast<int>(m_grid->rows.size());
}

int SortGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_grid ? 0 : static_cast<int>(m_grid->columns.size());
}

QVariant SortGridModel::data(const QModelIndex& index, int role) const {
    if (!m_grid || !index.isValid()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    const auto col = static_cast<std::size_t>(index.column());
    // A row shorter than the column list shows empty cells rather than reading past its end.
    if (row >= m_grid->rows.size() || col >= m_grid->rows[row].size()) return {};
    if (role == Qt::DisplayRole) return toQString(m_grid->rows[row][col]);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (m_grid->columns[col].text ? Qt::AlignLeft : Qt::AlignRight));
    return {};
}

ThreeRowHeader::ThreeRowHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // Clickable sections let sectionClicked choose the current column.
    setSectionsClickable(true);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Interactive);
}

void ThreeRowHeader::setColumns(const std::vector<GridColumn>& columns) {
    m_headings.clear();
    // Trimming makes blank-padded headings compare equal and all-blank ones empty, which never
    // join.
    for (const GridColumn& c : columns)
        m_headings.push_back({toQString(c.heading[0]).trimmed(), toQString(c.heading[1]).trimmed(),
                              toQString(c.heading[2]).trimmed()});
    // The header's height comes from sizeHint, so geometry is refreshed along with a repaint.
    updateGeometry();
    viewport()->update();
}

int ThreeRowHeader::rowHeight() const {
    return fontMetrics().height() + 6;
}

QSize ThreeRowHeader::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    // Three rows, each the font's height plus 6 pixels.
    size.setHeight(3 * rowHeight());
    return size;
}

QString ThreeRowHeader::heading(int logical, int row) const {
    // An index out of range gives an empty heading, which never joins.
    if (logical < 0 || logical >= static_cast<int>(m_headings.size())) return {};
    return m_headings[static_cast<std::size_t>(logical)][static_cast<std::size_t>(row)];
}

bool ThreeRowHeader::joined(int a, int b, int row) const {
    // Two sections join only if their heading in this row and in every row above is equal and not
    // empty, so equal second-row headings under different top headings stay apart.
    if (heading(a, row).isEmpty() || heading(a, row) != heading(b, row)) return false;
    return row == 0 || joined(a, b, row - 1);
}

void ThreeRowHeader::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int height = rowHeight();
    const int n = count();
    // v walks visual positions and logicalIndex maps them to columns, so moved sections paint in
    // the order shown.
    for (int row = 0; row < 3; ++row) {
        int v = 0;
        while (v < n) {
            const int first = logicalIndex(v);
            if (isSectionHidden(first)) {
                ++v;
                continue;
            }
            // The run of joined sections from here.
            int width = sectionSize(first), last = first, next = v + 1;
            for (; next < n; ++next) {
                const int section = logicalIndex(next);
                if (isSectionHidden(section)) continue;
                // Hidden sections are skipped without ending a run, and each visible one is
                // compared with the last visible one joined.
                if (!joined(last, section, row)) break;
                width += sectionSize(section);
                last = section;
            }
            // A single cell drawn from the row above reaches down through equal cells.
            const QString text = heading(first, row);
            // A single cell whose text equals the one above was already drawn taller from that
            // row, so it is not drawn again.
            const bool fromAbove =
                first == last && row > 0 && !text.isEmpty() && heading(first, row - 1) == text;
            if (!fromAbove) {
                int rows = 1;
                // Only an unmerged cell reaches down: a column headed "Name" in all three rows
                // draws one cell three rows tall.
                if (first == last)
                    while (row + rows < 3 && !text.isEmpty() && heading(first, row + rows) == text)
                        ++rows;
                QStyleOptionHeader option;
                initStyleOption(&option);
                // The x position comes from sectionViewportPosition, so horizontal scrolling is
                // taken into account.
                option.rect =
                    QRect(sectionViewportPosition(first), row * height, width, rows * height);
                option.text = text;
                option.textAlignment = Qt::AlignCenter;
                option.section = first;
                style()->drawControl(QStyle::CE_Header, &option, &painter, this);
            }
            // The walk resumes after the run, past any hidden sections inside it.
            v = next;
        }
    }
}

SortGridView::SortGridView(const QString& objectName, QWidget* parent)
    : QTableView(parent), m_model(new SortGridModel(this)), m_header(new ThreeRowHeader(this)) {
    setObjectName(objectName);
    setModel(m_model);
    setHorizontalHeader(m_header);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Single-item selection keeps exactly one current cell, and so one current column.
    setSelectionBehavior(QAbstractItemView::SelectItems);
    connect(m_header, &QHeaderView::sectionClicked, this,
            [this](int section) { setCurrentColumn(section); });
}

void SortGridView::setCurrentColumn(int column) {
    // The current row is kept (row 0 when there is none); with no rows only the remembered column
    // changes.
    if (m_model->rowCount() > 0)
        setCurrentIndex(m_model->index(std::max(0, currentIndex().row()), column));
    // setCurrentIndex above may already have reported the column through currentChanged; this
    // check keeps it from being reported twice.
    if (column != m_column) {
        m_column = column;
        if (columnChanged) columnChanged(column);
    }
}

void SortGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // Moves within the same column report nothing.
    if (current.isValid() && current.column() != m_column) {
        m_column = current.column();
        if (columnChanged) columnChanged(m_column);
    }
}

void SortGridView::showGrid(const SortGrid& grid) {
    const int column = m_column;
    m_model->setGrid(&grid);
    m_header->setColumns(grid.columns);
    for (std::size_t c = 0; c < grid.columns.size(); ++c) {
        const int col = static_cast<int>(c);
        const int twips = grid.columns[c].widthTwips;
        setColumnHidden(col, twips == 0);
        // 1440 twips make an inch, so 1440 twips at 96 dpi give 96 pixels; a width of 0 hides the
        // column instead.
        if (twips > 0) setColumnWidth(col, twips * logicalDpiX() / 1440);
    }
    // The column chosen before the new grid becomes current again on row 0; a negative column or
    // an empty grid leaves no current cell.
    if (column >= 0 && m_model->rowCount() > 0) setCurrentIndex(m_model->index(0, column));
}

} // namespace tolvane
