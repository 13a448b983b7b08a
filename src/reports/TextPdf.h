#pragma once
// A PDF of plain report lines without any graphics library: letter pages with half-inch margins,
// the lines set in the standard Courier font (every PDF viewer has it, so nothing is embedded)
// from Windows-1252 text. A page-break line or a form feed starts a new page; a page holds as many
// lines as fit. Used where no window system is at hand (tolvane-cli).

#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// The PDF's bytes. `title` goes into the document information.
std::string textPdf(const std::vector<std::string>& lines, const std::string& title);

// The pieces every PDF of the program is made of: a string literal (parentheses and backslashes
// escaped, control characters left out), and the whole file from its numbered objects (object 1
// the catalog, `infoObject` the document information) with the cross-reference table.
std::string pdfStringLiteral(std::string_view text);
std::string pdfFromObjects(const std::vector<std::string>& objects, int infoObject);

} // namespace tolvane
