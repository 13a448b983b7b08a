#pragma once
// "Remove Subs": the active subs of the league starting over, in last-name order, each with a check
// box (List1: last name, first name, average). "Place a check mark in each sub you wish to
// delete". Command1 "&OK" gives the checked subs, Command2 "&Cancel" (Esc) gives nothing,
// Command3 "&Select All" checks every sub, Command4 "&Invert Selections" turns every check over.

#include <QDialog>
#include <optional>
#include <vector>

#include "season/StartOver.h"

class QTreeWidget;

namespace tolvane {

class frmRemoveSubs : public QDialog {
    Q_OBJECT
public:
    frmRemoveSubs(const League& plan, QWidget* parent = nullptr);
    // The subs checked, by their place in the sub list.
    std::vector<int> checkedSubs() const;

    // Shows the window over `parent`: the checked subs, nothing on Cancel.
    static std::optional<std::vector<int>> choose(const League& plan, QWidget* parent);

private:
    void checkAll(bool invert);

    std::vector<RemovableSub> m_subs;
    QTreeWidget* m_list = nullptr;
};

} // namespace tolvane
