#pragma once
// One writer at a time in a program folder (the folder that holds the league folders). Tolvane's
// window holds the lock file ".Tolvane.lock" of its program folder while it runs; tolvane-cli's
// writing commands and Upvane writing into an existing league take the same lock for as long as
// they write, so that none of them saves over a league another one has open.
//
// The lock file is made exclusively and names its holder, one item a line: the process number,
// the program's file name and the host (the layout of Qt's lock files, which the window used
// before, so either recognises the other's lock). The holder also keeps an advisory lock on the
// open file. A lock whose holder has ended (same host, process gone or its number now used by
// another program) is stale and taken over; a lock from another host is never taken over, because
// whether its holder still runs cannot be told from here.

#include <filesystem>
#include <optional>
#include <string>

namespace tolvane {

namespace fs = std::filesystem;

struct LockHolder {
    long long pid = 0;
    std::string program; // the holder's program file name, as it recorded it
    std::string host;
};

// "tolvane, process 4242 on host bowling-pc"; the parts the lock file did not hold are left out.
std::string describeHolder(const LockHolder& holder);

// The program folder a league folder belongs to: its parent ("League/" and "League" alike).
fs::path programFolderOf(const fs::path& leagueFolder);

// The environment variable by which the lock's holder hands it to a program it starts for one
// job (Tolvane starting Upvane for the league it has closed): the holder's process number.
inline constexpr const char* LockHandoverVariable = "TOLVANE_LOCK_HOLDER";

// True when this process was started by `holder` with the lock handed over (see above).
bool lockHandedOver(const LockHolder& holder);

class ProgramLock {
public:
    static constexpr const char* FileName = ".Tolvane.lock";

    enum class Result {
        Taken,      // this object holds the lock
        Held,       // another live holder has it; holder() names it
        Unavailable // no lock file can be made there (a read-only folder); error() says why
    };

    ProgramLock() = default;
    ~ProgramLock();
    ProgramLock(const ProgramLock&) = delete;
    ProgramLock& operator=(const ProgramLock&) = delete;

    // Tries once, without waiting, to take the lock of `programDir`.
    Result take(const fs::path& programDir);
    // Gives the lock up (also done when the object ends).
    void release();

    bool held() const { return m_fd >= 0; }
    // The other holder after Held; empty parts when its lock file could not be read.
    const LockHolder& holder() const { return m_holder; }
    const std::string& error() const { return m_error; }

private:
    int m_fd = -1;
    fs::path m_file;
    LockHolder m_holder;
    std::string m_error;
};

// A writer outside the window: takes the lock of `programDir` into `lock`. Nothing when it may
// write: the lock is taken, or handed over when `acceptHandover`, or no lock file can be made
// there (the window then runs unlocked too). Otherwise the holder that stands in the way.
std::optional<LockHolder> lockForWriting(ProgramLock& lock, const fs::path& programDir,
                                         bool acceptHandover = false);

} // namespace tolvane
