#pragma once
// Loading and saving the open league's week: the week file plus the steps that follow a load.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"
#include "store/WeekFile.h"

namespace tolvane {

struct LoadWeekOptions {
    // Reloading scores into open entry windows: the lineup in memory stays (bowler and sub
    // elements 1 and 2 are not taken from the file) and no after-load step runs.
    bool keepLineup = false;
    // The high-score update reads a week without taking its high table.
    bool keepHighTable = false;
    // A re-input is running: the team order in memory stays.
    bool reInput = false;
    // Called as the week file is read (see WeekReadOptions::progress).
    std::function<void()> progress;
};

struct LoadWeekResult {
    bool loaded = false;
    // Windows the caller must open after a load (the core opens none itself).
    bool showLeagueType = false;     // no bowler category is set in the constants
    bool openScheduleConfig = false; // the lane schedule must be built
};

// Reads Session::LeagueFile of the league folder into `league` and runs the after-load steps.
// A file that is not a week file, or is damaged, is reported through the prompter (naming the
// file and where reading stopped) and leaves the league and the session exactly as they were.
LoadWeekResult LoadWeek(League& league, Session& session, Prompter& prompter,
                        const LoadWeekOptions& options = {});

// Writes the constants record, then the week file Session::LeagueFile, each atomically.
// On failure the reason is reported and the data stays marked unsaved. Returns true on success.
// `progress` is called as the week file is written (see writeWeekFile).
bool SaveWeek(League& league, Session& session, Prompter& prompter,
              const std::function<void()>& progress = {});

// Reads a week file of a folder into a free-standing value; the open league is not touched.
struct WeekFileRead {
    std::optional<WeekState> week;
    std::string message; // why it could not be read
};
WeekFileRead readWeekState(const fs::path& folder, std::string_view fileName);
// The same into `week`, which is left as it was when the file cannot be read: the reason it
// could not be read (naming the file), else empty. `bytesRead` gets the file's bytes.
std::string readWeekInto(const fs::path& folder, std::string_view fileName, WeekState& week,
                         std::string* bytesRead = nullptr);

// Steps of a load that a week read on its own needs as well:
// the sex code of every person record (index = record number; index 0 is no one), read in one
// pass over the people file;
std::vector<std::int16_t> readSexCodes(const fs::path& leagueFolder);
// every bowler slot and sub takes its record's sex code (a line whose record is missing from the
// file keeps the code it has; a line of record 0 gets 0);
void refreshSexCodes(WeekState& week, const std::vector<std::int16_t>& codes);
// every team's HcpSeries is the sum of its first GamesPerSession handicaps.
void sumTeamHandicapSeries(WeekState& week, const LeagueConstants& c);

} // namespace tolvane
