// The arithmetic shown: every explanation's result is the figure posting or score entry computes,
// and its words give the terms the figure was made of.

#include "scoring/Explain.h"

#include <gtest/gtest.h>

#include <vector>

#include "scoring/BlindVacancy.h"
#include "scoring/Handicap.h"
#include "scoring/HighScores.h"
#include "scoring/PairSheetExplain.h"
#include "scoring/PairSheetFixture.h"
#include "scoring/TeamHandicap.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"
#include "support/SmallLeague.h"

namespace tolvane {
namespace {

using enum BowlerLine::Element;

LeagueConstants defaults() {
    LeagueConstants c;
    InitConstants(c);
    return c;
}

// One case per way a handicap comes about: the percentage, a negative difference in full, the
// league's minimum, the cap by sex, and no average. The result is the handicap posting stores.
TEST(Explain, HandicapInEachWay) {
    struct Case {
        const char* what;
        int minimum, maxMale, maxFemale, base;
        float pct, average;
        int sex;
        float expected;
        std::string text;
    };
    const std::vector<Case> cases{
        {"percentage", 0, 999, 999, 200, 0.9f, 170.33f, 1, 27,
         "handicap 27 = 90 % of (200 - 170), cut to whole pins"},
        {"negative in full", -99, 999, 999, 200, 0.8f, 215, 1, -15,
         "handicap -15 = 200 - 215: an average above the base gives the whole "
         "difference"},
        {"raised to the minimum", -10, 999, 999, 200, 0.8f, 215, 1, -10,
         "handicap -10 = 80 % of (200 - 215), cut to whole pins (-12), raised to "
         "the league's minimum -10"},
        {"capped for men", 0, 40, 999, 200, 0.8f, 120, 3, 40,
         "handicap 40 = 80 % of (200 - 120), cut to whole pins, held to the league's "
         "maximum 40 for men"},
        {"women's rule", 0, 40, 999, 200, 0.8f, 120, 2, 64,
         "handicap 64 = 80 % of (200 - 120), cut to whole pins"},
        {"no average", 0, 999, 999, 200, 0.8f, 0, 1, 0, "handicap 0: no average yet"},
    };
    for (const Case& t : cases) {
        LeagueConstants c = defaults();
        c.setMinBowlerHdcp(t.minimum);
        c.setMaxMaleHdcp(t.maxMale);
        c.setMaxFemaleHdcp(t.maxFemale);
        c.setMaleHdcpBase(t.base);
        c.setMaleHdcpPct(t.pct);
        c.setFemaleHdcpBase(t.base);
        c.setFemaleHdcpPct(t.pct);
        BowlerLine line = emptyBowlerLine();
        line[CurAvg] = t.average;
        line[SexCode] = static_cast<float>(t.sex);
        postBowlerHandicap(c, line);
        const Explanation e = explainHandicap(c, t.average, t.sex);
        EXPECT_EQ(e.result, t.expected) << t.what;
        EXPECT_EQ(e.result, line[CurHcp]) << t.what;
        EXPECT_EQ(e.text, t.text) << t.what;
    }
}

// The average: pins over games by the league's decimals, and the floor under it.
TEST(Explain, AverageAsPosted) {
    struct Case {
        int decimals, floor;
        float pins, games, book, expected;
        std::string text;
    };
    const std::vector<Case> cases{
        {2, 0, 3066, 18, 0, 170.33f, "average 170.33 = 3066 pins / 18 games, to two decimals"},
        {0, 0, 3066, 18, 0, 170, "average 170 = 3066 pins / 18 games, cut to whole pins"},
        {0, 10, 2700, 18, 170, 160,
         "average 150 = 2700 pins / 18 games, cut to whole pins; raised to 160, no more than 10 "
         "pins below the entering average 170"},
    };
    for (const Case& t : cases) {
        LeagueConstants c = defaults();
        c.setAvgDecimals(t.decimals);
        c.setAvgFloorPins(t.floor);
        BowlerLine line = emptyBowlerLine();
        line[TotalPins] = t.pins;
        line[Games] = t.games;
        line[BookAvg] = t.book;
        line[PriorAvg] = t.book;
        line[SexCode] = 1;
        line[AvgMode] = 1;
        BowlerLine posted = line;
        postAverageAndHandicap(c, posted, LineKind::Bowler);
        const Explanation e = explainAverage(c, line);
        EXPECT_EQ(e.result, t.expected) << t.text;
        EXPECT_EQ(e.result, posted[CurAvg]) << t.text;
        EXPECT_EQ(e.text, t.text);
    }
    LeagueConstants c = defaults();
    BowlerLine kept = emptyBowlerLine();
    kept[AvgMode] = 2;
    kept[CurAvg] = 181;
    kept[TotalPins] = 900;
    kept[Games] = 6;
    EXPECT_EQ(explainAverage(c, kept).text, "average 181 is kept as entered (set to keep)");
    EXPECT_EQ(explainAverage(c, kept).result, 181.0f);
}

// A sub's handicap follows the sub's own rule, which holds only the current handicap to the cap.
TEST(Explain, SubHandicapIsTheSubsRule) {
    LeagueConstants c = defaults();
    c.setMaxMaleHdcp(30);
    BowlerLine sub = emptyBowlerLine();
    sub[CurAvg] = 150;
    sub[PriorAvg] = 150;
    sub[SexCode] = 1;
    BowlerLine posted = sub;
    postSubHandicap(c, posted);
    const Explanation e = explainSubHandicap(c, sub);
    EXPECT_EQ(e.result, posted[CurHcp]);
    EXPECT_EQ(e.result, 30.0f);
    EXPECT_EQ(e.text, "sub's handicap 30 from 80 % of (200 - 150), cut to whole pins, at "
                      "least 0, at most 30 for men");
}

// A blind score by each reading of the league's blind setting.
TEST(Explain, BlindScoreByEachRule) {
    struct Case {
        float setting;
        float expected;
        std::string text;
    };
    const std::vector<Case> cases{
        {0.1f, 135, "blind score 135 = 150 - 10 % of 150, cut to whole pins"},
        {0.9f, 135, "blind score 135 = 90 % of 150, cut to whole pins"},
        {10, 140, "blind score 140 = 150 - 10 pins"},
    };
    for (const Case& t : cases) {
        LeagueConstants c = defaults();
        c.setBlindMalePins(t.setting);
        const Explanation e = explainBlindScore(c, 150.7f, 1);
        EXPECT_EQ(e.result, t.expected) << t.text;
        EXPECT_EQ(e.result, blindScore(c, 150.7f, 1));
        EXPECT_EQ(e.text, t.text + " (counts for the team, not for the bowler)");
    }
}

// Team handicaps of methods 2, 3 and 4 equal what score entry computes for the pair.
TEST(Explain, TeamHandicapOfMethodsTwoToFour) {
    const std::vector<float> top{27, 30, 18};       // handicaps (method 2)
    const std::vector<float> topAvg{170, 160, 182}; // averages (methods 3, 4)
    const std::vector<float> bottomAvg{190, 175, 180};
    struct Case {
        int method;
        float expected;
        std::string text;
    };
    const std::vector<Case> cases{
        {2, 75, "team handicap 75 = the bowlers' handicaps 27 + 30 + 18 = 75"},
        {3, 94,
         "team handicap 94 = 80 % of (630 - the average sum 170 + 160 + 182 = 512), cut to "
         "whole pins"},
        {4, 26, "team handicap 26 = 80 % of the difference (545 - 512), cut to whole pins"},
    };
    for (const Case& t : cases) {
        LeagueConstants c = defaults();
        c.setGamesPerSession(3);
        c.setTeamHdcpMethod(t.method);
        c.setTeamHdcpBase(630);
        c.setTeamHdcpPct(0.8f);
        TeamGames a, b;
        const std::vector<float>& mine = t.method == 2 ? top : topAvg;
        for (int g = 0; g < 3; ++g) {
            for (float v : mine)
                a.sums[g] += v;
            for (float v : bottomAvg)
                b.sums[g] += v;
        }
        a.scratchSeries = b.scratchSeries = 1500;
        computeTeamHandicaps(c, a, b);
        const Explanation e = explainTeamHandicap(c, mine, 545, 1500);
        EXPECT_EQ(e.result, t.expected) << t.method;
        EXPECT_EQ(e.result, a.handicaps[0]) << t.method;
        EXPECT_EQ(e.text, t.text);
    }
}

// A scratch-and-handicap league: each team's points of the week, game by game and for the
// series, by handicap and by scratch totals, add up to what posting booked.
TEST(Explain, PointsOfAScratchAndHandicapWeek) {
    test::TempFolder folder;
    const League league = test::buildSmallLeague(folder.path(), 2, [](LeagueConstants& c) {
        c.setScratchAndHdcpPoints(1);
        c.setTeamHdcpMethod(3);
        c.setTeamHdcpBase(600);
        c.setTeamHdcpPct(0.9f);
        c.setPointsPerGame(1);
        c.setPointsPerSeries(1);
    });
    float explained = 0;
    for (int place = 1; place + 1 <= league.NumTeams; place += 2) {
        const int top = league.TeamOrder[place];
        const int bottom = league.TeamOrder[place + 1];
        for (auto [mine, theirs] : {std::pair{top, bottom}, std::pair{bottom, top}}) {
            const TeamLine& line = league.Teams[static_cast<std::size_t>(mine)];
            const std::vector<Explanation> e =
                explainPostedWeekPoints(league, mine, theirs, mine == top);
            ASSERT_EQ(e.size(), 1u) << e.back().text; // no "posted differs" line
            EXPECT_EQ(e[0].result, line[TeamLine::WonToday]) << e[0].text;
            EXPECT_NE(e[0].text.find("scratch series"), std::string::npos) << e[0].text;
            explained += e[0].result;
        }
    }
    // Four results by handicap and four by scratch per pair: 16 points between two pairs.
    EXPECT_EQ(explained, 16.0f);
}

// Explain in score entry: each bowler row's handicap and the team handicap of game 1 are the
// figures the sheet holds, with the terms they came from; a handicap the sheet holds against the
// rule (typed, or set by a key) is said to be, with the sheet's figure.
TEST(Explain, ScoreEntryRowsGiveTheSheetsFigures) {
    test::ScriptedPrompter prompter;
    const LeagueConstants c = test::pairLeague();
    League league;
    league.constants = c;
    PairSheet sheet(c, 3, prompter);
    SheetTeam bottom = test::pairBottom();
    bottom.rows[1].handicap = 30; // the rule gives 48 for 140
    sheet.fill(test::pairTop(), bottom);
    for (char ch : std::string_view(test::pairKeys()))
        sheet.key(ch);
    for (int s = 0; s < 2; ++s)
        for (int row = 1; row <= 3; ++row) {
            const std::vector<Explanation> lines = explainSheetRow(league, sheet, s, row);
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back().result, sheet.value(s, row, PairSheet::HndCol)) << s << row;
            EXPECT_EQ(lines.size(), s == 1 && row == 2 ? 2u : 1u) << s << row;
        }
    const std::vector<Explanation> odd = explainSheetRow(league, sheet, 1, 2);
    EXPECT_EQ(odd[0].text, "handicap 48 = 80 % of (200 - 140), cut to whole pins");
    EXPECT_EQ(odd[1].text, "the sheet holds handicap 30 for this week: typed, or set by the "
                           "vacancy key");

    for (int s = 0; s < 2; ++s) {
        const std::vector<Explanation> team =
            explainSheetRow(league, sheet, s, PairSheet::TotalsRow);
        ASSERT_EQ(team.size(), 2u) << s; // the team handicap, then the points typed so far
        EXPECT_EQ(team[0].result, sheet.value(s, PairSheet::HandicapRow, PairSheet::FirstGameCol));
        EXPECT_EQ(team[1].text.rfind("not posted yet; the games typed so far would give", 0), 0u);
    }
    EXPECT_EQ(explainSheetRow(league, sheet, 0, PairSheet::HandicapRow)[0].text,
              "team handicap 120 = the bowlers' handicaps 40 + 16 + 64 = 120");
    EXPECT_TRUE(explainSheetRow(league, sheet, 0, 5).empty()); // a row without a bowler
}

// High-score places read from the lists as posting's own code builds them: a bowler who took a
// place this week, one just below the twelfth place, a team; only the kinds the league prints.
TEST(Explain, HighScorePlacesAreThePlacesOfTheBuiltLists) {
    LeagueConstants c = defaults();
    c.setHighsToPrint(3);
    WeekState w;
    w.NumTeams = 2;
    w.BowlersPerTeam = w.BowlersBowling = 2;
    w.TeamHighsKind = 3;
    for (int i = 0; i < 12; ++i) { // twelfth places: 790 for teams, 245 for men
        w.HighTable.at(1, i + 1) = {static_cast<std::int16_t>(100 + i),
                                    static_cast<std::int16_t>(900 - i * 10)};
        w.HighTable.at(5, i + 1) = {static_cast<std::int16_t>(100 + i),
                                    static_cast<std::int16_t>(300 - i * 5)};
    }
    auto bowl = [](auto& line, float recNo, float game) {
        line[0] = recNo;
        line[3] = game; // the first game; the others not bowled
        line[9] = game; // the series
    };
    bowl(w.Teams[1], 1, 885);
    bowl(w.Teams[2], 2, 780);
    bowl(w.Bowlers(1, 1), 11, 282);
    bowl(w.Bowlers(1, 2), 12, 244);
    for (int p = 1; p <= 2; ++p) {
        w.Bowlers(p, 1)[BowlerLine::SexCode] = 1;
        w.Bowlers(p, 1)[BowlerLine::Games] = 30;
    }
    UpdateHighTable(w, c);
    OrderHighTable(w, c);
    ASSERT_EQ(w.HighTable.at(5, 12).score, 250); // 282 entered and pushed 245 off

    struct Case {
        int group, recNo;
        float best;
        float place; // in the scratch game list
        std::string text;
    } cases[] = {
        {1, 11, 282, 5,
         "high scratch game: place 5 with 282 (first 300); the standing sheet "
         "prints the first 3"},
        {1, 12, 244, 0, "high scratch game: no place; its best 244 is below the twelfth place 250"},
        {0, 1, 885, 3, "high scratch game: place 3 with 885 (first 900)"},
        {0, 2, 780, 0,
         "high scratch game: no place; its best 780 does not beat the twelfth place "
         "800"},
    };
    for (int bowlerKind : {3, 1}) {
        c.setBowlerHighsKind(static_cast<std::int16_t>(bowlerKind));
        for (const Case& k : cases) {
            const std::vector<Explanation> lines =
                explainHighPlaces(c, w.HighTable, w.TeamHighsKind, k.group, k.recNo,
                                  {k.best, k.best, k.best, k.best});
            // Teams print both kinds (the week's setting); bowlers scratch only when set so.
            ASSERT_EQ(lines.size(), k.group == 0 || bowlerKind == 3 ? 4u : 2u) << k.recNo;
            EXPECT_EQ(lines[0].result, k.place) << lines[0].text;
            EXPECT_EQ(lines[0].text, k.text);
            if (k.place > 0) {
                const HighEntry& held =
                    w.HighTable.at(k.group * 4 + 1, static_cast<int>(lines[0].result));
                EXPECT_EQ(held.recNo, k.recNo);
            }
        }
    }
}

} // namespace
} // namespace tolvane
