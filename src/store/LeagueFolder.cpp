/*
 * Wraps POSIX and std::filesystem calls for the league and program folders: name lookup without
 * regard to case, whole-file reads, atomic replacing writes, sorted listings of week files and
 * league folders, and small name helpers. A lookup tries the exact name first and scans the folder
 * only when that name is missing. Filesystem errors come through error_code and end a scan quietly
 * instead of throwing. Reads report failure as an empty optional, writes as a reason text.
 */
#include "store/LeagueFolder.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "store/Text.h"

namespace tolvane {

fs::path findInFolder(const fs::path& folder, std::string_view name) {
    std::error_code ec;
    fs::path exact = folder / std::string(name);
    if (fs::exists(exact, ec)) return exact;
    // A folder that cannot be listed, or an error on any entry, ends the scan without an
    // exception.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (equalsIgnoreCase(it->path().filename().string(), name)) return it->path();
    }
    // With no match the exact path is returned, so a caller that writes creates the file under the
    // name it asked for.
    return exact;
}

bool existsInFolder(const fs::path& folder, std::string_view name) {
    std::error_code ec;
    return fs::exists(findInFolder(folder, name), ec);
}

std::optional<std::string> readWholeFile(const fs::path& path) {
    // One read into a string of the file's size (a load reads the week and the people, some
    // hundred kilobytes each); a file that grows meanwhile is read on to its end.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // On POSIX a directory can be opened read-only, so it is refused here explicitly.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // A reported size of zero or less starts with an empty string; the read-on loop below then
    // takes whatever the file yields.
    std::string out(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0, '\0');
    // Reads into buf until it is full or the file ends; the count read, or nothing on an error.
    auto readInto = [fd](char* buf, std::size_t size) -> std::optional<std::size_t> {
        std::size_t got = 0;
        while (got < size) {
            ssize_t n = ::read(fd, buf + got, size - got);
            // An interrupted read is retried and is not treated as an error.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return std::nullopt;
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        return got;
    };
    std::optional<std::size_t> got = readInto(out.data(), out.size());
    // A file that grew after its size was taken is read on to its end through a small buffer,
    // so the usual case never copies the whole file into a larger string.
    if (got && *got == out.size()) {
        // Only a first read that filled the string can mean the file grew; a shorter one has
        // already reached the end.
        char more[4096];
        for (;;) {
            std::optional<std::size_t> extra = readInto(more, sizeof more);
            if (!extra) {
                got.reset();
                break;
            }
            out.append(more, *extra);
            *got += *extra;
            // A buffer that was not filled means the end of the file was reached.
            if (*extra < sizeof more) break;
        }
    }
    ::close(fd);
    if (!got) return std::nullopt;
    // Cuts the string to what was actually read, in case the file shrank after its size was taken.
    out.resize(*got);
    return out;
}

std::string writeFileAtomic(const fs::path& path, std::string_view bytes) {
    // One generator per thread, seeded once, so writers on different threads are unlikely to pick
    // the same temporary name.
    static thread_local std::mt19937 random{std::random_device{}()};
    fs::path temp = path;
    // For example, Constant.Tvk is first written as Constant.Tvk.tmp482913 in the same folder,
    // which keeps the later rename on one file system.
    temp += ".tmp" + std::to_string(random() % 1000000);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string reason = std::strerror(errno);
            ::close(fd);
            ::unlink(temp.c_str());
            return reason;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // The data is flushed before the rename so the final name never points at data that is not yet
    // on disk; a failing close also counts as a failure.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        std::string reason = std::strerror(errno);
        ::unlink(temp.c_str());
        return reason;
    }
    // rename replaces the target in one step, so readers see either the old file or the new one.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        std::string reason = std::strerror(errno);
        ::unlink(temp.c_str());
        return reason;
    }
    return {};
}

static bool lessIgnoreCase(const std::string& a, const std::string& b) {
    return toUpper(a) < toUpper(b);
}

std::vector<std::string> listWeekFiles(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // At least one character must come before the extension: "x.TVL" qualifies, but ".tvl"
        // alone does not.
        if (name.size() > 4 &&
            equalsIgnoreCase(std::string_view(name).substr(name.size() - 4), ".tvl") &&
            it->is_regular_file(ec))
            names.push_back(name);
    }
    // Sorting on upper-cased copies puts the names in the same order whatever their case.
    std::sort(names.begin(), names.end(), lessIgnoreCase);
    return names;
}

std::vector<std::string> listLeagueFolders(const fs::path& programDir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(programDir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // Hidden folders, whose names start with a dot, are skipped.
        if (it->is_directory(ec) && !name.starts_with(".")) names.push_back(name);
    }
    std::sort(names.begin(), names.end(), lessIgnoreCase);
    return names;
}

std::vector<DuplicateWeek> findDuplicateWeeks(const std::vector<std::string>& weekFiles) {
    std::vector<DuplicateWeek> out;
    // Starting at 1 leaves the season start out. Each neighbouring pair is compared once, so three
    // files that share a prefix give two pairs.
    for (std::size_t i = 1; i + 1 < weekFiles.size(); ++i) {
        // substr takes whatever there is when a name is shorter than two characters.
        if (weekFiles[i].substr(0, 2) == weekFiles[i + 1].substr(0, 2))
            out.push_back({weekFiles[i], weekFiles[i + 1]});
    }
    return out;
}

std::string FolderNameOnly(std::string_view path) {
    // Trailing separators are dropped first, so "a/b/League/" gives "League".
    while (!path.empty() && (path.back() == '\\' || path.back() == '/'))
        path.remove_suffix(1);
    std::size_t sep = path.find_last_of("\\/");
    return std::string(sep == std::string_view::npos ? path : path.substr(sep + 1));
}

std::string datedBackupFolderName(std::string_view what, const std::tm& when) {
    char stamp[80];
    // tm_year counts from 1900 and tm_mon from 0, hence the additions. The zero-padded fixed
    // widths make the names sort by date.
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d%02d%02d", when.tm_year + 1900,
                  when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
    return std::string(what) + " " + stamp;
}

std::string datedBackupFolderName(std::string_view what) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // localtime_r fills a local tm, so no static result is shared between threads.
    localtime_r(&now, &local);
    return datedBackupFolderName(what, local);
}

bool isPlainFileName(std::string_view name) {
    // An embedded NUL would end the name early at the system call, so it is refused as well.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

} // namespace tolvane
