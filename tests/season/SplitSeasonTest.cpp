/*
 * Tests the split-season window model over league constants and a week. SplitSeason opens with
 * boxes checked from the league's standings options, and set() clicks one box while the boxes it
 * governs follow or become disabled. applySplitSettings writes the boxes back into the constants,
 * applySplit zeroes chosen figures on a copy of the week, and preview, previewSheet and commit
 * show or apply the result. The helpers turn box arrays into sets so each case compares whole
 * checked and disabled sets.
 */
#include <gtest/gtest.h>

#include <set>

#include "reports/StandingSheet.h"
#include "season/SplitSeason.h"
#include "support/LeagueBuilder.h"
#include "support/SmallLeague.h"

using namespace tolvane;
using enum SplitBox;

namespace {

// Walks the indexes 0 to SplitBoxCount - 1 and treats each one as a SplitBox.
std::set<SplitBox> checkedOf(const SplitBoxes& b) {
    std::set<SplitBox> out;
    for (int i = 0; i < SplitBoxCount; ++i)
        if (b.checked[static_cast<std::size_t>(i)]) out.insert(static_cast<SplitBox>(i));
    return out;
}

// Same walk as checkedOf, collecting the boxes splitBoxEnabled refuses.
std::set<SplitBox> disabledOf(const SplitBoxes& b) {
    std::set<SplitBox> out;
    for (int i = 0; i < SplitBoxCount; ++i)
        if (!splitBoxEnabled(b, static_cast<SplitBox>(i))) out.insert(static_cast<SplitBox>(i));
    return out;
}

// Constants start from InitConstants; a null setUp leaves those defaults, which the cases call a
// new league's options.
League leagueWith(void (*setUp)(LeagueConstants&)) {
    League league;
    InitConstants(league.constants);
    if (setUp) setUp(league.constants);
    return league;
}

} // namespace

// ZeroCurrent is checked in every case. A one-column league drops PrintSeason, weekly-zeroed highs
// add ZeroBowlerTable, and sort key 2 replaces the current-half boxes with SortSeason and
// SortPercent, while key 3 opens like the defaults.
TEST(SplitSeason, OpensOnTheLeaguesOptionsWithTheCurrentHalfSortedAndZeroed) {
    struct Case {
        const char* what;
        void (*setUp)(LeagueConstants&);
        std::set<SplitBox> checked;
    } cases[] = {
        {"a new league's options", nullptr, {PrintCurrent, SortCurrent, PrintSeason, ZeroCurrent}},
        {"one won/lost column",
         [](LeagueConstants& c) { c.setTwoWonLostColumns(0); },
         {PrintCurrent, SortCurrent, ZeroCurrent}},
        {"highs zeroed weekly",
         [](LeagueConstants& c) { c.setZeroHighsWeekly(1); },
         {PrintCurrent, SortCurrent, PrintSeason, ZeroCurrent, ZeroBowlerTable}},
        {"sorted on the percentage column (code 2)",
         [](LeagueConstants& c) { c.setStandingsSortKey(2); },
         {PrintSeason, SortSeason, ZeroCurrent, SortPercent}},
        {"sorted on the division (code 3): not a percentage sort",
         [](LeagueConstants& c) { c.setStandingsSortKey(3); },
         {PrintCurrent, SortCurrent, PrintSeason, ZeroCurrent}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkedOf(SplitSeason(leagueWith(c.setUp)).boxes()), c.checked) << c.what;
}

// Clicks from the opening state of a new league's options, and what the boxes then show.
TEST(SplitSeason, BoxesFollowTheOnesThatGovernThem) {
    // One click: the box and the state asked for, which a disabled box ignores.
    struct Click {
        SplitBox box;
        bool on;
    };
    struct Case {
        const char* what;
        std::vector<Click> clicks;
        std::set<SplitBox> checked, disabled;
    } cases[] = {
        {"print current off",
         {{PrintCurrent, false}},
         {PrintSeason, SortSeason, ZeroCurrent},
         {SortCurrent, ZeroWeekly, FreezeSeason}},
        {"zero every weekly sorts on the season",
         {{SortCurrent, false}, {ZeroWeekly, true}},
         {PrintCurrent, ZeroWeekly, PrintSeason, SortSeason, ZeroCurrent},
         {FreezeSeason}},
        {"sort on current wins again clears zero every weekly",
         {{SortCurrent, false}, {ZeroWeekly, true}, {SortCurrent, true}},
         {PrintCurrent, SortCurrent, PrintSeason, ZeroCurrent},
         {ZeroWeekly}},
        {"sort on season wins",
         {{SortSeason, true}},
         {PrintCurrent, PrintSeason, SortSeason, ZeroCurrent},
         {FreezeSeason}},
        {"freeze the season column",
         {{FreezeSeason, true}},
         {PrintCurrent, SortCurrent, PrintSeason, FreezeSeason, ZeroCurrent},
         {ZeroWeekly}},
        {"print season off",
         {{SortSeason, true}, {PrintSeason, false}},
         {PrintCurrent, SortCurrent, ZeroCurrent},
         {ZeroWeekly}},
        {"sort on percentages",
         {{SortPercent, true}},
         {PrintSeason, SortSeason, ZeroCurrent, SortPercent},
         {SortCurrent, ZeroWeekly, SortSeason, FreezeSeason, ZeroSeason}},
        {"sort on percentages and back",
         {{SortPercent, true}, {SortPercent, false}},
         {PrintCurrent, PrintSeason, SortSeason, ZeroCurrent},
         {FreezeSeason}},
        {"a disabled box does not change",
         {{PrintCurrent, false}, {SortCurrent, true}},
         {PrintSeason, SortSeason, ZeroCurrent},
         {SortCurrent, ZeroWeekly, FreezeSeason}},
        {"zeroing boxes govern nothing",
         {{ZeroSeason, true}, {ZeroPins, true}, {ZeroCurrent, false}},
         {PrintCurrent, SortCurrent, PrintSeason, ZeroSeason, ZeroPins},
         {ZeroWeekly}},
    };
    // Each case starts from the defaults and applies its clicks in order. Unchecking PrintCurrent
    // unchecks and disables SortCurrent, disables ZeroWeekly and FreezeSeason, and checks
    // SortSeason. Checking SortPercent unchecks PrintCurrent and disables five boxes; unchecking
    // it again brings PrintCurrent back but leaves SortSeason checked.
    for (const Case& c : cases) {
        SplitSeason split(leagueWith(nullptr));
        for (const Click& click : c.clicks)
            split.set(click.box, click.on);
        EXPECT_EQ(checkedOf(split.boxes()), c.checked) << c.what;
        EXPECT_EQ(disabledOf(split.boxes()), c.disabled) << c.what;
    }
}

// TwoWonLostColumns is 1 only where both print boxes are checked, and SortOnCurrentWins is 0 only
// in the season-sorted and percentage cases. The sort key becomes 2 with SortPercent, falls from 2
// to 1 when it is given up, and stays 3 for a division sort.
TEST(SplitSeason, BoxesStandForTheStandingsOptions) {
    struct Case {
        const char* what;
        int sortKeyBefore;
        std::set<SplitBox> checked;
        int twoColumns, sortOnCurrent, zeroWeekly, freeze, noPercent, sortKey;
    } cases[] = {
        {"current half sorted", 1, {PrintCurrent, SortCurrent, PrintSeason}, 1, 1, 0, 0, 1, 1},
        {"season sorted and frozen",
         1,
         {PrintCurrent, PrintSeason, FreezeSeason},
         1,
         1,
         0,
         1,
         1,
         1},
        {"season sorted", 1, {PrintCurrent, PrintSeason, SortSeason, ZeroWeekly}, 1, 0, 1, 0, 1, 1},
        {"percentages", 1, {PrintSeason, SortSeason, SortPercent}, 0, 0, 0, 0, 0, 2},
        {"percentages given up", 2, {PrintCurrent, PrintSeason}, 1, 1, 0, 0, 1, 1},
        {"the division sort stays", 3, {PrintCurrent, SortCurrent}, 0, 1, 0, 0, 1, 3},
    };
    for (const Case& c : cases) {
        // Only the listed boxes are set. The constants start from defaults with the case's earlier
        // sort key, so whether it is kept or replaced shows.
        SplitBoxes boxes;
        for (SplitBox b : c.checked)
            boxes[b] = true;
        LeagueConstants k;
        InitConstants(k);
        k.setStandingsSortKey(static_cast<std::int16_t>(c.sortKeyBefore));
        applySplitSettings(k, boxes);
        EXPECT_EQ(k.TwoWonLostColumns(), c.twoColumns) << c.what;
        EXPECT_EQ(k.SortOnCurrentWins(), c.sortOnCurrent) << c.what;
        EXPECT_EQ(k.ZeroCurrentWonLost(), c.zeroWeekly) << c.what;
        EXPECT_EQ(k.FreezeSeasonWonLost(), c.freeze) << c.what;
        EXPECT_EQ(k.NoPercentColumn(), c.noPercent) << c.what;
        EXPECT_EQ(k.StandingsSortKey(), c.sortKey) << c.what;
    }
}

// Each zeroing box clears its own figures of the copy and nothing else.
TEST(SplitSeason, EachZeroingClearsItsOwnFigures) {
    // Every team, bowler and sub element is 5 and the first entry of every high-score category is
    // 200, so any zeroing shows as 0.
    WeekState week;
    week.NumTeams = 2;
    week.BowlersPerTeam = 1;
    week.NumSubs = 1;
    for (int t = 1; t <= 2; ++t) {
        week.Teams[t].fill(5);
        week.Bowlers(1, t).fill(5);
    }
    week.Subs[1].fill(5);
    for (int c = 1; c <= HighTable::Categories; ++c)
        week.HighTable.at(c, 1) = {1, 200};

    // Categories 1 to 4 belong to ZeroTeamTable and 5 to 20 to ZeroBowlerTable; 0 to -1 is an
    // empty range for boxes that leave the high-score table alone.
    struct Case {
        SplitBox box;
        std::vector<int> teamElements;
        bool bowlerPoints;
        int firstCategory, lastCategory; // high-score categories emptied
    } cases[] = {
        {ZeroCurrent, {TeamLine::WonCur, TeamLine::LostCur}, false, 0, -1},
        {ZeroSeason, {TeamLine::WonYear, TeamLine::LostYear}, false, 0, -1},
        {ZeroPins, {TeamLine::PinsScr, TeamLine::PinsHcp, TeamLine::GamesBowled}, false, 0, -1},
        {ZeroTeamHighs,
         {TeamLine::HiGameScr, TeamLine::HiGameHcp, TeamLine::HiSerScr, TeamLine::HiSerHcp},
         false,
         0,
         -1},
        {ZeroTeamTable, {}, false, 1, 4},
        {ZeroBowlerTable, {}, false, 5, 20},
        {ZeroPoints, {}, true, 0, -1},
    };
    for (const Case& c : cases) {
        SplitBoxes boxes;
        boxes[c.box] = true;
        // Every case compares its result against the same filled week, so each case relies on
        // applySplit leaving that week as it was.
        const WeekState split = applySplit(week, boxes);
        SCOPED_TRACE(static_cast<int>(c.box));
        for (int t = 1; t <= 2; ++t) {
            for (int e = 0; e < LineElements; ++e) {
                const bool zeroed = std::find(c.teamElements.begin(), c.teamElements.end(), e) !=
                                    c.teamElements.end();
                EXPECT_EQ(split.Teams[t][e], zeroed ? 0 : 5) << "team element " << e;
                const bool point =
                    c.bowlerPoints && (e == BowlerLine::GamesWon || e == BowlerLine::GamesLost);
                EXPECT_EQ(split.Bowlers(1, t)[e], point ? 0 : 5) << "bowler element " << e;
            }
        }
        // No zeroing box touches the subs.
        EXPECT_EQ(split.Subs[1], week.Subs[1]);
        for (int cat = 1; cat <= HighTable::Categories; ++cat) {
            const bool emptied = cat >= c.firstCategory && cat <= c.lastCategory;
            EXPECT_EQ(split.HighTable.at(cat, 1).score, emptied ? 0 : 200) << "category " << cat;
        }
    }
}

// The first preview zeroes WonCur on every team and turns PrintOfficerLanes off. Once ZeroCurrent
// is unchecked, the preview sheet must equal one built from the unchanged league with the same
// settings, which holds only if each preview starts again from the week rather than from the last
// preview.
TEST(SplitSeason, PreviewStartsFromTheWeekSoUncheckingRestoresIt) {
    test::TempFolder folder;
    League league = test::buildSmallLeague(folder.path(), 2);
    league.constants.setPrintOfficerLanes(1);
    SplitSeason split(league);
    ASSERT_TRUE(split.boxes()[ZeroCurrent]);
    const League zeroed = split.preview();
    for (int t = 1; t <= league.NumTeams; ++t)
        EXPECT_EQ(zeroed.Teams[t][TeamLine::WonCur], 0);
    EXPECT_EQ(zeroed.constants.PrintOfficerLanes(), 0);

    // Unchecked, the preview shows the current column as the week has it.
    split.set(ZeroCurrent, false);
    // The copy gets the boxes' settings and officer lanes off, as the preview applies them, but
    // keeps its current won and lost.
    League unzeroed = league;
    applySplitSettings(unzeroed.constants, split.boxes());
    unzeroed.constants.setPrintOfficerLanes(0);
    const std::string expected = richSheetText(standingSheetForLeague(unzeroed).rtf());
    EXPECT_EQ(richSheetText(split.previewSheet().rtf()), expected);
    split.set(ZeroCurrent, true);
    EXPECT_NE(richSheetText(split.previewSheet().rtf()), expected);
}

// set() answers ZeroPoints with a message for each state. Commit zeroes WonCur, writes sort key 2
// and NoPercentColumn 0 for SortPercent, and reports a change. PrintOfficerLanes stays 1, unlike
// in the preview, and the team order is untouched.
TEST(SplitSeason, OkCommitsTheZeroedWeekAndTheOptions) {
    test::TempFolder folder;
    League league = test::buildSmallLeague(folder.path(), 2);
    league.constants.setPrintOfficerLanes(1);
    const std::vector<std::int16_t> order = league.TeamOrder;
    SplitSeason split(league);
    EXPECT_EQ(split.set(ZeroPoints, true), "Bowler's wins and losses have been set to zero");
    EXPECT_EQ(split.set(ZeroPoints, false),
              "Bowler's wins and losses have NOT!!! been set to zero");
    split.set(SortPercent, true);
    split.set(ZeroSeason, false);
    bool changed = false;
    split.commit(league, changed);
    EXPECT_TRUE(changed);
    for (int t = 1; t <= league.NumTeams; ++t)
        EXPECT_EQ(league.Teams[t][TeamLine::WonCur], 0);
    EXPECT_EQ(league.constants.StandingsSortKey(), 2);
    EXPECT_EQ(league.constants.NoPercentColumn(), 0);
    EXPECT_EQ(league.constants.PrintOfficerLanes(), 1);
    EXPECT_EQ(league.TeamOrder, order);
}
