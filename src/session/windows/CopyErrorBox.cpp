/*
 * Shows a modal warning for a failed file copy and turns the button pressed into a
 * CopyErrorChoice. protectingCopyErrorBox wraps the box as a handler that offers no Ignore.
 */
#include "session/windows/CopyErrorBox.h"

#include <QMessageBox>

#include "session/windows/Codec.h"

namespace tolvane {

CopyErrorChoice askCopyError(QWidget* parent, const QString& title, const std::string& file,
                             const std::string& reason, CopyErrorButtons buttons) {
    QMessageBox::StandardButtons offered = QMessageBox::Abort | QMessageBox::Retry;
    // Ignore is added only for the Abort/Retry/Ignore variant.
    if (buttons == CopyErrorButtons::AbortRetryIgnore) offered |= QMessageBox::Ignore;
    QMessageBox box(QMessageBox::Warning, title,
                    toQString(reason) + "\n\n" + fileNameToQString(file), offered, parent);
    box.setObjectName("CopyErrorBox");
    // Retry is the default, so pressing Enter retries.
    box.setDefaultButton(QMessageBox::Retry);
    switch (box.exec()) {
    case QMessageBox::Retry:
        return CopyErrorChoice::Retry;
    case QMessageBox::Ignore:
        // Ignore counts only when it was offered; otherwise it is treated as Abort.
        return buttons == CopyErrorButtons::AbortRetryIgnore ? CopyErrorChoice::Ignore
                                                             : CopyErrorChoice::Abort;
    // Abort, closing the box and any other result all stop the copy.
    default:
        return CopyErrorChoice::Abort;
    }
}

CopyErrorHandler protectingCopyErrorBox(QWidget* parent, const QString& title) {
    // The parent and title are captured by value, so the handler keeps working after the caller's
    // QString is gone.
    return [parent, title](const std::string& file, const std::string& reason) {
        return askCopyError(parent, title, file, reason, CopyErrorButtons::AbortRetry);
    };
}

} // namespace tolvane
