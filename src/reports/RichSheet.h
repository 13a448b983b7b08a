#pragma once
// A rich report assembled in memory (print/RichSheet.h) and its text form, which reads the rich
// file back with the report pipeline's rich-text reader.

#include <string>

#include "print/RichSheet.h"

namespace tolvane {

// The sheet's text form (what its text, web page and PDF copies hold): the paragraphs of the rich
// file without the empty paragraph the file begins with, in the report's own columns
// (reportTextForm), every line ended by CR LF.
std::string richSheetText(const std::string& rtf);

} // namespace tolvane
