#pragma once
// A PDF of plain report lines without any graphics library: letter pages with half-inch margins,
// the lines set in the standard Courier font (every PDF viewer has it, so nothing is embedded)
// from Windows-1252 text. A page-break line or a form feed starts a new page; a page holds as many
// lines as fit. Used where no window system is at hand (tolvane-cli).

#include <string>
#include <vector>

namespace tolvane {

// The PDF's bytes. `title` goes into the document information.
std::string textPdf(const std::vector<std::string>& lines, const std::string& title);

} // namespace tolvane
