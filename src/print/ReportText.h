#pragma once
// Report text is built the way a line printer with tab stops builds it: items are printed one
// after another on the current line, an item may first tab to a column (starting a new line when
// the line is already past it), and a line stays open until something ends it. Every report of the
// program writes its lines through this class.

#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// The usual width of a report line and of its separator lines.
inline constexpr int ReportWidth = 79;

// The line that marks a page break in the report window: 30 underscores, " << Page Break >> ",
// 31 underscores (79 characters).
inline constexpr std::string_view PageBreakText =
    "______________________________ << Page Break >> _______________________________";

// The page break a report writes between its pages: the page-break line when the report goes to the
// built-in report window (the editor setting begins with "RICHEDIT"), else a form feed.
std::string pageBreakLineFor(std::string_view editorPath);

// A number as a column text: a leading blank for non-negative values, the shortest digits.
// (The same rule as numberText; named here for report code.)
std::string numberColumn(float v, int width); // right-justified in `width`, wider values spill left

// The lines of a text file: CR LF, a lone CR and a lone LF each end a line; a line end at the very
// end does not start another (empty) line.
std::vector<std::string> splitLines(std::string_view text);
// The lines joined with CR LF, each line ended.
std::string joinLines(const std::vector<std::string>& lines);

class LinePrinter {
public:
    // Moves to the 1-based column; when the line is already past it, a new line is started first.
    LinePrinter& tab(int column);
    // Prints the text at the current position; the line stays open.
    LinePrinter& print(std::string_view text);
    // Prints `count` blanks.
    LinePrinter& spaces(int count);
    // Prints a number as an item: a leading blank (or minus sign) and one trailing blank (" 5 ").
    LinePrinter& number(float v);
    // Ends the current line.
    LinePrinter& endLine();
    // Prints the text and ends the line.
    LinePrinter& line(std::string_view text = {});
    // `width` copies of `c` printed as an item that ends the line (79 "=" unless a report says
    // otherwise).
    LinePrinter& separator(int width = ReportWidth, char c = '=');

    // The 1-based column the next character goes to.
    int column() const { return static_cast<int>(m_current.size()) + 1; }
    // Everything printed: finished lines end with CR LF; an open line is kept without one.
    std::string text() const { return m_done + m_current; }
    bool empty() const { return m_done.empty() && m_current.empty(); }
    void clear();

private:
    std::string m_done;    // finished lines, each ended by CR LF
    std::string m_current; // the open line
};

} // namespace tolvane
