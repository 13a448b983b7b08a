// Storing the constants record after a setting changed: the league holds what the file holds,
// also when the file cannot be written, and a failure is told once, naming the file.

#include <gtest/gtest.h>

#include "session/StoreConstants.h"
#include "store/LeagueRecords.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;

namespace {

struct Fixture {
    test::TempFolder folder;
    League league = test::LeagueBuilder(folder.path()).teams(2, 1).build();
    test::ScriptedPrompter prompter;

    LeagueConstants onDisk() const { return ReadConstants(folder.path()).constants; }
    // The constants file cannot be replaced while a folder stands in its place.
    void blockConstants() {
        fs::remove(folder.path() / ConstantsFileName);
        fs::create_directory(folder.path() / ConstantsFileName);
    }
};

} // namespace

TEST(StoreConstants, AStoredChangeIsInTheLeagueAndTheFile) {
    Fixture f;
    LeagueConstants changed = f.league.constants;
    changed.setTurboKey(1);
    changed.setEditorPath("RICHEDIT");
    EXPECT_TRUE(storeConstants(f.league, changed, f.prompter));
    EXPECT_TRUE(f.league.constants == changed);
    EXPECT_TRUE(f.onDisk() == changed);
    EXPECT_TRUE(f.prompter.shown().empty());
}

TEST(StoreConstants, AFailedWriteKeepsTheLeaguesRecordAndSaysSoOnce) {
    Fixture f;
    f.league.constants.setTurboKey(0);
    test::mustWrite(WriteConstants(f.folder.path(), f.league.constants));
    const LeagueConstants before = f.league.constants;
    f.blockConstants();
    LeagueConstants changed = before;
    changed.setTurboKey(1);

    EXPECT_FALSE(storeConstants(f.league, changed, f.prompter));
    EXPECT_TRUE(f.league.constants == before);
    ASSERT_EQ(f.prompter.shown().size(), 1u);
    const std::string& text = f.prompter.shown()[0].text;
    const std::string file = (f.folder.path() / ConstantsFileName).string();
    EXPECT_EQ(text.rfind("Can't save file " + file + "\n", 0), 0u) << text;
    EXPECT_NE(text.find("The league's settings stay as they were."), std::string::npos) << text;
}
