/*
 * Lists the open league's week files and deletes, previews or renames the current one. refresh()
 * rebuilds m_files and the list together, so row i names m_files[i], and selectedName() reads
 * through that. Only a completed deletion closes the dialog, setting m_deleted for deleted() to
 * report; any other outcome, and every rename, rebuilds the list and keeps the window open.
 */
#include "files/windows/frmDeleteFiles.h"

#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "files/FileCommands.h"
#include "files/windows/frmReNameFile.h"
#include "reports/windows/frmPreview.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"
#include "session/windows/HelpWindow.h"

namespace tolvane {

namespace {}

frmDeleteFiles::frmDeleteFiles(Shell& shell, QWidget* parent) : QDialog(parent), m_shell(shell) {
    setObjectName("frmDeleteFiles");
    setWindowTitle("Delete Files");

    m_list = new QListWidget;
    m_list->setObjectName("File1");
    // The list uses the system fixed-width font.
    m_list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    DialogButtonRow buttons =
        makeDialogButtons(this,
                          {{"Command1", "&Delete", [this] { deleteSelected(); }, true},
                           {"Command2", "&Cancel", [this] { reject(); }},
                           helpButton("Command3", HelpTopicNo::DeleteFiles),
                           {"Command4", "&Preview",
                            [this] {
                                // Reads the week on its own.
                                std::string name = selectedName();
                                // No current row gives an empty name and no preview.
                                if (!name.empty())
                                    previewWeekFile(m_shell.session, m_shell.league.constants,
                                                    m_shell.prompter, name, this);
                            }},
                           {"Command5", "Rename ", [this] { renameSelected(); }}},
                          ButtonPlacement::Column);
    // Preview is offered once a file is clicked.
    m_preview = buttons.buttons[3];
    m_preview->setEnabled(false);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons.layout);
    resize(400, 340);

    // A double-click deletes, just as the Delete button does.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &frmDeleteFiles::deleteSelected);
    connect(m_list, &QListWidget::itemClicked, this, [this] { m_preview->setEnabled(true); });
    refresh();
}

void frmDeleteFiles::refresh() {
    m_files = listWeekFiles(m_shell.league.folder);
    m_list->clear();
    for (const std::string& f : m_files)
        m_list->addItem(fileNameToQString(f));
    // The last row starts current, so Delete acts on the last listed file without a click, while
    // Preview still waits for one.
    if (m_list->count() > 0) m_list->setCurrentRow(m_list->count() - 1);
}

std::string frmDeleteFiles::selectedName() const {
    int row = m_list->currentRow();
    // A row outside m_files, or no row at all, gives an empty name, which every action treats as
    // nothing chosen.
    if (row < 0 || row >= static_cast<int>(m_files.size())) return {};
    return m_files[static_cast<std::size_t>(row)];
}

void frmDeleteFiles::deleteSelected() {
    std::string name = selectedName();
    if (name.empty()) return;
    // The window stays open under the question: hiding a dialog would end it.
    DeleteOutcome outcome = deleteWeekFile(m_shell, name);
    // Only an actual deletion ends the dialog; any other outcome leaves it open.
    if (outcome == DeleteOutcome::Deleted) {
        m_deleted = true;
        accept();
        return;
    }
    // The list is rebuilt in case the folder changed while the question was open.
    refresh();
}

void frmDeleteFiles::renameSelected() {
    std::string name = selectedName();
    if (name.empty()) return;
    if (std::optional<std::string> renamed =
            frmReNameFile::rename(m_shell.league.folder, name, m_shell.prompter, this))
        weekFileRenamed(m_shell, name, *renamed);
    refresh();
    // refresh() moved the current row back to the last file, so Preview waits for a fresh click.
    m_preview->setEnabled(false);
}

} // namespace tolvane
