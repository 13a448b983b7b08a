#pragma once
// A grid of the roster editor: keyboard editing as a spreadsheet. Typing an accepted character
// on a cell opens its editor with that character; Ctrl opens it holding the whole text, all
// selected; Enter or Tab stores and moves one cell right (past the last column to the next
// row); a character the column does not take is dropped with a beep; the space bar and a double
// click change a toggle column. The editor (RosterCellDelegate, in the same file as the view it
// serves) takes exactly the column's characters and length, and dates and social security
// numbers through a mask. The record number and name columns stay put while the others scroll
// sideways: a second view over the same model and selection lies over the left of the grid
// (RosterFrozenView), follows its rows and opens the editors of those columns.

#include <QStyledItemDelegate>
#include <QTableView>
#include <array>
#include <functional>
#include <string_view>

#include "rosters/windows/RosterGridModel.h"
#include "session/Prompter.h"

namespace tolvane {

class RosterCellDelegate : public QStyledItemDelegate {
public:
    RosterCellDelegate(RosterGridModel& model, Prompter& prompter, QObject* parent)
        : QStyledItemDelegate(parent), m_model(model), m_prompter(prompter) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    RosterGridModel& m_model;
    Prompter& m_prompter;
};

class RosterFrozenView;

class RosterGridView : public QTableView {
public:
    RosterGridView(RosterGridModel& model, Prompter& prompter, QWidget* parent = nullptr);

    using QTableView::edit;
    RosterGridModel& gridModel() { return m_model; }
    // Column widths (hidden columns from the session, the others as wide as their contents) and
    // row heights (blank rows).
    void applyLayout();
    void applyRowVisibility();
    // Moves the cursor to the first visible row at a column (or the first editable one).
    void startAt(int column);
    // One cell right, past the last visible column to the first of the next visible row.
    void moveRight();
    // Stores the text of an open editor and closes it (OK while a cell is being typed in).
    void commitOpenEditor();
    // The view over the columns that do not scroll sideways.
    QTableView* frozenView() const;
    // A click `x` pixels from the grid's left edge on a cell.
    void clickedAt(int x, const QModelIndex& index);

    // Called with the column the cursor moved to (the status bar's help).
    std::function<void(int column)> columnEntered;
    // Called when Enter moves on from the last row (the next grid takes over).
    std::function<void()> pastLastRow;
    // Called when a key is typed on a cell that is edited elsewhere (the bowler grid's names).
    std::function<void()> editedElsewhere;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

public:
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

private:
    int firstEditableColumn() const;
    bool isToggle(const QModelIndex& index) const;
    bool isFrozen(const QModelIndex& index) const;
    int frozenWidth() const;
    void placeFrozenView();
    int textWidth(std::string_view bytes) const;
    int cellWidth(int row, int column) const;
    int contentsWidth(int column) const;
    void setFittedWidth(int column, int width);
    int designTwipsFromLeft(int x, const QModelIndex& index) const;
    // Opens the editor of a cell emptied (Backspace, and Delete on the teams grid).
    void editEmptied(const QModelIndex& index);

    RosterGridModel& m_model;
    Prompter& m_prompter;
    int m_frozenCount = 0;
    RosterFrozenView* m_frozen = nullptr;
    mutable QFont m_advanceFont;                // the font m_advance was measured in
    mutable std::array<qreal, 256> m_advance{}; // each Windows-1252 byte's advance
};

} // namespace tolvane
