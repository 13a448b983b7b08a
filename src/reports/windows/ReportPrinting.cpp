/*
 * Prints a rich document or plain text lines on a QPrinter and sends port bytes to a configured
 * queue. printRichDocument takes printPieces' copies of the document (one per page-break segment,
 * or the selection alone), scales their paragraph geometry to the printer once, and has paintPiece
 * draw each piece page by page; one newPageFirst flag runs through every piece and copy, so only
 * the job's first page is drawn without newPage(). printTextLines draws plain lines in one font
 * and tracks its own page breaks, and sendToPrintQueue uses it for queues that name a ".pdf" path.
 * PrintQueues keeps four queue names and raw flags under PrintQueues/lpt1..lpt4 in the user's INI
 * settings.
 */
#include "reports/windows/ReportPrinting.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSettings>
#include <QTextBlock>
#include <QTextImageFormat>

#include "print/ReportText.h"
#include "reports/ReportDocument.h"
#include "reports/windows/RtfTextDocument.h"
#include "session/windows/Codec.h"

namespace tolvane {

void makePdfPrinter(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

void setReportPaper(QPrinter& printer, bool legal) {
    printer.setPageSize(QPageSize(legal ? QPageSize::Legal : QPageSize::Letter));
    printer.setPageMargins(QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
}

namespace {

// A copy of the document with its pictures (resources are not part of a clone's text).
std::unique_ptr<QTextDocument> copyOf(const QTextDocument& doc) {
    // clone() copies text and formats but not the image resources, so each image fragment's
    // resource is looked up in the original by its name and added to the copy under that same
    // name; an image with no resource is left out.
    std::unique_ptr<QTextDocument> copy(doc.clone());
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat()) continue;
            QUrl name(f.toImageFormat().name());
            QVariant image = doc.resource(QTextDocument::ImageResource, name);
            if (image.isValid()) copy->addResource(QTextDocument::ImageResource, name, image);
        }
    }
    return copy;
}

// Keeps the characters [from, to) of the document; the first kept line keeps its own format.
void keepRange(QTextDocument& doc, int from, int to) {
    // The first block's formats are read before any deletion, because removing [0, from) merges
    // the kept head into block 0, which would take block 0's format.
    QTextBlock first = doc.findBlock(from);
    QTextBlockFormat blockFormat = first.blockFormat();
    QTextCharFormat blockCharFormat = first.charFormat();
    QTextCursor c(&doc);
    // The tail goes first so that `from` still points at the same character; cutting the head
    // first would shift `to`. With from=10 and to=25 in a 40-character document, 25..end goes,
    // then 0..10, leaving 15 characters.
    c.setPosition(to);
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    c.setPosition(0);
    c.setPosition(from, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    c.setPosition(0);
    c.setBlockFormat(blockFormat);
    c.setBlockCharFormat(blockCharFormat);
}

// Paragraph indents and tab stops are kept in document pixels (1/96 inch); the layout takes them
// as device pixels. On the printer they are scaled to its resolution, so that an inch of margin
// prints as an inch (fonts and pictures the layout scales itself).
void scaleParagraphsToDevice(QTextDocument& doc, const QPaintDevice& device) {
    // At 600 dpi the factor is 6.25, so a 48-pixel (half-inch) left margin becomes 300 device
    // pixels, which is still half an inch; at 96 dpi nothing needs to change.
    double factor = device.logicalDpiX() / 96.0;
    if (factor == 1.0) return;
    QTextCursor c(&doc);
    c.beginEditBlock();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat f = block.blockFormat();
        f.setLeftMargin(f.leftMargin() * factor);
        f.setRightMargin(f.rightMargin() * factor);
        f.setTextIndent(f.textIndent() * factor);
        QList<QTextOption::Tab> tabs = f.tabPositions();
        for (QTextOption::Tab& tab : tabs)
            tab.position *= factor;
        f.setTabPositions(tabs);
        // The cursor is put at each block's start so that setBlockFormat changes that block alone.
        c.setPosition(block.position());
        c.setBlockFormat(f);
    }
    c.endEditBlock();
}

void paintPiece(QPainter& painter, QPrinter& printer, QTextDocument& doc, bool& newPageFirst) {
    // The printer becomes the layout's paint device so that fonts are measured in printer pixels.
    // The margin is zero because the printer's page margins already frame the page, and the page
    // size is its printable area, so pageCount() paginates at the printer's page.
    doc.documentLayout()->setPaintDevice(&printer);
    doc.setDocumentMargin(0);
    QSizeF page = printer.pageRect(QPrinter::DevicePixel).size();
    doc.setPageSize(page);
    int pages = doc.pageCount();
    // Page i is drawn by moving the layout up i page heights and clipping to that slice.
    // newPageFirst is false only before the job's first page, which begin() already opened: pieces
    // of 2 and 1 pages call newPage() before the job's pages 2 and 3.
    for (int i = 0; i < pages; ++i) {
        if (newPageFirst) printer.newPage();
        newPageFirst = true;
        QRectF view(0, i * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();
    }
}

} // namespace

std::vector<std::unique_ptr<QTextDocument>>
printPieces(const QTextDocument& doc, const QTextCursor& selection, bool selectionOnly) {
    std::vector<std::unique_ptr<QTextDocument>> pieces;
    // The selection branch also drops the page-break lines and form-feed-only lines from the kept
    // text; without a selection it falls through to whole-document segments.
    if (selectionOnly && selection.hasSelection()) {
        auto piece = copyOf(doc);
        keepRange(*piece, selection.selectionStart(), selection.selectionEnd());
        removePageBreakLines(*piece, true);
        pieces.push_back(std::move(piece));
        return pieces;
    }
    std::vector<std::string> lines = documentLines(doc);
    for (const LineRange& range : printSegments(lines)) {
        auto piece = copyOf(doc);
        QTextBlock first = doc.findBlockByNumber(range.first);
        QTextBlock last = doc.findBlockByNumber(range.end - 1);
        // A LineRange gives block numbers, with `end` exclusive (first=3, end=6 keeps blocks 3 to
        // 5); length() counts the block separator, hence the -1, so the last block's line end is
        // not kept.
        keepRange(*piece, first.position(), last.position() + last.length() - 1);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

bool printRichDocument(QPrinter& printer, const QTextDocument& doc, const QTextCursor& selection,
                       const RichPrintOptions& options, Prompter& prompter) {
    auto pieces = printPieces(doc, selection, options.selectionOnly);
    // Scaling is done once per piece before painting, so every copy reuses the scaled pieces.
    for (auto& piece : pieces)
        scaleParagraphsToDevice(*piece, printer);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    bool newPageFirst = false;
    int copies = options.copies < 1 ? 1 : options.copies;
    // The question before copy 2 and later comes every time with pauseEachPage; otherwise, with
    // pauseCopies=N, before copies N+1, 2N+1 and so on: pauseCopies=2 with 5 copies asks before
    // copies 3 and 5. Cancel still ends the painter and returns true.
    for (int copy = 1; copy <= copies; ++copy) {
        if (copy > 1) {
            if (options.pauseEachPage) {
                if (prompter.askOkCancel("Pause after each page break",
                                         "       Click OK to continue printing") == Answer::Cancel)
                    break;
            } else if (options.pauseCopies > 0 && (copy - 1) % options.pauseCopies == 0) {
                if (prompter.askOkCancel("Printer Pause", "        Click OK to continue") ==
                    Answer::Cancel)
                    break;
            }
        }
        bool cancelled = false;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            paintPiece(painter, printer, *pieces[i], newPageFirst);
            // Within a copy the page-break question comes only between pieces; after the last
            // piece the next copy's own question stands in for it.
            if (options.pauseEachPage && i + 1 < pieces.size() &&
                prompter.askOkCancel("Pause after each page break",
                                     "       Click OK to continue printing") == Answer::Cancel) {
                cancelled = true;
                break;
            }
        }
        if (cancelled) break;
    }
    painter.end();
    return true;
}

bool printTextLines(QPrinter& printer, const std::vector<std::string>& lines, const QFont& font,
                    int copies) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    painter.setFont(font);
    // Metrics are taken against the printer, so line spacing and ascent are in the same device
    // pixels as the page height.
    QFontMetricsF metrics(painter.font(), &printer);
    double pageHeight = printer.pageRect(QPrinter::DevicePixel).height();
    double lineHeight = metrics.lineSpacing();
    double y = 0;
    bool anything = false;    // something was printed: a new page is a real page break
    bool pendingPage = false; // a page break waits for the next printed line
    for (int copy = 0; copy < (copies < 1 ? 1 : copies); ++copy) {
        // Each copy after one that printed something starts on a new page.
        pendingPage = anything;
        for (const std::string& raw : lines) {
            QString text = toQString(raw);
            while (text.endsWith(' '))
                text.chop(1);
            // A form feed breaks the page only after something has printed, so a leading form feed
            // gives no blank first page, and several form feeds in a row still give one break; a
            // line holding only a form feed prints nothing.
            if (text.startsWith('\f')) {
                pendingPage = anything;
                text = text.mid(1);
                if (text.isEmpty()) continue;
            }
            // With a 6000-pixel page and 100-pixel lines, line k sits at y=100k; the 61st line
            // (y=6000) fails the fit test and starts a new page, so 60 lines fit.
            if (pendingPage || (anything && y + lineHeight > pageHeight)) {
                printer.newPage();
                y = 0;
                pendingPage = false;
            }
            // drawText takes a baseline point, so the line's top y is moved down by the font's
            // ascent.
            painter.drawText(QPointF(0, y + metrics.ascent()), text);
            y += lineHeight;
            anything = true;
        }
    }
    painter.end();
    return true;
}

PrintQueues PrintQueues::load() {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Tolvane", "Tolvane");
    QStringList printers = QPrinterInfo::availablePrinterNames();
    QString defaultPrinter = QPrinterInfo::defaultPrinterName();
    PrintQueues q;
    for (int i = 0; i < 4; ++i) {
        QString key = QStringLiteral("PrintQueues/lpt%1").arg(i + 1);
        // A port with no saved setting gets the system printer of its own index, else the default
        // printer: with two printers, lpt1 and lpt2 get them and lpt3 and lpt4 get the default.
        // Raw is false unless it was saved.
        QString fallback = i < printers.size() ? printers[i] : defaultPrinter;
        q.queues[static_cast<std::size_t>(i)] = settings.value(key, fallback).toString();
        q.raw[static_cast<std::size_t>(i)] =
            settings.value(key + QStringLiteral("Raw"), false).toBool();
    }
    return q;
}

void PrintQueues::save() const {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Tolvane", "Tolvane");
    for (int i = 0; i < 4; ++i) {
        QString key = QStringLiteral("PrintQueues/lpt%1").arg(i + 1);
        settings.setValue(key, queues[static_cast<std::size_t>(i)]);
        settings.setValue(key + QStringLiteral("Raw"), raw[static_cast<std::size_t>(i)]);
    }
}

QString sendToPrintQueue(const QString& queue, const std::string& bytes, bool raw) {
    if (queue.trimmed().isEmpty())
        return QStringLiteral("No print queue is set for this printer port.");
    // The ".pdf" test must come before the general absolute-path one, or a PDF queue would get the
    // raw bytes written into it.
    if (QDir::isAbsolutePath(queue) &&
        queue.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        // The PDF is drawn on letter paper in 10-point Courier New, one copy, from the bytes split
        // into lines.
        QPrinter printer(QPrinter::HighResolution);
        makePdfPrinter(printer, queue);
        setReportPaper(printer, false);
        QFont font(QStringLiteral("Courier New"), 10);
        font.setStyleHint(QFont::Monospace);
        if (!printTextLines(printer, splitLines(bytes), font, 1))
            return QStringLiteral("Can't write ") + queue;
        return {};
    }
    if (QDir::isAbsolutePath(queue)) {
        QFile file(queue);
        // The file is truncated, so every send replaces what was there; a short write returns the
        // file's error string.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return file.errorString();
        if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()))
            return file.errorString();
        return {};
    }
    // A name starting with '-' is refused instead of being put on lp's command line after -d.
    if (queue.startsWith('-')) return QStringLiteral("Not a printer name: ") + queue;
    // Plain text goes through the print system's text filter, which turns it into pages (a form
    // feed starts a new one); only a queue set up as a raw printer gets the bytes unfiltered.
    QStringList arguments{QStringLiteral("-d"), queue};
    if (raw) arguments << QStringLiteral("-o") << QStringLiteral("raw");
    QProcess lp;
    lp.start(QStringLiteral("lp"), arguments);
    // lp gets 10 seconds to start and 60 to finish; on a timeout it is killed and waited on for
    // another 5 seconds before the error is returned.
    if (!lp.waitForStarted(10000))
        return QStringLiteral("The print command lp could not be started.");
    lp.write(bytes.data(), static_cast<qint64>(bytes.size()));
    lp.closeWriteChannel();
    if (!lp.waitForFinished(60000)) {
        lp.kill();
        lp.waitForFinished(5000);
        return QStringLiteral("The print command lp did not finish.");
    }
    QString said = processOutputToQString(lp.readAllStandardError()).trimmed();
    QString failure;
    if (lp.exitStatus() != QProcess::NormalExit)
        failure = QStringLiteral("The print command lp stopped before it finished.");
    else if (lp.exitCode() != 0)
        failure =
            QStringLiteral("The print command lp failed (exit status %1).").arg(lp.exitCode());
    // What lp wrote to standard error is added only to a failure; on success an empty string is
    // returned whatever lp printed.
    if (!failure.isEmpty() && !said.isEmpty()) failure += QLatin1Char('\n') + said;
    return failure;
}

} // namespace tolvane
