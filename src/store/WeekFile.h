#pragma once
// The week file (".Tvl"): a text file of numbers read as a stream. The reader checks every count
// against the capacities and stops with the line where it failed instead of loading part of a
// week; the writer reproduces the layout byte for byte.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "store/WeekState.h"

namespace tolvane {

struct WeekReadOptions {
    bool keepLineup = false;    // bowler and sub elements 1 and 2 are read but not stored
    bool keepHighTable = false; // the file's high table is read but not stored
    // Called after each team, each team's bowlers, each sub and each high-score pair read
    // (the main window's progress strip).
    std::function<void()> progress;
};

struct WeekReadError {
    int line = 0;             // 1-based line where reading stopped
    std::string what;         // what was expected there
    bool notWeekFile = false; // the first field is not "TV": the file needs converting
};

struct WeekReadResult {
    std::optional<WeekReadError> error;
    bool ok() const { return !error; }
};

// Reads `bytes` into `week`. On failure `week` is left exactly as it was.
WeekReadResult readWeekFile(std::string_view bytes, WeekState& week,
                            const WeekReadOptions& options = {});

// The numeric value of a version field ("6.1.05" -> 6.1; "6,1.05" -> 6.1).
float versionValue(std::string_view versionText);

// The whole file as bytes, with `versionStr` in the first line.
// `progress` is called as the reader calls it: after each team, team's bowlers, sub and pair.
std::string writeWeekFile(const WeekState& week, std::string_view versionStr,
                          const std::function<void()>& progress = {});

// One number as the week file writes it: a leading blank unless negative, a trailing blank.
void appendNumber(std::string& out, float v);

// The message a user sees for a failed read of `fileName`.
std::string weekReadMessage(std::string_view fileName, const WeekReadError& error);

} // namespace tolvane
