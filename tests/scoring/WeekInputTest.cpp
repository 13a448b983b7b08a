// The figures of a new week's entry: the week raised and readied for its games (current won and
// lost cleared only where the league counts them week by week), then posted from the pairs as
// entered, the temporary week file of a team removal forgotten.

#include <gtest/gtest.h>

#include "scoring/ScoreFile.h"
#include "scoring/WeekInput.h"
#include "session/WeekFileNames.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"
#include "support/ScriptedPrompter.h"

namespace tolvane {
namespace {

// Answers every posting question without asking: the manual wins and points hooks leave the
// PairPoints as they are and high series tracking is declined, so postEnteredWeek runs through
// unattended.
class NoQuestions : public PostingQuestions {
public:
    void manualWins(const League&, int, int, PairPoints&) override {}
    void manualPoints(const League&, int, int, int, PairPoints&) override {}
    bool trackHighSeriesNow(int) override { return false; }
};

TEST(WeekInput, TheWeekIsReadiedForItsGames) {
    // Runs once with the league zeroing current won and lost each week (1) and once without (0);
    // only the WonCur and LostCur expectations depend on it.
    for (int zeroCurrent : {0, 1}) {
        test::TempFolder folder;
        League league = test::LeagueBuilder(folder.path()).teams(2, 2).build();
        league.constants.setZeroCurrentWonLost(static_cast<std::int16_t>(zeroCurrent));
        league.WeekNo = 4;
        league.Teams[1][TeamLine::WonCur] = 5;
        league.Teams[1][TeamLine::LostCur] = 3;
        league.Teams[1][TeamLine::WonYear] = 20;
        league.Bowlers(1, 1)[BowlerLine::Game1] = 188; // last week's game
        Session session;

        // Raising comes before readying: the week number goes from 4 to 5, and readying clears
        // last week's game of 188 while WonYear stays 20.
        raiseWeekForEntry(league);
        readyWeekForEntry(league, session);
        EXPECT_EQ(league.WeekNo, 5);
        EXPECT_EQ(league.Teams[1][TeamLine::WonCur], zeroCurrent ? 0.0f : 5.0f) << zeroCurrent;
        EXPECT_EQ(league.Teams[1][TeamLine::LostCur], zeroCurrent ? 0.0f : 3.0f) << zeroCurrent;
        EXPECT_EQ(league.Teams[1][TeamLine::WonYear], 20.0f);
        EXPECT_EQ(league.Bowlers(1, 1)[BowlerLine::Game1], 0.0f);
        EXPECT_TRUE(session.DataChanged);
    }
}

TEST(WeekInput, PostingTheEntryForgetsTheTemporaryWeekFile) {
    // In both passes posting must leave no temporary week file; only the pass where the session's
    // file is that temporary file also empties LeagueFile.
    for (bool temporary : {false, true}) {
        test::TempFolder folder;
        League league = test::LeagueBuilder(folder.path()).teams(2, 2).build();
        league.constants.setTurboKey(0);
        Session session;
        session.LeagueFile = temporary ? TemporaryWeekFile : "00Start.Tvl";
        // The file exists only in the temporary pass, so there the later check that it is gone
        // shows posting removed it.
        if (temporary) test::mustWrite(writeFileAtomic(folder.path() / TemporaryWeekFile, "x"));
        test::ScriptedPrompter prompter;
        raiseWeekForEntry(league);
        readyWeekForEntry(league, session);
        // Readying set the flag, so it is cleared here to show that posting sets it again on its
        // own.
        session.DataChanged = false;
        WeekEntry entry(league, prompter);
        // The first line's games, 150 + 160 + 170 = 480, become the scratch series of Bowlers(1,
        // 1) checked below.
        const ScoreFileRead read =
            readScoreFile(league, "1,1,150,160,170\n1,2,100,100,100\n2,1,120,120,120\n"
                                  "2,2,130,130,130\n");
        ASSERT_TRUE(read.problems.empty());
        enterScores(entry, read.lines);
        NoQuestions questions;
        postEnteredWeek(league, session, entry, questions);
        EXPECT_EQ(league.Bowlers(1, 1)[BowlerLine::ScrSeries], 480.0f) << temporary;
        EXPECT_TRUE(session.DataChanged);
        EXPECT_FALSE(fs::exists(folder.path() / TemporaryWeekFile));
        EXPECT_EQ(session.LeagueFile, temporary ? "" : "00Start.Tvl");
    }
}

} // namespace
} // namespace tolvane
