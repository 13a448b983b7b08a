/*
 * Turns a built report into the bytes of a requested format, and runs a Print menu report through
 * the league's report files. reportFormat maps a format name to the enum. reportBytes looks at the
 * report's kind (refused, drawn PDF-only, rich sheet or plain text) and picks which conversion
 * feeds which format. printReport builds the report with default options, writes it through a
 * ReportOutput and lets finishReport decide whether the report window has anything to show.
 */
#include "reports/BuiltReports.h"

#include "reports/ReportDocument.h"
#include "reports/RichSheet.h"
#include "reports/TextPdf.h"

namespace tolvane {

namespace {

// A text report as the one dark-red segment of a rich file.
std::string richCopy(std::string_view text) {
    // The pieces go in a fixed order: header, colour table, one dark-red segment prefix, the text
    // as a segment body, then the end marker.
    return std::string(RtfReportHeader) + std::string(RtfReportColorTable) +
           segmentPrefix(SegmentColor::DarkRed, false) + rtfSegmentBody(text) +
           std::string(RtfReportEnd);
}

} // namespace

std::optional<ReportFormat> reportFormat(std::string_view name) {
    if (name == "txt") return ReportFormat::Text;
    if (name == "rtf") return ReportFormat::Rtf;
    if (name == "pdf") return ReportFormat::Pdf;
    if (name == "html") return ReportFormat::Html;
    return std::nullopt;
}

std::string reportBytes(const BuiltReport& report, ReportFormat format, std::string_view title,
                        const LeagueConstants& constants) {
    // A refused report gives an empty string for every format, so it is checked before any other
    // case.
    if (report.isRefused()) return {};
    // A drawn report has no text to give another form.
    if (report.isPdfOnly()) return format == ReportFormat::Pdf ? report.pdf() : std::string();
    const bool rich = report.isRich();
    // The sheet's RTF is produced once and reused by every rich branch below; for a text report it
    // stays empty and is never read.
    const std::string rtf = rich ? report.sheet().rtf() : std::string();
    switch (format) {
    case ReportFormat::Rtf:
        return rich ? rtf : richCopy(report.plainText());
    case ReportFormat::Text:
        // A rich sheet reaches plain text through its own RTF, so text, HTML and PDF show what the
        // sheet shows; a text report goes through reportTextForm instead.
        return rich ? richSheetText(rtf) : reportTextForm(report.plainText(), false);
    case ReportFormat::Html:
        return AddHtmlCode(rich ? richSheetText(rtf) : reportTextForm(report.plainText(), false),
                           constants.LeagueName());
    case ReportFormat::Pdf:
        return textPdf(rich ? splitLines(richSheetText(rtf))
                            : reportTextLines(splitLines(report.plainText()), false),
                       std::string(title) + " - " + constants.LeagueName());
    }
    // Reached only when format holds a value outside the four enumerators.
    return {};
}

std::optional<ReportRequest> printReport(const ReportKind& kind, const League& league,
                                         std::string_view weekFile, Prompter& prompter) {
    // The report is always built with default-constructed options here.
    const ReportOptions none;
    const BuiltReport report =
        kind.build({league.folder, league.constants, league, weekFile, none});
    if (report.isRefused()) {
        prompter.message(report.refusal(), "", Icon::Information);
        return std::nullopt;
    }
    // A drawn report has no text for the report window: its own window previews and prints it.
    if (report.isPdfOnly()) {
        prompter.message(std::string(kind.title) +
                             ": this report is drawn; its own window previews and prints it.",
                         "", Icon::Information);
        return std::nullopt;
    }
    ReportOutput out(league.folder);
    // A rich sheet is written by writeRichSheet; a text report is printed between StartRtfCopy and
    // FinishRtfCopy, so the rich copy is made alongside the text.
    if (report.isRich()) {
        (void)writeRichSheet(out, report.sheet()); // a failure is told by finishReport
    } else {
        out.StartRtfCopy();
        out.OpenReportText();
        out.text().print(report.plainText());
        (void)out.FinishRtfCopy();
    }
    // Both write results above are discarded, because finishReport reports any failure; false here
    // means the user has already been told.
    if (!out.finishReport(prompter)) return std::nullopt;
    // plainText is true exactly when the report was written as text rather than as a rich sheet.
    return ReportRequest{.plainText = !report.isRich()};
}

} // namespace tolvane
