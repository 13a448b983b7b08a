/*
 * Edits one high-score category at a time through a HighScoreEditor built from the league's high
 * table, constants and replacement names; the twelve rows only mirror the editor. rebuild() copies
 * the editor's captions and scores into the rows, takeScores() reads every score box back and
 * rebuilds when applyScores returns true, and copyName() puts the combo's current entry into the
 * chosen row. Back, Next, Page Up and Page Down take the scores first and then switch category.
 * accept() assigns the editor's table to the league only when the editor reports a change. The
 * event filter drives row choice, score checking and keyboard movement.
 */
#include "scoring/windows/frmGetHiScores.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "session/windows/CalculatorHook.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

namespace {

constexpr const char* Instructions = "Click any name from 1 to 12 with mouse or arrow keys. Next "
                                     "open combo box above and select replacement "
                                     "name by scrolling up and down to desired name, Press Enter "
                                     "to copy it to the name to replace or click on "
                                     "Copy to copy it.";

// Ranks 1 to 9 get two leading spaces so they line up with two-digit ranks; rank 3 shows as "  3",
// rank 12 as "12".
QString rankText(int rank) {
    return rank < 10 ? QString("  %1").arg(rank) : QString::number(rank);
}

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

frmGetHiScores::frmGetHiScores(League& league, Prompter& prompter, int category, QWidget* parent)
    : QDialog(parent), m_league(league), m_prompter(prompter),
      m_editor(std::make_unique<HighScoreEditor>(league.HighTable, league.constants,
                                                 loadHighScoreNames(league), category)) {
    setObjectName("frmGetHiScores");
    setWindowTitle("Edit High Games");

    m_title = new QLabel(this);
    m_title->setObjectName("Label3");
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    m_title->setFont(titleFont);

    m_list = new QComboBox(this);
    m_list->setObjectName("Combo1");
    // The filter on the combo lets Enter copy its name, while Up and Down are left to scroll it.
    m_list->installEventFilter(this);

    // F3 brings up the calculator.
    if (calculatorAvailable()) {
        // The F3 shortcut exists only when calculatorAvailable() is true.
        auto* calculator = new QShortcut(QKeySequence(Qt::Key_F3), this);
        calculator->setObjectName("CalculatorKey");
        connect(calculator, &QShortcut::activated, this, [this] { openCalculator(this); });
    }

    auto* rows = new QGridLayout;
    for (int i = 0; i < HighTable::Ranks; ++i) {
        const int rank = i + 1;
        auto* label = new QLabel(rankText(rank), this);
        label->setObjectName(QString("Label1_%1").arg(i));
        auto* name = new QRadioButton(this);
        name->setObjectName(QString("Option1_%1").arg(i));
        // Each row is chosen on its own; exclusivity is kept here so that Tab reaches every row.
        name->setAutoExclusive(false);
        // Every name and score widget gets the filter; rankOf maps the widget back to its 1-based
        // rank.
        name->installEventFilter(this);
        // rank is captured by value, so the row built with i = 0 reports rank 1.
        connect(name, &QRadioButton::clicked, this, [this, rank] { chooseRow(rank); });
        auto* score = new QLineEdit(this);
        score->setObjectName(QString("Text1_%1").arg(i));
        score->setMaxLength(7);
        score->setAlignment(Qt::AlignRight);
        score->setMaximumWidth(80);
        score->installEventFilter(this);
        rows->addWidget(label, i, 0);
        rows->addWidget(name, i, 1);
        rows->addWidget(score, i, 2);
        m_names[static_cast<std::size_t>(i)] = name;
        m_scores[static_cast<std::size_t>(i)] = score;
    }
    rows->setColumnStretch(1, 1);

    auto* instructions = new QLabel(Instructions, this);
    instructions->setObjectName("Label2");
    instructions->setWordWrap(true);

    auto button = [this](const char* text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        // With autoDefault off, a focused button does not become the default, so Enter is left to
        // the event filter.
        b->setAutoDefault(false);
        b->installEventFilter(this);
        return b;
    };
    m_copy = button("Copy", "Command1");
    connect(m_copy, &QPushButton::clicked, this, &frmGetHiScores::copyName);
    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command2", "<& Back", [this] { step(-1); }},
                                 {"Command3", "&Next >", [this] { step(1); }},
                                 {"Command4", "&OK", [this] { accept(); }},
                                 {"Command5", "&Cancel", [this] { reject(); }}});
    m_back = buttons.buttons[0];
    m_next = buttons.buttons[1];
    m_ok = buttons.buttons[2];
    m_cancel = buttons.buttons[3];
    // The filter on the buttons makes Page Up, Page Down, Up and Down work from them as well.
    for (QPushButton* b : buttons.buttons)
        b->installEventFilter(this);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(m_list, 1);
    nameRow->addWidget(m_copy);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addLayout(nameRow);
    layout->addLayout(rows);
    layout->addWidget(instructions);
    layout->addLayout(buttons.layout);
    // The width is fixed at 460 pixels; the height comes from the layout.
    resize(460, sizeHint().height());

    // The rows first, name then score, then the list and the buttons.
    QWidget* previous = nullptr;
    // Chains name 1, score 1, name 2 ... score 12; previous starts null, so the first widget gets
    // no predecessor.
    for (int i = 0; i < HighTable::Ranks; ++i)
        for (QWidget* w : {static_cast<QWidget*>(m_names[static_cast<std::size_t>(i)]),
                           static_cast<QWidget*>(m_scores[static_cast<std::size_t>(i)])}) {
            if (previous) setTabOrder(previous, w);
            previous = w;
        }
    // The combo follows score 12, then Copy, Back, Next, OK and Cancel, so focusNextPrevChild
    // walks this order.
    for (QWidget* w : {static_cast<QWidget*>(m_list), static_cast<QWidget*>(m_copy),
                       static_cast<QWidget*>(m_back), static_cast<QWidget*>(m_next),
                       static_cast<QWidget*>(m_ok), static_cast<QWidget*>(m_cancel)}) {
        setTabOrder(previous, w);
        previous = w;
    }

    // The names are loaded before rebuild() so the combo is filled when the first category
    // appears.
    loadNames();
    rebuild();
}

frmGetHiScores::~frmGetHiScores() = default;

void frmGetHiScores::loadNames() {
    m_list->clear();
    // Each entry carries its record number as item data, which copyName reads back with
    // currentData().
    for (const ReplacementName& n : m_editor->replacementNames())
        m_list->addItem(toQString(n.text), n.recNo);
}

void frmGetHiScores::rebuild() {
    // While this flag is set, leaveBox returns at once, so a rebuild started from takeScores
    // cannot trigger takeScores again.
    m_rebuilding = true;
    m_title->setText(toQString(highCategoryName(m_editor->category())));
    for (int r = 1; r <= HighTable::Ranks; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        m_names[i]->setText(toQString(m_editor->caption(r)));
        // The check marks follow m_chosenRow; 0 leaves every row unchecked.
        m_names[i]->setChecked(r == m_chosenRow);
        m_scores[i]->setText(QString::number(m_editor->score(r)));
    }
    m_rebuilding = false;
}

void frmGetHiScores::chooseRow(int rank) {
    m_chosenRow = rank;
    // With auto-exclusivity off, clicking an already checked row unchecks it first; setting each
    // row here checks it again and clears the others.
    for (int r = 1; r <= HighTable::Ranks; ++r)
        m_names[static_cast<std::size_t>(r - 1)]->setChecked(r == rank);
}

// Leaving a score box: empty is 0, and so is a value beyond +-32767 (with a beep); then the
// scores are taken over.
void frmGetHiScores::leaveBox(int rank) {
    if (m_rebuilding) return;
    QLineEdit* box = m_scores[static_cast<std::size_t>(rank - 1)];
    const ScoreBoxValue v = readScoreBox(fromQString(box->text()));
    if (v.beep) m_prompter.beep();
    // Only a refused value or a blank box is rewritten here; any other text stays as typed until a
    // rebuild shows the editor's score.
    if (v.beep || box->text().trimmed().isEmpty()) box->setText("0");
    takeScores();
}

void frmGetHiScores::takeScores() {
    // All twelve boxes are read each time, not just the one left, so the editor always receives a
    // full set of scores.
    std::array<int, HighTable::Ranks> scores{};
    for (int r = 1; r <= HighTable::Ranks; ++r) {
        const ScoreBoxValue v =
            readScoreBox(fromQString(m_scores[static_cast<std::size_t>(r - 1)]->text()));
        scores[static_cast<std::size_t>(r - 1)] = v.value;
    }
    // The rows are redrawn from the editor only when applyScores returns true.
    if (m_editor->applyScores(scores)) rebuild();
}

void frmGetHiScores::copyName() {
    // Beeps and changes nothing when no row is chosen (m_chosenRow 0) or the combo is empty
    // (currentIndex -1).
    if (m_chosenRow < 1 || m_list->currentIndex() < 0) {
        m_prompter.beep();
        return;
    }
    const int rank = m_chosenRow;
    m_names[static_cast<std::size_t>(rank - 1)]->setText(m_list->currentText());
    // The row shows the combo's text at once; the editor receives the record number stored with
    // that entry.
    m_editor->replaceRecord(rank, m_list->currentData().toInt());
    // Focus moves to the same row's score box, ready for its score.
    m_scores[static_cast<std::size_t>(rank - 1)]->setFocus();
    takeScores();
}

void frmGetHiScores::step(int delta) {
    // Scores typed so far are handed to the editor before the category changes.
    takeScores();
    // When showCategory returns false, the beep leaves the current category and the chosen row as
    // they were.
    if (!m_editor->showCategory(m_editor->category() + delta)) {
        m_prompter.beep();
        return;
    }
    // The new category starts with no row chosen and its own replacement names.
    m_chosenRow = 0;
    loadNames();
    rebuild();
}

void frmGetHiScores::accept() {
    // Taken first so the league gets the scores exactly as they stand in the boxes.
    takeScores();
    m_committed = m_editor->changed();
    // When nothing changed, m_committed stays false and the league's table is not assigned.
    if (m_committed) m_league.HighTable = m_editor->table();
    QDialog::accept();
}

// Returns the 1-based rank of a row's name or score widget, or 0 for any other widget.
int frmGetHiScores::rankOf(QObject* watched) const {
    for (int r = 1; r <= HighTable::Ranks; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        if (watched == m_names[i] || watched == m_scores[i]) return r;
    }
    return 0;
}

bool frmGetHiScores::eventFilter(QObject* watched, QEvent* event) {
    const int rank = rankOf(watched);
    const bool isScore = rank > 0 && watched == m_scores[static_cast<std::size_t>(rank - 1)];
    const bool isName = rank > 0 && !isScore;

    if (event->type() == QEvent::FocusOut && isScore) {
        leaveBox(rank);
    } else if (event->type() == QEvent::FocusIn && isScore) {
        QLineEdit* box = m_scores[static_cast<std::size_t>(rank - 1)];
        // A zero-delay timer runs selectAll after the focus-in has been handled, so the whole
        // score is selected and typing replaces it.
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    } else if (event->type() == QEvent::FocusIn && isName) {
        // Reaching a name by Tab or the arrow keys chooses its row, just like a click.
        chooseRow(rank);
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            // Consumed so neither the combo nor a line edit also acts on Page Up or Page Down.
            step(key == Qt::Key_PageUp ? -1 : 1);
            return true;
        }
        if (isEnter(key)) {
            if (isName) {
                chooseRow(rank);
                m_list->setFocus();
                return true;
            }
            if (isScore) {
                leaveBox(rank);
                // m_scores[rank] is the next row's box because the array is 0-based; Enter in box
                // 3 moves to box 4.
                if (rank < HighTable::Ranks)
                    m_scores[static_cast<std::size_t>(rank)]->setFocus();
                else
                    m_ok->setFocus();
                return true;
            }
            if (watched == m_list) {
                // Enter in the combo copies the name into the chosen row, with the same beep rules
                // as Copy.
                copyName();
                return true;
            }
        }
        // Up and Down move between the controls, except in the name list, which they scroll.
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && watched != m_list) {
            // focusNextPrevChild follows the tab order set in the constructor, so Down from a name
            // goes to its score box and Down from score 12 goes to the combo.
            focusNextPrevChild(key == Qt::Key_Down);
            return true;
        }
    }
    // Every other event goes on to the normal handling.
    return QDialog::eventFilter(watched, event);
}

} // namespace tolvane
