#pragma once
// The old editions' week file (".Trl"): a first line with the date bowled and the version, then
// one stream of numbers separated by commas, blanks and line ends (line breaks carry no meaning):
// 35 header numbers, 41 numbers per team, per team position and per sub, then the high-score
// table as 20 categories of 12 (record number, score) pairs. Whatever follows is comment text.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::upvane {

constexpr int OldLineElements = 41;
constexpr int OldHeaderNumbers = 35;
using OldLine = std::array<float, OldLineElements>;

struct OldHighEntry {
    int recNo = 0;
    int score = 0;
};

struct OldWeek {
    std::string DateBowled;  // the first item, at most 10 characters
    std::string VersionText; // the rest of the first line
    float Version = 0;       // its value, a first comma read as the decimal point

    std::array<float, OldHeaderNumbers + 1> Header{}; // old positions 1..35; [0] unused
    int numTeams() const { return static_cast<int>(Header[1]); }
    int positions() const { return static_cast<int>(Header[2]); }
    int numSubs() const { return static_cast<int>(Header[3]); }

    std::vector<OldLine> Teams;   // [t - 1] for team t
    std::vector<OldLine> Bowlers; // [(t - 1) * positions() + (p - 1)] for team t, position p
    std::vector<OldLine> Subs;    // [s - 1] for sub s
    std::array<std::array<OldHighEntry, 12>, 20> HighTable{};

    const OldLine& bowler(int team, int position) const {
        return Bowlers[static_cast<std::size_t>((team - 1) * positions() + (position - 1))];
    }
};

struct OldWeekError {
    int line = 0; // 1-based line where reading stopped
    std::string what;
};

struct OldWeekResult {
    std::optional<OldWeek> week;
    std::optional<OldWeekError> error;
};

// Reads a whole old week file. Counts are checked against the capacities (58 teams,
// 15 positions, 100 subs) before any line is read; a stream that ends early, or an item that is
// not a number, stops reading with the line where it happened. Nothing is adjusted here: the
// hidden-sub and week-0 rules belong to the conversion.
OldWeekResult readOldWeekFile(std::string_view bytes);

// The message for a failed read of `fileName`.
std::string oldWeekMessage(std::string_view fileName, const OldWeekError& error);

} // namespace tolvane::upvane
