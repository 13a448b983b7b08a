// The earned-awards report: headings, order, duplicates; and the yearly check over saved weeks.

#include <gtest/gtest.h>

#include "awards/AwardsReport.h"
#include "awards/AwardsRun.h"
#include "print/LeagueHeading.h"
#include "store/LeagueRecords.h"
#include "store/WeekFile.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"

using namespace tolvane;

namespace {

// Codes can repeat across groups (224 is both a youth and a male special rule), so the group is
// matched too. No match throws and fails the test.
const AwardRule& ruleWithCode(const std::vector<AwardRule>& rules, int code, AwardGroup group) {
    for (const AwardRule& r : rules)
        if (r.code == code && r.group == group) return r;
    throw std::logic_error("no such rule");
}

// Fills a three-game line on 30 games with equal book and prior averages, so the book-or-current
// choice cannot change the outcome.
void bowl(BowlerLine& line, int recNo, int sex, std::array<float, 3> games, float average) {
    line[BowlerLine::RecNo] = static_cast<float>(recNo);
    line[BowlerLine::SexCode] = static_cast<float>(sex);
    for (int g = 0; g < 3; ++g)
        line[BowlerLine::Game1 + g] = games[static_cast<std::size_t>(g)];
    line[BowlerLine::BookAvg] = line[BowlerLine::PriorAvg] = average;
    line[BowlerLine::Games] = 30;
}

} // namespace

TEST(AwardsReport, HeadingLineCentresTheTitleAndEndsWithTheCodeLessOne) {
    const AwardRule& rule = ruleWithCode(presetAwardRules(), 128, AwardGroup::Men);
    // The heading is 31 '=', the 15-character title, 33 '=' and the code 128 less one, 127: 31 +
    // 15 + 33 + 3 = 82 characters.
    const std::string line = awardHeadingLine(rule);
    ASSERT_EQ(line.size(), 82u);
    // "[Male 300 Game]" is 15 long: it starts at column Fix(40 - 7.5) = 32.
    EXPECT_EQ(line, std::string(31, '=') + "[Male 300 Game]" + std::string(33, '=') + "127");
}

TEST(AwardsReport, EveryRulePrintsUnderItsOwnHeadingInOrderOfScore) {
    LeagueConstants c;
    InitConstants(c);
    // Youth awards and a men's special of 240 are added to the defaults. The youth series 240 +
    // 230 + 235 = 705 earns code 224, and both men's games, 248 and 241, clear the 240 special,
    // also code 224.
    c.setIncludeYabaAwards(1);
    c.setIncludeSpecMale(1);
    c.setSpecMaleHiGame(240);
    WeekState week;
    week.NumTeams = 1;
    week.BowlersPerTeam = 3;
    week.DateBowled = "09-12-2024";
    // The youth 700 series and the men's high game special share the code 224.
    bowl(week.Bowlers(1, 1), 1, 3, {240, 230, 235}, 215);
    bowl(week.Bowlers(2, 1), 2, 1, {248, 150, 150}, 200);
    bowl(week.Bowlers(3, 1), 3, 1, {241, 150, 150}, 200);
    AwardPeople people;
    people.add(1, {"Young One", 3, 15, false, 15});
    people.add(2, {"Man Two", 1, 40, false, 40});
    people.add(3, {"Man Three", 1, 40, false, 40});
    // The report groups awards by rule, so the two 224 codes get separate headings, with youth
    // first here.
    const auto rules = awardRules(c);
    const auto lines = awardReportLines(checkWeekAwards(week, c, people), rules);
    ASSERT_EQ(lines.size(), 5u);
    // Report lines are cut to 79 characters. The heading loses its trailing three digits, and
    // award lines, which carry the code at columns 80 to 82, lose theirs too.
    EXPECT_EQ(lines[0],
              awardHeadingLine(ruleWithCode(rules, 224, AwardGroup::Youth)).substr(0, 79));
    EXPECT_NE(lines[1].find("Young One"), std::string::npos);
    EXPECT_EQ(lines[2],
              awardHeadingLine(ruleWithCode(rules, 224, AwardGroup::MaleSpecial)).substr(0, 79));
    EXPECT_NE(lines[3].find("Man Three"), std::string::npos); // 241 before 248
    EXPECT_NE(lines[4].find("Man Two"), std::string::npos);
    for (const std::string& l : lines)
        EXPECT_LE(l.size(), 79u) << l;
    EXPECT_EQ(lines[4].substr(lines[4].size() - 3), "248"); // the code is not printed
}

TEST(AwardsReport, AnAwardListedTwicePrintsOnce) {
    LeagueConstants c;
    InitConstants(c);
    WeekState week;
    week.NumTeams = 1;
    week.BowlersPerTeam = 1;
    // One sub, held at Subs[1].
    week.NumSubs = 1;
    week.DateBowled = "09-12-2024";
    // The same person on the team and on the sub list.
    bowl(week.Bowlers(1, 1), 5, 1, {150, 150, 150}, 170);
    bowl(week.Subs[1], 5, 1, {150, 150, 150}, 170);
    AwardPeople people;
    people.add(5, {"Twice Listed", 1, 40, false, 40});
    const auto awards = checkWeekAwards(week, c, people);
    // The check reports record 5 once for each list it appears in.
    ASSERT_EQ(awards.size(), 2u);
    const auto lines = awardReportLines(awards, awardRules(c));
    ASSERT_EQ(lines.size(), 2u); // the heading and one award line
    EXPECT_NE(lines[0].find("[Male Triplicate]"), std::string::npos);
}

TEST(AwardsReport, ReportIsTheLeagueHeadingTheAwardsAndTheNews) {
    LeagueConstants c;
    InitConstants(c);
    c.setLeagueName("Awards League");
    LinePrinter heading;
    // The expected league heading is printed here from the same constants, date and version
    // string, to compare text with.
    PrintLeagueHeading(heading, c, "09-12-2024", "7.1.01");

    // With no awards the report is the league heading alone, and anyAward is false.
    const AwardsReportText none = awardsReportText(c, "09-12-2024", "7.1.01", {});
    EXPECT_FALSE(none.anyAward);
    EXPECT_EQ(none.text, heading.text());

    const auto rules = presetAwardRules();
    // An award built by hand: the rule's index, 150, a short line and record 1.
    const EarnedAward award{ruleWithCode(rules, 122, AwardGroup::Men).index, 150, "1 09-12 X", 1};
    const AwardsReportText some =
        awardsReportText(c, "09-12-2024", "7.1.01", {award}, {"News line"});
    EXPECT_TRUE(some.anyAward);
    // Each line ends in CRLF: the league heading, the award heading cut to 79, the award line,
    // then each news line.
    EXPECT_EQ(some.text,
              heading.text() +
                  awardHeadingLine(ruleWithCode(rules, 122, AwardGroup::Men)).substr(0, 79) +
                  "\r\n1 09-12 X\r\nNews line\r\n");
}

// Three saved weeks and the season start; the open week holds edits of its own.
class YearlyAwardsTest : public ::testing::Test {
protected:
    // 00Start.Tvl, dated like the first week, holds a 900 series that must not be checked. The
    // open week then gets an unsaved 100-100-100 line and a comment, to show that a run leaves it
    // as it was.
    void SetUp() override {
        league = test::LeagueBuilder(folder.path()).teams(1, 2).build();
        league.BowlersBowling = 2;
        saveWeek("00Start.Tvl", "05-20-2024", {300, 300, 300}); // never checked
        saveWeek("01May20.Tvl", "05-20-2024", {212, 150, 150});
        saveWeek("02May27.Tvl", "05-27-2024", {150, 150, 150});
        saveWeek("03Jun03.Tvl", "06-03-2024", {300, 120, 120});
        league.DateBowled = "06-03-2024";
        bowl(league.Bowlers(1, 1), 1, 1, {100, 100, 100}, 140); // unsaved
        league.Comments = "typed but not saved";
    }
    // Each saved week copies the open league, sets its date and bowler 1's games on a 140 average,
    // and writes the file atomically in the week-file format.
    void saveWeek(const std::string& file, const std::string& date, std::array<float, 3> games) {
        WeekState week = league;
        week.DateBowled = date;
        bowl(week.Bowlers(1, 1), 1, 1, games, 140);
        test::mustWrite(writeFileAtomic(folder.path() / file, writeWeekFile(week, "7.1.01")));
    }
    test::TempFolder folder;
    League league;
};

TEST_F(YearlyAwardsTest, ListsEachWeeksAwardsAndLeavesTheOpenWeekAlone) {
    // The open week's file text and constants are taken before the run and compared after it.
    const std::string before = writeWeekFile(league, "7.1.01");
    const LeagueConstants constants = league.constants;
    AwardsRunRequest request;
    request.yearly = true;
    // A yearly run over the saved weeks: 212 at 140 gives the 200-game award, three 150s the
    // triplicate, and the 300 its own award, each with its week's date.
    const AwardsRunResult result =
        runAwards(folder.path(), league.constants, league, "7.1.01", request);
    EXPECT_EQ(writeWeekFile(league, "7.1.01"), before);
    EXPECT_EQ(league.constants, constants);
    EXPECT_TRUE(result.problems.empty());
    EXPECT_TRUE(result.report.anyAward);
    const std::string& text = result.report.text;
    EXPECT_NE(text.find("[Male 200 Game if Average is 140 or Less]"), std::string::npos);
    EXPECT_NE(text.find("1 05-20 Bowler 1-1"), std::string::npos);
    EXPECT_NE(text.find("[Male Triplicate]"), std::string::npos);
    EXPECT_NE(text.find("1 05-27 Bowler 1-1"), std::string::npos);
    EXPECT_NE(text.find("[Male 300 Game]"), std::string::npos);
    EXPECT_NE(text.find("1 06-03 Bowler 1-1"), std::string::npos);
    // The season start's 900 series is no award, and the open week's games are not checked.
    EXPECT_EQ(text.find("[Male 700 Series]"), std::string::npos);
    // Award lines print games right-aligned six wide, so the open week's games would appear as
    // this text.
    EXPECT_EQ(text.find("  100   100   100"), std::string::npos);
}

TEST_F(YearlyAwardsTest, NamesAWeekItCannotReadAndChecksTheOthers) {
    // The second week is overwritten with text that isn't a week file.
    test::mustWrite(writeFileAtomic(folder.path() / "02May27.Tvl", "not a week"));
    const AwardPeople people;
    const YearlyAwardsRun run = YearlyAwards(folder.path(), league.constants, people);
    // The unreadable week is one problem naming its file. The two readable weeks are still listed
    // and checked, and the start file is not among them.
    ASSERT_EQ(run.problems.size(), 1u);
    EXPECT_NE(run.problems[0].find("02May27.Tvl"), std::string::npos);
    EXPECT_EQ(run.weeks, (std::vector<std::string>{"01May20.Tvl", "03Jun03.Tvl"}));
    EXPECT_FALSE(run.awards.empty());
}

TEST_F(YearlyAwardsTest, StopsAfterTheWeekAsked) {
    const AwardPeople people;
    // The week asked for is matched without regard to case, and it is the last one checked.
    const YearlyAwardsRun run =
        YearlyAwards(folder.path(), league.constants, people, "02MAY27.tvl");
    EXPECT_EQ(run.weeks, (std::vector<std::string>{"01May20.Tvl", "02May27.Tvl"}));
    // Up to the season's start: no week is checked (not the whole season).
    const YearlyAwardsRun start =
        YearlyAwards(folder.path(), league.constants, people, "00Start.Tvl");
    EXPECT_TRUE(start.weeks.empty());
    EXPECT_TRUE(start.awards.empty());
}

// The newspaper report comes from whoever runs the awards; it follows the awards only when the
// league asks for it, for the week of the report.
TEST_F(YearlyAwardsTest, NewspaperReportFollowsTheAwardsWhenTheLeagueAsks) {
    int calls = 0;
    AwardsRunRequest request;
    // The callback counts its calls and returns one line naming the week's date.
    request.newsReport = [&calls](const fs::path&, const LeagueConstants&, const WeekState& week) {
        ++calls;
        return "News of " + week.DateBowled + "\r\n";
    };
    // With the league's news switch off, the callback is never called.
    league.constants.setIncludeNewsReport(0);
    const AwardsRunResult without =
        runAwards(folder.path(), league.constants, league, "7.1.01", request);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(without.report.text.find("News of"), std::string::npos);

    league.constants.setIncludeNewsReport(1);
    // With the switch on, the callback is called once and its text follows the awards, for the
    // week dated 06-03-2024.
    const std::string text =
        runAwards(folder.path(), league.constants, league, "7.1.01", request).report.text;
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(text, without.report.text + "News of 06-03-2024\r\n");

    // A version without a newspaper report prints the awards alone.
    request.newsReport = nullptr;
    EXPECT_EQ(runAwards(folder.path(), league.constants, league, "7.1.01", request).report.text,
              without.report.text);
}
