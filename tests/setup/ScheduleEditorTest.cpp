/*
 * Drives ScheduleEditor through a ScriptedPrompter. Each test builds or opens a lane schedule in a
 * temporary folder and queues the answers the editor will ask for. It then applies menu items row
 * by row and checks the schedule rows, the written lane file, and the messages and beeps the
 * prompter recorded. Answers have to be queued before the call that asks for them, because
 * allAnswered reports whether every queued answer was used. The last test covers ManualPairing,
 * which places teams under lanes one choice at a time.
 */
#include "setup/ScheduleEditor.h"

#include <gtest/gtest.h>

#include "setup/ManualPairing.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;
using tolvane::test::ScriptedPrompter;
using tolvane::test::TempFolder;

namespace {

// Season boxes for eight teams over ten weeks, seven days apart. The tests pass a fresh copy to
// build and to every chooseItem call.
ScheduleBoxes boxes(int teams = 8, int weeks = 10) {
    ScheduleBoxes b;
    b.numTeams = teams;
    b.weeks = weeks;
    b.daysBetween = 7;
    b.startDate = "09-04-2025";
    return b;
}

// Each case makes its own Fixture, so every case starts from a freshly built ten-row schedule. The
// constructor expects build to succeed without showing any prompt.
struct Fixture {
    TempFolder folder;
    ScriptedPrompter prompter;
    // The editor is built from folder.path(), so folder must stay declared before editor; members
    // are initialized in declaration order.
    ScheduleEditor editor{folder.path(), TOLVANE_SHARE_DIR};

    Fixture() {
        EXPECT_TRUE(editor.build(boxes(), true, prompter));
        EXPECT_TRUE(prompter.shown().empty());
    }
};

} // namespace

TEST(ScheduleEditor, BuildWritesTheFileWithDefaultLanes) {
    Fixture f;
    // After build, the lanes are start 1, split end 8 and next lane 1. These give the headings 1
    // to 8 that are checked on the file read back below.
    EXPECT_EQ(f.editor.startLane(), 1);
    EXPECT_EQ(f.editor.splitEndLane(), 8);
    EXPECT_EQ(f.editor.splitNextLane(), 1);
    auto read = Schedule::read(f.folder.path() / "Lanes.Tvk", 8);
    ASSERT_TRUE(read.schedule) << read.message;
    EXPECT_EQ(read.schedule->rows.size(), 10u);
    EXPECT_EQ(read.schedule->headings, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // The file on disk must match the in-memory schedule byte for byte.
    EXPECT_EQ(read.schedule->bytes(), f.editor.schedule().bytes());
}

TEST(ScheduleEditor, MissingRotationTableIsReportedAndNothingBuilt) {
    TempFolder folder, empty;
    ScriptedPrompter prompter;
    // The share folder here is an empty temp folder, so no rotation table for eight teams can be
    // found.
    ScheduleEditor editor(folder.path(), empty.path());
    EXPECT_FALSE(editor.build(boxes(), true, prompter));
    EXPECT_FALSE(editor.hasSchedule());
    EXPECT_FALSE(fs::exists(folder.path() / "Lanes.Tvk"));
    // One beep and exactly one message, which names the download address and the team count 8.
    EXPECT_EQ(prompter.beeps(), 1);
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0], std::string("Copy from master disk or download from ") +
                                          LanesWebAddress + "\nLanes Not found 8");
}

TEST(ScheduleEditor, UnreadableLaneFileIsSetAsideNotDeleted) {
    TempFolder folder;
    ScriptedPrompter prompter;
    // LANES.bad already exists, so the damaged file has to go to LANES.bad2 and the earlier one is
    // left as it was.
    ASSERT_EQ(writeFileAtomic(folder.path() / "LANES.TVK", "not a schedule"), "");
    ASSERT_EQ(writeFileAtomic(folder.path() / "LANES.bad", "an earlier one"), "");
    ScheduleEditor editor(folder.path(), TOLVANE_SHARE_DIR);
    editor.open(8, prompter);
    EXPECT_FALSE(editor.hasSchedule());
    EXPECT_FALSE(fs::exists(folder.path() / "LANES.TVK"));
    EXPECT_EQ(*readWholeFile(folder.path() / "LANES.bad2"), "not a schedule");
    EXPECT_EQ(*readWholeFile(folder.path() / "LANES.bad"), "an earlier one");
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_NE(prompter.messages()[0].find("LANES.TVK"), std::string::npos);
    EXPECT_NE(prompter.messages()[0].find("LANES.bad2"), std::string::npos);
}

TEST(ScheduleEditor, DescriptionMenu) {
    // Each case gives menu steps as (item, row) pairs, answers queued for any questions (nullopt
    // cancels), the expected row count, the note of `row`, and the last message. An empty expected
    // message also matches no message at all.
    struct Case {
        const char* what;
        std::vector<std::pair<WeeksItem, int>> steps;
        std::vector<std::optional<std::string>> inputs;
        std::size_t rows;
        int row;
        std::string note; // of `row` afterwards
        std::string message;
    } cases[] = {
        {"holiday", {{WeeksItem::Easter, 3}}, {}, 11, 3, "Easter", ""},
        {"comment on a holiday row asks, then removes the row",
         {{WeeksItem::Easter, 3}, {WeeksItem::InsertComment, 3}},
         {"Banquet"},
         10,
         3,
         "",
         ""},
        {"comment on a holiday row removes it when the question is cancelled",
         {{WeeksItem::Easter, 3}, {WeeksItem::InsertComment, 3}},
         {std::nullopt},
         10,
         3,
         "",
         ""},
        {"split season on a holiday row removes it",
         {{WeeksItem::SnowDay, 2}, {WeeksItem::SplitSeason, 2}},
         {},
         10,
         2,
         "",
         ""},
        {"reason moves the week down",
         {{WeeksItem::CommentMoveDown, 4}},
         {"Lanes closed"},
         11,
         4,
         "Lanes closed",
         ""},
        {"empty reason stops", {{WeeksItem::CommentMoveDown, 4}}, {""}, 10, 4, "", ""},
        {"comment replaces the week",
         {{WeeksItem::InsertComment, 5}},
         {"Banquet"},
         10,
         5,
         "Banquet",
         ""},
        {"split season", {{WeeksItem::SplitSeason, 6}}, {}, 10, 6, "Split Season", ""},
        {"position round above a description is refused",
         {{WeeksItem::SplitSeason, 6}, {WeeksItem::PositionRound, 2}},
         {},
         10,
         2,
         "",
         "Use Redo Standings if you need to start over.\nYou may only insert items below the "
         "last item, never above them"},
        {"clearing a row without pairings",
         {{WeeksItem::PositionRound, 8}, {WeeksItem::ClearCell, 8}},
         {},
         10,
         8,
         "Position Round",
         "You may only clear this cell by clearing all cells"},
        {"clearing a comment",
         {{WeeksItem::SplitSeason, 1}, {WeeksItem::ClearCell, 1}},
         {},
         10,
         1,
         "",
         ""},
    };
    for (const Case& c : cases) {
        Fixture f;
        // All answers are queued before any step runs, and they are consumed in order by whichever
        // steps ask.
        for (const auto& input : c.inputs)
            f.prompter.answerInput(input);
        for (const auto& [item, row] : c.steps)
            f.editor.chooseItem(item, row, boxes(), f.prompter);
        const Schedule& s = f.editor.schedule();
        EXPECT_EQ(s.rows.size(), c.rows) << c.what;
        EXPECT_EQ(s.rows[c.row].note, c.note) << c.what;
        auto messages = f.prompter.messages();
        EXPECT_EQ(messages.empty() ? std::string() : messages.back(), c.message) << c.what;
        // Fails if a case queued an answer that no question consumed.
        EXPECT_TRUE(f.prompter.allAnswered()) << c.what;
    }
}

TEST(ScheduleEditor, PositionRoundAsksForAnOddLaneInRange) {
    Fixture f;
    // With starting lane 3 and eight teams the allowed range is 1 to 9. So "4" is refused as even,
    // "11" as past 9, and "7" is stored; that gives two messages.
    f.editor.setLanes(3, 0, 0);
    f.prompter.answerInput("4");
    f.prompter.answerInput("11");
    f.prompter.answerInput("7");
    auto r = f.editor.chooseItem(WeeksItem::PositionRound, 8, boxes(), f.prompter);
    // chooseItem only flags that a lane is wanted, and askPositionRoundLane does the asking, so
    // both calls are needed.
    ASSERT_TRUE(r.askStartingLane);
    f.editor.askPositionRoundLane(8, 8, f.prompter);
    EXPECT_EQ(f.editor.schedule().rows[8].startLane, 7);
    EXPECT_EQ(f.prompter.messages(),
              (std::vector<std::string>{"Starting lane must be an odd number between 1 and 9",
                                        "Starting lane must be an odd number between 1 and 9"}));
    EXPECT_EQ(f.prompter.shown()[0].text, "Enter a new starting lane for the position round if "
                                          "needed");
}

TEST(ScheduleEditor, ManualPairingOnlyOnceTheSeasonHasStarted) {
    Fixture f;
    // The item stays disabled until 00START.TVL exists in the league folder.
    EXPECT_FALSE(f.editor.itemEnabled(WeeksItem::ManualMoveDown, 2));
    ASSERT_EQ(writeFileAtomic(f.folder.path() / "00START.TVL", "x"), "");
    EXPECT_TRUE(f.editor.itemEnabled(WeeksItem::ManualMoveDown, 2));
    const auto week3 = f.editor.schedule().rows[2].lanes;
    auto r = f.editor.chooseItem(WeeksItem::ManualMoveDown, 2, boxes(), f.prompter);
    EXPECT_EQ(r.manualPairingRow, 2);
    // The item moves week 3's lanes down one row and reports row 2 as the row to pair by hand.
    EXPECT_EQ(f.editor.schedule().rows[3].lanes, week3);
    f.editor.setManualPairing(2, {2, 1, 4, 3, 6, 5, 8, 7}, "Roll-off");
    EXPECT_EQ(f.editor.schedule().rows[2].note, ">Roll-off<");
}

TEST(ScheduleEditor, RedoAsksFirst) {
    Fixture f;
    f.editor.chooseItem(WeeksItem::Christmas, 2, boxes(), f.prompter);
    // A No answer keeps the Christmas row (11 rows); Yes rebuilds the plain ten weeks.
    f.prompter.answer(Answer::No);
    f.editor.chooseItem(WeeksItem::ClearAll, 0, boxes(), f.prompter);
    EXPECT_EQ(f.editor.schedule().rows.size(), 11u);
    f.prompter.answer(Answer::Yes);
    f.editor.chooseItem(WeeksItem::ClearAll, 0, boxes(), f.prompter);
    EXPECT_EQ(f.editor.schedule().rows.size(), 10u);
    EXPECT_EQ(f.prompter.shown()[0].title, "[ Redo Schedule ]");
}

TEST(ManualPairing, TeamsGoUnderTheLanesInTurn) {
    // Names are indexed by team number, so entry 0 is blank and four teams follow.
    ManualPairing m({"", "Aces", "Bees", "Cats", "Dogs"}, 4);
    EXPECT_EQ(m.available(),
              (std::vector<std::string>{"[ 1] Aces", "[ 2] Bees", "[ 3] Cats", "[ 4] Dogs"}));
    // choose takes a position in the current available list, not a team number. 4 is past the end
    // of four entries, 2 picks Cats, then 0 picks Aces.
    EXPECT_FALSE(m.choose(4));
    EXPECT_TRUE(m.choose(2));
    EXPECT_TRUE(m.choose(0));
    EXPECT_EQ(m.available(), (std::vector<std::string>{"[ 2] Bees", "[ 4] Dogs"}));
    m.redo();
    EXPECT_EQ(m.available().size(), 4u);
    // Choosing the last entry each time takes Dogs, Cats, Bees and Aces in turn, so chosen holds
    // the team numbers 4, 3, 2, 1.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(m.choose(3 - i));
    EXPECT_TRUE(m.complete());
    EXPECT_FALSE(m.choose(0));
    EXPECT_EQ(m.chosen(), (std::vector<int>{4, 3, 2, 1}));
}
