#pragma once
// Painting a drawn printout (SheetDrawing) with QPainter: every page onto a printer, which may be
// the print preview or a PDF file. The paper is used whole (the drawing keeps its own margins);
// positions are millimetres from the paper's corner.

#include <QPrinter>
#include <QString>

#include "reports/SheetDrawing.h"

class QPainter;

namespace tolvane {

// The printer's paper for a drawing: letter, portrait, the whole sheet.
void setSheetPaper(QPrinter& printer, const SheetDrawing& drawing);

// Paints one page; `dotsPerMm` is the device's resolution.
void paintSheetPage(QPainter& painter, const DrawnPage& page, double dotsPerMm);

// Paints every page on the printer, each on a new sheet. False when the printer could not be
// started.
bool printSheetDrawing(QPrinter& printer, const SheetDrawing& drawing);

// Writes the drawing to a PDF file through the same painting. False when it could not be
// written.
bool saveSheetDrawingPdf(const SheetDrawing& drawing, const QString& path);

} // namespace tolvane
