#pragma once
// A random-access file of fixed-length records, numbered from 1. Each call opens the file, does
// one read or write and closes it again, so what is on disk is always current for the next reader.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "store/LeagueFolder.h"

namespace tolvane {

// Record numbers are 16-bit Integers: 1..MaxRecNo are the records a file can hold.
inline constexpr int MaxRecNo = 32767;

class RawRecordFile {
public:
    RawRecordFile(fs::path path, std::size_t recordSize)
        : m_path(std::move(path)), m_size(recordSize) {}

    const fs::path& path() const { return m_path; }
    // Whole records in the file (a torn last record is not counted).
    int count() const;
    // The record's bytes; nothing for a number below 1 or past the end of the file.
    std::optional<std::string> read(int recNo) const;
    // Writes one record in place; a record past the end extends the file with zero bytes.
    // A number outside 1..MaxRecNo is refused. Returns an empty string on success, else the
    // reason.
    [[nodiscard]] std::string write(int recNo, std::string_view bytes) const;
    // Calls visit with each whole record in file order, reading the file a block of records at a
    // time, so a large file costs neither a string per record nor one the size of the file.
    // False when the file cannot be read.
    using Visitor = std::function<void(int recNo, std::span<const std::uint8_t> bytes)>;
    bool forEach(const Visitor& visit) const;

private:
    fs::path m_path;
    std::size_t m_size;
};

// What records held before a change of several of them, so that a change that fails part-way
// can be taken back: the old records are written back in place, which needs no new disk space,
// and a file the change made longer is cut back to its old length (one it created is removed).
class RecordUndo {
public:
    // Call before writing record `recNo` of the file at `path`; the first call for a record keeps
    // what it held before the change.
    void remember(const fs::path& path, std::size_t recordSize, int recNo);
    // Puts back what was remembered, newest first. Returns what could not be put back, each
    // naming its file; empty when the files are as they were.
    std::vector<std::string> undo() const;

private:
    struct Record {
        fs::path path;
        std::size_t recordSize = 0;
        int recNo = 0;
        std::optional<std::string> bytes; // nothing: the record was past the end of the file
    };
    struct File {
        fs::path path;
        bool existed = false;
        std::optional<std::uintmax_t> size; // nothing when it could not be told
    };
    std::vector<Record> m_records;
    std::vector<File> m_files;
};

template <class Rec> class RecordFile {
public:
    explicit RecordFile(fs::path path) : m_raw(std::move(path), Rec::Size) {}

    const fs::path& path() const { return m_raw.path(); }
    int count() const { return m_raw.count(); }
    std::optional<Rec> read(int recNo) const {
        auto bytes = m_raw.read(recNo);
        if (!bytes) return std::nullopt;
        return fromBytes(*bytes);
    }
    [[nodiscard]] std::string write(int recNo, const Rec& rec) const {
        return m_raw.write(
            recNo, std::string_view(reinterpret_cast<const char*>(rec.bytes().data()), Rec::Size));
    }
    // Calls visit(recNo, record) for each whole record; false when the file cannot be read.
    template <class Visit> bool forEach(Visit&& visit) const {
        Rec rec;
        return m_raw.forEach([&](int recNo, std::span<const std::uint8_t> bytes) {
            rec.assign(bytes);
            visit(recNo, static_cast<const Rec&>(rec));
        });
    }
    // Record i of the result is record i + 1 of the file.
    std::optional<std::vector<Rec>> readAll() const {
        std::vector<Rec> out;
        out.reserve(static_cast<std::size_t>(count()));
        if (!forEach([&](int, const Rec& rec) { out.push_back(rec); })) return std::nullopt;
        return out;
    }
    static std::string toBytes(const std::vector<Rec>& records) {
        std::string out;
        for (const Rec& r : records)
            out.append(reinterpret_cast<const char*>(r.bytes().data()), Rec::Size);
        return out;
    }

private:
    static Rec fromBytes(const std::string& bytes) {
        Rec rec;
        rec.assign(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        return rec;
    }
    RawRecordFile m_raw;
};

} // namespace tolvane
