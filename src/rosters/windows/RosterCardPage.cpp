/*
 * Edits one person's names-grid entries as a card. The CardBoxes table maps each of the 16 boxes
 * to a names-grid column, and FeeCodes maps each fee radio to a fees code. The flow matches the
 * bowler page: fill loads the combo box and the city completer, then showPerson copies the row
 * into the widgets, and store and setFees write changes back and emit edited. The event filter
 * enforces each column's character rules and pages between people with PageUp and PageDown.
 */
#include "rosters/windows/RosterCardPage.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "session/windows/Codec.h"

namespace tolvane {

namespace {

struct CardBox {
    const char* caption;
    int column; // of the names grid
};
// Last name, first, initial, address, apartment, city, state, zip, the two parts of the men's
// card, social security, phone, birthday, e-mail and the two parts of the women's card.
constexpr std::array<CardBox, RosterCardPage::Boxes> CardBoxes = {{
    {"Last Name", NameCol::Last},
    {"First", NameCol::First},
    {"Initial", NameCol::Mid},
    {"Address", NameCol::Addr1},
    {"Apt #", NameCol::Addr2},
    {"City", NameCol::City},
    {"State", NameCol::State},
    {"Zip/Postal", NameCol::Zip},
    {"ABC ID #", NameCol::Abc1},
    {"-", NameCol::Abc2},
    {"Social Security", NameCol::Ss},
    {"Evening Phone", NameCol::Phone},
    {"Birthday", NameCol::Birthday},
    {"Email Address", NameCol::Email},
    {"WIBC ID#", NameCol::Wibc1},
    {"-", NameCol::Wibc2},
}};
// Index of the city box in CardBoxes. The static_assert keeps it pointing at the City column if
// the table is reordered.
constexpr int CityBox = 5;
static_assert(CardBoxes[CityBox].column == NameCol::City);
// The fee options in their order on the page, as FeesPaidIn codes.
constexpr std::array<int, 4> FeeCodes = {1, 2, 3, 0};

} // namespace

RosterCardPage::RosterCardPage(RosterEditModel& model, Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_model(model), m_prompter(prompter) {
    auto* layout = new QGridLayout(this);
    m_people = new QComboBox(this);
    m_people->setObjectName("Combo3");
    layout->addWidget(m_people, 0, 0, 1, 2);
    const auto& cols = model.columns(RosterGrid::Names);
    for (int i = 0; i < Boxes; ++i) {
        const CardBox& b = CardBoxes[i];
        auto* box = new QLineEdit(this);
        box->setObjectName(QString("Text6_%1").arg(i));
        // Date and social security columns get fixed input masks in place of a length limit.
        if (cols[b.column].rule == CharRule::Date)
            box->setInputMask("99-99-9999");
        else if (cols[b.column].rule == CharRule::SsNumber)
            box->setInputMask("999-99-9999");
        else
            box->setMaxLength(cols[b.column].maxLength);
        box->installEventFilter(this);
        auto* label = new QLabel(b.caption, this);
        label->setBuddy(box);
        // Each box has its own grid row, below the combo box.
        layout->addWidget(label, 1 + i, 0);
        layout->addWidget(box, 1 + i, 1);
        m_boxes[i] = box;
        connect(box, &QLineEdit::editingFinished, this, [this, i] { store(i); });
    }
    auto* fees = new QGroupBox("[ Sanction Fees were Paid in ]", this);
    auto* feeLayout = new QVBoxLayout(fees);
    auto* group = new QButtonGroup(fees);
    const char* feeCaptions[] = {"In This League", "In Another League", "In Local Association",
                                 "Not Paid"};
    for (int i = 0; i < 4; ++i) {
        m_fees[i] = new QRadioButton(feeCaptions[i], fees);
        m_fees[i]->setObjectName(QString("Option3_%1").arg(i));
        group->addButton(m_fees[i]);
        feeLayout->addWidget(m_fees[i]);
        // Radio i stands for FeeCodes[i], so "Not Paid", the last radio, is code 0.
        const int code = FeeCodes[i];
        // Only the radio being turned on writes the fees; the one turned off is ignored.
        connect(m_fees[i], &QRadioButton::toggled, this, [this, code](bool on) {
            if (on) setFees(code);
        });
    }
    layout->addWidget(fees, 1, 2, 5, 1);
    m_back = new QPushButton("&Back", this);
    m_back->setObjectName("Command7");
    m_next = new QPushButton("&Next", this);
    m_next->setObjectName("Command8");
    layout->addWidget(m_back, Boxes + 1, 0);
    layout->addWidget(m_next, Boxes + 1, 1);
    layout->setRowStretch(Boxes + 2, 1);
    connect(m_back, &QPushButton::clicked, this, [this] { step(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] { step(1); });
    connect(m_people, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling) showPerson();
    });
}

void RosterCardPage::fill() {
    const int keep = m_people->currentData().toInt();
    m_filling = true;
    m_people->clear();
    const RosterGrid names = RosterGrid::Names;
    for (int r = 0; r < m_model.rowCount(names); ++r) {
        const std::string& name = m_model.cell(names, r, NameCol::Name).text;
        if (TrimName(name).empty()) continue;
        m_people->addItem(toQString(name), m_model.rows(names)[r].recNo);
    }
    int at = m_people->findData(keep);
    m_people->setCurrentIndex(at >= 0 ? at : 0);
    // The city box completes from the cities the league knows.
    QStringList cities;
    for (const std::string& city : m_model.cities())
        cities << toQString(city);
    auto* completer = new QCompleter(cities, m_boxes[CityBox]);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    m_boxes[CityBox]->setCompleter(completer);
    m_filling = false;
    showPerson();
}

int RosterCardPage::currentRow() const {
    auto found = m_model.find(RosterGrid::Names, m_people->currentData().toInt());
    return found ? found->row : -1;
}

void RosterCardPage::showPerson() {
    const int row = currentRow();
    const bool valid = row >= 0;
    const RosterGrid g = RosterGrid::Names;
    m_filling = true;
    for (int i = 0; i < Boxes; ++i)
        m_boxes[i]->setText(valid ? toQString(m_model.editText(g, row, CardBoxes[i].column))
                                  : QString());
    // The radio whose code matches the fees cell is checked. m_filling makes setFees ignore that
    // check, and a code with no radio changes nothing.
    if (valid) {
        int code = feesCode(m_model.cell(g, row, NameCol::Fees).text);
        for (int i = 0; i < 4; ++i)
            if (FeeCodes[i] == code) m_fees[i]->setChecked(true);
    }
    const int index = m_people->currentIndex();
    m_back->setEnabled(valid && index > 0);
    m_next->setEnabled(valid && index + 1 < m_people->count());
    m_filling = false;
}

void RosterCardPage::store(int box) {
    const int row = currentRow();
    if (m_filling || row < 0) return;
    const int col = CardBoxes[box].column;
    const std::string text = fromQString(m_boxes[box]->text().trimmed());
    // The trimmed text is compared with the model's edit text, so an unchanged box stores nothing.
    if (text == m_model.editText(RosterGrid::Names, row, col)) return;
    // A refused value beeps, and showPerson puts the model's value back into the box.
    if (!m_model.setCell(RosterGrid::Names, row, col, text)) m_prompter.beep();
    showPerson();
    emit edited();
}

void RosterCardPage::setFees(int code) {
    const int row = currentRow();
    if (m_filling || row < 0) return;
    // The fees column cycles through its four values.
    for (int i = 0;
         i < 4 && feesCode(m_model.cell(RosterGrid::Names, row, NameCol::Fees).text) != code; ++i)
        m_model.toggle(RosterGrid::Names, row, NameCol::Fees);
    emit edited();
}

void RosterCardPage::step(int by) {
    int index = m_people->currentIndex() + by;
    if (index >= 0 && index < m_people->count()) m_people->setCurrentIndex(index);
}

bool RosterCardPage::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_PageUp:
        // Clearing the focus first raises editingFinished, which stores the box into the current
        // person before the step changes who is shown.
        box->clearFocus();
        step(-1);
        return true;
    case Qt::Key_PageDown:
        box->clearFocus();
        step(1);
        return true;
    default:
        break;
    }
    const int index =
        static_cast<int>(std::find(m_boxes.begin(), m_boxes.end(), box) - m_boxes.begin());
    const QString text = key->text();
    // Masked boxes are left to their mask; other printable characters typed without Ctrl are
    // checked against the column's rules.
    if (box->inputMask().isEmpty() && text.size() == 1 && text[0].isPrint() &&
        !(key->modifiers() & Qt::ControlModifier)) {
        std::string bytes = fromQString(text);
        const int col = CardBoxes[index].column;
        // A character that does not convert to a single byte, or that the column refuses, beeps
        // and is swallowed.
        if (bytes.size() != 1 || !m_model.accepts(RosterGrid::Names, col, bytes[0])) {
            m_prompter.beep();
            return true;
        }
        // typedChar sees the text before the insertion point: the selection start when text is
        // selected, otherwise the cursor.
        int at = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
        char typed =
            m_model.typedChar(RosterGrid::Names, col, fromQString(box->text().left(at)), bytes[0]);
        // When the model returns a different character, that one is inserted and the original key
        // is swallowed; otherwise the key passes on to the box.
        if (typed != bytes[0]) {
            box->insert(toQString(std::string(1, typed)));
            return true;
        }
    }
    return false;
}

} // namespace tolvane
