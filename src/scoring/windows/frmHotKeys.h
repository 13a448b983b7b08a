#pragma once
// The score entry keys at a glance, shown before a week's entry (unless hidden) and from the
// Help menu of the score entry window. Check1 "Hide Screen" stores HideHotKeys, Check2
// "Turbo Key" stores TurboKey; Command1 "&OK" closes.
#include <QDialog>

#include "session/Prompter.h"
#include "store/League.h"

namespace tolvane {

class frmHotKeys : public QDialog {
    Q_OBJECT
public:
    frmHotKeys(League& league, Prompter& prompter, QWidget* parent = nullptr);
};

} // namespace tolvane
