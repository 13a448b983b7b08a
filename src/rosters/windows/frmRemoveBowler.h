#pragma once
// "Remove Bowler": List1 lists every team ("*** " and the name) and its positions (blank ones
// "Dummy" and the position). Clicking a position shows it in Text1 and enables Command1, whose
// caption is the chosen option: Option1_0 "Move the bowler to the sub list" (default), Option1_1
// "Hide this bowler as a sub", Option1_2 "Remove all traces of this bowler". Check1 "Remove
// bowler from all high games" (checked). Command2 "&Cancel".

#include <QDialog>
#include <vector>

#include "rosters/RosterLists.h"
#include "session/Prompter.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QCheckBox;

namespace tolvane {

class frmRemoveBowler : public QDialog {
    Q_OBJECT
public:
    frmRemoveBowler(League& league, Prompter& prompter, QWidget* parent = nullptr);
    bool removed() const { return m_removed; }

private:
    void picked();
    void commitRemove();

    League& m_league;
    Prompter& m_prompter;
    std::vector<RosterListEntry> m_entries;
    QListWidget* m_list = nullptr;
    QLineEdit* m_chosen = nullptr;
    QPushButton* m_commit = nullptr;
    QRadioButton* m_options[3] = {};
    QCheckBox* m_highs = nullptr;
    bool m_removed = false;
};

} // namespace tolvane
