// Posting a week: bowlers' games and pins, team points by the point systems, the field system,
// the vacant team, milestones and season highs, from pairs typed as the secretary types them.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <optional>

#include "scoring/ByRecord.h"
#include "scoring/Explain.h"
#include "scoring/LineupSession.h"
#include "scoring/PairSheetExplain.h"
#include "scoring/Posting.h"
#include "scoring/WeekEntry.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"

namespace tolvane {
namespace {

// Answers posting's questions from fields a test sets beforehand and counts every question asked,
// so a test can check both how often posting asked and what it offered.
class ScriptedQuestions : public PostingQuestions {
public:
    // When set, replaces the pair points posting offers for manual wins and losses; left empty,
    // posting keeps its own figures.
    std::optional<PairPoints> wins;
    // When set, replaces the pair points offered by manualPoints; left empty, the offered points
    // stand.
    std::optional<PairPoints> points;
    // The answer given to every question about tracking the high series now.
    bool trackNow = false;
    // One counter for each kind of question, raised each time posting asks it.
    int winsAsked = 0, pointsAsked = 0, seriesAsked = 0;
    // A copy of the points posting offered for manual wins, taken before any scripted answer
    // replaces them.
    PairPoints winsPreset;

    // The preset is copied before p is overwritten, so winsPreset holds posting's computed figure
    // rather than the scripted answer.
    void manualWins(const League&, int, int, PairPoints& p) override {
        ++winsAsked;
        winsPreset = p;
        if (wins) p = *wins;
    }
    // Only counts the question and, if points is set, replaces the whole PairPoints; the league
    // and the three numbers are ignored.
    void manualPoints(const League&, int, int, int, PairPoints& p) override {
        ++pointsAsked;
        if (points) p = *points;
    }
    // Returns trackNow unchanged for any number passed in; the test reads seriesAsked to see
    // whether posting asked at all.
    bool trackHighSeriesNow(int) override {
        ++seriesAsked;
        return trackNow;
    }
};

// A small league of `teams` teams of three bowlers bowling three games, scratch unless the test
// changes the constants before typing.
struct Week {
    // The league's files live in this folder. Members are destroyed in reverse order, so the
    // folder goes only after the league and the entry.
    test::TempFolder folder;
    League league;
    test::ScriptedPrompter prompter;
    ScriptedQuestions questions;
    // Held by pointer because a WeekEntry can only be made in the constructor body, once the
    // league is built and reset. Declared last, it is destroyed before the league and prompter it
    // was made from.
    std::unique_ptr<WeekEntry> entry;

    // Turbo key 0 and team handicap method 1 are set before setup runs, so a test's setup can
    // still change them. Week 1 is reset before score entry opens on the first pair with show(0).
    explicit Week(int teams = 2, const std::function<void(LeagueConstants&)>& setup = {}) {
        league = test::LeagueBuilder(folder.path()).teams(teams, 3).build();
        league.constants.setTurboKey(0);
        league.constants.setTeamHdcpMethod(1);
        if (setup) setup(league.constants);
        league.WeekNo = 1;
        ResetWeek(league, false);
        entry = std::make_unique<WeekEntry>(league, prompter);
        entry->show(0);
    }
    // The sheet of the pair score entry is showing now; after entry->next() this is the second
    // pair.
    PairSheet& sheet() { return entry->sheet(); }
    // Types one pair: each row's games, top team first.
    void type(const std::vector<std::vector<int>>& rows) {
        // Each game is typed as its digits and then Enter; std::to_string gives a leading '-' for
        // a blind. The vectors only group the keys: the sheet's cursor decides where each game
        // lands, so a short row simply carries on from wherever the cursor stands.
        for (const auto& row : rows)
            for (int g : row) {
                for (char ch : std::to_string(g))
                    sheet().key(ch);
                sheet().key('\r');
            }
    }
    // Types a team's handicap of each game by hand, after a press into its Team Handicap row.
    void typeTeamHandicaps(int side, const std::vector<int>& games) {
        // The press puts the cursor on the first game of that side's handicap row, so the games
        // that follow fill that row's games in order.
        sheet().press(side, PairSheet::HandicapRow, PairSheet::FirstGameCol);
        for (int g : games) {
            for (char ch : std::to_string(g))
                sheet().key(ch);
            sheet().key('\r');
        }
    }
    // Sets the won marks of result k (0..5 games, 6 the series).
    void mark(int k, bool top, bool bottom) {
        // Clicks only when the mark (won == 1) differs from the one wanted. Calling mark again
        // with the same values therefore leaves the marks as they are.
        if ((sheet().side(0).won[k] == 1) != top) sheet().clickWon(0, k);
        if ((sheet().side(1).won[k] == 1) != bottom) sheet().clickWon(1, k);
    }
    // Every pair's sheet is posted together, typed or not. A pair left untyped is still posted
    // with no games.
    void post() {
        std::vector<const PairSheet*> sheets;
        for (int i = 0; i < entry->pairCount(); ++i)
            sheets.push_back(&entry->sheet(i));
        PostWeek(league, sheets, questions);
    }
    // Teams are numbered from 1 in these tests: team 1 is the top side of the first pair and team
    // 2 its bottom side.
    TeamLine& team(int t) { return league.Teams[t]; }
};

// Score entry's Explain on a team's rows: the line of the points the games typed so far give.
Explanation typedPoints(const League& league, const PairSheet& sheet, int s) {
    // rfind(..., 0) == 0 is a starts-with test, so this picks the first totals-row explanation
    // that opens with "not posted yet". When there is none the test is failed and an empty
    // Explanation comes back.
    for (const Explanation& e : explainSheetRow(league, sheet, s, PairSheet::TotalsRow))
        if (e.text.rfind("not posted yet", 0) == 0) return e;
    ADD_FAILURE() << "no points of the week explained";
    return {};
}

// Six rows of 150s: each team has 450 a game and 1350 for the series, so without marks or handicap
// every result is a tie.
const std::vector<std::vector<int>> evenPair = {{150, 150, 150}, {150, 150, 150}, {150, 150, 150},
                                                {150, 150, 150}, {150, 150, 150}, {150, 150, 150}};

// With the pins all even, only the won marks decide the points. In "sweep", three games at 2 and
// the series at 3 give the top team 9 and the bottom team 9 lost. In "split", the top team takes
// games 1 and 2 and the bottom team game 3 and the series, 2 points each at 1 apiece.
TEST(Posting, GameAndSeriesPointsFollowTheWonMarks) {
    struct Case {
        const char* name;
        int perGame, perSeries;
        // Each pair is (top marked, bottom marked). Both marked is a tie: in "tie at two points"
        // that gives game 1's 2 points as 1 to each team.
        std::array<std::pair<bool, bool>, 4> marks; // games 1..3, then the series
        PairPoints expected;                        // top won/lost, bottom won/lost
    } cases[] = {
        {"split",
         1,
         1,
         {{{true, false}, {true, false}, {false, true}, {false, true}}},
         {2, 2, 2, 2}},
        {"tie at two points",
         2,
         0,
         {{{true, true}, {false, false}, {false, false}, {false, false}}},
         {1, 1, 1, 1}},
        {"nothing marked gives nothing",
         1,
         1,
         {{{false, false}, {false, false}, {false, false}, {false, false}}},
         {0, 0, 0, 0}},
        {"sweep",
         2,
         3,
         {{{true, false}, {true, false}, {true, false}, {true, false}}},
         {9, 0, 0, 9}},
    };
    // A fresh league for each case, so no points carry over from one case to the next.
    for (const Case& c : cases) {
        // Captures c by reference; this is safe because the setup runs inside the Week constructor
        // while c is still alive.
        Week w(2, [&](LeagueConstants& k) {
            k.setPointsPerGame(static_cast<std::int16_t>(c.perGame));
            k.setPointsPerSeries(static_cast<std::int16_t>(c.perSeries));
        });
        w.type(evenPair);
        // Result indexes 0..2 are the three games; the series is result 6, not 3.
        for (int k = 0; k < 3; ++k)
            w.mark(k, c.marks[static_cast<std::size_t>(k)].first,
                   c.marks[static_cast<std::size_t>(k)].second);
        w.mark(6, c.marks[3].first, c.marks[3].second);
        w.post();
        // Laid out as top won, top lost, bottom won, bottom lost, the order the Case's expected
        // PairPoints uses.
        const PairPoints got{w.team(1)[TeamLine::WonCur], w.team(1)[TeamLine::LostCur],
                             w.team(2)[TeamLine::WonCur], w.team(2)[TeamLine::LostCur]};
        EXPECT_EQ(got, c.expected) << c.name;
        // The week's won points also go into the season's WonYear for a league that is not frozen.
        EXPECT_EQ(w.team(1)[TeamLine::WonYear], c.expected.leftWon) << c.name;
        // Every bowler shares the team's result.
        EXPECT_EQ(w.league.Bowlers(2, 2)[BowlerLine::GamesWon], c.expected.rightWon) << c.name;
    }
}

// Points per game and per series are zeroed, so only each case's bonus is posted. In the margin
// cases the top team's game 1 is 230 + 150 + 150 = 530 against 450: a margin of 80 pins. The 260
// case makes it 110, and the test expects 3 points for both.
TEST(Posting, BonusPointsAndFreeze) {
    struct Case {
        const char* name;
        std::function<void(LeagueConstants&)> setup;
        std::vector<std::vector<int>> games;
        // topYear is the top team's season WonYear after posting; it is 0 in the frozen case even
        // though WonCur has 3.
        float topWon, topLost, bottomWon, bottomLost, topYear;
    } cases[] = {
        {"high game bonus tie", [](LeagueConstants& k) { k.setTeamHiGameBonus(2); }, evenPair, 1, 1,
         1, 1, 1},
        {"margin 80 pins at 25 gives 3",
         [](LeagueConstants& k) {
             // A margin bonus of 1 point for each 25 pins of margin.
             k.setMarginBonusPoints(1);
             k.setMarginBonusPins(25);
         },
         {{150, 150, 150},
          {150, 150, 150},
          {230, 150, 150},
          {150, 150, 150},
          {150, 150, 150},
          {150, 150, 150}},
         3,
         0,
         0,
         0,
         3},
        {"margin 110 pins still 3",
         [](LeagueConstants& k) {
             // Same rule as above; only the typed 260 differs, to check that a wider margin still
             // books 3.
             k.setMarginBonusPoints(1);
             k.setMarginBonusPins(25);
         },
         {{150, 150, 150},
          {150, 150, 150},
          {260, 150, 150},
          {150, 150, 150},
          {150, 150, 150},
          {150, 150, 150}},
         3,
         0,
         0,
         0,
         3},
        {"margin pins 20 is off",
         [](LeagueConstants& k) {
             // With 20 as the pin step, the test expects no margin points at all from the same
             // 80-pin margin.
             k.setMarginBonusPoints(1);
             k.setMarginBonusPins(20);
         },
         {{150, 150, 150},
          {150, 150, 150},
          {230, 150, 150},
          {150, 150, 150},
          {150, 150, 150},
          {150, 150, 150}},
         0,
         0,
         0,
         0,
         0},
        {"frozen margin stays out of the season",
         [](LeagueConstants& k) {
             // Same margin rule as the first margin case, with the season won and lost frozen.
             k.setMarginBonusPoints(1);
             k.setMarginBonusPins(25);
             // Freezing leaves the week's WonCur at 3 but keeps the 3 out of WonYear.
             k.setFreezeSeasonWonLost(1);
         },
         {{150, 150, 150},
          {150, 150, 150},
          {230, 150, 150},
          {150, 150, 150},
          {150, 150, 150},
          {150, 150, 150}},
         3,
         0,
         0,
         0,
         0},
    };
    // One fresh league per case.
    for (const Case& c : cases) {
        Week w(2, [&](LeagueConstants& k) {
            k.setPointsPerGame(0);
            k.setPointsPerSeries(0);
            c.setup(k);
        });
        // No won marks are set, so with zero points per game and series any points posted come
        // from the bonuses.
        w.type(c.games);
        w.post();
        EXPECT_EQ(w.team(1)[TeamLine::WonCur], c.topWon) << c.name;
        EXPECT_EQ(w.team(1)[TeamLine::LostCur], c.topLost) << c.name;
        EXPECT_EQ(w.team(2)[TeamLine::WonCur], c.bottomWon) << c.name;
        EXPECT_EQ(w.team(2)[TeamLine::LostCur], c.bottomLost) << c.name;
        // Compared with WonCur above, this shows whether the bonus reached the season total.
        EXPECT_EQ(w.team(1)[TeamLine::WonYear], c.topYear) << c.name;
    }
}

// The season figures WonYear and WonToday are preset to 10 and 7 and must come through posting
// unchanged while frozen. The four won marks still put 4 in WonCur for the top team and 4 in
// LostCur for the bottom team.
TEST(Posting, FreezeKeepsTheSeasonAndTheOverAverageBonusIsNeverRewritten) {
    Week w(2, [](LeagueConstants& k) {
        k.setFreezeSeasonWonLost(1);
        k.setOverAvgTeamBonus(4);
    });
    // Preset season totals that a frozen league must leave as they are.
    w.team(1)[TeamLine::WonYear] = 10;
    w.team(1)[TeamLine::WonToday] = 7;
    w.type(evenPair);
    w.mark(0, true, false);
    w.mark(1, true, false);
    w.mark(2, true, false);
    w.mark(6, true, false);
    w.post();
    EXPECT_EQ(w.team(1)[TeamLine::WonYear], 10);
    EXPECT_EQ(w.team(1)[TeamLine::WonToday], 7);
    EXPECT_EQ(w.team(1)[TeamLine::WonCur], 4);
    EXPECT_EQ(w.team(2)[TeamLine::LostCur], 4);
    // The over-average team bonus setting still reads 4 after posting.
    EXPECT_EQ(w.league.constants.OverAvgTeamBonus(), 4);
}

// With manual won and lost on, posting computes the pair's points (game points plus the margin
// bonus from the 530 v 450 first game) and offers them once. The scripted answer then replaces
// them whole.
TEST(Posting, ManualWinsReplaceThePairsPointsAfterTheMarginBonus) {
    Week w(2, [](LeagueConstants& k) {
        k.setManualWonLost(1);
        k.setMarginBonusPoints(1);
        k.setMarginBonusPins(25);
        k.setPointsPerSeries(0);
    });
    // The answer posting receives: 0 won and 0 lost on top, 5 won and 1 lost below.
    w.questions.wins = PairPoints{0, 0, 5, 1};
    w.type({{150, 150, 150},
            {150, 150, 150},
            {230, 150, 150},
            {150, 150, 150},
            {150, 150, 150},
            {150, 150, 150}});
    // Game 1 is marked for the top team alone, games 2 and 3 for both teams, and the series for
    // neither.
    w.mark(0, true, false);
    w.mark(1, true, true);
    w.mark(2, true, true);
    w.mark(6, false, false);
    w.post();
    // One pair posted, so posting asks exactly once.
    EXPECT_EQ(w.questions.winsAsked, 1);
    // The preset holds the game points and the margin bonus.
    EXPECT_EQ(w.questions.winsPreset, (PairPoints{5, 1, 1, 2}));
    // The booked figures are the answer's, not the preset's.
    EXPECT_EQ(w.team(1)[TeamLine::WonCur], 0);
    EXPECT_EQ(w.team(2)[TeamLine::WonCur], 5);
    EXPECT_EQ(w.team(2)[TeamLine::LostCur], 1);
}

// Bowler (1,1) starts with 900 pins over 6 games. This week's 180, 190 and 200 make a 570 series,
// 1470 pins over 9 games, and an average of 163 (1470 / 9 = 163.3). Row 3's typed 0 is stored as
// game 1 but not counted: 2 games and a 350 series.
TEST(Posting, BowlersGamesPinsAndAverages) {
    Week w;
    // Row 2 of the top team bowls a blind; row 3 skips a game.
    w.league.Bowlers(1, 1)[BowlerLine::TotalPins] = 900;
    w.league.Bowlers(1, 1)[BowlerLine::Games] = 6;
    // 180 is typed key by key, so the type call below supplies only that bowler's other two games.
    w.sheet().key('1');
    w.sheet().key('8');
    w.sheet().key('0');
    w.sheet().key('\r');
    w.type({{190, 200},
            {150, 150, 150},
            {0, 170, 180},
            {150, 150, 150},
            {150, 150, 150},
            {150, 150, 150}});
    w.post();
    const BowlerLine& one = w.league.Bowlers(1, 1);
    EXPECT_EQ(one[BowlerLine::ScrSeries], 570);
    EXPECT_EQ(one[BowlerLine::TotalPins], 1470);
    EXPECT_EQ(one[BowlerLine::Games], 9);
    EXPECT_EQ(one[BowlerLine::CurAvg], 163);
    const BowlerLine& three = w.league.Bowlers(3, 1);
    EXPECT_EQ(three[BowlerLine::Game1], 0);
    EXPECT_EQ(three[BowlerLine::Games], 2);
    EXPECT_EQ(three[BowlerLine::ScrSeries], 350);
    // The team's game 1 adds 180 and 150; row 3's 0 adds nothing.
    EXPECT_EQ(w.team(1)[TeamLine::Game1], 180 + 150);
    // The team's GamesBowled is 3, one for each game column.
    EXPECT_EQ(w.team(1)[TeamLine::GamesBowled], 3);
}

// Row 2 of team 1 bowls a blind of 140 each game. The bowler's own line stores -140 but books no
// games, pins or series. The team's series counts 140 a game: 3 × (150 + 140 + 150) = 1320.
TEST(Posting, BlindAndVacancyGamesCountForTheTeamOnly) {
    Week w;
    w.type({{150, 150, 150}});
    // A blind game typed negative.
    for (char ch : std::string("-140\r-140\r-140\r"))
        w.sheet().key(ch);
    // Row 3 of the top team and the bottom team's three rows.
    w.type({{150, 150, 150}, {150, 150, 150}, {150, 150, 150}, {150, 150, 150}});
    w.post();
    const BowlerLine& blind = w.league.Bowlers(2, 1);
    EXPECT_EQ(blind[BowlerLine::Game1], -140);
    EXPECT_EQ(blind[BowlerLine::Games], 0);
    EXPECT_EQ(blind[BowlerLine::TotalPins], 0);
    EXPECT_EQ(blind[BowlerLine::ScrSeries], 0);
    // 3 × 440 = 1320.
    EXPECT_EQ(w.team(1)[TeamLine::ScrSeries], 3 * (150 + 140 + 150));
}

// Row 2 is bowled by a sub whose stored game 1 holds 123. The sub's typed 0 leaves that 123 in
// place, while 170 and 180 give the sub 2 games and 350 pins. The regular bowler of row 2 books
// nothing.
TEST(Posting, ASubsUnbowledGameKeepsItsValue) {
    test::TempFolder folder;
    League league =
        test::LeagueBuilder(folder.path()).teams(2, 3).sub({"Sam", "Sub", 1, 160}).build();
    league.constants.setTurboKey(0);
    league.constants.setTeamHdcpMethod(1);
    ResetWeek(league, false);
    // Set after ResetWeek, so this value is the only one a game 1 of 0 could leave in place.
    league.Subs[1][BowlerLine::Game1] = 123; // what a stored game of the sub held
    // Set after ResetWeek as well, so it is the lineup score entry opens with.
    league.LineupFlags[2][1] = 1001;         // the sub bowls for row 2 of team 1
    test::ScriptedPrompter prompter;
    WeekEntry entry(league, prompter);
    entry.show(0);
    // Row 1 is 150s; row 2 (the sub) is 0, 170 and 180; row 3 is 150s.
    for (char ch : std::string("150\r150\r150\r0\r170\r180\r150\r150\r150\r"))
        entry.sheet().key(ch);
    ScriptedQuestions q;
    // Only the first pair's sheet is posted.
    PostWeek(league, {&entry.sheet(0)}, q);
    EXPECT_EQ(league.Subs[1][BowlerLine::Game1], 123);
    EXPECT_EQ(league.Subs[1][BowlerLine::Game2], 170);
    EXPECT_EQ(league.Subs[1][BowlerLine::Games], 2);
    EXPECT_EQ(league.Subs[1][BowlerLine::TotalPins], 350);
    // Row 2's regular bowler gets no games, since the sub bowled them.
    EXPECT_EQ(league.Bowlers(2, 1)[BowlerLine::Games], 0);
}

// One game, four teams: 700 and 650 in pair one, 650 and 600 in pair two. The field pays 8, 6, 4
// and 2 by rank. The two 650s share second and third: (6 + 4) / 2 = 5 each. Added to the earlier
// 10 this gives 18, 15, 15 and 12; team 4's week is 2.
TEST(Posting, FieldSystemRanksAllTeamsAndSharesTies) {
    Week w(4, [](LeagueConstants& k) {
        k.setFieldSystem(1);
        k.setFieldTopPoints(8);
        k.setFieldPointStep(2);
        k.setGamesPerSession(1);
    });
    // Team scores 700, 650 (pair one) and 650, 600 (pair two).
    for (int t = 1; t <= 4; ++t)
        w.team(t)[TeamLine::WonCur] = 10; // earlier weeks' points stay
    // Pair one: 300 + 200 + 200 = 700 on top, 250 + 200 + 200 = 650 below.
    w.type({{300}, {200}, {200}, {250}, {200}, {200}});
    // Moves entry to the second pair; without it the next keys would land in pair one.
    ASSERT_TRUE(w.entry->next());
    // Pair two: 650 on top, 600 below.
    w.type({{250}, {200}, {200}, {200}, {200}, {200}});
    w.post();
    // 10 earlier + 8 for first place.
    EXPECT_EQ(w.team(1)[TeamLine::WonCur], 18);
    EXPECT_EQ(w.team(2)[TeamLine::WonCur], 15);
    EXPECT_EQ(w.team(3)[TeamLine::WonCur], 15);
    EXPECT_EQ(w.team(4)[TeamLine::WonCur], 12);
    EXPECT_EQ(w.team(4)[TeamLine::WonToday], 2);
    // The season started at 0, so WonYear holds only the week's 8.
    EXPECT_EQ(w.team(1)[TeamLine::WonYear], 8);

    // Frozen season totals: only the current ones take the ranking.
    Week frozen(4, [](LeagueConstants& k) {
        k.setFieldSystem(1);
        k.setFieldTopPoints(8);
        k.setFieldPointStep(2);
        k.setGamesPerSession(1);
        k.setFreezeSeasonWonLost(1);
    });
    frozen.type({{300}, {200}, {200}, {250}, {200}, {200}});
    ASSERT_TRUE(frozen.entry->next());
    frozen.type({{250}, {200}, {200}, {200}, {200}, {200}});
    frozen.post();
    EXPECT_EQ(frozen.team(1)[TeamLine::WonCur], 8);
    EXPECT_EQ(frozen.team(1)[TeamLine::WonYear], 0);
    EXPECT_EQ(frozen.team(4)[TeamLine::WonToday], 0);
}

// Team 4 is vacant and, in pair two, would outscore everyone with 750. Posting clears its game,
// pins, points and its bowlers' pins. The field ranks only teams 1 (300), 2 (285) and 3 (240),
// paying 8, 6 and 4.
TEST(Posting, TheVacantTeamLineIsClearedAndLeftOutOfTheField) {
    Week w(4, [](LeagueConstants& k) {
        k.setVacantTeamNo(4);
        k.setVacantTeamAddsWonLost(0);
        k.setFieldSystem(1);
        k.setFieldTopPoints(8);
        k.setFieldPointStep(2);
        k.setGamesPerSession(1);
    });
    // The vacant team's games (typed or filled from its opponents' averages) would rank first.
    w.type({{100}, {100}, {100}, {95}, {95}, {95}});
    // Score entry moves on to the second pair.
    ASSERT_TRUE(w.entry->next());
    // Pair two: team 3 240 against the vacant team 4's 750.
    w.type({{80}, {80}, {80}, {250}, {250}, {250}});
    w.post();
    EXPECT_EQ(w.team(4)[TeamLine::Game1], 0);
    EXPECT_EQ(w.team(4)[TeamLine::PinsScr], 0);
    EXPECT_EQ(w.team(4)[TeamLine::WonCur], 0);
    EXPECT_EQ(w.league.Bowlers(1, 4)[BowlerLine::TotalPins], 0);
    // Three real teams share 8, 6 and 4.
    EXPECT_EQ(w.team(1)[TeamLine::WonCur], 8);
    EXPECT_EQ(w.team(2)[TeamLine::WonCur], 6);
    EXPECT_EQ(w.team(3)[TeamLine::WonCur], 4);
}

// Team 2 is vacant and every result is marked a tie. The real team takes all four points and loses
// none. Explain says so before posting, and the posted-week Explain gives the same 4 in a single
// line.
TEST(Posting, AVacantTeamsTieGoesToTheRealTeam) {
    Week w(2, [](LeagueConstants& k) {
        k.setVacantTeamNo(2);
        k.setPointsPerGame(1);
        k.setPointsPerSeries(1);
    });
    w.type(evenPair);
    for (int k : {0, 1, 2, 6})
        w.mark(k, true, true);
    // Read before posting, because posting clears the vacant team's games and only the typed sheet
    // still holds them.
    const Explanation typed = typedPoints(w.league, w.sheet(), 0);
    w.post();
    EXPECT_EQ(w.team(1)[TeamLine::WonCur], 4);
    EXPECT_EQ(w.team(1)[TeamLine::LostCur], 0);
    EXPECT_EQ(typed.result, 4) << typed.text;
    EXPECT_NE(typed.text.find("the vacant team takes a game only with more pins"),
              std::string::npos)
        << typed.text;
    // Posted, the vacant team's games are gone: Explain gives the posted figure and says why.
    const std::vector<Explanation> posted = explainPostedWeekPoints(w.league, 1, 2, true);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].result, 4);
    EXPECT_NE(posted[0].text.find("vacant team"), std::string::npos) << posted[0].text;
}

TEST(Posting, ScratchAndHandicapPointsPayEachResultOnce) {
    // 500 + 120 against 510 + 104: the top team wins every game and the series with handicap, the
    // bottom team every game and the series scratch. With a point a game and a point for the
    // series, each team earns the four points of its result: 4-4.
    for (bool preview : {false, true}) {
        // A fresh league for each pass: first without the match-wins preview, then with it.
        Week w(2, [&](LeagueConstants& k) {
            k.setTeamHdcpMethod(2);
            k.setPointsPerGame(1);
            k.setPointsPerSeries(1);
            k.setScratchAndHdcpPoints(1);
            // The match-wins preview adds the team points it shows to the head-to-head ones.
            k.setMatchPointSystem(preview ? 1 : 0);
            // Individual row points are zeroed, so in the preview pass only team points can
            // appear.
            k.setIndPointsPerGame(0);
            k.setIndPointsPerSeries(0);
        });
        // Scratch totals per game: top 165, 167, 168 = 500; bottom 168, 170, 172 = 510.
        w.type(
            {{55, 55, 56}, {55, 56, 56}, {55, 56, 56}, {56, 56, 57}, {56, 57, 57}, {56, 57, 58}});
        // Team handicaps of 120 on top (3 × 40) and 104 below (34 + 35 + 35), typed by hand.
        w.typeTeamHandicaps(0, {40, 40, 40});
        w.typeTeamHandicaps(1, {34, 35, 35});
        const PairSheet& sheet = w.sheet();
        using PS = PairSheet;
        // Cell text carries two trailing spaces. These ASSERTs stop the test if the keys did not
        // land where the checks below expect.
        ASSERT_EQ(sheet.cell(0, PS::ScratchRow, PS::SeriesCol), "500  ");
        ASSERT_EQ(sheet.cell(0, PS::TotalsRow, PS::SeriesCol), "620  ");
        ASSERT_EQ(sheet.cell(1, PS::ScratchRow, PS::SeriesCol), "510  ");
        ASSERT_EQ(sheet.cell(1, PS::TotalsRow, PS::SeriesCol), "614  ");
        // The marks and the totals' colours hold the handicap result, the Scratch Scores row's
        // colours the scratch result.
        for (int k : {0, 1, 2, 6}) {
            // Result 6 (the series) maps to the series column; games k map to FirstGameCol + k.
            const int col = k == 6 ? PS::SeriesCol : PS::FirstGameCol + k;
            // The captions read "W" on top and "L" below for every result, because the marks
            // follow the handicap totals.
            EXPECT_EQ(sheet.side(0).wonCaption[k] + sheet.side(1).wonCaption[k], "WL") << k;
            EXPECT_EQ(sheet.side(0).won[k], 1) << k;
            EXPECT_EQ(sheet.side(1).won[k], 0) << k;
            // The yellow colours show each team's win: the top team's on the totals row
            // (handicap), the bottom team's on the Scratch Scores row.
            EXPECT_EQ(sheet.colour(0, PS::TotalsRow, col), CellColour::Yellow) << k;
            EXPECT_EQ(sheet.colour(1, PS::ScratchRow, col), CellColour::Yellow) << k;
            EXPECT_EQ(sheet.colour(0, PS::ScratchRow, col), CellColour::White) << k;
        }
        // The preview must show the same 4 and 4 that posting books.
        if (preview) {
            w.sheet().showMatchWins();
            EXPECT_EQ(w.sheet().topPoints(), 4);
            EXPECT_EQ(w.sheet().bottomPoints(), 4);
            w.sheet().hideMatchWins();
        }
        // Each team gets the four points of its own result and loses the four of the other: 4-4
        // both ways.
        w.post();
        const PairPoints got{w.team(1)[TeamLine::WonCur], w.team(1)[TeamLine::LostCur],
                             w.team(2)[TeamLine::WonCur], w.team(2)[TeamLine::LostCur]};
        EXPECT_EQ(got, (PairPoints{4, 4, 4, 4})) << "preview " << preview;
    }
}

// With handicap method 2 and scratch and handicap points on, an empty pair still ties 0 against 0
// scratch. Neither team may be paid for it.
TEST(Posting, APairWithoutPinsEarnsNoScratchPoints) {
    // Nobody bowled (a pair to be made up later): neither team is paid for a scratch result.
    Week w(2, [](LeagueConstants& k) {
        k.setTeamHdcpMethod(2);
        k.setPointsPerGame(1);
        k.setPointsPerSeries(1);
        k.setScratchAndHdcpPoints(1);
    });
    // Posted with nothing typed.
    w.post();
    for (int t : {1, 2}) {
        EXPECT_EQ(w.team(t)[TeamLine::WonCur], 0) << t;
        EXPECT_EQ(w.team(t)[TeamLine::LostCur], 0) << t;
    }
}

// One point per game for each head-to-head row. Row 1: 200 v 100, top wins 3. Row 2: 150 v 150, a
// tie, 1.5 each. Row 3: 150 v 160, bottom wins 3. Team points are 0, so each team's WonCur is its
// rows' sum: 3 + 1.5 = 4.5 on top, 1.5 + 3 = 4.5 below.
TEST(Posting, MatchPointsBookEachBowlerAndTheTeam) {
    Week w(2, [](LeagueConstants& k) {
        k.setMatchPointSystem(1);
        k.setIndPointsPerGame(1);
        k.setIndPointsPerSeries(0);
        k.setPointsPerGame(0);
        k.setPointsPerSeries(0);
    });
    w.type({{200, 200, 200},
            {150, 150, 150},
            {150, 150, 150},
            {100, 100, 100},
            {150, 150, 150},
            {160, 160, 160}});
    w.post();
    EXPECT_EQ(w.league.Bowlers(1, 1)[BowlerLine::GamesWon], 3);
    EXPECT_EQ(w.league.Bowlers(1, 2)[BowlerLine::GamesLost], 3);
    EXPECT_EQ(w.league.Bowlers(2, 1)[BowlerLine::GamesWon], 1.5f);
    EXPECT_EQ(w.league.Bowlers(3, 2)[BowlerLine::GamesWon], 3);
    EXPECT_EQ(w.team(1)[TeamLine::WonCur], 4.5f);
    EXPECT_EQ(w.team(2)[TeamLine::WonCur], 4.5f);
}

// Explain's points of the week are posting's own: before posting, the score entry's Explain on a
// team gives what the games typed so far will book; after posting, the posted week's Explain gives
// the booked figure. One case per kind of point rule.
TEST(Posting, ExplainedPointsOfTheWeekAreThePostedPoints) {
    // Top row 2 bowls a blind of 140: the top team has 440 a game and 1320 for the series against
    // 450 and 1350. The blind pins total 420.
    const std::vector<std::vector<int>> blindPair = {{150, 150, 150}, {-140, -140, -140},
                                                     {150, 150, 150}, {150, 150, 150},
                                                     {150, 150, 150}, {150, 150, 150}};
    // Top: 450, 460 and 450, for 1360. Bottom: 450, 450 and 490, for 1390. Game 1 ties, game 2
    // goes to the top and game 3 to the bottom.
    const std::vector<std::vector<int>> tiedGame = {{150, 160, 150}, {150, 150, 150},
                                                    {150, 150, 150}, {150, 150, 150},
                                                    {150, 150, 150}, {150, 150, 190}};
    // The same games as the scratch-and-handicap test: 500 against 510 scratch.
    const std::vector<std::vector<int>> scratchAndHcp = {{55, 55, 56}, {55, 56, 56}, {55, 56, 56},
                                                         {56, 56, 57}, {56, 57, 57}, {56, 57, 58}};
    struct Case {
        const char* name;
        std::function<void(LeagueConstants&)> rules;
        // A reference to one of the vectors above, which outlive the loop.
        const std::vector<std::vector<int>>& games;
        // Typed handicaps make game 1 205 (165 + 40) against 202 (168 + 34), the figures the
        // case's words quote.
        bool handicaps = false; // the team handicaps typed: 40s on top, 34-35 below
        std::string words;      // a piece of the top team's explanation
    } cases[] = {
        {"scratch and handicap",
         [](LeagueConstants& k) {
             k.setTeamHdcpMethod(2);
             k.setPointsPerGame(1);
             k.setPointsPerSeries(1);
             k.setScratchAndHdcpPoints(1);
         },
         scratchAndHcp, true, "game 1 205 v 202: 1; game 2"},
        {"per game and for total pins",
         [](LeagueConstants& k) {
             k.setPointsPerGame(2);
             k.setPointsPerSeries(3);
         },
         tiedGame, false, "series 1360 v 1390: 0"},
        {"a tie shared", [](LeagueConstants& k) { k.setPointsPerGame(2); }, tiedGame, false,
         "game 1 450 v 450: 1 (a tie, shared)"},
        {"a blind counts for the team", [](LeagueConstants& k) { k.setPointsPerGame(1); },
         blindPair, false,
         "game 1 440 v 450: 0; game 2 440 v 450: 0; game 3 440 v 450: 0; "
         "series 1320 v 1350: 0 (1 a game, 1 the series, scratch); the team's "
         "games include 420 pins of blind scores, which count for the team"},
        {"bonuses",
         [](LeagueConstants& k) {
             k.setPointsPerGame(1);
             k.setTeamHiGameBonus(2);
             k.setMarginBonusPoints(1);
             k.setMarginBonusPins(25);
         },
         tiedGame, false, "team high game bonus 460 v 490: 0"},
        {"match points",
         [](LeagueConstants& k) {
             k.setMatchPointSystem(1);
             k.setIndPointsPerGame(1);
             k.setPointsPerGame(1);
             k.setTeamHiGameBonus(2);
         },
         tiedGame, false, "match points of the head-to-head rows: "},
        {"individual high game bonus",
         [](LeagueConstants& k) {
             k.setPointsPerGame(1);
             k.setMaleHiGameBonus(1);
             k.setFemaleHiGameBonus(1);
         },
         tiedGame, false, "individual high game bonus: "},
    };
    // Each case gets its own league.
    for (const Case& c : cases) {
        Week w(2, c.rules);
        w.type(c.games);
        if (c.handicaps) {
            w.typeTeamHandicaps(0, {40, 40, 40});
            w.typeTeamHandicaps(1, {34, 35, 35});
        }
        // Both sides are read before posting, while the typed sheet is still the source.
        std::array<Explanation, 2> typed;
        for (int s = 0; s < 2; ++s)
            typed[static_cast<std::size_t>(s)] = typedPoints(w.league, w.sheet(), s);
        EXPECT_NE(typed[0].text.find(c.words), std::string::npos)
            << c.name << ": " << typed[0].text;
        // Only match-point leagues have a preview to compare.
        if (w.league.constants.MatchPointSystem() == 1) {
            // Score entry's match-wins preview shows the same totals.
            w.sheet().showMatchWins();
            EXPECT_EQ(w.sheet().topPoints(), typed[0].result) << c.name;
            EXPECT_EQ(w.sheet().bottomPoints(), typed[1].result) << c.name;
            w.sheet().hideMatchWins();
        }
        // After posting, the figure Explain gave must equal the week's WonToday for each team.
        w.post();
        for (int s = 0; s < 2; ++s) {
            // Side 0 is the top team, team 1; side 1 is team 2.
            const int team = s == 0 ? 1 : 2;
            const float booked = w.team(team)[TeamLine::WonToday];
            EXPECT_EQ(typed[static_cast<std::size_t>(s)].result, booked)
                << c.name << ": " << typed[static_cast<std::size_t>(s)].text;
            // With two teams, 3 - team is always the opponent.
            const std::vector<Explanation> posted =
                explainPostedWeekPoints(w.league, team, 3 - team, s == 0);
            // Posted, the rows' match points and the bowlers' bonus are not kept by pair: their
            // part is given as the rest of the posted figure.
            const bool rows = std::string_view(c.name) == "match points" ||
                              std::string_view(c.name) == "individual high game bonus";
            // In the two row-based cases, a first line short of the booked figure must be followed
            // by a second line starting "posted " that gives the rest. Otherwise exactly one line
            // is expected.
            if (!rows || posted.front().result == booked) {
                ASSERT_EQ(posted.size(), 1u) << c.name << ": " << posted.back().text;
            } else {
                ASSERT_EQ(posted.size(), 2u) << c.name;
                EXPECT_EQ(posted[1].text.rfind("posted ", 0), 0u) << posted[1].text;
            }
            // Whichever branch was taken, the last line carries the booked total.
            EXPECT_EQ(posted.back().result, booked) << c.name << ": " << posted.back().text;
        }
    }
}

// Series: bowler (1,1) 175 + 174 + 151 = 500; bowler (2,1) 200 + 150 + 150 = 500; bowler (3,1) 199
// + 201 + 200 = 600; bowler (1,2) 450. The checks tie each figure to its count column, and no
// count goes to those who bowled only 150s.
TEST(Posting, MilestonesAtTheirThresholdsAndOnlyForRealPeople) {
    Week w(2, [](LeagueConstants& k) { k.setAltHighGameColumn(1); });
    w.type({{175, 174, 151},
            {200, 150, 150},
            {199, 201, 200},
            {150, 150, 150},
            {150, 150, 150},
            {150, 150, 150}});
    w.post();
    // The 500 series counts in Count4.
    const BowlerLine& a = w.league.Bowlers(1, 1); // 500 series
    EXPECT_EQ(a[BowlerLine::Count1], 1);
    EXPECT_EQ(a[BowlerLine::Count3], 0);
    EXPECT_EQ(a[BowlerLine::Count4], 1);
    const BowlerLine& b = w.league.Bowlers(2, 1);
    EXPECT_EQ(b[BowlerLine::Count2], 1);
    EXPECT_EQ(b[BowlerLine::Count4], 1);
    // The 600 series counts in Count5.
    const BowlerLine& c = w.league.Bowlers(3, 1); // 600
    EXPECT_EQ(c[BowlerLine::Count1], 1);
    EXPECT_EQ(c[BowlerLine::Count2], 2);
    EXPECT_EQ(c[BowlerLine::Count5], 1);
    // The 450 series counts in Count3.
    EXPECT_EQ(w.league.Bowlers(1, 2)[BowlerLine::Count3], 1); // 450
}

// The first count column counts games between the two game limits unless it shows something else;
// a league that never chose (0, as new leagues store it) counts them too.
TEST(Posting, TheFirstCountColumnCountsGamesUnlessReplaced) {
    // Column setting 0 or 1 counts the games between the two game limits in Count1; settings 2 and
    // 5 do not.
    for (auto [column, counted] : {std::pair{0, 1}, {1, 1}, {2, 0}, {5, 0}}) {
        // The structured bindings are copied in through an init-capture, because a lambda cannot
        // capture a structured binding directly in C++17.
        Week w(2, [column = column](LeagueConstants& k) {
            k.setAltHighGameColumn(static_cast<std::int16_t>(column));
        });
        w.type({{175, 174, 151},
                {150, 150, 150},
                {150, 150, 150},
                {150, 150, 150},
                {150, 150, 150},
                {150, 150, 150}});
        w.post();
        EXPECT_EQ(w.league.Bowlers(1, 1)[BowlerLine::Count1], counted) << column;
    }
}

// A 200 + 190 + 190 = 580 series lands in the band that starts at 500, which is Count4 in every
// case. The fourth limit (700, 550 or 0) makes no difference to it.
TEST(Posting, ASeriesCountsInTheFirstBandItFallsIn) {
    struct Case {
        const char* name;
        // Set in order as CountSeriesA to CountSeriesD.
        std::array<std::int16_t, 4> limits; // CountSeriesA..D
        std::array<float, 4> bowled;        // Count3..Count6 of a 580 series
        std::array<float, 4> idle;          // of a bowler without a series
    } cases[] = {
        {"ascending limits", {450, 500, 600, 700}, {0, 1, 0, 0}, {0, 0, 0, 0}},
        {"the last limit below the third", {450, 500, 600, 550}, {0, 1, 0, 0}, {0, 0, 0, 0}},
        {"the last limit 0", {450, 500, 600, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Four teams, so the second pair's teams 3 and 4 are posted with nothing typed.
        Week w(4, [&](LeagueConstants& k) {
            k.setCountSeriesA(c.limits[0]);
            k.setCountSeriesB(c.limits[1]);
            k.setCountSeriesC(c.limits[2]);
            k.setCountSeriesD(c.limits[3]);
        });
        w.type({{200, 190, 190},
                {150, 150, 150},
                {150, 150, 150},
                {150, 150, 150},
                {150, 150, 150},
                {150, 150, 150}});
        // Bowler (1,3), row 1 of team 3, has no series and must have no counts.
        w.post(); // the second pair typed nothing
        for (int i = 0; i < 4; ++i) {
            // Count3 + i picks columns Count3 to Count6 in turn.
            const auto k = static_cast<std::size_t>(i);
            EXPECT_EQ(w.league.Bowlers(1, 1)[BowlerLine::Count3 + i], c.bowled[k])
                << c.name << " Count" << i + 3;
            EXPECT_EQ(w.league.Bowlers(1, 3)[BowlerLine::Count3 + i], c.idle[k])
                << c.name << " idle Count" << i + 3;
        }
    }
}

// Row 3 of team 1 is a "BLIND" placeholder. Row 2's 210 game counts in Count2, while the
// placeholder's three 210s (630) book 3 games but no Count2 or Count5.
TEST(Posting, APlaceholdersGamesCountNoMilestone) {
    test::TempFolder folder;
    League league =
        test::LeagueBuilder(folder.path()).teams(2, 3).person(1, 3, {"BLIND", "", 1, 150}).build();
    league.constants.setTurboKey(0);
    league.constants.setTeamHdcpMethod(1);
    ResetWeek(league, false);
    test::ScriptedPrompter prompter;
    WeekEntry entry(league, prompter);
    entry.show(0);
    // Row 1 is 150s; row 2 is 210, 150 and 150; row 3 (the placeholder) is 210 × 3.
    for (char ch : std::string("150\r150\r150\r210\r150\r150\r210\r210\r210\r"))
        entry.sheet().key(ch);
    ScriptedQuestions q;
    PostWeek(league, {&entry.sheet(0)}, q);
    EXPECT_EQ(league.Bowlers(2, 1)[BowlerLine::Count2], 1);
    EXPECT_EQ(league.Bowlers(3, 1)[BowlerLine::Games], 3);
    EXPECT_EQ(league.Bowlers(3, 1)[BowlerLine::Count2], 0);
    EXPECT_EQ(league.Bowlers(3, 1)[BowlerLine::Count5], 0);
}

// High series spans 3 games, and handicap highs are held back until 9 games; the scripted answer
// is Yes. The first game is a blind, so bowler (1,1)'s series is 220 + 210 = 430. The team counts
// the blind: 520 is game 2 (220 + 150 + 150) and 1470 is 570 + 450 + 450.
TEST(Posting, SeasonHighsOverGamesBowledAndTheTrackingQuestion) {
    Week w(2, [](LeagueConstants& k) { k.setHighSeriesGames(3); });
    // Highs with handicap are not tracked until 9 games, which makes posting ask the tracking
    // question.
    w.league.BowlerHcpHighAfter = 9;
    w.questions.trackNow = true;
    // A blind first game: the series counts the two games really bowled.
    for (char ch : std::string("-140\r"))
        w.sheet().key(ch);
    w.type({{220, 210},
            {150, 150, 150},
            {150, 150, 150},
            {150, 150, 150},
            {150, 150, 150},
            {150, 150, 150}});
    w.post();
    const BowlerLine& a = w.league.Bowlers(1, 1);
    EXPECT_EQ(a[BowlerLine::HiGameScr], 220);
    EXPECT_EQ(a[BowlerLine::HiSerScr], 430);
    EXPECT_EQ(w.questions.seriesAsked, 1);
    // The Yes answer sets BowlerHcpHighAfter to 0, so handicap highs are tracked from now on.
    EXPECT_EQ(w.league.BowlerHcpHighAfter, 0);
    EXPECT_EQ(w.team(1)[TeamLine::HiGameScr], 520);
    EXPECT_EQ(w.team(1)[TeamLine::HiSerScr], 1470);
}

// Bowler (1,1) bowls 200, 150 and 180 against an earlier high series of 300. At 0 games the series
// is not tracked and stays 300. At 2 games the series is 200 + 150 = 350. At 3 games, and at 6
// with only three bowled, it is 530.
TEST(Posting, TheHighSeriesCountsHighSeriesGamesGames) {
    struct Case {
        int highSeriesGames;
        float series;
    } cases[] = {{0, 300}, {2, 350}, {3, 530}, {6, 530}};
    for (const Case& c : cases) {
        Week w(2, [&](LeagueConstants& k) {
            k.setHighSeriesGames(static_cast<std::int16_t>(c.highSeriesGames));
        });
        // An earlier week's high series that a new series must beat to replace.
        w.league.Bowlers(1, 1)[BowlerLine::HiSerScr] = 300; // an earlier week's high
        w.type({{200, 150, 180},
                {150, 150, 150},
                {150, 150, 150},
                {150, 150, 150},
                {150, 150, 150},
                {150, 150, 150}});
        // Posts the single typed pair so the high series and high game can be read back.
        w.post();
        // 0 games: the series is not tracked; the games are.
        EXPECT_EQ(w.league.Bowlers(1, 1)[BowlerLine::HiSerScr], c.series) << c.highSeriesGames;
        EXPECT_EQ(w.league.Bowlers(1, 1)[BowlerLine::HiGameScr], 200) << c.highSeriesGames;
    }
}

// The game pass runs before the question and the series pass after it. With the limit at 9 and a
// No, neither handicap high is taken. A Yes adds only the series. With the limit already 0 there
// is no question, and both highs are taken.
TEST(Posting, TheTrackingQuestionComesBetweenTheGameAndTheSeriesPass) {
    struct Case {
        const char* name;
        int after;
        bool yes;
        int asked;
        bool gameHcp, seriesHcp; // this week's handicap highs taken
    } cases[] = {
        {"not yet, No", 9, false, 1, false, false},
        {"Yes tracks the series from this week", 9, true, 1, false, true},
        {"tracked from the start", 0, false, 0, true, true},
    };
    for (const Case& c : cases) {
        Week w(2, [](LeagueConstants& k) { k.setHighSeriesGames(3); });
        w.league.BowlerHcpHighAfter = c.after;
        w.questions.trackNow = c.yes;
        w.type({{200, 150, 180},
                {150, 150, 150},
                {150, 150, 150},
                {150, 150, 150},
                {150, 150, 150},
                {150, 150, 150}});
        w.post();
        const BowlerLine& a = w.league.Bowlers(1, 1);
        // The handicap read after posting, added to 200 for the high game and three times to 530
        // for the high series.
        const float hcp = a[BowlerLine::PriorHcp];
        EXPECT_EQ(w.questions.seriesAsked, c.asked) << c.name;
        EXPECT_EQ(a[BowlerLine::HiGameHcp], c.gameHcp ? 200 + hcp : 0) << c.name;
        EXPECT_EQ(a[BowlerLine::HiSerHcp], c.seriesHcp ? 530 + 3 * hcp : 0) << c.name;
    }
}

// With team handicap method 1 from Week, a 40 typed into the team handicap row is ignored. The
// handicap pins and highs equal scratch: 1350 and 450.
TEST(Posting, AScratchLeagueHasNoTeamHandicap) {
    Week w(2, [](LeagueConstants& k) { k.setSkipTeamHdcpHighIfZero(0); });
    w.type(evenPair);
    // A team handicap typed by hand in the team rows.
    w.sheet().moveTo(0, PairSheet::HandicapRow, PairSheet::FirstGameCol);
    for (char ch : std::string("40\r"))
        w.sheet().key(ch);
    w.post();
    EXPECT_EQ(w.team(1)[TeamLine::Hcp1], 0);
    EXPECT_EQ(w.team(1)[TeamLine::HcpSeries], 0);
    EXPECT_EQ(w.team(1)[TeamLine::PinsHcp], 1350);
    EXPECT_EQ(w.team(1)[TeamLine::HiGameHcp], 450);
    EXPECT_EQ(w.team(1)[TeamLine::HiSerHcp], 1350);
}

// The four answers go in the order top wins, top losses, bottom wins, bottom losses. "3" sets top
// wins, Cancel (nullopt) keeps bottom wins at the computed 2, and "1.5" gives a fractional loss.
TEST(Posting, PromptedQuestionsAskEachNumberAndKeepWhatIsCancelled) {
    test::TempFolder folder;
    League league = test::LeagueBuilder(folder.path()).teams(2, 3).build();
    test::ScriptedPrompter prompter;
    PromptedPostingQuestions questions(prompter);
    prompter.answerInput("3");
    prompter.answerInput("");
    prompter.answerInput(std::nullopt); // Cancel keeps the computed number
    prompter.answerInput("1.5");
    PairPoints p{2, 2, 2, 2};
    questions.manualWins(league, 1, 2, p);
    EXPECT_EQ(p, (PairPoints{3, 0, 2, 1.5f}));
    ASSERT_EQ(prompter.shown().size(), 4u);
    EXPECT_EQ(prompter.shown()[0].title, "Wins and Losses");
    EXPECT_EQ(prompter.shown()[0].text, "Team 1: Number of wins");
    EXPECT_EQ(prompter.shown()[3].text, "Team 2: Number of Losses");

    // A Yes answer makes trackHighSeriesNow return true, and the question quotes the 9 it was
    // passed.
    prompter.answer(Answer::Yes);
    EXPECT_TRUE(questions.trackHighSeriesNow(9));
    EXPECT_EQ(prompter.shown().back().text, "The Bowler's High Series will not be tracked until "
                                            "9 Games. Do you want to track them now?");
}

// The call returns true when it removed the file and false when there was none to remove.
TEST(Posting, TheTemporaryWeekFileGoesOnceAWeekIsPosted) {
    Week w;
    std::ofstream(w.folder.path() / "99XXXXX.TVL") << "kept while teams were removed";
    EXPECT_TRUE(removeTemporaryWeekFile(w.league));
    EXPECT_FALSE(fs::exists(w.folder.path() / "99XXXXX.TVL"));
    EXPECT_FALSE(removeTemporaryWeekFile(w.league));
}

// ResetWeek clears a real bowler's game but keeps the placeholder's negative (blind) game.
TEST(Posting, ABlindPlaceholderKeepsItsGamesThroughTheReset) {
    test::TempFolder folder;
    League league =
        test::LeagueBuilder(folder.path()).teams(2, 3).person(1, 3, {"BLIND", "", 1, 150}).build();
    league.Bowlers(3, 1)[BowlerLine::Game1] = -135;
    league.Bowlers(2, 1)[BowlerLine::Game1] = 180;
    ResetWeek(league, false);
    EXPECT_EQ(league.Bowlers(3, 1)[BowlerLine::Game1], -135);
    EXPECT_EQ(league.Bowlers(2, 1)[BowlerLine::Game1], 0);
}

} // namespace

// Week is in the anonymous namespace of this file, so this test can still use it. Peterson points
// are 2 per hundred scratch pins, 1 more for 50 beyond the hundreds, plus the season's wins. Top:
// 26 + 1 + 3 = 30. Bottom: 26 + 1 + 1 = 28.
TEST(Posting, PetersonPointsFollowTheWeeksPinsAndWins) {
    Week w(2, [](LeagueConstants& k) {
        k.setPetersonPoints(1);
        k.setPrintScratchTeamPins(1);
    });
    w.type(evenPair);
    w.mark(0, true, false);
    w.mark(1, true, false);
    w.mark(2, false, true);
    w.mark(6, true, false);
    w.post();
    // Each team has 1350 scratch pins: 13 hundreds are 26 points and the 50 beyond them one more;
    // the top team won two games and the series (3 points), the bottom team one game.
    EXPECT_EQ(w.team(1)[TeamLine::PinsScr], 1350);
    EXPECT_EQ(w.team(1)[TeamLine::WonYear], 3);
    EXPECT_FLOAT_EQ(w.team(1)[TeamLine::PetersonPts], 30.0f);
    EXPECT_EQ(w.team(2)[TeamLine::WonYear], 1);
    EXPECT_FLOAT_EQ(w.team(2)[TeamLine::PetersonPts], 28.0f);
}

// The per-record tables of the highs and counters: every record number keeps its own figures,
// those of a damaged file (out of the 16-bit range, negative) included, and one never set reads 0.
TEST(Posting, FiguresKeptPerRecordNumber) {
    // table[rec] gives a writable entry for any record number, get(rec) reads one back, and a
    // record never written reads as an all-zero array.
    ByRecord<std::array<float, 4>> table;
    // Record numbers inside and outside the 16-bit range, negatives, and 0.
    const int records[] = {1, 3000, 32767, 32768, 70000, -2, 0};
    for (int rec : records)
        table[rec][1] = static_cast<float>(rec);
    for (int rec : records)
        EXPECT_EQ(table.get(rec)[1], static_cast<float>(rec)) << rec;
    // Numbers next to the written ones, which must not share their figures.
    for (int rec : {2, 2999, 32766, 40000, -1})
        EXPECT_EQ(table.get(rec), (std::array<float, 4>{})) << rec;
}

} // namespace tolvane
