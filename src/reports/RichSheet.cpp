#include "reports/RichSheet.h"

#include "reports/ReportDocument.h"
#include "reports/Rtf.h"

namespace tolvane {

std::string RichSheet::rtf() const {
    std::string out(RtfReportHeader);
    out += RtfReportColorTable;
    out += m_body;
    out += RtfReportEnd;
    return out;
}

std::string richSheetText(const std::string& rtf) {
    std::optional<RtfDocument> doc = readRtf(rtf);
    if (!doc) return {};
    dropLeadingEmptyParagraphs(*doc);
    return reportTextForm(plainTextOf(*doc), true);
}

bool writeRichSheet(ReportOutput& out, const RichSheet& sheet) {
    out.SetSegmentColors(sheet.colored());
    out.OpenRtf();
    out.writeRtf(sheet.body());
    return out.CloseRtf();
}

} // namespace tolvane
