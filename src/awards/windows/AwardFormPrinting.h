#pragma once
// Draws an application form's page: each piece of text at its place in millimetres from the top
// left corner of the paper, on a printer, into a PDF file or in the print preview.

#include <QPrinter>
#include <QString>

#include "awards/AwardForm.h"

class QPainter;

namespace tolvane {

// Sets the printer's paper (letter or legal, as the page asks) with the whole sheet as the page,
// so the places count from the paper's corner.
void setFormPaper(QPrinter& printer, const FormPage& page);

// Draws the page with a painter already begun on a printer whose page is the whole sheet.
void paintFormPage(QPainter& painter, const QPrinter& printer, const FormPage& page);

// Prints the page (the printer's paper is set first). False when the printer could not start.
bool printFormPage(QPrinter& printer, const FormPage& page);

// Writes the page to a PDF file. False when the file could not be written.
bool saveFormPdf(const QString& path, const FormPage& page);

} // namespace tolvane
