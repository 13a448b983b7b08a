#pragma once
// The question asked when a file could not be copied: retry, skip it or stop. One box serves
// backups, restores and the copies made before week files are rewritten; the last offer no
// skipping, because a file without its copy must not be rewritten.

#include <QString>
#include <QWidget>

#include "session/Backup.h"

namespace tolvane {

enum class CopyErrorButtons {
    AbortRetryIgnore, // a backup or restore: a file may be left out
    AbortRetry,       // a copy that protects a rewrite: the file is copied or nothing goes on
};

CopyErrorChoice askCopyError(QWidget* parent, const QString& title, const std::string& file,
                             const std::string& reason,
                             CopyErrorButtons buttons = CopyErrorButtons::AbortRetryIgnore);
// The box for the copies kept before week files are rewritten, as a handler for the copy loop:
// Abort and Retry only.
CopyErrorHandler protectingCopyErrorBox(QWidget* parent, const QString& title);

} // namespace tolvane
