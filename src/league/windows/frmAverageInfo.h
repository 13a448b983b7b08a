#pragma once
// Average information: how the averages typed with the teams and bowlers are used. Controls:
// Option1_0..Option1_3 (the four choices, the first preselected), Frame1 "[ Entering Averages ]",
// Command1 "&OK", Command2 "&Cancel" (Esc), Command3 "&Help" (a message explaining the choices).

#include <QDialog>
#include <optional>

#include "league/NewLeague.h"
#include "session/Prompter.h"

class QRadioButton;

namespace tolvane {

class frmAverageInfo : public QDialog {
    Q_OBJECT
public:
    explicit frmAverageInfo(Prompter& prompter, QWidget* parent = nullptr);

    AverageEntryMode chosen() const;

    // Shows the window: the choice, or nothing when cancelled.
    static std::optional<AverageEntryMode> choose(Prompter& prompter, QWidget* parent);

private:
    QRadioButton* m_options[4] = {};
};

} // namespace tolvane
