// Correcting a team's or a person's week and carrying the differences into the later weeks.

#include <gtest/gtest.h>

#include "scoring/ScoreCorrection.h"
#include "scoring/SeasonFixture.h"
#include "store/Numbers.h"

namespace tolvane {
namespace {

using test::readFile;
using test::Season;
using test::varyingWeekScores;

WalkOptions options() {
    return {"Update Scores", "7.1.01", {}, {}};
}

using S = ScoreCorrection;

TEST(ScoreCorrection, ATeamsGameCarriesIntoTheLaterWeeksPins) {
    Season s;
    for (int w = 1; w <= 5; ++w)
        s.post(varyingWeekScores(w));
    // Team 2's game 2 of week 3 was typed 150 and bowled 180.
    {
        WeekState w3 = s.week("03Week3.Tvl");
        ASSERT_NE(w3.Teams[2][TeamLine::Game2], 150);
    }
    const auto before = s.files();
    std::map<std::string, WeekState> was;
    for (const auto& [file, bytes] : before)
        was[file] = s.week(file);

    const SeasonWeeks season = readSeasonWeeks(s.folder());
    ASSERT_TRUE(season.message.empty());
    const std::vector<CorrectionChoice> teams = teamChoices(s.league);
    ASSERT_EQ(teams.size(), 4u);
    EXPECT_EQ(teams[1].text, "Team 2");
    S grid(season, s.league.constants, teams[1]);
    ASSERT_EQ(grid.rowCount(), 6);
    EXPECT_EQ(grid.text(3, S::FileCol), "03WEEK3.TVL");
    // Scratch league: no handicap pins; no Peterson points; three games.
    EXPECT_FALSE(grid.columns()[S::PinsH].shown);
    EXPECT_FALSE(grid.columns()[S::Peterson].shown);
    EXPECT_FALSE(grid.columns()[4].shown);
    EXPECT_EQ(grid.columns()[S::WonYear].top, "Won");

    const TeamLine& old3 = was["03Week3.Tvl"].Teams[2];
    const float delta = 180 - old3[TeamLine::Game2];
    grid.setText(3, 2, "180");
    EXPECT_EQ(grid.editedRow(), 3);
    EXPECT_EQ(grid.text(3, S::SeriesCol), numberDigits(old3[TeamLine::ScrSeries] + delta));
    EXPECT_EQ(grid.text(3, S::PinsS), numberDigits(old3[TeamLine::PinsScr] + delta));
    EXPECT_TRUE(grid.carried(4));
    EXPECT_FALSE(grid.carried(2));
    EXPECT_EQ(grid.text(5, S::PinsS),
              numberDigits(was["05Week5.Tvl"].Teams[2][TeamLine::PinsScr] + delta));
    // One week at a time.
    EXPECT_EQ(grid.refusal(4, 1), std::optional<std::string>(
                                      "You may only modify one week at a time, and that is week 3"
                                      "\nUpdate this week and then return to update more if "
                                      "desired\n"));
    EXPECT_FALSE(grid.refusal(3, 1));

    const WalkResult r = grid.commit(s.folder(), options());
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.changed, (std::vector<std::string>{"03Week3.Tvl", "04Week4.Tvl", "05Week5.Tvl"}));
    for (const char* f : {"00START.Tvl", "01Week1.Tvl", "02Week2.Tvl"})
        EXPECT_EQ(readFile(s.folder() / f), before.at(f)) << f;
    for (const char* f : {"03Week3.Tvl", "04Week4.Tvl", "05Week5.Tvl"}) {
        const TeamLine now = s.week(f).Teams[2];
        const TeamLine& then = was[f].Teams[2];
        EXPECT_EQ(now[TeamLine::PinsScr], then[TeamLine::PinsScr] + delta) << f;
        EXPECT_EQ(now[TeamLine::PinsHcp], then[TeamLine::PinsHcp] + delta) << f;
        for (int e : {+TeamLine::WonYear, +TeamLine::GamesBowled, +TeamLine::HiGameScr})
            EXPECT_EQ(now[e], then[e]) << f << " " << e;
        if (std::string(f) == "03Week3.Tvl") {
            EXPECT_EQ(now[TeamLine::Game2], 180);
            EXPECT_EQ(now[TeamLine::ScrSeries], then[TeamLine::ScrSeries] + delta);
        } else {
            for (int e = TeamLine::Game1; e <= TeamLine::ScrSeries; ++e)
                EXPECT_EQ(now[e], then[e]) << f << " " << e;
        }
        // Other teams are untouched.
        EXPECT_EQ(s.week(f).Teams[1], was[f].Teams[1]) << f;
    }
    EXPECT_EQ(readFile(s.folder() / r.backupFolder / "04Week4.Tvl"), before.at("04Week4.Tvl"));
}

// Later weeks are the files after the corrected one, not those numbered above its place in the
// list: with two files of one week number the week after them must still follow.
TEST(ScoreCorrection, LaterWeeksFollowTheFilesOrderNotTheirNumbers) {
    Season s;
    for (int w = 1; w <= 3; ++w)
        s.post(varyingWeekScores(w));
    // The second week saved twice: "02Week2.Tvl" and "02Week2b.Tvl"; the third follows both.
    fs::copy_file(s.folder() / "02Week2.Tvl", s.folder() / "02Week2b.Tvl");
    const float pinsBefore = s.week("03Week3.Tvl").Teams[1][TeamLine::PinsScr];
    const SeasonWeeks season = readSeasonWeeks(s.folder());
    ASSERT_EQ(season.files[3], "02Week2b.Tvl");
    S grid(season, s.league.constants, teamChoices(s.league)[0]);
    grid.setText(3, S::PinsS, numberDigits(season.weeks[3].Teams[1][TeamLine::PinsScr] + 10));
    ASSERT_TRUE(grid.commit(s.folder(), options()).ok());
    EXPECT_EQ(s.week("03Week3.Tvl").Teams[1][TeamLine::PinsScr], pinsBefore + 10);
    EXPECT_EQ(s.week("02Week2.Tvl").Teams[1][TeamLine::PinsScr],
              season.weeks[2].Teams[1][TeamLine::PinsScr]);
}

TEST(ScoreCorrection, APersonsCorrectionPostsTheLaterAveragesAgain) {
    Season s;
    for (int w = 1; w <= 4; ++w)
        s.post(varyingWeekScores(w));
    const SeasonWeeks season = readSeasonWeeks(s.folder());
    const std::vector<CorrectionChoice> people = personChoices(s.league, true);
    // Twelve bowlers and the sub, by name; the sub marked.
    ASSERT_EQ(people.size(), 13u);
    EXPECT_EQ(people.front().text, "Bowler 1-1 ");
    EXPECT_EQ(people.back().text, "Sam Sub<S>");
    EXPECT_EQ(people.back().kind, CorrectionKind::Sub);
    const CorrectionChoice who = people[4]; // Bowler 2-2
    ASSERT_EQ(who.text, "Bowler 2-2 ");

    S grid(season, s.league.constants, who);
    EXPECT_EQ(grid.refusal(2, S::Calculate), std::optional<std::string>(NotEditableMessage));
    EXPECT_EQ(grid.text(2, S::Calculate), "Calc");
    const BowlerLine was2 = season.weeks[2].Bowlers(2, 2);
    // Game 3 of week 2 was not bowled after all: one game and its pins come off.
    grid.setText(2, 3, "0");
    EXPECT_EQ(grid.text(2, S::Games), numberDigits(was2[BowlerLine::Games] - 1));
    const float pins2 = was2[BowlerLine::TotalPins] - was2[BowlerLine::Game3];
    EXPECT_EQ(grid.text(2, S::Pins), numberDigits(pins2));
    EXPECT_EQ(grid.text(2, S::CurAvg), numberDigits(Fix(pins2 / (was2[BowlerLine::Games] - 1))));
    grid.select(2);
    grid.setZeroBookAverage(true);
    const WalkResult r = grid.commit(s.folder(), options());
    ASSERT_TRUE(r.ok()) << r.message;
    for (int w = 2; w <= 4; ++w) {
        const std::string f = "0" + std::to_string(w) + "Week" + std::to_string(w) + ".Tvl";
        const BowlerLine& then = season.weeks[static_cast<std::size_t>(w)].Bowlers(2, 2);
        const BowlerLine now = s.week(f).Bowlers(2, 2);
        EXPECT_EQ(now[BowlerLine::TotalPins], then[BowlerLine::TotalPins] - was2[BowlerLine::Game3])
            << f;
        EXPECT_EQ(now[BowlerLine::Games], then[BowlerLine::Games] - 1) << f;
        EXPECT_EQ(now[BowlerLine::CurAvg], Fix(now[BowlerLine::TotalPins] / now[BowlerLine::Games]))
            << f;
        // 80 % of the difference to 200, from the corrected average.
        EXPECT_EQ(now[BowlerLine::CurHcp], Fix(0.8f * (200 - now[BowlerLine::CurAvg]))) << f;
        EXPECT_EQ(now[BowlerLine::BookAvg], 0) << f;
    }
    // Week 1 is as it was; so is everybody else.
    EXPECT_EQ(s.week("01Week1.Tvl").Bowlers(2, 2), season.weeks[1].Bowlers(2, 2));
    EXPECT_EQ(s.week("04Week4.Tvl").Bowlers(1, 2), season.weeks[4].Bowlers(1, 2));
}

} // namespace
} // namespace tolvane
