/*
 * Tests HelpIndex, which parses a text index with one topic per line as
 * number|file|title|keywords. It can look a topic up by number and search keywords and titles
 * without regard to case. The second test loads the index staged under the build's share folder
 * and checks that each page it names exists.
 */
#include <gtest/gtest.h>

#include "session/HelpIndex.h"
#include "store/LeagueFolder.h"

using namespace tolvane;

TEST(HelpIndex, ParsesTopicsAndSearchesKeywords) {
    // The # line, the line without fields and the line numbered 0 are dropped, and a CRLF ending
    // is accepted, which leaves three topics.
    HelpIndex index = HelpIndex::parse("# number|file|title|keywords\n"
                                       "1|contents.html|Tolvane Help|contents\r\n"
                                       "4810|loaddata.html|Load Data|week file, open, load\n"
                                       "500|-|Delete Files|delete\n"
                                       "bad line\n"
                                       "0|x.html|no number|\n");
    ASSERT_EQ(index.topics().size(), 3u);
    EXPECT_EQ(index.find(4810)->file, "loaddata.html");
    // A file of "-" is stored as empty, marking a topic whose page is not written.
    EXPECT_EQ(index.find(500)->file, "");
    EXPECT_EQ(index.find(10970), nullptr);
    // "LOAD" matches the keyword "load" and the title "Load Data", but not the other keywords of
    // that topic.
    std::vector<HelpKeyword> found = index.search("LOAD");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].keyword, "load");
    EXPECT_EQ(found[1].keyword, "Load Data");
    EXPECT_EQ(found[1].topic, 4810);
    // An empty search returns everything: 2 entries for topic 1, 4 for topic 4810 (three keywords
    // and a title) and 2 for topic 500, making 8.
    EXPECT_EQ(index.search("").size(), 8u);
    // The title is HTML-escaped in the placeholder page.
    EXPECT_NE(unwrittenTopicHtml(500, "Delete <Files>").find("Delete &lt;Files&gt;"),
              std::string::npos);
}

// Every topic the shipped index says is written is there to open, and every window the program
// has today opens a written topic.
TEST(HelpIndex, ShippedTopicsAreAllInstalled) {
    fs::path help = fs::path(TOLVANE_SHARE_DIR) / "help";
    auto text = readWholeFile(help / "topics.txt");
    ASSERT_TRUE(text);
    HelpIndex index = HelpIndex::parse(*text);
    for (const HelpTopic& topic : index.topics()) {
        if (!topic.file.empty()) {
            EXPECT_TRUE(fs::exists(help / topic.file)) << topic.file;
        }
    }
    // These are the topic numbers that program windows open; each must have a page.
    for (int written : {1, 10930, 10970, 4810, 10960, 10780, 10800, 780, 520, 530})
        EXPECT_NE(index.find(written)->file, "") << written;
}
