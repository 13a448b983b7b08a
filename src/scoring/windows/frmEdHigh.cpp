/*
 * Lets the user pick one of 20 high-score categories, numbered 1 to 20, from radio buttons
 * labelled by highCategoryName. choose keeps m_category and the checked button in step. Every show
 * resets the pick to category 1, a double click on a button picks it and accepts at once, and Help
 * only emits helpRequested.
 */
#include "scoring/windows/frmEdHigh.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "scoring/HighScores.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

frmEdHigh::frmEdHigh(QWidget* parent) : QDialog(parent) {
    setObjectName("frmEdHigh");
    setWindowTitle("Edit High Scores");

    auto* frame = new QGroupBox("Edit High Scores", this);
    frame->setObjectName("Frame1");
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < 20; ++i) {
        auto* option = new QRadioButton(toQString(highCategoryName(i + 1)), frame);
        option->setObjectName(QString("Option1_%1").arg(i));
        option->installEventFilter(this);
        // toggled also fires when a button turns off, so only the button that turns on sets the
        // category.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) choose(i + 1);
        });
        // Teams and men in the first column, women and juniors in the second.
        grid->addWidget(option, i % 10, i / 10);
        m_options[static_cast<std::size_t>(i)] = option;
    }

    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&OK", [this] { accept(); }, true},
                                 {"Command2", "&Cancel", [this] { reject(); }},
                                 {"Command3", "&Help", [this] { emit helpRequested(); }}});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons.layout);
    choose(1);
}

void frmEdHigh::choose(int category) {
    // Numbers outside 1 to 20 are ignored, which keeps m_category within the buttons.
    if (category < 1 || category > 20) return;
    m_category = category;
    // setChecked emits toggled, which calls choose again with the same number; that second call
    // changes nothing, because the button is already checked.
    m_options[static_cast<std::size_t>(category - 1)]->setChecked(true);
}

void frmEdHigh::showEvent(QShowEvent* event) {
    choose(1);
    m_options[0]->setFocus();
    QDialog::showEvent(event);
}

bool frmEdHigh::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (std::size_t i = 0; i < m_options.size(); ++i)
            if (watched == m_options[i]) {
                choose(static_cast<int>(i) + 1);
                accept();
                // The double click is consumed here, so the radio button does not also handle it.
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tolvane
