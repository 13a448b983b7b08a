/*
 * Asks how the averages typed with the bowlers are used and returns one AverageEntryMode. The
 * constructor builds four radio buttons with the first checked and wires OK, Cancel and Help;
 * choose runs the window modally and, after OK, maps the checked button to a mode through chosen.
 */
#include "league/windows/frmAverageInfo.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "session/windows/DialogButtons.h"

namespace tolvane {

namespace {

// Indexed by button position, so this order must match the captions in the constructor: button i
// yields Modes[i].
constexpr AverageEntryMode Modes[] = {AverageEntryMode::CopyToEntering,
                                      AverageEntryMode::EnteringOnly, AverageEntryMode::CurrentOnly,
                                      AverageEntryMode::ZeroBoth};

} // namespace

frmAverageInfo::frmAverageInfo(Prompter& prompter, QWidget* parent) : QDialog(parent) {
    setObjectName("frmAverageInfo");
    setWindowTitle("Average information");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("What would you like to do to the bowler's averages"));
    static const char* const captions[] = {
        "Enter bowler's average and copy it to the entering average",
        "Input bowler's entering average and make their average zero",
        "Input Bowler's average and leave entering average zero",
        "Zero current and entering averages"};
    // Object names Option1_0 to Option1_3 follow the index; the buttons share one parent, so
    // checking one unchecks the others.
    for (int i = 0; i < 4; ++i) {
        m_options[i] = new QRadioButton(captions[i]);
        m_options[i]->setObjectName(QString("Option1_%1").arg(i));
        layout->addWidget(m_options[i]);
    }
    m_options[0]->setChecked(true);

    auto* frame = new QGroupBox("[ Entering Averages ]");
    frame->setObjectName("Frame1");
    auto* frameLayout = new QVBoxLayout(frame);
    auto* note = new QLabel("The entering average is the average a bowler starts the season "
                            "with. It is used for the awards, which compare the bowler's games "
                            "and current average with it.");
    note->setWordWrap(true);
    frameLayout->addWidget(note);
    layout->addWidget(frame);

    DialogButtonRow buttons = makeDialogButtons(
        this, {{"Command1", "&OK", [this] { accept(); }, true},
               {"Command2", "&Cancel", [this] { reject(); }},
               {"Command3", "&Help", [&prompter] {
                    // The prompter is captured by reference; it outlives the window because choose
                    // builds the window in its own frame with that same prompter.
                    prompter.message("This option will do the following...\n"
                                     "1. Enter the average and copy it into the entering average.\n"
                                     "2. Enter entering average and leave average 0.\n"
                                     "3. Enter current average and leave the entering average 0.\n"
                                     "4. Make both average and current average 0.\n"
                                     "5. Leave everything as it is but allow you to change it.");
                }}});
    layout->addLayout(buttons.layout);
}

// The mode of the first checked button, or the first mode when none is checked.
AverageEntryMode frmAverageInfo::chosen() const {
    for (int i = 0; i < 4; ++i)
        if (m_options[i]->isChecked()) return Modes[i];
    return Modes[0];
}

std::optional<AverageEntryMode> frmAverageInfo::choose(Prompter& prompter, QWidget* parent) {
    frmAverageInfo window(prompter, parent);
    // Cancel or Esc gives no mode, so the caller can tell a cancel apart from the first choice.
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.chosen();
}

} // namespace tolvane
