// Converting into a folder that already holds a league: the result is the converted league alone,
// the league that was there is kept whole in a dated subfolder, a conversion that cannot be
// written leaves everything as it was, and a program folder another program has open is not
// written into.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "converter/CommandLine.h"
#include "converter/Conversion.h"
#include "converter/OldLeagueWriter.h"
#include "store/LeagueFolder.h"
#include "store/ProgramLock.h"
#include "support/FileSizeLimit.h"
#include "support/LeagueBuilder.h"

namespace tolvane::upvane {
namespace {

struct CommandRun {
    int status;
    std::string out; // standard output and error
};

CommandRun run(const std::string& program, const std::string& arguments) {
    const std::string command = program + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer;
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

// Every entry under a folder with its bytes (folders as "/").
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        entries[fs::relative(e.path(), folder).string()] =
            e.is_directory() ? "/" : *readWholeFile(e.path());
    return entries;
}

// The practice league, made by tolvane-cli in `programDir`.
fs::path practiceLeague(const fs::path& programDir) {
    const CommandRun made = run(TOLVANE_CLI, "practice " + quoted(programDir));
    EXPECT_EQ(made.status, 0) << made.out;
    return programDir / "Practice League";
}

std::vector<std::string> entriesOf(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ReplaceLeague, ThePracticeLeagueMakesWayForTheConvertedOne) {
    tolvane::test::TempFolder programDir;
    const fs::path league = practiceLeague(programDir.path());
    const auto practice = snapshot(league);
    const fs::path old = test::freshFolder("replace_practice");
    test::sampleLeague().write(old);

    // upvane --from OLD --to LEAGUE --replace
    std::ostringstream out, err;
    ASSERT_EQ(runHeadless({"--from", old.string(), "--to", league.string(), "--replace"}, out, err),
              0)
        << out.str() << err.str();
    EXPECT_NE(out.str().find("kept in its subfolder \"Before conversion "), std::string::npos)
        << out.str();

    const CommandRun check = run(TOLVANE_CLI, "check " + quoted(league));
    EXPECT_EQ(check.status, 0) << check.out;
    EXPECT_NE(check.out.find("No problems found"), std::string::npos) << check.out;

    // Only the converted files and the dated folder, which holds the practice league as it was.
    std::vector<std::string> entries = entriesOf(league);
    const auto aside = std::find_if(entries.begin(), entries.end(), [](const std::string& name) {
        return name.rfind("Before conversion ", 0) == 0;
    });
    ASSERT_NE(aside, entries.end()) << ::testing::PrintToString(entries);
    EXPECT_EQ(snapshot(league / *aside), practice);
    entries.erase(aside);
    EXPECT_EQ(entries,
              (std::vector<std::string>{"01Sep03.Tvl", "02Sep10.Tvl", "03Sep17.Tvl", "BowlrRec.Tvk",
                                        "Constant.Tvk", "Menu.Tvk", "TeamRec.Tvk"}));
    // Nothing is left beside the league either: no temporary folder, no lock.
    EXPECT_EQ(entriesOf(programDir.path()), std::vector<std::string>{"Practice League"});
}

// A disk that fills up part-way through the conversion: the first file fits, a later one does
// not. The destination (an existing league, or a folder not made yet) is as it was, and nothing
// is left beside it.
TEST(ReplaceLeague, AConversionThatCannotBeWrittenLeavesTheDestinationAsItWas) {
    const fs::path old = test::freshFolder("replace_full");
    test::sampleLeague().write(old);
    for (const bool existing : {true, false}) {
        SCOPED_TRACE(existing ? "over a league" : "into a new folder");
        tolvane::test::TempFolder programDir;
        const fs::path league =
            existing ? practiceLeague(programDir.path()) : programDir.path() / "New League";
        const auto before = snapshot(programDir.path());
        ConversionOptions replace;
        replace.replaceExisting = true;
        ConversionReport report;
        {
            tolvane::test::FileSizeLimit full(1000); // the team file fits, the people file does not
            report = convertLeague(old, league, listOldWeekFiles(old), replace);
        }
        EXPECT_FALSE(report.allConverted());
        ASSERT_EQ(report.problems.size(), 1u) << conversionSummary(report);
        EXPECT_EQ(report.problems[0].file, "BowlrRec.Tvk");
        EXPECT_NE(report.problems[0].message.find("it is as it was"), std::string::npos);
        EXPECT_TRUE(report.converted.empty());
        EXPECT_TRUE(report.written.empty());
        EXPECT_EQ(snapshot(programDir.path()), before);
    }
}

TEST(ReplaceLeague, ALeagueIsNotReplacedWhileItsProgramFolderIsOpen) {
    const fs::path old = test::freshFolder("replace_locked");
    test::sampleLeague().write(old);
    tolvane::test::TempFolder programDir;
    const fs::path league = practiceLeague(programDir.path());
    ProgramLock window;
    ASSERT_EQ(window.take(programDir.path()), ProgramLock::Result::Taken);
    const auto before = snapshot(league);
    ConversionOptions replace;
    replace.replaceExisting = true;

    const ConversionReport refused = convertLeague(old, league, listOldWeekFiles(old), replace);
    EXPECT_TRUE(refused.destinationInUse);
    ASSERT_EQ(refused.problems.size(), 1u);
    EXPECT_NE(refused.problems[0].message.find(
                  "in use by " + fs::read_symlink("/proc/self/exe").filename().string() +
                  ", process " + std::to_string(getpid())),
              std::string::npos)
        << refused.problems[0].message;
    EXPECT_EQ(snapshot(league), before);

    // A new league beside it is no league the window has open.
    const ConversionReport beside =
        convertLeague(old, programDir.path() / "Converted", listOldWeekFiles(old), replace);
    EXPECT_TRUE(beside.allConverted()) << conversionSummary(beside);

    // The Tolvane that holds the lock hands it to the Upvane it starts for the league it closed.
    setenv(LockHandoverVariable, std::to_string(getpid()).c_str(), 1);
    const ConversionReport handedOver = convertLeague(old, league, listOldWeekFiles(old), replace);
    unsetenv(LockHandoverVariable);
    EXPECT_TRUE(handedOver.allConverted()) << conversionSummary(handedOver);
    EXPECT_TRUE(window.held());
}

// Converting the old files in their own folder, twice: the old files stay, and the second run,
// which converts to the same files, has nothing to set aside.
TEST(ReplaceLeague, ConvertingAFolderInPlaceTwiceGivesTheSameFiles) {
    tolvane::test::TempFolder programDir;
    const fs::path folder = programDir.path() / "Old League";
    fs::create_directories(folder);
    test::sampleLeague().write(folder);
    test::writeFile(folder / "RtPrintIni.Ini", std::string(128, 'p'));
    const auto old = snapshot(folder);

    const ConversionReport first = convertLeague(folder, folder, listOldWeekFiles(folder));
    ASSERT_TRUE(first.allConverted()) << conversionSummary(first);
    EXPECT_EQ(first.setAsideFolder, "");
    const auto once = snapshot(folder);
    for (const auto& [name, bytes] : old)
        EXPECT_EQ(once.at(name), bytes) << name;

    ConversionOptions replace;
    replace.replaceExisting = true;
    const ConversionReport second =
        convertLeague(folder, folder, listOldWeekFiles(folder), replace);
    ASSERT_TRUE(second.allConverted()) << conversionSummary(second);
    EXPECT_EQ(second.setAsideFolder, "");
    EXPECT_EQ(snapshot(folder), once);
}

} // namespace
} // namespace tolvane::upvane
