#pragma once
// Every file dialog of the program goes through one object, so that a window test can answer it
// instead of a person: fileDialogs() is the dialogs in use, the real ones unless a test installed
// its own (tests/support/ScriptedFileDialogs.h). Each call returns the path chosen, or an empty
// string when the dialog was cancelled.

#include <QString>

class QWidget;

namespace tolvane {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    // A file to open, in `folder` first, among the files `filter` lets through
    // ("Score files (*.csv *.txt);;All files (*)").
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter = {});
    // A file to save: `proposed` is the folder shown first, or a file in it whose name is
    // proposed. `selectedFilter`, when given, receives the filter the user picked.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                 const QString& filter = {}, QString* selectedFilter = nullptr);
    // A folder that exists, `start` shown first.
    virtual QString existingFolder(QWidget* parent, const QString& caption, const QString& start);
};

FileDialogs& fileDialogs();
// Puts `dialogs` in place of the ones in use and returns those; nullptr puts back the real ones.
FileDialogs* setFileDialogs(FileDialogs* dialogs);

} // namespace tolvane
