#pragma once
// Text-level work on a report as the report window holds it, a list of lines: the page-break lines
// (finding, removing and restoring them), the pages a print splits into, the bytes of a plain
// print to a printer port and the web page a report is saved as.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "reports/Rtf.h"
#include "store/LeagueFolder.h"

namespace tolvane {

// A line that marks a page break: the page-break text alone on its line (blanks around it allowed).
bool isPageBreakLine(std::string_view line);

// The remembered positions of the first three page-break lines, as the settings record stores
// them: 1-based character positions in the text whose lines end with CR LF (two characters per line
// end); 0 when there are fewer breaks. A break beyond what the record can hold (32767) is not kept.
std::array<int, 3> FindPageBreak(const std::vector<std::string>& lines);

// The lines without their page-break lines.
std::vector<std::string> RemoveFormFeeds(const std::vector<std::string>& lines);

// Where remembered breaks go back into a text of lines of the given lengths: for each break above
// 0, in order, the index of the line the page-break line is inserted before (counting the lines
// inserted for earlier breaks). A break always becomes a line of its own at the start of the line
// its position falls in (a position on a line end belongs to the next line); a position at or past
// the end of the text is left out.
std::vector<int> pageBreakInsertLines(std::vector<std::size_t> lineLengths,
                                      const std::array<int, 3>& breaks);

// The lines with the remembered page-break lines put back.
std::vector<std::string> InsertFormFeed(std::vector<std::string> lines,
                                        const std::array<int, 3>& breaks);

// The pages a print of the lines is made of: runs of lines between page-break lines (or lines that
// hold nothing but a form feed), without the marker lines; runs with nothing to print are left out.
struct LineRange {
    int first = 0; // first line
    int end = 0;   // one past the last line
    bool operator==(const LineRange&) const = default;
};
std::vector<LineRange> printSegments(const std::vector<std::string>& lines);

// The bytes sent to a printer port: `copies` times every line with CR LF, a page-break line (one
// holding "Page Break" after its tenth character) replaced by a form feed without line end, and a
// form feed after the last line.
std::string portPrintBytes(const std::vector<std::string>& lines, int copies);

// The report as a web page: the text inside <PRE>, titled with the 30-character league name.
// "&", "<" and ">" are escaped so the page shows exactly the report's text.
std::string AddHtmlCode(std::string_view text, std::string_view leagueName30);

// The report as the window saves it back when it closes: without its page-break lines, without
// the blank lines the top margin added (up to `topLines` empty lines at the top) and with the left
// indent taken back in steps of 100 twips until it is below 99. The window's settings put margins
// and page breaks back on the next opening, so they never pile up in the file.
RtfDocument reportForSaving(RtfDocument doc, int topLines);

// The paragraphs as single-byte plain text, every line ended by CR LF: pictures are left out and a
// line break inside a paragraph becomes a line end.
std::string plainTextOf(const RtfDocument& doc);

// The text form of a report, what every text copy of it gives (the command line's text, web page
// and PDF, the report window's text saves and plain printing, the direct-printing window): each
// line without its trailing blanks and, for a rich report, without the blank the rich file begins
// every paragraph with, so the lines stand in the report's own columns. That blank goes only when
// every line holding text has it (page-break lines aside): a report whose lines were moved by hand
// in the window keeps its columns as they are.
std::vector<std::string> reportTextLines(std::vector<std::string> lines, bool rich);
// The same over a text of lines; every line of the result ends with CR LF.
std::string reportTextForm(std::string_view text, bool rich);

// A rich report as its viewers show and print it: the first segment begins with a paragraph end,
// so the file starts with an empty paragraph (more than one when it was saved with blank lines at
// the top). Those paragraphs go, so the report starts at its first line; a document of nothing
// but empty paragraphs keeps one.
void dropLeadingEmptyParagraphs(RtfDocument& doc);

// The lines of the finished report in the league folder as the direct-printing window prints
// them: "Screen.Txt" for a plain report, the text of "Screen.Rtf" for a rich one (read as plain
// text when it is not rich text). Page-break lines become form feeds. No lines when the file is
// missing.
std::vector<std::string> reportLinesForPrinting(const fs::path& leagueFolder, bool plainText);

} // namespace tolvane
