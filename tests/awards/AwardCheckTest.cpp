// The weekly check: which awards a bowler's week earns, by which average, and the award line.

#include <gtest/gtest.h>

#include "awards/AwardCheck.h"
#include "store/Dates.h"
#include "store/LeagueConstants.h"
#include "store/LeagueRecords.h"
#include "support/LeagueBuilder.h"

using namespace tolvane;

namespace {

// Aggregate order matters: the cases below give sex, games, book and prior averages by position,
// and only some go on to set games bowled, age and the flag. Three listed games leave the fourth
// at 0, and 30 is the default age that the senior cases change.
struct Week {
    int sex = 1;
    std::array<float, 4> games{};
    float book = 0, prior = 0;
    float gamesBowled = 30; // games after this week
    int age = 30;
    bool abcFlag = false;
};

// Every award group is switched on, with three games a session. Youth bowlers are judged by the
// book average for their first 9 games, and the tests below that count games depend on these two
// numbers.
LeagueConstants leagueWithEveryGroup() {
    LeagueConstants c;
    InitConstants(c);
    c.setIncludeAbcAwards(1);
    c.setIncludeWibcAwards(1);
    c.setIncludeYabaAwards(1);
    c.setIncludeSeniorAwards(1);
    c.setGamesPerSession(3);
    c.setYabaAwardsAfterGames(9);
    return c;
}

// One bowler on one team; the check's award codes in the order it found them.
std::vector<EarnedAward> check(const Week& w, const LeagueConstants& c) {
    // This is a one-team week of one bowler under record 7. The person added under the same number
    // supplies the name, sex and age that the check reads.
    WeekState week;
    week.NumTeams = 1;
    week.BowlersPerTeam = week.BowlersBowling = 1;
    week.DateBowled = "09-12-2024";
    BowlerLine& line = week.Bowlers(1, 1);
    line[BowlerLine::RecNo] = 7;
    line[BowlerLine::SexCode] = static_cast<float>(w.sex);
    // All four slots are copied, so a three-game Week still sets game 4, to 0.
    for (int g = 0; g < 4; ++g)
        line[BowlerLine::Game1 + g] = w.games[static_cast<std::size_t>(g)];
    line[BowlerLine::BookAvg] = w.book;
    line[BowlerLine::PriorAvg] = w.prior;
    line[BowlerLine::Games] = w.gamesBowled;
    AwardPeople people;
    people.add(7, {"Al Smith", w.sex, w.age, w.abcFlag, w.age});
    return checkWeekAwards(week, c, people);
}

// Each award's code is read from the last three characters of its line. The line test shows
// 212101, which is the score 212 followed by code 101. A line not ending in digits makes std::stoi
// throw.
std::vector<int> codes(const std::vector<EarnedAward>& awards) {
    std::vector<int> out;
    for (const EarnedAward& a : awards)
        out.push_back(std::stoi(a.line.substr(a.line.size() - 3)));
    return out;
}

std::vector<int> codes(const Week& w) {
    return codes(check(w, leagueWithEveryGroup()));
}

} // namespace

TEST(AwardCheck, EarnsTheAwardsOfTheRules) {
    struct Case {
        const char* what;
        Week week;
        std::vector<int> codes;
    };
    // Negative scores are blind games: they earn nothing and the series counts only the other
    // games, so 250, -200, 250 makes a 500 series. The two senior cases differ only in age, 60
    // against 54, and only the first adds 231.
    const Case cases[] = {
        {"man averaging 140 bowls 212", {1, {212, 150, 160}, 140, 140}, {101}},
        {"man averaging 141 bowls 212", {1, {212, 150, 160}, 141, 141}, {}},
        {"a 225 game at 140 meets both bands", {1, {225, 140, 140}, 140, 140}, {101, 104}},
        {"a 700 series meets both bands", {1, {240, 230, 230}, 160, 160}, {110, 113, 119}},
        {"298 is the 298-299 award", {1, {298, 150, 150}, 190, 190}, {116, 125}},
        {"a 300 game earns the 300 award, not the 298-299",
         {1, {300, 150, 150}, 190, 190},
         {116, 128}},
        {"triplicate 150-150-150", {1, {150, 150, 150}, 170, 170}, {122}},
        {"blind games never count", {1, {-210, -210, -210}, 100, 100}, {}},
        {"a blind game adds nothing to the series",
         {1, {250, -200, 250}, 150, 150},
         {104, 107, 116}},
        {"woman's 600 series at 175", {2, {210, 200, 190}, 175, 175}, {152}},
        {"woman's 600 series at 176", {2, {210, 200, 190}, 176, 176}, {}},
        {"woman averaging 160 rolls 605: 125 over", {2, {205, 200, 200}, 160, 160}, {137, 152}},
        {"youth 245 game at 199", {3, {245, 100, 100}, 199, 199}, {187}},
        {"youth 245 game at 201", {3, {245, 100, 100}, 201, 201}, {}},
        {"no average, no award that needs one", {1, {212, 150, 160}, 0, 0}, {}},
        {"no average still earns a 300", {1, {300, 100, 100}, 0, 0}, {128}},
        {"a woman with the men's card is checked as a man too",
         {2, {212, 150, 160}, 140, 140, 30, 30, true},
         {101, 149, 162}},
        {"a senior 79 over average", {2, {230, 100, 100}, 151, 151, 30, 60}, {131, 231}},
        {"a senior of 54 is not", {2, {230, 100, 100}, 151, 151, 30, 54}, {131}},
        {"a man's game is not a woman's award", {1, {230, 100, 100}, 150, 150}, {104}},
    };
    // Each case reports its description on failure and the loop goes on, so one run shows every
    // failing case.
    for (const Case& c : cases)
        EXPECT_EQ(codes(c.week), c.codes) << c.what;
}

TEST(AwardCheck, JudgesByTheBookAverageUntilTwentyOneGames) {
    // 230 is the 225 award only for an average of 150 or less: the book 150, not the prior 160.
    Week w{1, {230, 150, 150}, 150, 160, 15};
    auto awards = check(w, leagueWithEveryGroup());
    ASSERT_EQ(codes(awards), std::vector<int>{104});
    // Indices 63 and 68 are columns 64 and 69 of the line: which average was used, and its value.
    EXPECT_EQ(awards[0].line.substr(63, 4), "Book");
    EXPECT_EQ(awards[0].line.substr(68, 3), "150");
    // At 22 games the prior 160 is the average, which is above the 150 band, so 230 earns nothing.
    w.gamesBowled = 22;
    awards = check(w, leagueWithEveryGroup());
    EXPECT_TRUE(awards.empty()); // on 160, "Cur."
    // A 255 reaches the higher band (code 107) that 160 still meets, and the line now says Cur.
    // 160.
    w.games = {255, 150, 150};
    awards = check(w, leagueWithEveryGroup());
    ASSERT_EQ(codes(awards), std::vector<int>{107});
    EXPECT_EQ(awards[0].line.substr(63, 4), "Cur.");
    EXPECT_EQ(awards[0].line.substr(68, 3), "160");

    // Youth bowlers go over to the current average after the league's games (9 here).
    Week youth{3, {245, 100, 100}, 199, 210, 9};
    // Book 199 at 9 games earns 187, like the 199 case above. At 10 games the current 210 is
    // judged and nothing is earned.
    EXPECT_EQ(codes(youth), std::vector<int>{187});
    youth.gamesBowled = 10;
    EXPECT_EQ(codes(youth), std::vector<int>{});
}

TEST(AwardCheck, AwardLineHoldsEveryFieldAtItsColumn) {
    const auto awards = check({1, {212, 150, 160}, 140, 140, 24}, leagueWithEveryGroup());
    ASSERT_EQ(awards.size(), 1u);
    // Columns 1, 3, 9, 29, 35, 41, 47, 53, 59, 64, 69, 77 and 80.
    EXPECT_EQ(awards[0].line, "1 09-12 Al Smith            212   150   160   522    21   212  Cur. "
                              "140     212101");
}

TEST(AwardCheck, FourGameLeagueCountsTheLastThreeAsATriplicate) {
    LeagueConstants c = leagueWithEveryGroup();
    c.setGamesPerSession(4);
    // In a four-game league the last three games, 170 each, are the triplicate, and the 120 opener
    // doesn't spoil it. With three games a session, games 1 to 3 (120, 170, 170) are the set, and
    // they differ.
    EXPECT_EQ(codes(check({1, {120, 170, 170, 170}, 190, 190}, c)), std::vector<int>{122});
    c.setGamesPerSession(3);
    EXPECT_EQ(codes(check({1, {120, 170, 170, 170}, 190, 190}, c)), std::vector<int>{});
}

// Turning the men's group off silences the 212-at-140 award. The male special high game of 210
// then earns code 224 alone.
TEST(AwardCheck, GroupsFollowTheLeagueSettings) {
    LeagueConstants c = leagueWithEveryGroup();
    c.setIncludeAbcAwards(0);
    EXPECT_TRUE(check({1, {212, 150, 160}, 140, 140}, c).empty());
    c.setIncludeSpecMale(1);
    c.setSpecMaleHiGame(210);
    const auto awards = check({1, {212, 150, 160}, 140, 140}, c);
    ASSERT_EQ(codes(awards), std::vector<int>{224});
    // A threshold of 0 is a special that is not used.
    c.setSpecMaleHiGame(0);
    EXPECT_TRUE(check({1, {212, 150, 160}, 140, 140}, c).empty());
}

TEST(AwardCheck, VacantTeamIsNotChecked) {
    LeagueConstants c = leagueWithEveryGroup();
    // Both teams bowl a 300 on a 180 book average, so any award for record 2 could only come
    // through the vacant team. Bowlers(position, team) puts each one first on its team.
    WeekState week;
    week.NumTeams = 2;
    week.BowlersPerTeam = 1;
    AwardPeople people;
    for (int t = 1; t <= 2; ++t) {
        BowlerLine& line = week.Bowlers(1, t);
        line[BowlerLine::RecNo] = static_cast<float>(t);
        line[BowlerLine::Game1] = 300;
        line[BowlerLine::BookAvg] = 180;
        people.add(t, {"Bowler " + std::to_string(t), 1, 30, false, 30});
    }
    c.setVacantTeamNo(2);
    const auto awards = checkWeekAwards(week, c, people);
    ASSERT_FALSE(awards.empty());
    for (const EarnedAward& a : awards)
        EXPECT_EQ(a.recNo, 1);
}

TEST(AwardCheck, AgeComesOnlyFromAValidBirthday) {
    test::TempFolder folder;
    League league = test::LeagueBuilder(folder.path()).teams(1, 3).build();
    // ASSERT_EQ inside the lambda returns only from the lambda, so a failed write is reported and
    // the test goes on.
    auto setRecord = [&](int recNo, const std::string& birthday, int age) {
        BowlrRec rec = GetBowlerRec(folder.path(), recNo);
        rec.setBirthday(birthday);
        rec.setAge(static_cast<std::int16_t>(age));
        ASSERT_EQ(PutBowlerRec(folder.path(), recNo, rec), "");
    };
    setRecord(1, "06-15-1960", 0);  // 64 on the day below
    setRecord(2, "00-00-0000", 58); // not a date: the stored age stands
    setRecord(3, "06-15-1990", 34); // already right
    const std::int32_t today = DateToDayNumber("09-12-2024");
    // Ages are worked out against the day number of 09-12-2024, not the clock.
    const AwardPeople people = AwardPeople::read(folder.path(), false, today);
    EXPECT_EQ(people.find(1)->age, 64);
    EXPECT_EQ(people.find(2)->age, 58);
    // Only record 1's worked-out age differs from its stored one. Record 3's stored 34 already
    // matches, and record 2 has no date, so only record 1 is listed for writing back.
    EXPECT_EQ(people.agesToStore(), std::vector<int>{1});
    EXPECT_EQ(storeAwardAges(folder.path(), people), "");
    // storeAwardAges returns an empty string on success and writes 64 into record 1, while record
    // 2 keeps its 58.
    EXPECT_EQ(GetBowlerRec(folder.path(), 1).Age(), 64);
    EXPECT_EQ(GetBowlerRec(folder.path(), 2).Age(), 58);
}
