#pragma once
// The question asked when a file could not be copied: retry, skip it or stop. One box serves
// backups, restores and the copies made before week files are rewritten.

#include <QString>
#include <QWidget>

#include "session/Backup.h"

namespace tolvane {

CopyErrorChoice askCopyError(QWidget* parent, const QString& title, const std::string& file,
                             const std::string& reason);
// The same box as a handler for the copy loop.
CopyErrorHandler copyErrorBox(QWidget* parent, const QString& title);

} // namespace tolvane
