/*
 * Drives the shell's save and exit questions and its week loading against a real league folder,
 * with a scripted prompter supplying answers and fake windows counting requests. The OpenLeague
 * fixture opens a two-week league, edits one team's pins in memory and marks the session changed,
 * so a save shows up as 1234 in the week file read back from disk. The tests check when the save
 * question is asked, what each answer does to the file and the changed flag, the exit question's
 * outcomes, progress steps while saving, and which windows a week load opens for an unset league
 * type or a missing Lanes.Tvk.
 */
#include <gtest/gtest.h>

#include "session/WeekCycle.h"
#include "shell/LeagueChoice.h"
#include "shell/LeagueFolders.h"
#include "support/MustWrite.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;

namespace {

// One league open on its week 1, with unsaved changes.
struct OpenLeague : ::testing::Test {
    test::TempFolder programDir;
    fs::path folder =
        test::makeLeague(programDir.path(), "League", {{"00Start.Tvl", 0}, {"01Sep05.Tvl", 1}});
    League league;
    Session session;
    test::ScriptedPrompter prompter;
    test::FakeWindows windows;
    Shell shell{league, session, prompter, windows};

    OpenLeague() {
        session.ProgramDir = programDir.path();
        ChangeLeague(shell);
        league.Teams[1][TeamLine::PinsScr] = 1234; // an edit
        session.DataChanged = true;
    }
    // Reads the pins back from the week file on disk. It returns -1 when the file cannot be read,
    // which keeps a failed read apart from an unsaved 0.
    float savedPins() {
        auto read = readWeekState(folder, "01Sep05.Tvl");
        return read.week ? read.week->Teams[1][TeamLine::PinsScr] : -1;
    }
};

using SaveQuestions = OpenLeague;

} // namespace

TEST_F(SaveQuestions, NothingIsAskedWithoutALeagueOrWithoutChanges) {
    session.DataChanged = false;
    EXPECT_EQ(shell.AskSaveData(), Answer::Yes);
    session.DataChanged = true;
    // With menus disabled the shell acts as if no league is open, so nothing is asked even with
    // changes pending.
    shell.DisableMenus();
    EXPECT_EQ(shell.AskSaveData(), Answer::Yes);
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(SaveQuestions, EachAnswerOfTheSaveQuestion) {
    prompter.answer(Answer::No);
    prompter.answer(Answer::Cancel);
    prompter.answer(Answer::Yes);
    // Answers are used in order. No and Cancel leave the file at 0 and the flag set, and only Yes
    // writes 1234 and clears the flag.
    EXPECT_EQ(shell.AskSaveData(), Answer::No);
    EXPECT_EQ(shell.AskSaveData(), Answer::Cancel);
    EXPECT_EQ(savedPins(), 0.0f);
    EXPECT_TRUE(session.DataChanged);
    EXPECT_EQ(shell.AskSaveData(), Answer::Yes);
    EXPECT_EQ(savedPins(), 1234.0f);
    EXPECT_FALSE(session.DataChanged);
    ASSERT_EQ(prompter.shown().size(), 4u);
    EXPECT_EQ(prompter.shown()[0].kind, "yesNoCancel");
    EXPECT_EQ(prompter.shown()[0].title, "Save Data");
    EXPECT_EQ(prompter.shown()[0].text, "Data has not been saved! Save it Now?");
    EXPECT_EQ(prompter.messages(), (std::vector<std::string>{"   File Saved"}));
}

TEST_F(SaveQuestions, AFailedSaveIsNeverReportedAsSaved) {
    // Removing the league folder makes the save fail. The Yes turns into Cancel, the message says
    // the data was not saved, and the changed flag stays set.
    fs::remove_all(folder);
    prompter.answer(Answer::Yes);
    EXPECT_EQ(shell.AskSaveData(), Answer::Cancel);
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_NE(prompter.messages()[0].find("was not saved"), std::string::npos);
    EXPECT_TRUE(session.DataChanged);
}

TEST_F(SaveQuestions, ExitAnswers) {
    struct Case {
        bool changed;
        std::vector<Answer> answers;
        bool mayEnd;
        float pinsOnDisk;
    };
    // Exit asks first, and a save question follows only when data changed. Cancel on it keeps the
    // program running, No ends without saving, and Yes saves 1234 before ending.
    const Case cases[] = {
        {false, {Answer::No}, false, 0},
        {false, {Answer::Yes}, true, 0},
        {true, {Answer::Yes, Answer::Cancel}, false, 0},
        {true, {Answer::Yes, Answer::No}, true, 0},
        {true, {Answer::Yes, Answer::Yes}, true, 1234},
    };
    for (const Case& c : cases) {
        session.DataChanged = c.changed;
        // Each case starts from a week file holding 0 pins, written from a copy so the in-memory
        // edit of 1234 survives for the next case.
        test::mustWrite(
            writeFileAtomic(folder / "01Sep05.Tvl", writeWeekFile(
                                                        [&] {
                                                            League copy = league;
                                                            copy.Teams[1][TeamLine::PinsScr] = 0;
                                                            return copy;
                                                        }(),
                                                        "7.1.01")));
        test::ScriptedPrompter answers;
        for (Answer a : c.answers)
            answers.answer(a);
        // A fresh shell per case gets its own answers but copies the fixture shell's menu state,
        // so the league still counts as open.
        Shell s{league, session, answers, windows};
        s.menus = shell.menus;
        EXPECT_EQ(s.AskExit(), c.mayEnd) << c.answers.size();
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(answers.shown()[0].title, "End Program");
        EXPECT_EQ(answers.shown()[0].text, " Exit Tolvane?");
        EXPECT_EQ(savedPins(), c.pinsOnDisk);
    }
}

TEST_F(SaveQuestions, SavingStepsTheProgressForEveryLineAndPair) {
    windows.progressSteps = 0;
    ASSERT_TRUE(shell.saveWeekAndEnableMenus());
    // Two teams, two teams' bowlers, one sub, 240 high-score pairs.
    EXPECT_EQ(windows.progressSteps, 2 + 2 + 1 + 240);
    EXPECT_EQ(shell.caption(), "Tolvane. Version " + programVersionStr());
}

namespace {

// Windows that record the requests of a week load.
struct LoadRequestWindows : test::FakeWindows {
    // Returned from the league-type window; left empty to act as no type chosen.
    std::optional<LeagueType> chosenType;
    int typeAsked = 0, scheduleOpened = 0;
    std::optional<LeagueType> leagueType() override {
        ++typeAsked;
        return chosenType;
    }
    void configureSchedule() override { ++scheduleOpened; }
};

} // namespace

TEST(WeekLoadRequests, LeagueTypeAndMissingScheduleOpenTheirWindows) {
    // An unset type asks the type window once, and the chosen type sets the four class flags
    // stored on disk. With no choice the flags stay cleared, and without Lanes.Tvk the schedule
    // window opens.
    struct Case {
        bool typeSet, lanes;
        std::optional<LeagueType> chosen;
        int typeAsked, scheduleOpened;
        int adultMales, adultFemales, juniorMales, juniorFemales; // stored afterwards
    } cases[] = {
        {true, true, std::nullopt, 0, 0, 1, 1, 0, 0},
        {false, true, LeagueType::AllFemale, 1, 0, 0, 1, 0, 0},
        {false, true, LeagueType::AdultJunior, 1, 0, 1, 1, 1, 1},
        {false, false, std::nullopt, 1, 1, 0, 0, 0, 0},
        {true, false, std::nullopt, 0, 1, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        test::TempFolder programDir;
        fs::path folder = test::makeLeague(programDir.path(), "League", {{"00Start.Tvl", 0}});
        LeagueConstants k = ReadConstants(folder).constants;
        // An unset type is made by applying Mixed and then clearing both adult flags.
        if (c.typeSet)
            applyLeagueType(k, LeagueType::Mixed);
        else
            applyLeagueType(k, LeagueType::Mixed), k.setHasAdultMales(0), k.setHasAdultFemales(0);
        ASSERT_EQ(WriteConstants(folder, k), "");
        // Only the presence of Lanes.Tvk is checked by the load.
        if (c.lanes)
            ASSERT_EQ(writeFileAtomic(folder / "Lanes.Tvk", "x"), "");
        else
            fs::remove(folder / "Lanes.Tvk");

        League league;
        Session session;
        test::ScriptedPrompter prompter;
        LoadRequestWindows windows;
        windows.chosenType = c.chosen;
        Shell shell{league, session, prompter, windows};
        session.ProgramDir = programDir.path();
        shell.enterLeagueFolder("League");
        // Loads the constants just written, so openWeek starts from this case's flags.
        league.constants = ReadConstants(folder).constants;
        ASSERT_TRUE(shell.openWeek("00Start.Tvl", ""));
        EXPECT_EQ(windows.typeAsked, c.typeAsked);
        EXPECT_EQ(windows.scheduleOpened, c.scheduleOpened);
        const LeagueConstants stored = ReadConstants(folder).constants;
        EXPECT_EQ(stored.HasAdultMales(), c.adultMales);
        EXPECT_EQ(stored.HasAdultFemales(), c.adultFemales);
        EXPECT_EQ(stored.HasJuniorMales(), c.juniorMales);
        EXPECT_EQ(stored.HasJuniorFemales(), c.juniorFemales);
        // The in-memory constants follow the stored ones after the load.
        EXPECT_EQ(league.constants.HasAdultFemales(), c.adultFemales);
    }
}
