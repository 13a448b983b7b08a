#pragma once
// The help topics: an index of numbered topics (the numbers every window's "&Help" button
// uses), each with an HTML file, a title and keywords for the search.
//
// Index file, one topic a line, '#' starts a comment:
//   number|file|title|keyword, keyword, ...
// A topic without a file ("-") has not been written yet.

#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

struct HelpTopic {
    int number = 0;
    std::string file; // empty when the topic is not written yet
    std::string title;
    std::vector<std::string> keywords;
};

struct HelpKeyword {
    std::string keyword;
    int topic = 0;
};

class HelpIndex {
public:
    // Lines that do not parse are skipped.
    static HelpIndex parse(std::string_view text);

    // The topics in index order (the contents).
    const std::vector<HelpTopic>& topics() const { return m_topics; }
    const HelpTopic* find(int number) const;
    // Keywords and titles containing `key` (any case), sorted; every keyword for an empty key.
    std::vector<HelpKeyword> search(std::string_view key) const;

private:
    std::vector<HelpTopic> m_topics;
};

// The topic the contents open on.
inline constexpr int HelpContentsTopic = 1;

// The page shown for a topic that has not been written yet.
std::string unwrittenTopicHtml(int number, std::string_view title);

} // namespace tolvane
