// The table of help-topic numbers against the help index and pages the build stages.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "session/HelpIndex.h"
#include "session/HelpTopics.h"

using namespace tolvane;

namespace {

// TOLVANE_SHARE_DIR comes from the build, so these tests read the help files the build staged.
const std::filesystem::path HelpFolder = std::filesystem::path(TOLVANE_SHARE_DIR) / "help";

// Reading in binary hands CRLF endings to parse unchanged. A missing file gives an empty index,
// which the first test catches.
HelpIndex stagedIndex() {
    std::ifstream in(HelpFolder / "topics.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return HelpIndex::parse(text.str());
}

} // namespace

TEST(HelpTopics, EveryTopicAWindowOpensIsWritten) {
    HelpIndex index = stagedIndex();
    ASSERT_FALSE(index.topics().empty()) << HelpFolder;
    std::set<int> numbers;
    std::set<std::string_view> names;
    for (const HelpTopicEntry& e : HelpTopicTable) {
        SCOPED_TRACE(std::string(e.name));
        // insert returns false in second when the number is already in the set, which flags a
        // table entry reused.
        EXPECT_TRUE(numbers.insert(helpTopicNumber(e.topic)).second) << "number used twice";
        EXPECT_TRUE(names.insert(e.name).second) << "name used twice";
        const HelpTopic* t = index.find(helpTopicNumber(e.topic));
        ASSERT_NE(t, nullptr) << "topic " << helpTopicNumber(e.topic) << " is not in topics.txt";
        // A window never opens a page that says it has not been written.
        EXPECT_FALSE(t->file.empty()) << "topic " << t->number << " has no page";
    }
    // The Contents entry must agree with HelpContentsTopic.
    EXPECT_EQ(helpTopicNumber(HelpTopicNo::Contents), HelpContentsTopic);
}

TEST(HelpTopics, EveryWrittenTopicHasItsPageStaged) {
    HelpIndex index = stagedIndex();
    std::set<int> numbers;
    for (const HelpTopic& t : index.topics()) {
        SCOPED_TRACE(t.number);
        EXPECT_TRUE(numbers.insert(t.number).second) << "topic listed twice";
        // A topic with an empty file is unwritten and has no page to look for.
        if (!t.file.empty()) {
            EXPECT_TRUE(std::filesystem::is_regular_file(HelpFolder / t.file)) << t.file;
        }
    }
}
