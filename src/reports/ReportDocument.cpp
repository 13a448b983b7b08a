/*
 * Moves report text between its forms: plain-text lines, RTF paragraphs, HTML and printer bytes.
 * Page breaks travel as lines matching PageBreakText. FindPageBreak records up to three of them as
 * offsets in the CR LF joined text, RemoveFormFeeds strips them, and InsertFormFeed puts them back
 * at those offsets. printSegments and portPrintBytes split the text or the printer bytes at the
 * markers.
 */
#include "reports/ReportDocument.h"

#include <algorithm>

#include "print/ReportText.h"
#include "reports/ReportViewer.h"
#include "store/Text.h"

namespace tolvane {

namespace {

bool isFormFeedLine(std::string_view line) {
    return trimBlanks(line) == "\f";
}

bool hasPrintableText(const std::vector<std::string>& lines, int first, int end) {
    for (int i = first; i < end; ++i)
        if (lines[i].find_first_not_of(" \t") != std::string::npos) return true;
    return false;
}

} // namespace

bool isPageBreakLine(std::string_view line) {
    return trimBlanks(line) == PageBreakText;
}

std::array<int, 3> FindPageBreak(const std::vector<std::string>& lines) {
    std::array<int, 3> breaks{0, 0, 0};
    std::size_t found = 0;
    std::size_t lineStart = 0;
    for (const std::string& line : lines) {
        if (found == breaks.size()) break;
        if (isPageBreakLine(line)) {
            // Offsets are 1-based and count two bytes for each line end. Example: a marker
            // starting the third line, after lines of 10 and 5 characters, gives 10 + 2 + 5 + 2 +
            // 1 = 20.
            std::size_t position = lineStart + line.find(PageBreakText) + 1;
            // Scanning stops at an offset past 32767 or after three breaks; unused slots stay 0.
            if (position > 32767) break;
            breaks[found++] = static_cast<int>(position);
        }
        lineStart += line.size() + 2;
    }
    return breaks;
}

std::vector<std::string> RemoveFormFeeds(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const std::string& line : lines)
        if (!isPageBreakLine(line)) out.push_back(line);
    return out;
}

std::vector<int> pageBreakInsertLines(std::vector<std::size_t> lineLengths,
                                      const std::array<int, 3>& breaks) {
    std::vector<int> out;
    for (int position : breaks) {
        if (position <= 0) continue;
        std::size_t offset = static_cast<std::size_t>(position - 1);
        // The text is the lines joined by CR LF; its last line has no line end.
        std::size_t lineStart = 0;
        int insertAt = -1;
        for (std::size_t i = 0; i < lineLengths.size(); ++i) {
            std::size_t lineEnd = lineStart + lineLengths[i];
            if (offset < lineEnd) {
                insertAt = static_cast<int>(i);
                break;
            }
            if (i + 1 < lineLengths.size() && offset < lineEnd + 2) { // on the line end
                insertAt = static_cast<int>(i + 1);
                break;
            }
            lineStart = lineEnd + 2;
        }
        if (insertAt < 0) continue; // at or past the end of the text
        // Each inserted marker is added to the lengths, because the offsets were taken from text
        // that still held the earlier markers.
        lineLengths.insert(lineLengths.begin() + insertAt, PageBreakText.size());
        out.push_back(insertAt);
    }
    return out;
}

std::vector<std::string> InsertFormFeed(std::vector<std::string> lines,
                                        const std::array<int, 3>& breaks) {
    std::vector<std::size_t> lengths;
    lengths.reserve(lines.size());
    for (const std::string& line : lines)
        lengths.push_back(line.size());
    for (int at : pageBreakInsertLines(lengths, breaks))
        lines.insert(lines.begin() + at, std::string(PageBreakText));
    return lines;
}

std::vector<LineRange> printSegments(const std::vector<std::string>& lines) {
    std::vector<LineRange> out;
    int first = 0;
    int count = static_cast<int>(lines.size());
    // Runs one step past the end so the text after the last marker closes a segment. Segments are
    // half-open ranges [first, i), and those holding only blanks and tabs are dropped.
    for (int i = 0; i <= count; ++i) {
        bool marker = i < count && (isPageBreakLine(lines[i]) || isFormFeedLine(lines[i]));
        if (i < count && !marker) continue;
        if (hasPrintableText(lines, first, i)) out.push_back({first, i});
        first = i + 1;
    }
    return out;
}

std::string portPrintBytes(const std::vector<std::string>& lines, int copies) {
    std::string one;
    for (const std::string& line : lines) {
        std::size_t at = line.find("Page Break");
        // "Page Break" at column 11 or later turns the line into a form feed; the same text nearer
        // the start of a line prints as ordinary text.
        if (at != std::string::npos && at >= 10) {
            one += '\f';
        } else {
            one += line;
            one += "\r\n";
        }
    }
    one += '\f';
    std::string out;
    for (int c = 0; c < copies; ++c)
        out += one;
    return out;
}

std::string AddHtmlCode(std::string_view text, std::string_view leagueName30) {
    std::string out = "<HTML>\r\n<HEAD>\r\n<TITLE>";
    out += escapeHtml(leagueName30);
    out += "</TITLE>\r\n</HEAD>\r\n<BODY>\r\n<PRE>\r\n";
    out += escapeHtml(text);
    out += "\r\n</PRE>\r\n</BODY>\r\n</HTML>\r\n";
    return out;
}

namespace {

std::string lineOf(const RtfParagraph& p) {
    std::string text = p.text();
    std::string out;
    for (std::size_t at = 0;;) {
        std::size_t object = text.find(RtfObjectChar, at);
        std::size_t lineBreak = text.find(RtfLineSeparator, at);
        std::size_t next = std::min(object, lineBreak);
        // Object characters are dropped and RTF line separators become CR LF; the result is
        // converted from UTF-8 to code page 1252.
        out += text.substr(at, next == std::string::npos ? std::string::npos : next - at);
        if (next == std::string::npos) break;
        if (next == lineBreak) out += "\r\n";
        at = next + (next == lineBreak ? RtfLineSeparator.size() : RtfObjectChar.size());
    }
    return utf8ToCp1252(out);
}

} // namespace

RtfDocument reportForSaving(RtfDocument doc, int topLines) {
    std::vector<RtfParagraph> kept;
    kept.reserve(doc.paragraphs.size());
    for (RtfParagraph& p : doc.paragraphs)
        if (!isPageBreakLine(utf8ToCp1252(p.text()))) kept.push_back(std::move(p));
    int removed = 0;
    // Drops up to topLines empty paragraphs from the top, always leaving at least one.
    while (removed < topLines && kept.size() > 1 && kept.front().runs.empty()) {
        kept.erase(kept.begin());
        ++removed;
    }
    for (RtfParagraph& p : kept)
        while (p.leftIndent >= 99)
            p.leftIndent -= 100;
    doc.paragraphs = std::move(kept);
    return doc;
}

std::string plainTextOf(const RtfDocument& doc) {
    std::string out;
    for (const RtfParagraph& p : doc.paragraphs) {
        out += lineOf(p);
        out += "\r\n";
    }
    return out;
}

std::vector<std::string> reportTextLines(std::vector<std::string> lines, bool rich) {
    auto holdsText = [](const std::string& line) {
        return line.find_first_not_of(' ') != std::string::npos && !isPageBreakLine(line);
    };
    // When every line that holds text in a rich report starts with a blank, one leading blank is
    // taken from each line that has one. Trailing blanks are always trimmed, and an all-blank line
    // becomes empty.
    const bool paragraphBlank =
        rich && std::all_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return !holdsText(line) || line.front() == ' ';
        });
    for (std::string& line : lines) {
        if (paragraphBlank && !line.empty() && line.front() == ' ') line.erase(0, 1);
        line.erase(line.find_last_not_of(' ') + 1);
    }
    return lines;
}

std::string reportTextForm(std::string_view text, bool rich) {
    return joinLines(reportTextLines(splitLines(text), rich));
}

void dropLeadingEmptyParagraphs(RtfDocument& doc) {
    auto& paragraphs = doc.paragraphs;
    auto firstFilled = std::find_if(paragraphs.begin(), paragraphs.end(),
                                    [](const RtfParagraph& p) { return !p.runs.empty(); });
    // When no paragraph has runs, the last one is kept so the document is not left empty.
    if (firstFilled == paragraphs.end() && !paragraphs.empty()) --firstFilled;
    paragraphs.erase(paragraphs.begin(), firstFilled);
}

std::vector<std::string> reportLinesForPrinting(const fs::path& leagueFolder, bool plainText) {
    auto bytes = readWholeFile(reportFilePath(leagueFolder, plainText));
    if (!bytes) return {};
    std::string text = *bytes;
    if (!plainText) {
        if (auto rtf = readRtf(*bytes)) {
            dropLeadingEmptyParagraphs(*rtf);
            text = plainTextOf(*rtf);
        }
    }
    std::vector<std::string> lines = reportTextLines(splitLines(text), !plainText);
    for (std::string& line : lines)
        if (isPageBreakLine(line)) line.assign(1, '\f');
    return lines;
}

} // namespace tolvane
