/*
 * Draws a FormPage with Qt. setFormPaper must run before painting, so that item positions given in
 * millimetres count from the sheet's corner. printFormPage and saveFormPdf wrap the drawing for a
 * printer and for a PDF file.
 */
#include "awards/windows/AwardFormPrinting.h"

#include <QFileInfo>
#include <QPainter>

#include "session/windows/Codec.h"

namespace tolvane {

void setFormPaper(QPrinter& printer, const FormPage& page) {
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(page.legal ? QPageSize::Legal : QPageSize::Letter));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void paintFormPage(QPainter& painter, const QPrinter& printer, const FormPage& page) {
    // The printer's resolution is in dots per inch, so dividing by 25.4 gives dots per millimetre.
    // At 1200 dpi that is about 47.2, and 10 mm lands about 472 dots in.
    const double dotsPerMm = printer.resolution() / 25.4;
    for (const FormText& t : page.items) {
        // The font is built for each item because size and weight can differ. The Monospace hint
        // lets Qt fall back to another fixed-width font.
        QFont font(QStringLiteral("Liberation Mono"));
        font.setStyleHint(QFont::Monospace);
        font.setPointSizeF(t.points);
        font.setBold(t.bold);
        painter.setFont(font);
        // With a point, drawText puts the text's baseline at yMm, not its top.
        painter.drawText(QPointF(t.xMm * dotsPerMm, t.yMm * dotsPerMm), toQString(t.text));
    }
}

bool printFormPage(QPrinter& printer, const FormPage& page) {
    setFormPaper(printer, page);
    QPainter painter;
    // If the printer cannot start, nothing is drawn and false is returned.
    if (!painter.begin(&printer)) return false;
    paintFormPage(painter, printer, page);
    return painter.end();
}

bool saveFormPdf(const QString& path, const FormPage& page) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    if (!printFormPage(printer, page)) return false;
    // The PDF counts as written only if the file exists and is not empty.
    return QFileInfo(path).size() > 0;
}

} // namespace tolvane
