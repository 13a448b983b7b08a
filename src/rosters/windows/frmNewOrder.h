#pragma once
// "Arrange Bowler's Lineup": one team's roster order. List1 "Old Order" (blank positions "Dummy"
// and the position), List2 "New Order"; a double click, Enter or Space moves the chosen name to
// the new order, Command3 "&Move All" moves them all; Command4 "&Redo" starts again; Command1
// "&OK" (enabled once the old list is empty) stores the order; Command2 "&Cancel" (Esc);
// Command5 "&Help".

#include <QDialog>
#include <vector>

#include "rosters/RosterLists.h"

class QListWidget;
class QPushButton;

namespace tolvane {

class frmNewOrder : public QDialog {
    Q_OBJECT
public:
    frmNewOrder(League& league, int team, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveChosen();
    void moveAll();
    void redo();
    void ok();

    League& m_league;
    int m_team;
    std::vector<RosterListEntry> m_entries;
    std::vector<int> m_recNos;
    QListWidget* m_old = nullptr;
    QListWidget* m_new = nullptr;
    QPushButton* m_ok = nullptr;
};

// The roster order of one team: true when OK stored it.
bool arrangeRosterOrder(League& league, int team, QWidget* parent);

} // namespace tolvane
