#include "rosters/windows/RosterGridView.h"

#include <QCompleter>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "rosters/RosterLayout.h"
#include "session/windows/Codec.h"

namespace tolvane {

namespace {

int twips(const QWidget* w, int value) {
    return twipsToPixels(value, w->logicalDpiX());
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
    if (m_model.grid() == RosterGrid::Names && index.column() == NameCol::City) {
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

// The columns that stay put: a view of the same model and selection laid over the left of the
// grid, showing only those columns. It never takes the keyboard focus; the grid opens the editors
// of its columns here (where they can be seen) and gets the focus back when they close.

class RosterFrozenView : public QTableView {
public:
    explicit RosterFrozenView(RosterGridView& owner) : QTableView(&owner), m_owner(owner) {}

    bool editCell(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
        return QTableView::edit(index, trigger, event);
    }
    bool editing() const { return state() == QAbstractItemView::EditingState; }
    void commitOpenEditor() {
        if (!editing()) return;
        if (QWidget* editor = indexWidget(currentIndex())) {
            commitData(editor);
            QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
            m_owner.setFocus();
        }
    }

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        const bool moveOn = hint == QAbstractItemDelegate::SubmitModelCache ||
                            hint == QAbstractItemDelegate::EditNextItem;
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        m_owner.setFocus();
        if (moveOn) m_owner.moveRight();
    }
    void mousePressEvent(QMouseEvent* event) override {
        m_owner.setFocus();
        QTableView::mousePressEvent(event);
        const QPoint at = event->position().toPoint();
        m_owner.clickedAt(viewport()->mapTo(&m_owner, at).x(), indexAt(at));
    }

private:
    RosterGridView& m_owner;
};

// The view.

RosterGridView::RosterGridView(RosterGridModel& model, Prompter& prompter, QWidget* parent)
    : QTableView(parent), m_model(model), m_prompter(prompter),
      m_frozenCount(frozenColumns(model.grid())) {
    setModel(&model);
    setItemDelegate(new RosterCellDelegate(model, prompter, this));
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // By pixel, so that a cell scrolled into view can be placed just beside the frozen columns.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(twips(this, 240) + 4);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_frozen = new RosterFrozenView(*this);
    m_frozen->setObjectName("FrozenColumns");
    m_frozen->setModel(&model);
    m_frozen->setSelectionModel(selectionModel());
    m_frozen->setItemDelegate(new RosterCellDelegate(model, prompter, m_frozen));
    m_frozen->setEditTriggers(editTriggers());
    m_frozen->setSelectionMode(QAbstractItemView::SingleSelection);
    m_frozen->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->setFrameShape(QFrame::NoFrame);
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->verticalHeader()->hide();
    m_frozen->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    m_frozen->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    viewport()->stackUnder(m_frozen);
    connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) {
                if (section < m_frozenCount) {
                    m_frozen->setColumnWidth(section, size);
                    placeFrozenView();
                }
            });
    // A reset (a sort) forgets the header's hidden columns and widths.
    connect(&model, &QAbstractItemModel::modelReset, this, &RosterGridView::applyLayout);
    // A longer text typed or computed widens its column.
    connect(&model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                for (int c = topLeft.column(); c <= bottomRight.column(); ++c) {
                    if (isColumnHidden(c)) continue;
                    int width = columnWidth(c);
                    for (int r = topLeft.row(); r <= bottomRight.row(); ++r)
                        width = std::max(width, cellWidth(r, c));
                    if (width != columnWidth(c)) setFittedWidth(c, width);
                }
            });
    applyLayout();
}

QTableView* RosterGridView::frozenView() const {
    return m_frozen;
}

void RosterGridView::applyLayout() {
    const auto& cols = m_model.session().columns(m_model.grid());
    for (int c = 0; c < static_cast<int>(cols.size()); ++c) {
        setColumnHidden(c, !cols[c].visible());
        m_frozen->setColumnHidden(c, c >= m_frozenCount || !cols[c].visible());
        if (cols[c].visible()) setFittedWidth(c, contentsWidth(c));
    }
    applyRowVisibility();
    placeFrozenView();
}

// Column widths follow what the cells hold (every row, shown or not, so that opening blank rows
// needs no new layout) and the heading, measured in the grid's font: never a number or name cut
// short with room to spare. A text is measured as the sum of its characters' advances (the cells
// hold Windows-1252 bytes, whose advances are looked up once per font), which is never less than
// the text as drawn and keeps a full league's grids quick to lay out. The advances are summed
// unrounded: many fonts advance by fractions of a pixel, and a sum of rounded advances falls
// short of the drawn text by up to half a pixel a character.
int RosterGridView::textWidth(std::string_view bytes) const {
    if (m_advanceFont != font() || m_advance[static_cast<unsigned char>('0')] <= 0) {
        m_advanceFont = font();
        const QFontMetricsF metrics(font());
        for (int byte = 0; byte < 256; ++byte) {
            const QString ch = toQString(std::string(1, static_cast<char>(byte)));
            m_advance[static_cast<std::size_t>(byte)] =
                byte < 32 || ch.isEmpty() ? 0 : metrics.horizontalAdvance(ch);
        }
    }
    qreal width = 0;
    for (char ch : bytes)
        width += m_advance[static_cast<unsigned char>(ch)];
    return static_cast<int>(std::ceil(width));
}

int RosterGridView::cellWidth(int row, int column) const {
    const std::string text = m_model.session().displayText(m_model.grid(), row, column);
    if (text.empty()) return 0;
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    return textWidth(text) + margin + 2;
}

int RosterGridView::contentsWidth(int column) const {
    int width = horizontalHeader()->sectionSizeHint(column);
    for (int r = 0; r < m_model.rowCount(); ++r)
        width = std::max(width, cellWidth(r, column));
    return width;
}

void RosterGridView::setFittedWidth(int column, int width) {
    setColumnWidth(column, width);
    if (column < m_frozenCount) m_frozen->setColumnWidth(column, width);
}

void RosterGridView::applyRowVisibility() {
    const RosterEditModel& s = m_model.session();
    for (int r = 0; r < s.rowCount(m_model.grid()); ++r) {
        const bool hidden = !s.rowVisible(m_model.grid(), r);
        setRowHidden(r, hidden);
        m_frozen->setRowHidden(r, hidden);
    }
}

bool RosterGridView::isFrozen(const QModelIndex& index) const {
    return index.isValid() && index.column() < m_frozenCount;
}

int RosterGridView::frozenWidth() const {
    int width = 0;
    for (int c = 0; c < m_frozenCount; ++c)
        if (!isColumnHidden(c)) width += columnWidth(c);
    return width;
}

void RosterGridView::placeFrozenView() {
    const int left = frameWidth() + (verticalHeader()->isVisible() ? verticalHeader()->width() : 0);
    m_frozen->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    m_frozen->setGeometry(left, frameWidth(), frozenWidth(),
                          viewport()->height() + horizontalHeader()->height());
}

void RosterGridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    placeFrozenView();
}

void RosterGridView::updateGeometries() {
    QTableView::updateGeometries();
    if (m_frozen) placeFrozenView();
}

// A frozen cell moves only the rows; any other cell is brought into view beside the frozen
// columns, never under them.
void RosterGridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid()) return;
    if (isFrozen(index)) {
        const int across = horizontalScrollBar()->value();
        QTableView::scrollTo(index, hint);
        horizontalScrollBar()->setValue(across);
        return;
    }
    QTableView::scrollTo(index, hint);
    const int left = visualRect(index).left(), edge = frozenWidth();
    if (left < edge)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (edge - left));
}

bool RosterGridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (isFrozen(index)) return m_frozen->editCell(index, trigger, event);
    return QTableView::edit(index, trigger, event);
}

void RosterGridView::editEmptied(const QModelIndex& index) {
    if (!index.isValid() || !(m_model.flags(index) & Qt::ItemIsEditable)) {
        m_prompter.beep();
        return;
    }
    if (!edit(index, QAbstractItemView::AllEditTriggers, nullptr)) return;
    QWidget* editor = isFrozen(index) ? m_frozen->indexWidget(index) : indexWidget(index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) line->clear();
}

// The rule for clicks is set out in the grid's designed column widths; the columns here are as
// wide as their contents, so a click is measured as where it falls in the designed grid: the
// same share of the same column.
int RosterGridView::designTwipsFromLeft(int x, const QModelIndex& index) const {
    const auto& cols = m_model.session().columns(m_model.grid());
    int designLeft = 0, left = frameWidth();
    for (int c = 0; c < m_frozenCount; ++c) {
        if (isColumnHidden(c)) continue;
        const int width = std::max(1, columnWidth(c));
        if (c == index.column())
            return designLeft + std::clamp(x - left, 0, width) * cols[c].width / width;
        designLeft += cols[c].width;
        left += columnWidth(c);
    }
    // Beside the columns that stay put: as far beyond their designed edge as beyond their edge.
    return designLeft + pixelsToTwips(std::max(0, x - left), logicalDpiX());
}

void RosterGridView::clickedAt(int x, const QModelIndex& index) {
    if (!index.isValid()) return;
    const bool person = m_model.session().rows(m_model.grid())[index.row()].isPerson();
    if (clickRule(m_model.grid(), designTwipsFromLeft(x, index), person) ==
            RosterClick::NamesElsewhere &&
        editedElsewhere)
        editedElsewhere();
}

void RosterGridView::mousePressEvent(QMouseEvent* event) {
    QTableView::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    clickedAt(viewport()->mapTo(this, at).x(), indexAt(at));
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
    m_frozen->commitOpenEditor();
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
        case Qt::Key_Delete:
            // On the teams grid Delete empties a cell as Backspace does; elsewhere it is
            // left to the grid.
            if (m_model.grid() != RosterGrid::Teams) break;
            editEmptied(at);
            return;
        case Qt::Key_Backspace:
            editEmptied(at);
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
