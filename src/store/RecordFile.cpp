#include "store/RecordFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvane {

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
    off_t offset = static_cast<off_t>(recNo - 1) * static_cast<off_t>(m_size);
    ssize_t n = ::pread(fd, bytes.data(), m_size, offset);
    ::close(fd);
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

std::optional<std::vector<std::string>> RawRecordFile::readAll() const {
    auto bytes = readWholeFile(m_path);
    if (!bytes) return std::nullopt;
    std::vector<std::string> out;
    out.reserve(bytes->size() / m_size);
    for (std::size_t at = 0; at + m_size <= bytes->size(); at += m_size)
        out.push_back(bytes->substr(at, m_size));
    return out;
}

} // namespace tolvane
