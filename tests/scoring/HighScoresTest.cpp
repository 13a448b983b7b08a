// The high-score lists: the sort and its tie order, folding a week in, and the precedence rules.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "scoring/HighScores.h"

namespace tolvane {
namespace {

using Entries =
    std::vector<std::pair<int, int>>; // (record, score) from rank 1, empty places left out

// Walks the ranks from 1 and skips only places whose record and score are both zero. Hidden
// entries therefore appear with their negative score, so a test can check where they sank.
Entries entries(const HighTable& t, int category) {
    Entries out;
    for (int r = 1; r <= HighTable::Ranks; ++r)
        if (t.at(category, r).recNo != 0 || t.at(category, r).score != 0)
            out.emplace_back(t.at(category, r).recNo, t.at(category, r).score);
    return out;
}

// Writes the list into consecutive ranks starting at 1. Ranks past the list's end keep whatever
// they held, which is why a shorter put must be followed by clearing the leftover rank.
void put(HighTable& t, int category, const Entries& list) {
    int r = 1;
    for (auto [rec, score] : list)
        t.at(category, r++) = {static_cast<std::int16_t>(rec), static_cast<std::int16_t>(score)};
}

// Category numbers as HighTable uses them: the four team categories are 1..4, the four male ones
// 5..8, and FemaleSG is 9.
enum Cat { TeamSG = 1, TeamHG, TeamSS, TeamHS, MaleSG, MaleHG, MaleSS, MaleHS, FemaleSG = 9 };

LeagueConstants league(int teamRule = 1, int bowlerRule = 1) {
    LeagueConstants c;
    InitConstants(c); // 3 games, high series on 3, subs left out
    c.setTeamPrecedence(static_cast<std::int16_t>(teamRule));
    c.setBowlerPrecedence(static_cast<std::int16_t>(bowlerRule));
    // Cleared so the team handicap categories take entries in these tests the same as the scratch
    // ones.
    c.setSkipTeamHdcpHighIfZero(0);
    return c;
}

// A week of two teams with two positions each; every line empty until a test fills it.
struct Week : WeekState {
    // Team records are 1 and 2, and bowler record numbers are team * 10 + position (11, 12, 21,
    // 22), so a test result names the line it came from.
    Week() {
        NumTeams = 2;
        BowlersPerTeam = BowlersBowling = 2;
        for (int t = 1; t <= 2; ++t) {
            Teams[t][TeamLine::RecNo] = static_cast<float>(t);
            for (int p = 1; p <= 2; ++p)
                Bowlers(p, t)[BowlerLine::RecNo] = static_cast<float>(t * 10 + p);
        }
    }
    // Puts the same handicap on every game and sets HcpSeries to the handicap alone, e.g. 50 * 3 =
    // 150 beside a 2470 scratch series. GamesBowled defaults to 30, which is past any handicap
    // threshold these tests set.
    void team(int t, std::vector<float> games, float hcp, float gamesBowled = 30) {
        using enum TeamLine::Element;
        float series = 0;
        for (std::size_t g = 0; g < games.size(); ++g) {
            Teams[t][Game1 + static_cast<int>(g)] = games[g];
            Teams[t][Hcp1 + static_cast<int>(g)] = hcp;
            series += games[g];
        }
        Teams[t][ScrSeries] = series;
        Teams[t][HcpSeries] = hcp * static_cast<float>(games.size());
        Teams[t][GamesBowled] = gamesBowled;
    }
    // Only positive games are added to ScrSeries, so blind (negative) and missed (zero) games stay
    // out of it. The line is returned so a caller can set further elements such as PreBowl.
    BowlerLine& bowler(BowlerLine& l, std::vector<float> games, float hcp, int sex = 1,
                       float played = 30) {
        using enum BowlerLine::Element;
        float series = 0;
        for (std::size_t g = 0; g < games.size(); ++g) {
            l[Game1 + static_cast<int>(g)] = games[g];
            if (games[g] > 0) series += games[g];
        }
        l[ScrSeries] = series;
        l[PriorHcp] = hcp;
        l[SexCode] = static_cast<float>(sex);
        l[Games] = played;
        return l;
    }
};

TEST(HighSort, EqualScoresChangePlaces) {
    HighTable t;
    put(t, MaleSG, {{1, 200}, {2, 200}, {3, 150}, {4, 210}});
    // 210 moves to the top, and the two 200s swap places: the one at rank 2 rises above the one at
    // rank 1.
    sortHighCategory(t, MaleSG);
    EXPECT_EQ(entries(t, MaleSG), (Entries{{4, 210}, {2, 200}, {1, 200}, {3, 150}}));
    put(t, MaleSG, {{1, 200}, {2, 200}, {3, 150}});
    // The shorter put leaves the earlier 210 at rank 4, so it is cleared here.
    t.at(MaleSG, 4) = {};
    sortHighCategory(t, MaleSG);
    EXPECT_EQ(entries(t, MaleSG), (Entries{{2, 200}, {1, 200}, {3, 150}}))
        << "the later of two equal scores comes first";
}

TEST(AddHighScore, OnePlacePerHolderUnlessTheRuleAllowsSeveral) {
    LeagueConstants c = league(1, 1);
    HighTable t;
    put(t, MaleSG, {{1, 250}, {2, 220}, {3, 180}});
    // Under rule 1, holder 3 already has 180. The new 230 replaces it in that place, and the list
    // is re-sorted.
    AddHighScore(t, c, MaleSG, 3, 230);
    EXPECT_EQ(entries(t, MaleSG), (Entries{{1, 250}, {3, 230}, {2, 220}}))
        << "the holder's place is raised";
    AddHighScore(t, c, MaleSG, 3, 200);
    EXPECT_EQ(entries(t, MaleSG), (Entries{{1, 250}, {3, 230}, {2, 220}}))
        << "a lower score never lowers it";
    AddHighScore(t, c, MaleSG, 4, 190);
    EXPECT_EQ(entries(t, MaleSG), (Entries{{1, 250}, {3, 230}, {2, 220}, {4, 190}}));

    // Rule 6 adds 240 as a second place for holder 3 instead of raising the 230.
    LeagueConstants several = league(1, 6);
    AddHighScore(t, several, MaleSG, 3, 240);
    EXPECT_EQ(entries(t, MaleSG), (Entries{{1, 250}, {3, 240}, {3, 230}, {2, 220}, {4, 190}}));
    // Teams hold several places under every rule above 5.
    LeagueConstants teams = league(7, 1);
    put(t, TeamSG, {{1, 900}});
    // Under team rule 7, team 1's lower game takes a place of its own below its 900.
    AddHighScore(t, teams, TeamSG, 1, 880);
    EXPECT_EQ(entries(t, TeamSG), (Entries{{1, 900}, {1, 880}}));
}

TEST(UpdateHighTable, AnEmptyTableGetsExactlyTheWeeksBest) {
    LeagueConstants c = league();
    Week w;
    // Worked values: team 2's best is 900 + 80 = 980 handicap, and team 1's series is 2470 + 150 =
    // 2620. Bowler 11 scores 600 + 3 * 20 = 660. Bowler 12 is sex 2, so the female list gets 170.
    w.team(1, {800, 850, 820}, 50);
    w.team(2, {700, 720, 900}, 80);
    w.bowler(w.Bowlers(1, 1), {200, 210, 190}, 20);
    w.bowler(w.Bowlers(2, 1), {150, 160, 170}, 10, 2);
    UpdateHighTable(w, c);
    OrderHighTable(w, c);
    EXPECT_EQ(entries(w.HighTable, TeamSG), (Entries{{2, 900}, {1, 850}}));
    EXPECT_EQ(entries(w.HighTable, TeamHG), (Entries{{2, 980}, {1, 900}}));
    EXPECT_EQ(entries(w.HighTable, TeamSS), (Entries{{1, 2470}, {2, 2320}}));
    EXPECT_EQ(entries(w.HighTable, TeamHS), (Entries{{1, 2620}, {2, 2560}}));
    EXPECT_EQ(entries(w.HighTable, MaleSG), (Entries{{11, 210}}));
    EXPECT_EQ(entries(w.HighTable, MaleHG), (Entries{{11, 230}}));
    EXPECT_EQ(entries(w.HighTable, MaleSS), (Entries{{11, 600}}));
    EXPECT_EQ(entries(w.HighTable, MaleHS), (Entries{{11, 660}}));
    EXPECT_EQ(entries(w.HighTable, FemaleSG), (Entries{{12, 170}}));
}

TEST(UpdateHighTable, TeamsMustBeatTheTwelfthScoreBowlersMayEqualIt) {
    LeagueConstants c = league();
    Week w;
    Entries full;
    for (int i = 0; i < 12; ++i)
        full.emplace_back(100 + i, 900 - i * 10); // twelfth is 790
    put(w.HighTable, TeamSG, full);
    Entries men;
    for (int i = 0; i < 12; ++i)
        men.emplace_back(100 + i, 300 - i * 5); // twelfth is 245
    put(w.HighTable, MaleSG, men);
    // 790 equals the twelfth team game. The bowler's 245 below equals the twelfth bowler game.
    w.team(1, {790, 0, 0}, 0);
    w.bowler(w.Bowlers(1, 1), {245, 0, 0}, 0);
    UpdateHighTable(w, c);
    // Record 111 (100 + 11) is the old twelfth place, so the equal team game did not enter.
    EXPECT_EQ(w.HighTable.at(TeamSG, 12).recNo, 111) << "an equal team game stays out";
    EXPECT_EQ(w.HighTable.at(MaleSG, 12).recNo, 11)
        << "an equal bowler game takes the twelfth place";
    EXPECT_EQ(w.HighTable.at(MaleSG, 12).score, 245);
}

TEST(UpdateHighTable, AHandicapAloneNeverEnters) {
    LeagueConstants c = league(1, 6); // several places per bowler show every offer
    Week w;
    // All games are zero, so a handicap of 120 with nothing bowled gives no team entry.
    w.team(1, {0, 0, 0}, 120);                      // did not bowl
    w.bowler(w.Bowlers(1, 1), {-140, 150, 0}, 150); // a blind, one game, one missed
    UpdateHighTable(w, c);
    for (int k : {TeamSG, TeamHG, TeamSS, TeamHS})
        EXPECT_TRUE(entries(w.HighTable, k).empty()) << k;
    EXPECT_EQ(entries(w.HighTable, MaleHG), (Entries{{11, 300}})) << "no -140 + 150 or 0 + 150";
    // The 150 handicap counts for all three games: 150 scratch + 3 * 150 = 600.
    EXPECT_EQ(entries(w.HighTable, MaleHS), (Entries{{11, 600}}));
}

TEST(UpdateHighTable, PreBowledGamesAndTheVacantTeamStayOut) {
    LeagueConstants c = league();
    c.setVacantTeamNo(2);
    Week w;
    // Bowler 11's games of 250..270 are the best of the week, so leaving them out shows PreBowl is
    // honoured.
    w.bowler(w.Bowlers(1, 1), {250, 260, 270}, 20)[BowlerLine::PreBowl] = 1;
    w.bowler(w.Bowlers(2, 1), {150, 150, 150}, 20);
    // Team 2 is the vacant team set above. Neither its 950s nor its bowler 21's 290s enter.
    w.team(2, {950, 950, 950}, 0); // the vacant team and its bowler
    w.bowler(w.Bowlers(1, 2), {290, 290, 290}, 0);
    UpdateHighTable(w, c);
    for (int k = MaleSG; k <= MaleHS; ++k)
        for (auto [rec, score] : entries(w.HighTable, k))
            EXPECT_NE(rec, 11) << "pre-bowled, category " << k;
    EXPECT_TRUE(entries(w.HighTable, TeamSG).empty());
    EXPECT_EQ(entries(w.HighTable, MaleSG), (Entries{{12, 150}}));
}

TEST(UpdateHighTable, HandicapHighsCountAfterTheThreshold) {
    LeagueConstants c = league();
    Week w;
    // With a threshold of 6 and 6 games, no handicap high counts. At 7 games, below, they count,
    // so a bowler must be strictly past the threshold.
    w.BowlerHcpHighAfter = 6;
    w.TeamHcpHighAfter = 6;
    w.bowler(w.Bowlers(1, 1), {200, 200, 200}, 20, 1, 6);
    w.team(1, {800, 800, 800}, 50, 6);
    UpdateHighTable(w, c);
    EXPECT_TRUE(entries(w.HighTable, MaleHG).empty());
    EXPECT_TRUE(entries(w.HighTable, MaleHS).empty());
    EXPECT_TRUE(entries(w.HighTable, TeamHG).empty());
    EXPECT_EQ(entries(w.HighTable, MaleSG), (Entries{{11, 200}}))
        << "scratch highs count from the first game";

    w.HighTable.clear();
    w.Bowlers(1, 1)[BowlerLine::Games] = 7;
    w.Teams[1][TeamLine::GamesBowled] = 7;
    UpdateHighTable(w, c);
    EXPECT_EQ(entries(w.HighTable, MaleHG), (Entries{{11, 220}}));
    EXPECT_EQ(entries(w.HighTable, MaleHS), (Entries{{11, 660}}));
    // 3 * 800 + 3 * 50 = 2550.
    EXPECT_EQ(entries(w.HighTable, TeamHS), (Entries{{1, 2550}}));
}

TEST(UpdateHighTable, TwoGameSeriesOfThree) {
    LeagueConstants c = league();
    c.setHighSeriesGames(2);
    Week w;
    // The series is the first two games bowled, skipping a missed one: 180 + 200 = 380, plus 2 *
    // 20 handicap = 420.
    w.bowler(w.Bowlers(1, 1), {180, 0, 200}, 20);  // missed game 2
    w.bowler(w.Bowlers(2, 1), {0, 190, 210}, 10);  // missed game 1
    w.bowler(w.Bowlers(1, 2), {220, 230, 300}, 0); // the first two, not the best two
    w.bowler(w.Bowlers(2, 2), {0, 0, 250}, 30);    // one game is no series
    UpdateHighTable(w, c);
    // 190 + 210 = 400 for bowler 12 and 220 + 230 = 450 for bowler 21. Bowler 22 has one game and
    // gets no series.
    EXPECT_EQ(entries(w.HighTable, MaleSS), (Entries{{21, 450}, {12, 400}, {11, 380}}));
    EXPECT_EQ(entries(w.HighTable, MaleHS), (Entries{{21, 450}, {11, 420}, {12, 420}}));
}

TEST(UpdateHighTable, SubsOnlyWhenTheLeagueIncludesThem) {
    LeagueConstants c = league();
    Week w;
    w.NumSubs = 1;
    w.Subs[1][BowlerLine::RecNo] = 90;
    w.bowler(w.Subs[1], {280, 100, 100}, 0);
    // The first call, with subs left out, adds nothing, so the second call is the only one that
    // counts the sub.
    UpdateHighTable(w, c);
    EXPECT_TRUE(entries(w.HighTable, MaleSG).empty());
    c.setHighsIncludeSubs(1);
    UpdateHighTable(w, c);
    EXPECT_EQ(entries(w.HighTable, MaleSG), (Entries{{90, 280}}));
    // 280 + 100 + 100 = 480.
    EXPECT_EQ(entries(w.HighTable, MaleSS), (Entries{{90, 480}}));
}

TEST(OrderHighTable, Rule1OnePlacePerCategoryBestGameKept) {
    LeagueConstants c = league(1, 1);
    Week w;
    w.bowler(w.Bowlers(1, 1), {200, 240, 220}, 0);
    w.bowler(w.Bowlers(2, 1), {230, 100, 100}, 0);
    UpdateHighTable(w, c);
    OrderHighTable(w, c);
    // Rule 1 keeps only each bowler's best game: 240 for 11 and 230 for 12.
    EXPECT_EQ(entries(w.HighTable, MaleSG), (Entries{{11, 240}, {12, 230}}));
    // A category already holding a bowler twice shows him once, the other place hidden below.
    put(w.HighTable, MaleSG, {{11, 240}, {11, 235}, {12, 230}});
    OrderHighTable(w, c);
    // The second place of bowler 11 is made negative and sinks below the shown places rather than
    // being removed.
    EXPECT_EQ(entries(w.HighTable, MaleSG), (Entries{{11, 240}, {12, 230}, {11, -235}}));
    EXPECT_EQ(entries(w.HighTable, MaleSS), (Entries{{11, 660}, {12, 430}}))
        << "no precedence between categories";
}

TEST(OrderHighTable, Rule6LetsOneBowlerHoldSeveralPlaces) {
    LeagueConstants c = league(1, 6);
    Week w;
    w.bowler(w.Bowlers(1, 1), {200, 240, 220}, 0);
    UpdateHighTable(w, c);
    OrderHighTable(w, c);
    // Under rule 6, all three of bowler 11's games are shown.
    EXPECT_EQ(entries(w.HighTable, MaleSG), (Entries{{11, 240}, {11, 220}, {11, 200}}));
}

TEST(OrderHighTable, Rule2TopThreeOfHigherCategoriesClaimTheirHolders) {
    // Precedence runs HS, HG, SS, SG: a record in the top three of HS is hidden in the lower
    // categories. A record that holds a place in HG or SS is hidden in the categories below it.
    LeagueConstants c = league(1, 2); // HS, HG, SS, SG
    HighTable t;
    put(t, MaleHS, {{1, 700}, {2, 690}, {3, 680}, {4, 670}});
    put(t, MaleHG, {{5, 260}, {1, 250}});
    put(t, MaleSS, {{6, 640}, {5, 630}});
    put(t, MaleSG, {{1, 250}, {4, 245}, {5, 240}, {6, 235}, {7, 230}});
    OrderHighTable(t, c);
    EXPECT_EQ(entries(t, MaleHS), (Entries{{1, 700}, {2, 690}, {3, 680}, {4, 670}}));
    // Record 1 is in the HS top three, so its 250 is hidden in HG.
    EXPECT_EQ(entries(t, MaleHG), (Entries{{5, 260}, {1, -250}}));
    // Record 5 holds HG, so its 630 is hidden in SS.
    EXPECT_EQ(entries(t, MaleSS), (Entries{{6, 640}, {5, -630}}));
    // 1 is in the series top three; 4 is fourth there and keeps his game; 5 and 6 hold HG and SS.
    EXPECT_EQ(entries(t, MaleSG), (Entries{{4, 245}, {7, 230}, {1, -250}, {5, -240}, {6, -235}}));
}

TEST(OrderHighTable, Rules7And8HideWholeCategories) {
    HighTable t;
    put(t, TeamSG, {{1, 900}, {1, 880}, {2, 870}});
    put(t, TeamHG, {{1, 980}, {1, 960}, {2, 950}});
    put(t, MaleHG, {{11, 250}});
    put(t, MaleSG, {{11, 230}});
    // Team rule 7 keeps one place per team in TeamSG and hides TeamHG whole. Bowler rule 8 hides
    // MaleSG whole but leaves MaleHG shown.
    OrderHighTable(t, league(7, 8));
    EXPECT_EQ(entries(t, TeamSG), (Entries{{1, 900}, {2, 870}, {1, -880}}));
    EXPECT_EQ(entries(t, TeamHG), (Entries{{1, -980}, {1, -960}, {2, -950}}))
        << "hidden whole, the best first; a place hidden before stays hidden";
    EXPECT_EQ(entries(t, MaleHG), (Entries{{11, 250}}));
    EXPECT_EQ(entries(t, MaleSG), (Entries{{11, -230}}));
}

TEST(OrderHighTable, Rules9And10PairHandicapAndScratchOfOneKind) {
    HighTable t;
    put(t, MaleSG, {{1, 250}, {2, 240}});
    put(t, MaleHG, {{2, 270}, {1, 260}});
    put(t, MaleSS, {{1, 700}, {3, 690}});
    put(t, MaleHS, {{3, 720}, {4, 710}});
    HighTable nine = t;
    OrderHighTable(nine, league(1, 9)); // HS before SS, HG before SG
    // Both MaleSG holders are in MaleHG, so the whole list is hidden. In MaleSS, record 3 holds HS
    // and is hidden.
    EXPECT_EQ(entries(nine, MaleSG), (Entries{{1, -250}, {2, -240}}));
    EXPECT_EQ(entries(nine, MaleSS), (Entries{{1, 700}, {3, -690}}));
    EXPECT_EQ(entries(nine, MaleHG), (Entries{{2, 270}, {1, 260}})) << "series never claim games";
    HighTable ten = t;
    OrderHighTable(ten, league(1, 10)); // SS before HS, SG before HG
    // Rule 10 reverses the pairing: both HG holders hold SG and are hidden. In MaleHS, record 3
    // holds SS, so only 4 shows.
    EXPECT_EQ(entries(ten, MaleHG), (Entries{{2, -270}, {1, -260}}));
    EXPECT_EQ(entries(ten, MaleHS), (Entries{{4, 710}, {3, -720}}));
    EXPECT_EQ(entries(ten, MaleSG), (Entries{{1, 250}, {2, 240}}));
}

TEST(OrderHighTable, HeldEntriesStayHidden) {
    HighTable t;
    put(t, MaleSG, {{1, 250}, {2, 240}, {3, 230}});
    // Each held entry names a category, record and score to keep hidden. It must be passed on
    // every call, as the next call shows.
    const std::vector<HeldHidden> held{{MaleSG, 2, 240}};
    OrderHighTable(t, league(), held);
    EXPECT_EQ(entries(t, MaleSG), (Entries{{1, 250}, {3, 230}, {2, -240}}));
    OrderHighTable(t, league());
    EXPECT_EQ(entries(t, MaleSG), (Entries{{1, 250}, {2, 240}, {3, 230}}))
        << "without it the entry shows again";
}

} // namespace
} // namespace tolvane
