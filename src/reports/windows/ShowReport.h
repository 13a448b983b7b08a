#pragma once
// Presenting a finished report: the one entry point every report calls once its files are written.
// The league's editor setting chooses the viewer: the report window (frmRichText), the
// direct-printing window (frmToPrint), the program the desktop associates with the file type, or an
// external editor program started on a copy of the report in the temporary folder.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "reports/ReportViewer.h"
#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"

class QWidget;

namespace tolvane {

// Shows the report: "Screen.Txt" when `request.plainText`, else "Screen.Rtf" of the league folder.
// When the league asks for it (EditorChoiceAlways), the editor-choice window comes first;
// cancelling it shows nothing. The call returns when the viewer's window has closed (an external
// program is not waited for).
void ShowReport(League& league, Session& session, Prompter& prompter, const ReportRequest& request,
                QWidget* parent = nullptr);

// The Print menu's "Rea&dme File": the readme of the program files becomes "Screen.Txt" and is
// shown as a plain report; when it is missing: a beep and "Readmetv.Txt not found".
void ShowReadme(League& league, Session& session, Prompter& prompter, QWidget* parent = nullptr);

// The desktop services ShowReport uses; tests replace them.
struct ReportLaunchers {
    std::function<bool(const QUrl& document)> openUrl;
    std::function<bool(const QString& program, const QStringList& arguments)> startDetached;
};
ReportLaunchers& reportLaunchers();

// The folder of the copies handed to external editors: a folder of this user's own in the system's
// temporary folder, created when missing. Empty when it cannot be made safely.
QString editorCopyFolder();

// Deletes the copies handed to external editors (the main window does this on exit).
void DeleteTempScreens();

} // namespace tolvane
