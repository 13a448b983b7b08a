/*
 * Checks the per-bowler and per-week reset a new season applies, and the renumbering of records.
 * resetSeasonLine decides from the game count and the options which averages carry into the new
 * season. ResetSeasonLines clears a whole WeekState's season figures while keeping identities and
 * putting each rostered bowler back on their own team and position. RenumberRecords builds dense
 * team and people record lists from the week's record numbers.
 */
#include <gtest/gtest.h>

#include "season/SeasonReset.h"

using namespace tolvane;

namespace {

// Element e gets e + 0.5, so RecNo (element 0) reads 0.5 and Division 23.5; the averages and
// handicaps are then overwritten with fixed values that the cases trace.
BowlerLine bowler(float games, float curAvg, float curHcp) {
    BowlerLine l;
    for (int e = 0; e < LineElements; ++e)
        l[e] = static_cast<float>(e) + 0.5f; // every element set, so a missed one shows
    l[BowlerLine::Games] = games;
    l[BowlerLine::BookAvg] = 150;
    l[BowlerLine::PriorAvg] = 160;
    l[BowlerLine::CurAvg] = curAvg;
    l[BowlerLine::CurHcp] = curHcp;
    l[BowlerLine::PriorHcp] = 30;
    return l;
}

} // namespace

TEST(SeasonReset, AveragesCarryOverOrGoAsTheOptionsSay) {
    struct Case {
        const char* what;
        float games;
        SeasonResetOptions options;
        float book, prior, cur, curHcp, priorHcp, avgMode;
    } cases[] = {
        {"enough games: the whole-pin average is the book average",
         30,
         {false, 21, false, false},
         171,
         171.6f,
         171.6f,
         25,
         25,
         2},
        {"too few games: no averages", 12, {false, 21, false, false}, 0, 0, 0, 0, 0, 1},
        {"no game count set: every bowler carries",
         0,
         {false, 0, false, false},
         171,
         171.6f,
         171.6f,
         25,
         25,
         30.5f},
        {"from the season start: kept as they are",
         12,
         {true, 21, false, false},
         150,
         160,
         171.6f,
         25,
         30,
         2},
        {"entering average zeroed", 30, {false, 21, true, false}, 0, 171.6f, 171.6f, 25, 25, 2},
        {"averages zeroed, the book average kept",
         30,
         {false, 21, false, true},
         171,
         0,
         0,
         0,
         0,
         1},
    };
    // Each case starts from CurAvg 171.6 and CurHcp 25. With 30 games against a count of 21,
    // BookAvg becomes 171, PriorAvg 171.6, PriorHcp takes the 25 and AvgMode is 2. With 12 games
    // every average goes and AvgMode is 1. With no count set, AvgMode keeps its filler 30.5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BowlerLine l = bowler(c.games, 171.6f, 25);
        resetSeasonLine(l, c.options);
        EXPECT_EQ(l[BowlerLine::BookAvg], c.book);
        EXPECT_EQ(l[BowlerLine::PriorAvg], c.prior);
        EXPECT_EQ(l[BowlerLine::CurAvg], c.cur);
        EXPECT_EQ(l[BowlerLine::CurHcp], c.curHcp);
        EXPECT_EQ(l[BowlerLine::PriorHcp], c.priorHcp);
        EXPECT_EQ(l[BowlerLine::AvgMode], c.avgMode);
    }
}

TEST(SeasonReset, SeasonFiguresGoAndIdentitiesStay) {
    WeekState week;
    week.NumTeams = 2;
    week.BowlersPerTeam = 1;
    week.NumSubs = 1;
    week.WeekNo = 30;
    week.WeekNo2 = 4;
    week.Comments = "Banquet";
    week.HighTable.at(1, 1) = {1, 650};
    for (int t = 1; t <= 2; ++t) {
        for (int e = 0; e < LineElements; ++e)
            week.Teams[t][e] = 7;
        week.Bowlers(1, t) = bowler(30, 171.6f, 25);
        // Each bowler is lined up on the other team (team 1's on 2, team 2's on 1), so putting
        // them back on their own team shows.
        week.Bowlers(1, t)[BowlerLine::LineupTeam] = 3 - t; // bowled for the other team
    }
    week.Subs[1] = bowler(30, 171.6f, 25);
    ResetSeasonLines(week, {false, 21, false, false});

    for (int t = 1; t <= 2; ++t) {
        for (int e = 0; e < LineElements; ++e)
            EXPECT_EQ(week.Teams[t][e], e < TeamLine::Game1 ? 7 : 0) << "team element " << e;
        const BowlerLine& b = week.Bowlers(1, t);
        EXPECT_EQ(b[BowlerLine::LineupTeam], t);
        EXPECT_EQ(b[BowlerLine::LineupPos], 1);
    }
    const BowlerLine& sub = week.Subs[1];
    EXPECT_EQ(sub[BowlerLine::LineupTeam], 0);
    EXPECT_EQ(sub[BowlerLine::LineupPos], 0);
    // On a sub only RecNo, Division, SexCode and BookAvg through PriorHcp keep their filler; the
    // lineup elements are checked above and AvgMode in the first test, and every other element
    // must be zero.
    for (int e = 0; e < LineElements; ++e) {
        const bool kept = e == BowlerLine::RecNo || e == BowlerLine::Division ||
                          e == BowlerLine::SexCode ||
                          (e >= BowlerLine::BookAvg && e <= BowlerLine::PriorHcp);
        if (kept || e == BowlerLine::LineupTeam || e == BowlerLine::LineupPos ||
            e == BowlerLine::AvgMode)
            continue;
        EXPECT_EQ(sub[e], 0) << "sub element " << e;
    }
    EXPECT_EQ(sub[BowlerLine::RecNo], 0.5f);
    EXPECT_EQ(sub[BowlerLine::Division], 23.5f);
    EXPECT_EQ(sub[BowlerLine::SexCode], 31.5f);
    EXPECT_EQ(week.HighTable, HighTable{});
    EXPECT_EQ(week.WeekNo, 0);
    EXPECT_EQ(week.WeekNo2, 0);
    EXPECT_EQ(week.Comments, "");
}

TEST(SeasonReset, RenumberingTakesMissingRecordsAsBlank) {
    WeekState week;
    week.NumTeams = 1;
    week.BowlersPerTeam = 2;
    week.Teams[1][TeamLine::RecNo] = 9; // beyond the team file
    week.Bowlers(1, 1)[BowlerLine::RecNo] = 2;
    week.Bowlers(2, 1)[BowlerLine::RecNo] = 40; // beyond the people file
    TeamRec team;
    ClearTeamRec(team);
    team.setTeamName("Pins");
    BowlrRec first, second;
    ClearBowlerRec(first);
    ClearBowlerRec(second);
    first.setLastName("One");
    second.setLastName("Two");
    second.setFeesPaidIn(25);
    // Team record 9 and person record 40 lie beyond the lists given, so both come out blank.
    // Person record 2 becomes record 1 with its fees of 25 cleared, and the week's own record
    // numbers are rewritten to the new dense ones, 40 becoming 2.
    const SeasonRecords r = RenumberRecords(week, {team}, {first, second});
    ASSERT_EQ(r.teams.size(), 1u);
    EXPECT_EQ(r.teams[0].TeamName(), "");
    ASSERT_EQ(r.people.size(), 2u);
    EXPECT_EQ(r.people[0].LastName(), "Two");
    EXPECT_EQ(r.people[0].RecNo(), 1);
    EXPECT_EQ(r.people[0].FeesPaidIn(), 0);
    EXPECT_EQ(r.people[1].LastName(), "");
    EXPECT_EQ(r.people[1].RecNo(), 2);
    EXPECT_EQ(week.Bowlers(2, 1)[BowlerLine::RecNo], 2);
}
