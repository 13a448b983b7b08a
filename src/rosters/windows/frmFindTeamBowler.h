#pragma once
// The person search of the roster editor: a list (List1) of every team and every person with a
// name; "&OK" (Command1) or a double click picks one, "&Cancel" (Command2) or Escape picks
// nothing.

#include <QDialog>
#include <optional>
#include <vector>

#include "rosters/RosterEditModel.h"

class QListWidget;

namespace tolvane {

class frmFindTeamBowler : public QDialog {
    Q_OBJECT
public:
    frmFindTeamBowler(std::vector<RosterEditModel::FindEntry> entries, QWidget* parent = nullptr);

    // The entry picked, or nothing when cancelled.
    static std::optional<RosterEditModel::FindEntry>
    choose(std::vector<RosterEditModel::FindEntry> entries, QWidget* parent = nullptr);

    std::optional<RosterEditModel::FindEntry> picked() const;

private:
    std::vector<RosterEditModel::FindEntry> m_entries;
    QListWidget* m_list = nullptr;
};

} // namespace tolvane
