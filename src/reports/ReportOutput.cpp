/*
 * Builds a report's two files in the league folder. Plain text is gathered in memory and written
 * as the text file when it closes. The rich file is built in memory as a header and colour table,
 * then segments, then an end, and the whole of it is written each time it is flushed. A segment's
 * lines reach the rich file by closing the text file and reading it back, so text must be closed
 * before it is appended. A failed write records the file name and reason in m_error, and the steps
 * after it still run.
 */
#include "reports/ReportOutput.h"

#include "reports/LeagueHeading.h"

namespace tolvane {

// A segment opens a new paragraph in font 2, 10 points (the size is given in half-points), bold,
// in colour-table entry `color`; when not colored it takes entry 0, the default colour.
std::string segmentPrefix(SegmentColor color, bool colored) {
    int index = colored ? static_cast<int>(color) : 0;
    return "\\par \\plain\\f2\\fs20\\cf" + std::to_string(index) + "\\b ";
}

std::string escapeRtfText(std::string_view line) {
    // Backslash and braces are rich-text control characters, so each gets a backslash before it.
    // Other bytes below 32 or above 127 become \'hh with two lowercase hex digits, so byte 0xE9
    // gives \'e9.
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(line.size());
    for (char ch : line) {
        auto b = static_cast<unsigned char>(ch);
        if (ch == '\\' || ch == '{' || ch == '}') {
            out += '\\';
            out += ch;
        } else if (ch == '\t') {
            // The blank ends the control word and is not shown.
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

// Lines are joined by \par, so three lines give two paragraph ends, and the segment prefix
// supplies the one before the first line. Each line gets the leading blank a rich report begins
// its paragraphs with. CR LF only breaks the file's lines, since rich text ignores it.
std::string rtfSegmentBody(std::string_view text) {
    std::string out;
    bool first = true;
    for (const std::string& line : splitLines(text)) {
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
    closeAll();
}

fs::path ReportOutput::textPath() const {
    return findInFolder(m_folder, ReportTextFileName);
}
fs::path ReportOutput::rtfPath() const {
    return findInFolder(m_folder, ReportRtfFileName);
}

void ReportOutput::OpenReportText() {
    if (m_textOpen) closeReportText();
    m_text.clear();
    m_textOpen = true;
}

// The flag is cleared before writing, so a failed write is not repeated by later closes. Closing
// when nothing is open succeeds at once.
bool ReportOutput::closeReportText() {
    if (!m_textOpen) return true;
    m_textOpen = false;
    std::string error = writeFileAtomic(textPath(), m_text.text());
    if (!error.empty()) {
        m_error = "Screen.Txt: " + error;
        return false;
    }
    return true;
}

// The rich text restarts from the header and colour table, dropping earlier content. It is written
// at once, so the file exists before the first segment.
void ReportOutput::OpenRtf() {
    m_rtf.assign(RtfReportHeader);
    m_rtf.append(RtfReportColorTable);
    m_rtfOpen = true;
    flushRtf();
}

void ReportOutput::writeRtf(std::string_view raw) {
    if (m_rtfOpen) m_rtf.append(raw);
}

// If the text was not open, whatever the text file already holds is appended. Nothing is appended
// when the file cannot be read or the rich file is closed.
void ReportOutput::AppendTextToRtf() {
    closeReportText();
    auto text = readWholeFile(textPath());
    if (m_rtfOpen && text) m_rtf.append(rtfSegmentBody(*text));
}

void ReportOutput::CloseRtf() {
    if (m_rtfOpen) {
        m_rtf.append(RtfReportEnd);
        flushRtf();
        m_rtfOpen = false;
    }
    closeReportText();
}

// The whole buffer is written each time, replacing the file.
bool ReportOutput::flushRtf() {
    std::string error = writeFileAtomic(rtfPath(), m_rtf);
    if (error.empty()) return true;
    m_error = "Screen.Rtf: " + error;
    return false;
}

void ReportOutput::StartRtfCopy() {
    SetSegmentColors(false);
    OpenRtf();
    writeSegmentPrefix(SegmentColor::DarkRed);
}

void ReportOutput::FinishRtfCopy() {
    AppendTextToRtf();
    CloseRtf();
}

// The text opens after the first segment's prefix, so the report's own lines land in that segment.
void ReportOutput::beginPrintMenuReport() {
    StartRtfCopy();
    OpenReportText();
}

void ReportOutput::PrintLeagueHeading(const LeagueConstants& c, std::string_view dateBowled,
                                      std::string_view versionStr) {
    tolvane::PrintLeagueHeading(m_text, c, dateBowled, versionStr);
}

void ReportOutput::PrintHeadingSegment(const LeagueConstants& c, std::string_view dateBowled,
                                       std::string_view versionStr) {
    writeSegmentPrefix(SegmentColor::Red);
    OpenReportText();
    PrintLeagueHeading(c, dateBowled, versionStr);
    AppendTextToRtf();
}

// Unlike CloseRtf, this adds no rich-text end: an unfinished report is written as it stands.
void ReportOutput::closeAll() {
    if (m_rtfOpen) {
        flushRtf();
        m_rtfOpen = false;
    }
    closeReportText();
}

} // namespace tolvane
