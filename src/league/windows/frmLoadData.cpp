/*
 * Lists the week files of the open league folder and returns the one picked. m_files holds the
 * names and the list shows them in the same order, so a row number indexes m_files directly;
 * renameSelected reloads both after a rename. Rename and Preview call the optional WeekTools
 * actions, and exec does not show the window when the folder holds no week file.
 */
#include "league/windows/frmLoadData.h"

#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"
#include "session/windows/HelpWindow.h"
#include "store/LeagueFolder.h"

namespace tolvane {

frmLoadData::frmLoadData(const Session& session, Prompter& prompter, QWidget* parent,
                         WeekTools tools)
    : QDialog(parent), m_prompter(prompter), m_folder(session.leagueFolderPath()),
      m_tools(std::move(tools)), m_files(listWeekFiles(m_folder)) {
    setObjectName("frmLoadData");
    setWindowTitle("Load Data");
    // The title bar has no close button, so the window closes only through its buttons or Esc.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* folder = new QLineEdit(fileNameToQString(session.LeagueFolder));
    folder->setObjectName("Text1");
    folder->setReadOnly(true);
    folder->setFocusPolicy(Qt::NoFocus);

    m_list = new QListWidget;
    m_list->setObjectName("File1");
    m_list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    fillList();
    m_list->installEventFilter(this);

    m_selected = new QLabel;
    m_selected->setObjectName("Label1");

    DialogButtonRow buttons =
        makeDialogButtons(this,
                          {{"Command1", "&Load", [this] { load(); }, true},
                           {"Command2", "&Cancel", [this] { reject(); }},
                           {"Command3", "Rename file", [this] { renameSelected(); }},
                           {"Command4", "&Preview", [this] { previewSelected(); }},
                           helpButton("Command5", HelpTopicNo::LoadData)},
                          ButtonPlacement::Column);
    // Rename is offered once an entry is clicked.
    m_rename = buttons.buttons[2];
    // Rename stays disabled until an entry is clicked, and even then only when a rename action was
    // given.
    m_rename->setEnabled(false);
    QPushButton* preview = buttons.buttons[3];
    preview->setEnabled(static_cast<bool>(m_tools.preview));
    if (!m_tools.rename) m_rename->setToolTip("Renaming a week file is not available here.");
    if (!m_tools.preview) preview->setToolTip("Previewing a week is not available here.");
    auto* left = new QVBoxLayout;
    left->addWidget(folder);
    left->addWidget(m_list);
    left->addWidget(m_selected);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons.layout);
    resize(420, 340);

    connect(m_list, &QListWidget::itemDoubleClicked, this, &frmLoadData::load);
    // showSelected puts the current name in capitals into Label1 whenever the selection moves,
    // including the preselection below.
    connect(m_list, &QListWidget::currentRowChanged, this, &frmLoadData::showSelected);
    connect(m_list, &QListWidget::itemClicked, this,
            [this] { m_rename->setEnabled(static_cast<bool>(m_tools.rename)); });

    // The latest week is the last name in sorted order.
    if (m_list->count() > 0) m_list->setCurrentRow(m_list->count() - 1);
    m_list->setFocus();
}

void frmLoadData::fillList() {
    m_list->clear();
    for (const std::string& f : m_files)
        m_list->addItem(fileNameToQString(f));
}

void frmLoadData::renameSelected() {
    int row = m_list->currentRow();
    // Nothing happens without a rename action or a valid row.
    if (!m_tools.rename || row < 0 || row >= static_cast<int>(m_files.size())) return;
    m_tools.rename(m_files[static_cast<std::size_t>(row)]);
    // The folder is read again so m_files and the list show what is on disk after the action.
    m_files = listWeekFiles(m_folder);
    fillList();
    // Keeps the same row, or the last one if the list got shorter: row 4 in a list now holding 3
    // files selects row 2.
    if (m_list->count() > 0) m_list->setCurrentRow(std::min(row, m_list->count() - 1));
    // Rename needs another click before it can be used again.
    m_rename->setEnabled(false);
}

void frmLoadData::previewSelected() {
    int row = m_list->currentRow();
    if (!m_tools.preview || row < 0 || row >= static_cast<int>(m_files.size())) return;
    m_tools.preview(m_files[static_cast<std::size_t>(row)]);
}

int frmLoadData::exec() {
    // Returns Rejected without showing the window, so choose gives nothing and the caller sees the
    // message instead of an empty list.
    if (m_files.empty()) {
        m_prompter.message("No Files were found");
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

bool frmLoadData::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        // Space is taken here too, so it loads rather than acting on the list item.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            load();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmLoadData::showSelected() {
    QListWidgetItem* item = m_list->currentItem();
    m_selected->setText(item ? item->text().toUpper() : QString());
}

void frmLoadData::load() {
    int row = m_list->currentRow();
    // With no current row, as in an empty list, nothing happens.
    if (row < 0 || row >= static_cast<int>(m_files.size())) return;
    m_chosen = m_files[static_cast<std::size_t>(row)];
    accept();
}

std::optional<std::string> frmLoadData::choose(const Session& session, Prompter& prompter,
                                               QWidget* parent, WeekTools tools) {
    frmLoadData window(session, prompter, parent, std::move(tools));
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.chosen();
}

} // namespace tolvane
