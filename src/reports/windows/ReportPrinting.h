#pragma once
// Printing of reports: a rich document page by page (one page per page-break segment, copies and
// pauses), plain text lines in one font (the direct-printing window), and the plain port printing
// to one of four print queues. Every path prints to a QPrinter, which may be a PDF file.

#include <QFont>
#include <QPrinter>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "session/Prompter.h"

namespace tolvane {

// A printer that writes a PDF file.
void makePdfPrinter(QPrinter& printer, const QString& path);
// Letter or legal paper with half-inch margins.
void setReportPaper(QPrinter& printer, bool legal);

struct RichPrintOptions {
    int copies = 1;
    bool pauseEachPage = false; // a question after every page break and before every further copy
    int pauseCopies = 0;        // a question before every copy that follows this many (0: never)
    bool selectionOnly = false; // only the selection, without looking at page breaks
};

// The copies of a document that are printed: the segments between page-break lines (marker lines
// are never printed, empty segments give no page), or only the selected text. Every copy is made
// from the document, which stays as it is.
std::vector<std::unique_ptr<QTextDocument>>
printPieces(const QTextDocument& doc, const QTextCursor& selection, bool selectionOnly);

// Prints the document: each piece starts a new page. Returns false when the printer could not be
// started; a cancelled pause ends the print early (what was printed stays printed).
bool printRichDocument(QPrinter& printer, const QTextDocument& doc, const QTextCursor& selection,
                       const RichPrintOptions& options, Prompter& prompter);

// Prints lines of plain text in one font, `copies` times, each copy starting on a new page. A line
// whose first character is a form feed starts a new page; the rest of it is printed. Leading
// blanks are kept (they place the columns).
bool printTextLines(QPrinter& printer, const std::vector<std::string>& lines, const QFont& font,
                    int copies);

// The four print queues that stand for the printer ports lpt1..lpt4: a queue is the name of one of
// the system's printers, or a file: a path ending in ".pdf" gets the text drawn as PDF pages, any
// other absolute path gets the bytes written as they are. A printer gets plain text through the
// print system's text filter, unless the user has marked its queue as a raw printer (one that takes
// the bytes as they are, form feeds and all).
struct PrintQueues {
    std::array<QString, 4> queues;
    std::array<bool, 4> raw{};

    // The program's settings; a port without a setting gets one of the system's printers.
    static PrintQueues load();
    void save() const;
};

// Sends port bytes (text lines, form feeds) to a queue; a printer gets them with `lp`, as raw bytes
// only when `raw`. Returns an empty string on success, else why it failed (for `lp`, its exit
// status and what it said).
QString sendToPrintQueue(const QString& queue, const std::string& bytes, bool raw);

} // namespace tolvane
