#pragma once
// Upvane's one window: choose the old league folder (volumes, then folders), see its week files,
// and convert them into the destination folder.

#include <QDialog>
#include <QString>
#include <memory>

#include "converter/Conversion.h"
#include "converter/windows/ConvertPrompter.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeView;

namespace tolvane::upvane {

class frmConvert : public QDialog {
    Q_OBJECT
public:
    struct Options {
        QString destination;      // where the converted files go; asked for when empty
        QString startFolder;      // the source folder shown first
        QString oldEditionFolder; // the older edition's own folder (Command2)
        QString version;          // for the caption
    };
    // Questions, messages and the folder dialog go through `prompter`; without one, through the
    // real boxes over this window.
    explicit frmConvert(Options options, QWidget* parent = nullptr,
                        ConvertPrompter* prompter = nullptr);

    QString sourceFolder() const { return m_source; }
    QString destination() const { return m_options.destination; }
    // Shows a folder's week files (the folder list's change).
    void setSourceFolder(const QString& folder);
    const ConversionReport& report() const { return m_report; }
    bool converted() const { return m_ran && m_report.allConverted(); }

private:
    void driveChanged(int index);
    void browseRemovable();
    void browseOldEdition();
    void beginConversion();
    void showHelpText();

    Options m_options;
    std::unique_ptr<ConvertPrompter> m_ownPrompter;
    ConvertPrompter* m_prompter;
    QString m_source;
    ConversionReport m_report;
    bool m_ran = false;

    QComboBox* m_drives;
    QFileSystemModel* m_folderModel;
    QTreeView* m_folders;
    QListWidget* m_files;
    QListWidget* m_converted;
    QLabel* m_destination;
    QPushButton* m_browseRemovable;
    QPushButton* m_browseOldEdition;
    QPushButton* m_begin;
};

} // namespace tolvane::upvane
