// tolvane-cli run as a user would: on a practice league made by the tool itself.
#include <algorithm>
#include <array>
#include <cstdio>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "store/LeagueFolder.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"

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
