#include "reports/WeeklyHighs.h"

#include <gtest/gtest.h>

#include "print/ReportText.h"
#include "support/LeagueBuilder.h"
#include "support/SmallLeague.h"

namespace tolvane {
namespace {

LeagueConstants highsLeague(int bowlerKind, int ranks) {
    LeagueConstants c;
    InitConstants(c);
    c.setBowlerHighsKind(static_cast<std::int16_t>(bowlerKind));
    c.setHighsToPrint(static_cast<std::int16_t>(ranks));
    return c;
}

SheetNames someNames() {
    SheetNames n;
    n.setTeamName(1, "Alley Cats");
    n.setTeamName(2, "Pin Pals");
    n.setBowlerName(7, "Alexandra Wilhelmina Long");
    n.setBowlerName(8, "Bo Short");
    return n;
}

TEST(WeeklyHighs, KindsFollowThePrecedencePairs) {
    struct Case {
        int teamPrec, bowlerPrec, teamKind, bowlerKind;
        HighsKinds expected;
        HighsLayout layout;
    };
    const Case cases[] = {
        {0, 0, 3, 3, {3, 3}, HighsLayout::Grid},
        {8, 7, 3, 3, {2, 1}, HighsLayout::BowlerFirst},
        {7, 8, 3, 0, {1, 2}, HighsLayout::TeamFirst},
        {8, 8, 2, 1, {2, 1}, HighsLayout::BowlerFirst},
        {0, 0, 1, 1, {1, 1}, HighsLayout::Grid},
    };
    for (const Case& k : cases) {
        LeagueConstants c = highsLeague(k.bowlerKind, 3);
        c.setTeamPrecedence(static_cast<std::int16_t>(k.teamPrec));
        c.setBowlerPrecedence(static_cast<std::int16_t>(k.bowlerPrec));
        HighsKinds kinds = highsKinds(c, k.teamKind);
        EXPECT_EQ(kinds, k.expected) << k.teamPrec << "/" << k.bowlerPrec;
        EXPECT_EQ(highsLayout(kinds), k.layout);
    }
}

TEST(WeeklyHighs, GridHeadingByKinds) {
    EXPECT_EQ(highsGridHeading({3, 0}, false),
              "Hi Scratch     Game Hi Handicap    Game Hi Scratch   Series Hi Handicap  Series");
    EXPECT_EQ(highsGridHeading({2, 1}, true),
              "Hi Scratch   Series Hi Handicap  Series Hi   Scratch   Game Hi   Handicap  Game  ");
    EXPECT_EQ(highsGridHeading({2, 0}, false),
              "                    Hi Handicap    Game                     Hi Handicap  Series");
    EXPECT_EQ(highsGridHeading({0, 1}, false),
              "Hi Scratch     Game                     Hi Scratch   Series                    ");
    EXPECT_EQ(highsGridHeading({0, 0}, false), "");
}

// Scratch kinds print the scratch game at 1/16 and the scratch series at 41/56; a hidden score
// prints blank and adds nothing, so a rank whose only score is hidden prints no line at all.
TEST(WeeklyHighs, GridPrintsScratchPlacesAndHidesNegativeScores) {
    LeagueConstants c = highsLeague(1, 3);
    HighTable t;
    t.at(5, 1) = {7, 245};  // class 1 scratch game
    t.at(7, 1) = {8, 630};  // class 1 scratch series
    t.at(6, 1) = {8, 270};  // handicap game: not printed with scratch kinds
    t.at(5, 2) = {8, -230}; // hidden
    t.at(7, 2) = {7, 0};
    t.at(1, 1) = {2, 900}; // team: kind 0 prints nothing
    HighsSection s = PrintHighsSection(t, c, 0, someNames());
    EXPECT_EQ(s.title, "");
    EXPECT_EQ(
        s.heading,
        "Hi Scratch     Game                     Hi Scratch   Series                    \r\n" +
            std::string(79, '=') + "\r\n");
    EXPECT_EQ(s.rows, "Alexandra Wilh  245                     Bo Short        630\r\n\r\n");
}

TEST(WeeklyHighs, BothKindsCutNamesTo15BelowAThousand) {
    LeagueConstants c = highsLeague(0, 12);
    HighTable t;
    t.at(1, 1) = {1, 998};  // team scratch game
    t.at(2, 1) = {2, 1001}; // team handicap game
    t.at(4, 1) = {1, -2800};
    HighsSection s = PrintHighsSection(t, c, 3, someNames(), "SEASON HIGH SCORES");
    EXPECT_EQ(s.title, std::string(29, ' ') + "SEASON HIGH SCORES\r\n");
    EXPECT_EQ(s.rows, "Alley Cats      998 Pin Pals       1001\r\n\r\n");
}

TEST(WeeklyHighs, ZeroRanksPrintHeadingsWithoutRows) {
    LeagueConstants c = highsLeague(3, 0);
    HighTable t;
    t.at(5, 1) = {7, 245};
    HighsSection s = PrintHighsSection(t, c, 3, someNames());
    EXPECT_FALSE(s.heading.empty());
    EXPECT_EQ(s.rows, "");
    c.setHighsToPrint(13); // more than the lists hold: three are printed
    EXPECT_EQ(highsRanks(c), 3);
}

TEST(WeeklyHighs, BowlerFirstLayoutSetsClassScratchBesideTeamHandicap) {
    LeagueConstants c = highsLeague(1, 1);
    c.setHasAdultMales(1);
    c.setHasAdultFemales(0);
    HighTable t;
    t.at(5, 1) = {7, 245}; // males scratch game
    t.at(7, 1) = {8, 630}; // males scratch series
    t.at(2, 1) = {1, 801}; // team handicap game
    t.at(4, 1) = {2, 2400};
    HighsSection s = PrintHighsSection(t, c, 2, someNames());
    EXPECT_EQ(
        s.heading,
        "Hi Scratch     Game Hi Handicap    Game Hi Scratch   Series Hi Handicap  Series\r\n"
        "=====[ Bowler ]==========[ Team ]==============[ Bowler ] =======[ Team ]======\r\n");
    // The rank line, then the adult-female block (empty here), then the closing blank line.
    EXPECT_EQ(s.rows,
              "Alexandra Wilhe 245 Alley Cats      801 Bo Short        630 Pin Pals       2400"
              "\r\n\r\n\r\n\r\n\r\n");
}

// Last week's top scores come from the week's games alone.
TEST(WeeklyHighs, LastWeekTableComesFromTheWeeksGamesAlone) {
    test::TempFolder folder;
    League league = test::buildSmallLeague(folder.path());
    const HighTable season = league.HighTable;
    HighTable week = lastWeekHighTable(league, league.constants);
    // Dmitri Dorn (record 4) bowled 210 in week 1 and 201 at best in week 2: the season's list
    // keeps his 210, last week's list has his 201.
    auto scoreOf = [](const HighTable& t, int recNo) {
        for (int r = 1; r <= HighTable::Ranks; ++r)
            if (t.at(5, r).recNo == recNo) return static_cast<int>(t.at(5, r).score);
        return 0;
    };
    EXPECT_EQ(scoreOf(season, 4), 210);
    EXPECT_EQ(scoreOf(week, 4), 201);
    EXPECT_EQ(week.at(5, 1).score, 232);
}

} // namespace
} // namespace tolvane
