/*
 * Parses an old week file into an OldWeek. readOldWeekFile splits off the first line for the date
 * and version text, then hands the rest to a NumberStream. The stream returns the numbers in order
 * and counts line ends, so every failure can name the line where reading stopped. Header counts
 * are checked before they size the team, bowler and sub vectors, and the high-score table is read
 * last. oldWeekMessage turns a failure into a sentence for the user.
 */
#include "converter/OldWeekFile.h"

#include <charconv>
#include <cmath>

#include "store/Text.h"
#include "store/WeekFile.h"
#include "store/WeekState.h"

namespace tolvane::upvane {

namespace {

// Hands out the items of the number stream with the line each came from.
class NumberStream {
public:
    NumberStream(std::string_view bytes, int firstLine) : m_bytes(bytes), m_line(firstLine) {}

    int line() const { return m_line; }

    // The next number; an error names what was being read.
    std::optional<float> next(std::string& error) {
        // Separators are skipped before an item is taken, so after a failure line() names the line
        // that holds the bad or missing item, not the line before it.
        skipSeparators();
        if (m_pos >= m_bytes.size()) {
            error = "the file ends early";
            return std::nullopt;
        }
        std::size_t start = m_pos;
        // An item runs to the next separator. "3,4" gives two items, while "3x" is a single item
        // that fails as a whole.
        while (m_pos < m_bytes.size() && !isSeparator(m_bytes[m_pos]))
            ++m_pos;
        std::string_view item = m_bytes.substr(start, m_pos - start);
        // from_chars does not accept a leading '+', so it is dropped here. The error message still
        // quotes the item as it was written.
        if (!item.empty() && item.front() == '+') item.remove_prefix(1);
        float value = 0;
        auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
        // The whole item must parse. "12abc" stops at 12 and fails the end check, and "inf" or
        // "nan" parse but are refused as not finite.
        if (ec != std::errc() || end != item.data() + item.size() || !std::isfinite(value)) {
            error = "\"" + std::string(m_bytes.substr(start, m_pos - start)) + "\" is not a number";
            return std::nullopt;
        }
        return value;
    }

private:
    static bool isSeparator(char c) {
        return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
    }
    void skipSeparators() {
        while (m_pos < m_bytes.size() && isSeparator(m_bytes[m_pos])) {
            // Only '\n' advances the line count, so a "\r\n" ending counts as one line.
            if (m_bytes[m_pos] == '\n') ++m_line;
            ++m_pos;
        }
    }
    std::string_view m_bytes;
    std::size_t m_pos = 0;
    int m_line;
};

// After TrimName, one pair of surrounding double quotes is removed, so "\"abc\"" becomes abc. A
// lone '"' is kept, because the size must be at least 2.
std::string unquote(std::string s) {
    s = TrimName(s);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return s;
}

// True only for a whole number within [lo, hi]. 3.5 fails the floor test, and NaN fails every
// comparison.
bool wholeIn(float v, int lo, int hi) {
    return v == std::floor(v) && v >= static_cast<float>(lo) && v <= static_cast<float>(hi);
}

} // namespace

OldWeekResult readOldWeekFile(std::string_view bytes) {
    OldWeekResult result;
    // Records the error and clears week, so a returned result never holds both. The caller returns
    // the copy this lambda gives back.
    auto fail = [&result](int line, std::string what) {
        result.error = OldWeekError{line, std::move(what)};
        result.week.reset();
        return result;
    };

    OldWeek week;
    std::size_t lineEnd = bytes.find('\n');
    std::string_view first = bytes.substr(0, lineEnd);
    if (!first.empty() && first.back() == '\r') first.remove_suffix(1);
    // Without a comma the whole line becomes the date (cut to 10 characters) and VersionText stays
    // empty.
    std::size_t comma = first.find(',');
    week.DateBowled = unquote(std::string(first.substr(0, comma)));
    if (week.DateBowled.size() > 10) week.DateBowled.resize(10);
    if (comma != std::string_view::npos)
        week.VersionText = unquote(std::string(first.substr(comma + 1)));
    week.Version = versionValue(week.VersionText);
    if (lineEnd == std::string_view::npos) return fail(1, "the file ends after its first line");

    NumberStream in(bytes.substr(lineEnd + 1), 2);
    std::string why;
    auto readLine = [&](OldLine& line) {
        for (float& v : line) {
            auto n = in.next(why);
            if (!n) return false;
            v = *n;
        }
        return true;
    };

    // Header is indexed from 1 so that indexes match the old positions; [0] is never written.
    for (int pos = 1; pos <= OldHeaderNumbers; ++pos) {
        auto n = in.next(why);
        if (!n) return fail(in.line(), "header number " + std::to_string(pos) + ": " + why);
        week.Header[static_cast<std::size_t>(pos)] = *n;
    }
    // The team, position and sub counts are checked here because they size the resize calls below;
    // this keeps those sizes whole and non-negative.
    if (!wholeIn(week.Header[1], 0, MaxTeams))
        return fail(2, "the number of teams is not a whole number from 0 to " +
                           std::to_string(MaxTeams));
    if (!wholeIn(week.Header[2], 0, MaxPositions))
        return fail(2, "the number of bowlers per team is not a whole number from 0 to " +
                           std::to_string(MaxPositions));
    if (!wholeIn(week.Header[3], 0, MaxSubs))
        return fail(2, "the number of subs is not a whole number from 0 to " +
                           std::to_string(MaxSubs));

    // Header[6] gets the same bound as the position count but sizes nothing.
    if (!wholeIn(week.Header[6], 0, MaxPositions))
        return fail(2, "the number of bowlers bowling is not a whole number from 0 to " +
                           std::to_string(MaxPositions));

    week.Teams.resize(static_cast<std::size_t>(week.numTeams()));
    for (int t = 1; t <= week.numTeams(); ++t)
        if (!readLine(week.Teams[static_cast<std::size_t>(t - 1)]))
            return fail(in.line(), "team " + std::to_string(t) + ": " + why);
    // Bowlers are stored team by team. With 4 positions, team 2 position 3 sits at (2-1)*4 + (3-1)
    // = 6, the same index OldWeek::bowler computes.
    week.Bowlers.resize(static_cast<std::size_t>(week.numTeams() * week.positions()));
    for (int t = 1; t <= week.numTeams(); ++t)
        for (int p = 1; p <= week.positions(); ++p)
            if (!readLine(
                    week.Bowlers[static_cast<std::size_t>((t - 1) * week.positions() + (p - 1))]))
                return fail(in.line(), "team " + std::to_string(t) + " position " +
                                           std::to_string(p) + ": " + why);
    week.Subs.resize(static_cast<std::size_t>(week.numSubs()));
    for (int s = 1; s <= week.numSubs(); ++s)
        if (!readLine(week.Subs[static_cast<std::size_t>(s - 1)]))
            return fail(in.line(), "sub " + std::to_string(s) + ": " + why);
    // Reads 20 categories of 12 pairs, 480 numbers in all. A score is read only when its record
    // number was, so the first missing item is the one reported.
    for (int c = 0; c < 20; ++c) {
        for (int k = 0; k < 12; ++k) {
            auto recNo = in.next(why);
            std::optional<float> score;
            if (recNo) score = in.next(why);
            if (!recNo || !score)
                return fail(in.line(), "high-score category " + std::to_string(c + 1) + ": " + why);
            // Both numbers must be whole and fit in 16 bits before they are cast to int.
            if (!wholeIn(*recNo, -32768, 32767) || !wholeIn(*score, -32768, 32767))
                return fail(in.line(), "high-score category " + std::to_string(c + 1) +
                                           ": an entry is not a whole number");
            week.HighTable[c][k] = {static_cast<int>(*recNo), static_cast<int>(*score)};
        }
    }
    // Anything after the high-score table is left unread.
    result.week = std::move(week);
    return result;
}

std::string oldWeekMessage(std::string_view fileName, const OldWeekError& error) {
    return "The week file " + std::string(fileName) + " could not be read (line " +
           std::to_string(error.line) + ": " + error.what + ").";
}

} // namespace tolvane::upvane
