#pragma once
// "Type of league": shown after a week is loaded when the constants set no bowler category. The
// four kinds of league as option buttons; OK is enabled once one is chosen.

#include <QDialog>
#include <optional>

#include "shell/LeagueType.h"

class QPushButton;

namespace tolvane {

class frmLeagueType : public QDialog {
    Q_OBJECT
public:
    explicit frmLeagueType(QWidget* parent = nullptr);
    // The choice after OK; nothing when the window was closed.
    std::optional<LeagueType> choice() const { return m_choice; }

private:
    std::optional<LeagueType> m_selected, m_choice;
    QPushButton* m_ok = nullptr;
};

// Shows the window modally; the choice, or nothing when it was closed.
std::optional<LeagueType> askLeagueType(QWidget* parent);

} // namespace tolvane
