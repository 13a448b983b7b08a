/*
 * Edits one bowler at a time. The combo box holds the named people of the names grid with their
 * record numbers as item data, and currentRow finds that record in the bowler grid. showPerson
 * copies the row into the boxes, the radio pairs and the check boxes. store and setFlag write
 * edits back through the model and emit edited. m_filling marks the spans where the page sets its
 * own widgets, so the signals those raise are not taken as edits. The event filter moves among the
 * boxes and lets only numeric characters be typed.
 */
#include "rosters/windows/RosterBowlerPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "rosters/windows/RosterBoxKeys.h"
#include "session/windows/Codec.h"

namespace tolvane {

namespace {

// Joins the trimmed caption parts with one blank; the second part is left out when empty.
QString caption(const RosterColumn& c) {
    QString text = toQString(c.caption1).trimmed();
    if (!c.caption2.empty()) text += " " + toQString(c.caption2).trimmed();
    return text;
}

} // namespace

RosterBowlerPage::RosterBowlerPage(RosterEditModel& model, Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_model(model), m_prompter(prompter) {
    auto* layout = new QGridLayout(this);
    m_people = new QComboBox(this);
    m_people->setObjectName("Combo2");
    m_recNo = new QLabel(this);
    m_recNo->setObjectName("Label5");
    layout->addWidget(m_people, 0, 0, 1, 2);
    layout->addWidget(new QLabel("Record No.", this), 0, 2);
    layout->addWidget(m_recNo, 0, 3);
    const auto& cols = model.columns(RosterGrid::Bowlers);
    // Box i edits bowler-grid column FirstColumn + i, and its length limit and visibility come
    // from that column.
    for (int i = 0; i < Boxes; ++i) {
        const int col = FirstColumn + i;
        auto* label = new QLabel(caption(cols[col]), this);
        auto* box = new QLineEdit(this);
        box->setObjectName(QString("Text5_%1").arg(i));
        box->setMaxLength(cols[col].maxLength);
        box->installEventFilter(this);
        label->setBuddy(box);
        label->setVisible(cols[col].visible());
        box->setVisible(cols[col].visible());
        // Boxes fill 14 rows, then start a new pair of grid columns: box 15 goes in row 2, with
        // its label in column 2 and the box in column 3. A hidden column's label and box still
        // keep their cells.
        layout->addWidget(label, 1 + i % 14, (i / 14) * 2);
        layout->addWidget(box, 1 + i % 14, (i / 14) * 2 + 1);
        m_boxes[i] = box;
        connect(box, &QLineEdit::editingFinished, this, [this, i] { store(i); });
    }

    // The QButtonGroup makes the two radios of a frame exclusive, so toggling one also toggles the
    // other.
    auto pair = [this](const char* title, const char* first, const char* second,
                       const QString& name, QRadioButton*& a, QRadioButton*& b) {
        auto* frame = new QGroupBox(title, this);
        auto* row = new QHBoxLayout(frame);
        a = new QRadioButton(first, frame);
        b = new QRadioButton(second, frame);
        a->setObjectName(name + "_0");
        b->setObjectName(name + "_1");
        row->addWidget(a);
        row->addWidget(b);
        auto* group = new QButtonGroup(frame);
        group->addButton(a);
        group->addButton(b);
        return frame;
    };
    layout->addWidget(pair("[ Averages ]", "Calculate", "Keep", "Option1", m_calculate, m_keep), 1,
                      4, 2, 1);
    layout->addWidget(pair("[ Gender ]", "Male", "Female", "Option2", m_male, m_female), 3, 4, 2,
                      1);
    auto check = [this, layout](const char* text, const char* name, int row) {
        auto* box = new QCheckBox(text, this);
        box->setObjectName(name);
        layout->addWidget(box, row, 4);
        return box;
    };
    m_junior = check("Junior", "Check2", 5);
    m_abc = check("ABC/WIBC", "Check3", 6);
    m_abc->setToolTip("Holds both ABC and WIBC cards");
    m_pacer = check("Pacer", "Check4", 7);
    m_preBowl = check("Pre bowl", "Check5", 8);
    m_captain = check("Team Captain", "Check6", 9);

    m_back = new QPushButton("&Back", this);
    m_back->setObjectName("Command5");
    m_next = new QPushButton("&Next", this);
    m_next->setObjectName("Command6");
    layout->addWidget(m_back, 15, 0);
    layout->addWidget(m_next, 15, 1);
    layout->setRowStretch(16, 1);
    connect(m_back, &QPushButton::clicked, this, [this] { step(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] { step(1); });
    // Index changes caused by fill's own clear and addItem calls are ignored; fill calls
    // showPerson itself once done.
    connect(m_people, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling) showPerson();
    });
    // Only Keep is connected. Because the pair is exclusive, choosing Calculate turns Keep off,
    // and that is what clears the flag.
    connect(m_keep, &QRadioButton::toggled, this,
            [this](bool on) { setFlag(BowlerCol::Keep, on); });
    // Choosing Male clears the Abc flag, and showPerson then redraws the page so the ABC/WIBC box
    // is shown disabled.
    connect(m_male, &QRadioButton::toggled, this, [this](bool on) {
        setFlag(BowlerCol::Sex, on);
        if (on) setFlag(BowlerCol::Abc, false); // men's cards are the association's own
        showPerson();
    });
    for (auto [box, col] : {std::pair<QCheckBox*, int>{m_junior, BowlerCol::Junior},
                            {m_abc, BowlerCol::Abc},
                            {m_pacer, BowlerCol::Pacer},
                            {m_preBowl, BowlerCol::PreBowl},
                            {m_captain, BowlerCol::Captain}}) {
        // The column is copied so each lambda keeps its own value.
        int c = col;
        connect(box, &QCheckBox::toggled, this, [this, c](bool on) { setFlag(c, on); });
    }
}

void RosterBowlerPage::fill() {
    // Remembers the shown person by record number, so the selection survives a refill even if rows
    // moved.
    const int keep = m_people->currentData().toInt();
    m_filling = true;
    m_people->clear();
    const RosterGrid names = RosterGrid::Names;
    for (int r = 0; r < m_model.rowCount(names); ++r) {
        const std::string& name = m_model.cell(names, r, NameCol::Name).text;
        // Blank names are skipped, so combo indices do not follow grid rows; the record number
        // links them.
        if (TrimName(name).empty()) continue;
        m_people->addItem(toQString(name), m_model.rows(names)[r].recNo);
    }
    int at = m_people->findData(keep);
    // The first person is selected when the previous one is gone.
    m_people->setCurrentIndex(at >= 0 ? at : 0);
    m_filling = false;
    showPerson();
}

// Looks the combo's record number up in the bowler grid, not the names grid, since the combo is
// filled from names.
int RosterBowlerPage::currentRow() const {
    auto found = m_model.find(RosterGrid::Bowlers, m_people->currentData().toInt());
    return found ? found->row : -1;
}

void RosterBowlerPage::showPerson() {
    const int row = currentRow();
    const bool valid = row >= 0;
    const RosterGrid g = RosterGrid::Bowlers;
    m_filling = true;
    // Record numbers are zero-padded to four digits: 7 shows as "0007".
    m_recNo->setText(valid ? QString("%1").arg(m_model.rows(g)[row].recNo, 4, 10, QChar('0'))
                           : QString());
    for (int i = 0; i < Boxes; ++i)
        m_boxes[i]->setText(valid ? toQString(m_model.cell(g, row, FirstColumn + i).text) : "");
    // Flag cells hold the text "True" when set.
    auto on = [&](int col) { return valid && m_model.cell(g, row, col).text == "True"; };
    (on(BowlerCol::Keep) ? m_keep : m_calculate)->setChecked(true);
    // A person counts as male only when the sex cell is exactly "  M", with two leading blanks.
    const bool male = valid && m_model.cell(g, row, BowlerCol::Sex).text == "  M";
    (male ? m_male : m_female)->setChecked(true);
    m_junior->setChecked(on(BowlerCol::Junior));
    m_abc->setChecked(on(BowlerCol::Abc));
    m_abc->setEnabled(!male);
    m_pacer->setChecked(on(BowlerCol::Pacer));
    m_preBowl->setChecked(on(BowlerCol::PreBowl));
    m_captain->setChecked(on(BowlerCol::Captain));
    const int index = m_people->currentIndex();
    // Back and Next are disabled at the ends of the list and when no row is shown.
    m_back->setEnabled(valid && index > 0);
    m_next->setEnabled(valid && index + 1 < m_people->count());
    m_filling = false;
}

void RosterBowlerPage::setFlag(int col, bool on) {
    const int row = currentRow();
    if (m_filling || row < 0) return;
    // edited is emitted only when the model reports that the flag changed.
    if (m_model.setFlag(row, col, on)) emit edited();
}

void RosterBowlerPage::store(int box) {
    const int row = currentRow();
    if (m_filling || row < 0) return;
    const int col = FirstColumn + box;
    QString text = m_boxes[box]->text().trimmed();
    // An emptied box is stored as "0".
    if (text.isEmpty()) text = "0"; // an emptied box
    // Leaving a box unchanged stores nothing and emits nothing.
    if (fromQString(text) == m_model.cell(RosterGrid::Bowlers, row, col).text) return;
    // A refused value beeps, and the showPerson below puts the model's value back into the box.
    if (!m_model.setCell(RosterGrid::Bowlers, row, col, fromQString(text))) {
        m_prompter.beep();
    } else if (col == BowlerCol::Series || col == BowlerCol::TotalPins || col == BowlerCol::Games) {
        m_model.recalcBowler(row);
    } else if (col == BowlerCol::CurAvg) {
        m_model.handicapFromAverage(row);
    }
    showPerson();
    emit edited();
}

void RosterBowlerPage::step(int by) {
    int index = m_people->currentIndex() + by;
    // Out-of-range steps are ignored. A real change raises currentIndexChanged, and that shows the
    // new person.
    if (index >= 0 && index < m_people->count()) m_people->setCurrentIndex(index);
}

// Only key presses in the line edits are handled here; everything else goes to QWidget.
bool RosterBowlerPage::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const int index =
        static_cast<int>(std::find(m_boxes.begin(), m_boxes.end(), box) - m_boxes.begin());
    const auto storeHere = [&] { store(index); };
    // Enter, Return, Down and Up move to the next or previous visible box, and past the last one
    // the box's value is stored.
    if (moveAmongBoxesByKey(key->key(), m_boxes, index, storeHere)) return true;
    const QString text = key->text();
    // Printable characters typed without Ctrl must be digits, '.' or '-'; anything else beeps and
    // is swallowed. Backspace, arrows and shortcuts pass through to the box.
    if (text.size() == 1 && text[0].isPrint() && !(key->modifiers() & Qt::ControlModifier)) {
        const QChar c = text[0];
        if (!c.isDigit() && c != '.' && c != '-') {
            m_prompter.beep();
            return true;
        }
    }
    return false;
}

} // namespace tolvane
