// Every sorts and statistics printout of the practice league as of its week 6, held to golden
// files, and the report files the sort commands write.

#include <gtest/gtest.h>

#include "league/PracticeLeague.h"
#include "print/ReportText.h"
#include "reports/ReportDocument.h"
#include "session/WeekCycle.h"
#include "stats/BowlerSort.h"
#include "stats/FinalAverages.h"
#include "stats/MostImproved.h"
#include "stats/SortGrids.h"
#include "stats/StatsLists.h"
#include "stats/StatsReports.h"
#include "stats/TeamSort.h"
#include "stats/TopAverages.h"
#include "support/GoldenFile.h"
#include "support/LeagueBuilder.h"
#include "support/PracticeWeek.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;
using tolvane::test::ScriptedPrompter;
using tolvane::test::TempFolder;

namespace {

struct PracticeWeekSix {
    TempFolder folder;
    League league = tolvane::test::practiceLeagueAt(folder.path());
    RecapNames names = RecapNames::read(folder.path());
};

// The lines of a printout are never wider than the page, nor end in a blank.
void expectTidyLines(const std::string& text, std::size_t width = ReportWidth) {
    for (const std::string& line : splitLines(text)) {
        EXPECT_LE(line.size(), width) << line;
        if (!line.empty()) {
            EXPECT_NE(line.back(), ' ') << "[" << line << "]";
        }
    }
}

TEST(StatsPractice, SortGoldens) {
    PracticeWeekSix p;
    const LeagueConstants& c = p.league.constants;
    const std::string teams = teamSortReport(p.league, c, p.names, 1).value_or("");
    test::expectGolden("reports/stats-team-sort-1.txt", teams);

    // Every column, the subs and last names first, the season's averages.
    SortOptions o = SortOptions::firstOpening(c, p.league);
    o.sexClass = {true, true, true, true};
    o.teamNumbers = o.gamesBowled = o.pointsWon = o.totalPins = o.scratchGames = o.handicapGames =
        o.scratchSeries = o.handicapSeries = o.keyHeading = o.includeSubs = o.lastNameFirst = true;
    const std::string averages = bowlerSortReport(p.league, c, p.names, o, 7).value_or("");
    test::expectGolden("reports/stats-bowler-sort-7.txt", averages);
    // The week's games as the options window first offers them: one entry per game.
    const SortOptions opening = SortOptions::firstOpening(c, p.league);
    const std::string games = bowlerSortReport(p.league, c, p.names, opening, 3).value_or("");
    test::expectGolden("reports/stats-bowler-sort-3.txt", games);
    for (const std::string* text : {&teams, &averages, &games})
        expectTidyLines(*text);
}

TEST(StatsPractice, GridGoldens) {
    PracticeWeekSix p;
    const LeagueConstants& c = p.league.constants;
    test::expectGolden("reports/stats-team-grid.txt",
                       teamGridReport(teamGrid(p.league, c, p.names)));
    test::expectGolden("reports/stats-bowler-grid.txt",
                       bowlerGridReport(bowlerGrid(p.league, c, p.names, 7), 0));
}

TEST(StatsPractice, ListGoldens) {
    PracticeWeekSix p;
    const LeagueConstants& c = p.league.constants;
    const std::string top =
        topAveragesReport(p.league, c, p.names, TopAverageOptions::fromConstants(c));
    test::expectGolden("reports/stats-top-averages.txt", top);
    MostImprovedOptions improved = MostImprovedOptions::fromConstants(c);
    improved.minGames = 12;
    improved.includeSubs = improved.includeNoBook = true;
    const std::string most = PrintMostImproved(p.league, c, p.names, improved);
    test::expectGolden("reports/stats-most-improved.txt", most);
    FinalAverageOptions finals;
    finals.minGames = 12;
    const std::string final = PrintFinalAverages(p.league, c, p.names, finals, "7.1.01");
    test::expectGolden("reports/stats-final-averages.txt", final);
    expectTidyLines(top);
    expectTidyLines(most, 92);
    // The heading's first line reaches column 80 with the version; the heading's phones are
    // padded, which the text form of the report leaves out.
    const std::vector<std::string> lines = splitLines(reportTextForm(final, false));
    expectTidyLines(joinLines({lines.begin() + 1, lines.end()}));
}

// The sort commands write "Screen.Txt" and its rich copy, or say there is nothing to print and
// write nothing.
TEST(StatsPractice, SortCommandsWriteTheReportFiles) {
    PracticeWeekSix p;
    ScriptedPrompter prompter;
    SortOptions o = SortOptions::firstOpening(p.league.constants, p.league);
    o.threshold = 999;
    {
        ReportOutput out(p.league.folder);
        EXPECT_FALSE(
            SortAndPrintBowlers(out, prompter, p.league, p.league.constants, p.names, o, 1));
    }
    EXPECT_EQ(prompter.messages(), std::vector<std::string>{NothingToPrint});
    EXPECT_FALSE(existsInFolder(p.league.folder, "Screen.Txt"));
    EXPECT_FALSE(existsInFolder(p.league.folder, "Screen.Rtf"));
    {
        ReportOutput out(p.league.folder);
        EXPECT_TRUE(SortAndPrintTeams(out, prompter, p.league, p.league.constants, p.names, 1));
    }
    EXPECT_EQ(test::readBytes((p.league.folder / "Screen.Txt").string()),
              teamSortReport(p.league, p.league.constants, p.names, 1).value_or("-"));
    EXPECT_TRUE(existsInFolder(p.league.folder, "Screen.Rtf"));
}

// The lists made without their windows take every option as the window opens, the few set by
// the request, and refuse what a list does not take.
TEST(StatsPractice, ListsByName) {
    PracticeWeekSix p;
    const LeagueConstants& c = p.league.constants;
    auto run = [&](StatsListRequest r, std::string& error) {
        error.clear();
        return statsListText(r, p.league, c, p.names, "7.1.01", error);
    };
    std::string error;
    const SortOptions opening = SortOptions::firstOpening(c, p.league);
    EXPECT_EQ(run({.report = "bowler-sort", .key = 3}, error),
              bowlerSortReport(p.league, c, p.names, opening, 3));
    EXPECT_EQ(run({.report = "team-sort", .key = 1}, error),
              teamSortReport(p.league, c, p.names, 1));
    SortOptions games = opening;
    games.minGames = 12;
    games.threshold = 180;
    EXPECT_EQ(run({.report = "bowler-sort", .key = 7, .games = 12, .threshold = 180}, error),
              bowlerSortReport(p.league, c, p.names, games, 7));
    TopAverageOptions top = TopAverageOptions::fromConstants(c);
    top.count = 3;
    EXPECT_EQ(run({.report = "top-averages", .count = 3}, error),
              topAveragesReport(p.league, c, p.names, top));
    EXPECT_EQ(run({.report = "final-averages", .games = 12}, error),
              test::readBytes(test::goldenPath("reports/stats-final-averages.txt")));

    struct Refused {
        StatsListRequest request;
        std::string error;
    };
    for (const Refused& r : {
             Refused{{.report = "bowler-sort", .key = 1, .threshold = 999}, NothingToPrint},
             Refused{{.report = "bowler-sort"}, "bowler-sort needs --key 1..13"},
             Refused{{.report = "team-sort", .key = 11}, "team-sort needs --key 1..10"},
             Refused{{.report = "team-sort", .key = 1, .games = 3}, "team-sort takes no --games"},
             Refused{{.report = "most-improved", .count = 3}, "most-improved takes no --count"},
             Refused{{.report = "top-averages", .count = 1000},
                     std::string(TopAverageCountMessage) + " (" +
                         std::to_string(topAverageCountLimit(p.league)) + ")"},
             Refused{{.report = "averages"}, "unknown report averages"},
         }) {
        EXPECT_EQ(run(r.request, error), std::nullopt) << r.error;
        EXPECT_EQ(error, r.error);
    }
}

} // namespace
