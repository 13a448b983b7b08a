/*
 * Parses help index text into numbered topics and looks them up by number or by keyword. parse
 * splits the text into lines and each line into '|' fields, trims them, and skips lines it cannot
 * use. find scans the topics in order. search collects the matching titles and keywords and sorts
 * them case-insensitively.
 */
#include "session/HelpIndex.h"

#include <algorithm>

#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

namespace {

std::vector<std::string> split(std::string_view text, char sep) {
    std::vector<std::string> out;
    for (std::size_t start = 0;;) {
        // When no separator is left, at is npos and substr takes the rest of the text. A trailing
        // separator therefore yields an empty last field, and "a||b" gives "a", "", "b".
        std::size_t at = text.find(sep, start);
        out.push_back(TrimName(text.substr(start, at - start)));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return out;
}

bool containsIgnoreCase(std::string_view text, std::string_view key) {
    return toUpper(text).find(toUpper(key)) != std::string::npos;
}

} // namespace

HelpIndex HelpIndex::parse(std::string_view text) {
    HelpIndex index;
    for (const std::string& raw : split(text, '\n')) {
        std::string line = TrimName(raw);
        // A line ending in a carriage return loses it, so text with Windows line endings parses
        // the same.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        std::vector<std::string> fields = split(line, '|');
        if (fields.size() < 3) continue;
        // A first field that Val reads as zero or below is skipped, so "abc|x|y" adds no topic.
        int number = static_cast<int>(Val(fields[0]));
        if (number <= 0) continue;
        HelpTopic topic;
        topic.number = number;
        // A "-" in the file field leaves file empty, which marks the topic as not yet written.
        topic.file = fields[1] == "-" ? "" : fields[1];
        topic.title = fields[2];
        // Keywords are split on commas and empty ones are dropped: "pins, ,score" gives "pins" and
        // "score".
        if (fields.size() > 3)
            for (std::string& k : split(fields[3], ','))
                if (!k.empty()) topic.keywords.push_back(std::move(k));
        index.m_topics.push_back(std::move(topic));
    }
    return index;
}

const HelpTopic* HelpIndex::find(int number) const {
    for (const HelpTopic& t : m_topics)
        if (t.number == number) return &t;
    return nullptr;
}

std::vector<HelpKeyword> HelpIndex::search(std::string_view key) const {
    std::vector<HelpKeyword> out;
    for (const HelpTopic& t : m_topics) {
        // A title and several keywords of one topic can all match, so one topic may appear more
        // than once. An empty key matches every title and keyword.
        if (containsIgnoreCase(t.title, key)) out.push_back({t.title, t.number});
        for (const std::string& k : t.keywords)
            if (containsIgnoreCase(k, key)) out.push_back({k, t.number});
    }
    // The sort is stable, so entries that are equal once upper-cased keep their index order.
    std::stable_sort(out.begin(), out.end(), [](const HelpKeyword& a, const HelpKeyword& b) {
        return toUpper(a.keyword) < toUpper(b.keyword);
    });
    return out;
}

std::string unwrittenTopicHtml(int number, std::string_view title) {
    // The title is HTML-escaped, and the number appears only when the title is empty.
    std::string heading =
        title.empty() ? "Help topic " + std::to_string(number) : escapeHtml(title);
    return "<html><body><h2>" + heading +
           "</h2><p>This help topic has not been written yet.</p></body></html>";
}

} // namespace tolvane
