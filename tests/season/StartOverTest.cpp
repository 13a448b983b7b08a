/*
 * Tests StartSeasonOver on the SeasonFixture league. The old season's files are copied into an
 * archive subfolder, team and people records are renumbered densely with only active subs kept,
 * averages carry by games bowled, and 00Start.Tvl is left as the only week file. The form's games
 * and date are checked first; the Remove Subs and team order windows can steer or cancel the run,
 * and a step callback can stop it after any step. The failure tests then reopen the league through
 * openNewest to show nothing was lost.
 */
#include <gtest/gtest.h>

#include "rosters/RosterOps.h"
#include "season/SeasonFixture.h"
#include "season/StartOver.h"
#include "store/RecordFile.h"
#include "support/FileSizeLimit.h"

using namespace tolvane;

namespace {

// Joins gtest's fixture with SeasonFixture. form() takes the league's own start form with the new
// season's date, and the readers list names in the order the record files return them.
struct StartOver : ::testing::Test, test::SeasonFixture {
    StartSeasonForm form() {
        StartSeasonForm f = startSeasonFormFor(league);
        f.date = "09-03-2025";
        return f;
    }
    std::vector<std::string> teamNames() {
        std::vector<std::string> out;
        const auto records = RecordFile<TeamRec>(folder / TeamFileName).readAll();
        for (const TeamRec& r : records.value())
            out.push_back(r.TeamName());
        return out;
    }
    std::vector<std::string> personNames() {
        std::vector<std::string> out;
        const auto records = RecordFile<BowlrRec>(folder / BowlerFileName).readAll();
        for (const BowlrRec& r : records.value())
            out.push_back(r.FirstName() + " " + r.LastName());
        return out;
    }
    // The folders a start-over made inside the league folder.
    std::vector<std::string> subfolders() {
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_directory()) out.push_back(entry.path().filename().string());
        return out;
    }
};

} // namespace

TEST_F(StartOver, RenumbersDenselyKeepsActiveSubsAndLeavesOnlyTheSeasonStart) {
    const auto before = test::filesIn(folder);
    const StartOverResult r = StartSeasonOver(league, session, prompter, form());
    // If the run did not start, the last prompter message, if any, explains why.
    ASSERT_TRUE(r.started) << (prompter.messages().empty() ? "" : prompter.messages().back());

    // Teams by their places, the people of the rosters team by team, then the active subs.
    std::vector<std::string> teams = teamNames();
    // The fixture swapped places 1 and 10, so record 1 is now Team 10 and record 10 is Team 1.
    ASSERT_EQ(teams.size(), 10u);
    EXPECT_EQ(teams[0], "Team 10");
    EXPECT_EQ(teams[1], "Team 2");
    EXPECT_EQ(teams[9], "Team 1");
    std::vector<std::string> people = personNames();
    // The 50 rostered people plus the two active subs; the hidden and the deleted sub are dropped,
    // so 54 becomes 52. Place 2's first bowler is record (2 - 1) * 5 + 1 = 6, at index 5.
    ASSERT_EQ(people.size(), 52u);
    EXPECT_EQ(people[0], "Bowler 10-1");
    EXPECT_EQ(people[5], "Bowler 2-1");
    EXPECT_EQ(people[49], "Bowler 1-5");
    EXPECT_EQ(people[50], "Ann Zeller");
    EXPECT_EQ(people[51], "Bea Abbot");
    for (int t = 1; t <= 10; ++t) {
        EXPECT_EQ(league.Teams[t][TeamLine::RecNo], t);
        for (int p = 1; p <= 5; ++p) {
            // Each rostered bowler's record number is (team - 1) * 5 + position, so team 3
            // position 2 is 12, and the lineup points back to their own place.
            EXPECT_EQ(league.Bowlers(p, t)[BowlerLine::RecNo], (t - 1) * 5 + p);
            EXPECT_EQ(league.Bowlers(p, t)[BowlerLine::LineupTeam], t);
            EXPECT_EQ(league.Bowlers(p, t)[BowlerLine::LineupPos], p);
        }
    }
    ASSERT_EQ(league.NumSubs, 2);
    EXPECT_EQ(league.Subs[1][BowlerLine::RecNo], 51);
    EXPECT_EQ(league.Subs[2][BowlerLine::RecNo], 52);
    EXPECT_EQ(league.constants.LastTeamRecNo(), 10);
    EXPECT_EQ(league.constants.LastBowlerRecNo(), 52);

    // The payments of the season are cleared in the records.
    const BowlrRec paid = GetBowlerRec(folder, 1);
    // Record 1 is now the bowler on place (1, 1), whom the fixture gave a payment date, fees and a
    // sanction number as record 46.
    EXPECT_EQ(paid.DatePaid(), "00-00-0000");
    EXPECT_EQ(paid.FeesPaidIn(), 0);
    EXPECT_EQ(paid.BowlerSanctionNo(), "");

    // Only the season start is left, saved as memory holds it; the old season is in its folder.
    EXPECT_EQ(listWeekFiles(folder), std::vector<std::string>{"00Start.Tvl"});
    EXPECT_EQ(session.LeagueFile, "00Start.Tvl");
    EXPECT_FALSE(session.DataChanged);
    // The saved season start matches what writing the league in memory gives, and DataChanged is
    // off because nothing is left unsaved.
    EXPECT_EQ(*readWholeFile(folder / "00Start.Tvl"), writeWeekFile(league, session.VersionStr));
    EXPECT_EQ(league.WeekNo, 0);
    EXPECT_EQ(league.HighTable, HighTable{});
    EXPECT_EQ(league.Comments, "");
    EXPECT_EQ(league.DateBowled, "09-03-2025");
    const ConstantsRead stored = ReadConstants(folder);
    EXPECT_EQ(stored.constants.StartDate(), "09-03-2025");
    EXPECT_EQ(stored.constants.LastBowlerRecNo(), 52);
    // The archive is the only subfolder, and it holds every file the league folder had before.
    EXPECT_EQ(subfolders(), std::vector<std::string>{r.archiveFolder});
    EXPECT_TRUE(r.archiveFolder.starts_with("Old season "));
    EXPECT_EQ(test::filesIn(folder / r.archiveFolder), before);
    EXPECT_FALSE(startOverInterrupted(folder));
    EXPECT_EQ(startOverDoneMessage(r),
              "Ready to start new season\n\nThe old season was kept in the folder \"" +
                  r.archiveFolder +
                  "\" of the league folder; File, Restore brings it back from there.");
}

// The bowlers' season figures clear but the division is kept. The newcomer's 12 games fall short
// of 21, so every average and handicap goes and AvgMode is 1; team 1's year wins and pins clear
// too.
TEST_F(StartOver, AveragesCarryOverByTheGamesBowled) {
    ASSERT_TRUE(StartSeasonOver(league, session, prompter, form()).started);
    // 30 games with UseEnterAvgGames 21: the whole-pin average becomes the book average.
    const BowlerLine& steady = league.Bowlers(1, 1);
    EXPECT_EQ(steady[BowlerLine::BookAvg], 171);
    EXPECT_EQ(steady[BowlerLine::PriorAvg], 171.6f);
    EXPECT_EQ(steady[BowlerLine::CurAvg], 171.6f);
    EXPECT_EQ(steady[BowlerLine::PriorHcp], 25);
    EXPECT_EQ(steady[BowlerLine::Games], 0);
    EXPECT_EQ(steady[BowlerLine::TotalPins], 0);
    EXPECT_EQ(steady[BowlerLine::GamesWon], 0);
    EXPECT_EQ(steady[BowlerLine::Division], 3);
    EXPECT_EQ(steady[BowlerLine::AvgMode], 2);
    // 12 games: no averages at all.
    const BowlerLine& newcomer = league.Bowlers(2, 1);
    for (int e : {BowlerLine::BookAvg, BowlerLine::PriorAvg, BowlerLine::CurAvg, BowlerLine::CurHcp,
                  BowlerLine::PriorHcp})
        EXPECT_EQ(newcomer[e], 0) << e;
    EXPECT_EQ(newcomer[BowlerLine::AvgMode], 1);
    EXPECT_EQ(league.Teams[1][TeamLine::WonYear], 0);
    EXPECT_EQ(league.Teams[1][TeamLine::PinsScr], 0);
}

TEST_F(StartOver, RemoveSubsAndTeamOrderWindowsDecideOrCancelEverything) {
    const auto before = test::filesIn(folder);
    const League leagueBefore = league;
    StartSeasonForm f = form();
    f.changeTeamOrder = true;
    f.games = "15";

    // Cancel in Remove Subs, and in the team order window: nothing changed, nothing said.
    for (int cancelAt : {0, 1}) {
        // cancelAt 0 cancels in Remove Subs by returning no list; cancelAt 1 accepts an empty
        // removal and then cancels the team order window by returning false.
        StartOverWindows windows;
        windows.chooseSubsToRemove = [&](const League&) -> std::optional<std::vector<int>> {
            if (cancelAt == 0) return std::nullopt;
            return std::vector<int>{};
        };
        windows.arrangeTeams = [](League&) { return false; };
        const StartOverResult r = StartSeasonOver(league, session, prompter, f, windows);
        // A cancel reports cancelled and leaves files and folders as they were. The form's games
        // of 15 are not taken, memory is unchanged as writeWeekFile serialises it, and no message
        // is shown.
        EXPECT_TRUE(r.cancelled);
        EXPECT_FALSE(r.started);
        EXPECT_EQ(test::filesIn(folder), before);
        EXPECT_TRUE(subfolders().empty());
        EXPECT_EQ(league.constants.UseEnterAvgGames(), 21);
        EXPECT_EQ(writeWeekFile(league, "v"), writeWeekFile(leagueBefore, "v"));
        EXPECT_TRUE(prompter.messages().empty());
    }

    // Remove Subs lists the active subs by last name; the checked one goes. The teams are put
    // in reverse order in the team order window.
    StartOverWindows windows;
    std::vector<RemovableSub> listed;
    // The window sees the planned league. removableSubs lists the two active subs sorted by last
    // name, and the 1 returned is the sub number listed for Zeller.
    windows.chooseSubsToRemove = [&](const League& plan) -> std::optional<std::vector<int>> {
        listed = removableSubs(plan);
        return std::vector<int>{1}; // Ann Zeller
    };
    // Reversing the places puts Team 1, which the fixture had moved to place 10, back at place 1,
    // so its first bowler becomes record 1.
    windows.arrangeTeams = [](League& plan) {
        std::vector<int> reversed;
        for (int t = plan.NumTeams; t >= 1; --t)
            reversed.push_back(t);
        // The window's answer is whether ArrangeTeams changed anything; false cancels the run, as
        // in the loop above.
        return ArrangeTeams(plan, reversed, 0).changed;
    };
    ASSERT_TRUE(StartSeasonOver(league, session, prompter, f, windows).started);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].lastName, "Abbot");
    EXPECT_EQ(listed[1].lastName, "Zeller");
    EXPECT_EQ(listed[1].sub, 1);
    std::vector<std::string> people = personNames();
    // The 50 rostered people plus Bea Abbot, the one sub not removed; the games box's 15 is stored
    // this time.
    ASSERT_EQ(people.size(), 51u);
    EXPECT_EQ(people[0], "Bowler 1-1");
    EXPECT_EQ(people[50], "Bea Abbot");
    EXPECT_EQ(teamNames()[0], "Team 1");
    EXPECT_EQ(league.constants.UseEnterAvgGames(), 15);
}

TEST_F(StartOver, WithoutKeepingSubsNoneIsLeft) {
    StartSeasonForm f = form();
    f.keepSubs = false;
    ASSERT_TRUE(StartSeasonOver(league, session, prompter, f).started);
    EXPECT_EQ(league.NumSubs, 0);
    EXPECT_EQ(personNames().size(), 50u);
    EXPECT_EQ(league.constants.LastBowlerRecNo(), 50);
}

// Games must be a whole number from 0 to 99 and the date a real mm-dd-yyyy date, so 02-30 and a
// blank mask both fail. Each refusal gives exactly one message and writes nothing.
TEST_F(StartOver, BoxesThatCannotBeTakenChangeNothing) {
    const auto before = test::filesIn(folder);
    struct Case {
        std::string games, date, message;
    } cases[] = {
        {"1x", "09-03-2025", "The games for the book average must be a number from 0 to 99."},
        {"100", "09-03-2025", "The games for the book average must be a number from 0 to 99."},
        {"21", "02-30-2025", "The date your league starts must be a date written mm-dd-yyyy."},
        {"21", "  -  -    ", "The date your league starts must be a date written mm-dd-yyyy."},
    };
    for (const Case& c : cases) {
        // A fresh prompter for each case, so only that case's message is compared.
        prompter = {};
        StartSeasonForm f = form();
        f.games = c.games;
        f.date = c.date;
        EXPECT_FALSE(StartSeasonOver(league, session, prompter, f).started);
        EXPECT_EQ(prompter.messages(), std::vector<std::string>{c.message}) << c.games << c.date;
        EXPECT_EQ(test::filesIn(folder), before);
    }
}

// The new season start cannot be written (a full disk): the league is as it was and opens on its
// last week.
TEST(StartOverFailure, AFailedWriteOfTheSeasonStartLosesNothing) {
    // A small league: two one-bowler teams and no subs.
    test::SeasonFixture f(2, 1, false);
    const auto before = test::filesIn(f.folder);
    StartSeasonForm form = startSeasonFormFor(f.league);
    StartOverResult r;
    {
        // Larger than the constants record and the records, smaller than the week file.
        test::FileSizeLimit limit(2100);
        // The limit holds only inside these braces, so the later reopening reads without it.
        r = StartSeasonOver(f.league, f.session, f.prompter, form);
    }
    EXPECT_FALSE(r.started);
    ASSERT_EQ(f.prompter.messages().size(), 1u);
    // One message names the file that failed, gives the write error in parentheses and says
    // nothing changed; no archive folder is left behind.
    EXPECT_TRUE(f.prompter.messages()[0].starts_with(
        "The new season was not started: 00Start.Tvl could not be written ("));
    EXPECT_TRUE(f.prompter.messages()[0].ends_with(" The league is as it was."));
    EXPECT_EQ(test::filesIn(f.folder), before);
    for (const auto& entry : fs::directory_iterator(f.folder))
        EXPECT_FALSE(entry.is_directory()) << entry.path();
    test::OpenedLeague opened = test::openNewest(f.folder);
    ASSERT_TRUE(opened.loaded);
    EXPECT_EQ(opened.session.LeagueFile, "02Sep11.Tvl");
    EXPECT_EQ(opened.league.WeekNo, 2);
}

// The program ends after each step in turn: opening the league afterwards finds it on its last
// week with every file as it was, until the step that commits the new season, after which the
// new season stands. The old season's copy stays in either case.
TEST(StartOverFailure, AProgramEndingAfterAnyStepLosesNothing) {
    // Each pass stops the run after step stopAt. The callback returns true while fewer than stopAt
    // steps have been seen, so with stopAt 3 steps 1 and 2 go on and step 3 stops it. The loop
    // ends with the first pass whose run finishes.
    for (int stopAt = 1;; ++stopAt) {
        test::SeasonFixture f;
        const auto before = test::filesIn(f.folder);
        std::vector<StartOverStep> steps;
        const StartOverResult r =
            StartSeasonOver(f.league, f.session, f.prompter, startSeasonFormFor(f.league), {},
                            [&](StartOverStep step) {
                                steps.push_back(step);
                                return static_cast<int>(steps.size()) < stopAt;
                            });
        // A finished run means the callback never said stop, so stopAt is one past the number of
        // steps and the last step is Committed.
        if (r.started) {
            EXPECT_EQ(stopAt, static_cast<int>(steps.size()) + 1);
            EXPECT_EQ(steps.back(), StartOverStep::Committed);
            break;
        }
        SCOPED_TRACE("stopped after step " + std::to_string(stopAt));
        const StartOverStep last = steps.back();
        test::OpenedLeague opened = test::openNewest(f.folder);
        ASSERT_TRUE(opened.loaded);
        // Stopping right after Committed leaves the new season in place: it opens on 00Start.Tvl
        // with nothing to recover.
        if (last == StartOverStep::Committed) {
            EXPECT_EQ(opened.session.LeagueFile, "00Start.Tvl");
            EXPECT_FALSE(opened.recovered);
            continue;
        }
        EXPECT_EQ(opened.session.LeagueFile, "02Sep11.Tvl");
        EXPECT_EQ(opened.league.WeekNo, 2);
        EXPECT_EQ(test::filesIn(f.folder), before);
        // Once the swap was noted, opening the league says it was put back.
        EXPECT_EQ(opened.recovered.has_value(), last == StartOverStep::SwapNoted ||
                                                    last == StartOverStep::FilePlaced ||
                                                    last == StartOverStep::WeekRemoved);
        // The new-season work folder is gone after reopening, whatever step the run stopped at.
        EXPECT_FALSE(fs::exists(f.folder / NewSeasonWorkFolder));
        // Bounds the loop in case the run never reports started.
        ASSERT_LT(stopAt, 20) << "the run never ends";
    }
}
