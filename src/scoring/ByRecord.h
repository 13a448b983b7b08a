#pragma once
// Figures kept per record number while a week's lines are walked: a person on two lines (a
// bowler who also subs) keeps one set. Record numbers run from 1 up to a few thousand, so they
// index a flat table; a number outside that range, which only a damaged file holds, is kept
// aside. A record never seen reads as zeros, as one just made does.
#include <cstddef>
#include <map>
#include <vector>

namespace tolvane {

template <class T> class ByRecord {
public:
    // The record's figures, made (zero) when the record is new.
    T& operator[](int rec) {
        if (rec < 0 || rec >= FlatLimit) return m_other[rec];
        const auto i = static_cast<std::size_t>(rec);
        if (i >= m_flat.size()) m_flat.resize(i + 1);
        return m_flat[i];
    }
    // The record's figures, zeros when it has none.
    T get(int rec) const {
        if (rec < 0 || rec >= FlatLimit) {
            const auto found = m_other.find(rec);
            return found == m_other.end() ? T{} : found->second;
        }
        const auto i = static_cast<std::size_t>(rec);
        return i < m_flat.size() ? m_flat[i] : T{};
    }

private:
    // Record numbers are stored as 16-bit integers.
    static constexpr int FlatLimit = 32768;
    std::vector<T> m_flat;
    std::map<int, T> m_other;
};

} // namespace tolvane
