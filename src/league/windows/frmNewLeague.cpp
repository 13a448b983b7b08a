/*
 * Lists the league folders it is given and returns the name of the one picked. The first row is
 * preselected; OK, or activating a row by double-click or Enter, takes the current item's text,
 * turns it back into a file name, and accepts.
 */
#include "league/windows/frmNewLeague.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"
#include "session/windows/HelpWindow.h"

namespace tolvane {

frmNewLeague::frmNewLeague(const std::vector<std::string>& folders, QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmNewLeague");
    setWindowTitle("Choose League");
    // No control box: the window is left with OK or Cancel (Esc).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    m_list = new QListWidget;
    m_list->setObjectName("List1");
    for (const std::string& f : folders)
        m_list->addItem(fileNameToQString(f));
    // With an empty list there is no current item, so OK does nothing and only Cancel or Esc
    // closes the window.
    if (m_list->count() > 0) m_list->setCurrentRow(0);

    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&OK", [this] { takeSelection(); }, true},
                                 {"Command2", "&Cancel", [this] { reject(); }},
                                 helpButton("Command3", HelpTopicNo::ChooseLeague)});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons.layout);
    resize(360, 280);

    connect(m_list, &QListWidget::itemActivated, this, &frmNewLeague::takeSelection);
}

void frmNewLeague::takeSelection() {
    QListWidgetItem* item = m_list->currentItem();
    if (!item) return;
    // The row's text, not its index, becomes the result, so the order of folders plays no part
    // here.
    m_chosen = fileNameFromQString(item->text());
    accept();
}

std::optional<std::string> frmNewLeague::choose(const std::vector<std::string>& folders,
                                                QWidget* parent) {
    frmNewLeague window(folders, parent);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.chosen();
}

} // namespace tolvane
