#include "files/windows/frmDeleteFiles.h"

#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "files/FileCommands.h"
#include "files/windows/frmReNameFile.h"
#include "files/windows/frmWeekPreview.h"
#include "shell/windows/Codec.h"
#include "shell/windows/DialogButtons.h"
#include "shell/windows/HelpWindow.h"

namespace tolvane {

namespace {}

frmDeleteFiles::frmDeleteFiles(Shell& shell, QWidget* parent) : QDialog(parent), m_shell(shell) {
    setObjectName("frmDeleteFiles");
    setWindowTitle("Delete Files");

    m_list = new QListWidget;
    m_list->setObjectName("File1");
    m_list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto* del = new QPushButton("&Delete");
    del->setObjectName("Command1");
    del->setDefault(true);
    auto* cancel = new QPushButton("&Cancel");
    cancel->setObjectName("Command2");
    auto* help = new QPushButton("&Help");
    help->setObjectName("Command3");
    help->setAutoDefault(false);
    m_preview = new QPushButton("&Preview");
    m_preview->setObjectName("Command4");
    m_preview->setAutoDefault(false);
    m_preview->setEnabled(false);
    auto* rename = new QPushButton("Rename ");
    rename->setObjectName("Command5");
    rename->setAutoDefault(false);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {del, cancel, help, m_preview, rename})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    resize(400, 340);

    connect(del, &QPushButton::clicked, this, &frmDeleteFiles::deleteSelected);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &frmDeleteFiles::deleteSelected);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { ShowHelp(HelpTopicNo::DeleteFiles); });
    connect(rename, &QPushButton::clicked, this, &frmDeleteFiles::renameSelected);
    // Preview is offered once a file is clicked; it reads the week on its own.
    connect(m_list, &QListWidget::itemClicked, this, [this] { m_preview->setEnabled(true); });
    connect(m_preview, &QPushButton::clicked, this, [this] {
        std::string name = selectedName();
        if (!name.empty()) previewWeekWindow(m_shell, name, this);
    });
    refresh();
}

void frmDeleteFiles::refresh() {
    m_files = listWeekFiles(m_shell.league.folder);
    m_list->clear();
    for (const std::string& f : m_files)
        m_list->addItem(fileNameToQString(f));
    if (m_list->count() > 0) m_list->setCurrentRow(m_list->count() - 1);
}

std::string frmDeleteFiles::selectedName() const {
    int row = m_list->currentRow();
    if (row < 0 || row >= static_cast<int>(m_files.size())) return {};
    return m_files[static_cast<std::size_t>(row)];
}

void frmDeleteFiles::deleteSelected() {
    std::string name = selectedName();
    if (name.empty()) return;
    // The window stays open under the question: hiding a dialog would end it.
    DeleteOutcome outcome = deleteWeekFile(m_shell, name);
    if (outcome == DeleteOutcome::Deleted) {
        m_deleted = true;
        accept();
        return;
    }
    refresh();
}

void frmDeleteFiles::renameSelected() {
    std::string name = selectedName();
    if (name.empty()) return;
    if (std::optional<std::string> renamed =
            frmReNameFile::rename(m_shell.league.folder, name, m_shell.prompter, this))
        weekFileRenamed(m_shell, name, *renamed);
    refresh();
    m_preview->setEnabled(false);
}

} // namespace tolvane
