/*
 * Reads and writes numbered fixed-size records with a new file descriptor each call, streams whole
 * files through a reused block buffer, and keeps the old bytes, existence and length of files so
 * RecordUndo can restore them; remember must run before each write it covers.
 */
#include "store/RecordFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvane {

// Whole records only: a 300-byte file of 128-byte records counts 2; a missing or unreadable file
// counts 0.
int RawRecordFile::count() const {
    std::error_code ec;
    auto bytes = fs::file_size(m_path, ec);
    return ec ? 0 : static_cast<int>(bytes / m_size);
}

std::optional<std::string> RawRecordFile::read(int recNo) const {
    if (recNo < 1) return std::nullopt;
    int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes(m_size, '\0');
    // Computed in off_t so a large record number times the size cannot overflow int; record 3 of
    // 128 bytes starts at 256.
    off_t offset = static_cast<off_t>(recNo - 1) * static_cast<off_t>(m_size);
    ssize_t n = ::pread(fd, bytes.data(), m_size, offset);
    ::close(fd);
    // A short read means the record is past the end or torn, so nothing.
    if (n != static_cast<ssize_t>(m_size)) return std::nullopt;
    return bytes;
}

std::string RawRecordFile::write(int recNo, std::string_view bytes) const {
    if (recNo < 1 || recNo > MaxRecNo)
        return "record number " + std::to_string(recNo) + " is not a record";
    int fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    off_t offset = static_cast<off_t>(recNo - 1) * static_cast<off_t>(m_size);
    ssize_t n = ::pwrite(fd, bytes.data(), m_size, offset);
    std::string reason = n == static_cast<ssize_t>(m_size) ? "" : std::strerror(errno);
    if (::close(fd) != 0 && reason.empty()) reason = std::strerror(errno);
    return reason;
}

bool RawRecordFile::forEach(const Visitor& visit) const {
    int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // 128 records a block: some 48 KB for the people file, small enough to be reused by the
    // allocator from one call to the next.
    std::vector<std::uint8_t> block(m_size * 128);
    int recNo = 0;
    for (;;) {
        std::size_t got = 0;
        // read may return fewer bytes than asked, so the block keeps filling until it is full or
        // the file ends.
        while (got < block.size()) {
            ssize_t n = ::read(fd, block.data() + got, block.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                ::close(fd);
                return false;
            }
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        // With a final block of 300 bytes and 128-byte records, records at 0 and 128 are visited
        // and the last 44 bytes are not.
        for (std::size_t at = 0; at + m_size <= got; at += m_size)
            visit(++recNo, std::span<const std::uint8_t>(block.data() + at, m_size));
        if (got < block.size()) break; // the end of the file; a torn last record is left out
    }
    ::close(fd);
    return true;
}

void RecordUndo::remember(const fs::path& path, std::size_t recordSize, int recNo) {
    // Only the first call per record counts, so the bytes kept are those from before the first
    // write.
    for (const Record& r : m_records)
        if (r.path == path && r.recNo == recNo) return;
    if (std::none_of(m_files.begin(), m_files.end(),
                     [&](const File& f) { return f.path == path; })) {
        File file{path, false, std::nullopt};
        std::error_code ec;
        // When existence cannot be checked the file is taken as existing, so undo never removes
        // it.
        file.existed = fs::exists(path, ec) || ec;
        if (const std::uintmax_t size = fs::file_size(path, ec); !ec) file.size = size;
        m_files.push_back(std::move(file));
    }
    // Bytes are nothing for a record past the end; undo then leaves it to the truncation below.
    m_records.push_back({path, recordSize, recNo, RawRecordFile(path, recordSize).read(recNo)});
}

std::vector<std::string> RecordUndo::undo() const {
    std::vector<std::string> failed;
    auto fail = [&](const fs::path& path, const std::string& why) {
        failed.push_back(path.filename().string() + " could not be put back as it was (" + why +
                         ")");
    };
    for (auto r = m_records.rbegin(); r != m_records.rend(); ++r) {
        const RawRecordFile file(r->path, r->recordSize);
        // A record the failed write did not reach holds its old bytes already.
        if (!r->bytes || file.read(r->recNo) == r->bytes) continue;
        if (std::string error = file.write(r->recNo, *r->bytes); !error.empty())
            fail(r->path, error);
    }
    for (const File& f : m_files) {
        std::error_code ec;
        // A file that did not exist is removed; one that existed is only shortened back, never
        // lengthened.
        if (!f.existed) {
            fs::remove(f.path, ec);
        } else if (f.size) {
            std::error_code sized;
            if (const std::uintmax_t now = fs::file_size(f.path, sized); !sized && now > *f.size)
                fs::resize_file(f.path, *f.size, ec);
        }
        if (ec) fail(f.path, ec.message());
    }
    return failed;
}

} // namespace tolvane
