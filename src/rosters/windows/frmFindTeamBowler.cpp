/*
 * A modal list shows the text of each find entry in order, and the list row is the index back into
 * m_entries. picked reads the current row, so an out-of-range row or an empty list yields nothing.
 * choose runs the window and returns nothing whenever it was not accepted.
 */
#include "rosters/windows/frmFindTeamBowler.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/windows/Codec.h"

namespace tolvane {

frmFindTeamBowler::frmFindTeamBowler(std::vector<RosterEditModel::FindEntry> entries,
                                     QWidget* parent)
    : QDialog(parent), m_entries(std::move(entries)) {
    setObjectName("frmFindTeamBowler");
    setWindowTitle("Find a Team, Bowler or Sub");
    auto* layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName("List1");
    for (const auto& e : m_entries)
        m_list->addItem(toQString(e.text));
    // The first row is preselected, so OK straight away picks the first entry.
    if (!m_entries.empty()) m_list->setCurrentRow(0);
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton("&OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName("Command1");
    QPushButton* cancel = buttons->addButton("&Cancel", QDialogButtonBox::RejectRole);
    cancel->setObjectName("Command2");
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click accepts, and picked then reads the current row.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    resize(360, 420);
}

std::optional<RosterEditModel::FindEntry> frmFindTeamBowler::picked() const {
    int row = m_list->currentRow();
    if (row < 0 || row >= static_cast<int>(m_entries.size())) return std::nullopt;
    return m_entries[row];
}

std::optional<RosterEditModel::FindEntry>
frmFindTeamBowler::choose(std::vector<RosterEditModel::FindEntry> entries, QWidget* parent) {
    frmFindTeamBowler window(std::move(entries), parent);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.picked();
}

} // namespace tolvane
