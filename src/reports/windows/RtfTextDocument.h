#pragma once
// Our rich-text model and a QTextDocument, both ways. Text goes straight into the document's
// blocks and fragments (never through HTML), so the blanks of report columns are kept exactly.

#include <QTextCharFormat>
#include <QTextDocument>
#include <string>
#include <vector>

#include "reports/Rtf.h"

namespace tolvane {

// Indents and picture sizes: twips in the file, document pixels (1/96 inch) in the window.
inline constexpr double TwipsPerPixel = 15.0;

// The fonts that stand in for the report fonts named in files ("Courier New" is shown in
// Liberation Mono, with any monospace font as the fallback). Called once by every report window.
void installReportFontSubstitutions();

// The document gets the paragraphs, runs and pictures of the model. Pictures are decoded up to
// RtfLimits::MaxDocumentPixels in all; the ones past it are shown as placeholders that keep the
// picture's bytes, so that documentToRtf gives them back unchanged.
void rtfToDocument(const RtfDocument& rtf, QTextDocument& doc);
// The model of the document; runs without a font of their own get the document's default font.
RtfDocument documentToRtf(const QTextDocument& doc);

// A character format of the model as Qt's and back (`fallback` supplies what the format leaves
// unset: the document's default font).
QTextCharFormat toQtFormat(const RtfCharFormat& f);
RtfCharFormat fromQtFormat(const QTextCharFormat& f, const QFont& fallback);

// The document's lines (one per block) as single-byte text; a picture counts as one character.
std::vector<std::string> documentLines(const QTextDocument& doc);
// The document as a plain-text file: every line ended by CR LF, line breaks inside a paragraph as
// line ends, pictures left out.
std::string documentPlainText(const QTextDocument& doc);
// Fills the document with plain text (CR LF, CR or LF line ends) in the given format.
void setDocumentPlainText(QTextDocument& doc, const std::string& bytes,
                          const QTextCharFormat& format);

// Deletes the page-break lines with their line ends (and, with `formFeedLines`, the lines that hold
// nothing but a form feed).
void removePageBreakLines(QTextDocument& doc, bool formFeedLines);

} // namespace tolvane
