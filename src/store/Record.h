/*
 * Holds a record as N raw bytes and reads or writes its fields at fixed offsets; a record type
 * derives from FixedRecord and expands its field list twice, through TOLVANE_FIELD_ACCESSOR for
 * named getters and setters and through TOLVANE_FIELD_INFO for a name-to-offset table that
 * findField searches.
 */
#pragma once
// Fixed-length records kept as their raw bytes. Typed accessors read and write fields in place
// (16-bit Integers and 32-bit Singles little-endian, blank-padded single-byte text), so bytes that
// no field names (reserved space) survive every read-modify-write unchanged.

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/Text.h"

namespace tolvane {

// Bytes fields get no accessors; their bytes are reached only through bytes().
enum class FieldType { Integer, Single, Text, Bytes };

struct FieldInfo {
    const char* name;
    int offset;
    int width;
    FieldType type;
};

// Callers keep offset + width within N: the accessors index m_bytes without checking.
template <std::size_t N> class FixedRecord {
public:
    static constexpr std::size_t Size = N;

    // Zero-filled, so a new record's reserved bytes are 0.
    FixedRecord() { m_bytes.fill(0); }

    const std::array<std::uint8_t, N>& bytes() const { return m_bytes; }
    std::array<std::uint8_t, N>& bytes() { return m_bytes; }
    // Only a span of exactly N bytes converts; 127 bytes for a 128-byte record give nothing.
    static std::optional<std::array<std::uint8_t, N>> fromSpan(std::span<const std::uint8_t> raw) {
        if (raw.size() != N) return std::nullopt;
        std::array<std::uint8_t, N> out;
        std::memcpy(out.data(), raw.data(), N);
        return out;
    }
    // Copies at most N bytes; a shorter span overwrites only its length, so 100 bytes into a
    // 128-byte record leave bytes 100..127 as they were.
    void assign(std::span<const std::uint8_t> raw) {
        std::memcpy(m_bytes.data(), raw.data(), std::min(raw.size(), N));
    }

    // Low byte first: bytes 34 12 (hex) give 0x1234 = 4660, and FF FF gives -1.
    std::int16_t getInt(int offset) const {
        return static_cast<std::int16_t>(m_bytes[offset] | (m_bytes[offset + 1] << 8));
    }
    void setInt(int offset, std::int16_t v) {
        auto u = static_cast<std::uint16_t>(v);
        m_bytes[offset] = static_cast<std::uint8_t>(u & 0xff);
        m_bytes[offset + 1] = static_cast<std::uint8_t>(u >> 8);
    }
    // The loop puts the byte at `offset` lowest in u, so 1.0f stored as 00 00 80 3F is read back
    // as 1.0.
    float getSingle(int offset) const {
        std::uint32_t u = 0;
        for (int i = 3; i >= 0; --i)
            u = (u << 8) | m_bytes[offset + i];
        float v;
        std::memcpy(&v, &u, 4);
        return v;
    }
    void setSingle(int offset, float v) {
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        for (int i = 0; i < 4; ++i)
            m_bytes[offset + i] = static_cast<std::uint8_t>(u >> (8 * i));
    }
    // The field's bytes exactly as stored (blanks kept).
    std::string rawText(int offset, int width) const {
        return std::string(reinterpret_cast<const char*>(m_bytes.data() + offset), width);
    }
    // The field's text as shown: cut at the first NUL, blanks trimmed.
    std::string getText(int offset, int width) const { return TrimName(rawText(offset, width)); }
    // Exactly `width` bytes of padField's result are copied, so the write stays inside the field's
    // span.
    void setText(int offset, int width, std::string_view v) {
        std::string padded = padField(v, width);
        std::memcpy(m_bytes.data() + offset, padded.data(), width);
    }

    // Compares every byte, reserved space included.
    bool operator==(const FixedRecord& other) const { return m_bytes == other.m_bytes; }

protected:
    std::array<std::uint8_t, N> m_bytes;
};

// Accessors generated from a field list: X(Name, offset, width, Type).
#define TOLVANE_FIELD_ACCESSOR(name, offset, width, type)                                          \
    TOLVANE_FIELD_ACCESSOR_##type(name, offset, width)
// The width argument is unused for Integer and Single, whose sizes are fixed at 2 and 4 bytes;
// X(RtCopies, 56, 2, Integer) yields RtCopies() and setRtCopies(int16).
#define TOLVANE_FIELD_ACCESSOR_Integer(name, offset, width)                                        \
    std::int16_t name() const {                                                                    \
        return getInt(offset);                                                                     \
    }                                                                                              \
    void set##name(std::int16_t v) {                                                               \
        setInt(offset, v);                                                                         \
    }
#define TOLVANE_FIELD_ACCESSOR_Single(name, offset, width)                                         \
    float name() const {                                                                           \
        return getSingle(offset);                                                                  \
    }                                                                                              \
    void set##name(float v) {                                                                      \
        setSingle(offset, v);                                                                      \
    }
// The getter returns the trimmed text, the setter pads to width through setText.
#define TOLVANE_FIELD_ACCESSOR_Text(name, offset, width)                                           \
    std::string name() const {                                                                     \
        return getText(offset, width);                                                             \
    }                                                                                              \
    void set##name(std::string_view v) {                                                           \
        setText(offset, width, v);                                                                 \
    }
#define TOLVANE_FIELD_ACCESSOR_Bytes(name, offset, width)
// Each entry ends with a comma so a whole field list expands straight into an array initializer;
// #name turns the field name into its string.
#define TOLVANE_FIELD_INFO(name, offset, width, type)                                              \
    FieldInfo{#name, offset, width, FieldType::type},

// Looks a field up by name in a table; nullptr when unknown.
const FieldInfo* findField(std::span<const FieldInfo> table, std::string_view name);

} // namespace tolvane
