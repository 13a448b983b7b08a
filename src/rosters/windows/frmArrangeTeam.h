#pragma once
// "Select Team" (the team order): List1 the teams in their places, List2 the new order. A double
// click, Enter or Space moves the chosen team to List2 ("Double click on each team one at a time
// in the new order"); Command1 "&OK" is enabled once every team is in List2; Command3 "&Redo"
// starts again; Text1 "Blind team number (0 if not used)" (shown when the league has a blind
// team; digits only). Command2 "&Cancel", Command4 "&Help".

#include <QDialog>
#include <vector>

#include "session/Prompter.h"
#include "store/League.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace tolvane {

class frmArrangeTeam : public QDialog {
    Q_OBJECT
public:
    frmArrangeTeam(League& league, Prompter& prompter, QWidget* parent = nullptr);

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveChosen();
    void redo();
    void ok();

    League& m_league;
    Prompter& m_prompter;
    std::vector<std::string> m_names;
    std::vector<int> m_order;
    QListWidget* m_old = nullptr;
    QListWidget* m_new = nullptr;
    QLineEdit* m_blind = nullptr;
    QPushButton* m_ok = nullptr;
};

// The menu item: true when OK arranged the teams.
bool arrangeTeamOrder(League& league, Prompter& prompter, QWidget* parent);

} // namespace tolvane
