#include "rosters/windows/RosterGridView.h"

#include <QCompleter>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

#include "shell/windows/Codec.h"

namespace tolvane {

namespace {

int twips(const QWidget* w, int value) {
    double dpi = w->logicalDpiX() > 0 ? w->logicalDpiX() : 96.0;
    return static_cast<int>(value * dpi / 1440.0 + 0.5);
}

// The one byte a typed key stands for, or nothing for keys that are not one character.
std::optional<char> typedByte(const QKeyEvent* key) {
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return std::nullopt;
    const QString text = key->text();
    if (text.size() != 1 || !text[0].isPrint()) return std::nullopt;
    std::string bytes = fromQString(text);
    if (bytes.size() != 1) return std::nullopt;
    return bytes[0];
}

} // namespace

// The editor.

QWidget* RosterCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const {
    const RosterColumn& c = m_model.session().columns(m_model.grid())[index.column()];
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString("Text%1").arg(static_cast<int>(m_model.grid()) + 1));
    edit->setFrame(false);
    edit->setProperty("column", index.column());
    if (c.rule == CharRule::Date)
        edit->setInputMask("99-99-9999");
    else if (c.rule == CharRule::SsNumber)
        edit->setInputMask("999-99-9999");
    else
        edit->setMaxLength(c.maxLength);
    if (c.rightAlign) edit->setAlignment(Qt::AlignRight);
    if (m_model.grid() == RosterGrid::Names && index.column() == RosterEditModel::CityColumn) {
        // The city memory completes a typed city inline.
        QStringList cities;
        for (const std::string& city : m_model.session().cities())
            cities << toQString(city);
        auto* completer = new QCompleter(cities, edit);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setCompletionMode(QCompleter::InlineCompletion);
        edit->setCompleter(completer);
    }
    return edit;
}

void RosterCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    static_cast<QLineEdit*>(editor)->setText(index.data(Qt::EditRole).toString());
}

void RosterCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
    if (!model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole))
        m_prompter.beep();
}

bool RosterCellDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(object);
    if (edit && event->type() == QEvent::KeyPress && edit->inputMask().isEmpty()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (auto c = typedByte(key)) {
            const int col = edit->property("column").toInt();
            RosterEditModel& session = m_model.session();
            if (!session.accepts(m_model.grid(), col, *c)) {
                m_prompter.beep();
                return true;
            }
            int at = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
            std::string before = fromQString(edit->text().left(at));
            char typed = session.typedChar(m_model.grid(), col, before, *c);
            if (typed != *c) {
                edit->insert(toQString(std::string(1, typed)));
                return true;
            }
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

// The view.

RosterGridView::RosterGridView(RosterGridModel& model, Prompter& prompter, QWidget* parent)
    : QTableView(parent), m_model(model), m_prompter(prompter) {
    setModel(&model);
    setItemDelegate(new RosterCellDelegate(model, prompter, this));
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(twips(this, 240) + 4);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    applyLayout();
}

void RosterGridView::applyLayout() {
    const auto& cols = m_model.session().columns(m_model.grid());
    for (int c = 0; c < static_cast<int>(cols.size()); ++c) {
        setColumnHidden(c, !cols[c].visible());
        if (cols[c].visible()) setColumnWidth(c, twips(this, cols[c].width));
    }
    applyRowVisibility();
}

void RosterGridView::applyRowVisibility() {
    const RosterEditModel& s = m_model.session();
    for (int r = 0; r < s.rowCount(m_model.grid()); ++r)
        setRowHidden(r, !s.rowVisible(m_model.grid(), r));
}

int RosterGridView::firstEditableColumn() const {
    const auto& cols = m_model.session().columns(m_model.grid());
    for (int c = 0; c < static_cast<int>(cols.size()); ++c)
        if (cols[c].visible() && cols[c].editable()) return c;
    return 0;
}

void RosterGridView::startAt(int column) {
    const auto& cols = m_model.session().columns(m_model.grid());
    if (column < 0 || column >= static_cast<int>(cols.size()) || !cols[column].visible())
        column = firstEditableColumn();
    for (int r = 0; r < m_model.rowCount(); ++r)
        if (!isRowHidden(r) && (m_model.grid() == RosterGrid::Teams ||
                                m_model.session().rows(m_model.grid())[r].isPerson())) {
            setCurrentIndex(m_model.index(r, column));
            return;
        }
}

void RosterGridView::moveRight() {
    QModelIndex at = currentIndex();
    if (!at.isValid()) return;
    const int cols = m_model.columnCount();
    for (int c = at.column() + 1; c < cols; ++c)
        if (!isColumnHidden(c)) {
            setCurrentIndex(m_model.index(at.row(), c));
            return;
        }
    for (int r = at.row() + 1; r < m_model.rowCount(); ++r) {
        if (isRowHidden(r)) continue;
        if (m_model.grid() != RosterGrid::Teams &&
            !m_model.session().rows(m_model.grid())[r].isPerson())
            continue;
        setCurrentIndex(m_model.index(r, firstEditableColumn()));
        return;
    }
    if (pastLastRow) pastLastRow();
}

void RosterGridView::commitOpenEditor() {
    if (state() != QAbstractItemView::EditingState) return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool RosterGridView::isToggle(const QModelIndex& index) const {
    return index.isValid() &&
           m_model.session().columns(m_model.grid())[index.column()].rule == CharRule::Toggle;
}

void RosterGridView::keyPressEvent(QKeyEvent* event) {
    const QModelIndex at = currentIndex();
    if (state() != QAbstractItemView::EditingState) {
        switch (event->key()) {
        case Qt::Key_Control:
            if (at.isValid() && (m_model.flags(at) & Qt::ItemIsEditable)) edit(at);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            moveRight();
            return;
        case Qt::Key_Escape:
            // Escape belongs to the open editor; on the grid it changes nothing.
            return;
        case Qt::Key_Space:
            if (isToggle(at)) {
                if (!m_model.toggle(at)) m_prompter.beep();
                return;
            }
            break;
        default:
            break;
        }
        if (auto c = typedByte(event); c && at.isValid()) {
            const RosterEditModel& s = m_model.session();
            if (m_model.grid() == RosterGrid::Bowlers && at.column() <= 1 &&
                s.rows(RosterGrid::Bowlers)[at.row()].isPerson()) {
                if (editedElsewhere) editedElsewhere();
                return;
            }
            if (!(m_model.flags(at) & Qt::ItemIsEditable) ||
                !s.accepts(m_model.grid(), at.column(), *c)) {
                m_prompter.beep();
                return;
            }
        }
    }
    QTableView::keyPressEvent(event);
}

void RosterGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    QModelIndex at = indexAt(event->position().toPoint());
    if (isToggle(at)) {
        setCurrentIndex(at);
        m_model.toggle(at);
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void RosterGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool moveOn = hint == QAbstractItemDelegate::SubmitModelCache ||
                        hint == QAbstractItemDelegate::EditNextItem;
    QTableView::closeEditor(editor, moveOn ? QAbstractItemDelegate::NoHint : hint);
    if (moveOn) moveRight();
}

void RosterGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (current.isValid() && columnEntered) columnEntered(current.column());
}

} // namespace tolvane
