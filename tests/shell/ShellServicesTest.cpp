#include <gtest/gtest.h>

#include <sys/stat.h>

#include "session/Documents.h"
#include "session/HelpIndex.h"
#include "shell/ScreenSize.h"
#include "shell/StartUp.h"
#include "store/LeagueRecords.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;

TEST(StartUp, CommandLineGivesTheProgramFolder) {
    const fs::path start = "/srv/start", home = "/home/sec";
    EXPECT_EQ(programDirFromCommandLine({}, start, home), start);
    EXPECT_EQ(programDirFromCommandLine({"Local"}, start, home), home / "Tolvane");
    // Only the exact switch: "local" names a folder.
    EXPECT_EQ(programDirFromCommandLine({"local"}, start, home), start / "local");
    EXPECT_EQ(programDirFromCommandLine({"/data/leagues"}, start, home), "/data/leagues");
    EXPECT_EQ(programDirFromCommandLine({"leagues/../club"}, start, home), start / "club");
    EXPECT_EQ(alreadyRunningMessage("tolvane"), "tolvane already running ");
}

TEST(ScreenSize, ProposalAndAcceptedValues) {
    EXPECT_EQ(proposedShrinkValue(0), "96");
    EXPECT_EQ(proposedShrinkValue(19), "96");
    EXPECT_EQ(proposedShrinkValue(20), "20");
    EXPECT_EQ(proposedShrinkValue(96), "96");
    EXPECT_EQ(proposedShrinkValue(97), "96");
    const std::pair<const char*, std::optional<int>> answers[] = {
        {"100", 100},
        {"25", 25},
        {"50", 50},
        {"24", std::nullopt},
        {"101", std::nullopt},
        {"50.5", std::nullopt},
        {"50.", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"-60", std::nullopt},
    };
    for (auto [text, value] : answers)
        EXPECT_EQ(acceptShrinkValue(text), value) << text;
}

TEST(ScreenSize, AsksAgainUntilAcceptedAndStoresTheValue) {
    test::TempFolder folder;
    League league = test::LeagueBuilder(folder.path()).teams(2, 1).build();
    league.constants.setWindowSizePct(50);
    test::ScriptedPrompter prompter;
    prompter.answerInput("24");
    prompter.answerInput("50.5");
    prompter.answerInput("80");
    EXPECT_EQ(askShrinkValue(league, prompter), 80);
    EXPECT_EQ(league.constants.WindowSizePct(), 80);
    EXPECT_EQ(ReadConstants(folder.path()).constants.WindowSizePct(), 80);
    EXPECT_EQ(prompter.beeps(), 2);
    EXPECT_EQ(prompter.messages(),
              (std::vector<std::string>(2, "Must be between 25 and 100 no decimals")));
    EXPECT_EQ(prompter.shown()[0].title, "Amount to shrink screen 25 to 100 Percent ");

    test::ScriptedPrompter cancelled;
    cancelled.answerInput(std::nullopt);
    EXPECT_EQ(askShrinkValue(league, cancelled), std::nullopt);
    EXPECT_EQ(league.constants.WindowSizePct(), 80);
}

TEST(Documents, ResultCodesAndChecks) {
    EXPECT_EQ(documentOpenMessage(2), "File not found");
    EXPECT_EQ(documentOpenMessage(31), "No association for file extension");
    EXPECT_EQ(documentOpenMessage(32), "DLL not found");
    EXPECT_EQ(documentOpenMessage(0), "Unknown error");

    test::TempFolder folder;
    test::mustWrite(writeFileAtomic(folder.path() / "Screen.Txt", "report"));
    EXPECT_EQ(checkDocument(folder.path() / "Screen.Txt"), DocumentOpened);
    EXPECT_EQ(checkDocument(folder.path() / "Screen.Rtf"), DocFileNotFound);
    EXPECT_EQ(checkDocument(folder.path() / "gone" / "Screen.Txt"), DocPathNotFound);
    if (::geteuid() != 0) {
        ::chmod((folder.path() / "Screen.Txt").c_str(), 0);
        EXPECT_EQ(checkDocument(folder.path() / "Screen.Txt"), DocAccessDenied);
    }

    EXPECT_EQ(userGuideMissingMessage("/opt/tolvane"),
              "Tolvane.pdf was not located in the /opt/tolvane Directory\n\nYou can download "
              "Tolvane.pdf from our web "
              "page at..." +
                  std::string(MakerDownloadAddress));
    EXPECT_EQ(userGuideFailedMessage(DocNoAssociation),
              "Acrobat reader is not installed or not found.");
    EXPECT_EQ(userGuideFailedMessage(DocFileNotFound),
              "There was an error trying to read the documentation");

    test::mustWrite(writeFileAtomic(folder.path() / "screen.rtf", "{\\rtf}"));
    test::mustWrite(writeFileAtomic(folder.path() / "Other.Txt", "x"));
    DeleteTempScreens(folder.path());
    EXPECT_FALSE(fs::exists(folder.path() / "screen.rtf"));
    EXPECT_TRUE(fs::exists(folder.path() / "Other.Txt"));
}

TEST(HelpIndex, ParsesTopicsAndSearchesKeywords) {
    HelpIndex index = HelpIndex::parse("# number|file|title|keywords\n"
                                       "1|contents.html|Tolvane Help|contents\r\n"
                                       "4810|loaddata.html|Load Data|week file, open, load\n"
                                       "500|-|Delete Files|delete\n"
                                       "bad line\n"
                                       "0|x.html|no number|\n");
    ASSERT_EQ(index.topics().size(), 3u);
    EXPECT_EQ(index.find(4810)->file, "loaddata.html");
    EXPECT_EQ(index.find(500)->file, "");
    EXPECT_EQ(index.find(10970), nullptr);
    std::vector<HelpKeyword> found = index.search("LOAD");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].keyword, "load");
    EXPECT_EQ(found[1].keyword, "Load Data");
    EXPECT_EQ(found[1].topic, 4810);
    EXPECT_EQ(index.search("").size(), 8u);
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
    for (int written : {1, 10930, 10970, 4810, 10960, 10780, 10800, 780, 520, 530})
        EXPECT_NE(index.find(written)->file, "") << written;
}
