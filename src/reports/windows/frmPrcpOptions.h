#pragma once
// "Print Options" of the classic recap: how handicaps and averages show, which slots print, the
// team totals, the weekly highs. Controls: Option1_0..Option1_3, Check1..Check9, Command1 "&OK",
// Command2 "&Cancel", Command4 "Change Editors", Command3 "&Help".

#include <QDialog>
#include <array>
#include <optional>

#include "reports/RecapOptionsForm.h"
#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"

class QCheckBox;
class QRadioButton;

namespace tolvane {

class frmPrcpOptions : public QDialog {
    Q_OBJECT
public:
    frmPrcpOptions(League& league, Prompter& prompter, QWidget* parent = nullptr);

    RecapOptionsForm form() const;

    // Shows the window. OK stores the settings into the constants and writes them (a change of
    // the option or of the first two boxes marks the league's data changed); the result is what
    // the recap prints with. Nothing when cancelled.
    static std::optional<ClassicRecapOptions> choose(League& league, Session& session,
                                                     Prompter& prompter, QWidget* parent);

private:
    League& m_league;
    Prompter& m_prompter;
    std::array<QRadioButton*, 4> m_kind{};
    std::array<QCheckBox*, 10> m_check{}; // Check1..Check9 at their numbers
};

} // namespace tolvane
