/*
 * Checks how the command line chooses the program folder, the already-running message, the shrink
 * percentage proposed from a stored value, which typed answers are accepted, and the prompt loop
 * that asks until an answer is accepted and then stores it in the league's constants on disk.
 */
#include <gtest/gtest.h>

#include "shell/ScreenSize.h"
#include "shell/StartUp.h"
#include "store/LeagueRecords.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;

TEST(StartUp, CommandLineGivesTheProgramFolder) {
    // An empty command line keeps the start folder, and the exact switch puts the folder under
    // home. An absolute path is taken as given, and a relative one is resolved from the start
    // folder.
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
    // Values below 20 or above 96 are proposed as 96.
    EXPECT_EQ(proposedShrinkValue(0), "96");
    EXPECT_EQ(proposedShrinkValue(19), "96");
    EXPECT_EQ(proposedShrinkValue(20), "20");
    EXPECT_EQ(proposedShrinkValue(96), "96");
    EXPECT_EQ(proposedShrinkValue(97), "96");
    // Only whole numbers from 25 to 100 pass. A point, a sign, letters or empty text are refused.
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
    // Each refused answer beeps and shows the range message before 80 is accepted and written.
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
