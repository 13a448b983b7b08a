#include "store/ProgramLock.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvane {

namespace {

// A lock file that names nobody (its maker ended between making and writing it) and that nobody
// holds is stale once it is this old; a younger one may be in the making.
constexpr std::time_t UnwrittenLockSeconds = 10;

std::string hostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

// The file name of the program a process runs, as the system shows it; empty when that cannot
// be read (the process has ended or belongs to someone else).
std::string processName(long long pid) {
    char target[4096];
    const std::string link = "/proc/" + std::to_string(pid) + "/exe";
    const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
    if (n <= 0) return {};
    std::string path(target, static_cast<std::size_t>(n));
    // A program replaced on disk while it runs is shown with this mark.
    constexpr std::string_view deleted = " (deleted)";
    if (path.ends_with(deleted)) path.resize(path.size() - deleted.size());
    return fs::path(path).filename().string();
}

std::string ownProgramName() {
    std::string name = processName(::getpid());
    return name.empty() ? std::string(program_invocation_short_name) : name;
}

std::optional<LockHolder> parseHolder(std::string_view text) {
    auto nextLine = [&text]() {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        return std::string(line);
    };
    const std::string pidLine = nextLine();
    LockHolder holder;
    const auto [end, ec] =
        std::from_chars(pidLine.data(), pidLine.data() + pidLine.size(), holder.pid);
    if (ec != std::errc() || end != pidLine.data() + pidLine.size() || holder.pid <= 0)
        return std::nullopt;
    holder.program = nextLine();
    holder.host = nextLine();
    return holder;
}

std::optional<LockHolder> readHolder(int fd) {
    char buf[1024];
    const ssize_t n = ::pread(fd, buf, sizeof buf, 0);
    if (n <= 0) return std::nullopt;
    return parseHolder(std::string_view(buf, static_cast<std::size_t>(n)));
}

bool sameHost(const LockHolder& holder) {
    return holder.host.empty() || holder.host == hostName();
}

// Whether the lock a file names is stale: its holder has ended on this host, or it names nobody
// and is old enough not to be in the making.
bool isStale(const std::optional<LockHolder>& holder, std::time_t ageSeconds) {
    if (!holder) return ageSeconds > UnwrittenLockSeconds;
    if (!sameHost(*holder)) return false;
    if (::kill(static_cast<pid_t>(holder->pid), 0) != 0 && errno == ESRCH) return true;
    // The number lives on, but another program may have it now.
    const std::string running = processName(holder->pid);
    return !running.empty() && !holder->program.empty() && running != holder->program;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

enum class Existing { Removed, Live };

// Looks at the lock file that is in the way; removes it when it is stale. `holder` is what it
// names. Removed also when it vanished meanwhile: either way the caller tries again.
Existing removeIfStale(const fs::path& file, LockHolder& holder) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? Existing::Removed : Existing::Live;
    auto judge = [&]() {
        struct stat st {};
        if (::fstat(fd, &st) != 0) return false;
        const std::optional<LockHolder> named = readHolder(fd);
        holder = named.value_or(LockHolder{});
        return isStale(named, std::time(nullptr) - st.st_mtime);
    };
    // A live holder keeps its file locked; only the file judged stale is removed, and only while
    // this process holds it, so two processes cannot both take over the same stale lock.
    bool removed = false;
    if (judge() && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && judge()) {
        struct stat mine {
        }, named{};
        if (::fstat(fd, &mine) == 0 && ::stat(file.c_str(), &named) == 0 && sameFile(mine, named))
            removed = ::unlink(file.c_str()) == 0;
        else
            removed = true; // another lock stands there now: look at that one
    }
    ::close(fd);
    return removed ? Existing::Removed : Existing::Live;
}

bool writeAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::string describeHolder(const LockHolder& holder) {
    if (holder.pid <= 0) return "another program (its lock file names no process)";
    std::string text = holder.program.empty() ? std::string() : holder.program + ", ";
    text += "process " + std::to_string(holder.pid);
    if (!holder.host.empty()) text += " on host " + holder.host;
    return text;
}

fs::path programFolderOf(const fs::path& leagueFolder) {
    std::error_code ec;
    fs::path folder = fs::absolute(leagueFolder, ec).lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();
    return folder.parent_path();
}

bool lockHandedOver(const LockHolder& holder) {
    const char* value = std::getenv(LockHandoverVariable);
    if (!value || holder.pid <= 0) return false;
    long long pid = 0;
    const std::string_view text(value);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), pid);
    return ec == std::errc() && end == text.data() + text.size() && pid == holder.pid &&
           sameHost(holder);
}

ProgramLock::~ProgramLock() {
    release();
}

ProgramLock::Result ProgramLock::take(const fs::path& programDir) {
    release();
    m_holder = {};
    m_error.clear();
    m_file = programDir / FileName;
    // A stale lock removed by this process may be taken by another first; a few rounds settle it.
    for (int round = 0; round < 4; ++round) {
        const int fd = ::open(m_file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX | LOCK_NB); // the file is new: nobody else holds it
            const std::string text =
                std::to_string(::getpid()) + "\n" + ownProgramName() + "\n" + hostName() + "\n";
            if (!writeAll(fd, text) || ::fsync(fd) != 0) {
                m_error = std::strerror(errno);
                ::unlink(m_file.c_str());
                ::close(fd);
                return Result::Unavailable;
            }
            m_fd = fd;
            return Result::Taken;
        }
        if (errno != EEXIST) {
            m_error = std::strerror(errno);
            return Result::Unavailable;
        }
        if (removeIfStale(m_file, m_holder) == Existing::Live) return Result::Held;
    }
    return Result::Held;
}

void ProgramLock::release() {
    if (m_fd < 0) return;
    // The file is removed only while it is still this lock's own.
    struct stat mine {
    }, named{};
    if (::fstat(m_fd, &mine) == 0 && ::stat(m_file.c_str(), &named) == 0 && sameFile(mine, named))
        ::unlink(m_file.c_str());
    ::close(m_fd);
    m_fd = -1;
}

std::optional<LockHolder> lockForWriting(ProgramLock& lock, const fs::path& programDir,
                                         bool acceptHandover) {
    switch (lock.take(programDir)) {
    case ProgramLock::Result::Taken:
    case ProgramLock::Result::Unavailable:
        return std::nullopt;
    case ProgramLock::Result::Held:
        break;
    }
    if (acceptHandover && lockHandedOver(lock.holder())) return std::nullopt;
    return lock.holder();
}

} // namespace tolvane
