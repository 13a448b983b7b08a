/*
 * Shows a week file's standing sheet read-only. previewWeekWindow asks previewWeek for the sheet
 * as rich text, using the open league's folder and constants. On failure it shows the message and
 * opens no window; otherwise the dialog parses the text and fills its view.
 */
#include "files/windows/frmWeekPreview.h"

#include <QFile>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "files/WeekPreview.h"
#include "reports/ReportDocument.h"
#include "reports/windows/RtfTextDocument.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

frmWeekPreview::frmWeekPreview(const std::string& fileName, const std::string& rtf, QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmWeekPreview");
    setWindowTitle("Preview " + fileNameToQString(fileName));
    auto* view = new QTextEdit;
    view->setObjectName("Text1");
    view->setReadOnly(true);
    // No wrapping, so the sheet's wide lines keep their columns.
    view->setLineWrapMode(QTextEdit::NoWrap);
    installReportFontSubstitutions();
    // Text that readRtf cannot parse leaves the view empty rather than refusing the window.
    if (std::optional<RtfDocument> doc = readRtf(rtf)) {
        dropLeadingEmptyParagraphs(*doc);
        rtfToDocument(*doc, *view->document());
    }
    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&Close", [this] { accept(); }, true}});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view, 1);
    layout->addLayout(buttons.layout);
    resize(720, 640);
}

void previewWeekWindow(Shell& shell, const std::string& fileName, QWidget* parent) {
    WeekPreview preview = previewWeek(shell.league.folder, fileName, shell.league.constants);
    if (!preview.ok()) {
        shell.prompter.message(preview.message, "Preview", Icon::Exclamation);
        return;
    }
    frmWeekPreview window(fileName, preview.rtf, parent);
    window.exec();
}

} // namespace tolvane
