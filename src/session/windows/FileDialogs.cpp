/*
 * Keeps the file dialogs in use behind a function-local static pointer. The real methods forward
 * to QFileDialog's static functions. fileDialogs() returns the installed object, or else a static
 * real one. setFileDialogs swaps the pointer and hands back the previous one, so a caller can put
 * it back afterwards.
 */
#include "session/windows/FileDialogs.h"

#include <QFileDialog>

namespace tolvane {

namespace {

FileDialogs*& installed() {
    // Not owned here: nothing deletes the installed object, so it must outlive its installation.
    static FileDialogs* dialogs = nullptr;
    return dialogs;
}

} // namespace

QString FileDialogs::openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                  const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString FileDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                  const QString& filter, QString* selectedFilter) {
    return QFileDialog::getSaveFileName(parent, caption, proposed, filter, selectedFilter);
}

QString FileDialogs::existingFolder(QWidget* parent, const QString& caption, const QString& start) {
    return QFileDialog::getExistingDirectory(parent, caption, start);
}

FileDialogs& fileDialogs() {
    static FileDialogs real;
    FileDialogs* dialogs = installed();
    return dialogs ? *dialogs : real;
}

FileDialogs* setFileDialogs(FileDialogs* dialogs) {
    FileDialogs* previous = installed();
    installed() = dialogs;
    return previous;
}

} // namespace tolvane
