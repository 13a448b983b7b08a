/*
 * Helpers for fixed-column report text: page-break lines, splitting and CR LF joining,
 * right-justified numbers, and LinePrinter, which keeps finished lines in m_done and the open line
 * in m_current; tab, print and spaces grow the open line, and endLine moves it to m_done.
 */
#include "print/ReportText.h"

#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

std::string pageBreakLineFor(std::string_view editorPath) {
    // Any editor path beginning with RICHEDIT, ignoring case, gets the visible 79-character marker
    // line.
    if (startsWithIgnoreCase(editorPath, "RICHEDIT")) return std::string(PageBreakText);
    return "\f";
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR directly followed by LF is one line end: "a\r\nb\rc\n" gives "a", "b", "c", and
        // "a\n\n" gives "a" and one empty line.
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

std::string numberColumn(float v, int width) {
    return rightJustify(numberText(v), width);
}

LinePrinter& LinePrinter::tab(int column) {
    // Columns below 1 are taken as 1. With "abcde" open (column 6), tab(4) ends that line and pads
    // three blanks; tabbing to the current column adds nothing.
    if (column < 1) column = 1;
    if (this->column() > column) endLine();
    while (this->column() < column)
        m_current += ' ';
    return *this;
}

LinePrinter& LinePrinter::print(std::string_view text) {
    // A line end inside the text finishes lines as the printer would.
    std::size_t start = 0;
    for (;;) {
        // Only CR LF splits the text; a lone CR or LF stays inside the open line.
        std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) break;
        m_current.append(text.substr(start, end - start));
        endLine();
        start = end + 2;
    }
    m_current.append(text.substr(start));
    return *this;
}

LinePrinter& LinePrinter::spaces(int count) {
    if (count > 0) m_current.append(static_cast<std::size_t>(count), ' ');
    return *this;
}

LinePrinter& LinePrinter::number(float v) {
    return print(numberText(v) + " ");
}

LinePrinter& LinePrinter::endLine() {
    m_done += m_current;
    m_done += "\r\n";
    m_current.clear();
    return *this;
}

LinePrinter& LinePrinter::line(std::string_view text) {
    return print(text).endLine();
}

LinePrinter& LinePrinter::separator(int width, char c) {
    return line(std::string(static_cast<std::size_t>(width > 0 ? width : 0), c));
}

void LinePrinter::clear() {
    m_done.clear();
    m_current.clear();
}

} // namespace tolvane
