#pragma once
// The two report files of the league folder and the procedures every report writes them with.
//
// A plain report writes its lines to "Screen.Txt" (OpenReportText, text(), closeReportText). A rich
// report is assembled segment by segment into "Screen.Rtf": each segment's colour prefix goes to
// the rich file, its lines are written as text and then copied over as rich-text paragraphs
// (AppendTextToRtf). Report files are whole-file writes: each is written atomically when its
// channel is closed (the rich file also once when it is opened, so that it exists while a report
// runs).
//
// The rich file copies the lines this output has just written, never what "Screen.Txt" held
// before. A failed write stops the report: every later step does nothing and returns false, and
// the caller shows failureMessage() instead of the report.

#include <array>
#include <string>
#include <string_view>

#include "print/ReportText.h"
#include "session/Prompter.h"
#include "store/LeagueConstants.h"
#include "store/LeagueFolder.h"

namespace tolvane {

inline constexpr std::string_view ReportTextFileName = "Screen.Txt";
inline constexpr std::string_view ReportRtfFileName = "Screen.Rtf";

enum class SegmentColor { Black, Blue, Red, DarkRed, Green };

// The header of "Screen.Rtf" (ended by CR LF) and its colour table (no line end).
inline constexpr std::string_view RtfReportHeader =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans "
    "Serif;}{\\f1\\froman\\fcharset2 "
    "Symbol;}{\\f2\\fmodern Courier New;}{\\f3\\fmodern Courier New;}}\r\n";
inline constexpr std::string_view RtfReportColorTable =
    "{\\colortbl\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green0\\blue0;"
    "\\red128\\green0\\blue0;\\red0\\green128\\blue0;}";
inline constexpr std::string_view RtfReportEnd = "\\par }\r\n";

// The prefix that starts a segment of the given colour; all black unless `colored`.
std::string segmentPrefix(SegmentColor color, bool colored);

// One report line as it is copied into the rich file: the characters RTF gives a meaning to
// (backslash and braces) are escaped, bytes above 127 written as \'hh, so the text shows unchanged.
std::string escapeRtfText(std::string_view line);

// The paragraphs of a segment: " " + first line, then "\par " + " " + each further line, every
// one followed by CR LF.
std::string rtfSegmentBody(std::string_view text);

class ReportOutput {
public:
    explicit ReportOutput(fs::path leagueFolder);
    // Closes whatever is still open (a text file that was opened but never written to is left
    // alone). Close the files (closeAll) before the report is shown: the report window saves them
    // back when it closes.
    ~ReportOutput();
    ReportOutput(const ReportOutput&) = delete;
    ReportOutput& operator=(const ReportOutput&) = delete;

    fs::path textPath() const;
    fs::path rtfPath() const;

    // --- the text channel ("Screen.Txt")
    // Closes the text channel and starts "Screen.Txt" empty.
    void OpenReportText();
    // The lines of the open text file.
    LinePrinter& text() { return m_text; }
    // Writes "Screen.Txt" and closes the channel; false when the file could not be written.
    [[nodiscard]] bool closeReportText();
    bool textOpen() const { return m_textOpen; }

    // --- the rich channel ("Screen.Rtf")
    // Sets the five segment prefixes coloured (true) or all black (false).
    void SetSegmentColors(bool colored) { m_colored = colored; }
    bool colored() const { return m_colored; }
    std::string prefix(SegmentColor color) const { return segmentPrefix(color, m_colored); }
    // Starts "Screen.Rtf" with the header and the colour table.
    void OpenRtf();
    // Raw rich text, such as a segment prefix.
    void writeRtf(std::string_view raw);
    void writeSegmentPrefix(SegmentColor color) { writeRtf(prefix(color)); }
    // Closes "Screen.Txt" and appends the lines just written to it to the rich file. False when
    // the text file could not be written (or an earlier step failed): the report stops.
    [[nodiscard]] bool AppendTextToRtf();
    // Ends the rich file and closes every open report file. False when any write of the report
    // failed: the report is not to be shown.
    [[nodiscard]] bool CloseRtf();
    bool rtfOpen() const { return m_rtfOpen; }

    // SetSegmentColors(false), OpenRtf, the dark-red prefix: a rich copy of a text report.
    void StartRtfCopy();
    // AppendTextToRtf, CloseRtf; false when a write failed.
    [[nodiscard]] bool FinishRtfCopy();
    // What the main window's Print menu does before it dispatches any report: StartRtfCopy and
    // OpenReportText, so "Screen.Rtf" exists, possibly unfinished, whenever a report runs.
    void beginPrintMenuReport();

    // The heading block into the text file.
    void PrintLeagueHeading(const LeagueConstants& c, std::string_view dateBowled,
                            std::string_view versionStr);
    // The red prefix, a fresh text file with the heading, appended to the rich file. False when a
    // write failed.
    [[nodiscard]] bool PrintHeadingSegment(const LeagueConstants& c, std::string_view dateBowled,
                                           std::string_view versionStr);

    // Writes and closes both files (what a cancelled report does before it stops).
    void closeAll();

    // The last step before a report is shown: closes both files; when a write of the report
    // failed, tells the user which file and why, and returns false (the report is not shown).
    [[nodiscard]] bool finishReport(Prompter& prompter);

    // Why the last write failed; empty when every write succeeded.
    const std::string& lastError() const { return m_error; }
    // Whether a write of this report failed (the report has stopped).
    bool failed() const { return !m_error.empty(); }
    // What the user is told when a write failed: "Can't save file " and the file, then the reason.
    std::string failureMessage() const;

private:
    bool flushRtf();

    fs::path m_folder;
    LinePrinter m_text;
    bool m_textOpen = false;
    std::string m_written; // the text last written to "Screen.Txt", not yet copied to the rich file
    std::string m_rtf;
    bool m_rtfOpen = false;
    bool m_colored = false;
    std::string m_error;
};

} // namespace tolvane
