#include "reports/NewsPaper.h"

#include <gtest/gtest.h>

#include "print/ReportText.h"
#include "store/Numbers.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"
#include "support/SmallLeague.h"

namespace tolvane {
namespace {

void games(BowlerLine& b, float g1, float g2, float g3) {
    b[BowlerLine::Game1] = g1;
    b[BowlerLine::Game2] = g2;
    b[BowlerLine::Game3] = g3;
    b[BowlerLine::ScrSeries] = g1 + g2 + g3;
}

// Two teams of three; each person's games are set below.
League newsLeague(const fs::path& folder) {
    test::LeagueBuilder builder(folder);
    builder.teams(2, 3);
    builder.person(1, 1, {"Al", "High", 1, 180});
    builder.person(1, 2, {"Bo", "Steady", 1, 180});
    builder.person(1, 3, {"Cy", "Low", 1, 150});
    builder.person(2, 1, {"Di", "Ace", 2, 170});
    builder.person(2, 2, {"Ed", "Junior", 3, 160});
    builder.person(2, 3, {"BLIND", "", 1, 0});
    builder.sub({"Flo", "Sub", 2, 150});
    League league = builder.build();
    league.constants.setGamesPerSession(3);
    games(league.Bowlers(1, 1), 255, 150, 160); // game shown, series 565 under the threshold
    games(league.Bowlers(2, 1), 210, 205, 200); // 615
    games(league.Bowlers(3, 1), 140, 150, 130); // neither
    games(league.Bowlers(1, 2), 190, 200, 215); // 605
    games(league.Bowlers(2, 2), 240, 230, 220); // a junior: not listed
    games(league.Bowlers(3, 2), 250, 250, 250); // a placeholder: not listed
    games(league.Subs[1], 180, 185, 170);       // 535
    for (int t = 1; t <= 2; ++t) {
        TeamLine& team = league.Teams[static_cast<std::size_t>(t)];
        for (int g = 0; g < 3; ++g) {
            float sum = 0;
            for (int p = 1; p <= 3; ++p)
                sum += league.Bowlers(p, t)[static_cast<std::size_t>(BowlerLine::Game1 + g)];
            team[static_cast<std::size_t>(TeamLine::Game1 + g)] = sum;
            team[TeamLine::ScrSeries] += sum;
        }
    }
    return league;
}

NewsSettings settingsAll() {
    NewsSettings s;
    s.teamHighs = s.maleHighs = s.femaleHighs = true;
    s.teamScores = 5;
    s.teamGameMin = 680;
    s.teamSeriesMin = 1500;
    s.maleGameMin = 200;
    s.maleSeriesMin = 600;
    s.femaleGameMin = 200;
    s.femaleSeriesMin = 530;
    return s;
}

TEST(NewsPaper, ConfiguredReportSortsByGameThenSeries) {
    test::TempFolder folder;
    const League league = newsLeague(folder.path());
    const SheetNames names = SheetNames::load(folder.path(), false);
    const NewsLines lines = BuildNewsFiles(league, league.constants, names, settingsAll());
    // Team 2 bowled 2045 with a best game of 685; team 1 1600 without a game of 680.
    ASSERT_EQ(lines.teams.size(), 2u);
    EXPECT_EQ(lines.teams[0], leftJustify("Team 2", 30) + " 685 2045 ");
    EXPECT_EQ(lines.teams[1], leftJustify("Team 1", 30) + "     1600 ");
    // A 255 game ranks first though its series is under the threshold (the figures are compared
    // as numbers, game first); a bowler with neither figure is not listed.
    ASSERT_EQ(lines.men.size(), 2u);
    EXPECT_EQ(lines.men[0], leftJustify("Al High", 30) + " 255      ");
    EXPECT_EQ(lines.men[1], leftJustify("Bo Steady", 30) + " 210  615 ");
    ASSERT_EQ(lines.women.size(), 2u);
    EXPECT_EQ(lines.women[0], leftJustify("Di Ace", 30) + " 215  605 ");
    EXPECT_EQ(lines.women[1], leftJustify("Flo Sub", 30) + "      535 ");

    const std::string text = PrintNewsReport(lines, settingsAll(), "10-03-2024", "AWARDS\r\n");
    const std::vector<std::string> out = splitLines(text);
    ASSERT_EQ(out.size(), 16u);
    EXPECT_EQ(out[0], "10-03-2024");
    EXPECT_EQ(out[1], std::string(12, ' ') + "Team High Scores");
    EXPECT_EQ(out[2], std::string(39, '='));
    EXPECT_EQ(out[5], "");
    EXPECT_EQ(out[6], std::string(9, ' ') + "Male Bowler High Scores");
    EXPECT_EQ(out[10], "");
    EXPECT_EQ(out[11], std::string(11, ' ') + "Female High Scores");
    // What another report hands in follows the newspaper report unchanged.
    EXPECT_EQ(out[15], "AWARDS");
}

TEST(NewsPaper, SectionsFollowTheSettings) {
    test::TempFolder folder;
    const League league = newsLeague(folder.path());
    const SheetNames names = SheetNames::load(folder.path(), false);
    NewsSettings s = settingsAll();
    s.teamScores = 1;
    s.maleHighs = false;
    const std::string text =
        PrintNewsReport(BuildNewsFiles(league, league.constants, names, s), s, "d", {});
    EXPECT_NE(text.find("Team 2"), std::string::npos);
    EXPECT_EQ(text.find("Team 1"), std::string::npos);
    EXPECT_EQ(text.find("Male Bowler"), std::string::npos);
    EXPECT_NE(text.find("Female High Scores"), std::string::npos);
    // Nothing asked for: no report at all.
    EXPECT_EQ(PrintNewsReport({}, NewsSettings{}, "d", {}), "");
}

TEST(NewsPaper, PresetReportShowsTheWeeksOwnHighs) {
    test::TempFolder folder;
    League league = test::buildSmallLeague(folder.path());
    // A season high from an earlier week is in the league's table but not in this week.
    league.HighTable.at(5, 1) = {1, 299};
    const HighTable before = league.HighTable;
    const SheetNames names = SheetNames::load(folder.path(), false);
    const std::string text = PrintPresetNewsReport(league, league.constants, names, "AFTER\r\n");
    const std::vector<std::string> lines = splitLines(text);
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines[0], std::string(31, ' ') + "News Paper Report");
    EXPECT_EQ(lines[2].substr(0, 38), "League Name:      " + leftJustify("Test League", 20));
    EXPECT_EQ(lines[2].substr(57), "Date Bowled:" + league.DateBowled);
    EXPECT_EQ(lines[3].rfind("First Place Team: ", 0), 0u);
    EXPECT_EQ(lines[5], std::string(9, ' ') + "Scratch Game/Series" + std::string(5, ' ') +
                            "Teams/Bowlers" + std::string(3, ' ') + "Handicap Game/Series");
    EXPECT_EQ(lines[6], std::string(79, '='));
    EXPECT_EQ(text.find("299"), std::string::npos);
    // Week 2's best game: Jonas Jansen's 232.
    EXPECT_NE(text.find("Jonas Jansen"), std::string::npos);
    EXPECT_NE(text.find(" 232"), std::string::npos);
    EXPECT_EQ(lines.back(), "AFTER");
    EXPECT_EQ(league.HighTable, before);
}

TEST(NewsPaperForm, TeamCountOkAndFocus) {
    LeagueConstants c;
    c.setNewsTeamScores(5);
    NewsPaperForm form(c);
    EXPECT_FALSE(form.okEnabled());
    EXPECT_FALSE(form.focusOnOk());
    // Asking for the team scores keeps a count already typed; a count of 0 becomes 1.
    form.setChecked(NewsPaperForm::TeamHighs, true);
    EXPECT_EQ(form.text(NewsPaperForm::TeamScores), "5");
    EXPECT_TRUE(form.okEnabled());
    form.setText(NewsPaperForm::TeamScores, "0");
    form.testTeam();
    EXPECT_EQ(form.text(NewsPaperForm::TeamScores), "1");
    form.setChecked(NewsPaperForm::TeamHighs, false);
    EXPECT_EQ(form.text(NewsPaperForm::TeamScores), "0");
    EXPECT_FALSE(form.okEnabled());
    form.setChecked(NewsPaperForm::FemaleHighs, true);
    EXPECT_TRUE(form.okEnabled());
    // An empty box becomes 0 when left; a game threshold puts the focus on OK next time.
    form.setText(NewsPaperForm::MaleGameMin, "");
    form.leaveBox(NewsPaperForm::MaleGameMin);
    EXPECT_EQ(form.text(NewsPaperForm::MaleGameMin), "0");
    form.setText(NewsPaperForm::FemaleGameMin, "210");
    EXPECT_TRUE(form.focusOnOk());
    const NewsSettings s = form.settings();
    EXPECT_EQ(s.femaleGameMin, 210);
    EXPECT_TRUE(s.femaleHighs);
    EXPECT_FALSE(s.teamHighs);
    LeagueConstants stored;
    s.store(stored);
    EXPECT_EQ(NewsPaperForm(stored).text(NewsPaperForm::FemaleGameMin), "210");
    EXPECT_EQ(stored.NewsFemaleHighs(), 1);
}

} // namespace
} // namespace tolvane
