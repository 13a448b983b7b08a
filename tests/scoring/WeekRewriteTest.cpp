// The copies kept before saved week files are rewritten: a file that cannot be copied is tried
// again or everything stops; it is never skipped.

#include <gtest/gtest.h>

#include "scoring/WeekRewrite.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"

namespace tolvane {
namespace {

TEST(WeekRewrite, AWeekFileIsNeverLeftWithoutItsCopy) {
    struct Case {
        const char* what;
        CopyErrorChoice answer;
        bool copied;
    } cases[] = {
        {"Retry after the file is back copies it", CopyErrorChoice::Retry, true},
        {"Ignore stops like Abort", CopyErrorChoice::Ignore, false},
        {"Abort stops", CopyErrorChoice::Abort, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder league;
        ASSERT_EQ(writeFileAtomic(league.path() / "01Sep05.Tvl", "week 1"), "");
        // The second week is missing when the copy is first tried.
        int asked = 0;
        const CopyErrorHandler onError = [&](const std::string& file, const std::string&) {
            EXPECT_EQ(file, "02Sep12.Tvl");
            ++asked;
            EXPECT_EQ(writeFileAtomic(league.path() / "02Sep12.Tvl", "week 2"), "");
            return c.answer;
        };
        test::ScriptedPrompter prompter;
        const std::optional<std::string> folder = backupWeekFiles(
            league.path(), {"01Sep05.Tvl", "02Sep12.Tvl"}, "Makeup test", onError, prompter);

        EXPECT_EQ(asked, 1);
        EXPECT_EQ(folder.has_value(), c.copied);
        if (c.copied) {
            EXPECT_EQ(*folder, "Makeup test");
            EXPECT_EQ(readWholeFile(league.path() / *folder / "02Sep12.Tvl"), "week 2");
            EXPECT_TRUE(prompter.messages().empty());
        } else {
            EXPECT_EQ(prompter.messages(),
                      (std::vector<std::string>{"The week files could not all be copied into "
                                                "Makeup test; nothing was changed."}));
        }
    }
}

} // namespace
} // namespace tolvane
