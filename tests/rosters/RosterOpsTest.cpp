/*
 * Tests of the roster operations, each run on a fresh league built by LeagueBuilder in a temporary
 * folder. Each test calls an operation and then checks three things: the League lines in memory,
 * the records read back from the folder, and the RosterResult's truth and message. The snapshot
 * helper joins the three record files and the saved week text, so a refused operation can be shown
 * to have written nothing. ScriptedPrompter supplies typed answers for the operations that ask,
 * and records the beeps, messages and dialogs they show.
 */
#include <gtest/gtest.h>

#include <functional>

#include "rosters/RosterOps.h"
#include "session/WeekCycle.h"
#include "session/WeekFileNames.h"
#include "store/LeagueRecords.h"
#include "store/RecordFile.h"
#include "store/WeekFile.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;
using BL = BowlerLine;
using TL = TeamLine;

namespace {

// Line elements are floats (see the float casts below), so the record number is cast to int for
// exact comparisons.
int recNo(const BowlerLine& l) {
    return static_cast<int>(l[BL::RecNo]);
}

// Read, change, write back: PutBowlerRec returns an empty string on success, so the assertion
// fails the test with whatever error text it gives instead.
void setPayOffset(const League& l, int rec, int offset) {
    BowlrRec r = GetBowlerRec(l.folder, rec);
    r.setPayOffset(static_cast<std::int16_t>(offset));
    ASSERT_EQ(PutBowlerRec(l.folder, rec, r), "");
}

// Reads the offset from the bowler file rather than from memory, so the checks see what a swap
// actually wrote.
int payOffset(const League& l, int rec) {
    return GetBowlerRec(l.folder, rec).PayOffset();
}

// Every byte of the league's record files and of the week as it would be saved.
std::string snapshot(const League& l) {
    std::string out;
    // Each file's name goes in front of its bytes, so content cannot shift unseen from one file to
    // the next.
    for (const char* name : {ConstantsFileName, TeamFileName, BowlerFileName}) {
        auto bytes = readWholeFile(l.file(name));
        out += name;
        out += bytes ? *bytes : std::string("<missing>");
    }
    // The same version string is used on every call, so two snapshots differ only where the league
    // itself changed.
    return out + writeWeekFile(l, "6.1.05");
}

// Average defaults to 0 and sex code to 1 when a test passes only a name.
PersonEntry entry(std::string first, std::string last, float average = 0, int sex = 1) {
    PersonEntry e;
    e.first = std::move(first);
    e.last = std::move(last);
    e.average = average;
    e.sexCode = sex;
    return e;
}

} // namespace

// Ten teams of three use team records 1..10 and bowler records 1..30, where bowler record =
// (team-1)*positions + position. Raising team 4's record to 15 makes 15 the highest, so the two
// new teams get 16 and 17. Their bowlers get 31..36: Bowlers(1,11) is 10*3+1 = 31 and
// Bowlers(3,12) is 11*3+3 = 36.
TEST(RosterOps, TwoTeamsAddedTakeTheNextRecordNumbersAndAnAbortPutsEverythingBack) {
    test::TempFolder folder;
    League l = test::LeagueBuilder(folder.path()).teams(10, 3).build();
    // A team record above the others (a team added earlier and moved): new teams follow it.
    l.Teams[4][TL::RecNo] = 15;
    l.constants.setSplitEndLane(10);
    l.constants.setSplitNextLane(1);
    {
        // begin already grows NumTeams and hands out record numbers. Pages are then stored per new
        // team, and after finish the name reads back from the team file.
        AddTwoTeams add(l);
        ASSERT_TRUE(add.begin(AverageEntryMode::CopyToEntering));
        EXPECT_EQ(l.NumTeams, 12);
        EXPECT_EQ(add.firstNewTeam(), 11);
        EXPECT_EQ(l.Teams[11][TL::RecNo], 16);
        EXPECT_EQ(l.Teams[12][TL::RecNo], 17);
        EXPECT_EQ(recNo(l.Bowlers(1, 11)), 31);
        EXPECT_EQ(recNo(l.Bowlers(3, 12)), 36);
        TeamPage page = add.page(11);
        page.name = "Pin Pals";
        page.rows[0].first = "Ann";
        page.rows[0].average = 160;
        page.rows[0].sexCode = 2;
        ASSERT_EQ(add.storePage(11, page), "");
        ASSERT_TRUE(add.finish());
        EXPECT_EQ(TrimName(GetTeamRec(l.folder, 16).TeamName()), "Pin Pals");
        EXPECT_EQ(l.Bowlers(1, 11)[BL::CurAvg], 160);
        EXPECT_EQ(l.Bowlers(1, 11)[BL::LineupTeam], 11);
        // The split ending lane moves from 10 to 12, one lane per added team, and reaches the
        // constants file as well as memory.
        EXPECT_EQ(l.constants.SplitEndLane(), 12);
        EXPECT_EQ(l.constants.LastTeamRecNo(), 17);
        EXPECT_EQ(l.constants.LastBowlerRecNo(), 36);
        EXPECT_EQ(ReadConstants(l.folder).constants.SplitEndLane(), 12);
    }
    {
        // Without split lanes the ending lane stays 0; an abort restores the counts.
        l.constants.setSplitEndLane(0);
        l.constants.setSplitNextLane(0);
        // This second add starts from the 12 teams the first one left, so begin raises the count
        // to 14. abort undoes that: both counts, both last record numbers, and the record numbers
        // on the added lines go back to 0.
        AddTwoTeams add(l);
        ASSERT_TRUE(add.begin(AverageEntryMode::CopyToEntering));
        EXPECT_EQ(l.NumTeams, 14);
        RosterResult r = add.abort();
        EXPECT_FALSE(r);
        EXPECT_EQ(r.message, "Add Two teams aborted. Teams were not added");
        EXPECT_EQ(l.NumTeams, 12);
        EXPECT_EQ(l.constants.LastTeamRecNo(), 17);
        EXPECT_EQ(l.constants.LastBowlerRecNo(), 36);
        EXPECT_EQ(l.Teams[13][TL::RecNo], 0);
        EXPECT_EQ(recNo(l.Bowlers(2, 14)), 0);
        EXPECT_EQ(l.constants.SplitEndLane(), 0);
    }
}

// Only whole numbers from 0 to the team count are accepted, with surrounding blanks trimmed (" 7 "
// gives 7). An empty entry, a negative, a trailing letter or 13 of 12 all give no value.
TEST(RosterOps, BlindTeamNumberIsAskedUntilItIsInRange) {
    struct Case {
        const char* typed;
        int numTeams;
        std::optional<int> value;
    };
    const Case cases[] = {{"0", 12, 0},  {"12", 12, 12},           {"13", 12, std::nullopt},
                          {"", 12, {}},  {"-1", 12, std::nullopt}, {"3x", 12, std::nullopt},
                          {" 7 ", 12, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(blindTeamNumber(c.typed, c.numTeams), c.value) << c.typed;

    test::TempFolder folder;
    League l = test::LeagueBuilder(folder.path()).teams(12, 1).build();
    // The first answer, 13, is out of range: the prompter beeps once and shows the range message,
    // then asks again. The second answer, 12, is kept in memory and in the constants file. The
    // message and title texts are checked exactly as produced.
    test::ScriptedPrompter prompter;
    prompter.answerInput("13");
    prompter.answerInput("12");
    AskBlindTeamNo(l, prompter);
    EXPECT_EQ(l.constants.VacantTeamNo(), 12);
    EXPECT_EQ(ReadConstants(l.folder).constants.VacantTeamNo(), 12);
    EXPECT_EQ(prompter.beeps(), 1);
    EXPECT_EQ(prompter.messages(), std::vector<std::string>{"Must be between and 12"});
    EXPECT_EQ(prompter.shown().front().title, "Blind team number 0 -12");
}

// Two teams of two plus one sub use bowler records 1..5, so the new sub gets record 6 and becomes
// sub 2. The record's entering average is always 150.5. The mode decides which line averages get a
// value: both (book 150, current 150.5), book only, or current only.
TEST(RosterOps, NewSubTakesTheNextRecordAndItsAveragesByTheAverageChoice) {
    struct Case {
        AverageEntryMode mode;
        float book, cur;
    };
    const Case cases[] = {{AverageEntryMode::CopyToEntering, 150, 150.5f},
                          {AverageEntryMode::EnteringOnly, 150, 0},
                          {AverageEntryMode::CurrentOnly, 0, 150.5f}};
    for (const Case& c : cases) {
        test::TempFolder folder;
        League l = test::LeagueBuilder(folder.path()).teams(2, 2).sub({"Old", "Sub"}).build();
        l.constants.setHasAdultMales(1);
        l.constants.setHasAdultFemales(1);
        RosterResult r = AddNewSub(l, entry("Zed", "Newman", 150.5f, 2), c.mode);
        ASSERT_TRUE(r) << r.message;
        EXPECT_EQ(r.message, "Zed Newman was added as a new sub");
        EXPECT_EQ(l.NumSubs, 2);
        const BowlerLine& s = l.Subs[2];
        EXPECT_EQ(recNo(s), 6);
        EXPECT_EQ(s[BL::BookAvg], c.book);
        EXPECT_EQ(s[BL::CurAvg], c.cur);
        EXPECT_EQ(s[BL::SexCode], 2);
        EXPECT_EQ(GetBowlerRec(l.folder, 6).EnteringAvg(), 150.5f);
        EXPECT_EQ(l.constants.LastBowlerRecNo(), 6);
    }
    // A blank first name is refused and nothing is written.
    test::TempFolder folder;
    League l = test::LeagueBuilder(folder.path()).teams(2, 2).build();
    // Both refusals below are checked against this one snapshot, so neither may touch the files or
    // the week.
    const std::string before = snapshot(l);
    RosterResult r = AddNewSub(l, entry(" ", "Nobody"), AverageEntryMode::CopyToEntering);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, "You must enter a first name.");
    EXPECT_EQ(snapshot(l), before);
    // So is a sub with a first name only, as Enter after the first name used to save.
    r = AddNewSub(l, entry("Lou", ""), AverageEntryMode::CopyToEntering);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, "You must enter a last name.");
    EXPECT_EQ(snapshot(l), before);
}

// With blankAllowed, a wholly blank position or a last name alone is accepted. A first name or a
// middle initial without a last name is still refused. Without blankAllowed the first name is
// checked first, so an empty entry reports the first name, and a last name of only spaces counts
// as none.
TEST(RosterOps, ANewPersonNeedsALastName) {
    PersonEntry middleOnly;
    middleOnly.middle = "Q";
    const struct {
        const char* what;
        PersonEntry entry;
        bool blankAllowed;
        const char* problem;
    } cases[] = {
        {"a whole name", entry("Lou", "Lutz"), false, ""},
        {"no first name", entry("", "Lutz"), false, "You must enter a first name."},
        {"no last name", entry("Lou", " "), false, "You must enter a last name."},
        {"nothing typed for a sub", entry("", ""), false, "You must enter a first name."},
        {"a blank position", entry("", ""), true, ""},
        {"a position with a last name only", entry("", "Lutz"), true, ""},
        {"a position with a first name only", entry("Lou", ""), true,
         "You must enter a last name."},
        {"a position with an initial only", middleOnly, true, "You must enter a last name."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(newPersonProblem(c.entry, c.blankAllowed), c.problem) << c.what;
}

TEST(RosterOps, NewestSubReplacesABowlerOrABlankPosition) {
    // Two teams of three use records 1..6, Sam is 7 and the new sub is 8; position 3 of team 2 is
    // record 6. When that position holds a real bowler, record 6 takes the newest sub's place as
    // sub 2 and keeps its 4321 pins. When the position is blank, its record is dropped and only
    // Sam remains. Either way the message starts with the replaced person's name, which is empty
    // for the blank.
    for (bool blank : {false, true}) {
        test::TempFolder folder;
        test::LeagueBuilder b(folder.path());
        b.teams(2, 3).sub({"Sam", "Sub"});
        if (blank) b.person(2, 3, {"", ""});
        League l = b.build();
        l.Bowlers(3, 2)[BL::TotalPins] = 4321;
        ASSERT_TRUE(AddNewSub(l, entry("New", "Person", 170), AverageEntryMode::CopyToEntering));
        RosterResult r = ReplaceWithNewestSub(l, {2, 3});
        ASSERT_TRUE(r);
        EXPECT_EQ(recNo(l.Bowlers(3, 2)), 8);
        EXPECT_EQ(l.Bowlers(3, 2)[BL::CurAvg], 170);
        if (blank) {
            EXPECT_EQ(l.NumSubs, 1) << "a blank position is not kept as a sub";
            EXPECT_EQ(r.message, " and New Person were Swapped Successfully");
        } else {
            EXPECT_EQ(l.NumSubs, 2);
            EXPECT_EQ(recNo(l.Subs[2]), 6);
            EXPECT_EQ(l.Subs[2][BL::TotalPins], 4321);
            EXPECT_EQ(r.message, "Bowler 2-3 and New Person were Swapped Successfully");
        }
    }
}

// Offsets are set on records 1 (place 1-1), 4 (place 2-2) and 5 (the sub). After the swap, place
// 1-1 holds record 4 with its 222 pins, and each record takes on the offset of the place it moved
// into: record 4 gets 5, record 1 gets 9.
TEST(RosterOps, SwapsMoveWholeLinesWhileThePlaceKeepsItsPayments) {
    test::TempFolder folder;
    League l = test::LeagueBuilder(folder.path()).teams(2, 2).sub({"Sam", "Sub"}).build();
    setPayOffset(l, 1, 5); // team 1 position 1
    setPayOffset(l, 4, 9); // team 2 position 2
    setPayOffset(l, 5, 3); // the sub
    l.Bowlers(1, 1)[BL::TotalPins] = 111;
    l.Bowlers(2, 2)[BL::TotalPins] = 222;

    RosterResult r = SwapBowlers(l, {1, 1}, {2, 2});
    ASSERT_TRUE(r);
    EXPECT_EQ(r.message, "Bowler 1-1 and Bowler 2-2 were Swapped Successfully");
    EXPECT_EQ(recNo(l.Bowlers(1, 1)), 4);
    EXPECT_EQ(l.Bowlers(1, 1)[BL::TotalPins], 222);
    EXPECT_EQ(recNo(l.Bowlers(2, 2)), 1);
    EXPECT_EQ(payOffset(l, 4), 5) << "the offset stays with team 1 position 1";
    EXPECT_EQ(payOffset(l, 1), 9);

    // Sub with bowler: elements 35-38 stay where they were.
    for (int e = BL::PaidToday; e <= BL::PaidBefore; ++e) {
        l.Subs[1][e] = static_cast<float>(e);
        l.Bowlers(1, 2)[e] = static_cast<float>(100 + e);
    }
    l.Subs[1][BL::TotalPins] = 333;
    // Sub 1 (record 5) goes into place 2-1, and that place's record 3 becomes sub 1. Record 3 gets
    // the sub slot's offset 3. Record 5 gets the place's offset, which was never set and so is 0.
    r = SwapSubWithBowler(l, 1, {2, 1});
    ASSERT_TRUE(r);
    EXPECT_EQ(r.message, "Bowler 2-1 and Sam Sub were Swapped Successfully");
    EXPECT_EQ(recNo(l.Bowlers(1, 2)), 5);
    EXPECT_EQ(l.Bowlers(1, 2)[BL::TotalPins], 333);
    EXPECT_EQ(recNo(l.Subs[1]), 3);
    for (int e = BL::PaidToday; e <= BL::PaidBefore; ++e) {
        EXPECT_EQ(l.Subs[1][e], e);
        EXPECT_EQ(l.Bowlers(1, 2)[e], 100 + e);
    }
    EXPECT_EQ(payOffset(l, 3), 3);
    EXPECT_EQ(payOffset(l, 5), 0);
}

// Record 2 is team 1 position 2, shown as "Bowler 1-2". It becomes sub 2 with its pins and the
// Hidden value for the chosen way (0, 1 or 2). Its place gets a new blank record 6, the next after
// the sub's 5, and the place keeps the PlusMinus and PaidToDate values while the moved line's
// PlusMinus is reset. In high category 9, rank 2 (record 2) is dropped, 230 moves up to rank 2,
// and rank 3 is cleared to 0/0.
TEST(RosterOps, RemovedBowlerBecomesTheLastSubAndTheirHighsGoWithoutGaps) {
    struct Case {
        RemovedBowler how;
        float hidden;
        const char* ending;
    };
    const Case cases[] = {
        {RemovedBowler::ToSubList, 0, "moved to the sub list and replaced with a blank record"},
        {RemovedBowler::Hidden, 1, "moved to the sub list and hidden"},
        {RemovedBowler::Deleted, 2, "moved to the sub list and deleted"}};
    for (const Case& c : cases) {
        test::TempFolder folder;
        League l = test::LeagueBuilder(folder.path()).teams(2, 2).sub({"Sam", "Sub"}).build();
        l.Bowlers(2, 1)[BL::TotalPins] = 1500; // record 2
        l.Bowlers(2, 1)[BL::PlusMinus] = 7;
        l.Bowlers(2, 1)[BL::PaidToDate] = 8;
        // Category 9 (sex code 2, scratch game): record 2 holds rank 2 among three.
        const std::int16_t holders[] = {4, 2, 3};
        const std::int16_t scores[] = {250, 240, 230};
        for (int r = 1; r <= 3; ++r)
            l.HighTable.at(9, r) = {holders[r - 1], scores[r - 1]};
        l.HighTable.at(1, 1) = {2, 900}; // a team category with the same number stays

        RosterResult r = RemoveBowler(l, 2, c.how, true);
        ASSERT_TRUE(r) << r.message;
        EXPECT_EQ(r.message, std::string("Bowler 1-2 has been ") + c.ending);
        EXPECT_EQ(l.NumSubs, 2);
        EXPECT_EQ(recNo(l.Subs[2]), 2);
        EXPECT_EQ(l.Subs[2][BL::TotalPins], 1500);
        EXPECT_EQ(l.Subs[2][BL::Hidden], c.hidden);
        const BowlerLine& b = l.Bowlers(2, 1);
        EXPECT_EQ(recNo(b), 6) << "the place gets a new blank person";
        EXPECT_EQ(personName(l, 6), "");
        EXPECT_EQ(b[BL::PlusMinus], 7);
        EXPECT_EQ(b[BL::PaidToDate], 8);
        EXPECT_EQ(l.Subs[2][BL::PlusMinus], 0);
        EXPECT_EQ(l.HighTable.at(9, 1), (HighEntry{4, 250}));
        EXPECT_EQ(l.HighTable.at(9, 2), (HighEntry{3, 230}));
        EXPECT_EQ(l.HighTable.at(9, 3), (HighEntry{0, 0}));
        EXPECT_EQ(l.HighTable.at(1, 1), (HighEntry{2, 900}));
    }
}

// Worked cases: 5 positions with 5 bowling grow to 6 and shrink to 4. 9 with 9 stays at 9 on
// growth and shrinks to 8. 10 with 9 stays at 9 both ways, since the shrunk roster of 9 still
// holds 9 bowling.
TEST(RosterOps, RosterGrowsAndShrinksByOnePosition) {
    struct Case {
        int positions, bowling;
        int grownBowling, shrunkBowling;
    };
    // Growing raises the bowlers bowling only below 9; shrinking lowers it to the roster.
    const Case cases[] = {{5, 5, 6, 4}, {5, 3, 4, 3}, {9, 9, 9, 8}, {10, 9, 9, 9}};
    for (const Case& c : cases) {
        test::TempFolder folder;
        League l = test::LeagueBuilder(folder.path()).teams(2, c.positions).build();
        l.BowlersBowling = c.bowling;
        // grown is a copy, so the removal below starts from the unchanged roster in memory. Both
        // share one folder, so the files reflect the add.
        League grown = l;
        std::vector<PersonEntry> people = {entry("Al", "One", 180), entry("", "")};
        ASSERT_TRUE(AddBowlerToEachTeam(grown, people));
        EXPECT_EQ(grown.BowlersPerTeam, c.positions + 1);
        EXPECT_EQ(grown.BowlersBowling, c.grownBowling) << c.positions << "/" << c.bowling;
        const BowlerLine& added = grown.Bowlers(c.positions + 1, 1);
        // New records follow the 2p existing ones: team 1's new person is 2p+1 and team 2's, from
        // the blank entry, is 2p+2 with AvgMode 1.
        EXPECT_EQ(recNo(added), 2 * c.positions + 1);
        EXPECT_EQ(added[BL::BookAvg], 180);
        EXPECT_EQ(recNo(grown.Bowlers(c.positions + 1, 2)), 2 * c.positions + 2);
        EXPECT_EQ(grown.Bowlers(c.positions + 1, 2)[BL::AvgMode], 1);
        EXPECT_EQ(ReadConstants(l.folder).constants.LastBowlerRecNo(), 2 * c.positions + 2);

        RosterResult r = RemoveLastPosition(l);
        ASSERT_TRUE(r);
        EXPECT_EQ(l.BowlersPerTeam, c.positions - 1);
        EXPECT_EQ(l.BowlersBowling, c.shrunkBowling);
        EXPECT_EQ(recNo(l.Bowlers(c.positions, 1)), c.positions) << "the line stays in memory";
        EXPECT_EQ(r.message, "All teams now have " + std::to_string(c.positions - 1) +
                                 " Bowlers on the roster");
    }
}

// Team 1 of two teams of four holds records 1..4, with namesakes at positions 1 and 3. The listed
// positions come first, in the order given, and the rest keep their old order, giving 3,2,1,4.
// Because the order goes by record number, neither Pat is lost. 5 is not among team 1's records,
// so that order is refused.
TEST(RosterOps, RosterOrderGoesByRecordNumberSoNamesakesBothStay) {
    test::TempFolder folder;
    League l = test::LeagueBuilder(folder.path())
                   .teams(2, 4)
                   .person(1, 1, {"Pat", "Smith"})
                   .person(1, 3, {"Pat", "Smith"})
                   .build();
    // New order: position 3's Pat, then position 2; the others follow in their order.
    const int order[] = {3, 2};
    ASSERT_TRUE(ArrangeRoster(l, 1, order));
    std::vector<int> got;
    for (int p = 1; p <= 4; ++p)
        got.push_back(recNo(l.Bowlers(p, 1)));
    EXPECT_EQ(got, (std::vector<int>{3, 2, 1, 4}));

    const int stranger[] = {5};
    EXPECT_FALSE(ArrangeRoster(l, 1, stranger));
}

// Slot 1 takes team record 3 with its roster, so Bowlers(2,1) is record 6. Slot 3 takes team
// record 2, so Bowlers(1,3) is record 3. The third argument becomes the blind team number. An
// order that repeats team 1 and leaves one team out is refused with the message below.
TEST(RosterOps, TeamOrderMovesEachTeamWithItsRoster) {
    test::TempFolder folder;
    League l = test::LeagueBuilder(folder.path()).teams(3, 2).build();
    const int order[] = {3, 1, 2};
    ASSERT_TRUE(ArrangeTeams(l, order, 2));
    EXPECT_EQ(l.Teams[1][TL::RecNo], 3);
    EXPECT_EQ(l.Teams[2][TL::RecNo], 1);
    EXPECT_EQ(recNo(l.Bowlers(2, 1)), 6);
    EXPECT_EQ(recNo(l.Bowlers(1, 3)), 3);
    EXPECT_EQ(l.constants.VacantTeamNo(), 2);

    const int partial[] = {1, 1, 2};
    RosterResult r = ArrangeTeams(l, partial, 0);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, "You must arrange all teams and click OK for any action to be taken");
}

TEST(RosterOps, SubsAreHiddenRecalledAndDeleted) {
    test::TempFolder folder;
    League l = test::LeagueBuilder(folder.path())
                   .teams(2, 1)
                   .sub({"Ann", "Able"})
                   .sub({"Bob", "Baker"})
                   .build();
    EXPECT_EQ(activeSubCount(l), 2);
    ASSERT_TRUE(HideSub(l, 1));
    EXPECT_EQ(l.Subs[1][BL::Hidden], 1);
    EXPECT_EQ(activeSubCount(l), 1);
    RosterResult r = RecallSub(l, 1);
    EXPECT_EQ(r.message, "Ann Able Sub was Recalled");
    EXPECT_EQ(l.Subs[1][BL::Hidden], 0);

    EXPECT_EQ(deleteSubQuestion(l, 2),
              "This will remove Bob Baker and it can never be recalled\nTo be able to recall at a "
              "later time, Click No and select Hide Sub.\n\nDo you want to delete Bob Baker?");
    struct Case {
        Answer answer;
        float hidden;
    };
    // Before each answer the sub is hidden again. No and Cancel both leave it recalled (0); only
    // Yes marks it deleted (2), and the operation counts as done in all three cases. The deleted
    // sub then no longer counts as active.
    for (Case c : {Case{Answer::No, 0}, Case{Answer::Cancel, 0}, Case{Answer::Yes, 2}}) {
        l.Subs[2][BL::Hidden] = 1;
        ASSERT_TRUE(DeleteSub(l, 2, c.answer));
        EXPECT_EQ(l.Subs[2][BL::Hidden], c.hidden);
    }
    EXPECT_EQ(activeSubCount(l), 1);
}

// Six teams of two use records 1..12 and the sub is 13. Removing teams 5 and 6 appends records
// 9..12 after the existing sub. The blind team was 5, so it is reset to 0 and need not be asked,
// and the split ending lane drops from 6 to 4.
TEST(RosterOps, RemovingTheLastTwoTeamsMovesTheirBowlersToTheSubs) {
    test::TempFolder folder;
    League l = test::LeagueBuilder(folder.path()).teams(6, 2).sub({"Sam", "Sub"}).build();
    l.constants.setVacantTeamNo(5);
    l.constants.setSplitEndLane(6);
    l.constants.setSplitNextLane(1);
    RemoveTeamsResult r = RemoveLastTwoTeams(l, true);
    ASSERT_TRUE(r);
    EXPECT_EQ(r.message, "Last teams Removed");
    EXPECT_EQ(l.NumTeams, 4);
    EXPECT_EQ(l.NumSubs, 5);
    std::vector<int> subs;
    for (int s = 1; s <= l.NumSubs; ++s)
        subs.push_back(recNo(l.Subs[s]));
    EXPECT_EQ(subs, (std::vector<int>{13, 9, 10, 11, 12}));
    EXPECT_EQ(l.constants.VacantTeamNo(), 0) << "the blind team left with the teams";
    EXPECT_FALSE(r.askBlindTeam);
    EXPECT_EQ(l.constants.SplitEndLane(), 4);

    // With false, the removed bowlers do not go to the subs, so the count stays 5. This time the
    // result asks for a blind team number even though team 1 is still set.
    l.constants.setVacantTeamNo(1);
    RemoveTeamsResult again = RemoveLastTwoTeams(l, false);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again.askBlindTeam);
    EXPECT_EQ(l.NumSubs, 5);
}

// The limits shown: at most 58 teams, at least 2 left, at most 15 positions, at least 1 position,
// and at most 100 subs. The 100-sub limit also counts bowlers moved in from removed teams: 97 subs
// plus 4 bowlers makes 101. Each refusal must give a message and leave the snapshot unchanged.
TEST(RosterOps, EveryCapacityRefusalLeavesTheFilesAndTheWeekAsTheyWere) {
    struct Case {
        const char* what;
        int teams, positions, subs;
        std::function<RosterResult(League&)> run;
    };
    const Case cases[] = {
        {"a 59th team", 58, 1, 0,
         [](League& l) {
             AddTwoTeams add(l);
             return add.begin(AverageEntryMode::CopyToEntering);
         }},
        {"fewer than 2 teams", 3, 2, 0,
         [](League& l) -> RosterResult { return RemoveLastTwoTeams(l, false); }},
        {"more than 100 subs from removed teams", 4, 2, 97,
         [](League& l) -> RosterResult { return RemoveLastTwoTeams(l, true); }},
        {"a 16th position", 2, 15, 0,
         [](League& l) {
             std::vector<PersonEntry> e(2, entry("A", "B"));
             return AddBowlerToEachTeam(l, e);
         }},
        {"no position left", 2, 1, 0, [](League& l) { return RemoveLastPosition(l); }},
        {"a 101st sub", 2, 1, 100,
         [](League& l) { return AddNewSub(l, entry("A", "B"), AverageEntryMode::CopyToEntering); }},
        {"a removed bowler past 100 subs", 2, 1, 100,
         [](League& l) { return RemoveBowler(l, 1, RemovedBowler::ToSubList, true); }},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        test::LeagueBuilder b(folder.path());
        b.teams(c.teams, c.positions);
        for (int s = 0; s < c.subs; ++s)
            b.sub({"Sub", std::to_string(s)});
        League l = b.build();
        const std::string before = snapshot(l);
        RosterResult r = c.run(l);
        EXPECT_FALSE(r) << c.what;
        EXPECT_FALSE(r.message.empty()) << c.what;
        EXPECT_EQ(snapshot(l), before) << c.what;
    }
}

// On 00Start.Tvl nothing is saved and nothing is shown. On a dated week, after two teams are
// removed, the temporary file holds the 2-team week while the session keeps its week file name,
// and one message explains this.
TEST(RosterOps, TheTemporaryWeekKeepsTheNewTeamsAndTheCurrentWeekStays) {
    test::TempFolder folder;
    League l = test::LeagueBuilder(folder.path()).teams(4, 2).build();
    Session session;
    session.VersionStr = "6.1.05";
    test::ScriptedPrompter prompter;

    session.LeagueFile = "00Start.Tvl";
    ASSERT_TRUE(SaveTempWeek(l, session, prompter));
    EXPECT_FALSE(existsInFolder(l.folder, TemporaryWeekFile));
    EXPECT_TRUE(prompter.shown().empty());

    session.LeagueFile = "03Jan17.Tvl";
    ASSERT_TRUE(RemoveLastTwoTeams(l, false));
    ASSERT_TRUE(SaveTempWeek(l, session, prompter));
    EXPECT_EQ(session.LeagueFile, "03Jan17.Tvl");
    auto read = readWeekState(l.folder, TemporaryWeekFile);
    ASSERT_TRUE(read.week) << read.message;
    EXPECT_EQ(read.week->NumTeams, 2);
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0],
              "To keep the current weeks number of teams the same until you enter scores for next "
              "week\nWe have saved the changes in 99xxxxx.Tvl. The next time you run Tolvane and "
              "enter scores\nyou will have the new number of teams. After you complete the data "
              "entry, we will remove it");
}
