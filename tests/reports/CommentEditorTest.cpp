// The comment editor's settings: what the open league holds is what its constants file holds,
// also when the file cannot be written.

#include <gtest/gtest.h>

#include "reports/CommentEditor.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"
#include "support/ScriptedPrompter.h"

namespace tolvane {
namespace {

struct Fixture {
    test::TempFolder folder;
    League league = test::LeagueBuilder(folder.path()).teams(2, 1).build();
    Session session;
    test::ScriptedPrompter prompter;

    int bypassOnDisk() const { return ReadConstants(folder.path()).constants.EditorBypass(); }
    // The constants file cannot be replaced while a folder stands in its place.
    void blockConstants() {
        fs::remove(folder.path() / ConstantsFileName);
        fs::create_directory(folder.path() / ConstantsFileName);
    }
};

// A bypass holds for one sheet: ending it clears the setting in the league and in the file.
TEST(CommentEditor, EndingTheBypassClearsItInTheLeagueAndTheFile) {
    Fixture f;
    CommentEditor editor(f.league);
    editor.bypass = true;
    ASSERT_EQ(editor.store(f.league, f.session), "");
    ASSERT_EQ(f.league.constants.EditorBypass(), 1);
    ASSERT_EQ(f.bypassOnDisk(), 1);

    EXPECT_TRUE(endEditorBypass(f.league, f.prompter));
    EXPECT_EQ(f.league.constants.EditorBypass(), 0);
    EXPECT_EQ(f.bypassOnDisk(), 0);
    EXPECT_TRUE(f.prompter.shown().empty());
}

// When the file cannot be written the league keeps what the file holds: settings that could not
// be stored are not taken on, and a bypass that could not be cleared stays set.
TEST(CommentEditor, AFailedWriteLeavesTheLeagueAsTheFile) {
    Fixture f;
    f.league.constants.setColorStandings(1);
    f.league.constants.setEditorBypass(1);
    test::mustWrite(WriteConstants(f.folder.path(), f.league.constants));
    f.blockConstants();
    CommentEditor editor(f.league);
    editor.bypass = false;
    editor.colored = false;
    editor.comments = "Dues are due";
    EXPECT_NE(editor.store(f.league, f.session), "");
    EXPECT_EQ(f.league.constants.EditorBypass(), 1);
    EXPECT_EQ(f.league.constants.ColorStandings(), 1);
    // The comments are saved with the week, not in the constants: they are taken all the same.
    EXPECT_EQ(f.league.Comments, "Dues are due");
    EXPECT_TRUE(f.session.DataChanged);

    EXPECT_FALSE(endEditorBypass(f.league, f.prompter));
    EXPECT_EQ(f.league.constants.EditorBypass(), 1);
    EXPECT_EQ(f.prompter.messages().size(), 1u);
}

} // namespace
} // namespace tolvane
