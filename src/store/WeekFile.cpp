#include "store/WeekFile.h"

#include <charconv>
#include <cmath>

#include "store/Numbers.h"
#include "store/RecordFile.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// Numbers separated by blanks, tabs, commas and line ends, with the line counted as we go.
class NumberStream {
public:
    explicit NumberStream(std::string_view text) : m_text(text) {}

    int line() const { return m_line; }
    std::size_t position() const { return m_pos; }
    void setPosition(std::size_t pos, int line) { m_pos = pos, m_line = line; }

    // The next number, or nothing at the end of the text or at a token that is not a number.
    std::optional<float> next() {
        skipSeparators();
        if (m_pos >= m_text.size()) {
            m_lastWasEnd = true;
            return std::nullopt;
        }
        // Nearly every token is a plain number that ends at a separator: parse it in place.
        // Anything else (a sign '+', a decimal comma, text) takes the careful way below.
        {
            const char* first = m_text.data() + m_pos;
            float v = 0;
            auto [end, ec] = std::from_chars(first, m_text.data() + m_text.size(), v);
            const std::size_t stop = static_cast<std::size_t>(end - m_text.data());
            const bool atSeparator = stop == m_text.size() || isSeparator(m_text[stop]);
            const bool decimalComma = end != first && stop + 1 < m_text.size() &&
                                      m_text[stop] == ',' && isDigit(m_text[stop - 1]) &&
                                      isDigit(m_text[stop + 1]);
            if (ec == std::errc{} && end != first && atSeparator && !decimalComma &&
                std::isfinite(v)) {
                m_pos = stop;
                m_lastWasEnd = false;
                m_decimalComma = false;
                m_lastToken = std::string_view(first, stop - (first - m_text.data()));
                return v;
            }
        }
        std::size_t start = m_pos;
        while (m_pos < m_text.size() && !isSeparator(m_text[m_pos]))
            ++m_pos;
        std::string_view token = m_text.substr(start, m_pos - start);
        m_lastWasEnd = false;
        m_lastToken = token;
        m_decimalComma = false;
        // A comma between two digits is a decimal comma ("12,5" written under other regional
        // settings), not a separator: read as two numbers it would shift every later one.
        if (m_pos + 1 < m_text.size() && m_text[m_pos] == ',' && !token.empty() &&
            isDigit(token.back()) && isDigit(m_text[m_pos + 1])) {
            std::size_t end = m_pos + 1;
            while (end < m_text.size() && !isSeparator(m_text[end]))
                ++end;
            m_lastToken = m_text.substr(start, end - start);
            m_decimalComma = true;
            return std::nullopt;
        }
        return parse(token);
    }

    // Skips what is left of the current line, its line end included.
    void skipRestOfLine() {
        while (m_pos < m_text.size() && m_text[m_pos] != '\n')
            ++m_pos;
        if (m_pos < m_text.size()) {
            ++m_pos;
            ++m_line;
        }
    }

    std::string describeFailure() const {
        if (m_lastWasEnd) return "the file ends too early";
        if (m_decimalComma)
            return "\"" + std::string(m_lastToken) +
                   "\" has a decimal comma; numbers must use a point";
        return "\"" + std::string(m_lastToken) + "\" is not a number";
    }

private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isSeparator(char c) {
        return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n';
    }
    void skipSeparators() {
        while (m_pos < m_text.size() && isSeparator(m_text[m_pos])) {
            if (m_text[m_pos] == '\n') ++m_line;
            ++m_pos;
        }
    }
    static std::optional<float> parse(std::string_view token) {
        if (!token.empty() && token[0] == '+') token.remove_prefix(1);
        float v = 0;
        auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
        if (ec != std::errc{} || end != token.data() + token.size() || !std::isfinite(v))
            return std::nullopt;
        return v;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_line = 1;
    bool m_lastWasEnd = false;
    bool m_decimalComma = false;
    std::string_view m_lastToken; // the token that failed, for the message
};

// What is being read, for the message of a failed read. It is put into words only when reading
// fails: a full week has tens of thousands of numbers and nearly every read succeeds.
// "bowler 3 of team 7": text, first, join, second, each part there when set.
struct What {
    const char* text;
    int first = 0;
    const char* join = nullptr;
    int second = 0;

    std::string str() const {
        std::string out = text;
        if (first) out += " " + std::to_string(first);
        if (join) out += join + std::to_string(second);
        return out;
    }
};

struct Reader {
    NumberStream& in;
    std::optional<WeekReadError> error;

    bool number(float& out, const What& what) {
        if (error) return false;
        auto v = in.next();
        if (!v) {
            error = WeekReadError{in.line(), what.str() + ": " + in.describeFailure()};
            return false;
        }
        out = *v;
        return true;
    }
    // A number stored in a 16-bit Integer (rounded as the store rounds), within [lo, hi].
    bool integer(int& out, const What& what, int lo = -32768, int hi = 32767) {
        float v;
        if (!number(v, what)) return false;
        float r = roundHalfEven(v);
        if (r < lo || r > hi) {
            error = WeekReadError{in.line(), what.str() + " is " + numberDigits(v) + ", outside " +
                                                 std::to_string(lo) + ".." + std::to_string(hi)};
            return false;
        }
        out = static_cast<int>(r);
        return true;
    }
    // One team, bowler or sub line. Element 0 is the record number, the line's identity: it must
    // be a whole number that a record file can hold, or every later use of it goes astray.
    bool line(float* elements, const What& what, bool keepLineup) {
        for (int e = 0; e < LineElements; ++e) {
            float v;
            if (!number(v, what)) return false;
            if (e == 0 && !(v >= 0 && v <= MaxRecNo && v == std::trunc(v))) {
                error = WeekReadError{
                    in.line(), what.str() + ": the record number " + numberDigits(v) +
                                   " is not a whole number in 0.." + std::to_string(MaxRecNo)};
                return false;
            }
            if (keepLineup && (e == 1 || e == 2)) continue;
            elements[e] = v;
        }
        return true;
    }
};

} // namespace

float versionValue(std::string_view versionText) {
    std::string text(versionText);
    if (auto comma = text.find(','); comma != std::string::npos) text[comma] = '.';
    return static_cast<float>(Val(text));
}

WeekReadResult readWeekFile(std::string_view bytes, WeekState& week,
                            const WeekReadOptions& options) {
    // First line: "TV", the version, the date; commas separate the fields. A version written
    // with a decimal comma ("6,1.05") spreads over two fields, so the date is the last field and
    // the version everything between.
    std::size_t lineEnd = bytes.find('\n');
    std::string_view first = bytes.substr(0, lineEnd);
    if (!first.empty() && first.back() == '\r') first.remove_suffix(1);
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        std::size_t comma = first.find(',', start);
        fields.push_back(trimBlanks(first.substr(start, comma - start), " \t"));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (fields[0] != "TV") {
        WeekReadError e;
        e.line = 1;
        e.what = "the first field is not TV";
        e.notWeekFile = true;
        return {e};
    }
    WeekState w = week;
    w.DateBowled = fields.size() >= 3 ? fields.back() : "";
    w.VersionText = fields.size() >= 2 ? fields[1] : "";
    for (std::size_t i = 2; i + 1 < fields.size(); ++i)
        w.VersionText += "," + fields[i];

    NumberStream stream(bytes);
    if (lineEnd == std::string_view::npos)
        return {WeekReadError{1, "the file ends after its first line"}};
    stream.setPosition(lineEnd + 1, 2);
    Reader r{stream, std::nullopt};

    int* header[] = {&w.NumTeams,
                     &w.BowlersPerTeam,
                     &w.BowlersBowling,
                     &w.NumSubs,
                     &w.WeekNo,
                     &w.WeekNo2,
                     &w.StartLane,
                     &w.BowlerHcpHighAfter,
                     nullptr,
                     &w.LastColumnKind,
                     &w.ScoreSheetType,
                     &w.ScoreSheetFlags,
                     &w.ScoreSheetValue,
                     &w.ScoreSheetLines,
                     &w.TotalAverages,
                     &w.TotalHandicaps,
                     &w.AwardsAfterPosting,
                     &w.TeamHighsKind,
                     &w.DoubleSpaceTeams,
                     &w.TeamHcpHighAfter};
    for (int i = 0; i < 20; ++i) {
        int value = 0;
        bool ok = i == 0   ? r.integer(value, {"the number of teams"}, 0, MaxTeams)
                  : i == 1 ? r.integer(value, {"the number of positions per team"}, 0, MaxPositions)
                  : i == 2 ? r.integer(value, {"the number of bowlers bowling"}, 0, MaxPositions)
                  : i == 3 ? r.integer(value, {"the number of subs"}, 0, MaxSubs)
                           : r.integer(value, {"header value", i + 1});
        if (!ok) return {r.error};
        if (header[i]) *header[i] = value;
    }
    if (!r.number(w.PaymentsFilled, {"header value", 21}) ||
        !r.number(w.PotToday, {"header value", 22}) || !r.number(w.PotToDate, {"header value", 23}))
        return {r.error};
    for (int i = 24; i <= 77; ++i) {
        float ignored;
        if (!r.number(ignored, {"header value", i})) return {r.error};
    }
    stream.skipRestOfLine();
    if (w.ScoreSheetValue < 0 || w.ScoreSheetValue > 19) w.ScoreSheetValue = 0;

    auto step = [&options] {
        if (options.progress) options.progress();
    };
    for (int t = 1; t <= w.NumTeams; ++t) {
        if (!r.line(w.Teams[t].data(), {"team", t}, false)) return {r.error};
        step();
    }
    for (int t = 1; t <= w.NumTeams; ++t) {
        for (int p = 1; p <= w.BowlersPerTeam; ++p)
            if (!r.line(w.Bowlers(p, t).data(), {"bowler", p, " of team ", t}, options.keepLineup))
                return {r.error};
        step();
    }
    for (int s = 1; s <= w.NumSubs; ++s) {
        if (!r.line(w.Subs[s].data(), {"sub", s}, options.keepLineup)) return {r.error};
        step();
    }
    tolvane::HighTable highs;
    for (int c = 1; c <= HighTable::Categories; ++c) {
        for (int k = 1; k <= HighTable::Ranks; ++k) {
            const What what{"high-score list", c, ", place ", k};
            int recNo = 0, score = 0;
            if (!r.integer(recNo, what) || !r.integer(score, what)) return {r.error};
            highs.at(c, k) = {static_cast<std::int16_t>(recNo), static_cast<std::int16_t>(score)};
            step();
        }
    }
    if (!options.keepHighTable) w.HighTable = highs;

    // The comment: everything after the high table's last line. The writer ends the comment with
    // one line break of its own, which is taken off again so the text survives unchanged.
    stream.skipRestOfLine();
    std::string_view rest = bytes.substr(std::min(stream.position(), bytes.size()));
    if (rest.ends_with("\r\n"))
        rest.remove_suffix(2);
    else if (rest.ends_with("\n"))
        rest.remove_suffix(1);
    w.Comments = std::string(rest);

    week = std::move(w);
    return {};
}

void appendNumber(std::string& out, float v) {
    appendNumberText(out, v);
    out += ' ';
}

static void appendInt(std::string& out, int v) {
    appendNumber(out, static_cast<float>(v));
}

std::string writeWeekFile(const WeekState& w, std::string_view versionStr,
                          const std::function<void()>& progress) {
    auto step = [&progress] {
        if (progress) progress();
    };
    std::string out;
    out.reserve(64 + 1100 * 400);
    out += "TV , ";
    out += versionStr;
    out += " , ";
    out += w.DateBowled;
    out += "\r\n";

    const int header[] = {w.NumTeams,
                          w.BowlersPerTeam,
                          w.BowlersBowling,
                          w.NumSubs,
                          w.WeekNo,
                          w.WeekNo2,
                          w.StartLane,
                          w.BowlerHcpHighAfter,
                          0,
                          w.LastColumnKind,
                          w.ScoreSheetType,
                          w.ScoreSheetFlags,
                          w.ScoreSheetValue,
                          w.ScoreSheetLines,
                          w.TotalAverages,
                          w.TotalHandicaps,
                          w.AwardsAfterPosting,
                          w.TeamHighsKind,
                          w.DoubleSpaceTeams,
                          w.TeamHcpHighAfter};
    for (int v : header)
        appendInt(out, v);
    appendNumber(out, w.PaymentsFilled);
    appendNumber(out, w.PotToday);
    appendNumber(out, w.PotToDate);
    // Reserved positions 24..80: zero but for the markers 1..5 at 30, 43, 56, 68 and 80.
    for (int pos = 24; pos <= 80; ++pos) {
        int marker = pos == 30   ? 1
                     : pos == 43 ? 2
                     : pos == 56 ? 3
                     : pos == 68 ? 4
                     : pos == 80 ? 5
                                 : 0;
        appendInt(out, marker);
    }
    out += "\r\n";

    auto appendLine = [&out](const std::array<float, LineElements>& line) {
        for (float v : line)
            appendNumber(out, v);
        out += "\r\n";
    };
    for (int t = 1; t <= w.NumTeams; ++t) {
        appendLine(w.Teams[t]);
        step();
    }
    for (int t = 1; t <= w.NumTeams; ++t) {
        for (int p = 1; p <= w.BowlersPerTeam; ++p)
            appendLine(w.Bowlers(p, t));
        step();
    }
    for (int s = 1; s <= w.NumSubs; ++s) {
        appendLine(w.Subs[s]);
        step();
    }
    for (int c = 1; c <= HighTable::Categories; ++c) {
        for (int k = 1; k <= HighTable::Ranks; ++k) {
            appendInt(out, w.HighTable.at(c, k).recNo);
            appendInt(out, w.HighTable.at(c, k).score);
            step();
        }
        out += "\r\n";
    }
    out += w.Comments;
    out += "\r\n";
    return out;
}

std::string weekReadMessage(std::string_view fileName, const WeekReadError& error) {
    if (error.notWeekFile)
        return "This file cannot be loaded, it needs to be converted to Tolvane format";
    return "The week file " + std::string(fileName) + " is damaged and was not loaded.\r\n" +
           "Reading stopped at line " + std::to_string(error.line) + ": " + error.what + ".";
}

} // namespace tolvane
