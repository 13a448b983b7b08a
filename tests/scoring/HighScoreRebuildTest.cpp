// Rebuilding the season's highs, high-score lists and milestone counters from the games the week
// files hold, and the rules of the window that starts it.

#include <gtest/gtest.h>

#include "scoring/HighScoreRebuild.h"
#include "scoring/HighScores.h"
#include "scoring/SeasonFixture.h"
#include "store/WeekFile.h"

namespace tolvane {
namespace {

using test::readFile;
using test::Season;
using test::varyingWeekScores;

WalkOptions options() {
    return {"Update High Scores", "7.1.01", {}, {}};
}

// The high-score list a week's games alone give.
HighTable ownTable(WeekState week, const LeagueConstants& c) {
    week.HighTable.clear();
    UpdateHighTable(week, c);
    OrderHighTable(week, c);
    return week.HighTable;
}

TEST(HighScoreRebuild, ASeasonPostedWeekByWeekIsRebuiltAsItStands) {
    Season s;
    for (int w = 1; w <= 5; ++w)
        s.post(varyingWeekScores(w));
    const auto before = s.files();
    const WalkResult r = rebuildHighScores(s.folder(), s.league.constants, {}, options());
    ASSERT_TRUE(r.ok()) << r.message;
    // Posting kept the same highs and lists: no file changes, none is copied.
    EXPECT_TRUE(r.changed.empty());
    EXPECT_EQ(r.skipped.size(), 6u);
    EXPECT_TRUE(r.backupFolder.empty());
    EXPECT_EQ(s.files(), before);
}

TEST(HighScoreRebuild, FromAStartWeekTheEarlierWeeksKeepWhatTheyHold) {
    Season s;
    for (int w = 1; w <= 6; ++w)
        s.post(varyingWeekScores(w));
    const auto before = s.files();
    for (bool zeroWeekly : {false, true}) {
        SCOPED_TRACE(zeroWeekly);
        for (const auto& [file, bytes] : before)
            ASSERT_EQ(writeFileAtomic(s.folder() / file, bytes), "");
        LeagueConstants c = s.league.constants;
        c.setZeroHighsWeekly(zeroWeekly ? 1 : 0);
        HighsRebuild from5;
        from5.from = firstFileOfWeek(seasonWeekFiles(s.folder()), 5);
        const WalkResult r = rebuildHighScores(s.folder(), c, from5, options());
        ASSERT_TRUE(r.ok()) << r.message;
        // The constants are written with the weeks only when a setting changed.
        std::vector<std::string> changed = {"05Week5.Tvl", "06Week6.Tvl"};
        if (zeroWeekly) changed.insert(changed.begin(), "Constant.Tvk");
        EXPECT_EQ(r.changed, changed);
        for (const char* f :
             {"00START.Tvl", "01Week1.Tvl", "02Week2.Tvl", "03Week3.Tvl", "04Week4.Tvl"})
            EXPECT_EQ(readFile(s.folder() / f), before.at(f)) << f;

        // Tracking starts with week 5: its lists and highs hold its own games only; week 6
        // carries week 5's on, unless the lists are kept for each week alone.
        const WeekState w5 = s.week("05Week5.Tvl"), w6 = s.week("06Week6.Tvl");
        EXPECT_EQ(w5.HighTable, ownTable(w5, c));
        WeekState carried = w6;
        carried.HighTable = w5.HighTable;
        UpdateHighTable(carried, c);
        OrderHighTable(carried, c);
        EXPECT_EQ(w6.HighTable, zeroWeekly ? ownTable(w6, c) : carried.HighTable);
        const BowlerLine& b5 = w5.Bowlers(2, 3);
        const BowlerLine& b6 = w6.Bowlers(2, 3);
        const float best5 =
            std::max({b5[BowlerLine::Game1], b5[BowlerLine::Game2], b5[BowlerLine::Game3]});
        const float best6 =
            std::max({b6[BowlerLine::Game1], b6[BowlerLine::Game2], b6[BowlerLine::Game3]});
        EXPECT_EQ(b5[BowlerLine::HiGameScr], best5);
        EXPECT_EQ(b6[BowlerLine::HiGameScr], std::max(best5, best6));
        EXPECT_EQ(b6[BowlerLine::HiSerScr],
                  std::max(b5[BowlerLine::ScrSeries], b6[BowlerLine::ScrSeries]));
    }
}

TEST(HighScoreRebuild, RecountedMilestonesAreTheSeasonsSoFar) {
    Season s;
    for (int w = 1; w <= 4; ++w)
        s.post(varyingWeekScores(w));
    LeagueConstants c = s.league.constants;
    c.setCountGameA(150); // games of 150..199 now count in the first column
    HighsRebuild recount;
    recount.recountMilestones = true;
    const WalkResult r = rebuildHighScores(s.folder(), c, recount, options());
    ASSERT_TRUE(r.ok()) << r.message;
    int count = 0, high = 0, lastWeeks = 0;
    for (int w = 1; w <= 4; ++w) {
        lastWeeks = count;
        const std::string file = "0" + std::to_string(w) + "Week" + std::to_string(w) + ".Tvl";
        const BowlerLine b = s.week(file).Bowlers(1, 2);
        for (int g = 0; g < 3; ++g) {
            const float game = b[BowlerLine::Game1 + g];
            count += game >= 150 && game < 200;
            high += game >= 200;
        }
        EXPECT_EQ(b[BowlerLine::Count1], count) << file;
        EXPECT_EQ(b[BowlerLine::Count2], high) << file;
    }
    EXPECT_GT(lastWeeks, 0); // the earlier weeks' counts are carried, not just the last week's
}

TEST(HighScoreRebuild, BowlersTakeTheirTeamsWinsOverTheLeaguesGames) {
    Season s;
    s.league.constants.setGamesPerSession(4);
    // Bowler 1-3 bowls the fourth game only; bowler 2-3 bowls nothing.
    std::string scores = varyingWeekScores(1, 4);
    scores.replace(scores.find("1,3,"),
                   scores.find('\n', scores.find("1,3,")) - scores.find("1,3,"), "1,3,,,,190");
    scores.replace(scores.find("2,3,"),
                   scores.find('\n', scores.find("2,3,")) - scores.find("2,3,"), "2,3,,,,");
    s.post(scores);
    s.post(varyingWeekScores(2, 4));
    // Their own won and lost are off from the team's before the rebuild.
    WeekState week = s.week("01Week1.Tvl");
    for (int t : {1, 2})
        for (int p = 1; p <= 3; ++p)
            week.Bowlers(p, t)[BowlerLine::GamesWon] = 0;
    ASSERT_EQ(writeFileAtomic(s.folder() / "01Week1.Tvl", writeWeekFile(week, "7.1.01")), "");
    HighsRebuild wins;
    wins.bowlerWinsFromTeams = true;
    ASSERT_TRUE(rebuildHighScores(s.folder(), s.league.constants, wins, options()).ok());
    const WeekState w1 = s.week("01Week1.Tvl");
    for (int t : {1, 2}) {
        const TeamLine& team = w1.Teams[t];
        // Current points are kept for the week only, so the season's are the larger.
        EXPECT_EQ(w1.Bowlers(1, t)[BowlerLine::GamesWon], team[TeamLine::WonYear]);
        EXPECT_EQ(w1.Bowlers(1, t)[BowlerLine::GamesLost], team[TeamLine::LostYear]);
    }
    // The fourth game counts as bowled; nothing bowled keeps the bowler's own.
    EXPECT_GT(w1.Teams[1][TeamLine::WonYear], 0);
    EXPECT_EQ(w1.Bowlers(3, 1)[BowlerLine::GamesWon], w1.Teams[1][TeamLine::WonYear]);
    EXPECT_EQ(w1.Bowlers(3, 2)[BowlerLine::GamesWon], 0);
}

TEST(HighScoreRebuild, TheWindowChecksItsBoxesAndAsksAboutNewRules) {
    LeagueConstants opened;
    InitConstants(opened); // 3 games, series on 3 games, 3 highs, rules 1 and 1
    opened.setTeamHdcpMethod(3);
    const std::vector<std::string> files = {"00Start.Tvl", "01Sep05.Tvl", "03Sep19.Tvl",
                                            "04Sep26.Tvl"};
    struct Case {
        const char* what;
        std::string series, highs, start;
        int bowlerRule;
        std::vector<Answer> answers;
        int seriesAfter, highsAfter, ruleAfter;
        std::size_t from;
        std::vector<std::string> messages;
    } cases[] = {
        {"settings as they were", "3", "3", "0", 1, {}, 3, 3, 1, 0, {}},
        {"series over no games is said",
         "0",
         "3",
         "2",
         1,
         {Answer::Yes},
         0,
         3,
         1,
         2,
         {SeriesZeroMessage}},
        {"series past the league's games", "5", "12", "3", 1, {}, 3, 12, 1, 2, {}},
        {"highs outside 0..12", "3", "13", "4", 1, {}, 3, 3, 1, 3, {HighsCountMessage}},
        {"new rule kept", "3", "3", "0", 2, {Answer::Yes}, 3, 3, 2, 0, {}},
        {"new rule and series refused", "2", "7", "0", 2, {Answer::No}, 3, 3, 1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HighsUpdateForm form(opened, 0, 6);
        form.settings().seriesGames = c.series;
        form.settings().highsToPrint = c.highs;
        form.settings().startWeek = c.start;
        form.settings().bowlerPrecedence = c.bowlerRule;
        form.settings().skipTeamHdcpIfZero = true; // only method 4 may
        test::ScriptedPrompter prompter;
        for (Answer a : c.answers)
            prompter.answer(a);
        const auto confirmed = form.confirm(prompter, files);
        EXPECT_TRUE(prompter.allAnswered());
        EXPECT_EQ(prompter.messages(), c.messages);
        EXPECT_EQ(confirmed.constants.HighSeriesGames(), c.seriesAfter);
        EXPECT_EQ(confirmed.constants.HighsToPrint(), c.highsAfter);
        EXPECT_EQ(confirmed.constants.BowlerPrecedence(), c.ruleAfter);
        EXPECT_EQ(confirmed.constants.SkipTeamHdcpHighIfZero(), 0);
        EXPECT_EQ(confirmed.rebuild.from, c.from);
        // Thresholds left as they were keep each week's own.
        EXPECT_FALSE(confirmed.rebuild.teamHcpHighAfter);
        EXPECT_FALSE(confirmed.rebuild.bowlerHcpHighAfter);
    }
    HighsUpdateForm form(opened, 0, 6);
    form.settings().bowlerHcpHighAfter = "0";
    test::ScriptedPrompter prompter;
    EXPECT_EQ(form.confirm(prompter, files).rebuild.bowlerHcpHighAfter, 0);
}

} // namespace
} // namespace tolvane
