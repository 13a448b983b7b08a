/*
 * Builds the team chooser. Each line handed in becomes a row in a fixed-width list, and each row
 * stores a 1-based number that choose() reads back through ChoiceList::currentChoice. chooseTeam
 * fills the list from teamChoiceList and returns the chosen number only when the dialog was
 * accepted.
 */
#include "rosters/windows/frmGetTeam.h"

#include <QFontDatabase>
#include <QListWidget>
#include <QVBoxLayout>

#include "rosters/RosterLists.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

frmGetTeam::frmGetTeam(const std::vector<std::string>& lines, QWidget* parent) : QDialog(parent) {
    setObjectName("frmGetTeam");
    setWindowTitle("Select Team");
    m_list = new ChoiceList(this);
    m_list->setObjectName("List1");
    m_list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto* item = new QListWidgetItem(toQString(lines[i]), m_list);
        // Stores the index plus one, so the first line, index 0, answers 1.
        item->setData(Qt::UserRole, static_cast<int>(i) + 1);
    }
    // Starting on the first row lets OK, Enter or Space choose at once. An empty list has no
    // current row.
    if (m_list->count() > 0) m_list->setCurrentRow(0);
    connect(m_list, &ChoiceList::chosen, this, &frmGetTeam::choose);
    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&OK", [this] { choose(); }, true},
                                 {"Command2", "&Cancel", [this] { reject(); }},
                                 helpButton("Command3", HelpTopicNo::ChooseTeam)});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons.layout);
    resize(360, 420);
    m_list->setFocus();
}

void frmGetTeam::choose() {
    m_chosen = m_list->currentChoice();
    // No current choice rejects instead, so OK on an empty list acts as Cancel and chooseTeam
    // returns nothing.
    if (m_chosen)
        accept();
    else
        reject();
}

std::optional<int> chooseTeam(const League& league, QWidget* parent) {
    frmGetTeam window(teamChoiceList(league), parent);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.chosenTeam();
}

} // namespace tolvane
