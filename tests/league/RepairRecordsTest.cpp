/*
 * Drives RepairRecords over a league that LeagueBuilder writes into a temporary folder: two teams
 * of two bowlers and three sub lines, one of them nameless with zero pins and games. Each test
 * damages the league in memory by hiding a sub, zeroing a line or giving two lines one record
 * number. It then runs the repair against a ScriptedPrompter and checks the RepairResult, the
 * renumbered lines, the records read back from the team and bowler files, and the messages. A line
 * that needs a number gets the next one after the highest in use: a sub gives up a shared number
 * first, otherwise the later team's line does. The last tests hold the repair to MaxRecNo and to
 * failed writes: when it cannot finish, it stops before changing memory or either file and says
 * why.
 */
#include <functional>

#include <gtest/gtest.h>

#include "league/RepairRecords.h"
#include "store/LeagueRecords.h"
#include "store/RecordFile.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;

namespace {

// Record numbers are stored as floats in a BowlerLine; converting to int lets the tests compare
// them with whole numbers.
int recNo(const BowlerLine& line) {
    return static_cast<int>(line[BowlerLine::RecNo]);
}

// Each test gets a fresh league in its own temporary folder, so damage never carries over. As the
// tests read it back, Bob's line holds number 7 and new bowler numbers start at 8. Subs are
// counted from 1.
struct Fixture {
    test::TempFolder folder;
    League league = test::LeagueBuilder(folder.path())
                        .teams(2, 2)
                        .sub({"Ann", "First", 2, 140})
                        .sub({"", "", 1, 0}) // no name, pins or games: dropped
                        .sub({"Bob", "Third", 1, 160})
                        .build();
    Session session;
    test::ScriptedPrompter prompter;
};

} // namespace

TEST(RepairRecords, CorrectLeagueSaysSo) {
    Fixture f;
    // Counting only Ann's line keeps the nameless sub out of the repair, so there is nothing to
    // drop or renumber and DataChanged stays false.
    f.league.NumSubs = 1;
    RepairResult r = RepairRecords(f.league, f.session, f.prompter);
    EXPECT_FALSE(r.numbersCorrected);
    EXPECT_FALSE(f.session.DataChanged);
    EXPECT_EQ(f.prompter.messages(),
              (std::vector<std::string>{
                  "This routine will remove all deleted subs or any sub with a blank name and "
                  "zero scores",
                  "All Team and bowler records were correct"}));
}

TEST(RepairRecords, DeletedSubsLeaveAndTheOthersKeepTheirOrder) {
    Fixture f;
    // Hidden set to 2 marks Ann removed. With the nameless sub that makes two lines dropped, and
    // Bob moves up from Subs[3] to Subs[1] keeping his number 7.
    f.league.Subs[1][BowlerLine::Hidden] = 2; // Ann was removed
    RepairResult r = RepairRecords(f.league, f.session, f.prompter);
    EXPECT_EQ(r.subsRemoved, 2);
    ASSERT_EQ(f.league.NumSubs, 1);
    EXPECT_EQ(recNo(f.league.Subs[1]), 7); // Bob
    EXPECT_TRUE(f.session.DataChanged);
    EXPECT_EQ(f.prompter.messages()[1], "Removed  2 Deleted Subs");
}

TEST(RepairRecords, EmptySlotGetsAFreshBlankRecord) {
    Fixture f;
    // Zeroing both lines of team 2 leaves two slots without a record number. Each gets the next
    // number after 7, so 8 then 9, and a blank record is written to the bowler file under each.
    f.league.Bowlers(2, 1).fill(0);
    f.league.Bowlers(2, 2).fill(0);
    f.league.NumSubs = 1;
    RepairResult r = RepairRecords(f.league, f.session, f.prompter);
    EXPECT_EQ(r.emptySlotsFilled, 2);
    EXPECT_EQ(recNo(f.league.Bowlers(2, 1)), 8);
    EXPECT_EQ(recNo(f.league.Bowlers(2, 2)), 9);
    EXPECT_EQ(f.league.constants.LastBowlerRecNo(), 9);
    BowlrRec rec = GetBowlerRec(f.folder.path(), 8);
    EXPECT_EQ(rec.RecNo(), 8);
    EXPECT_EQ(rec.FirstName(), "");
    EXPECT_EQ(f.prompter.messages()[1], "We found  2 empty record's and correct them");
}

TEST(RepairRecords, DuplicateTeamNumberGoesToTheLaterTeam) {
    Fixture f;
    f.league.NumSubs = 1;
    // Team 2 claims team 1's number 1. Team 1 keeps it and its record; team 2 gets 3, the next
    // free team number, with a fresh record under a placeholder name, and the result asks for the
    // roster editor.
    f.league.Teams[2][TeamLine::RecNo] = 1;
    RepairResult r = RepairRecords(f.league, f.session, f.prompter);
    EXPECT_TRUE(r.openRosterEditor);
    EXPECT_EQ(f.league.Teams[1][TeamLine::RecNo], 1.0f);
    EXPECT_EQ(f.league.Teams[2][TeamLine::RecNo], 3.0f);
    EXPECT_EQ(GetTeamRec(f.folder.path(), 1).TeamName(), "Team 1");
    EXPECT_EQ(GetTeamRec(f.folder.path(), 3).TeamName(), "What's my name");
    EXPECT_EQ(f.prompter.messages().back(), "All team and bowler's records have been corrected");
}

TEST(RepairRecords, DuplicatePersonNumberIsTakenFromTheSubFirst) {
    Fixture f;
    f.league.Subs[3][BowlerLine::RecNo] = 2;       // Bob's line claims bowler 1-2's number
    f.league.Bowlers(1, 2)[BowlerLine::RecNo] = 1; // team 2 position 1 claims bowler 1-1's
    RepairRecords(f.league, f.session, f.prompter);
    // The sub gives its number up; between two bowlers the later team's slot does.
    EXPECT_EQ(recNo(f.league.Bowlers(2, 1)), 2);
    EXPECT_EQ(recNo(f.league.Bowlers(1, 1)), 1);
    // Team 2 position 1 gives up number 1 and takes 8. The sub then takes 9; by then the nameless
    // sub has been dropped, so Bob sits in Subs[2].
    EXPECT_EQ(recNo(f.league.Bowlers(1, 2)), 8);
    EXPECT_EQ(f.league.NumSubs, 2);
    EXPECT_EQ(recNo(f.league.Subs[2]), 9);
    // Record 9 is a copy of shared record 2 with the first name replaced and the last name
    // cleared.
    BowlrRec renamed = GetBowlerRec(f.folder.path(), 9);
    EXPECT_EQ(renamed.FirstName(), "Who Am I");
    EXPECT_EQ(renamed.LastName(), "");
    EXPECT_EQ(renamed.SexCode(), 2); // the rest as read from the shared record
}

TEST(RepairRecords, SilentRepairShowsNothing) {
    Fixture f;
    f.league.Teams[2][TeamLine::RecNo] = 1;
    // The fourth argument asks for a silent repair: nothing reaches shown(), yet team 2 is still
    // renumbered to 3.
    RepairRecords(f.league, f.session, f.prompter, true);
    EXPECT_TRUE(f.prompter.shown().empty());
    EXPECT_EQ(f.league.Teams[2][TeamLine::RecNo], 3.0f);
}

// Record numbers are 16-bit: when the highest is already 32767 no number is left above it. The
// repair stops with a message instead of handing out 32768 (a record past the last the file can
// number) or wrapping round to a negative or shared number.
TEST(RepairRecords, StopsWhenNoRecordNumberIsLeft) {
    // Each case leaves MaxRecNo in use and still needs one more number, and names the refusal
    // expected for that kind of record.
    struct Case {
        const char* name;
        std::function<void(League&)> damage;
        std::string message;
    };
    const Case cases[] = {
        {"empty slot",
         [](League& l) {
             // Bowler 1-1 holding MaxRecNo makes it the highest number, so the zeroed slot at team
             // 2 position 2 has nothing left to take.
             l.Bowlers(1, 1)[BowlerLine::RecNo] = MaxRecNo;
             l.Bowlers(2, 2).fill(0);
         },
         NoRecordNumberLeft("bowler")},
        {"shared person number",
         [](League& l) {
             l.Bowlers(1, 1)[BowlerLine::RecNo] = MaxRecNo;
             l.Bowlers(2, 2)[BowlerLine::RecNo] = MaxRecNo;
         },
         NoRecordNumberLeft("bowler or sub")},
        {"shared team number",
         [](League& l) {
             l.Teams[1][TeamLine::RecNo] = MaxRecNo;
             l.Teams[2][TeamLine::RecNo] = MaxRecNo;
         },
         NoRecordNumberLeft("team")},
    };
    for (const Case& c : cases) {
        // Every case runs both loud and silent; either way the refusal must be the last entry in
        // messages().
        for (bool silent : {false, true}) {
            Fixture f;
            f.league.NumSubs = 1;
            c.damage(f.league);
            // Snapshots of the lines and of both record files' bytes let the checks below prove
            // that nothing was written.
            const League before = f.league;
            const auto people = readWholeFile(f.folder.path() / BowlerFileName);
            const auto teams = readWholeFile(f.folder.path() / TeamFileName);
            RepairResult r = RepairRecords(f.league, f.session, f.prompter, silent);
            EXPECT_TRUE(r.stopped) << c.name;
            EXPECT_FALSE(r.numbersCorrected) << c.name;
            std::vector<std::string> shown = f.prompter.messages();
            ASSERT_FALSE(shown.empty()) << c.name;
            EXPECT_EQ(shown.back(), c.message) << c.name;
            // No line took a number, no record file grew.
            for (int t = 1; t <= 2; ++t) {
                EXPECT_EQ(f.league.Teams[t][0], before.Teams[t][0]) << c.name;
                for (int p = 1; p <= 2; ++p)
                    EXPECT_EQ(f.league.Bowlers(p, t)[0], before.Bowlers(p, t)[0]) << c.name;
            }
            EXPECT_EQ(readWholeFile(f.folder.path() / BowlerFileName), people) << c.name;
            EXPECT_EQ(readWholeFile(f.folder.path() / TeamFileName), teams) << c.name;
            // LastBowlerRecNo must not have wrapped round to a negative number.
            EXPECT_EQ(f.league.constants.LastBowlerRecNo() >= 0, true) << c.name;
        }
    }

    // Just below the limit the last number is still handed out.
    Fixture f;
    f.league.NumSubs = 1;
    // Two lines sharing MaxRecNo - 1 leave exactly one number, MaxRecNo. It goes to the later
    // slot, team 2 position 2, whose new record carries the same placeholder first name as other
    // renumbered copies.
    f.league.Bowlers(1, 1)[BowlerLine::RecNo] = MaxRecNo - 1;
    f.league.Bowlers(2, 2)[BowlerLine::RecNo] = MaxRecNo - 1;
    RepairResult r = RepairRecords(f.league, f.session, f.prompter, true);
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(recNo(f.league.Bowlers(2, 2)), MaxRecNo);
    EXPECT_EQ(GetBowlerRec(f.folder.path(), MaxRecNo).FirstName(), "Who Am I");
}

// A repair that would run out of numbers after its first renumbering, filling or dropped sub
// starts none of them: the message says nothing was changed, and nothing was.
TEST(RepairRecords, RunningOutPartWayChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(League&)> damage;
        std::string message;
    };
    // Each case needs more numbers than remain. A repair working step by step would succeed once
    // and then fail, so the refusal has to come before the first step.
    const Case cases[] = {
        {"two shared person numbers, one number left",
         [](League& l) {
             l.Bowlers(1, 1)[BowlerLine::RecNo] = MaxRecNo - 1;
             l.Bowlers(2, 1)[BowlerLine::RecNo] = MaxRecNo - 1;
             // Team 2 position 2 also takes 3, the number of team 2 position 1 in this fixture: a
             // second clash needing a second number.
             l.Bowlers(2, 2)[BowlerLine::RecNo] = 3;
         },
         NoRecordNumberLeft("bowler or sub")},
        {"an empty slot takes the last number a shared one needs",
         [](League& l) {
             l.Bowlers(1, 1)[BowlerLine::RecNo] = MaxRecNo - 1;
             l.Bowlers(2, 1).fill(0);
             l.Bowlers(2, 2)[BowlerLine::RecNo] = 3;
         },
         NoRecordNumberLeft("bowler or sub")},
        {"two empty slots, one number left",
         [](League& l) {
             l.Bowlers(1, 1)[BowlerLine::RecNo] = MaxRecNo - 1;
             l.Bowlers(2, 1).fill(0);
             l.Bowlers(2, 2).fill(0);
         },
         NoRecordNumberLeft("bowler")},
        {"a shared team number gets one, a shared person none",
         [](League& l) {
             // Teams could still get MaxRecNo, but the two people sharing MaxRecNo cannot, so the
             // team renumbering is not started either.
             l.Teams[1][TeamLine::RecNo] = MaxRecNo - 1;
             l.Teams[2][TeamLine::RecNo] = MaxRecNo - 1;
             l.Bowlers(1, 1)[BowlerLine::RecNo] = MaxRecNo;
             l.Bowlers(2, 2)[BowlerLine::RecNo] = MaxRecNo;
         },
         NoRecordNumberLeft("bowler or sub")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f; // its nameless sub would be dropped by a repair that goes ahead
        c.damage(f.league);
        const League before = f.league;
        const auto people = readWholeFile(f.folder.path() / BowlerFileName);
        const auto teams = readWholeFile(f.folder.path() / TeamFileName);
        RepairResult r = RepairRecords(f.league, f.session, f.prompter);
        EXPECT_TRUE(r.stopped);
        // This fixture keeps the nameless sub counted, yet it is not dropped and no slot is
        // filled, because the refusal comes before any step.
        EXPECT_EQ(r.emptySlotsFilled, 0);
        EXPECT_EQ(r.subsRemoved, 0);
        EXPECT_FALSE(r.numbersCorrected);
        ASSERT_FALSE(f.prompter.messages().empty());
        EXPECT_EQ(f.prompter.messages().back(), c.message);
        EXPECT_EQ(f.prompter.messages().size(), 2u) << "only the opening note and the refusal";
        EXPECT_FALSE(f.session.DataChanged);
        EXPECT_EQ(f.league.NumSubs, before.NumSubs);
        for (int t = 1; t <= 2; ++t) {
            EXPECT_EQ(f.league.Teams[t], before.Teams[t]);
            for (int p = 1; p <= 2; ++p)
                EXPECT_EQ(f.league.Bowlers(p, t), before.Bowlers(p, t));
        }
        for (int s = 1; s <= before.NumSubs; ++s)
            EXPECT_EQ(f.league.Subs[s], before.Subs[s]);
        EXPECT_EQ(readWholeFile(f.folder.path() / BowlerFileName), people);
        EXPECT_EQ(readWholeFile(f.folder.path() / TeamFileName), teams);
    }
}

// write returns an error text instead of writing for a number below 1 or above MaxRecNo, and a
// refused write creates no file.
TEST(RecordFile, NumbersPastTheLastRecordAreRefused) {
    test::TempFolder folder;
    RecordFile<TeamRec> file(folder.path() / TeamFileName);
    TeamRec rec;
    ClearTeamRec(rec);
    for (int recNo : {0, -1, MaxRecNo + 1, 65536})
        EXPECT_NE(file.write(recNo, rec), "") << recNo;
    EXPECT_FALSE(fs::exists(folder.path() / TeamFileName));
}

// A record that cannot be written stops the repair with a message naming the file; the line
// keeps its old number, so memory never names a record that is not on disk.
TEST(RepairRecords, AFailedRecordWriteIsReportedAndTheLineKeepsItsNumber) {
    Fixture f;
    f.league.NumSubs = 1;
    // Team 1 position 2 is zeroed, so the repair has to write one fresh bowler record.
    f.league.Bowlers(2, 1).fill(0);
    // The person file replaced by a folder: opening it for writing fails, also for root.
    fs::remove(f.folder.path() / BowlerFileName);
    fs::create_directory(f.folder.path() / BowlerFileName);
    // Even in this silent run, the failure is recorded as the only message.
    RepairResult r = RepairRecords(f.league, f.session, f.prompter, true);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.emptySlotsFilled, 0);
    EXPECT_EQ(recNo(f.league.Bowlers(2, 1)), 0);
    ASSERT_EQ(f.prompter.messages().size(), 1u);
    EXPECT_NE(f.prompter.messages()[0].find("of BowlrRec.Tvk could not be written"),
              std::string::npos)
        << f.prompter.messages()[0];
}
