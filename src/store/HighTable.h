#pragma once
// The league's high-score lists: 20 categories of 12 (record number, score) pairs. Categories
// 1..4 are teams, 5..8, 9..12, 13..16 and 17..20 the people of sex codes 1..4; in each group
// scratch game, handicap game, scratch series, handicap series. A negative score hides an entry.

#include <array>
#include <cstdint>

namespace tolvane {

struct HighEntry {
    std::int16_t recNo = 0;
    std::int16_t score = 0;
    bool operator==(const HighEntry&) const = default;
};

class HighTable {
public:
    static constexpr int Categories = 20;
    static constexpr int Ranks = 12;

    // 1-based, as the league speaks of them.
    HighEntry& at(int category, int rank) { return m_entries[category - 1][rank - 1]; }
    const HighEntry& at(int category, int rank) const { return m_entries[category - 1][rank - 1]; }
    void clear() { *this = HighTable{}; }
    bool operator==(const HighTable&) const = default;

private:
    std::array<std::array<HighEntry, Ranks>, Categories> m_entries{};
};

} // namespace tolvane
