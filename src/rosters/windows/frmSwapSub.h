#pragma once
// "Swap Sub With Bowler": List1 the teams ("***" and the name) and their positions (blank ones
// "Vacant Bowler"); List2 the active subs by name (blank ones "Vacant Sub"). With one of each
// chosen, Command1 "&Swap This  Bowlers And Sub" is enabled; a swap reloads the lists and the
// window stays open until Command2 "&OK".

#include <QDialog>
#include <functional>
#include <vector>

#include "rosters/RosterLists.h"
#include "session/Prompter.h"

class QListWidget;
class QPushButton;

namespace tolvane {

class frmSwapSub : public QDialog {
    Q_OBJECT
public:
    frmSwapSub(League& league, Prompter& prompter, QWidget* parent = nullptr);
    std::function<void()> changed;

private:
    void load();
    void picked();
    void swap();

    League& m_league;
    Prompter& m_prompter;
    std::vector<RosterListEntry> m_entries;
    std::vector<SubListEntry> m_subs;
    QListWidget* m_bowlers = nullptr;
    QListWidget* m_subList = nullptr;
    QPushButton* m_swap = nullptr;
};

// The menu item: "No Subs to swap" when there is no active sub, else the window.
void showSwapSub(League& league, Prompter& prompter, QWidget* parent,
                 const std::function<void()>& changed);

} // namespace tolvane
