/*
 * Tests the copying behind backup and restore. listBackupFiles picks a folder's files, and
 * CopyFiles copies them between the league folder and a backup folder in the given direction,
 * returning a CopyResult. copySummary turns that result into the line shown to the user, and
 * copyErrorQuestion builds the handler that asks what to do about a failed write. Each test builds
 * its folders in a temporary root with put and reads files back with get. Failures come from a
 * folder standing where a file must go or from a target that is a plain file, answered from a
 * queue by ErrorScript.
 */
#include <gtest/gtest.h>

#include "session/Backup.h"
#include "store/LeagueRecords.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;

namespace {

// An empty string from writeFileAtomic means success, and any other value is its error text. A
// failing ASSERT here only returns from this helper, so the calling test carries on.
void put(const fs::path& folder, const std::string& name, const std::string& bytes) {
    fs::create_directories(folder);
    ASSERT_EQ(writeFileAtomic(folder / name, bytes), "");
}

// An unreadable file becomes "<missing>", so a comparison with the expected bytes fails with a
// readable value instead of touching an empty optional.
std::string get(const fs::path& path) {
    return readWholeFile(path).value_or("<missing>");
}

// All six match the backup rule checked in TheBackupSetIsEveryTvFileInAnyCase, so listBackupFiles
// returns all six for such a league.
const std::vector<std::string> SixLeagueFiles = {"00Start.Tvl",  "01Sep05.Tvl", "BowlrRec.Tvk",
                                                 "Constant.Tvk", "Lanes.Tvk",   "TeamRec.Tvk"};

// A league folder with the six files (each holding its own name) and, optionally, the settings.
fs::path sixFileLeague(const fs::path& root, bool withSettings) {
    fs::path league = root / "League";
    for (const std::string& f : SixLeagueFiles)
        put(league, f, "bytes of " + f);
    // Screen.Rtf is not a backup file, and TheCountIsTheFilesReallyCopied checks that it never
    // reaches the target.
    put(league, "Screen.Rtf", "not a league file");
    if (withSettings) put(league, PrintSettingsFileName, "settings");
    return league;
}

// Answers a copy error from a script and records what was asked.
struct ErrorScript {
    // Answers are taken from the front, one per question, in the order CopyFiles asks.
    std::vector<CopyErrorChoice> answers;
    std::vector<std::string> asked;
    CopyErrorHandler handler() {
        // The lambda captures this, so the ErrorScript must outlive every call of the handler;
        // each test uses it only inside the CopyFiles call in its own scope.
        return [this](const std::string& file, const std::string& reason) {
            asked.push_back(file + ": " + reason);
            // A question beyond the script throws instead of returning some default, so an
            // unexpected extra question fails the test.
            if (answers.empty()) throw std::logic_error("unexpected copy error for " + file);
            CopyErrorChoice c = answers.front();
            answers.erase(answers.begin());
            return c;
        };
    }
};

} // namespace

// Only names whose extension is three letters starting with tv, in any case, are chosen: x.tv and
// y.tvlx are left out, and so are Screen.Rtf and RtPrintIni.Ini.
TEST(Backup, TheBackupSetIsEveryTvFileInAnyCase) {
    test::TempFolder root;
    for (const char* f :
         {"b.tvk", "A.TVL", "c.Tvx", "Screen.Rtf", "RtPrintIni.Ini", "x.tv", "y.tvlx"})
        put(root.path(), f, "x");
    fs::create_directories(root.path() / "d.Tvl"); // a folder is no file to copy
    EXPECT_EQ(listBackupFiles(root.path()), (std::vector<std::string>{"A.TVL", "b.tvk", "c.Tvx"}));
}

TEST(Backup, TheCountIsTheFilesReallyCopied) {
    struct Case {
        bool settings;
        int copied;
    };
    // The same six listed names give seven copies with the settings file and six without. This
    // shows CopyFiles bringing the print settings file along when the source has one.
    for (Case c : {Case{true, 7}, Case{false, 6}}) {
        SCOPED_TRACE(c.settings);
        test::TempFolder root;
        fs::path league = sixFileLeague(root.path(), c.settings);
        fs::path target = root.path() / "Backup";
        fs::create_directories(target);
        CopyResult r =
            CopyFiles(league, target, CopyDirection::Backup, listBackupFiles(league), {});
        EXPECT_EQ(r.copied, c.copied);
        EXPECT_FALSE(r.aborted);
        // copySummary starts with a space, for example " 7 Files Copied".
        EXPECT_EQ(copySummary(r), " " + std::to_string(c.copied) + " Files Copied");
        for (const std::string& f : SixLeagueFiles)
            EXPECT_EQ(get(target / f), "bytes of " + f);
        EXPECT_EQ(fs::exists(target / PrintSettingsFileName), c.settings);
        EXPECT_FALSE(fs::exists(target / "Screen.Rtf"));
    }
}

// Writes that fail: a folder standing where a file must go refuses that one file, and a target
// that is no folder refuses them all. Root may write anywhere, so the failures are made this way.
TEST(Backup, FailedWritesFollowTheUsersChoiceAndTheCountStaysHonest) {
    struct Case {
        const char* what;
        std::vector<CopyErrorChoice> answers;
        int copied;
        bool aborted;
        std::vector<std::string> skipped;
        int asked;
    };
    using C = CopyErrorChoice;
    const std::vector<Case> cases = {
        {"ignore skips the file", {C::Ignore}, 6, false, {"Constant.Tvk"}, 1},
        {"retry tries the same file again",
         {C::Retry, C::Retry, C::Ignore},
         6,
         false,
         {"Constant.Tvk"},
         3},
        {"abort keeps what was copied and says so", {C::Abort}, 3, true, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder root;
        fs::path league = sixFileLeague(root.path(), true);
        fs::path target = root.path() / "Backup";
        // A folder named in upper case blocks Constant.Tvk, so CopyFiles writes onto an existing
        // entry whose name differs only in case. The files come in list order, and Constant.Tvk is
        // the fourth, so Abort stops with three copied. Ignore leaves 7 - 1 = 6 copied, and Retry,
        // Retry, Ignore asks three times.
        fs::create_directories(target / "CONSTANT.TVK"); // in the way of Constant.Tvk
        ErrorScript script{c.answers, {}};
        CopyResult r = CopyFiles(league, target, CopyDirection::Backup, listBackupFiles(league),
                                 script.handler());
        EXPECT_EQ(r.copied, c.copied);
        EXPECT_EQ(r.aborted, c.aborted);
        EXPECT_EQ(r.skipped, c.skipped);
        EXPECT_EQ(static_cast<int>(script.asked.size()), c.asked);
        // The question names the file as the source lists it, not as the target spells it.
        EXPECT_EQ(script.asked[0].rfind("Constant.Tvk: ", 0), 0u) << script.asked[0];
        EXPECT_EQ(copySummary(r), " " + std::to_string(c.copied) + " Files Copied");
    }

    test::TempFolder root;
    fs::path league = sixFileLeague(root.path(), false);
    put(root.path(), "NotAFolder", "x");
    // The target is a plain file, so all six writes fail. Six Ignore answers cover them.
    ErrorScript script{std::vector<CopyErrorChoice>(6, C::Ignore), {}};
    CopyResult r = CopyFiles(league, root.path() / "NotAFolder", CopyDirection::Backup,
                             listBackupFiles(league), script.handler());
    EXPECT_EQ(r.copied, 0);
    EXPECT_EQ(r.skipped.size(), 6u);
    // A count of zero reads "No files copied" instead of " 0 Files Copied".
    EXPECT_EQ(copySummary(r), "No files copied");
}

TEST(Backup, ARefusedWriteIsExplained) {
    // A permission failure is turned into advice, while other reasons are passed through as given.
    EXPECT_EQ(copyErrorText("Permission denied"),
              "Write Protected Disk or you are not saving to a different drive or directory.");
    EXPECT_EQ(copyErrorText("No space left on device"), "No space left on device");
}

TEST(Backup, CopyingAFolderOntoItselfIsRefused) {
    test::TempFolder root;
    fs::path league = sixFileLeague(root.path(), true);
    for (CopyDirection d : {CopyDirection::Backup, CopyDirection::Restore}) {
        // league/../League names the same folder in another spelling, so the refusal compares the
        // folders themselves, not the path strings. Both directions are refused before anything is
        // written.
        CopyResult r = CopyFiles(league, league / ".." / "League", d, listBackupFiles(league), {});
        EXPECT_EQ(r.copied, 0);
        EXPECT_EQ(copySummary(r), SameFolderRefusal);
    }
    EXPECT_EQ(get(league / "Constant.Tvk"), "bytes of Constant.Tvk");
}

TEST(Backup, RestoreReplacesFilesOfTheSameNameInAnyCase) {
    test::TempFolder root;
    fs::path backup = sixFileLeague(root.path(), true);
    fs::path league = root.path() / "Restored";
    put(league, "CONSTANT.TVK", "old constants");
    put(league, "02Sep12.Tvl", "a week the backup does not have");
    put(league, "rtprintini.ini", "old settings");

    std::vector<std::string> names = listBackupFiles(backup);
    names.push_back(PrintSettingsFileName);
    // Only names already in the league are reported, in the league's own spelling. The week the
    // backup lacks is not among them.
    EXPECT_EQ(restoreWouldReplace(league, names),
              (std::vector<std::string>{"CONSTANT.TVK", "rtprintini.ini"}));

    // The league folder is the first argument in both directions; Restore copies from the second
    // argument into it.
    CopyResult r = CopyFiles(league, backup, CopyDirection::Restore, listBackupFiles(backup), {});
    EXPECT_EQ(r.copied, 7);
    EXPECT_EQ(get(league / "CONSTANT.TVK"), "bytes of Constant.Tvk");
    EXPECT_EQ(get(league / "rtprintini.ini"), "settings");
    EXPECT_EQ(get(league / "02Sep12.Tvl"), "a week the backup does not have");
    // The five new files, the replaced CONSTANT.TVK and the kept 02Sep12.Tvl make 7. There is no
    // second constants file beside the old one.
    EXPECT_EQ(listBackupFiles(league).size(), 7u);
}

TEST(Backup, RestoreIntoAnEmptyLeague) {
    test::TempFolder root;
    fs::path backup = sixFileLeague(root.path(), false);
    fs::path league = root.path() / "New";
    fs::create_directories(league);
    EXPECT_TRUE(restoreWouldReplace(league, listBackupFiles(backup)).empty());
    CopyResult r =
        CopyFiles(league, backup, CopyDirection::Restore, {"00Start.Tvl", "Constant.Tvk"}, {});
    EXPECT_EQ(r.copied, 2);
    EXPECT_EQ(listBackupFiles(league), (std::vector<std::string>{"00Start.Tvl", "Constant.Tvk"}));
}

// A backup may leave a file out; the copy kept before week files are rewritten may not, so its
// question has no Ignore. Retry is the default of both, and the file is named under the reason.
TEST(Backup, TheCopyErrorQuestionOffersIgnoreOnlyWhereAFileMayBeLeftOut) {
    struct Case {
        const char* what;
        AbortRetryButtons buttons;
        Answer answer;
        CopyErrorChoice expected;
        const char* kind;
    };
    using B = AbortRetryButtons;
    using C = CopyErrorChoice;
    const Case cases[] = {
        {"backup, Retry", B::AbortRetryIgnore, Answer::Retry, C::Retry, "abortRetryIgnore"},
        {"backup, Ignore", B::AbortRetryIgnore, Answer::Ignore, C::Ignore, "abortRetryIgnore"},
        {"backup, Abort", B::AbortRetryIgnore, Answer::Abort, C::Abort, "abortRetryIgnore"},
        {"rewrite, Retry", B::AbortRetry, Answer::Retry, C::Retry, "abortRetry"},
        {"rewrite, Abort", B::AbortRetry, Answer::Abort, C::Abort, "abortRetry"},
    };
    for (const Case& c : cases) {
        test::ScriptedPrompter prompter;
        prompter.answer(c.answer);
        // The title and buttons come from the caller. Rewriting week files passes AbortRetry, so
        // the prompt kind follows the buttons.
        const CopyErrorHandler handler = copyErrorQuestion(prompter, "Makeup Games", c.buttons);
        EXPECT_EQ(handler("01Sep05.Tvl", "No space left on device"), c.expected) << c.what;
        ASSERT_EQ(prompter.shown().size(), 1u) << c.what;
        const auto& asked = prompter.shown()[0];
        EXPECT_EQ(asked.kind, c.kind) << c.what;
        EXPECT_EQ(asked.title, "Makeup Games") << c.what;
        // The text is the reason, a blank line, then the file name.
        EXPECT_EQ(asked.text, "No space left on device\n\n01Sep05.Tvl") << c.what;
        EXPECT_EQ(asked.defaultAnswer, Answer::Retry) << c.what;
    }
}
