/*
 * Holds the report files' contents in memory and writes each one whole through writeFileAtomic.
 * Lines go to the text channel; AppendTextToRtf writes "Screen.Txt", keeps that text in m_written,
 * and escapes it into the rich buffer after a segment prefix from writeRtf. The first failed write
 * is kept in m_error, and from then on flushRtf and closeReportText write nothing. The rich buffer
 * is flushed when opened, closed or cut off by closeAll.
 */
#include "print/ReportOutput.h"

#include "print/LeagueHeading.h"

namespace tolvane {

std::string segmentPrefix(SegmentColor color, bool colored) {
    // Only uncoloured output sends every segment to colour-table entry 0, black; coloured Red
    // (enum value 2) gives "\cf2".
    int index = colored ? static_cast<int>(color) : 0;
    return "\\par \\plain\\f2\\fs20\\cf" + std::to_string(index) + "\\b ";
}

std::string escapeRtfText(std::string_view line) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(line.size());
    for (char ch : line) {
        auto b = static_cast<unsigned char>(ch);
        // The three characters RTF reserves get a backslash; any other control or high byte
        // becomes \'hh in lowercase hex, e.g. byte 233 gives \'e9.
        if (ch == '\\' || ch == '{' || ch == '}') {
            out += '\\';
            out += ch;
        } else if (ch == '\t') {
            out += "\\tab ";
        } else if (b > 127 || b < 32) {
            out += "\\'";
            out += hex[b >> 4];
            out += hex[b & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

std::string rtfSegmentBody(std::string_view text) {
    std::string out;
    bool first = true;
    for (const std::string& line : splitLines(text)) {
        // The segment prefix already opened a paragraph with "\par", so only lines after the first
        // need one.
        if (!first) out += "\\par ";
        first = false;
        out += ' ';
        out += escapeRtfText(line);
        out += "\r\n";
    }
    return out;
}

ReportOutput::ReportOutput(fs::path leagueFolder) : m_folder(std::move(leagueFolder)) {}

ReportOutput::~ReportOutput() {
    // A text file opened but never written to is left as it is: the Print menu opens one before
    // every report, and a report shown from a file of its own (the readme) must not lose it.
    if (m_textOpen && m_text.empty()) m_textOpen = false;
    // Once the flag is cleared, closeAll does not write an empty text buffer over the file on
    // disk.
    closeAll();
}

fs::path ReportOutput::textPath() const {
    return findInFolder(m_folder, ReportTextFileName);
}
fs::path ReportOutput::rtfPath() const {
    return findInFolder(m_folder, ReportRtfFileName);
}

void ReportOutput::OpenReportText() {
    // The previous text is written out before the buffer is emptied, so reopening never drops
    // lines.
    if (m_textOpen) (void)closeReportText(); // a failure is kept in lastError()
    m_text.clear();
    m_textOpen = true;
}

bool ReportOutput::closeReportText() {
    // When nothing is open, the result only reports whether an earlier write failed.
    if (!m_textOpen) return !failed();
    m_textOpen = false;
    if (failed()) return false;
    std::string text = m_text.text();
    std::string error = writeFileAtomic(textPath(), text);
    if (!error.empty()) {
        m_error = std::string(ReportTextFileName) + ": " + error;
        return false;
    }
    // AppendTextToRtf copies this and then clears it, so a second append with no new text adds
    // nothing.
    m_written = std::move(text);
    return true;
}

void ReportOutput::OpenRtf() {
    m_rtf.assign(RtfReportHeader);
    m_rtf.append(RtfReportColorTable);
    m_rtfOpen = true;
    // Writing the bare header right away makes the file exist while the report runs.
    flushRtf();
}

void ReportOutput::writeRtf(std::string_view raw) {
    if (m_rtfOpen) m_rtf.append(raw);
}

bool ReportOutput::AppendTextToRtf() {
    if (!closeReportText()) return false;
    if (m_rtfOpen) m_rtf.append(rtfSegmentBody(m_written));
    // Cleared even when the rich channel is closed, so stale text never reaches a later segment.
    m_written.clear();
    return true;
}

bool ReportOutput::CloseRtf() {
    // After a failure the end marker is not added and the file on disk stays as it was.
    if (m_rtfOpen && !failed()) {
        m_rtf.append(RtfReportEnd);
        flushRtf();
    }
    m_rtfOpen = false;
    return closeReportText() && !failed();
}

bool ReportOutput::flushRtf() {
    if (failed()) return false; // the report has stopped: the rich file is left as it was
    std::string error = writeFileAtomic(rtfPath(), m_rtf);
    if (error.empty()) return true;
    m_error = std::string(ReportRtfFileName) + ": " + error;
    return false;
}

bool ReportOutput::finishReport(Prompter& prompter) {
    closeAll();
    if (!failed()) return true;
    prompter.message(failureMessage(), "Report not finished", Icon::Exclamation);
    return false;
}

std::string ReportOutput::failureMessage() const {
    std::string::size_type colon = m_error.find(": ");
    // An error without ": " is shown whole on one line. "Screen.Txt: disk full" becomes "Can't
    // save file Screen.Txt", a line break, "disk full".
    if (colon == std::string::npos) return "Can't save file " + m_error;
    return "Can't save file " + m_error.substr(0, colon) + "\n" + m_error.substr(colon + 2);
}

void ReportOutput::StartRtfCopy() {
    SetSegmentColors(false);
    OpenRtf();
    writeSegmentPrefix(SegmentColor::DarkRed);
}

bool ReportOutput::FinishRtfCopy() {
    // Appending first and testing the flag after lets CloseRtf run even when the append failed.
    bool appended = AppendTextToRtf();
    return CloseRtf() && appended;
}

void ReportOutput::beginPrintMenuReport() {
    StartRtfCopy();
    OpenReportText();
}

void ReportOutput::PrintLeagueHeading(const LeagueConstants& c, std::string_view dateBowled,
                                      std::string_view versionStr) {
    tolvane::PrintLeagueHeading(m_text, c, dateBowled, versionStr);
}

bool ReportOutput::PrintHeadingSegment(const LeagueConstants& c, std::string_view dateBowled,
                                       std::string_view versionStr) {
    // The prefix must come before OpenReportText, which writes out any earlier text without
    // copying it into the rich file.
    writeSegmentPrefix(SegmentColor::Red);
    OpenReportText();
    PrintLeagueHeading(c, dateBowled, versionStr);
    return AppendTextToRtf();
}

void ReportOutput::closeAll() {
    if (m_rtfOpen) {
        // No end marker is added here, so a cancelled report leaves the rich file unfinished.
        flushRtf();
        m_rtfOpen = false;
    }
    (void)closeReportText(); // a failure is kept in lastError()
}

} // namespace tolvane
