/*
 * Tests the logic behind the standings sheet settings window. applyTeamListClick enforces the
 * rules tying team-list items to sorts, and returns the new options with one message per setting
 * it changes. teamListOptions and storeTeamListOptions map options to and from the constants and
 * week state. StandingSheetConfig edits a working copy of the league: it checks number boxes,
 * zeroes current won/lost and restores it from a snapshot, rebases after a highs rebuild, and
 * changes files only in commit. Finding officers' teams by name and the preview parts are tested
 * too.
 */
#include "reports/StandingSheetConfig.h"

#include <gtest/gtest.h>

#include "session/WeekCycle.h"
#include "store/LeagueRecords.h"
#include "store/WeekFile.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"
#include "support/SmallLeague.h"

namespace tolvane {
namespace {

// Sets each listed item index on, leaving the rest at their defaults, and sets the sort option.
TeamListOptions withItems(std::initializer_list<int> on, int sortOption = 0) {
    TeamListOptions o;
    for (int i : on)
        o.items[static_cast<std::size_t>(i)] = true;
    o.sortOption = sortOption;
    return o;
}

// Zeroing the current won/lost needs two columns and no percentage and excludes sorting on
// current wins and the frozen season: one message for each setting it moves.
TEST(StandingSheetConfig, ZeroCurrentAlonePullsItsFourSettings) {
    // Sort-on-current and freeze-season start on. Clicking zero-current turns on two columns and
    // no-percent and turns those two off, giving four messages in a fixed order.
    const TeamListResult r = applyTeamListClick(withItems({SortOnCurrentItem, FreezeSeasonItem}),
                                                {TeamListClick::Item, ZeroCurrentItem});
    EXPECT_EQ(r.options, withItems({TwoColumnsItem, ZeroCurrentItem, NoPercentItem}));
    EXPECT_EQ(r.messages,
              (std::vector<std::string>{
                  "The two columns of wins and losses must stay on as long as you zero the "
                  "current wins and losses",
                  "You must always sort on season wins and losses as long as you zero the current "
                  "wins and losses",
                  "You cannot show percentages as long as you zero the current wins and losses",
                  "You cannot show freeze season wins and losses as long as you zero the current "
                  "wins and losses"}));

    // While zeroing, ticking sort-on-current is undone at once.
    const TeamListResult again =
        applyTeamListClick(r.options, {TeamListClick::Item, SortOnCurrentItem});
    // The click is refused outright: the options are unchanged and one message explains why.
    EXPECT_EQ(again.options, r.options);
    EXPECT_EQ(again.messages.size(), 1u);
    // Other items are free.
    const TeamListResult scratch =
        applyTeamListClick(r.options, {TeamListClick::Item, ScratchPinsItem});
    EXPECT_TRUE(scratch.messages.empty());
    EXPECT_TRUE(scratch.options.items[ScratchPinsItem]);
}

TEST(StandingSheetConfig, PercentageDivisionAndPetersonSortsTurnOffTheColumns) {
    const TeamListOptions zeroing = withItems(
        {TwoColumnsItem, ZeroCurrentItem, NoPercentItem, ScratchPinsItem, DoubleSpaceItem});
    // Sorts 1 to 3 turn off two columns, and zero-current and no-percent go with it. Only one
    // message is given, and the unrelated items stay.
    for (int sort : {1, 2, 3}) {
        const TeamListResult r = applyTeamListClick(zeroing, {TeamListClick::Sort, sort});
        EXPECT_EQ(r.options, withItems({ScratchPinsItem, DoubleSpaceItem}, sort)) << sort;
        EXPECT_EQ(r.messages,
                  std::vector<std::string>{"Turning off print two columns of wins and losses"});
    }
    // Without two columns there is nothing to say; the won sort changes nothing else.
    EXPECT_TRUE(applyTeamListClick(withItems({FreezeSeasonItem}), {TeamListClick::Sort, 2})
                    .messages.empty());
    const TeamListResult won = applyTeamListClick(zeroing, {TeamListClick::Sort, 0});
    EXPECT_EQ(won.options, zeroing);
    EXPECT_TRUE(won.messages.empty());
}

TEST(StandingSheetConfig, SortKeyZeroShowsAsTheWonSortAndStaysZero) {
    LeagueConstants c;
    WeekState week;
    // Default constants give sort option 0. It is stored back as key 0, whereas option 2 is stored
    // as key 3.
    EXPECT_EQ(teamListOptions(c, week).sortOption, 0);
    storeTeamListOptions(teamListOptions(c, week), c, week);
    EXPECT_EQ(c.StandingsSortKey(), 0);
    storeTeamListOptions(withItems({DoubleSpaceItem}, 2), c, week);
    EXPECT_EQ(c.StandingsSortKey(), 3);
    // Double spacing is kept in the week state, not the constants.
    EXPECT_EQ(week.DoubleSpaceTeams, 1);
}

// typed is the box text, shown is what the box holds afterwards, and message is empty when the
// value is accepted.
struct BoxCase {
    ConfigBox box;
    std::string typed;
    bool accepted;
    std::string message;
    std::string shown;
};

TEST(StandingSheetConfig, NumberBoxesRefuseWhatIsOutOfRange) {
    test::TempFolder folder;
    League league = test::buildSmallLeague(folder.path(), 0);
    league.NumTeams = 8; // the message names the league's team count
    league.constants.setHighsToPrint(5);
    league.constants.setGamesPerSession(3);
    league.TeamHcpHighAfter = 4;
    league.BowlerHcpHighAfter = 2;
    // Officer teams run 0 to the team count, with the count padded to two places in the message.
    // Schedule weeks and team highs run 0 to 99, bowler highs and series games 0 to 6, and highs
    // to print 0 to 12. A refused entry leaves the previous value, and an empty box is taken as 0.
    const std::vector<BoxCase> cases = {
        {ConfigBox::SecretaryTeam, "9", false, "Must be a number between 0 and  8", "0"},
        {ConfigBox::SecretaryTeam, "8", true, "", "8"},
        {ConfigBox::TreasurerTeam, "-1", false, "Must be a number between 0 and  8", "0"},
        {ConfigBox::ScheduleWeeks, "100", false, "Must be a number between 0 and 99", "1"},
        {ConfigBox::ScheduleWeeks, "", true, "", "0"},
        {ConfigBox::TeamHcpAfter, "120", false, "Must be a number between 0 and 99", "4"},
        {ConfigBox::BowlerHcpAfter, "7", false, "Must be a number between 0 and 6", "2"},
        {ConfigBox::BowlerHcpAfter, "", true, "", "0"},
        {ConfigBox::HighSeriesGames, "9", false, "Must be a number between 0 and 6", "3"},
        {ConfigBox::HighsToPrint, "13", false, "Must be a number between 0 and 12", "5"},
        {ConfigBox::HighsToPrint, "12", true, "", "12"},
    };
    for (const BoxCase& k : cases) {
        // A new config for each case, so every refusal is judged against the league's own values.
        StandingSheetConfig config(league);
        const BoxCheck r = config.enterBox(k.box, k.typed);
        EXPECT_EQ(r.accepted, k.accepted) << k.typed;
        EXPECT_EQ(r.message, k.message) << k.typed;
        EXPECT_EQ(r.valueText, k.shown) << k.typed;
        EXPECT_EQ(config.boxText(k.box), k.shown) << k.typed;
    }
}

TEST(StandingSheetConfig, ZeroingIsUndoneFromItsSnapshotKeepingOtherEdits) {
    test::TempFolder folder;
    League league = test::buildSmallLeague(folder.path(), 2);
    league.constants.setPointsPerGame(1);
    league.constants.setPointsPerSeries(1);
    league.Teams[1][TeamLine::WonCur] = 6;
    league.Teams[1][TeamLine::LostCur] = 2;
    league.Teams[1][TeamLine::WonToday] = 3;
    league.Teams[3][TeamLine::GamesBowled] = 0; // a team without games keeps its figures
    league.Teams[3][TeamLine::WonCur] = 1.5f;

    WeekState week = league;
    // Team 1's won becomes its 3 won today, and its lost becomes 1 point a game x 3 games + 1 for
    // the series - 3 won = 1. Team 3 has bowled no games, so its 1.5 is kept.
    const std::optional<ZeroedWonLost> zeroed = zeroCurrentWonLost(week, league.constants);
    ASSERT_TRUE(zeroed);
    EXPECT_EQ(week.Teams[1][TeamLine::WonCur], 3);
    EXPECT_EQ(week.Teams[1][TeamLine::LostCur], 1); // 1 x 3 games + 1 series - 3 won
    EXPECT_EQ(week.Teams[3][TeamLine::WonCur], 1.5f);

    week.Teams[1][TeamLine::PinsScr] = 9999; // another edit while zeroing was on
    week.DoubleSpaceTeams = 1;
    // Only the won/lost figures come back from the snapshot; the pin edit and double spacing stay.
    restoreCurrentWonLost(week, *zeroed);
    EXPECT_EQ(week.Teams[1][TeamLine::WonCur], 6);
    EXPECT_EQ(week.Teams[1][TeamLine::LostCur], 2);
    EXPECT_EQ(week.Teams[1][TeamLine::PinsScr], 9999);
    EXPECT_EQ(week.DoubleSpaceTeams, 1);

    // Leagues with Peterson or bonus points are not zeroed.
    for (auto rule : {&LeagueConstants::setPetersonPoints, &LeagueConstants::setMarginBonusPoints,
                      &LeagueConstants::setOverAvgTeamBonus}) {
        // Any one of the three rules makes zeroing refuse: it returns nothing and leaves the
        // week's figures alone.
        LeagueConstants c = league.constants;
        (c.*rule)(1);
        WeekState copy = league;
        EXPECT_FALSE(zeroCurrentWonLost(copy, c));
        EXPECT_EQ(copy.Teams[1][TeamLine::WonCur], 6);
    }
}

TEST(StandingSheetConfig, ZeroingThroughTheWindowTurnsOffCleanly) {
    test::TempFolder folder;
    League league = test::buildSmallLeague(folder.path(), 2);
    league.constants.setZeroCurrentWonLost(0);
    // Taken before the window opens, to check the value restored later.
    const float won = league.Teams[2][TeamLine::WonCur];
    StandingSheetConfig config(league);
    config.clickTeamList({TeamListClick::Item, ZeroCurrentItem});
    // While zeroing is on, the working copy's current won equals won today.
    EXPECT_EQ(config.working().Teams[2][TeamLine::WonCur], league.Teams[2][TeamLine::WonToday]);
    EXPECT_TRUE(config.enterBox(ConfigBox::HighsToPrint, "4").accepted);
    // The second click turns zeroing off, bringing back the file's won while keeping the
    // highs-to-print edit.
    config.clickTeamList({TeamListClick::Item, ZeroCurrentItem});
    EXPECT_EQ(config.working().Teams[2][TeamLine::WonCur], won);
    EXPECT_EQ(config.working().constants.HighsToPrint(), 4);
}

// After the season's highs were rebuilt the copy starts again from the reloaded league: the
// rebuilt highs and the written constants come from it, the week settings and the zeroing changed
// in the window (in no file yet) are kept, and thresholds the rebuild wrote win.
TEST(StandingSheetConfig, RebaseAfterARebuildKeepsWhatOnlyTheWindowHolds) {
    test::TempFolder folder;
    League league = test::buildSmallLeague(folder.path(), 2);
    league.constants.setZeroCurrentWonLost(0);
    const float won = league.Teams[2][TeamLine::WonCur];
    StandingSheetConfig config(league);
    config.clickTeamList({TeamListClick::Item, ZeroCurrentItem});
    config.clickTeamList({TeamListClick::Item, DoubleSpaceItem});
    ASSERT_TRUE(config.enterBox(ConfigBox::TeamHcpAfter, "5").accepted);
    ASSERT_TRUE(config.enterBox(ConfigBox::BowlerHcpAfter, "2").accepted);
    const int doubleSpace = config.working().DoubleSpaceTeams;

    // The reloaded league carries the window's constants and a new high game of 279. The rebuild
    // reports 4 for the bowler threshold.
    League reloaded = league; // as the rebuild left the files
    reloaded.constants = config.working().constants;
    reloaded.Bowlers(1, 1)[BowlerLine::HiGameScr] = 279;
    HighsRebuild rebuilt;
    rebuilt.bowlerHcpHighAfter = 4;
    config.rebase(reloaded, rebuilt);

    const League& w = config.working();
    // The high game comes from the reloaded league and double spacing from the window. The team
    // threshold of 5 stays, since the rebuild did not set it, while its bowler threshold of 4
    // replaces the window's 2.
    EXPECT_EQ(w.Bowlers(1, 1)[BowlerLine::HiGameScr], 279);
    EXPECT_EQ(w.DoubleSpaceTeams, doubleSpace);
    EXPECT_EQ(w.TeamHcpHighAfter, 5);
    EXPECT_EQ(w.BowlerHcpHighAfter, 4);
    EXPECT_EQ(w.Teams[2][TeamLine::WonCur], league.Teams[2][TeamLine::WonToday]);
    // Turning zeroing off still puts back the file's figures.
    config.clickTeamList({TeamListClick::Item, ZeroCurrentItem});
    EXPECT_EQ(config.working().Teams[2][TeamLine::WonCur], won);
}

TEST(StandingSheetConfig, OfficersAreFoundByTheirNames) {
    test::TempFolder folder;
    League league = test::buildSmallLeague(folder.path(), 0);
    EXPECT_EQ(FindSecretary(league), 3); // Greta Gallo bowls for team 3
    EXPECT_EQ(FindTreasurer(league), 4); // Jonas Jansen for team 4
    // An officer text need only contain a bowler's name, so a suffix is accepted, while a mixed-up
    // name or blanks match no team.
    EXPECT_EQ(findOfficerTeam(league.folder, league, "Hart Hugo (acting)"), 3);
    EXPECT_EQ(findOfficerTeam(league.folder, league, "Greta Hart"), 0);
    EXPECT_EQ(findOfficerTeam(league.folder, league, "   "), 0);

    // A slot without a name never claims the officer (an empty name occurs in every text).
    league.Bowlers(1, 1)[BowlerLine::RecNo] = 999;
    EXPECT_EQ(FindSecretary(league), 3);

    // Opening with officer lanes printed fills the teams that are 0, and only those.
    league.constants.setPrintOfficerLanes(1);
    // The treasurer's team 2 is already set and stays; only the secretary's 0 is filled in, with
    // 3.
    league.constants.setTreasurerTeamNo(2);
    const StandingSheetConfig config(league);
    EXPECT_EQ(config.working().constants.SecretaryTeamNo(), 3);
    EXPECT_EQ(config.working().constants.TreasurerTeamNo(), 2);
}

TEST(StandingSheetConfig, HighsKindsAreTwoItemsEach) {
    test::TempFolder folder;
    League league = test::buildSmallLeague(folder.path(), 0);
    league.TeamHighsKind = 0;
    league.constants.setBowlerHighsKind(3);
    StandingSheetConfig config(league);
    // Team highs kind counts item 0 as 1 and item 1 as 2. From 0, turning on item 1 gives 2, then
    // item 0 gives 3.
    config.setListItem(ConfigList::Highs, 1, true);
    EXPECT_EQ(config.working().TeamHighsKind, 2);
    config.setListItem(ConfigList::Highs, 0, true);
    EXPECT_EQ(config.working().TeamHighsKind, 3);
    // Bowler highs kind 3 has items 2 and 3 on. Clearing item 2, worth 1, leaves 2, and item 3
    // stays on.
    config.setListItem(ConfigList::Highs, 2, false);
    EXPECT_EQ(config.working().constants.BowlerHighsKind(), 2);
    EXPECT_TRUE(config.listItem(ConfigList::Highs, 3));
    EXPECT_FALSE(config.listItem(ConfigList::Highs, 2));
    config.setListItem(ConfigList::Subs, 1, true);
    EXPECT_EQ(config.working().constants.LeaveSubsOff(), 1);
    EXPECT_EQ(configListTexts(ConfigList::Highs).size(), 12u);
    EXPECT_EQ(configListTexts(ConfigList::Bowlers).size(), 6u);
}

TEST(StandingSheetConfig, TeamHandicapsUnderMethodFourNeedBowlingOrder) {
    test::TempFolder folder;
    League league = test::buildSmallLeague(folder.path(), 0);
    league.constants.setTeamHdcpMethod(4);
    league.constants.setBowlingOrder(0);
    StandingSheetConfig config(league);
    // Under team handicap method 4, with bowling order off, turning on bowler item 2 needs bowling
    // order. turnOnBowlingOrder sets it to 1 and clears the need.
    config.setListItem(ConfigList::Bowlers, 2, true);
    EXPECT_TRUE(config.bowlingOrderNeeded());
    config.turnOnBowlingOrder();
    EXPECT_FALSE(config.bowlingOrderNeeded());
    EXPECT_EQ(config.working().constants.BowlingOrder(), 1);
}

// Everything the window does happens on its copy: without OK the constants file, the week file
// and the open league are exactly as they were.
TEST(StandingSheetConfig, CancelAfterFiveChangesLeavesFilesAndLeagueAsTheyWere) {
    test::TempFolder folder;
    League league = test::buildSmallLeague(folder.path(), 2);
    Session session;
    session.LeagueFile = "02Week.Tvl";
    test::ScriptedPrompter prompter;
    // The files are saved first so their bytes can be compared after the window closes.
    ASSERT_TRUE(SaveWeek(league, session, prompter));
    const std::optional<std::string> constantsBefore =
        readWholeFile(folder.path() / "Constant.Tvk");
    const std::optional<std::string> weekBefore = readWholeFile(folder.path() / "02Week.Tvl");
    // Writing the league as a week file captures its in-memory state for the later comparison.
    const std::string stateBefore = writeWeekFile(league, "x");
    const LeagueConstants recordBefore = league.constants;
    {
        // The block destroys the config before the checks, so closing without OK must write
        // nothing either.
        StandingSheetConfig config(league);
        config.clickTeamList({TeamListClick::Item, ZeroCurrentItem});
        config.clickTeamList({TeamListClick::Item, DoubleSpaceItem});
        config.setListItem(ConfigList::Highs, 10, true);
        config.setLastColumn(5);
        EXPECT_TRUE(config.enterBox(ConfigBox::HighsToPrint, "7").accepted);
        (void)config.preview(PreviewPart::WholeSheet);
    }
    EXPECT_EQ(readWholeFile(folder.path() / "Constant.Tvk"), constantsBefore);
    EXPECT_EQ(readWholeFile(folder.path() / "02Week.Tvl"), weekBefore);
    EXPECT_EQ(writeWeekFile(league, "x"), stateBefore);
    EXPECT_TRUE(league.constants == recordBefore);
    // Nothing in the window marks the session's data as changed.
    EXPECT_FALSE(session.DataChanged);
}

TEST(StandingSheetConfig, OkStoresTheSettingsAndAsksToSave) {
    test::TempFolder folder;
    League league = test::buildSmallLeague(folder.path(), 2);
    Session session;
    session.LeagueFile = "02Week.Tvl";
    test::ScriptedPrompter prompter;
    ASSERT_TRUE(SaveWeek(league, session, prompter));

    StandingSheetConfig config(league);
    config.clickTeamList({TeamListClick::Item, DoubleSpaceItem});
    EXPECT_TRUE(config.enterBox(ConfigBox::HighsToPrint, "7").accepted);
    // The scripted Yes answers the save question. commit stores the settings in the league, and
    // the save writes the constants and week files and leaves DataChanged false.
    prompter.answer(Answer::Yes);
    ASSERT_TRUE(config.commit(league, session, prompter));
    ASSERT_FALSE(prompter.shown().empty());
    EXPECT_EQ(prompter.shown().back().text, "Would you like save the modifications now?");
    EXPECT_EQ(prompter.shown().back().title, "Save data");
    EXPECT_EQ(prompter.shown().back().defaultAnswer, Answer::No);
    EXPECT_EQ(league.DoubleSpaceTeams, 1);
    EXPECT_EQ(ReadConstants(folder.path()).constants.HighsToPrint(), 7);
    const WeekFileRead saved = readWeekState(folder.path(), "02Week.Tvl");
    ASSERT_TRUE(saved.week);
    EXPECT_EQ(saved.week->DoubleSpaceTeams, 1);
    EXPECT_FALSE(session.DataChanged);
}

TEST(StandingSheetConfig, PreviewPartsShowTheirSections) {
    test::TempFolder folder;
    League league = test::buildSmallLeague(folder.path(), 2);
    StandingSheetConfig config(league);
    // richSheetText turns each preview's RTF into plain text so sections can be searched.
    const std::string whole = richSheetText(config.preview(PreviewPart::WholeSheet).rtf());
    const std::string subs = richSheetText(config.preview(PreviewPart::Subs).rtf());
    const std::string bowlers = richSheetText(config.preview(PreviewPart::Bowlers).rtf());
    EXPECT_NE(whole.find("Pos. No. Team Name"), std::string::npos);
    EXPECT_EQ(subs.find("Pos. No. Team Name"), std::string::npos);
    EXPECT_NE(subs.find("Maria"), std::string::npos);
    EXPECT_NE(bowlers.find("Lane assignment"), std::string::npos);
    EXPECT_EQ(bowlers.find("Pos. No. Team Name"), std::string::npos);
    // A change shows in the next preview.
    config.setListItem(ConfigList::Subs, 1, true);
    EXPECT_EQ(richSheetText(config.preview(PreviewPart::Subs).rtf()).find("Maria"),
              std::string::npos);
}

} // namespace
} // namespace tolvane
