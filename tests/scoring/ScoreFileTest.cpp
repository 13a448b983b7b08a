// Scores from a file that put someone on a row of a team's lineup ("ROW:NAME"): who may be put
// there, and what posting then credits.

#include <gtest/gtest.h>

#include "scoring/Posting.h"
#include "scoring/ScoreFile.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"

namespace tolvane {
namespace {

class NoQuestions : public PostingQuestions {
public:
    void manualWins(const League&, int, int, PairPoints&) override {}
    void manualPoints(const League&, int, int, int, PairPoints&) override {}
    bool trackHighSeriesNow(int) override { return false; }
};

// Four teams of four, three of whom bowl, three games. The subs: 1 Lou Lutz, 2 and 3 two people
// named Pat Lee, 4 Hal Hidden (hidden), 5 Gil Gone (removed), 6 a second record of team 2's
// Bowler 2-1 (a bowler of another team kept on the sub list).
League subsLeague(const test::TempFolder& folder) {
    test::LeagueBuilder builder(folder.path());
    builder.teams(4, 4);
    for (const test::PersonSpec& sub : std::vector<test::PersonSpec>{{"Lou", "Lutz", 1, 150},
                                                                     {"Pat", "Lee", 1, 160},
                                                                     {"Pat", "Lee", 2, 140},
                                                                     {"Hal", "Hidden", 1, 170},
                                                                     {"Gil", "Gone", 1, 120},
                                                                     {"Bowler", "2-1", 1, 150}})
        builder.sub(sub);
    League league = builder.build();
    league.BowlersBowling = 3;
    league.constants.setGamesPerSession(3);
    league.Subs[4][BowlerLine::Hidden] = 1;
    league.Subs[5][BowlerLine::Hidden] = 2;
    ResetWeek(league, false);
    return league;
}

TEST(ScoreFile, RowAndNamePutsSomeoneOnTheRowAndPostsTheirGames) {
    test::TempFolder folder;
    League league = subsLeague(folder);
    const ScoreFileRead read = readScoreFile(league, "team,who,game1,game2,game3\n"
                                                     "2,1,150,151,149\n"
                                                     "2,2,150,152,148\n"
                                                     "2,3:Lou Lutz,160,172,168\n"
                                                     "1,1:bowler 1-4,140,141,139\n"
                                                     "1,3:Bowler 2-1,130,131,129\n"
                                                     "1,2,120,121,119\n");
    ASSERT_TRUE(read.problems.empty()) << read.problems.front();
    test::ScriptedPrompter prompter;
    WeekEntry entry(league, prompter);
    enterScores(entry, read.lines);
    std::vector<const PairSheet*> sheets;
    for (int i = 0; i < entry.pairCount(); ++i)
        sheets.push_back(&entry.sheet(i));
    NoQuestions questions;
    PostWeek(league, sheets, questions);
    EXPECT_TRUE(prompter.messages().empty());

    // Team 2: the sub on row 3; the regular of row 3 did not bowl.
    EXPECT_EQ(league.LineupFlags[3][2], 1001);
    EXPECT_EQ(league.Subs[1][BowlerLine::LineupTeam], 2);
    EXPECT_EQ(league.Subs[1][BowlerLine::LineupPos], 1003);
    EXPECT_EQ(league.Subs[1][BowlerLine::Games], 3);
    EXPECT_EQ(league.Subs[1][BowlerLine::TotalPins], 500);
    EXPECT_EQ(league.Bowlers(3, 2)[BowlerLine::Games], 0);
    EXPECT_EQ(league.Bowlers(3, 2)[BowlerLine::LineupTeam], 0);
    EXPECT_EQ(league.Teams[2][TeamLine::ScrSeries], 1400);
    // Team 1: its fourth bowler on row 1 and team 2's bowler, as a sub, on row 3.
    EXPECT_EQ((std::array<int, 3>{league.LineupFlags[1][1], league.LineupFlags[2][1],
                                  league.LineupFlags[3][1]}),
              (std::array<int, 3>{4, 2, 1006}));
    EXPECT_EQ(league.Bowlers(4, 1)[BowlerLine::TotalPins], 420);
    EXPECT_EQ(league.Bowlers(1, 1)[BowlerLine::Games], 0);
    EXPECT_EQ(league.Subs[6][BowlerLine::TotalPins], 390);
    EXPECT_EQ(league.Bowlers(1, 2)[BowlerLine::TotalPins], 450);
    EXPECT_EQ(league.Teams[1][TeamLine::ScrSeries], 1170);
    for (int t = 1; t <= 2; ++t)
        EXPECT_EQ(league.Teams[t][TeamLine::ExtraRows], 0) << t;
}

TEST(ScoreFile, RowAndNameRefusesWhomTheLineupCannotTake) {
    struct Case {
        const char* lines;
        const char* problem;
    } cases[] = {
        {"2,3:Pat Lee,150",
         "line 1: \"Pat Lee\" matches 2 people among the subs and team 2's bowlers"},
        {"2,3:bowler 2-1,150",
         "line 1: \"bowler 2-1\" matches 2 people among the subs and team 2's bowlers"},
        {"2,3:Hal Hidden,150",
         "line 1: \"Hal Hidden\" is a hidden sub; recall the sub before giving their games"},
        {"2,3:Gil Gone,150", "line 1: \"Gil Gone\" was removed from the subs"},
        {"2,4:Lou Lutz,150", "line 1: team 2 has no row 4 in this week's lineup"},
        {"2,0:Lou Lutz,150", "line 1: team 2 has no row 0 in this week's lineup"},
        {"2,3:,150", "line 1: no name after \"3:\""},
        {"2,3:Bowler 1-2,150", "line 1: \"Bowler 1-2\" bowls for team 1 and is not a sub; only "
                               "subs and team 2's own bowlers can bowl in its lineup"},
        {"2,3:Nobody Here,150",
         "line 1: nobody named \"Nobody Here\" is a sub or bowls for team 2"},
        {"2,3:Bowler 2-2,150", "line 1: \"Bowler 2-2\" already bowls on row 2 of team 2"},
        // One sub bowls once a week.
        {"2,3:Lou Lutz,150\n3,1:lou lutz,150",
         "line 2: \"lou lutz\" already bowls on row 3 of team 2"},
        // Later lines see the lineup as the file leaves it.
        {"2,3:Lou Lutz,150\n2,Lou Lutz,150",
         "line 2: row 3 of team 2 already has its games on line 1"},
        {"2,3:Lou Lutz,150\n2,Bowler 2-3,150",
         "line 2: nobody named \"Bowler 2-3\" bowls for team 2 this week"},
    };
    test::TempFolder folder;
    const League league = subsLeague(folder);
    for (const Case& c : cases) {
        const ScoreFileRead read = readScoreFile(league, c.lines);
        EXPECT_EQ(read.problems, std::vector<std::string>{c.problem}) << c.lines;
    }
}

} // namespace
} // namespace tolvane
