/*
 * Chooses and starts the viewer for a finished report. ShowReport may first run the editor-choice
 * window. viewerForLeague then picks the direct-print window, the desktop's associated program,
 * the report window or an external editor, from the league's editor path, the request and the
 * user's chosen editor. An external editor is given a copy of the report made in editorCopyFolder,
 * a per-user folder under the temporary location. When the copy or the launch fails, the report
 * window shows the report instead. Desktop calls go through reportLaunchers so they can be
 * replaced.
 */
#include "reports/windows/ShowReport.h"

#include "session/Documents.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <unistd.h>

#include "reports/windows/UserReportSettings.h"
#include "reports/windows/frmNameEditor.h"
#include "reports/windows/frmRichText.h"
#include "reports/windows/frmToPrint.h"
#include "session/StoreConstants.h"
#include "session/windows/Codec.h"
#include "store/LeagueRecords.h"
#include "store/Text.h"

namespace tolvane {

ReportLaunchers& reportLaunchers() {
    // Built once on the first call; assigning through the returned reference swaps the launchers
    // for every later call.
    static ReportLaunchers launchers{
        [](const QUrl& url) { return QDesktopServices::openUrl(url); },
        [](const QString& program, const QStringList& arguments) {
            return QProcess::startDetached(program, arguments);
        },
    };
    return launchers;
}

QString editorCopyFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    // No temporary location means no folder, and callers fall back to the report window.
    if (base.isEmpty()) return {};
    QString user = qEnvironmentVariable("USER", QStringLiteral("user"));
    // Slashes are removed so the user name cannot turn the folder name into a nested path.
    user.remove(QLatin1Char('/'));
    QString folder = QDir(base).filePath(QStringLiteral("tolvane-") + user);
    QFileInfo info(folder);
    if (!info.exists()) {
        if (!QDir().mkpath(folder)) return {};
        // Owner-only read, write and enter rights, set only when the folder is made here; an
        // existing folder is left as it is and judged by the check below.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        // Read again so the checks below see the folder just made, not the stale "missing" info.
        info = QFileInfo(folder);
    }
    // The shared temporary folder: use it only when it is a real folder of this user's own.
    if (!info.isDir() || info.isSymLink() || info.ownerId() != ::getuid()) return {};
    return folder;
}

void DeleteTempScreens() {
    QString folder = editorCopyFolder();
    // Without a usable folder there are no copies to delete.
    if (!folder.isEmpty()) DeleteTempScreens(pathFromQString(folder));
}

namespace {

void showReportWindow(League& league, Session& session, Prompter& prompter,
                      const ReportRequest& request, QWidget* parent) {
    frmRichText window(league, session, prompter, request, parent);
    window.exec();
}

void openAssociated(League& league, Prompter& prompter, const ReportRequest& request) {
    fs::path file = reportFilePath(league.folder, request.plainText);
    std::error_code ec;
    // The error_code form reports an unreadable path as missing instead of throwing.
    if (!fs::exists(file, ec)) {
        prompter.message(documentOpenMessage(DocFileNotFound));
        return;
    }
    if (!reportLaunchers().openUrl(QUrl::fromLocalFile(pathToQString(file))))
        prompter.message(documentOpenMessage(DocNoAssociation));
}

// Starts the editor program the user has chosen (which the league's setting names too).
void openExternalEditor(League& league, Session& session, Prompter& prompter,
                        const ReportRequest& request, const std::string& editor, QWidget* parent) {
    QString folder = editorCopyFolder();
    fs::path copy;
    if (!folder.isEmpty())
        copy = copyReportForEditor(reportFilePath(league.folder, request.plainText),
                                   pathFromQString(folder));
    if (copy.empty()) {
        // Never an editor on an old copy: the report window shows the report instead.
        prompter.message(EditorCopyFailedMessage);
        showReportWindow(league, session, prompter, request, parent);
        return;
    }
    // startDetached returns at once; a started program ends the call without waiting for it.
    if (reportLaunchers().startDetached(toQString(editor), {pathToQString(copy)})) return;
    prompter.message(editorNotFoundMessage(editor));
    // The change is made on a copy of the constants, written through storeConstants, and then the
    // report window shows this report.
    LeagueConstants changed = league.constants;
    changed.setEditorPath("RICHEDIT");
    storeConstants(league, changed, prompter);
    showReportWindow(league, session, prompter, request, parent);
}

} // namespace

void ShowReport(League& league, Session& session, Prompter& prompter, const ReportRequest& request,
                QWidget* parent) {
    // forceReportWindow skips the chooser; cancelling the chooser returns before any viewer.
    if (league.constants.EditorChoiceAlways() == 1.0f && !request.forceReportWindow) {
        frmNameEditor chooser(league, prompter, parent);
        if (chooser.exec() != QDialog::Accepted) return;
    }
    // Read once so the same trimmed name reaches both viewerForLeague and openExternalEditor.
    std::string usersEditor = TrimName(reportUserSettings().chosenEditor());
    switch (
        viewerForLeague(league.constants.EditorPath(), request.forceReportWindow, usersEditor)) {
    case ReportViewer::DirectPrint: {
        frmToPrint window(league, prompter, request, parent);
        window.exec();
        break;
    }
    case ReportViewer::Associated:
        openAssociated(league, prompter, request);
        break;
    case ReportViewer::ReportWindow:
        showReportWindow(league, session, prompter, request, parent);
        break;
    case ReportViewer::ExternalEditor:
        openExternalEditor(league, session, prompter, request, usersEditor, parent);
        break;
    }
}

void ShowReadme(League& league, Session& session, Prompter& prompter, QWidget* parent) {
    fs::path programFiles =
        session.ProgramFilesDir.empty() ? defaultProgramFilesDir() : session.ProgramFilesDir;
    if (!copyReadmeToReport(programFiles, league.folder)) {
        prompter.beep();
        prompter.message(ReadmeMissingMessage);
        return;
    }
    // A default request with plainText set, so the text copy is shown; the editor-choice window
    // may still come first.
    ReportRequest request;
    request.plainText = true;
    ShowReport(league, session, prompter, request, parent);
}

} // namespace tolvane
