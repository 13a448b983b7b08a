/*
 * Modal file picker for backup and restore. m_files holds the names in list order, so row i of the
 * list is m_files[i], which selected() relies on. The Total and Selective buttons only select or
 * clear every row; with MultiSelection each click then toggles one file. choose() runs the dialog
 * and returns the selection only when OK was pressed.
 */
#include "files/windows/frmBackup.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"
#include "session/windows/HelpWindow.h"

namespace tolvane {

frmBackup::frmBackup(const QString& caption, const std::vector<std::string>& files,
                     HelpTopicNo helpTopic, QWidget* parent)
    : QDialog(parent), m_files(files) {
    setObjectName("frmBackup");
    setWindowTitle(caption);
    // CustomizeWindowHint with only the title hint leaves the title bar without close, minimise or
    // maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* label1 = new QLabel("Select all of the files you want");
    label1->setObjectName("Label1");
    auto* label2 = new QLabel("to use before clicking OK");
    label2->setObjectName("Label2");
    m_total = new QRadioButton("Total");
    m_total->setObjectName("Option1");
    auto* selective = new QRadioButton("Selective");
    selective->setObjectName("Option2");

    m_list = new QListWidget;
    m_list->setObjectName("File1");
    // In MultiSelection each click toggles one row without clearing the others.
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    for (const std::string& f : m_files)
        m_list->addItem(fileNameToQString(f));

    DialogButtonRow buttons = makeDialogButtons(this,
                                                {{"Command1", "&OK", [this] { accept(); }, true},
                                                 {"Command2", "&Cancel", [this] { reject(); }},
                                                 helpButton("Command3", helpTopic)},
                                                ButtonPlacement::Column);
    // The OK button is buttons[0] because it is first in the list given to makeDialogButtons.
    QPushButton* ok = buttons.buttons[0];

    auto* left = new QVBoxLayout;
    left->addWidget(label1);
    left->addWidget(label2);
    auto* options = new QHBoxLayout;
    options->addWidget(m_total);
    options->addWidget(selective);
    left->addLayout(options);
    left->addWidget(m_list, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons.layout);
    resize(380, 360);

    connect(m_total, &QRadioButton::clicked, this, [this, ok] {
        // Total selects every row again and moves focus to OK.
        selectAll(true);
        ok->setFocus();
    });
    connect(selective, &QRadioButton::clicked, this, [this] { selectAll(false); });

    m_total->setChecked(true);
    // setChecked does not emit clicked, so the first full selection is made directly.
    selectAll(true);
}

void frmBackup::selectAll(bool on) {
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setSelected(on);
}

// If no row is selected the result is empty, and choose() still returns it as an accepted choice
// rather than nothing.
std::vector<std::string> frmBackup::selected() const {
    std::vector<std::string> out;
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->isSelected()) out.push_back(m_files[static_cast<std::size_t>(i)]);
    return out;
}

std::optional<std::vector<std::string>> frmBackup::choose(const QString& caption,
                                                          const std::vector<std::string>& files,
                                                          HelpTopicNo helpTopic, QWidget* parent) {
    frmBackup window(caption, files, helpTopic, parent);
    // Cancel, or any other result than Accepted, gives nothing.
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.selected();
}

} // namespace tolvane
