#include "league/windows/frmNewLeague.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/windows/Codec.h"
#include "shell/windows/HelpWindow.h"

namespace tolvane {

namespace {
constexpr int HelpTopicChooseLeague = 10970;
}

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
    if (m_list->count() > 0) m_list->setCurrentRow(0);

    auto* ok = new QPushButton("&OK");
    ok->setObjectName("Command1");
    ok->setDefault(true);
    auto* cancel = new QPushButton("&Cancel");
    cancel->setObjectName("Command2");
    auto* help = new QPushButton("&Help");
    help->setObjectName("Command3");
    help->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    resize(360, 280);

    connect(ok, &QPushButton::clicked, this, &frmNewLeague::takeSelection);
    connect(m_list, &QListWidget::itemActivated, this, &frmNewLeague::takeSelection);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpTopicChooseLeague); });
}

void frmNewLeague::takeSelection() {
    QListWidgetItem* item = m_list->currentItem();
    if (!item) return;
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
