/*
 * Puts a SheetDrawing onto a QPrinter. setSheetPaper sizes the paper to the drawing's own
 * millimetre width and height, with no margins. printSheetDrawing then opens one QPainter on the
 * printer and hands each page to paintSheetPage, starting a new sheet before every page but the
 * first. Millimetres become device dots through the printer's resolution divided by 25.4.
 * saveSheetDrawingPdf takes the same path after makePdfPrinter has aimed the printer at a file.
 */
#include "reports/windows/SheetPainting.h"

#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPen>

#include "reports/windows/ReportPrinting.h"
#include "session/windows/Codec.h"

namespace tolvane {

void setSheetPaper(QPrinter& printer, const SheetDrawing& drawing) {
    // ExactMatch keeps the drawing's exact size instead of letting Qt snap it to a nearby standard
    // paper.
    printer.setPageSize(QPageSize(QSizeF(drawing.widthMm, drawing.heightMm), QPageSize::Millimeter,
                                  QString(), QPageSize::ExactMatch));
    printer.setPageOrientation(QPageLayout::Portrait);
    // Full page puts the painter's origin at the paper's corner, so the drawing's millimetres
    // count from there.
    printer.setFullPage(true);
}

void paintSheetPage(QPainter& painter, const DrawnPage& page, double dotsPerMm) {
    // The caller's pen and font come back unchanged at restore.
    painter.save();
    for (const DrawnRule& r : page.rules) {
        QPen pen(Qt::black);
        pen.setWidthF(r.widthMm * dotsPerMm);
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(r.x1 * dotsPerMm, r.y1 * dotsPerMm),
                         QPointF(r.x2 * dotsPerMm, r.y2 * dotsPerMm));
    }
    painter.setPen(Qt::black);
    for (const DrawnText& t : page.texts) {
        // Arial, or the face the system has with its widths (Liberation Sans): the drawing placed
        // its texts by those widths.
        QFont font(QStringLiteral("Arial"));
        font.setStyleHint(QFont::SansSerif);
        // Points to pixels: points/72 gives inches, times 25.4 gives millimetres, times dotsPerMm
        // gives dots, rounded. For example, 10 pt at 600 dpi (23.62 dots/mm) is 10/72*25.4*23.62 ≈
        // 83.3, so 83. Tiny sizes clamp to 1.
        font.setPixelSize(std::max(1, static_cast<int>(t.points / 72.0 * 25.4 * dotsPerMm + 0.5)));
        font.setBold(t.bold);
        painter.setFont(font);
        painter.drawText(QPointF(textLeftMm(t) * dotsPerMm, t.y * dotsPerMm), toQString(t.text));
    }
    painter.restore();
}

bool printSheetDrawing(QPrinter& printer, const SheetDrawing& drawing) {
    setSheetPaper(printer, drawing);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const double dotsPerMm = printer.resolution() / 25.4;
    bool first = true;
    for (const DrawnPage& page : drawing.pages) {
        // Only pages after the first start a sheet; a failed newPage ends the print with false.
        if (!first && !printer.newPage()) return false;
        first = false;
        paintSheetPage(painter, page, dotsPerMm);
    }
    return painter.end();
}

bool saveSheetDrawingPdf(const SheetDrawing& drawing, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    makePdfPrinter(printer, path);
    return printSheetDrawing(printer, drawing);
}

} // namespace tolvane
