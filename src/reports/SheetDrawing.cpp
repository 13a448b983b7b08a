/*
 * Measures text in millimetres by Helvetica metrics and turns a SheetDrawing, pages of ruled lines
 * and placed texts, into a PDF. textWidthMm sums per-character widths, fitToWidth cuts text down
 * to a width, and textLeftMm turns an anchored x into a left edge. drawingPdf uses textLeftMm for
 * every text, converts millimetres to points, flips y from the drawing's top-down measure to PDF's
 * bottom-up one, and hands the numbered objects to pdfFromObjects.
 */
#include "reports/SheetDrawing.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "reports/TextPdf.h"

namespace tolvane {

namespace {

// Advance widths of the printable ASCII characters (32..126) in thousandths of the font size,
// from the published metrics of Helvetica and Helvetica Bold (Arial has the same widths).
constexpr std::array<short, 95> RegularWidths = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333,  278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667,
    611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667,  611, 722, 667, 944, 667,
    667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278,  556, 556, 222, 222, 500,
    222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500,  500, 334, 260, 334, 584};
constexpr std::array<short, 95> BoldWidths = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611, 975, 722, 722, 722, 722, 667,
    611, 778, 722, 278, 556, 722, 611, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667,
    667, 611, 333, 278, 333, 584, 556, 333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556,
    278, 889, 611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};

// 25.4 mm per inch over 72 points per inch, so one point is about 0.353 mm.
constexpr double MmPerPoint = 25.4 / 72.0;

int charWidth(char ch, bool bold) {
    const auto b = static_cast<unsigned char>(ch);
    // Letters beyond ASCII (accented names) are taken at the width of a typical letter.
    if (b < 32 || b > 126) return 556;
    // Index b - 32 puts the space at 0 and '~' at 94, the last of the 95 entries.
    return (bold ? BoldWidths : RegularWidths)[b - 32];
}

std::string number(double v) {
    char buffer[32];
    // Every PDF number is written with two decimals.
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

double points(double mm) {
    return mm / MmPerPoint;
}

} // namespace

// For example "Hi" at 10 pt regular: 722 + 222 = 944 thousandths, 9.44 pt, about 3.33 mm.
double textWidthMm(std::string_view text, double pointsSize, bool bold) {
    long total = 0;
    for (char ch : text)
        total += charWidth(ch, bold);
    return static_cast<double>(total) / 1000.0 * pointsSize * MmPerPoint;
}

std::string fitToWidth(std::string_view text, double pointsSize, bool bold, double widthMm) {
    std::size_t n = text.size();
    // Drops one character at a time from the end until the rest fits; text wider than the width
    // even at one character ends up empty.
    while (n > 0 && textWidthMm(text.substr(0, n), pointsSize, bold) > widthMm)
        --n;
    std::string out(text.substr(0, n));
    // A cut that lands after a blank would otherwise leave trailing blanks that count in later
    // centring or right alignment.
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

double textLeftMm(const DrawnText& t) {
    const double width = textWidthMm(t.text, t.points, t.bold);
    // Centre starts half the width left of x and Right the whole width; a 3.33 mm text
    // right-anchored at 100 mm starts at 96.67 mm.
    switch (t.anchor) {
    case TextAnchor::Centre:
        return t.x - width / 2;
    case TextAnchor::Right:
        return t.x - width;
    case TextAnchor::Left:
        break;
    }
    return t.x;
}

std::string drawingPdf(const SheetDrawing& drawing, const std::string& title) {
    // An empty drawing still gets one page, so the document always has a page tree with a kid.
    const std::size_t pageCount = std::max<std::size_t>(drawing.pages.size(), 1);
    // Drawing y runs down from the top; PDF y runs up, so each y is written as height minus its
    // value in points.
    const double height = points(drawing.heightMm);
    // Objects: 1 catalog, 2 pages, 3 and 4 the two faces, 5 info, then a page and its content for
    // each page.
    std::vector<std::string> objects;
    std::string kids;
    // The first five objects are fixed, so page p is object 6 + 2p and its content stream 7 + 2p.
    for (std::size_t p = 0; p < pageCount; ++p)
        kids += std::to_string(6 + 2 * p) + " 0 R ";
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pageCount) +
                      " >>");
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding "
                      "/WinAnsiEncoding >>");
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding "
                      "/WinAnsiEncoding >>");
    objects.push_back("<< /Title " + pdfStringLiteral(title) + " /Producer (Tolvane) >>");
    for (std::size_t p = 0; p < pageCount; ++p) {
        // Black stroke and round line caps for every rule on the page.
        std::string content = "0 G 1 J\n";
        // Only the padding page of an empty drawing takes this false branch and stays blank.
        if (p < drawing.pages.size()) {
            const DrawnPage& page = drawing.pages[p];
            for (const DrawnRule& r : page.rules)
                content += number(points(r.widthMm)) + " w " + number(points(r.x1)) + " " +
                           number(height - points(r.y1)) + " m " + number(points(r.x2)) + " " +
                           number(height - points(r.y2)) + " l S\n";
            for (const DrawnText& t : page.texts)
                content += "BT /" + std::string(t.bold ? "F2 " : "F1 ") + number(t.points) +
                           " Tf " + number(points(textLeftMm(t))) + " " +
                           number(height - points(t.y)) + " Td " + pdfStringLiteral(t.text) +
                           " Tj ET\n";
        }
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " +
                          number(points(drawing.widthMm)) + " " + number(height) +
                          "] /Resources << /Font << /F1 3 0 R /F2 4 0 R >> >> /Contents " +
                          std::to_string(7 + 2 * p) + " 0 R >>");
        // Length is the byte count of the content between the stream keywords.
        objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" +
                          content + "endstream");
    }
    return pdfFromObjects(objects, 5);
}

} // namespace tolvane
