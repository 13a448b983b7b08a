/*
 * Runs the newspaper report dialog over a NewsPaperForm copied from the league constants. Typing
 * in a box passes the text to the form, and clicking a check box changes the form. showForm then
 * repaints the boxes, checks and OK button from the form's state. Leaving a box lets the form
 * settle its value through the event filter. Enter, Down and Up move between the boxes. choose()
 * writes the form's settings back into the constants only on OK.
 */
#include "reports/windows/frmNewsPaper.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

namespace {

// Captions are in box index order, one per box, from the team game box to the team count box.
constexpr const char* BoxCaptions[NewsPaperForm::BoxCount] = {
    "Show team high games that are equal to or over",
    "Show team series that are equal to or over",
    "Show all male bowlers with a game equal to or over",
    "Show all male bowlers with a series equal to or over",
    "Show all female bowlers with games equal to or over",
    "Show all female bowlers with a series equal to or over",
    "How many high team scores would you like to print"};
constexpr const char* CheckCaptions[NewsPaperForm::CheckCount] = {
    "Print team high scores", "Print male high scores", "Print female high scores"};

} // namespace

frmNewsPaper::frmNewsPaper(const LeagueConstants& c, QWidget* parent) : QDialog(parent), m_form(c) {
    setObjectName("frmNewsPaper");
    setWindowTitle("News Paper Report");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* grid = new QGridLayout;
    for (int b = 0; b < NewsPaperForm::BoxCount; ++b) {
        auto* box = new QLineEdit;
        box->setObjectName(QStringLiteral("Text1_%1").arg(b));
        // The validator limits each box to whole numbers from 0 to 32767.
        box->setValidator(new QIntValidator(0, 32767, box));
        box->setMaximumWidth(70);
        // The dialog watches each box for focus loss and for the movement keys.
        box->installEventFilter(this);
        connect(box, &QLineEdit::textEdited, this,
                [this, b](const QString& text) { m_form.setText(b, fromQString(text)); });
        auto* label = new QLabel(BoxCaptions[b]);
        label->setBuddy(box);
        grid->addWidget(label, b, 0);
        grid->addWidget(box, b, 1);
        m_boxes[static_cast<std::size_t>(b)] = box;
    }
    auto* checks = new QVBoxLayout;
    for (int k = 0; k < NewsPaperForm::CheckCount; ++k) {
        auto* check = new QCheckBox(CheckCaptions[k]);
        check->setObjectName(QStringLiteral("Check1_%1").arg(k));
        connect(check, &QCheckBox::clicked, this, [this, k](bool on) {
            m_form.setChecked(k, on);
            // A check can change what the form shows and whether OK is allowed, so everything is
            // repainted.
            showForm();
        });
        checks->addWidget(check);
        m_checks[static_cast<std::size_t>(k)] = check;
    }

    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "OK", [this] { accept(); }, true},
                                 {"Command2", "Cancel", [this] { reject(); }}});
    m_ok = buttons.buttons[0];
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(checks);
    layout->addLayout(buttons.layout);
    showForm();
    // The form decides whether the dialog opens with focus on OK or on the first box.
    if (m_form.focusOnOk())
        m_ok->setFocus();
    else
        focusBox(0);
}

void frmNewsPaper::showForm() {
    for (int b = 0; b < NewsPaperForm::BoxCount; ++b) {
        QLineEdit* box = m_boxes[static_cast<std::size_t>(b)];
        const QString text = toQString(m_form.text(b));
        // Only changed text is replaced, so the cursor and selection in an unchanged box are kept.
        if (box->text() != text) box->setText(text);
    }
    for (int k = 0; k < NewsPaperForm::CheckCount; ++k)
        m_checks[static_cast<std::size_t>(k)]->setChecked(m_form.checked(k));
    m_ok->setEnabled(m_form.okEnabled());
}

void frmNewsPaper::focusBox(int index) {
    QLineEdit* box = m_boxes[static_cast<std::size_t>(index)];
    box->setFocus();
    // Selecting all is deferred by a zero timer, so it runs after the focus change has been
    // handled.
    QTimer::singleShot(0, box, [box] { box->selectAll(); });
}

bool frmNewsPaper::eventFilter(QObject* watched, QEvent* event) {
    int at = -1;
    // Finds which box, if any, sent the event; -1 means the event is not from a box.
    for (int b = 0; b < NewsPaperForm::BoxCount; ++b)
        if (m_boxes[static_cast<std::size_t>(b)] == watched) at = b;
    if (at < 0) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        // On leaving a box the form settles that box's value, and the repaint shows the result.
        m_form.leaveBox(at);
        // The team count follows the team box when the last series box is left.
        if (at == NewsPaperForm::FemaleSeriesMin) m_form.testTeam();
        showForm();
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter and Down move to the next box, and from the last box to the first check box.
        // Returning true consumes the key, so Enter does not also press the default OK button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
            if (at + 1 < NewsPaperForm::BoxCount)
                focusBox(at + 1);
            else
                m_checks[0]->setFocus();
            return true;
        }
        if (key == Qt::Key_Up) {
            // Up moves to the previous box. On the first box the key is still consumed and focus
            // stays.
            if (at > 0) focusBox(at - 1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool frmNewsPaper::choose(LeagueConstants& c, QWidget* parent) {
    frmNewsPaper window(c, parent);
    if (window.exec() != QDialog::Accepted) return false;
    // Only the form's settings go into c; the caller still has to write the record.
    window.m_form.settings().store(c);
    return true;
}

} // namespace tolvane
