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

#include "print/ReportText.h"
#include "session/Session.h"
#include "session/WeekCycle.h"
#include "setup/Schedule.h"
#include "store/LeagueFolder.h"
#include "store/LeagueRecords.h"
#include "store/ProgramLock.h"
#include "support/GoldenFile.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"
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

// The usage comes from the table of commands: every command on it, on standard output when asked
// for, on standard error with status 2 for an unknown command or a word a command does not take.
TEST(Cli, UsageListsEveryCommand) {
    const CliResult help = cli("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* command : {"dump", "show", "check", "post", "practice", "report", "publish"})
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
