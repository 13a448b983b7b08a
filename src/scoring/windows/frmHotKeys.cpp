/*
 * Shows a fixed table of score-entry keys in a monospaced label, with two check boxes that write
 * league constants as soon as they are clicked. The store lambda wires each box to a pair of
 * getter and setter member pointers: a click copies the constants, sets the flag to 1 or 0, passes
 * the copy to storeConstants, and then checks the box from whatever league.constants holds
 * afterwards.
 */
#include "scoring/windows/frmHotKeys.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/StoreConstants.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"
#include "store/LeagueRecords.h"

namespace tolvane {

namespace {

constexpr const char* KeysText =
    "Digits and -    type a game; Enter stores it and moves on\n"
    "B               blind score from the bowler's average\n"
    "V               vacancy score\n"
    "A               mark or unmark a pacer <PA>\n"
    "P               mark or unmark pre-bowled games <PB>\n"
    "Esc             recalculate the pair\n"
    "Backspace       remove the last digit\n"
    "F5              subs and lineup\n"
    "F6  or  !       back one set of teams\n"
    "F7  or  \"       ahead one set of teams\n"
    "=  [  `         quick test values\n"
    "\n"
    "With the Turbo Key on, a game is stored as soon as it is complete.";

} // namespace

frmHotKeys::frmHotKeys(League& league, Prompter& prompter, QWidget* parent) : QDialog(parent) {
    setObjectName("frmHotKeys");
    setWindowTitle("Hot Keys");
    auto* layout = new QVBoxLayout(this);
    auto* keys = new QLabel(KeysText, this);
    keys->setObjectName("Label1");
    QFont mono("Liberation Mono");
    // The monospace hint keeps the key column aligned when the named font is missing.
    mono.setStyleHint(QFont::Monospace);
    keys->setFont(mono);
    layout->addWidget(keys);
    auto* hide = new QCheckBox("Hide Screen", this);
    hide->setObjectName("Check1");
    // Any nonzero stored value shows as checked.
    hide->setChecked(league.constants.HideHotKeys() != 0);
    auto* turbo = new QCheckBox("Turbo Key", this);
    turbo->setObjectName("Check2");
    turbo->setChecked(league.constants.TurboKey() != 0);
    layout->addWidget(hide);
    layout->addWidget(turbo);
    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&OK", [this] { accept(); }, true}});
    layout->addLayout(buttons.layout);
    // Each box is stored at once; a failed write puts the box back and says why.
    auto store = [this, &league, &prompter](QCheckBox* box, auto get, auto set) {
        connect(box, &QCheckBox::clicked, this, [box, get, set, &league, &prompter](bool on) {
            // A copy is changed, so league.constants itself is touched only through
            // storeConstants.
            LeagueConstants changed = league.constants;
            (changed.*set)(on ? 1 : 0);
            storeConstants(league, changed, prompter);
            // The box is set from league.constants, not from the click, so it shows what
            // storeConstants left stored.
            box->setChecked((league.constants.*get)() != 0);
        });
    };
    store(hide, &LeagueConstants::HideHotKeys, &LeagueConstants::setHideHotKeys);
    store(turbo, &LeagueConstants::TurboKey, &LeagueConstants::setTurboKey);
}

} // namespace tolvane
