/*
 * Parses the RTF, strips leading empty paragraphs and returns report-form plain text; unreadable
 * input gives an empty string.
 */
#include "reports/RichSheet.h"

#include "reports/ReportDocument.h"
#include "reports/Rtf.h"

namespace tolvane {

std::string richSheetText(const std::string& rtf) {
    std::optional<RtfDocument> doc = readRtf(rtf);
    if (!doc) return {};
    dropLeadingEmptyParagraphs(*doc);
    return reportTextForm(plainTextOf(*doc), true);
}

} // namespace tolvane
