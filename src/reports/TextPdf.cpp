/*
 * Writes text lines as a minimal Courier PDF. pages splits the lines into pages, textPdf builds
 * the catalog, page tree, font, info and a page plus content stream per page, and pdfFromObjects
 * numbers the objects by position and adds the cross-reference table and trailer. The object
 * numbers in textPdf's references depend on the order it pushes the objects.
 */
#include "reports/TextPdf.h"

#include <cstdio>

#include "reports/ReportDocument.h"

namespace tolvane {

namespace {

constexpr int PageWidth = 612, PageHeight = 792, Margin = 36;
constexpr int FontSize = 9, Leading = 10;
// (792 − 2·36) / 10 gives 72 lines per page.
constexpr int LinesPerPage = (PageHeight - 2 * Margin) / Leading;

std::vector<std::vector<std::string>> pages(const std::vector<std::string>& lines) {
    // Starting with one page means an empty input still yields a one-page document.
    std::vector<std::vector<std::string>> out(1);
    for (const std::string& line : lines) {
        // A break line starts a new page and is not printed. A line beginning with a form feed
        // also starts one, and any text after the form feed becomes that page's first line. A
        // break as the very first line leaves the first page empty.
        if (isPageBreakLine(line) || (!line.empty() && line[0] == '\f')) {
            out.emplace_back();
            if (line.size() > 1 && line[0] == '\f') out.back().push_back(line.substr(1));
            continue;
        }
        if (static_cast<int>(out.back().size()) == LinesPerPage) out.emplace_back();
        out.back().push_back(line);
    }
    return out;
}

} // namespace

std::string textPdf(const std::vector<std::string>& lines, const std::string& title) {
    const auto pageTexts = pages(lines);
    const int pageCount = static_cast<int>(pageTexts.size());
    // Objects: 1 catalog, 2 pages, 3 font, 4 info, then a page and its content for each page.
    std::vector<std::string> objects;
    std::string kids;
    for (int p = 0; p < pageCount; ++p)
        kids += std::to_string(5 + 2 * p) + " 0 R ";
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pageCount) +
                      " >>");
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding "
                      "/WinAnsiEncoding >>");
    objects.push_back("<< /Title " + pdfStringLiteral(title) + " /Producer (Tolvane) >>");
    for (int p = 0; p < pageCount; ++p) {
        // The first baseline sits one font size below the top margin (792 − 36 − 9 = 747); TL sets
        // the step each T* moves down.
        std::string content = "BT /F1 " + std::to_string(FontSize) + " Tf " +
                              std::to_string(Leading) + " TL " + std::to_string(Margin) + " " +
                              std::to_string(PageHeight - Margin - FontSize) + " Td\n";
        for (const std::string& line : pageTexts[static_cast<std::size_t>(p)])
            content += pdfStringLiteral(line) + " Tj T*\n";
        content += "ET\n";
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " +
                          std::to_string(PageWidth) + " " + std::to_string(PageHeight) +
                          "] /Resources << /Font << /F1 3 0 R >> >> /Contents " +
                          std::to_string(6 + 2 * p) + " 0 R >>");
        objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" +
                          content + "endstream");
    }
    return pdfFromObjects(objects, 4);
}

std::string pdfStringLiteral(std::string_view text) {
    std::string out = "(";
    for (char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        // Other bytes below 32, tabs and carriage returns included, are dropped; bytes of 128 and
        // above pass through for the font's WinAnsiEncoding.
        if (ch == '(' || ch == ')' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (b >= 32) {
            out += ch;
        }
    }
    return out + ")";
}

std::string pdfFromObjects(const std::vector<std::string>& objects, int infoObject) {
    std::string out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Each offset is taken before the object is appended, so it points at the start of its "N
        // 0 obj" line.
        offsets.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = out.size();
    // Entry 0 is the free-list head with generation 65535; Size counts it, hence one more than the
    // objects.
    out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        char entry[24];
        // Each entry is exactly 20 bytes: a ten-digit offset, a space, a five-digit generation, a
        // space, n, a space and a newline.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        out += entry;
    }
    out += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R /Info " +
           std::to_string(infoObject) + " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return out;
}

} // namespace tolvane
