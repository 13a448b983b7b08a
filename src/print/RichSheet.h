#pragma once
// A rich report assembled in memory, segment by segment, exactly as ReportOutput writes
// "Screen.Rtf": each segment is a colour prefix followed by its lines as paragraphs. Builders that
// must not touch the league folder (previews, the command line, tests) write here; the finished
// body is then written to the report files in one step (writeRichSheet). The sheet's text form
// (richSheetText) needs the rich-text reader and is in reports/RichSheet.h.

#include <string>
#include <string_view>

#include "print/ReportOutput.h"

namespace tolvane {

class RichSheet {
public:
    explicit RichSheet(bool colored = true) : m_colored(colored) {}

    bool colored() const { return m_colored; }
    // A colour prefix alone (an empty paragraph of that colour when nothing follows).
    void prefix(SegmentColor color) { m_body += segmentPrefix(color, m_colored); }
    // Lines as paragraphs without a prefix of their own: " " + first line, then "\par " + " " +
    // each further line. Nothing for an empty text.
    void lines(std::string_view text) { m_body += rtfSegmentBody(text); }
    // A prefix and the lines: one segment.
    void segment(SegmentColor color, std::string_view text) {
        prefix(color);
        lines(text);
    }
    // Rich text as it is.
    void raw(std::string_view rtf) { m_body += rtf; }

    // What goes between the file's colour table and its end.
    const std::string& body() const { return m_body; }
    // The whole file: header, colour table, body, end.
    std::string rtf() const;

private:
    bool m_colored;
    std::string m_body;
};

// Writes the sheet to "Screen.Rtf" through the report channel (what the report window shows).
// False when a write failed; `out.lastError()` says why.
[[nodiscard]] bool writeRichSheet(ReportOutput& out, const RichSheet& sheet);

} // namespace tolvane
