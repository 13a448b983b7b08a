#pragma once
// Type of league: which bowler categories a league has, asked when its constants name none.
// Controls: Option1_0 "Mixed League", Option1_1 "All Male League", Option1_2 "All Female League",
// Option1_3 "Adult Junior League", Command1 "&OK" (enabled once a choice is made).

#include <QDialog>
#include <optional>

#include "league/NewLeague.h"

class QPushButton;
class QRadioButton;

namespace tolvane {

class frmLeagueType : public QDialog {
    Q_OBJECT
public:
    explicit frmLeagueType(QWidget* parent = nullptr);

    std::optional<LeagueType> chosen() const { return m_chosen; }

    // Shows the window: the choice, or nothing when it was closed without one.
    static std::optional<LeagueType> choose(QWidget* parent);

private:
    QRadioButton* m_options[4] = {};
    QPushButton* m_ok = nullptr;
    std::optional<LeagueType> m_chosen;
};

} // namespace tolvane
