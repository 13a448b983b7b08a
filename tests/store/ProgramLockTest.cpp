/*
 * Tests the lock that lets one program at a time write to a program folder. Taking it writes
 * ".Tolvane.lock" with the process number, program name and host on separate lines, and a second
 * taker gets Held with those details. A lock file is taken over when it names an ended process or
 * a reused process number, or when it is old and names no readable holder. It is kept when it
 * names another host or a live holder. lockForWriting returns the holder only when the writer must
 * stop, so an empty result means go on, including when the folder cannot take a lock file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

#include "store/LeagueFolder.h"
#include "store/ProgramLock.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"

using namespace tolvane;

namespace {

std::string thisHost() {
    char name[256] = {};
    // The zeroed buffer and the size minus one keep a terminating NUL even when the name is cut.
    gethostname(name, sizeof name - 1);
    return name;
}

std::string thisProgram() {
    // Reads the running binary's name, which the lock records and reports; /proc/self/exe exists
    // only on Linux.
    return fs::read_symlink("/proc/self/exe").filename().string();
}

// A process number that was used and has ended.
pid_t endedProcess() {
    // The child leaves with _exit, so it runs none of the test framework's exit handlers. waitpid
    // reaps it, so the number returned is that of a process that has ended.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// Sets the handover variable for the life of the object.
struct HandoverVariable {
    explicit HandoverVariable(const std::string& value) {
        setenv(LockHandoverVariable, value.c_str(), 1);
    }
    // Unsetting the variable in the destructor keeps it from reaching later tests.
    ~HandoverVariable() { unsetenv(LockHandoverVariable); }
};

} // namespace

TEST(ProgramLock, ASecondHolderIsRefusedAndToldWhoHoldsIt) {
    test::TempFolder programDir;
    ProgramLock window, cli;
    ASSERT_EQ(window.take(programDir.path()), ProgramLock::Result::Taken);
    EXPECT_TRUE(fs::exists(programDir.path() / ".Tolvane.lock"));

    // Two lock objects in one process still exclude each other: the second is refused and names
    // this very process as the holder.
    EXPECT_EQ(cli.take(programDir.path()), ProgramLock::Result::Held);
    EXPECT_FALSE(cli.held());
    EXPECT_EQ(cli.holder().pid, getpid());
    EXPECT_EQ(cli.holder().program, thisProgram());
    EXPECT_EQ(cli.holder().host, thisHost());
    EXPECT_EQ(describeHolder(cli.holder()),
              thisProgram() + ", process " + std::to_string(getpid()) + " on host " + thisHost());
    const auto refused = lockForWriting(cli, programDir.path());
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->pid, getpid());

    // Released, the lock file is gone and the next writer takes it.
    window.release();
    EXPECT_FALSE(fs::exists(programDir.path() / ".Tolvane.lock"));
    EXPECT_FALSE(lockForWriting(cli, programDir.path()));
    EXPECT_TRUE(cli.held());
    // Once cli holds the lock, window is refused like any other second taker.
    EXPECT_EQ(window.take(programDir.path()), ProgramLock::Result::Held);
}

TEST(ProgramLock, TheLockOfAProcessThatEndedWithoutReleasingItIsTakenOver) {
    test::TempFolder programDir;
    // The child takes the lock through the same code and ends as a crash would, holding it.
    const pid_t child = fork();
    if (child == 0) {
        ProgramLock lock;
        // Exit status 0 tells the parent that the take succeeded in the child.
        _exit(lock.take(programDir.path()) == ProgramLock::Result::Taken ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const fs::path file = programDir.path() / ".Tolvane.lock";
    // The first line of the lock file is the holder's process number followed by a newline.
    ASSERT_EQ(readWholeFile(file)->substr(0, std::to_string(child).size() + 1),
              std::to_string(child) + "\n");

    ProgramLock lock;
    EXPECT_EQ(lock.take(programDir.path()), ProgramLock::Result::Taken);
    // After the takeover, the file names this process instead of the child.
    EXPECT_EQ(readWholeFile(file)->substr(0, std::to_string(getpid()).size() + 1),
              std::to_string(getpid()) + "\n");
}

// Lock files left by others, judged by what they name and how old they are.
TEST(ProgramLock, WhichLeftOverLocksAreStale) {
    const std::string host = thisHost(), me = std::to_string(getpid());
    const std::string ended = std::to_string(endedProcess());
    struct Case {
        const char* what;
        std::string text;
        int ageSeconds;
        ProgramLock::Result expected;
    };
    // The "its number now runs another program" case relies on the test binary not being named
    // "tolvane": the number is live but the program differs, so the lock is stale. A named live
    // holder on this host is kept even when an hour old; age decides only for files that name
    // nobody.
    const Case cases[] = {
        {"an ended process", ended + "\ntolvane\n" + host + "\n", 0, ProgramLock::Result::Taken},
        {"its number now runs another program", me + "\ntolvane\n" + host + "\n", 0,
         ProgramLock::Result::Taken},
        {"a live process", me + "\n" + thisProgram() + "\n" + host + "\n", 3600,
         ProgramLock::Result::Held},
        // Whether a process on another host still runs cannot be told: never taken over.
        {"another host", ended + "\ntolvane\nsomewhere-else\n", 3600, ProgramLock::Result::Held},
        // A lock file that names nobody is in the making while young, stale when old.
        {"empty and young", "", 0, ProgramLock::Result::Held},
        {"empty and old", "", 60, ProgramLock::Result::Taken},
        {"unreadable and old", "not a number\n", 60, ProgramLock::Result::Taken},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        test::TempFolder programDir;
        const fs::path file = programDir.path() / ".Tolvane.lock";
        test::mustWrite(writeFileAtomic(file, k.text));
        // Backdates the file so the age rules see it as ageSeconds old.
        fs::last_write_time(file,
                            fs::file_time_type::clock::now() - std::chrono::seconds(k.ageSeconds));
        ProgramLock lock;
        EXPECT_EQ(lock.take(programDir.path()), k.expected);
        if (k.expected == ProgramLock::Result::Held) {
            // A refused take must leave the other holder's lock file byte for byte as it was.
            EXPECT_EQ(readWholeFile(file), k.text);
        }
    }
}

TEST(ProgramLock, AHolderHandsItsLockOnlyToTheProgramItStarts) {
    test::TempFolder programDir;
    ProgramLock window, upvane;
    ASSERT_EQ(window.take(programDir.path()), ProgramLock::Result::Taken);
    {
        HandoverVariable handedOver(std::to_string(getpid()));
        // The third argument says whether this writer accepts a handover. With the variable naming
        // the current holder, an accepting writer gets no holder back and may go on.
        EXPECT_FALSE(lockForWriting(upvane, programDir.path(), true));
        // Only a writer that accepts the handover takes it so.
        EXPECT_TRUE(lockForWriting(upvane, programDir.path(), false));
    }
    {
        HandoverVariable otherHolder(std::to_string(endedProcess()));
        // A variable naming a process other than the holder gives no handover, and neither does
        // the absence of the variable below.
        EXPECT_TRUE(lockForWriting(upvane, programDir.path(), true));
    }
    EXPECT_TRUE(lockForWriting(upvane, programDir.path(), true));
}

TEST(ProgramLock, AFolderThatCannotHoldALockFileLetsTheWriterGoOn) {
    test::TempFolder programDir;
    ProgramLock lock;
    // The folder does not exist, so no lock file can be made, and error() then carries a reason.
    EXPECT_EQ(lock.take(programDir.path() / "missing"), ProgramLock::Result::Unavailable);
    EXPECT_NE(lock.error(), "");
    // Unavailable does not stop writing: lockForWriting returns no holder.
    EXPECT_FALSE(lockForWriting(lock, programDir.path() / "missing"));
}

TEST(ProgramLock, TheProgramFolderOfALeagueIsItsParent) {
    // The parent is taken after dropping a trailing separator and "." parts, and a bare relative
    // name resolves against the current folder.
    EXPECT_EQ(programFolderOf("/home/sec/Tolvane/Thursday"), fs::path("/home/sec/Tolvane"));
    EXPECT_EQ(programFolderOf("/home/sec/Tolvane/Thursday/"), fs::path("/home/sec/Tolvane"));
    EXPECT_EQ(programFolderOf("/home/sec/Tolvane/./Thursday"), fs::path("/home/sec/Tolvane"));
    EXPECT_EQ(programFolderOf("Thursday"), fs::current_path());
}
