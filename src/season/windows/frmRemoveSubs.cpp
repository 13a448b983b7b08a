/*
 * Shows the active subs of a start-over plan as a checklist and returns the numbers of the checked
 * ones. The constructor fills m_subs from removableSubs and adds one row per entry in the same
 * order. checkedSubs maps row i back to m_subs[i], so rows must never be reordered or added apart
 * from m_subs. choose runs the window modally and gives nothing on Cancel.
 */
#include "season/windows/frmRemoveSubs.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"
#include "store/Numbers.h"

namespace tolvane {

frmRemoveSubs::frmRemoveSubs(const League& plan, QWidget* parent)
    : QDialog(parent), m_subs(removableSubs(plan)) {
    setObjectName("frmRemoveSubs");
    setWindowTitle("Remove Subs");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Place a check mark in each sub you wish to delete", this));
    m_list = new QTreeWidget(this);
    m_list->setObjectName("List1");
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({"Last Name", "First Name", "Average"});
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (const RemovableSub& sub : m_subs) {
        // The average is shown through the "##0" format in a right-aligned column.
        auto* item = new QTreeWidgetItem(m_list, {toQString(sub.lastName), toQString(sub.firstName),
                                                  toQString(formatNumber(sub.average, "##0"))});
        // Every sub starts unchecked, so OK with no changes removes none of the listed subs.
        item->setCheckState(0, Qt::Unchecked);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (m_list->topLevelItemCount() > 0) m_list->setCurrentItem(m_list->topLevelItem(0));
    layout->addWidget(m_list, 1);
    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&OK", [this] { accept(); }, true},
                                 {"Command2", "&Cancel", [this] { reject(); }},
                                 {"Command3", "&Select All", [this] { checkAll(false); }},
                                 {"Command4", "&Invert Selections", [this] { checkAll(true); }}});
    layout->addLayout(buttons.layout);
    resize(480, 420);
}

void frmRemoveSubs::checkAll(bool invert) {
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_list->topLevelItem(i);
        // With invert false every row is checked (Select All); with invert true each row flips, so
        // a checked row becomes unchecked and the rest become checked.
        const bool on = invert ? item->checkState(0) != Qt::Checked : true;
        item->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }
}

std::vector<int> frmRemoveSubs::checkedSubs() const {
    std::vector<int> out;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        if (m_list->topLevelItem(i)->checkState(0) == Qt::Checked)
            out.push_back(m_subs[static_cast<std::size_t>(i)].sub);
    return out;
}

std::optional<std::vector<int>> frmRemoveSubs::choose(const League& plan, QWidget* parent) {
    frmRemoveSubs window(plan, parent);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.checkedSubs();
}

} // namespace tolvane
