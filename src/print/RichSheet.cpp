/*
 * Wraps a sheet's body into a whole rich-text file, or hands the body to ReportOutput.
 */
#include "print/RichSheet.h"

namespace tolvane {

std::string RichSheet::rtf() const {
    std::string out(RtfReportHeader);
    out += RtfReportColorTable;
    out += m_body;
    out += RtfReportEnd;
    return out;
}

bool writeRichSheet(ReportOutput& out, const RichSheet& sheet) {
    // Colours are set before OpenRtf; only CloseRtf's result is returned.
    out.SetSegmentColors(sheet.colored());
    out.OpenRtf();
    out.writeRtf(sheet.body());
    return out.CloseRtf();
}

} // namespace tolvane
