#pragma once
// "Swap Two Bowlers": two lists of the teams ("*** " and the name) and their positions (blank ones
// "Vacant Bowler"), List1 and List2. Team lines beep when clicked. With a position chosen in each
// list, Command1 "&Swap These  Bowlers" is enabled; a swap reloads both lists and the window stays
// open until Command2 "&OK".

#include <QDialog>
#include <functional>
#include <vector>

#include "rosters/RosterLists.h"
#include "session/Prompter.h"

class QListWidget;
class QPushButton;

namespace tolvane {

class frmSwapMember : public QDialog {
    Q_OBJECT
public:
    frmSwapMember(League& league, Prompter& prompter, QWidget* parent = nullptr);
    // Called after each swap (the league changed).
    std::function<void()> changed;

private:
    void load();
    void picked();
    void swap();

    League& m_league;
    Prompter& m_prompter;
    std::vector<RosterListEntry> m_entries;
    QListWidget* m_lists[2] = {};
    QPushButton* m_swap = nullptr;
};

} // namespace tolvane
