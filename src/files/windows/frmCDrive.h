#pragma once
// Where a backup goes or a restore comes from: the mounted volumes and removable media (Drive1)
// in place of drive letters, the folders of the chosen volume (Dir1; for a restore the ".zip"
// backups in them too), a hint (Label1), for a backup the choice of one ".zip" file (Check1),
// Command1 "&OK" (enabled once a folder is chosen), Command2 "&Cancel", Command3 "&Help".

#include <QDialog>
#include <optional>
#include <string>

#include "files/FileCommands.h"

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QTreeView;

namespace tolvane {

class frmCDrive : public QDialog {
    Q_OBJECT
public:
    // `zipName` is the archive's name when a backup goes into one ".zip" file.
    frmCDrive(CopyDirection direction, const std::string& zipName, QWidget* parent = nullptr);

    // Chooses `path` in the folder list (also from tests).
    void choose(const QString& path);
    // The chosen place, once OK was clicked.
    std::optional<BackupPlace> place() const { return m_place; }

    static std::optional<BackupPlace> choosePlace(CopyDirection direction,
                                                  const std::string& zipName, QWidget* parent);

private:
    void volumeChosen(int index);
    void ok();

    CopyDirection m_direction;
    std::string m_zipName;
    QComboBox* m_volumes = nullptr;
    QTreeView* m_folders = nullptr;
    QFileSystemModel* m_model = nullptr;
    QCheckBox* m_zip = nullptr;
    QPushButton* m_ok = nullptr;
    std::optional<BackupPlace> m_place;
};

} // namespace tolvane
