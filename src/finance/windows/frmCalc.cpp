/*
 * A dialog holding two calculators side by side. The pocket calculator passes each key or button
 * character to m_calc through press and shows its readout and any error it reports. The handicap
 * calculator recomputes the difference and the final handicap from its three boxes whenever any of
 * their texts changes; an event filter limits what can be typed into them. The dialog's own
 * keyPressEvent feeds the pocket calculator, so keys reach it only while no handicap box has the
 * focus.
 */
#include "finance/windows/frmCalc.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/windows/Codec.h"
#include "store/Numbers.h"

namespace tolvane {

namespace {

QString shownNumber(float v) {
    return toQString(numberDigits(v));
}

} // namespace

frmCalc::frmCalc(const LeagueConstants& constants, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_prompter(prompter) {
    setObjectName("frmCalc");
    setWindowTitle("Calculator");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QHBoxLayout(this);

    // The pocket calculator; its buttons take no focus, so the keyboard always reaches it.
    auto* pocket = new QVBoxLayout;
    m_readout = new QLabel(toQString(m_calc.readout()));
    m_readout->setObjectName("Readout");
    m_readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_readout->setFrameShape(QFrame::Panel);
    m_readout->setFrameShadow(QFrame::Sunken);
    m_readout->setMinimumWidth(180);
    pocket->addWidget(m_readout);
    auto* keys = new QGridLayout;
    // Every button sends its one character to press, so clicking a key and typing its character do
    // the same.
    auto key = [this, keys](const QString& name, const QString& caption, char k, int row,
                            int column) {
        auto* b = new QPushButton(caption);
        b->setObjectName(name);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, k] { press(k); });
        keys->addWidget(b, row, column);
        return b;
    };
    key("Cancel", "&C", 'C', 0, 0);
    key("CancelEntry", "C&E", 'E', 0, 1);
    key("Percent", "%", '%', 0, 2);
    key("Operator_3", "/", '/', 0, 3);
    const char* digitRows[3] = {"789", "456", "123"};
    const char operators[3] = {'X', '-', '+'};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const char d = digitRows[r][c];
            key(QString("Number_%1").arg(d), QString(QChar(d)), d, r + 1, c);
        }
        const char o = operators[r];
        // The operator buttons are named Operator_0 for plus, Operator_1 for minus and Operator_2
        // for X, after divide's Operator_3.
        const int index = o == '+' ? 0 : o == '-' ? 1 : 2;
        key(QString("Operator_%1").arg(index), QString(QChar(o)), o, r + 1, 3);
    }
    m_zero = key("Number_0", "0", '0', 4, 0);
    key("Decimal", ".", '.', 4, 1);
    keys->addWidget(m_zero, 4, 0);
    auto* equals = key("Operator_4", "=", '=', 4, 2);
    keys->addWidget(equals, 4, 2, 1, 2);
    pocket->addLayout(keys);
    layout->addLayout(pocket);

    // The handicap calculator.
    auto* frame = new QGroupBox("Handicap");
    frame->setObjectName("Frame1");
    auto* grid = new QGridLayout(frame);
    const char* captions[3] = {"Hndcp Percent", "Subtracted from", "Average"};
    for (int k = 0; k < 3; ++k) {
        grid->addWidget(new QLabel(captions[k]), k, 0);
        auto* box = new QLineEdit;
        box->setObjectName(QString("Text1_%1").arg(k));
        box->setAlignment(Qt::AlignRight);
        box->installEventFilter(this);
        // Recomputes on every keystroke and on each setText, including the three defaults set at
        // the end of the constructor.
        connect(box, &QLineEdit::textChanged, this, &frmCalc::recompute);
        // A box left empty is set to "0", whose text change recomputes the results.
        connect(box, &QLineEdit::editingFinished, this, [this, box] {
            if (box->text().isEmpty()) box->setText("0");
        });
        grid->addWidget(box, k, 1);
        m_boxes[static_cast<std::size_t>(k)] = box;
    }
    auto* down = new QPushButton("<");
    down->setObjectName("Command1");
    auto* up = new QPushButton(">");
    up->setObjectName("Command2");
    for (QPushButton* b : {down, up})
        b->setAutoDefault(false);
    // The arrow buttons step the average by one; stepAverage keeps it in range.
    connect(down, &QPushButton::clicked, this, [this] { stepAverage(-1); });
    connect(up, &QPushButton::clicked, this, [this] { stepAverage(1); });
    auto* steps = new QHBoxLayout;
    steps->addWidget(down);
    steps->addWidget(up);
    grid->addLayout(steps, 2, 2);
    grid->addWidget(new QLabel("Difference"), 3, 0);
    m_difference = new QLabel;
    m_difference->setObjectName("Difference");
    grid->addWidget(m_difference, 3, 1);
    grid->addWidget(new QLabel("Final Handicap"), 4, 0);
    m_handicap = new QLabel;
    m_handicap->setObjectName("FinalHandicap");
    grid->addWidget(m_handicap, 4, 1);

    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption);
        b->setObjectName(name);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    connect(button("Command3", "&Handicap"), &QPushButton::clicked, this,
            [this] { m_boxes[0]->setFocus(); });
    // Taking the focus from a handicap box lets the dialog's keyPressEvent receive typed keys for
    // the pocket calculator again.
    connect(button("Command4", "C&alc."), &QPushButton::clicked, this, [this] {
        if (QWidget* f = focusWidget()) f->clearFocus();
        setFocus();
    });
    connect(button("Command5", "C&lose"), &QPushButton::clicked, this, &QDialog::close);
    auto* right = new QVBoxLayout;
    right->addWidget(frame);
    right->addLayout(buttons);
    layout->addLayout(right);
    // The dialog itself must be able to hold the focus for its key handler to receive keys.
    setFocusPolicy(Qt::StrongFocus);

    // The league's own handicap figures to start from.
    const float pct = constants.MaleHdcpPct();
    const int base = constants.MaleHdcpBase();
    // The men's handicap percent and base are used; a zero percent starts at ".8" and a zero base
    // at "200", and the average always starts at 160.
    m_boxes[0]->setText(pct == 0.0f ? ".8" : shownNumber(pct));
    m_boxes[1]->setText(base == 0 ? "200" : QString::number(base));
    m_boxes[2]->setText("160");
    recompute();
}

QString frmCalc::readout() const {
    return m_readout->text();
}

// False when the calculator does not take the character, so keyPressEvent can pass the key on.
bool frmCalc::press(char k) {
    if (!m_calc.key(k)) return false;
    if (auto error = m_calc.takeError())
        m_prompter.message(*error, "Calculator", Icon::Exclamation);
    m_readout->setText(toQString(m_calc.readout()));
    return true;
}

void frmCalc::recompute() {
    auto value = [this](int k) {
        return static_cast<float>(Val(fromQString(m_boxes[static_cast<std::size_t>(k)]->text())));
    };
    // The base from the "Subtracted from" box goes first, then the percent, then the average; box
    // text that Val cannot read counts as 0.
    const HandicapCalc h = handicapCalc(value(1), value(0), value(2));
    m_difference->setText(shownNumber(h.difference));
    m_handicap->setText(shownNumber(h.handicap));
}

void frmCalc::stepAverage(int by) {
    // The box's value is cut to an int before the step, so "160.7" stepped up becomes 161.
    const int average = static_cast<int>(Val(fromQString(m_boxes[2]->text()))) + by;
    // A step outside CalcAverageMin..CalcAverageMax only beeps and leaves the box unchanged.
    if (average < CalcAverageMin || average > CalcAverageMax) {
        m_prompter.beep();
        return;
    }
    m_boxes[2]->setText(QString::number(average));
}

void frmCalc::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        press('=');
        return;
    }
    const QString text = event->text();
    // Keys with Control or Alt are not sent to the calculator, so Alt mnemonics such as Alt+C
    // still reach the buttons.
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && text.size() == 1 &&
        text[0].unicode() < 128 && press(text[0].toLatin1()))
        return;
    // Keys the calculator refuses go to the dialog's default handling.
    QDialog::keyPressEvent(event);
}

// The handicap boxes take digits, the point, the minus sign and Backspace; Enter and the arrows
// move between them, Escape closes the window, any other key is refused with a beep.
bool frmCalc::eventFilter(QObject* watched, QEvent* event) {
    // Events other than key presses, and keys for widgets other than the three boxes, take the
    // default path.
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    int at = -1;
    for (int k = 0; k < 3; ++k)
        if (watched == m_boxes[static_cast<std::size_t>(k)]) at = k;
    if (at < 0) return QDialog::eventFilter(watched, event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        // Moves down with wrap-around: from Average (box 2) to box 0; Up from box 0 goes to (0 +
        // 2) % 3 = 2.
        m_boxes[static_cast<std::size_t>((at + 1) % 3)]->setFocus();
        return true;
    case Qt::Key_Up:
        m_boxes[static_cast<std::size_t>((at + 2) % 3)]->setFocus();
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Home:
    case Qt::Key_End:
        // Editing and movement keys return false so the box itself handles them.
        return false;
    default:
        break;
    }
    const QString text = key->text();
    // A digit, point or minus is let through anywhere in the text; the box does not check where it
    // goes.
    if (text.size() == 1 && (text[0].isDigit() || text[0] == '.' || text[0] == '-')) return false;
    // Control and Alt combinations pass, so shortcuts and mnemonics keep working inside the boxes.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    // Any other key is swallowed after the beep and never reaches the box.
    m_prompter.beep();
    return true;
}

} // namespace tolvane
