/*
 * Opens documents, the user guide, a terminal and the converter program through Qt desktop
 * services and processes. StartDoc checks the document first and then asks the desktop to open it;
 * AssociatedEditor and RunAcrobat turn its result code into messages.
 */
#include "session/windows/Desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "session/Documents.h"
#include "session/windows/Codec.h"

namespace tolvane {

static QString toQPath(const fs::path& p) {
    return pathToQString(p);
}

int StartDoc(const fs::path& document) {
    int code = checkDocument(document);
    // Codes of 32 or less from checkDocument are failures, and they are returned without asking
    // the desktop.
    if (code <= 32) return code;
    // When the desktop cannot open the document, the no-association code is returned.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(toQPath(document))) ? DocumentOpened
                                                                             : DocNoAssociation;
}

bool AssociatedEditor(const fs::path& document, Prompter& prompter) {
    int code = StartDoc(document);
    if (code > 32) return true;
    prompter.message(documentOpenMessage(code));
    return false;
}

void RunAcrobat(const fs::path& programFilesDir, Prompter& prompter) {
    // The user guide's presence is checked first so that a missing guide gets its own message.
    if (!existsInFolder(programFilesDir, UserGuideFile)) {
        prompter.message(userGuideMissingMessage(programFilesDir));
        return;
    }
    int code = StartDoc(findInFolder(programFilesDir, UserGuideFile));
    if (code <= 32) prompter.message(userGuideFailedMessage(code));
}

bool openTerminal(const fs::path& folder, Prompter& prompter) {
    // Each terminal name is looked up on the PATH in turn, and the first that is found and starts
    // in the folder ends the search.
    for (const char* name : terminalPrograms()) {
        QString program = QStandardPaths::findExecutable(toQString(name));
        if (!program.isEmpty() && QProcess::startDetached(program, {}, toQPath(folder)))
            return true;
    }
    prompter.message(NoTerminalMessage);
    return false;
}

QString converterProgram() {
    // The converter is expected in the same folder as the running executable.
    return QCoreApplication::applicationDirPath() + "/upvane";
}

} // namespace tolvane
