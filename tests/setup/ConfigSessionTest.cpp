/*
 * Tests ConfigSession, which opens a league's constants record and lane schedule in a form, stores
 * the edited fields on commit, and puts the files and the in-memory league back on cancel. An
 * ExistingLeague fixture writes a constants record, a week file and a lane file into a temporary
 * folder. Each test builds a session from that league and enters boxes through leave(), which must
 * accept each value. It then calls commit, cancel, storeBeforePrint or okOnTab and checks the
 * files on disk, the League and Session, and what the scripted prompter showed. The last two tests
 * compare the configuration report with a golden file and with the boxes that were set.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <set>

#include "league/PracticeLeague.h"
#include "session/WeekCycle.h"
#include "setup/ConfigReport.h"
#include "setup/ConfigSession.h"
#include "store/LaneRec.h"
#include "store/RecordFile.h"
#include "store/WeekFile.h"
#include "support/GoldenFile.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;

namespace {

// Returns a fixed marker when the file cannot be read. A missing file then compares unequal to any
// real contents instead of failing inside the helper.
std::string fileBytes(const fs::path& path) {
    return readWholeFile(path).value_or("<missing>");
}

// A four-week schedule for six teams, then the lane-heading record.
std::string laneFile(int startLane = 1) {
    // Weeks 1 to 4 take dates a week apart, and week 3 is marked as a position round. Slot 1 of
    // each week row holds startLane, and slots 2 to 7 rotate the six teams. For week 1 and k = 1,
    // (1 + 1 - 2) % 6 + 1 gives team 1. For week 2 and k = 6, (6 + 2 - 2) % 6 + 1 gives team 1
    // again, so week 2 reads 2, 3, 4, 5, 6, 1.
    std::vector<LaneRec> rows;
    const char* dates[] = {"09-05-2024", "09-12-2024", "09-19-2024", "09-26-2024"};
    for (int w = 1; w <= 4; ++w) {
        LaneRec r;
        r.setLaneWeek(std::to_string(w));
        r.setLaneDate(dates[w - 1]);
        r.setLaneNote(w == 3 ? "Position Round" : "");
        r.setSlot(1, static_cast<std::uint8_t>(startLane));
        for (int k = 1; k <= 6; ++k)
            r.setSlot(k + 1, static_cast<std::uint8_t>((k + w - 2) % 6 + 1));
        rows.push_back(r);
    }
    // The heading is written last and flagged by HeadingMarker in slot 1. Its slots 2 to 7 hold
    // lanes startLane to startLane + 5, so laneFile(11) gives lanes 11 to 16. That differs byte
    // for byte from the default file.
    LaneRec heading;
    heading.setLaneWeek("");
    heading.setLaneDate("");
    heading.setLaneNote("");
    heading.setSlot(1, LaneRec::HeadingMarker);
    for (int k = 1; k <= 6; ++k)
        heading.setSlot(k + 1, static_cast<std::uint8_t>(startLane + k - 1));
    rows.push_back(heading);
    return RecordFile<LaneRec>::toBytes(rows);
}

// An existing league: six teams of four, two weeks bowled, a schedule, and reserved bytes that
// the window never shows filled with a pattern.
struct ExistingLeague {
    test::TempFolder folder;
    League league;
    Session session;
    test::ScriptedPrompter prompter;

    // Writing the constants, the week file and the lane file through mustWrite stops the test on
    // any write failure before a session opens. Passing false leaves out the lane file, for the
    // cases where the schedule does not exist yet.
    explicit ExistingLeague(bool lanes = true) {
        league = test::LeagueBuilder(folder.path()).teams(6, 4).build();
        league.WeekNo = 2;
        league.StartLane = 1;
        league.DateBowled = "09-12-2024";
        league.constants.setStartDate("09-05-2024");
        // Bytes 1288 to 2047 are filled with i * 7 truncated to a byte, so a commit that rewrote
        // this reserved tail would show up in a byte comparison.
        for (std::size_t i = 1288; i < 2048; ++i)
            league.constants.bytes()[i] = static_cast<std::uint8_t>(i * 7);
        league.constants.setReserved1004(1234);
        test::mustWrite(WriteConstants(folder.path(), league.constants));
        test::mustWrite(
            writeFileAtomic(folder.path() / "00Start.Tvl", writeWeekFile(league, "7.1.1")));
        if (lanes) test::mustWrite(writeFileAtomic(folder.path() / "Lanes.Tvk", laneFile()));
        session.LeagueFile = "00Start.Tvl";
    }
    fs::path constantsPath() const { return folder.path() / "Constant.Tvk"; }

    // setText alone does not run the box's checks. leave() does, and a rejected value stops the
    // test with the box's name in the message.
    void enter(ConfigSession& s, const char* box, const char* text) {
        s.form().setText(box, text);
        ASSERT_TRUE(s.form().leave(box, prompter).accepted) << box;
    }
};

// The names of the constants fields whose bytes differ between two records.
std::set<std::string> changedFields(const std::string& before, const std::string& after) {
    // Compares each named field's byte range at its offset and width. Bytes outside every listed
    // field never appear in the result, so callers that need them compared do a whole-string
    // compare as well.
    std::set<std::string> names;
    for (const FieldInfo& f : LeagueConstants::fields())
        if (before.compare(f.offset, f.width, after, f.offset, f.width) != 0) names.insert(f.name);
    return names;
}

} // namespace

// The form's boxes are filled from the league record: team count, bowlers per team, weeks bowled
// (WeekNo 2) and start date. The lane view keeps four week rows, the heading becoming laneHeadings
// 1 to 6. Week 2 maps to row index 1, whose date is 09-12-2024.
TEST(ConfigSession, OpensAnExistingLeagueFromItsRecord) {
    ExistingLeague l;
    ConfigSession s(l.league, l.session, ConfigStart::Configure);
    EXPECT_EQ(s.mode(), ConfigMode::Existing);
    EXPECT_EQ(s.firstTab(), TabOfficers);
    EXPECT_EQ(s.form().text("Text1_0"), "Test League");
    EXPECT_EQ(s.form().text("Text2_0"), "6");
    EXPECT_EQ(s.form().text("Text2_1"), "4");
    EXPECT_EQ(s.form().text("Text10_3"), "2");
    EXPECT_EQ(s.form().text("MaskEdBox1"), "09-05-2024");
    EXPECT_FALSE(s.form().scheduleNeeded());
    ASSERT_TRUE(s.lanes().has_value());
    EXPECT_EQ(s.lanes()->rows.size(), 4u);
    EXPECT_EQ(s.lanes()->laneHeadings, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(s.lanes()->rows[2].note, "Position Round");
    EXPECT_EQ(s.lanes()->currentRow(2), 1);
    EXPECT_EQ(s.lanes()->dateOfWeek(2), "09-12-2024");

    // Each start value picks the mode and first tab. Only NewSchedule marks a schedule as needed
    // while a lane file exists.
    EXPECT_EQ(ConfigSession(l.league, l.session, ConfigStart::Schedule).firstTab(), TabSchedule);
    ConfigSession only(l.league, l.session, ConfigStart::ScheduleOnly);
    EXPECT_EQ(only.mode(), ConfigMode::ScheduleOnly);
    EXPECT_EQ(only.firstTab(), TabSchedule);
    // After teams were added or removed the schedule tab builds a new schedule.
    ConfigSession rebuild(l.league, l.session, ConfigStart::NewSchedule);
    EXPECT_EQ(rebuild.mode(), ConfigMode::Existing);
    EXPECT_EQ(rebuild.firstTab(), TabSchedule);
    EXPECT_TRUE(rebuild.form().scheduleNeeded());
}

TEST(ConfigSession, OkStoresExactlyTheChangedFields) {
    ExistingLeague l;
    // The original record bytes are kept so the exact set of changed fields can be worked out
    // after commit.
    std::string before = fileBytes(l.constantsPath());
    ConfigSession s(l.league, l.session, ConfigStart::Configure);
    l.enter(s, "Text1_0", "Tuesday Trios");
    l.enter(s, "Text4_0", "2");
    s.form().setChecked("Check5", true);
    ConfigSession::Outcome out = s.commit(l.prompter);
    ASSERT_TRUE(out.result.has_value());

    std::string after = fileBytes(l.constantsPath());
    ASSERT_EQ(after.size(), 2048u);
    // and the vacant female handicap, which the window shows as 0 while its set-handicap box is
    // off, stored as shown; OK also records the schedule grid's size: a row per lane record and
    // a column per lane besides the four fixed ones.
    EXPECT_EQ(changedFields(before, after),
              (std::set<std::string>{"LeagueName", "PointsPerGame", "PetersonPoints",
                                     "VacantFemaleHdcp", "ScheduleGridRows", "ScheduleGridCols"}));
    // The lane file written by the fixture holds five records, four weeks and the heading, so the
    // expected row count follows from its size. The column count is 6 teams + 4 = 10.
    EXPECT_EQ(l.league.constants.ScheduleGridRows(),
              static_cast<int>(fs::file_size(l.folder.path() / "Lanes.Tvk") / 93));
    EXPECT_EQ(l.league.constants.ScheduleGridCols(), l.league.NumTeams + 4);
    EXPECT_EQ(l.league.constants.VacantFemaleHdcp(), 0);
    // The reserved tail filled by the fixture must survive the commit unchanged.
    EXPECT_EQ(after.substr(1288), before.substr(1288));
    EXPECT_EQ(l.league.constants.LeagueName(), "Tuesday Trios");
    EXPECT_EQ(l.league.constants.PointsPerGame(), 2);
    // Name, points and the checkbox do not touch week data, so neither the result nor the session
    // is marked changed, and no prompt is shown.
    EXPECT_FALSE(out.result->dataChanged);
    EXPECT_FALSE(l.session.DataChanged);
    EXPECT_FALSE(out.result->treasurerOnlyChanged);
    EXPECT_FALSE(out.result->startNewLeague);
    EXPECT_TRUE(l.prompter.shown().empty());
}

TEST(ConfigSession, OkTakesTheDateBowledFromTheCurrentWeeksRow) {
    // Each case gives the weeks-bowled box and, optionally, a row whose date is edited on disk
    // before commit. It also gives the DateBowled expected afterwards and whether that counts as a
    // data change. With weeks bowled at 2 the date comes from row index 1, so editing row 2 has no
    // effect. Zero weeks falls back to row 0 (09-05-2024), and 3 weeks reads row 2 (09-19-2024).
    struct Case {
        const char* what;
        const char* weeksBowled;
        int editedRow; // -1: the schedule as it was
        const char* date;
        bool changed;
    } cases[] = {
        {"unchanged week", "2", -1, "09-12-2024", false},
        {"the week's date corrected", "2", 1, "09-13-2024", true},
        {"another week's date corrected", "2", 2, "09-12-2024", false},
        {"no weeks bowled takes the first row", "0", -1, "09-05-2024", true},
        {"weeks bowled raised", "3", -1, "09-19-2024", true},
    };
    for (const Case& c : cases) {
        // A fresh fixture per case keeps one case's lane-file edit from reaching the next.
        ExistingLeague l;
        ConfigSession s(l.league, l.session, ConfigStart::Schedule);
        l.enter(s, "Text10_3", c.weeksBowled);
        if (c.editedRow >= 0) {
            // The Schedule tab saves the grid before the settings are stored.
            auto records = RecordFile<LaneRec>(l.folder.path() / "Lanes.Tvk").readAll();
            ASSERT_TRUE(records);
            (*records)[static_cast<std::size_t>(c.editedRow)].setLaneDate("09-13-2024");
            test::mustWrite(writeFileAtomic(l.folder.path() / "Lanes.Tvk",
                                            RecordFile<LaneRec>::toBytes(*records)));
        }
        auto out = s.commit(l.prompter);
        // An empty result means commit refused, and the case's name goes with the failure.
        ASSERT_TRUE(out.result) << c.what;
        EXPECT_EQ(l.league.DateBowled, c.date) << c.what;
        EXPECT_EQ(l.session.DataChanged, c.changed) << c.what;
        EXPECT_EQ(out.result->dataChanged, c.changed) << c.what;
    }
}

TEST(ConfigSession, CancelLeavesEverythingAsItWas) {
    ExistingLeague l;
    std::string constants = fileBytes(l.constantsPath());
    std::string lanes = fileBytes(l.folder.path() / "Lanes.Tvk");
    // Copying the League before opening gives a value to compare every in-memory field against
    // after cancel.
    League league = l.league;
    {
        ConfigSession s(l.league, l.session, ConfigStart::Configure);
        l.enter(s, "Text1_0", "Tuesday Trios");
        l.enter(s, "Text2_1", "3");
        s.form().setChecked("Check9", true);
        // The schedule is saved to the lane file while the window is open.
        test::mustWrite(writeFileAtomic(l.folder.path() / "Lanes.Tvk", laneFile(11)));
        s.cancel();
    }
    // Cancel puts back both files byte for byte and the in-memory constants, counts, start lane
    // and date. It does not set the session's data-changed flag.
    EXPECT_EQ(fileBytes(l.constantsPath()), constants);
    EXPECT_EQ(fileBytes(l.folder.path() / "Lanes.Tvk"), lanes);
    EXPECT_TRUE(l.league.constants == league.constants);
    EXPECT_EQ(l.league.BowlersBowling, 4);
    EXPECT_EQ(l.league.StartLane, league.StartLane);
    EXPECT_EQ(l.league.DateBowled, league.DateBowled);
    EXPECT_FALSE(l.session.DataChanged);
}

TEST(ConfigSession, CancelRemovesALaneFileMadeWhileOpen) {
    // No lane file exists at open, so the session has no lanes and needs a schedule. The form's
    // start lane starts at 1 rather than the league's 7.
    ExistingLeague l(false);
    l.league.StartLane = 7;
    ConfigSession s(l.league, l.session, ConfigStart::Schedule);
    EXPECT_FALSE(s.lanes().has_value());
    EXPECT_TRUE(s.form().scheduleNeeded());
    EXPECT_EQ(s.form().startLane(), 1);
    test::mustWrite(writeFileAtomic(l.folder.path() / "Lanes.Tvk", laneFile()));
    s.cancel();
    // A lane file that did not exist when the session opened is deleted by cancel, and the
    // league's start lane is left at 7.
    EXPECT_FALSE(fs::exists(l.folder.path() / "Lanes.Tvk"));
    EXPECT_EQ(l.league.StartLane, 7);
}

TEST(ConfigSession, AnOldScheduleFileIsSetAsideAndTheLaneFileKept) {
    // Both OK and Cancel are run so that either way of closing is shown to keep the lane file as
    // it was.
    for (bool ok : {false, true}) {
        ExistingLeague l;
        l.league.StartLane = 7;
        const std::string lanes = fileBytes(l.folder.path() / "Lanes.Tvk");
        test::mustWrite(writeFileAtomic(l.folder.path() / "SCHEDULE.TVK", "old"));
        ConfigSession s(l.league, l.session, ConfigStart::Configure);
        // Constructing the session alone renames SCHEDULE.TVK to SCHEDULE.bad with its contents
        // intact, and the notice names the new file. The existing lane file still loads.
        EXPECT_FALSE(fs::exists(l.folder.path() / "SCHEDULE.TVK"));
        EXPECT_EQ(fileBytes(l.folder.path() / "SCHEDULE.bad"), "old");
        EXPECT_NE(s.oldScheduleNotice().find("SCHEDULE.bad"), std::string::npos);
        EXPECT_TRUE(s.lanes().has_value());
        EXPECT_FALSE(s.form().scheduleNeeded());
        if (ok) {
            auto out = s.commit(l.prompter);
            ASSERT_TRUE(out.result);
            EXPECT_FALSE(out.result->scheduleNeeded);
            // OK does not take the start lane from the lane file's heading, which begins at lane
            // 1. The league keeps 7.
            EXPECT_EQ(l.league.StartLane, 7);
        } else {
            s.cancel();
        }
        EXPECT_EQ(fileBytes(l.folder.path() / "Lanes.Tvk"), lanes);
    }
}

TEST(ConfigSession, CountsAndTreasurerOnlyReachTheLeagueOnOk) {
    ExistingLeague l;
    ConfigSession s(l.league, l.session, ConfigStart::Configure);
    // Bowlers per team 3 and weeks bowled 1 are applied to BowlersBowling and WeekNo only at
    // commit. The week change marks data as changed, and Check9 turns the league treasurer-only.
    l.enter(s, "Text2_1", "3");
    l.enter(s, "Text10_3", "1");
    s.form().setChecked("Check9", true);
    auto out = s.commit(l.prompter);
    ASSERT_TRUE(out.result);
    EXPECT_EQ(l.league.BowlersBowling, 3);
    EXPECT_EQ(l.league.WeekNo, 1);
    EXPECT_TRUE(out.result->dataChanged);
    EXPECT_TRUE(l.session.DataChanged);
    EXPECT_TRUE(out.result->treasurerOnlyChanged);
    EXPECT_TRUE(out.result->treasurerOnly);
    EXPECT_TRUE(l.league.constants.isTreasurerOnly());
}

TEST(ConfigSession, OkKeepsAFieldAnotherWindowStoredMeanwhile) {
    ExistingLeague l;
    ConfigSession s(l.league, l.session, ConfigStart::Configure);
    // The session keeps the record read at open, while another window writes a different field to
    // disk in between. The commit must merge: EditorPath from disk survives alongside the
    // PointsPerSeries value entered here.
    l.enter(s, "Text4_1", "2");
    // The report's editor choice, opened from the window, stores the editor setting.
    l.league.constants.setEditorPath("TO PRINT");
    test::mustWrite(WriteConstants(l.folder.path(), l.league.constants));
    ASSERT_TRUE(s.commit(l.prompter).result);
    LeagueConstants c = ReadConstants(l.folder.path()).constants;
    EXPECT_EQ(c.EditorPath(), "TO PRINT");
    EXPECT_EQ(c.PointsPerSeries(), 2);
}

TEST(ConfigSession, OkWithBowlersAboveTheRosterIsRefused) {
    // BowlersBowling 5 exceeds the four bowlers per team built by the fixture.
    ExistingLeague l;
    l.league.BowlersBowling = 5; // a week file written by an older program
    ConfigSession s(l.league, l.session, ConfigStart::Configure);
    std::string before = fileBytes(l.constantsPath());
    auto out = s.commit(l.prompter);
    // Commit is refused with the focus on the bowlers box, which then reads 4. The constants file
    // is not rewritten.
    EXPECT_FALSE(out.result);
    EXPECT_EQ(out.focus, "Text2_1");
    EXPECT_EQ(s.form().text("Text2_1"), "4");
    EXPECT_EQ(fileBytes(l.constantsPath()), before);
}

TEST(ConfigSession, AFailedWriteChangesNothing) {
    ExistingLeague l;
    ConfigSession s(l.league, l.session, ConfigStart::Configure);
    l.enter(s, "Text1_0", "Tuesday Trios");
    l.enter(s, "Text2_1", "3");
    // Deleting the whole folder makes the constants write fail.
    fs::remove_all(l.folder.path());
    auto out = s.commit(l.prompter);
    EXPECT_FALSE(out.result);
    // Exactly one message, starting with the fixed prefix, is shown. The name, bowler count and
    // data-changed flag stay at their pre-commit values, so nothing is applied to memory when the
    // write fails.
    ASSERT_EQ(l.prompter.messages().size(), 1u);
    EXPECT_EQ(l.prompter.messages()[0].rfind("The league settings could not be written (", 0), 0u);
    EXPECT_EQ(l.league.constants.LeagueName(), "Test League");
    EXPECT_EQ(l.league.BowlersBowling, 4);
    EXPECT_FALSE(l.session.DataChanged);
}

TEST(ConfigSession, NewLeagueStoresTheInitialValues) {
    // A League with only a folder set has no constants file, which opens the session in new-league
    // mode.
    test::TempFolder folder;
    League league;
    league.folder = folder.path();
    Session session;
    test::ScriptedPrompter prompter;
    ConfigSession s(league, session, ConfigStart::Configure);
    EXPECT_EQ(s.mode(), ConfigMode::NewLeague);
    EXPECT_TRUE(s.form().scheduleNeeded());
    // With no boxes changed, commit writes the new-league defaults and reports that a league was
    // started and a schedule is needed.
    auto out = s.commit(prompter);
    ASSERT_TRUE(out.result);
    EXPECT_TRUE(out.result->startNewLeague);
    EXPECT_TRUE(out.result->scheduleNeeded);

    LeagueConstants c = ReadConstants(folder.path()).constants;
    EXPECT_EQ(c.TeamHdcpMethod(), 2);
    EXPECT_EQ(c.MaleHdcpPct(), 0.80f);
    EXPECT_EQ(c.MaleHdcpBase(), 200);
    EXPECT_EQ(c.FemaleHdcpPct(), 0.80f);
    EXPECT_EQ(c.FemaleHdcpBase(), 200);
    EXPECT_EQ(c.GamesPerSession(), 3);
    EXPECT_EQ(c.MaxGameScore(), 300);
    EXPECT_EQ(c.PointsPerGame(), 1);
    EXPECT_EQ(c.PointsPerSeries(), 1);
    EXPECT_EQ(c.BlindMalePins(), 10.0f);
    EXPECT_EQ(c.VacantMaleScore(), -120);
    EXPECT_EQ(c.VacantMaleHdcp(), 10);
    EXPECT_EQ(c.VacantMaleSetHdcp(), 1);
    EXPECT_EQ(c.WeeksInSeason(), 32);
    EXPECT_EQ(c.DaysBetween(), 7);
    EXPECT_EQ(c.OtherOfficerTitle(), "Optional Officer");
    EXPECT_EQ(c.UseNicknames(), 1);
    EXPECT_EQ(c.TurboKey(), 1);
    EXPECT_EQ(c.PetersonPins(), 50);
    EXPECT_EQ(c.MarginBonusPins(), 25);
    // The season starts today unless another date is typed.
    std::time_t now = std::time(nullptr);
    char today[16] = {};
    std::strftime(today, sizeof today, "%m-%d-%Y", std::localtime(&now));
    EXPECT_EQ(c.StartDate(), today);
    // A new league gets six teams and three bowlers both per team and bowling.
    EXPECT_EQ(league.NumTeams, 6);
    EXPECT_EQ(league.BowlersBowling, 3);
    EXPECT_EQ(league.BowlersPerTeam, 3);
}

// A new league is made from the new-league values alone, whatever league was open before.
TEST(ConfigSession, NewLeagueStartsFromAFreshRecord) {
    // Runs a new-league commit in its own temporary folder, starting from the given in-memory
    // constants, and returns the stored record bytes.
    auto storedRecord = [](const LeagueConstants& inMemory) {
        test::TempFolder folder;
        League league;
        league.folder = folder.path();
        league.constants = inMemory;
        Session session;
        test::ScriptedPrompter prompter;
        ConfigSession s(league, session, ConfigStart::Configure);
        EXPECT_EQ(s.mode(), ConfigMode::NewLeague);
        EXPECT_TRUE(s.commit(prompter).result.has_value());
        return fileBytes(folder.path() / "Constant.Tvk");
    };
    LeagueConstants earlier;
    // Every byte of the earlier record is set to a letter pattern, so that any byte carried into
    // the new record would differ from one made from a default record.
    for (std::size_t i = 0; i < LeagueConstants::Size; ++i)
        earlier.bytes()[i] = static_cast<std::uint8_t>('A' + i % 26);
    earlier.setLeagueName("Earlier League");
    earlier.setStartDate("09-05-2024");
    earlier.setEditorPath("/usr/bin/earlier-editor");
    std::string fromEarlier = storedRecord(earlier);
    std::string fromNothing = storedRecord(LeagueConstants{});
    ASSERT_EQ(fromEarlier.size(), LeagueConstants::Size);
    // The field-level comparison names any differing field. The full compare that follows also
    // covers bytes outside the listed fields.
    EXPECT_EQ(changedFields(fromNothing, fromEarlier), std::set<std::string>{});
    EXPECT_EQ(fromEarlier, fromNothing);
}

// A league without teams yet (NumTeams 0) has its boxes stored before the Print menu's report;
// Cancel afterwards still leaves the league as it was, except what another window stored.
TEST(ConfigSession, PrintStoresTheBoxesFirstWhenTheLeagueHasNoTeams) {
    // Runs once with no other writer and once with another window storing the editor path during
    // printing. Cancel must keep that outside write.
    for (bool otherWindow : {false, true}) {
        SCOPED_TRACE(otherWindow ? "editor chosen while printing" : "nothing else stored");
        test::TempFolder folder;
        League league;
        league.folder = folder.path();
        // A copy of the league at open gives the values cancel must restore.
        const League atOpen = league;
        Session session;
        test::ScriptedPrompter prompter;
        ConfigSession s(league, session, ConfigStart::Configure);
        ASSERT_EQ(league.NumTeams, 0);
        s.form().setText("Text1_0", "Friday Fours");
        s.form().setText("Text2_0", "8");
        // Only the team-count box goes through leave(). The name box is set with setText and is
        // still stored, since storeBeforePrint reads the form as it stands.
        ASSERT_TRUE(s.form().leave("Text2_0", prompter).accepted);
        s.form().setChecked("Check9", true);

        // With NumTeams 0 the boxes are written to disk and applied to the league, giving it 8
        // teams and marking data changed, without any prompt.
        EXPECT_TRUE(s.storeBeforePrint(prompter).accepted);
        EXPECT_TRUE(prompter.shown().empty());
        EXPECT_EQ(ReadConstants(folder.path()).constants.LeagueName(), "Friday Fours");
        EXPECT_EQ(league.constants.LeagueName(), "Friday Fours");
        EXPECT_EQ(league.NumTeams, 8);
        EXPECT_EQ(league.BowlersPerTeam, 3);
        EXPECT_TRUE(session.DataChanged);
        // Stored once, the league has teams: a second print stores nothing more.
        s.form().setText("Text1_0", "Saturday Fours");
        EXPECT_TRUE(s.storeBeforePrint(prompter).accepted);
        EXPECT_EQ(league.constants.LeagueName(), "Friday Fours");

        if (otherWindow) {
            league.constants.setEditorPath("TO PRINT");
            test::mustWrite(WriteConstants(folder.path(), league.constants));
        }
        // Cancel returns the team count, bowler count, data-changed flag and constants to their
        // values at open. The constants file is left holding the other window's write, or removed
        // when nothing else stored it.
        s.cancel();
        EXPECT_EQ(league.NumTeams, 0);
        EXPECT_EQ(league.BowlersBowling, atOpen.BowlersBowling);
        EXPECT_FALSE(session.DataChanged);
        LeagueConstants expected = atOpen.constants;
        if (otherWindow) expected.setEditorPath("TO PRINT");
        EXPECT_TRUE(league.constants == expected);
        if (otherWindow)
            EXPECT_EQ(fileBytes(folder.path() / ConstantsFileName),
                      std::string(expected.bytes().begin(), expected.bytes().end()));
        else
            EXPECT_FALSE(existsInFolder(folder.path(), ConstantsFileName));
    }
}

TEST(ConfigSession, PrintStoresNothingForALeagueWithTeams) {
    ExistingLeague l;
    // With six teams already stored, print writes nothing and leaves the in-memory name as it was.
    std::string before = fileBytes(l.constantsPath());
    ConfigSession s(l.league, l.session, ConfigStart::Configure);
    l.enter(s, "Text1_0", "Tuesday Trios");
    EXPECT_TRUE(s.storeBeforePrint(l.prompter).accepted);
    EXPECT_EQ(fileBytes(l.constantsPath()), before);
    EXPECT_EQ(l.league.constants.LeagueName(), "Test League");
}

TEST(ConfigSession, PrintOfANewLeagueChecksTheBowlersFirst) {
    test::TempFolder folder;
    League league;
    league.folder = folder.path();
    Session session;
    test::ScriptedPrompter prompter;
    ConfigSession s(league, session, ConfigStart::Configure);
    // Five bowlers is accepted on leaving the box, but printing a new league checks it against the
    // maximum bowlers. That refuses the print, resets the box to 3, and shows one message before
    // any file or team count is written.
    s.form().setText("Text2_1", "5");
    ASSERT_TRUE(s.form().leave("Text2_1", prompter).accepted);
    ConfigForm::LeaveResult r = s.storeBeforePrint(prompter);
    EXPECT_FALSE(r.accepted);
    EXPECT_EQ(r.focus, "Text2_1");
    EXPECT_EQ(s.form().text("Text2_1"), "3");
    EXPECT_EQ(prompter.messages(),
              std::vector<std::string>{"You must enter a number between 1 and maximum bowlers"});
    EXPECT_FALSE(existsInFolder(folder.path(), ConstantsFileName));
    EXPECT_EQ(league.NumTeams, 0);

    // The print stores; OK then still tells the main window what changed since the opening.
    ASSERT_TRUE(s.storeBeforePrint(prompter).accepted);
    s.form().setChecked("Check9", true);
    ConfigSession::Outcome out = s.commit(prompter);
    ASSERT_TRUE(out.result);
    EXPECT_TRUE(out.result->treasurerOnlyChanged);
    EXPECT_TRUE(out.result->startNewLeague);
    EXPECT_EQ(league.BowlersBowling, 3);
}

// OK on a new league's tabs: the next tab it shows (the teams tab's checks first), and on the
// schedule tab the offer to set holidays while the schedule shown is not saved yet.
TEST(ConfigSession, NewLeagueOkWalksTheTabsThenOffersHolidays) {
    using Kind = ConfigSession::OkStep::Kind;
    test::TempFolder folder;
    League league;
    league.folder = folder.path();
    Session session;
    test::ScriptedPrompter prompter;
    ConfigSession s(league, session, ConfigStart::Configure);
    ASSERT_TRUE(s.newLeague());

    // The second argument says whether a schedule is shown. On a new league each tab's OK moves to
    // the next tab without storing.
    ConfigSession::OkStep step = s.okOnTab(TabOfficers, false, prompter);
    EXPECT_EQ(step.kind, Kind::NextTab);
    EXPECT_EQ(step.tab, TabTeams);

    s.form().setText("Text2_1", "5");
    ASSERT_TRUE(s.form().leave("Text2_1", prompter).accepted);
    // The teams tab refuses five bowlers, as the print check does, and stays with the focus on
    // that box and one message. The retry moves on because the box was reset.
    step = s.okOnTab(TabTeams, false, prompter);
    EXPECT_EQ(step.kind, Kind::Stay);
    EXPECT_EQ(step.focus, "Text2_1");
    EXPECT_EQ(prompter.messages().size(), 1u);
    step = s.okOnTab(TabTeams, false, prompter);
    EXPECT_EQ(step.kind, Kind::NextTab);
    EXPECT_EQ(step.tab, TabScoring);

    // A treasurer-only league passes by the tabs it does not show.
    s.form().setChecked("Check9", true);
    // With treasurer-only on, the teams tab skips to TabCustom2 and that tab goes straight on to
    // the schedule.
    step = s.okOnTab(TabTeams, false, prompter);
    EXPECT_EQ(step.kind, Kind::NextTab);
    EXPECT_EQ(step.tab, TabCustom2);
    step = s.okOnTab(TabCustom2, false, prompter);
    EXPECT_EQ(step.kind, Kind::NextTab);
    EXPECT_EQ(step.tab, TabSchedule);

    // Without a schedule shown there is nothing to set; with one, Yes stays to set holidays.
    EXPECT_EQ(s.okOnTab(TabSchedule, false, prompter).kind, Kind::Store);
    const std::size_t shown = prompter.shown().size();
    prompter.answer(Answer::Yes);
    // With a schedule shown a yes/no question comes first. Yes stays on the tab with no focus box
    // and shows one message, and No goes on to Store. That accounts for the three prompts counted
    // below.
    step = s.okOnTab(TabSchedule, true, prompter);
    EXPECT_EQ(step.kind, Kind::Stay);
    EXPECT_EQ(step.focus, "");
    prompter.answer(Answer::No);
    EXPECT_EQ(s.okOnTab(TabSchedule, true, prompter).kind, Kind::Store);
    // The checks go by prompt kind and title; the message's text is not compared.
    ASSERT_EQ(prompter.shown().size(), shown + 3);
    EXPECT_EQ(prompter.shown()[shown].kind, "yesNo");
    EXPECT_EQ(prompter.shown()[shown].title, "[ Configure Lane Assigment ]");
    EXPECT_EQ(prompter.shown()[shown + 1].kind, "message");
    EXPECT_EQ(prompter.shown()[shown + 2].kind, "yesNo");
    EXPECT_TRUE(prompter.allAnswered());
    // Store only tells the caller to commit, so the folder still has no constants file.
    EXPECT_FALSE(existsInFolder(folder.path(), ConstantsFileName)); // nothing stored yet
}

// An existing league stores on OK whichever tab is shown.
TEST(ConfigSession, ExistingLeagueOkStoresFromAnyTab) {
    ExistingLeague l;
    ConfigSession s(l.league, l.session, ConfigStart::Configure);
    // An existing league returns Store from each tab tried, even with a schedule shown, and asks
    // nothing.
    for (int tab : {TabOfficers, TabTeams, TabSchedule})
        EXPECT_EQ(s.okOnTab(tab, true, l.prompter).kind, ConfigSession::OkStep::Kind::Store);
    EXPECT_TRUE(l.prompter.shown().empty());
}

// ---- the configuration report

TEST(ConfigurationReport, PracticeLeague) {
    test::TempFolder folder;
    test::ScriptedPrompter prompter;
    // The practice league is copied from the share folder, and its week file is loaded, so the
    // report reflects a complete stored league.
    ASSERT_TRUE(CopyPracticeLeague(TOLVANE_SHARE_DIR, folder.path(), prompter));
    League league;
    league.folder = folder.path();
    league.constants = ReadConstants(folder.path()).constants;
    Session session;
    session.LeagueFile = "06Jun24.Tvl";
    ASSERT_TRUE(LoadWeek(league, session, prompter).loaded);

    ConfigSession s(league, session, ConfigStart::Configure);
    std::string report = s.report();
    test::expectGolden("setup/config-report-practice.txt", report);

    // An empty string means the report was written. The saved Screen.Txt must match the report
    // text exactly.
    ASSERT_EQ(WriteConfigurationReport(folder.path(), s.form(), s.lanes() ? &*s.lanes() : nullptr),
              "");
    EXPECT_EQ(fileBytes(findInFolder(folder.path(), "Screen.Txt")), report);
    // Splits the report on CRLF and checks each line fits in 79 characters. Any text after the
    // last CRLF is not checked.
    for (const std::string& line : [&] {
             std::vector<std::string> lines;
             std::size_t start = 0, end;
             while ((end = report.find("\r\n", start)) != std::string::npos) {
                 lines.push_back(report.substr(start, end - start));
                 start = end + 2;
             }
             return lines;
         }())
        EXPECT_LE(line.size(), 79u) << line;
}

TEST(ConfigurationReport, OptionalLinesFollowTheBoxes) {
    ExistingLeague l;
    ConfigSession s(l.league, l.session, ConfigStart::Configure);
    // Each box and checkbox set here should switch on or change one of the report lines listed
    // below.
    s.form().selectOption("Option2_1");
    l.enter(s, "Text3_0", "90");
    l.enter(s, "Text3_1", "700");
    s.form().setChecked("Check3", true);
    l.enter(s, "Text6_0", "2");
    s.form().setChecked("Check4_2", true);
    l.enter(s, "Text5_6", "5");
    l.enter(s, "Text8_3", "1");
    l.enter(s, "Text8_7", "2");
    l.enter(s, "Text8_8", "40");
    s.form().setChecked("Check5", true);
    s.form().setChecked("Check7_1", false);
    std::string report = s.report();

    // Each expected line includes its padding and CRLF, so both wording and column alignment are
    // checked.
    for (const char* line : {
             "Teams receive a handicap by subtracting the total averages from base amount (ie. "
             "700)\r\n",
             "Team handicap                  .90       Subtracted from                   700\r\n",
             "The number of Individual Points for a bowler winning one game is             2\r\n",
             "The blind team number is                                                     5\r\n",
             "Number of extra Team Bonus Points for individuals beating their average is   1\r\n",
             "Number of extra bonus points beating the other team by 40 pins is            0\r\n",
             "Number of female Individual Bonus Point for the highest individual game is   2\r\n",
             "The league will receive 1 point for every 50 pins bowled (Peterson Points)\r\n",
             "Date your league started                                            09-05-2024\r\n",
             "The last date you entered scores for was                            09-12-2024\r\n",
         })
        EXPECT_NE(report.find(line), std::string::npos) << line;
    // These lines are absent: the turbo-key line is not printed for this league, and a league that
    // has already bowled gets the started-date wording instead of will-start.
    EXPECT_EQ(report.find("The turbo key function is enabled"), std::string::npos);
    EXPECT_EQ(report.find("Date your league will start"), std::string::npos);
}
