#pragma once
// "Add New Bowler": the newest sub (Text1) replaces a chosen roster position. List1 lists every
// team ("***" and the name) and its positions (blank ones "Dummy" and the position); clicking a
// team line beeps; clicking a position shows it in Text2 and enables Command1 "&Replace  Bowler
// With  Sub". Command2 "&Cancel".

#include <QDialog>
#include <vector>

#include "rosters/RosterLists.h"
#include "session/Prompter.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace tolvane {

class frmNewBowler : public QDialog {
    Q_OBJECT
public:
    frmNewBowler(League& league, Prompter& prompter, QWidget* parent = nullptr);
    // Whether the replace was done.
    bool replaced() const { return m_replaced; }

private:
    void picked();
    void replace();

    League& m_league;
    Prompter& m_prompter;
    std::vector<RosterListEntry> m_entries;
    QListWidget* m_list = nullptr;
    QLineEdit* m_chosen = nullptr;
    QPushButton* m_replace = nullptr;
    bool m_replaced = false;
};

} // namespace tolvane
