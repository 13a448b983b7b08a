#include "session/windows/CopyErrorBox.h"

#include <QMessageBox>

#include "session/windows/Codec.h"

namespace tolvane {

CopyErrorChoice askCopyError(QWidget* parent, const QString& title, const std::string& file,
                             const std::string& reason) {
    QMessageBox box(QMessageBox::Warning, title,
                    toQString(reason) + "\n\n" + fileNameToQString(file),
                    QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, parent);
    box.setDefaultButton(QMessageBox::Retry);
    switch (box.exec()) {
    case QMessageBox::Retry:
        return CopyErrorChoice::Retry;
    case QMessageBox::Ignore:
        return CopyErrorChoice::Ignore;
    default:
        return CopyErrorChoice::Abort;
    }
}

CopyErrorHandler copyErrorBox(QWidget* parent, const QString& title) {
    return [parent, title](const std::string& file, const std::string& reason) {
        return askCopyError(parent, title, file, reason);
    };
}

} // namespace tolvane
