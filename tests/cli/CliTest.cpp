// tolvane-cli run as a user would: on a practice league made by the tool itself.
#include <algorithm>
#include <array>
#include <cstdio>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

#include "cli/CliCommand.h"
#include "finance/FinanceSheet.h"
#include "finance/PrizeFund.h"
#include "print/ReportText.h"
#include "season/StartOver.h"
#include "session/Session.h"
#include "session/WeekCycle.h"
#include "setup/Schedule.h"
#include "store/LeagueFolder.h"
#include "store/LeagueRecords.h"
#include "store/ProgramLock.h"
#include "store/WeekFile.h"
#include "support/FileSizeLimit.h"
#include "support/GoldenFile.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"
#include "support/PdfText.h"
#include "support/PracticeWeek.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;

namespace {

struct CliResult {
    int status;
    std::string out;
};

CliResult cli(const std::string& arguments) {
    std::string command = std::string(TOLVANE_CLI) + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer;
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), n);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

// The run with what it wrote to standard error after its standard output.
CliResult cliWithErrors(const std::string& arguments) {
    std::string command = std::string(TOLVANE_CLI) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer;
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), n);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Every entry under a folder with its bytes (folders as "/"), to see that nothing changed.
std::map<std::string, std::string> folderSnapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        entries[fs::relative(e.path(), folder).string()] =
            e.is_directory() ? "/" : *readWholeFile(e.path());
    return entries;
}

// The entries that differ between two snapshots: changed, made or gone.
std::vector<std::string> changedEntries(const std::map<std::string, std::string>& before,
                                        const std::map<std::string, std::string>& after) {
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : before)
        if (auto it = after.find(name); it == after.end() || it->second != bytes)
            changed.push_back(name);
    for (const auto& [name, bytes] : after)
        if (!before.count(name)) changed.push_back(name);
    return changed;
}

} // namespace

TEST(Cli, DumpPrintsTheLatestWeekAsJson) {
    test::TempFolder programDir;
    ASSERT_EQ(cli("practice " + quoted(programDir.path())).status, 0);
    fs::path league = programDir.path() / "Practice League";
    CliResult run = cli("dump " + quoted(league));
    ASSERT_EQ(run.status, 0);
    auto week = nlohmann::json::parse(run.out);
    EXPECT_EQ(week["file"], "06Jun24.Tvl");
    EXPECT_EQ(week["constants"]["LeagueName"], "Thursday Night Mixed");
    EXPECT_EQ(week["constants"]["MaleHdcpPct"], 0.8);
    EXPECT_FALSE(week["constants"].contains("Reserved314"));
    EXPECT_EQ(week["header"]["NumTeams"], 8);
    ASSERT_EQ(week["teams"].size(), 8u);
    EXPECT_EQ(week["teams"][0]["name"], "Pin Pals");
    EXPECT_EQ(week["bowlers"].size(), 32u);
    EXPECT_EQ(week["bowlers"][2]["name"],
              "Fast Eddie Kowalski "); // nickname form: a blank for the suffix
    EXPECT_EQ(week["bowlers"][2]["line"]["BookAvg"], 191);
    EXPECT_EQ(week["bowlers"][2]["line"].size(), 46u);
    EXPECT_EQ(week["highTable"].size(), 20u);
    // Six weeks posted: three games a week for every bowler, 96 points shared out.
    EXPECT_EQ(week["header"]["WeekNo"], 6);
    EXPECT_EQ(week["bowlers"][2]["line"]["Games"], 18);
    float won = 0;
    for (const auto& team : week["teams"])
        won += team["line"]["WonYear"].get<float>();
    EXPECT_EQ(won, 96);

    CliResult start = cli("dump " + quoted(league) + " --week 00START.TVL");
    ASSERT_EQ(start.status, 0);
    EXPECT_EQ(nlohmann::json::parse(start.out)["file"], "00START.TVL");
}

TEST(Cli, CheckNamesEveryDamagedFile) {
    test::TempFolder programDir;
    ASSERT_EQ(cli("practice " + quoted(programDir.path())).status, 0);
    fs::path league = programDir.path() / "Practice League";
    CliResult clean = cli("check " + quoted(league));
    EXPECT_EQ(clean.status, 0) << clean.out;

    std::string week = *readWholeFile(league / "06Jun24.Tvl");
    test::mustWrite(writeFileAtomic(league / "06Jun24.Tvl", week.substr(0, week.size() / 3)));
    test::mustWrite(writeFileAtomic(league / "Constant.Tvk", std::string(100, ' ')));
    test::mustWrite(writeFileAtomic(league / "06Jul01.Tvl", week));
    CliResult damaged = cli("check " + quoted(league));
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.out.find("06Jun24.Tvl: line "), std::string::npos) << damaged.out;
    EXPECT_NE(damaged.out.find("Constant.Tvk: is 100 bytes"), std::string::npos) << damaged.out;
    EXPECT_NE(damaged.out.find("has the same week number as"), std::string::npos) << damaged.out;
}

TEST(Cli, CheckReportsADecimalCommaWithItsFileAndLine) {
    test::TempFolder programDir;
    ASSERT_EQ(cli("practice " + quoted(programDir.path())).status, 0);
    fs::path league = programDir.path() / "Practice League";
    std::string week = *readWholeFile(league / "06Jun24.Tvl");
    // A zero on the first team line written as "0,5", as a decimal comma would write a half.
    std::size_t thirdLine = week.find("\r\n", week.find("\r\n") + 2) + 2;
    std::size_t zero = week.find(" 0 ", thirdLine);
    ASSERT_NE(zero, std::string::npos);
    int line = 1 + static_cast<int>(std::count(week.begin(), week.begin() + zero, '\n'));
    ASSERT_EQ(line, 3);
    week.replace(zero, 3, " 0,5 ");
    test::mustWrite(writeFileAtomic(league / "06Jun24.Tvl", week));
    CliResult run = cli("check " + quoted(league));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("06Jun24.Tvl: line " + std::to_string(line) + ": "), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("decimal comma"), std::string::npos) << run.out;
}

TEST(Cli, PracticeRefusesAFolderThatHoldsALeague) {
    test::TempFolder programDir;
    ASSERT_EQ(cli("practice " + quoted(programDir.path()) + " Mine").status, 0);
    fs::path league = programDir.path() / "Mine";
    test::mustWrite(writeFileAtomic(league / "TeamRec.Tvk", "my own teams"));
    fs::remove(league / "06Jun24.Tvl");
    EXPECT_EQ(cli("practice " + quoted(programDir.path()) + " Mine").status, 1);
    EXPECT_EQ(readWholeFile(league / "TeamRec.Tvk"), "my own teams");
    EXPECT_FALSE(fs::exists(league / "06Jun24.Tvl"));

    // One league file is enough: a folder with only a week file is refused too.
    fs::path weekOnly = programDir.path() / "Weeks";
    fs::create_directories(weekOnly);
    test::mustWrite(writeFileAtomic(weekOnly / "01Sep05.Tvl", "TV , 7.1.01 , 09-05-2024\r\n"));
    EXPECT_EQ(cli("practice " + quoted(programDir.path()) + " Weeks").status, 1);
    EXPECT_FALSE(fs::exists(weekOnly / "TeamRec.Tvk"));
}

namespace {

// A league of four teams of three bowlers with a six-week schedule and its start week saved.
// With `twins` team 3 has two bowlers named "Bowler 3-1".
fs::path postingLeague(const fs::path& programDir, bool twins = false) {
    const fs::path folder = programDir / "Posting League";
    fs::create_directories(folder);
    test::LeagueBuilder builder(folder);
    builder.teams(4, 3);
    if (twins) builder.person(3, 2, {"Bowler", "3-1", 1, 150});
    League league = builder.build();
    league.constants.setTeamHdcpMethod(2);
    Schedule schedule = Schedule::build(makeRoundRobin(4), 4, 6, "09-04-2025", 7, false, 1);
    EXPECT_EQ(schedule.write(folder / LanesFileName), "");
    Session session;
    session.ProgramDir = programDir;
    session.LeagueFolder = folder.filename().string();
    session.LeagueFile = "00START.Tvl";
    test::ScriptedPrompter prompter;
    EXPECT_TRUE(SaveWeek(league, session, prompter));
    return folder;
}

void writeText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// The week files posted from score files, compared with the golden files kept for them.
void expectGoldenWeek(const fs::path& folder, const std::string& name) {
    test::expectGolden("posting/" + name, test::readBytes((folder / name).string()));
}

} // namespace

TEST(Cli, PostsThreeWeeksFromScoreFiles) {
    test::TempFolder programDir;
    const fs::path league = postingLeague(programDir.path());
    const std::vector<std::string> weeks = {
        // Rows by number, names in any case and spacing, a blind, a vacancy and a missed game.
        "team,who,game1,game2,game3\n"
        "1,1,150,160,170\n1,bowler 1-2,180,175,190\n1,3,B,B,B\n"
        "2,1,140,150,160\n2,BOWLER2-2,200,210,220\n2,3,130,,140\n"
        "3,1,155,165,175\n3,2,185,195,205\n3,3,145,150,-140\n"
        "4,1,160,170,180\n4,2,V,V,V\n4,3,120,130,135\n",
        "# week two\n"
        "1,1,201,155,160\n1,2,150,150,151\n1,3,160,170,171\n"
        "2,1,140,141,142\n2,2,180,181,182\n2,3,150,152,154\n"
        "3,1,170,171,172\n3,2,160,161,162\n3,3,150,151,153\n"
        "4,1,190,191,192\n4,2,140,142,144\n4,3,130,131,132\n",
        "1,1,210,220,230\n1,2,150,160,170\n1,3,140,150,160\n"
        "2,1,145,155,165\n2,2,175,185,195\n2,3,135,145,155\n"
        "3,1,165,175,185\n3,2,155,165,175\n3,3,125,135,145\n"
        "4,1,185,195,205\n4,2,150,151,152\n4,3,160,161,162\n",
    };
    const std::vector<std::string> names = {"01Sep04.Tvl", "02Sep11.Tvl", "03Sep18.Tvl"};
    for (std::size_t w = 0; w < weeks.size(); ++w) {
        const fs::path scores = programDir.path() / ("week" + std::to_string(w + 1) + ".csv");
        writeText(scores, weeks[w]);
        CliResult run = cli("post " + quoted(league) + " --scores " + quoted(scores));
        ASSERT_EQ(run.status, 0) << "week " << w + 1;
        EXPECT_EQ(run.out, names[w] + "\n");
        expectGoldenWeek(league, names[w]);
    }
    auto week = nlohmann::json::parse(cli("dump " + quoted(league)).out);
    EXPECT_EQ(week["file"], names.back());
    EXPECT_EQ(week["header"]["WeekNo"], 3);
    // Bowler 1-1 has bowled nine games: 480 + 516 + 660.
    EXPECT_EQ(week["bowlers"][0]["line"]["TotalPins"], 1656);
    EXPECT_EQ(week["bowlers"][0]["line"]["Games"], 9);
    // The blind bowler 1-3 has only the six games of weeks two and three.
    EXPECT_EQ(week["bowlers"][2]["line"]["Games"], 6);
    float won = 0, lost = 0;
    for (const auto& team : week["teams"]) {
        won += team["line"]["WonYear"].get<float>();
        lost += team["line"]["LostYear"].get<float>();
    }
    // Four points a pair, two pairs a week, three weeks.
    EXPECT_EQ(won, 24);
    EXPECT_EQ(lost, 24);
}

// Week 2 is a position round: it is paired by the standing after week 1 (team 4 first, then 3,
// 2 and 1), and its recaps list the teams in that order, as they bowled, not by number.
TEST(Cli, APositionRoundsRecapsListThePairsAsBowled) {
    test::TempFolder programDir;
    const fs::path league = postingLeague(programDir.path());
    ScheduleRead lanes = Schedule::read(league / LanesFileName, 4);
    ASSERT_TRUE(lanes.schedule);
    ASSERT_TRUE(lanes.schedule->insertPositionRound(1));
    ASSERT_EQ(lanes.schedule->write(league / LanesFileName), "");
    const std::vector<std::string> weeks = {
        // 4 beats 1 and 3 beats 2; team 4 knocks down the most pins, team 1 the fewest.
        "1,1,100,100,100\n1,2,100,100,100\n1,3,100,100,100\n"
        "2,1,120,120,120\n2,2,120,120,120\n2,3,120,120,120\n"
        "3,1,140,140,140\n3,2,140,140,140\n3,3,140,140,140\n"
        "4,1,160,160,160\n4,2,160,160,160\n4,3,160,160,160\n",
        "1,1,150,151,152\n1,2,150,151,152\n1,3,150,151,152\n"
        "2,1,150,151,152\n2,2,150,151,152\n2,3,150,151,152\n"
        "3,1,150,151,152\n3,2,150,151,152\n3,3,150,151,152\n"
        "4,1,150,151,152\n4,2,150,151,152\n4,3,150,151,152\n",
    };
    for (std::size_t w = 0; w < weeks.size(); ++w) {
        const fs::path scores = programDir.path() / ("week" + std::to_string(w + 1) + ".csv");
        writeText(scores, weeks[w]);
        ASSERT_EQ(cli("post " + quoted(league) + " --scores " + quoted(scores)).status, 0);
    }
    // The order the team headings come in.
    auto teamsInOrder = [](const std::string& text) {
        std::vector<std::pair<std::size_t, int>> found;
        for (int t = 1; t <= 4; ++t) {
            const std::string n = std::to_string(t);
            const std::size_t at = text.find("[ " + n + "] Team " + n);
            EXPECT_NE(at, std::string::npos) << t;
            found.emplace_back(at, t);
        }
        std::sort(found.begin(), found.end());
        std::vector<int> order;
        for (const auto& f : found)
            order.push_back(f.second);
        return order;
    };
    const std::vector<int> bowled = {4, 3, 2, 1};
    const CliResult trueRecap = cli("report " + quoted(league) + " true-recap");
    ASSERT_EQ(trueRecap.status, 0);
    EXPECT_EQ(teamsInOrder(trueRecap.out), bowled) << trueRecap.out;
    const CliResult classic = cli("report " + quoted(league) + " recap");
    ASSERT_EQ(classic.status, 0);
    EXPECT_EQ(teamsInOrder(classic.out), bowled) << classic.out;
}

// A week beyond the schedule's rows is dated a week after the last one bowled, not with its date.
TEST(Cli, AWeekBeyondTheScheduleTakesTheNextDate) {
    test::TempFolder programDir;
    const fs::path league = postingLeague(programDir.path());
    ScheduleRead lanes = Schedule::read(league / LanesFileName, 4);
    ASSERT_TRUE(lanes.schedule);
    lanes.schedule->rows.resize(1);
    ASSERT_EQ(lanes.schedule->write(league / LanesFileName), "");
    const fs::path scores = programDir.path() / "week.csv";
    writeText(scores, "1,1,150,150,150\n2,1,150,150,150\n3,1,150,150,150\n4,1,150,150,150\n");
    for (const char* name : {"01Sep04.Tvl\n", "02Sep11.Tvl\n", "03Sep18.Tvl\n"}) {
        const CliResult run = cli("post " + quoted(league) + " --scores " + quoted(scores));
        ASSERT_EQ(run.status, 0) << name;
        EXPECT_EQ(run.out, name);
    }
    EXPECT_EQ(nlohmann::json::parse(cli("dump " + quoted(league)).out)["header"]["DateBowled"],
              "09-18-2025");
}

TEST(Cli, PostingListsEveryUnmatchedLineAndPostsNothing) {
    test::TempFolder programDir;
    const fs::path league = postingLeague(programDir.path(), true);
    const fs::path scores = programDir.path() / "bad.csv";
    writeText(scores, "team,who,g1,g2,g3\n"
                      "1,Nobody Here,150,150,150\n"
                      "9,1,150,150,150\n"
                      "2,1,150,abc,150\n"
                      "2,1,150,150,150\n"
                      "2,bowler 2-1,150,150,150\n"
                      "3,7,150,150,150\n"
                      "3,1,150,150,150,150\n"
                      "3, BOWLER 3-1 ,150,150,150\n");
    const std::string command = std::string(TOLVANE_CLI) + " post " + quoted(league) +
                                " --scores " + quoted(scores) + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer;
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), n);
    const int status = pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    for (const char* expected :
         {"line 2: nobody named \"Nobody Here\" bowls for team 1",
          "line 3: the league has no team 9", "line 4: \"abc\" is not a score",
          "line 6: row 1 of team 2 already has its games on line 5", "line 7: team 3 has no row 7",
          "line 8: 4 games; the league bowls 3",
          "line 9: \"BOWLER 3-1\" matches 2 bowlers of team 3", "Nothing was posted."})
        EXPECT_NE(out.find(expected), std::string::npos) << expected << "\n" << out;
    EXPECT_EQ(listWeekFiles(league).size(), 1u);
}

// ROW:NAME in a score file: a sub of the practice league bowls on row 3 of team 2 and is posted
// there, the bowler of that row bowls nothing; a bowler of another team, who is no sub, is
// refused with the line's number and nothing is posted.
TEST(Cli, PostPutsASubOnARowOfTheLineup) {
    test::TempFolder programDir;
    ASSERT_EQ(cli("practice " + quoted(programDir.path())).status, 0);
    const fs::path league = programDir.path() / "Practice League";
    auto sub = [](const nlohmann::json& week, const std::string& name) {
        for (const auto& s : week["subs"])
            if (s["name"].get<std::string>().rfind(name, 0) == 0) return s["line"];
        return nlohmann::json();
    };
    const auto before = nlohmann::json::parse(cli("dump " + quoted(league)).out);
    ASSERT_FALSE(sub(before, "Kevin Tran").is_null());
    const auto rowThree = before["bowlers"][4 + 2]["line"]; // team 2, position 3
    const std::size_t weekFiles = listWeekFiles(league).size();

    const fs::path refused = programDir.path() / "refused.csv";
    writeText(refused, "team,who,game1,game2,game3\n"
                       "2,3:Walter Brennan,160,172,168\n");
    const std::string command = std::string(TOLVANE_CLI) + " post " + quoted(league) +
                                " --scores " + quoted(refused) + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer;
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), n);
    EXPECT_EQ(WEXITSTATUS(pclose(pipe)), 1);
    EXPECT_NE(out.find("line 2: \"Walter Brennan\" bowls for team 1 and is not a sub"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Nothing was posted."), std::string::npos) << out;
    EXPECT_EQ(listWeekFiles(league).size(), weekFiles);

    const fs::path scores = programDir.path() / "week7.csv";
    writeText(scores, "team,who,game1,game2,game3\n"
                      "2,1,150,160,170\n2,2,151,161,171\n"
                      "2,3:Kevin Tran,160,172,168\n"
                      "2,4,152,162,172\n");
    ASSERT_EQ(cli("post " + quoted(league) + " --scores " + quoted(scores)).status, 0);
    const auto after = nlohmann::json::parse(cli("dump " + quoted(league)).out);
    EXPECT_EQ(after["header"]["WeekNo"], 7);
    const auto kevin = sub(after, "Kevin Tran");
    EXPECT_EQ(kevin["ScrSeries"], 500);
    EXPECT_EQ(kevin["Games"], sub(before, "Kevin Tran")["Games"].get<int>() + 3);
    EXPECT_EQ(kevin["TotalPins"], sub(before, "Kevin Tran")["TotalPins"].get<int>() + 500);
    EXPECT_EQ(kevin["LineupTeam"], 2);
    EXPECT_EQ(kevin["LineupPos"], 1003);
    EXPECT_EQ(after["bowlers"][4 + 2]["line"]["Games"], rowThree["Games"]);
    EXPECT_EQ(after["bowlers"][4 + 2]["line"]["ScrSeries"], 0);
}

namespace {

// The words of every non-empty line: how a PDF's extracted text compares with the text sheet,
// whose column blanks the extraction does not keep.
std::vector<std::string> wordLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string joined;
        for (std::string word; words >> word;)
            joined += (joined.empty() ? "" : " ") + word;
        if (!joined.empty()) out.push_back(joined);
    }
    return out;
}

std::string readFile(const fs::path& p) {
    return test::readBytes(p.string());
}

} // namespace

// The standing sheet of the latest week, in every format; the text is the practice league's
// golden sheet (with this build's version in its heading), the PDF shows the same text and the
// web page escapes what a team name may hold.
TEST(Cli, ReportStandingsInEveryFormat) {
    test::TempFolder programDir;
    ASSERT_EQ(cli("practice " + quoted(programDir.path())).status, 0);
    const fs::path league = programDir.path() / "Practice League";

    CliResult text = cli("report " + quoted(league) + " standings");
    ASSERT_EQ(text.status, 0);
    std::string expected = test::readBytes(test::goldenPath("reports/standing-practice.txt"));
    const std::size_t version = expected.find("Version 7.1.01");
    ASSERT_NE(version, std::string::npos);
    expected.replace(version + 8, 6, programVersionStr().substr(0, 6));
    EXPECT_EQ(text.out, expected);

    const fs::path pdf = programDir.path() / "sheet.pdf";
    ASSERT_EQ(
        cli("report " + quoted(league) + " standings --format pdf --out " + quoted(pdf)).status, 0);
    FILE* pipe = popen(("pdftotext -layout " + quoted(pdf) + " -").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string pdfText;
    std::array<char, 4096> buffer;
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        pdfText.append(buffer.data(), n);
    ASSERT_EQ(pclose(pipe), 0);
    EXPECT_EQ(wordLines(pdfText), wordLines(text.out));

    TeamRec team = GetTeamRec(league, 1);
    team.setTeamName("Pins & <Needles>");
    test::mustWrite(PutTeamRec(league, 1, team));
    const fs::path html = programDir.path() / "sheet.html";
    ASSERT_EQ(
        cli("report " + quoted(league) + " standings --format html --out " + quoted(html)).status,
        0);
    const std::string page = readFile(html);
    EXPECT_EQ(page.rfind("<HTML>", 0), 0u);
    EXPECT_NE(page.find("Pins &amp; &lt;Needles&gt;"), std::string::npos);
    EXPECT_EQ(page.find("<Needles>"), std::string::npos);

    CliResult rtf = cli("report " + quoted(league) + " standings --format rtf --week 00Start.Tvl");
    ASSERT_EQ(rtf.status, 0);
    EXPECT_EQ(rtf.out.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(rtf.out.find("Week  0"), std::string::npos);
}

// The recaps of the latest week: the classic recap with its rich copy, the true recap's grid, both
// as text without trailing blanks; the league folder gets no report file.
TEST(Cli, ReportRecapsOfTheLatestWeek) {
    test::TempFolder programDir;
    ASSERT_EQ(cli("practice " + quoted(programDir.path())).status, 0);
    const fs::path league = programDir.path() / "Practice League";

    CliResult classic = cli("report " + quoted(league) + " recap");
    ASSERT_EQ(classic.status, 0);
    EXPECT_NE(classic.out.find("Total Gtotal Games   Avg\r\n" + std::string(79, '=')),
              std::string::npos);
    CliResult rtf = cli("report " + quoted(league) + " recap --format rtf");
    ASSERT_EQ(rtf.status, 0);
    EXPECT_EQ(rtf.out.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(rtf.out.find("Total Gtotal Games   Avg"), std::string::npos);

    CliResult grid = cli("report " + quoted(league) + " true-recap");
    ASSERT_EQ(grid.status, 0);
    for (const std::string& text : {classic.out, grid.out})
        for (const std::string& line : splitLines(text))
            EXPECT_TRUE(line.empty() || line.back() != ' ') << "[" << line << "]";
    int rows = 0;
    for (const std::string& line : splitLines(grid.out)) {
        if (line.empty() || line.rfind(std::string(29, ' ') + "[", 0) == 0) continue;
        EXPECT_EQ(line.size(), 70u) << line;
        ++rows;
    }
    EXPECT_GT(rows, 10);
    EXPECT_FALSE(existsInFolder(league, "Screen.Txt"));
    EXPECT_FALSE(existsInFolder(league, "Screen.Rtf"));
}

// The alternate standing sheet prints the sections "Menu.Tvk" selects; without the file there is
// nothing to print, said on standard error, and no report.
TEST(Cli, ReportAltStandingsFollowsTheLeaguesMenu) {
    test::TempFolder programDir;
    ASSERT_EQ(cli("practice " + quoted(programDir.path())).status, 0);
    const fs::path league = programDir.path() / "Practice League";
    fs::remove(findInFolder(league, "Menu.Tvk"));

    const CliResult missing = cliWithErrors("report " + quoted(league) + " alt-standings");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "Nothing to print. Select items from Alternate Standings\n");

    test::mustWrite(writeFileAtomic(league / "Menu.Tvk",
                                    "Print Heading, League Name etc\r\n>Print Standings2\r\n"));
    const CliResult text = cli("report " + quoted(league) + " alt-standings");
    ASSERT_EQ(text.status, 0);
    EXPECT_EQ(text.out.rfind("Pos. No. Team Name", 0), 0u) << text.out;
    EXPECT_NE(text.out.find("Next Weeks Schedule"), std::string::npos);
    EXPECT_EQ(text.out.find("League Name"), std::string::npos) << "an unselected line";

    const CliResult rtf =
        cli("report " + quoted(league) + " alt-standings --week 00Start.Tvl --format rtf");
    ASSERT_EQ(rtf.status, 0);
    EXPECT_EQ(rtf.out.rfind("{\\rtf1", 0), 0u);
}

TEST(Cli, ReportRefusesWhatItCannotMake) {
    test::TempFolder programDir;
    ASSERT_EQ(cli("practice " + quoted(programDir.path())).status, 0);
    const fs::path league = programDir.path() / "Practice League";
    EXPECT_EQ(cli("report " + quoted(league) + " standings --format doc").status, 2);
    EXPECT_EQ(cli("report " + quoted(league) + " summary").status, 1);
    EXPECT_EQ(cli("report " + quoted(league) + " standings --week 99Dec99.Tvl").status, 1);
    EXPECT_EQ(cli("report " + quoted(programDir.path() / "nowhere") + " standings").status, 1);
    const fs::path out = programDir.path() / "missing" / "sheet.txt";
    EXPECT_EQ(cli("report " + quoted(league) + " standings --out " + quoted(out)).status, 1);
}

// Without a report name the command lists the reports; an unknown name is refused with the list,
// an option the report does not take is refused naming it, and nothing is printed for either.
TEST(Cli, ReportListsTheReportsAndRefusesWhatItDoesNotKnow) {
    test::TempFolder programDir;
    ASSERT_EQ(cli("practice " + quoted(programDir.path())).status, 0);
    const fs::path league = programDir.path() / "Practice League";

    const CliResult list = cli("report " + quoted(league));
    EXPECT_EQ(list.status, 0);
    for (const char* line :
         {"  standings       Standing Sheet\n", "  recap           Recap Sheet\n",
          "  true-recap      True Recap Sheet\n"})
        EXPECT_NE(list.out.find(line), std::string::npos) << line << list.out;

    const CliResult unknown = cliWithErrors("report " + quoted(league) + " summary");
    EXPECT_EQ(unknown.status, 1);
    EXPECT_NE(unknown.out.find("unknown report summary\n"), std::string::npos) << unknown.out;
    EXPECT_NE(unknown.out.find("  standings "), std::string::npos) << unknown.out;

    const CliResult option = cliWithErrors("report " + quoted(league) + " standings --games 3");
    EXPECT_EQ(option.status, 2);
    EXPECT_NE(option.out.find("the report standings takes no option --games"), std::string::npos)
        << option.out;
    EXPECT_EQ(option.out.find("Standing"), std::string::npos) << "nothing printed";
    EXPECT_EQ(cli("report " + quoted(league) + " --format txt").status, 2);
}

// The other printouts by name, from the practice league's latest week (week 6; the score sheets
// are for week 7), each with a name and a figure of that league. The drawn score sheets (kinds 5
// and 6) are written only as a PDF, a pair of teams a page; a kind outside 1..6 is refused. The
// league's files are only read.
TEST(Cli, ReportOtherPrintoutsAndDrawnScoreSheets) {
    test::TempFolder programDir;
    ASSERT_EQ(cli("practice " + quoted(programDir.path())).status, 0);
    const fs::path league = programDir.path() / "Practice League";
    const auto before = folderSnapshot(league);

    const std::pair<const char*, std::vector<std::string>> reports[] = {
        {"handicap-table", {"Handicap = (200 - Average) X.8", " 150   40 "}},
        {"average-table", {"Averages for specific series", " 300    100 "}},
        {"lane-efficiency", {"Thursday Night Mixed", "Total Efficiency   0.978"}},
        {"captains", {"  1 Pin Pals                      No Captain Assigned"}},
        {"nicknames",
         {"Eddie (Fast Eddie)  Kowalski                   191      18     6      192  3457"}},
        {"newspaper", {"06-24-2024", "Ten Pin Titans                 793 2320"}},
        {"score-sheets --kind 4", {"|Pin Pals ", "Date:07-01-2024            Week #   7"}},
        {"score-sheets --kind 1", {"Pin Pals", "07-01-2024"}},
    };
    for (const auto& [report, expected] : reports) {
        const CliResult run = cli("report " + quoted(league) + " " + report);
        EXPECT_EQ(run.status, 0) << report;
        for (const std::string& text : expected)
            EXPECT_NE(run.out.find(text), std::string::npos) << report << ": " << text << "\n"
                                                             << run.out;
    }

    const fs::path pdf = programDir.path() / "sheets.pdf";
    ASSERT_EQ(
        cli("report " + quoted(league) + " score-sheets --kind 6 --format pdf --out " + quoted(pdf))
            .status,
        0);
    EXPECT_EQ(readFile(pdf).rfind("%PDF", 0), 0u);
    const std::vector<std::string> pages = test::pdfPageTexts(pdf.string());
    ASSERT_EQ(pages.size(), 4u); // eight teams
    for (const std::string& page : pages)
        for (const char* caption : {"LEAGUE", "PLAYERS", "HANDICAP", "POINTS WON", "07-01-2024"})
            EXPECT_NE(page.find(caption), std::string::npos) << caption << "\n" << page;
    EXPECT_NE(pages[0].find("1 Pin Pals"), std::string::npos) << pages[0];

    const CliResult formA = cli("report " + quoted(league) + " score-sheets --kind 5 --format pdf");
    EXPECT_EQ(formA.status, 0);
    EXPECT_EQ(formA.out.rfind("%PDF", 0), 0u);
    for (const char* format : {"txt", "rtf", "html"}) {
        const CliResult refused =
            cliWithErrors("report " + quoted(league) + " score-sheets --kind 5 --format " + format);
        EXPECT_EQ(refused.status, 1) << format;
        EXPECT_EQ(refused.out,
                  "Score Sheets: this report is drawn, and only --format pdf writes it\n")
            << format;
    }
    const CliResult asText = cliWithErrors("report " + quoted(league) + " score-sheets --kind 6");
    EXPECT_EQ(asText.status, 1);
    EXPECT_EQ(asText.out.find("%PDF"), std::string::npos);
    for (const char* kind : {"7", "0", "x"}) {
        const CliResult refused =
            cliWithErrors("report " + quoted(league) + " score-sheets --kind " + kind);
        EXPECT_EQ(refused.status, 1) << kind;
        EXPECT_EQ(refused.out, "--kind takes a kind of sheet from 1 to 6\n") << kind;
    }
    EXPECT_EQ(cli("report " + quoted(league) + " captains --kind 4").status, 2);
    EXPECT_EQ(changedEntries(before, folderSnapshot(league)), std::vector<std::string>{});
}

namespace {

// The practice league as the program installs it, and its working state on its latest week.
struct PracticeLeague {
    test::TempFolder programDir;
    fs::path folder = programDir.path() / "Practice League";
    League week;
    PracticeLeague() {
        fs::create_directories(folder);
        week = test::practiceLeagueAt(folder);
    }
    CliResult report(const std::string& arguments) const {
        return cliWithErrors("report " + quoted(folder) + " " + arguments);
    }
};

// The line of a report that begins with `start`; empty when there is none.
std::string lineStarting(const std::string& text, const std::string& start) {
    for (const std::string& line : splitLines(text))
        if (line.rfind(start, 0) == 0) return line;
    return {};
}

void expectListed(const PracticeLeague& p, std::initializer_list<const char*> names) {
    const CliResult list = p.report("");
    for (const char* name : names)
        EXPECT_NE(list.out.find("  " + std::string(name) + " "), std::string::npos) << name << "\n"
                                                                                    << list.out;
}

} // namespace

// The sorts and statistics lists: a key by its number, the options a user changes most, and a
// key, a value or a count out of range refused with the range and nothing printed.
TEST(Cli, ReportSortsAndStatistics) {
    PracticeLeague p;
    expectListed(p,
                 {"team-sort", "bowler-sort", "top-averages", "most-improved", "final-averages"});
    const auto before = folderSnapshot(p.folder);

    const CliResult teams = p.report("team-sort --key 1");
    ASSERT_EQ(teams.status, 0) << teams.out;
    EXPECT_NE(teams.out.find("Team Scratch Series (Week)"), std::string::npos) << teams.out;
    const std::string first = lineStarting(teams.out, "  1 ");
    EXPECT_EQ(first.rfind("  1 Ten Pin Titans.", 0), 0u) << teams.out;
    EXPECT_EQ(first.substr(first.size() - 5), " 2320") << first;

    const CliResult averages = p.report("bowler-sort --key 5");
    ASSERT_EQ(averages.status, 0) << averages.out;
    EXPECT_NE(averages.out.find("Bowler's Average"), std::string::npos);
    EXPECT_NE(lineStarting(averages.out, "  1 Marcus Bell ").find(" 207"), std::string::npos)
        << averages.out;

    const CliResult top = p.report("top-averages --count 3");
    ASSERT_EQ(top.status, 0) << top.out;
    EXPECT_NE(lineStarting(top.out, "  3 Andre Bell").find("3612  18 200"), std::string::npos)
        << top.out;
    EXPECT_EQ(lineStarting(top.out, "  4 "), "") << top.out;

    // 18 games bowled: the lists' 21 games leave everybody out, --games 3 takes them in.
    const CliResult finals = p.report("final-averages");
    ASSERT_EQ(finals.status, 0);
    EXPECT_EQ(lineStarting(finals.out, "Bell Andre"), "");
    const CliResult finalsOf3 = p.report("final-averages --games 3");
    ASSERT_EQ(finalsOf3.status, 0);
    EXPECT_NE(lineStarting(finalsOf3.out, "Bell Andre").find("3612  18  200"), std::string::npos)
        << finalsOf3.out;
    const CliResult improved = p.report("most-improved --games 3");
    ASSERT_EQ(improved.status, 0);
    EXPECT_NE(improved.out.find("Most Improved After 3 Games"), std::string::npos);
    EXPECT_NE(lineStarting(improved.out, "  1 Ruth Ostrowski"), "") << improved.out;

    const struct {
        const char* arguments;
        const char* reason;
    } refused[] = {
        {"team-sort", "team-sort needs --key 1..10"},
        {"team-sort --key 11", "team-sort: --key takes a whole number from 1 to 10"},
        {"bowler-sort --key x", "bowler-sort: --key takes a whole number from 1 to 13"},
        {"bowler-sort --key 3 --threshold 1000",
         "bowler-sort: --threshold takes a whole number from 0 to 999"},
        {"bowler-sort --key 3 --threshold 999", "Nothing to print"},
        {"top-averages --count 33", "You cannot exceed the number of bowlers on your league"},
        {"final-averages --games 100", "final-averages: --games takes a whole number from 0 to 99"},
    };
    for (const auto& r : refused) {
        const CliResult run = p.report(r.arguments);
        EXPECT_EQ(run.status, 1) << r.arguments;
        EXPECT_EQ(run.out.rfind(r.reason, 0), 0u) << r.arguments << ": " << run.out;
        EXPECT_EQ(splitLines(run.out).size(), 1u) << run.out;
    }
    EXPECT_EQ(p.report("team-sort --key 2 --games 3").status, 2);
    EXPECT_EQ(changedEntries(before, folderSnapshot(p.folder)), std::vector<std::string>{});
}

// The earned awards of the newest week and of the season up to a week, with real names; the
// week files and the person records (whose ages a run counts) are left as they were.
TEST(Cli, ReportAwardsOfTheWeekAndOfTheSeason) {
    PracticeLeague p;
    expectListed(p, {"awards", "yearly-awards"});
    const CliResult none = p.report("awards");
    ASSERT_EQ(none.status, 0);
    EXPECT_NE(none.out.find("No Awards Pending"), std::string::npos) << none.out;

    LeagueConstants c = p.week.constants;
    c.setIncludeSpecMale(1);
    c.setSpecMaleHiGame(220);
    c.setIncludeNewsReport(0);
    test::mustWrite(WriteConstants(p.folder, c));
    const CliResult alone = p.report("awards");
    // Asked for, the league's configured newspaper report follows the awards, as in the window.
    c.setIncludeNewsReport(1);
    test::mustWrite(WriteConstants(p.folder, c));
    const auto before = folderSnapshot(p.folder);

    const CliResult week = p.report("awards");
    ASSERT_EQ(week.status, 0) << week.out;
    EXPECT_NE(week.out.find("[Male High Game Special (220 And Over) ]"), std::string::npos)
        << week.out;
    EXPECT_EQ(week.out.find("No Awards Pending"), std::string::npos);
    const CliResult news = p.report("newspaper");
    ASSERT_EQ(news.status, 0) << news.out;
    ASSERT_GT(news.out.size(), 100u) << news.out;
    EXPECT_EQ(alone.out.find(news.out), std::string::npos) << alone.out;
    EXPECT_NE(week.out.find(news.out), std::string::npos) << week.out;
    // The practice league has one week posted: the season's awards are that week's; up to the
    // start week there are none.
    const CliResult season = p.report("yearly-awards");
    ASSERT_EQ(season.status, 0) << season.out;
    const std::size_t awards = week.out.find("==[");
    ASSERT_NE(awards, std::string::npos) << week.out;
    EXPECT_NE(season.out.find(week.out.substr(awards)), std::string::npos) << season.out;
    const CliResult start = p.report("yearly-awards --week 00Start.Tvl");
    ASSERT_EQ(start.status, 0) << start.out;
    EXPECT_NE(start.out.find("No Awards Pending"), std::string::npos) << start.out;
    EXPECT_EQ(changedEntries(before, folderSnapshot(p.folder)), std::vector<std::string>{});
}

// The money reports from the league's files: the payments as the payments window opens them,
// the financial sheet kept in "Finance.Tvk", and the prize fund's kept amounts broken down into
// the denominations in use, with what they cannot cover.
TEST(Cli, ReportTheLeaguesMoney) {
    PracticeLeague p;
    expectListed(p, {"payments", "charges", "money-sheet", "finance-sheet", "prize-fund"});
    League& league = p.week;
    FinanceSheet sheet = ReadFinanceSheet(league).sheet;
    sheet.setValue(FinanceBox::Lineage, "12.50");
    test::mustWrite(WriteFinanceSheet(p.folder, sheet));
    {
        PrizeFund fund(league);
        fund.leaveBox(PrizeCategory::Teams, 2, "5");     // 7 games won at 5.00
        fund.leaveBox(PrizeCategory::Teams, 4, "12.50"); // place money
        for (int k : {2, 4, 5})                          // twenties, fives and ones
            fund.denominations()[static_cast<std::size_t>(k)].use = true;
        fund.denominationsChanged();
        ASSERT_EQ(fund.save(p.folder), "");
    }
    const auto before = folderSnapshot(p.folder);

    // The fee of 14.00 a week, six weeks bowled, this week's fee filled in.
    const CliResult charges = p.report("charges");
    ASSERT_EQ(charges.status, 0) << charges.out;
    EXPECT_NE(charges.out.find("Team #  1 Pin Pals"), std::string::npos) << charges.out;
    EXPECT_NE(lineStarting(charges.out, "Walter Brennan ").find("14.00     14.00    -70.00"),
              std::string::npos)
        << charges.out;
    const CliResult sheets = p.report("payments");
    ASSERT_EQ(sheets.status, 0) << sheets.out;
    EXPECT_NE(sheets.out.find("Week # 7"), std::string::npos) << sheets.out;
    EXPECT_NE(sheets.out.find("|Reg|Walter Brennan"), std::string::npos);

    const CliResult finance = p.report("finance-sheet");
    ASSERT_EQ(finance.status, 0) << finance.out;
    EXPECT_NE(lineStarting(finance.out, "  Total Per Person Per Week").find("12.50"),
              std::string::npos)
        << finance.out;
    const CliResult money = p.report("money-sheet");
    ASSERT_EQ(money.status, 0) << money.out;
    EXPECT_NE(lineStarting(money.out, " 8 Rolling Thunder"), "") << money.out;

    const CliResult prizes = p.report("prize-fund");
    ASSERT_EQ(prizes.status, 0) << prizes.out;
    EXPECT_EQ(prizes.out.rfind("Team Money Breakdown\r\n", 0), 0u) << prizes.out;
    const std::string pinPals = lineStarting(prizes.out, "Pin Pals");
    EXPECT_EQ(pinPals.substr(pinPals.size() - 6), " 47.50") << prizes.out;
    for (const char* line : {"Number of Twenties     =       2", "Number of Fives        =       1",
                             "Number of Ones         =       2"})
        EXPECT_NE(prizes.out.find(line), std::string::npos) << line;
    EXPECT_NE(lineStarting(prizes.out, "Not covered by these").find("0.50"), std::string::npos)
        << prizes.out;
    EXPECT_EQ(changedEntries(before, folderSnapshot(p.folder)), std::vector<std::string>{});

    // A kept file that cannot be read is named, not printed as zeros.
    fs::remove(p.folder / PrizeAmountsFileName);
    fs::create_directory(p.folder / PrizeAmountsFileName);
    const CliResult damaged = p.report("prize-fund");
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.out.find(PrizeAmountsFileName), std::string::npos) << damaged.out;
}

// The usage comes from the table of commands: every command on it, on standard output when asked
// for, on standard error with status 2 for an unknown command or a word a command does not take.
TEST(Cli, UsageListsEveryCommand) {
    const CliResult help = cli("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* command :
         {"dump", "show", "check", "post", "update", "new-season", "practice", "report", "publish"})
        EXPECT_NE(help.out.find("tolvane-cli " + std::string(command) + " "), std::string::npos)
            << command;
    const CliResult unknown = cliWithErrors("frob");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.out.find("unknown command frob"), std::string::npos) << unknown.out;
    EXPECT_NE(unknown.out.find("tolvane-cli report LEAGUE_FOLDER"), std::string::npos);
    EXPECT_EQ(cli("").status, 2);

    test::TempFolder programDir;
    ASSERT_EQ(cli("practice " + quoted(programDir.path())).status, 0);
    const fs::path league = programDir.path() / "Practice League";
    const CliResult option = cliWithErrors("show " + quoted(league) + " --scores x.csv");
    EXPECT_EQ(option.status, 2);
    EXPECT_NE(option.out.find("unknown option --scores\nusage: tolvane-cli show LEAGUE_FOLDER"),
              std::string::npos)
        << option.out;
    EXPECT_EQ(cli("check " + quoted(league) + " " + quoted(league)).status, 2);
    EXPECT_EQ(cli("post " + quoted(league)).status, 2);
}

// The league's web pages of the latest week: the index and every report of the list as a web
// page and a PDF file; a second run into another folder writes the same bytes. Without --out, or
// on a folder that is not a league, nothing is written.
TEST(Cli, PublishWritesTheSameSiteTwice) {
    test::TempFolder programDir;
    ASSERT_EQ(cli("practice " + quoted(programDir.path())).status, 0);
    const fs::path league = programDir.path() / "Practice League";
    const fs::path first = programDir.path() / "site";
    const CliResult run = cli("publish " + quoted(league) + " --out " + quoted(first));
    ASSERT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("were written to " + first.string()), std::string::npos) << run.out;
    const auto site = folderSnapshot(first);
    for (const char* file : {"index.html", "style.css", "reports/standings.html",
                             "reports/standings.pdf", "reports/recap.html", "reports/recap.pdf",
                             "reports/true-recap.html", "reports/true-recap.pdf"})
        EXPECT_TRUE(site.count(file)) << file;
    EXPECT_NE(site.at("index.html").find("<h1>Thursday Night Mixed</h1>"), std::string::npos);

    const fs::path second = programDir.path() / "again";
    ASSERT_EQ(cli("publish " + quoted(league) + " --out " + quoted(second)).status, 0);
    EXPECT_EQ(folderSnapshot(second), site);

    const fs::path elsewhere = programDir.path() / "none";
    EXPECT_EQ(cli("publish " + quoted(league)).status, 2);
    EXPECT_EQ(
        cli("publish " + quoted(league) + " --out " + quoted(elsewhere) + " --format pdf").status,
        2);
    EXPECT_EQ(
        cli("publish " + quoted(programDir.path() / "nowhere") + " --out " + quoted(elsewhere))
            .status,
        1);
    EXPECT_EQ(
        cli("publish " + quoted(league) + " --week 99Dec99.Tvl --out " + quoted(elsewhere)).status,
        1);
    EXPECT_FALSE(fs::exists(elsewhere));
}

// Commands that only read leave every file of the league folder as it was, also when the
// constants need the repair the program's load writes back; what they show has the repair.
TEST(Cli, ReadingCommandsWriteNothingIntoTheLeagueFolder) {
    test::TempFolder programDir;
    ASSERT_EQ(cli("practice " + quoted(programDir.path())).status, 0);
    const fs::path league = programDir.path() / "Practice League";
    LeagueConstants constants;
    const std::string record = *readWholeFile(league / "Constant.Tvk");
    constants.assign(
        std::span(reinterpret_cast<const std::uint8_t*>(record.data()), record.size()));
    constants.setMarginBonusPins(0);
    test::mustWrite(WriteConstants(league, constants));
    const auto before = folderSnapshot(league);

    for (const std::string command :
         {"check", "show", "dump", "dump --week 00Start.Tvl", "report", "report recap",
          "report true-recap", "report standings --format rtf", "report standings --format html",
          "report standings --format pdf"}) {
        SCOPED_TRACE(command);
        const std::size_t blank = command.find(' ');
        std::string arguments = command.substr(0, blank) + " " + quoted(league);
        if (command == "report") arguments += " standings";
        if (blank != std::string::npos) arguments += command.substr(blank);
        CliResult run = cli(arguments);
        EXPECT_EQ(run.status, 0) << run.out;
        if (command == "dump") {
            EXPECT_EQ(nlohmann::json::parse(run.out)["constants"]["MarginBonusPins"], 50);
        }
        EXPECT_EQ(changedEntries(before, folderSnapshot(league)), std::vector<std::string>{});
    }
    EXPECT_EQ(
        cli("publish " + quoted(league) + " --out " + quoted(programDir.path() / "site")).status,
        0);
    EXPECT_EQ(changedEntries(before, folderSnapshot(league)), std::vector<std::string>{});
}

// Writing commands take the program folder's lock, as Tolvane's window does: while another
// holds it they refuse, name the holder and change nothing.
TEST(Cli, WritingCommandsWaitForTheProgramFolderToBeFree) {
    test::TempFolder programDir;
    const fs::path league = postingLeague(programDir.path());
    const fs::path scores = programDir.path() / "week1.csv";
    writeText(scores, "1,1,150,160,170\n2,1,140,150,160\n3,1,155,165,175\n4,1,160,170,180\n");
    ProgramLock window;
    ASSERT_EQ(window.take(programDir.path()), ProgramLock::Result::Taken);
    const auto before = folderSnapshot(programDir.path());

    const std::string holder = "in use by " +
                               fs::read_symlink("/proc/self/exe").filename().string() +
                               ", process " + std::to_string(getpid());
    CliResult post = cliWithErrors("post " + quoted(league) + " --scores " + quoted(scores));
    EXPECT_EQ(post.status, 1);
    EXPECT_NE(post.out.find(holder), std::string::npos) << post.out;
    EXPECT_NE(post.out.find("nothing was posted"), std::string::npos) << post.out;
    CliResult practice = cliWithErrors("practice " + quoted(programDir.path()) + " Other");
    EXPECT_EQ(practice.status, 1);
    EXPECT_NE(practice.out.find(holder), std::string::npos) << practice.out;
    for (const auto& [arguments, nothingDone] :
         {std::pair{"update " + quoted(league) + " handicaps", "nothing was changed"},
          std::pair{"new-season " + quoted(league) + " --keep-subs",
                    "no new season was started"}}) {
        CliResult run = cliWithErrors(arguments);
        EXPECT_EQ(run.status, 1) << arguments;
        EXPECT_NE(run.out.find(holder), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(nothingDone), std::string::npos) << run.out;
    }
    EXPECT_EQ(changedEntries(before, folderSnapshot(programDir.path())),
              std::vector<std::string>{});

    // Reading needs no lock.
    EXPECT_EQ(cli("show " + quoted(league)).status, 0);

    window.release();
    CliResult posted = cli("post " + quoted(league) + " --scores " + quoted(scores));
    EXPECT_EQ(posted.status, 0);
    EXPECT_EQ(posted.out, "01Sep04.Tvl\n");
    EXPECT_FALSE(fs::exists(programDir.path() / ".Tolvane.lock"));
}

// A flag a command declares as a switch takes no value, so the word after it is not swallowed;
// undeclared, the same flag still takes the next word as its value.
TEST(Cli, ASwitchTakesNoValue) {
    constexpr std::string_view switches[] = {"--keep-subs"};
    const std::vector<std::string> arguments = {"--keep-subs", "League", "--start", "09-03-2025"};
    std::string problem;
    const std::optional<CommandLine> line = CommandLine::parse(arguments, switches, problem);
    ASSERT_TRUE(line) << problem;
    EXPECT_EQ(line->words, std::vector<std::string>{"League"});
    EXPECT_TRUE(line->hasSwitch("--keep-subs"));
    EXPECT_FALSE(line->option("--keep-subs"));
    EXPECT_EQ(line->option("--start"), "09-03-2025");
    EXPECT_EQ(line->unknownOption({"--start"}), "--keep-subs");
    EXPECT_FALSE(line->unknownOption({"--start", "--keep-subs"}));

    const std::optional<CommandLine> plain = CommandLine::parse(arguments, {}, problem);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->option("--keep-subs"), "League");
    EXPECT_TRUE(plain->words.empty());
    EXPECT_FALSE(plain->hasSwitch("--keep-subs"));

    const std::vector<std::string> last = {"League", "--keep-subs"};
    ASSERT_TRUE(CommandLine::parse(last, switches, problem));
    const std::vector<std::string> missing = {"League", "--start"};
    EXPECT_FALSE(CommandLine::parse(missing, switches, problem));
    EXPECT_EQ(problem, "the option --start needs a value");
}

namespace {

// A week where every bowler of the posting league bowls `games` ("170,170,170").
std::string everyoneBowls(const std::string& games) {
    std::string out;
    for (int t = 1; t <= 4; ++t)
        for (int p = 1; p <= 3; ++p)
            out += std::to_string(t) + "," + std::to_string(p) + "," + games + "\n";
    return out;
}

// The posting league with its weeks posted by tolvane-cli, a score file's text a week.
fs::path postedLeague(const fs::path& programDir, const std::vector<std::string>& weeks) {
    const fs::path league = postingLeague(programDir);
    for (std::size_t w = 0; w < weeks.size(); ++w) {
        const fs::path scores = programDir / ("week" + std::to_string(w + 1) + ".csv");
        writeText(scores, weeks[w]);
        EXPECT_EQ(cli("post " + quoted(league) + " --scores " + quoted(scores)).status, 0) << w;
    }
    return league;
}

nlohmann::json dumpWeek(const fs::path& league, const std::string& week) {
    return nlohmann::json::parse(cli("dump " + quoted(league) + " --week " + week).out);
}

// The folder named after "The files as they were are in " in an update's output.
fs::path copiesFolder(const std::string& out) {
    const std::string lead = "The files as they were are in ";
    const std::size_t at = out.rfind(lead);
    if (at == std::string::npos) return {};
    return out.substr(at + lead.size(), out.find('\n', at) - at - lead.size());
}

} // namespace

// The high scores rebuilt over the season give back the tables posting made; rebuilt from a
// named week on, they count that week's games and later ones only, and the weeks before it stay
// byte for byte. The files as they were are kept in the folder the command names.
TEST(Cli, UpdateHighsRebuildsTheHighScoresFromTheNamedWeekOn) {
    test::TempFolder programDir;
    std::string week2 = everyoneBowls("180,180,180");
    week2.replace(week2.find("1,1,180,180,180"), 15, "1,1,180,250,180");
    const fs::path league = postedLeague(
        programDir.path(), {everyoneBowls("170,170,170"), week2, everyoneBowls("190,190,190")});
    const nlohmann::json posted2 = dumpWeek(league, "02Sep11.Tvl")["highTable"];
    const nlohmann::json posted3 = dumpWeek(league, "03Sep18.Tvl")["highTable"];
    ASSERT_EQ(posted3[4]["entries"][0]["score"], 250) << "the season's high game of the men";
    for (const char* file : {"02Sep11.Tvl", "03Sep18.Tvl"}) {
        WeekState week;
        ASSERT_EQ(readWeekInto(league, file, week), "");
        week.HighTable = HighTable{};
        test::mustWrite(writeFileAtomic(league / file, writeWeekFile(week, "")));
    }
    ASSERT_NE(dumpWeek(league, "02Sep11.Tvl")["highTable"], posted2) << "the tables were cleared";

    const CliResult whole = cli("update " + quoted(league) + " highs");
    ASSERT_EQ(whole.status, 0) << whole.out;
    EXPECT_EQ(dumpWeek(league, "02Sep11.Tvl")["highTable"], posted2);
    EXPECT_EQ(dumpWeek(league, "03Sep18.Tvl")["highTable"], posted3);

    const auto before = folderSnapshot(league);
    const CliResult fromWeek3 = cli("update " + quoted(league) + " highs --from 03sep18.tvl");
    ASSERT_EQ(fromWeek3.status, 0) << fromWeek3.out;
    EXPECT_EQ(dumpWeek(league, "03Sep18.Tvl")["highTable"][4]["entries"][0]["score"], 190);
    const auto after = folderSnapshot(league);
    for (const char* file : {"00START.Tvl", "01Sep04.Tvl", "02Sep11.Tvl"})
        EXPECT_EQ(after.at(file), before.at(file)) << file;
    for (const char* line : {"written   03Sep18.Tvl\n", "unchanged 00START.Tvl\n",
                             "unchanged 01Sep04.Tvl\n", "unchanged 02Sep11.Tvl\n"})
        EXPECT_NE(fromWeek3.out.find(line), std::string::npos) << line << fromWeek3.out;
    const fs::path copies = copiesFolder(fromWeek3.out);
    EXPECT_EQ(copies.parent_path(), league) << fromWeek3.out;
    EXPECT_EQ(readWholeFile(copies / "03Sep18.Tvl"), before.at("03Sep18.Tvl"));
    EXPECT_FALSE(fs::exists(copies / "02Sep11.Tvl"));
}

// A change of the handicap rules, the kept averages and the entering averages reaches every
// week file; a correction already made finds nothing to change and writes nothing.
TEST(Cli, UpdateRecomputesHandicapsAndAveragesInEveryWeek) {
    test::TempFolder programDir;
    const fs::path league =
        postedLeague(programDir.path(), {everyoneBowls("170,170,170"), everyoneBowls("180,180,180"),
                                         everyoneBowls("190,190,190")});
    LeagueConstants constants = ReadConstants(league).constants;
    constants.setMaleHdcpPct(0.9f);
    constants.setFemaleHdcpPct(0.9f);
    constants.setUseEnterAvgGames(21);
    constants.setEnterAvgAfterGames(6);
    test::mustWrite(WriteConstants(league, constants));
    auto everyBowler = [&](const std::string& week, const char* field) {
        std::vector<float> values;
        const nlohmann::json dumped = dumpWeek(league, week);
        for (const auto& bowler : dumped["bowlers"])
            values.push_back(bowler["line"][field].get<float>());
        return values;
    };
    auto all = [](float value) { return std::vector<float>(12, value); };

    const CliResult handicaps = cli("update " + quoted(league) + " handicaps");
    ASSERT_EQ(handicaps.status, 0);
    EXPECT_NE(handicaps.out.find("written   01Sep04.Tvl\n"), std::string::npos) << handicaps.out;
    EXPECT_EQ(everyBowler("01Sep04.Tvl", "CurHcp"), all(27)); // 0.9 x (200 - 170)
    EXPECT_EQ(everyBowler("03Sep18.Tvl", "CurHcp"), all(18)); // 0.9 x (200 - 180)

    // The book average of 150 is kept for the first 21 games.
    ASSERT_EQ(cli("update " + quoted(league) + " avg-mode").status, 0);
    EXPECT_EQ(everyBowler("03Sep18.Tvl", "AvgMode"), all(2));
    EXPECT_EQ(everyBowler("03Sep18.Tvl", "CurAvg"), all(150));
    EXPECT_EQ(everyBowler("03Sep18.Tvl", "CurHcp"), all(45));
    const auto corrected = folderSnapshot(league);
    const CliResult again = cli("update " + quoted(league) + " avg-mode");
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, "Nothing changed: every week file already holds it.\n");
    EXPECT_EQ(changedEntries(corrected, folderSnapshot(league)), std::vector<std::string>{});

    ASSERT_EQ(cli("update " + quoted(league) + " entering-averages zero").status, 0);
    EXPECT_EQ(everyBowler("03Sep18.Tvl", "BookAvg"), all(0));
    EXPECT_EQ(everyBowler("00START.Tvl", "BookAvg"), all(150)) << "the season start stays";
    // The entering average is the whole average of the first six games: 170 three times and
    // 180 three times.
    ASSERT_EQ(cli("update " + quoted(league) + " entering-averages recompute").status, 0);
    EXPECT_EQ(everyBowler("03Sep18.Tvl", "BookAvg"), all(175));
}

// What update does not understand is refused with its usage (status 2), a week file it cannot
// find or a folder that is no league with status 1; none of it changes a file.
TEST(Cli, UpdateRefusesWhatItDoesNotUnderstand) {
    test::TempFolder programDir;
    const fs::path league = postedLeague(programDir.path(), {everyoneBowls("170,170,170")});
    const auto before = folderSnapshot(league);
    for (const char* wrong :
         {"", "everything", "entering-averages", "entering-averages twice", "handicaps now",
          "handicaps --from 01Sep04.Tvl", "highs --week 01Sep04.Tvl", "avg-mode --from"}) {
        SCOPED_TRACE(wrong);
        const CliResult run = cliWithErrors("update " + quoted(league) + " " + wrong);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.out.find("usage: tolvane-cli update LEAGUE_FOLDER highs [--from FILE]"),
                  std::string::npos)
            << run.out;
    }
    const CliResult unknownWeek =
        cliWithErrors("update " + quoted(league) + " highs --from 09Nov01.Tvl");
    EXPECT_EQ(unknownWeek.status, 1);
    EXPECT_NE(unknownWeek.out.find("09Nov01.Tvl is not a week file of"), std::string::npos)
        << unknownWeek.out;
    const CliResult noLeague =
        cliWithErrors("update " + quoted(programDir.path() / "Nowhere") + " handicaps");
    EXPECT_EQ(noLeague.status, 1);
    EXPECT_NE(noLeague.out.find("not a league folder"), std::string::npos) << noLeague.out;
    EXPECT_EQ(changedEntries(before, folderSnapshot(league)), std::vector<std::string>{});
}

// A save that fails (here a file-size limit, which stops root too) is said, the status is 1 and
// every file of the league stays as it was.
TEST(Cli, WritingCommandsThatCannotWriteChangeNothing) {
    test::TempFolder programDir;
    const fs::path league = postedLeague(programDir.path(), {everyoneBowls("170,170,170")});
    LeagueConstants constants = ReadConstants(league).constants;
    constants.setMaleHdcpPct(0.9f);
    test::mustWrite(WriteConstants(league, constants));
    auto weekFiles = [&] {
        std::map<std::string, std::string> files;
        for (const auto& [name, bytes] : folderSnapshot(league))
            if (name.find('/') == std::string::npos && bytes != "/") files[name] = bytes;
        return files;
    };
    const auto before = weekFiles();
    const std::size_t smallestWeek =
        std::min(before.at("00START.Tvl").size(), before.at("01Sep04.Tvl").size());
    ASSERT_GT(smallestWeek, 1000u);

    for (const char* command : {"update handicaps", "new-season"}) {
        SCOPED_TRACE(command);
        const std::string words = command;
        const std::size_t blank = words.find(' ');
        const std::string arguments =
            words.substr(0, blank) + " " + quoted(league) +
            (blank == std::string::npos ? std::string() : words.substr(blank));
        CliResult run;
        {
            test::FileSizeLimit limit(smallestWeek - 1);
            run = cliWithErrors(arguments);
        }
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out.find("written "), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("File too large"), std::string::npos) << run.out;
        EXPECT_EQ(changedEntries(before, weekFiles()), std::vector<std::string>{});
        EXPECT_EQ(listWeekFiles(league), (std::vector<std::string>{"00START.Tvl", "01Sep04.Tvl"}));
    }
}

// tolvane-cli new-season starts the season over as the window does with its boxes as they open:
// the old season kept in a dated folder of the league folder, whose path it prints; only
// 00Start.Tvl left; the active subs kept only when asked (the switch may come before the
// folder). A date that is no date is refused with the usage and changes nothing.
TEST(Cli, NewSeasonKeepsTheOldSeasonAndPrintsWhere) {
    for (bool keepSubs : {false, true}) {
        SCOPED_TRACE(keepSubs ? "--keep-subs" : "without subs");
        test::TempFolder programDir;
        const fs::path folder = programDir.path() / "Season League";
        fs::create_directories(folder);
        test::LeagueBuilder builder(folder);
        builder.teams(4, 3);
        builder.sub({"Ann", "Active", 2, 150});
        builder.sub({"Hal", "Hidden", 1, 140});
        League league = builder.build();
        league.Subs[2][BowlerLine::Hidden] = 1;
        Session session;
        session.ProgramDir = programDir.path();
        session.LeagueFolder = folder.filename().string();
        test::ScriptedPrompter prompter;
        for (const char* week : {"00Start.Tvl", "01Sep04.Tvl"}) {
            session.LeagueFile = week;
            ASSERT_TRUE(SaveWeek(league, session, prompter));
            league.WeekNo += 1;
        }
        const auto before = folderSnapshot(folder);

        const CliResult bad = cliWithErrors("new-season " + quoted(folder) + " --start 02-30-2025");
        EXPECT_EQ(bad.status, 2);
        EXPECT_NE(bad.out.find("The date your league starts must be a date written mm-dd-yyyy.\n"
                               "usage: tolvane-cli new-season LEAGUE_FOLDER"),
                  std::string::npos)
            << bad.out;
        EXPECT_EQ(changedEntries(before, folderSnapshot(folder)), std::vector<std::string>{});

        const CliResult run = cli("new-season " + std::string(keepSubs ? "--keep-subs " : "") +
                                  quoted(folder) + " --start 09-03-2025");
        ASSERT_EQ(run.status, 0);
        ASSERT_FALSE(run.out.empty());
        const fs::path archive = run.out.substr(0, run.out.size() - 1);
        EXPECT_EQ(archive.parent_path(), folder);
        EXPECT_EQ(folderSnapshot(archive), before);
        EXPECT_EQ(listWeekFiles(folder), std::vector<std::string>{"00Start.Tvl"});
        const auto week = nlohmann::json::parse(cli("dump " + quoted(folder)).out);
        EXPECT_EQ(week["header"]["WeekNo"], 0);
        EXPECT_EQ(week["header"]["DateBowled"], "09-03-2025");
        EXPECT_EQ(week["header"]["NumSubs"], keepSubs ? 1 : 0);
        EXPECT_FALSE(fs::exists(programDir.path() / ".Tolvane.lock"));
    }
    EXPECT_EQ(cli("new-season").status, 2);
}

// A start-over that a program ending left half in place is put back before a command-line post,
// so the week is posted on the old season; when it cannot be put back, nothing is posted.
TEST(Cli, PostPutsBackAStartOverLeftHalfDone) {
    for (bool archiveThere : {true, false}) {
        SCOPED_TRACE(archiveThere ? "the old season's copy is there" : "the copy is gone");
        test::TempFolder programDir;
        const fs::path league = postedLeague(programDir.path(), {everyoneBowls("170,170,170")});
        const auto before = folderSnapshot(league);

        League open;
        Session session;
        open.folder = league;
        open.constants = ReadConstants(league).constants;
        session.ProgramDir = programDir.path();
        session.LeagueFolder = league.filename().string();
        session.LeagueFile = "01Sep04.Tvl";
        session.VersionStr = programVersionStr();
        test::ScriptedPrompter prompter;
        ASSERT_TRUE(LoadWeek(open, session, prompter).loaded);
        StartSeasonForm form = startSeasonFormFor(open);
        const StartOverResult halfDone =
            StartSeasonOver(open, session, prompter, form, {},
                            [](StartOverStep step) { return step != StartOverStep::FilePlaced; });
        ASSERT_FALSE(halfDone.started);
        ASSERT_TRUE(startOverInterrupted(league));
        if (!archiveThere) fs::remove_all(league / halfDone.archiveFolder);

        const fs::path scores = programDir.path() / "week2.csv";
        writeText(scores, everyoneBowls("180,180,180"));
        const CliResult post =
            cliWithErrors("post " + quoted(league) + " --scores " + quoted(scores));
        if (archiveThere) {
            EXPECT_EQ(post.status, 0) << post.out;
            EXPECT_NE(post.out.find("The league was put back as it was"), std::string::npos)
                << post.out;
            EXPECT_FALSE(startOverInterrupted(league));
            const auto after = folderSnapshot(league);
            for (const char* file : {"00START.Tvl", "01Sep04.Tvl", "TeamRec.Tvk", "BowlrRec.Tvk"})
                EXPECT_EQ(after.at(file), before.at(file)) << file;
            const auto week = dumpWeek(league, "02Sep11.Tvl");
            EXPECT_EQ(week["header"]["WeekNo"], 2);
            EXPECT_EQ(week["bowlers"][0]["line"]["Games"], 6);
        } else {
            EXPECT_EQ(post.status, 1);
            EXPECT_NE(post.out.find("is not there"), std::string::npos) << post.out;
            EXPECT_NE(post.out.find("Nothing was posted."), std::string::npos) << post.out;
            EXPECT_TRUE(startOverInterrupted(league));
            EXPECT_FALSE(fs::exists(league / "02Sep11.Tvl"));
        }
    }
}
