/*
 * Lets the user pick one league name from a list. OK, or a double-click, takes the current row;
 * choose runs the dialog modally and returns the picked name, or nothing when it is cancelled.
 */
#include "files/windows/frmRemoveLeague.h"

#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"
#include "session/windows/HelpWindow.h"

namespace tolvane {

namespace {}

// Items are added in the order of m_names, so a list row is also an index into m_names.
frmRemoveLeague::frmRemoveLeague(const std::vector<std::string>& names, QWidget* parent)
    : QDialog(parent), m_names(names) {
    setObjectName("frmRemoveLeague");
    setWindowTitle("Remove League");

    m_list = new QListWidget;
    m_list->setObjectName("List1");
    for (const std::string& n : m_names)
        m_list->addItem(fileNameToQString(n));
    // The first row starts selected, so OK works without a click; an empty list has no row.
    if (m_list->count() > 0) m_list->setCurrentRow(0);

    DialogButtonRow buttons = makeDialogButtons(this,
                                                {{"Command1", "&OK", [this] { ok(); }, true},
                                                 {"Command2", "&Cancel", [this] { reject(); }},
                                                 helpButton("Command3", HelpTopicNo::RemoveLeague)},
                                                ButtonPlacement::Column);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons.layout);
    resize(380, 300);

    connect(m_list, &QListWidget::itemDoubleClicked, this, &frmRemoveLeague::ok);
}

void frmRemoveLeague::ok() {
    int row = m_list->currentRow();
    // With no current row, OK does nothing and the dialog stays open.
    if (row < 0 || row >= static_cast<int>(m_names.size())) return;
    m_chosen = m_names[static_cast<std::size_t>(row)];
    accept();
}

std::optional<std::string> frmRemoveLeague::choose(const std::vector<std::string>& names,
                                                   QWidget* parent) {
    frmRemoveLeague window(names, parent);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.chosen();
}

} // namespace tolvane
