#pragma once
// "Select Team": one team chosen from the teams in their places (List1, "[ 7] " and the name).
// Command1 "&OK", Command2 "&Cancel" (Esc), Command3 "&Help". OK, a double click, Enter or Space
// choose; with an empty list OK is Cancel.

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "session/windows/ChoiceList.h"
#include "store/League.h"

namespace tolvane {

class frmGetTeam : public QDialog {
    Q_OBJECT
public:
    explicit frmGetTeam(const std::vector<std::string>& lines, QWidget* parent = nullptr);
    // The chosen team's place, 1..NumTeams, when OK chose one.
    std::optional<int> chosenTeam() const { return m_chosen; }

private:
    void choose();

    ChoiceList* m_list = nullptr;
    std::optional<int> m_chosen;
};

// Opens the chooser over the league's teams: the chosen place, or nothing when cancelled.
std::optional<int> chooseTeam(const League& league, QWidget* parent);

} // namespace tolvane
