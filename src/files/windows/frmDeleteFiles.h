#pragma once
// Delete Files: the week files of the open league. Controls: File1 (the files), Command1
// "&Delete" (also a double-click), Command2 "&Cancel", Command3 "&Help", Command4 "&Preview",
// Command5 "Rename ".

#include <QDialog>
#include <string>
#include <vector>

#include "shell/Shell.h"

class QListWidget;
class QPushButton;

namespace tolvane {

class frmDeleteFiles : public QDialog {
    Q_OBJECT
public:
    frmDeleteFiles(Shell& shell, QWidget* parent = nullptr);

    // A file was deleted.
    bool deleted() const { return m_deleted; }

private:
    void refresh();
    QString selectedText() const;
    std::string selectedName() const;
    void deleteSelected();
    void renameSelected();

    Shell& m_shell;
    std::vector<std::string> m_files;
    QListWidget* m_list = nullptr;
    QPushButton* m_preview = nullptr;
    bool m_deleted = false;
};

} // namespace tolvane
