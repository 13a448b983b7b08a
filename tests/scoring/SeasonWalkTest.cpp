// Walking the season's week files: which files belong to the season, and a walk that cannot read
// or write a file leaves the league exactly as it was.

#include <gtest/gtest.h>

#include "scoring/AverageRecompute.h"
#include "scoring/HighScoreRebuild.h"
#include "scoring/SeasonFixture.h"
#include "store/WeekFile.h"
#include "support/FileSizeLimit.h"

namespace tolvane {
namespace {

using test::readFile;
using test::Season;

const std::string scores = "1,1,150,160,170\n1,2,180,175,190\n1,3,140,145,150\n"
                           "2,1,140,150,160\n2,2,200,210,220\n2,3,130,120,140\n"
                           "3,1,155,165,175\n3,2,185,195,205\n3,3,145,150,140\n"
                           "4,1,160,170,180\n4,2,150,155,160\n4,3,120,130,135\n";

// Every file of the folder and of its subfolders, by path, with its bytes.
std::map<std::string, std::string> tree(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) out[fs::relative(e.path(), folder).string()] = readFile(e.path());
    return out;
}

WalkOptions options() {
    return {"Test walk", "7.1.01", {}, {}};
}

TEST(SeasonWalk, TheSeasonIsTheNumberedWeekFilesInNameOrder) {
    test::TempFolder dir;
    for (const char* f : {"03Oct01.Tvl", "00Start.Tvl", "99xxxxx.Tvl", "Config.Tvl", "01sep17.tvl",
                          "02Sep24.TVL", "Constant.Tvk", "00Start.$$$"})
        ASSERT_EQ(writeFileAtomic(dir.path() / f, "x"), "");
    EXPECT_EQ(
        seasonWeekFiles(dir.path()),
        (std::vector<std::string>{"00Start.Tvl", "01sep17.tvl", "02Sep24.TVL", "03Oct01.Tvl"}));
    EXPECT_EQ(weekNumberOf("07Oct29.Tvl"), 7);
    EXPECT_EQ(weekNumberOf("00Start.Tvl"), 0);
}

TEST(SeasonWalk, ALeagueWithoutWeekFilesIsLeftAlone) {
    Season s;
    fs::remove(s.folder() / "00START.Tvl");
    const auto before = tree(s.folder());
    const std::map<int, float> none;
    for (const WalkResult& r :
         {recomputeHandicaps(s.folder(), s.league.constants, options()),
          resetCalcKeep(s.folder(), s.league.constants, options()),
          zeroEnteringAverages(s.folder(), s.league.constants, options()),
          recomputeEnteringAverages(s.folder(), s.league.constants, none, options()),
          rebuildHighScores(s.folder(), s.league.constants, {}, options())}) {
        EXPECT_EQ(r.message, "Can't update 00start.tvl");
        EXPECT_TRUE(r.changed.empty());
    }
    EXPECT_EQ(tree(s.folder()), before);
}

TEST(SeasonWalk, AWeekThatCannotBeReadStopsTheWalkBeforeAnyWrite) {
    Season s;
    for (int w = 0; w < 4; ++w)
        s.post(scores);
    ASSERT_EQ(writeFileAtomic(s.folder() / "03Week3.Tvl", "TV , 7.1.01 , \r\n 4  3  x"), "");
    const auto before = tree(s.folder());
    LeagueConstants c = s.league.constants;
    c.setMaleHdcpPct(0.9f);
    const WalkResult r = recomputeHandicaps(s.folder(), c, options());
    EXPECT_EQ(r.failed, "03Week3.Tvl");
    EXPECT_NE(r.message.find("03Week3.Tvl"), std::string::npos) << r.message;
    EXPECT_TRUE(r.changed.empty());
    // Nothing written, no copy made: the folder is as it was.
    EXPECT_EQ(tree(s.folder()), before);
}

// A full disk on the third week file written: the weeks already written and the constants get
// their old bytes back, and the dated folder keeps every file the walk meant to change.
TEST(SeasonWalk, AWalkWhoseThirdSaveFailsLeavesEveryFileAsItWas) {
    Season s;
    s.league.constants.setMaleHdcpPct(0);
    s.league.constants.setFemaleHdcpPct(0);
    s.session.LeagueFile = "00START.Tvl";
    ASSERT_TRUE(SaveWeek(s.league, s.session, s.prompter));
    for (int w = 0; w < 5; ++w)
        s.post(scores);
    // Sizes that let the copies through and stop the third week written: the handicaps grow
    // from "0" to two digits, and the week of the third write carries the longest comment.
    for (const auto& [file, comment] : std::map<std::string, std::size_t>{{"02Week2.Tvl", 3000},
                                                                          {"03Week3.Tvl", 1000},
                                                                          {"04Week4.Tvl", 1000},
                                                                          {"05Week5.Tvl", 1000}}) {
        WeekState w = s.week(file);
        w.Comments = std::string(comment, 'c');
        ASSERT_EQ(writeFileAtomic(s.folder() / file, writeWeekFile(w, "7.1.01")), "");
    }
    LeagueConstants c = s.league.constants;
    c.setMaleHdcpPct(0.9f);
    c.setFemaleHdcpPct(0.9f);

    // The same walk on a copy says how large each file becomes.
    test::TempFolder copy;
    fs::copy(s.folder(), copy.path(), fs::copy_options::recursive);
    const WalkResult dry = recomputeHandicaps(copy.path(), c, options());
    ASSERT_TRUE(dry.ok()) << dry.message;
    ASSERT_EQ(dry.changed.size(), 7u); // the constants and six weeks
    const auto size = [](const fs::path& p) { return fs::file_size(p); };
    const auto limit = size(copy.path() / "02Week2.Tvl") - 1;
    for (const char* f : {"00START.Tvl", "01Week1.Tvl"})
        ASSERT_LE(size(copy.path() / f), limit) << f;
    for (const auto& f : seasonWeekFiles(s.folder()))
        ASSERT_LE(size(s.folder() / f), limit) << f;

    const auto before = tree(s.folder());
    WalkResult r;
    {
        test::FileSizeLimit full(limit);
        r = recomputeHandicaps(s.folder(), c, options());
    }
    EXPECT_EQ(r.failed, "02Week2.Tvl");
    EXPECT_NE(r.message.find("02Week2.Tvl could not be written"), std::string::npos) << r.message;
    EXPECT_TRUE(r.changed.empty());
    ASSERT_FALSE(r.backupFolder.empty());
    auto after = tree(s.folder());
    for (const auto& [file, bytes] : before)
        EXPECT_EQ(after.at(file), bytes) << file;
    for (const auto& f : seasonWeekFiles(s.folder()))
        EXPECT_EQ(readFile(s.folder() / r.backupFolder / f), before.at(f)) << f;
    EXPECT_EQ(readFile(s.folder() / r.backupFolder / "Constant.Tvk"), before.at("Constant.Tvk"));
}

} // namespace
} // namespace tolvane
