/*
 * Converts between the Rtf model (paragraphs, runs, pictures) and a QTextDocument, block by block
 * and fragment by fragment. rtfToDocument builds blocks with toQtBlockFormat and toQtFormat and
 * decodes pictures into named image resources against a running pixel count; a picture past
 * RtfLimits::MaxDocumentPixels becomes a placeholder whose format holds the original bytes in user
 * properties. documentToRtf walks the blocks back through fromQtFormat, with the default font as
 * fallback, and through pictureOf, which returns held bytes unchanged and otherwise re-encodes the
 * image as PNG. Lengths pass through TwipsPerPixel; the remaining functions handle plain text
 * lines and delete page-break lines.
 */
#include "reports/windows/RtfTextDocument.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "print/ReportText.h"
#include "reports/ReportDocument.h"
#include "session/windows/Codec.h"

namespace tolvane {

void installReportFontSubstitutions() {
    // The static flag makes every call after the first do nothing; QFont's substitution table is
    // global, so it serves every document in the process.
    static bool done = false;
    if (done) return;
    done = true;
    QFont::insertSubstitutions("Courier New", {"Liberation Mono", "DejaVu Sans Mono", "Monospace"});
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans", "Sans Serif"});
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans", "Sans Serif"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif", "Serif"});
}

QTextCharFormat toQtFormat(const RtfCharFormat& f) {
    QTextCharFormat q;
    if (!f.font.empty()) q.setFontFamilies(QStringList{utf8ToQString(f.font)});
    // A size of zero or less becomes 12 points; a format without a colour keeps the document's
    // default text colour.
    q.setFontPointSize(f.size > 0 ? static_cast<qreal>(f.size) : 12.0);
    q.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    q.setFontItalic(f.italic);
    q.setFontUnderline(f.underline);
    q.setFontStrikeOut(f.strike);
    if (f.color) q.setForeground(QColor(f.color->r, f.color->g, f.color->b));
    return q;
}

RtfCharFormat fromQtFormat(const QTextCharFormat& q, const QFont& fallback) {
    RtfCharFormat f;
    QStringList families = q.fontFamilies().toStringList();
    f.font = utf8FromQString(families.isEmpty() ? fallback.family() : families.first());
    double size = q.fontPointSize() > 0 ? q.fontPointSize() : fallback.pointSizeF();
    if (size <= 0) size = 12;
    // The size is rounded to the nearest half point: 10.3 gives 21/2 = 10.5, and 10.2 gives 20/2 =
    // 10.0.
    f.size = static_cast<float>(std::round(size * 2.0) / 2.0);
    // Weight and italic fall back to the default font only when the format leaves them unset;
    // DemiBold or heavier counts as bold. Underline and strike-out never consult the fallback.
    f.bold = q.hasProperty(QTextFormat::FontWeight) ? q.fontWeight() >= QFont::DemiBold
                                                    : fallback.bold();
    f.italic = q.hasProperty(QTextFormat::FontItalic) ? q.fontItalic() : fallback.italic();
    f.underline = q.fontUnderline();
    f.strike = q.fontStrikeOut();
    // A colour is written only when the format sets a foreground brush that is not NoBrush, so
    // text in the default colour keeps no colour of its own.
    if (q.hasProperty(QTextFormat::ForegroundBrush) && q.foreground().style() != Qt::NoBrush) {
        QColor c = q.foreground().color();
        f.color = Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                      static_cast<std::uint8_t>(c.blue())};
    }
    return f;
}

namespace {

QTextBlockFormat toQtBlockFormat(const RtfParagraph& p) {
    QTextBlockFormat b;
    // Twips become document pixels: a 720-twip (half-inch) indent is 48 pixels. Every tab becomes
    // a left tab.
    b.setLeftMargin(p.leftIndent / TwipsPerPixel);
    QList<QTextOption::Tab> tabs;
    for (int t : p.tabs)
        tabs.append(QTextOption::Tab(t / TwipsPerPixel, QTextOption::LeftTab));
    b.setTabPositions(tabs);
    b.setPageBreakPolicy(p.pageBreakBefore ? QTextFormat::PageBreak_AlwaysBefore
                                           : QTextFormat::PageBreak_Auto);
    return b;
}

// A picture past the document's pixel bound is not decoded. A placeholder stands in for it, and
// its format keeps the picture as it was read, so that saving the document writes it back.
enum HeldPicture : int {
    // The ids start above QTextFormat::UserProperty, so they cannot clash with Qt's own format
    // properties.
    HeldData = QTextFormat::UserProperty + 1,
    HeldType,
    HeldWidthPixels,
    HeldHeightPixels,
    HeldWidthTwips,
    HeldHeightTwips,
};

// Every placeholder shares this one resource name, so one image serves them all.
const QString PlaceholderName = QStringLiteral("rtfpicture:placeholder");

// A light grey box with a border and a cross, the usual mark of a picture not shown.
QImage placeholderImage() {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(QColor(225, 225, 225));
    const QRgb line = QColor(128, 128, 128).rgb();
    // Each pass sets one pixel of each of the four edges and of both diagonals, which draws the
    // border and the cross.
    for (int i = 0; i < 32; ++i) {
        image.setPixel(i, 0, line);
        image.setPixel(i, 31, line);
        image.setPixel(0, i, line);
        image.setPixel(31, i, line);
        image.setPixel(i, i, line);
        image.setPixel(31 - i, i, line);
    }
    return image;
}

// The size a picture is shown at: the size the file gives, else its own pixel size, held to a
// page.
double shownPixels(int twips, int pixels) {
    // The file's size wins: 1440 twips gives 96 pixels. Otherwise the pixel size is used, capped
    // at RtfLimits::MaxTwips in pixels.
    if (twips > 0) return twips / TwipsPerPixel;
    return std::min(static_cast<double>(pixels), RtfLimits::MaxTwips / TwipsPerPixel);
}

void insertPlaceholder(QTextDocument& doc, QTextCursor& cursor, const RtfRun& run, QSize size) {
    const RtfPicture& p = *run.picture;
    static const QImage placeholder = placeholderImage();
    doc.addResource(QTextDocument::ImageResource, QUrl(PlaceholderName), placeholder);
    QTextImageFormat f;
    f.merge(toQtFormat(run.format));
    f.setName(PlaceholderName);
    f.setWidth(shownPixels(p.widthTwips, size.width()));
    f.setHeight(shownPixels(p.heightTwips, size.height()));
    // These properties keep the bytes, type and both sizes exactly as read; heldPicture reads them
    // back when the document is saved.
    f.setProperty(HeldData, QByteArray(p.data.data(), static_cast<qsizetype>(p.data.size())));
    f.setProperty(HeldType, QString::fromStdString(p.type));
    f.setProperty(HeldWidthPixels, p.widthPixels);
    f.setProperty(HeldHeightPixels, p.heightPixels);
    f.setProperty(HeldWidthTwips, p.widthTwips);
    f.setProperty(HeldHeightTwips, p.heightTwips);
    cursor.insertImage(f);
}

// `decodedPixels` counts the pixels the document's pictures have taken so far.
void insertPicture(QTextDocument& doc, QTextCursor& cursor, const RtfRun& run,
                   long& decodedPixels) {
    const RtfPicture& p = *run.picture;
    QByteArray data = QByteArray::fromRawData(p.data.data(), static_cast<qsizetype>(p.data.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    // The size the image data itself states decides before anything is decoded.
    QSize size = reader.size();
    if (!pictureSizeAllowed(size.width(), size.height())) return;
    // The product is taken in long. A placeholder does not add to the count, so a later, smaller
    // picture can still be decoded within the limit.
    if (decodedPixels + static_cast<long>(size.width()) * size.height() >
        RtfLimits::MaxDocumentPixels) {
        insertPlaceholder(doc, cursor, run, size);
        return;
    }
    QImage image = reader.read();
    // Data that does not decode drops the run. Only a picture that decoded adds its real pixel
    // count.
    if (image.isNull()) return;
    decodedPixels += static_cast<long>(image.width()) * image.height();
    // The counter is shared by every document in the process, so each decoded picture gets a
    // resource name of its own and none replaces another's image.
    static int serial = 0;
    QString name = QStringLiteral("rtfpicture:%1").arg(++serial);
    doc.addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat f;
    f.merge(toQtFormat(run.format));
    f.setName(name);
    // A decoded picture without a size in twips is shown at its own pixel size, with no cap.
    f.setWidth(p.widthTwips > 0 ? p.widthTwips / TwipsPerPixel : image.width());
    f.setHeight(p.heightTwips > 0 ? p.heightTwips / TwipsPerPixel : image.height());
    cursor.insertImage(f);
}

std::optional<RtfPicture> heldPicture(const QTextImageFormat& f) {
    if (!f.hasProperty(HeldData)) return std::nullopt;
    RtfPicture p;
    const QByteArray data = f.property(HeldData).toByteArray();
    p.data.assign(data.constData(), static_cast<std::size_t>(data.size()));
    p.type = f.stringProperty(HeldType).toStdString();
    p.widthPixels = f.intProperty(HeldWidthPixels);
    p.heightPixels = f.intProperty(HeldHeightPixels);
    p.widthTwips = f.intProperty(HeldWidthTwips);
    p.heightTwips = f.intProperty(HeldHeightTwips);
    return p;
}

std::optional<RtfPicture> pictureOf(const QTextDocument& doc, const QTextImageFormat& f) {
    // A placeholder gives back its held bytes untouched; any other picture is taken from the
    // document's resource, else loaded from its name as a file path, and re-encoded as PNG.
    if (auto held = heldPicture(f)) return held;
    QVariant resource = doc.resource(QTextDocument::ImageResource, QUrl(f.name()));
    QImage image;
    if (resource.canConvert<QImage>()) image = resource.value<QImage>();
    if (image.isNull()) image.load(f.name()); // a picture given by its file
    if (image.isNull()) return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    RtfPicture p;
    p.type = "png";
    p.data.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    p.widthPixels = image.width();
    p.heightPixels = image.height();
    // The shown size is kept, converted back to twips: a picture shown 48 pixels wide gets 720
    // twips.
    double w = f.width() > 0 ? f.width() : image.width();
    double h = f.height() > 0 ? f.height() : image.height();
    p.widthTwips = static_cast<int>(std::lround(w * TwipsPerPixel));
    p.heightTwips = static_cast<int>(std::lround(h * TwipsPerPixel));
    return p;
}

} // namespace

void rtfToDocument(const RtfDocument& rtf, QTextDocument& doc) {
    // clear() leaves one empty block, which the first paragraph takes over; each later paragraph
    // inserts a block of its own. The edit block makes the whole fill one undo step.
    doc.clear();
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    bool first = true;
    // The pixel count starts at zero on each call, so the limit applies per document.
    long decodedPixels = 0;
    for (const RtfParagraph& p : rtf.paragraphs) {
        if (first) {
            cursor.setBlockFormat(toQtBlockFormat(p));
            cursor.setBlockCharFormat(toQtFormat(p.mark));
            first = false;
        } else {
            cursor.insertBlock(toQtBlockFormat(p), toQtFormat(p.mark));
        }
        for (const RtfRun& run : p.runs) {
            if (run.picture)
                insertPicture(doc, cursor, run, decodedPixels);
            else
                cursor.insertText(utf8ToQString(run.text), toQtFormat(run.format));
        }
    }
    cursor.endEditBlock();
}

RtfDocument documentToRtf(const QTextDocument& doc) {
    RtfDocument out;
    QFont fallback = doc.defaultFont();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        RtfParagraph p;
        QTextBlockFormat bf = block.blockFormat();
        p.leftIndent = static_cast<int>(std::lround(bf.leftMargin() * TwipsPerPixel));
        for (const QTextOption::Tab& t : bf.tabPositions())
            p.tabs.push_back(static_cast<int>(std::lround(t.position * TwipsPerPixel)));
        // Only the AlwaysBefore bit is tested, so other break policies come back as no page break.
        p.pageBreakBefore = (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) != 0;
        p.mark = fromQtFormat(block.charFormat(), fallback);
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            QTextCharFormat cf = fragment.charFormat();
            RtfCharFormat format = fromQtFormat(cf, fallback);
            if (cf.isImageFormat()) {
                auto picture = pictureOf(doc, cf.toImageFormat());
                if (!picture) continue;
                // Each character of an image fragment becomes its own run, so a fragment that
                // holds the same picture twice gives two picture runs.
                for (int i = 0; i < fragment.length(); ++i)
                    p.runs.push_back(RtfRun{std::string(RtfObjectChar), format, picture});
            } else {
                p.runs.push_back(RtfRun{utf8FromQString(fragment.text()), format, std::nullopt});
            }
        }
        mergeRuns(p);
        out.paragraphs.push_back(std::move(p));
    }
    return out;
}

std::vector<std::string> documentLines(const QTextDocument& doc) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(doc.blockCount()));
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        lines.push_back(fromQString(block.text()));
    return lines;
}

std::string documentPlainText(const QTextDocument& doc) {
    std::string out;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QString text = block.text();
        // Pictures (object replacement characters) are dropped, and line separators inside a block
        // become CR LF; every block, the last included, ends with CR LF.
        text.remove(QChar::ObjectReplacementCharacter);
        text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
        out += fromQString(text);
        out += "\r\n";
    }
    return out;
}

void setDocumentPlainText(QTextDocument& doc, const std::string& bytes,
                          const QTextCharFormat& format) {
    doc.clear();
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    // The block's character format is set first, so even an empty text or an empty first line
    // carries the given format.
    cursor.setBlockCharFormat(format);
    bool first = true;
    for (const std::string& line : splitLines(bytes)) {
        if (!first) cursor.insertBlock(QTextBlockFormat(), format);
        first = false;
        cursor.insertText(toQString(line), format);
    }
    cursor.endEditBlock();
}

void removePageBreakLines(QTextDocument& doc, bool formFeedLines) {
    QTextCursor edit(&doc);
    edit.beginEditBlock();
    // The walk goes from the last block backwards, with `previous` taken before any deletion, so
    // removing a block never disturbs the blocks still to be visited.
    for (QTextBlock block = doc.lastBlock(); block.isValid();) {
        QTextBlock previous = block.previous();
        std::string line = fromQString(block.text());
        // A form-feed-only line holds at least one form feed and nothing else but blanks: "  \f "
        // counts, a line of blanks alone does not.
        bool formFeedOnly = line.find('\f') != std::string::npos &&
                            line.find_first_not_of(" \f") == std::string::npos;
        if (isPageBreakLine(line) || (formFeedLines && formFeedOnly)) {
            QTextCursor c(&doc);
            // A line with a successor is removed together with its line end. The last line takes
            // the previous line's line end with it, so no empty line is left at the end. A
            // document's only line just has its text emptied, since the block itself must remain.
            if (block.next().isValid()) {
                c.setPosition(block.position());
                c.setPosition(block.next().position(), QTextCursor::KeepAnchor);
            } else if (previous.isValid()) { // the last line: its line end is the one before it
                c.setPosition(previous.position() + previous.length() - 1);
                c.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
            } else {
                c.setPosition(block.position());
                c.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
            }
            c.removeSelectedText();
        }
        block = previous;
    }
    edit.endEditBlock();
}

} // namespace tolvane
