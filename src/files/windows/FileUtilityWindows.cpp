/*
 * Connects the shell's file commands to Qt windows. QtFileWindows answers the FileWindows
 * questions the core flows ask, such as where to copy, which files, what to do after a copy error
 * and which league to remove, by opening the matching dialog over `parent`. Each entry function
 * builds a fresh adapter, sets the copy-error title for backup or restore where needed, and hands
 * it to the command.
 */
#include "files/windows/FileUtilityWindows.h"

#include <QApplication>
#include <QFile>

#include "files/FileCommands.h"
#include "files/RemoveLeague.h"
#include "files/windows/frmBackup.h"
#include "files/windows/frmCDrive.h"
#include "files/windows/frmDeleteFiles.h"
#include "files/windows/frmReNameFile.h"
#include "files/windows/frmRemoveLeague.h"
#include "reports/windows/frmPreview.h"
#include "session/windows/Codec.h"

namespace tolvane {

namespace {

class QtFileWindows : public FileWindows {
public:
    QtFileWindows(Shell& shell, QWidget* parent) : m_shell(shell), m_parent(parent) {}

    std::optional<BackupPlace> choosePlace(CopyDirection direction) override {
        // The archive name is the league folder name plus ".zip": "Smith" gives "Smith.zip", and
        // an empty folder name gives "League.zip".
        std::string zipName =
            (m_shell.session.LeagueFolder.empty() ? std::string("League")
                                                  : m_shell.session.LeagueFolder) +
            ".zip";
        return frmCDrive::choosePlace(direction, zipName, m_parent);
    }
    std::optional<std::vector<std::string>>
    chooseFiles(const std::string& caption, const std::vector<std::string>& files) override {
        // Only the restore caption gets the Restore help topic; any other caption gets Backup.
        HelpTopicNo topic = caption == RestoreCaption ? HelpTopicNo::Restore : HelpTopicNo::Backup;
        return frmBackup::choose(toQString(caption), files, topic, m_parent);
    }
    CopyErrorChoice copyError(const std::string& file, const std::string& reason) override {
        // m_caption is empty unless setCopyErrorTitle ran, and removeLeagueWindow never sets it.
        return askCopyError(m_shell.prompter, m_caption, file, reason);
    }
    std::optional<std::string>
    chooseLeagueToRemove(const std::vector<std::string>& names) override {
        return frmRemoveLeague::choose(names, m_parent);
    }
    void setCopyErrorTitle(const std::string& caption) { m_caption = caption; }

private:
    Shell& m_shell;
    QWidget* m_parent;
    std::string m_caption;
};

} // namespace

bool backupWindow(Shell& shell, QWidget* parent) {
    QtFileWindows windows(shell, parent);
    windows.setCopyErrorTitle(BackupCaption);
    return BackupCommand(shell, windows);
}

void restoreWindow(Shell& shell, QWidget* parent, bool openLoadData) {
    QtFileWindows windows(shell, parent);
    windows.setCopyErrorTitle(RestoreCaption);
    RestoreCommand(shell, windows, openLoadData);
}

ShellWindows::DeleteFilesResult deleteFilesWindow(Shell& shell, QWidget* parent) {
    // When beforeDeleteFiles says no, the window never opens.
    if (!beforeDeleteFiles(shell)) return ShellWindows::DeleteFilesResult::Cancelled;
    frmDeleteFiles window(shell, parent);
    window.exec();
    // Done only when the window reports a deletion; closing without one counts as Cancelled.
    return window.deleted() ? ShellWindows::DeleteFilesResult::Done
                            : ShellWindows::DeleteFilesResult::Cancelled;
}

void removeLeagueWindow(Shell& shell, QWidget* parent) {
    QtFileWindows windows(shell, parent);
    RemoveLeagueCommand(shell, windows, homeTrash());
}

frmLoadData::WeekTools loadDataWeekTools(Shell& shell) {
    frmLoadData::WeekTools tools;
    // Both tools capture the shell by reference, so it must outlive the returned tools.
    tools.rename = [&shell](const std::string& file) {
        std::optional<std::string> renamed = frmReNameFile::rename(
            shell.league.folder, file, shell.prompter, QApplication::activeModalWidget());
        // The shell hears of the rename only when one happened.
        if (renamed) weekFileRenamed(shell, file, *renamed);
        return renamed;
    };
    tools.preview = [&shell](const std::string& file) {
        previewWeekFile(shell.session, shell.league.constants, shell.prompter, file,
                        QApplication::activeModalWidget());
    };
    return tools;
}

// The parent is unused; WriteDelimitedCommand takes only the shell.
void writeDelimitedWindow(Shell& shell, QWidget*) {
    WriteDelimitedCommand(shell);
}

} // namespace tolvane
