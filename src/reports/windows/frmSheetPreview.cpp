/*
 * Shows a drawn set of score sheets in a print preview and lets the user print them or save them
 * as a PDF. The constructor sets a high-resolution preview printer to the drawing's paper, and the
 * preview widget asks for its pages through paintRequested, which draws the sheets again into
 * whatever printer it is handed. Printing builds a fresh printer with the same paper setup for
 * each request, so choices made in the printer dialog never reach the preview printer. Saving
 * starts in the last folder a save succeeded in.
 */
#include "reports/windows/frmSheetPreview.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "reports/windows/SheetPainting.h"
#include "reports/windows/UserReportSettings.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

frmSheetPreview::frmSheetPreview(SheetDrawing drawing, QString pdfName, Prompter& prompter,
                                 QWidget* parent)
    : QDialog(parent), m_drawing(std::move(drawing)), m_pdfName(std::move(pdfName)),
      m_prompter(prompter), m_previewPrinter(QPrinter::HighResolution) {
    setObjectName("frmSheetPreview");
    setWindowTitle("Print Score Sheets");
    // The paper has to be set before the preview widget is built on this printer, so the previewed
    // pages come out at the sheet's size.
    setSheetPaper(m_previewPrinter, m_drawing);
    m_preview = new QPrintPreviewWidget(&m_previewPrinter, this);
    m_preview->setObjectName("PrintPreview");
    // The preview can ask more than once, and each request draws the whole drawing again from
    // m_drawing.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { printSheetDrawing(*printer, m_drawing); });
    m_preview->fitInView();

    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&Print", [this] { print(); }, true},
                                 {"Command2", "Save as PD&F", [this] { savePdf(); }},
                                 {"Command3", "&Close", [this] { accept(); }}});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_preview, 1);
    layout->addLayout(buttons.layout);
    resize(700, 820);
}

void frmSheetPreview::print() {
    QPrinter printer(QPrinter::HighResolution);
    setSheetPaper(printer, m_drawing);
    QPrintDialog dialog(&printer, this);
    // A cancelled printer dialog returns quietly; only a failed drawing below gets a message.
    if (dialog.exec() != QDialog::Accepted) return;
    if (!printSheetDrawing(printer, m_drawing))
        m_prompter.message("The score sheets could not be printed.", "", Icon::Exclamation);
}

void frmSheetPreview::savePdf() {
    // Each candidate folder must be non-empty and exist: the remembered one first, then Documents,
    // then the home folder.
    QString folder = lastPdfFolder();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save as PDF"),
                                                      QDir(folder).filePath(m_pdfName),
                                                      QStringLiteral("PDF files (*.pdf)"));
    if (!path.isEmpty()) saveAsPdf(path);
}

bool frmSheetPreview::saveAsPdf(const QString& path) {
    // The native-separator form is only for the messages; the save itself is given the Qt path.
    const std::string name = fileNameFromQString(QDir::toNativeSeparators(path));
    if (!saveSheetDrawingPdf(m_drawing, path)) {
        m_prompter.message("Can't save file " + name, "", Icon::Exclamation);
        return false;
    }
    // The folder is remembered only after a successful save, so a failed save leaves the next
    // proposal where it was.
    rememberPdfFolder(QFileInfo(path).absolutePath());
    m_prompter.message(name + " Saved in PDF format");
    return true;
}

} // namespace tolvane
