#include "rosters/windows/frmGetTeam.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

#include "rosters/RosterLists.h"
#include "shell/windows/Codec.h"
#include "shell/windows/DialogButtons.h"

namespace tolvane {

frmGetTeam::frmGetTeam(const std::vector<std::string>& lines, QWidget* parent) : QDialog(parent) {
    setObjectName("frmGetTeam");
    setWindowTitle("Select Team");
    m_list = new QListWidget(this);
    m_list->setObjectName("List1");
    m_list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto* item = new QListWidgetItem(toQString(lines[i]), m_list);
        item->setData(Qt::UserRole, static_cast<int>(i) + 1);
    }
    if (m_list->count() > 0) m_list->setCurrentRow(0);
    m_list->installEventFilter(this);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &frmGetTeam::choose);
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
    QListWidgetItem* item = m_list->currentItem();
    if (!item) {
        reject();
        return;
    }
    m_chosen = item->data(Qt::UserRole).toInt();
    accept();
}

bool frmGetTeam::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            choose();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<int> chooseTeam(const League& league, QWidget* parent) {
    frmGetTeam window(teamChoiceList(league), parent);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.chosenTeam();
}

} // namespace tolvane
