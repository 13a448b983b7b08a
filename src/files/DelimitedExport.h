#pragma once
// The delimited export: every week of a league written into "Team.txt", "Bowler.txt" and
// "Sub.txt" of the league folder, one comma-delimited line per team, bowler slot and sub per week.
// The weeks are read into values of their own, so the open league is never touched.

#include <functional>
#include <string>
#include <string_view>

#include "store/LeagueConstants.h"
#include "store/LeagueFolder.h"

namespace tolvane {

inline constexpr const char* ExportTeamFile = "Team.txt";
inline constexpr const char* ExportBowlerFile = "Bowler.txt";
inline constexpr const char* ExportSubFile = "Sub.txt";
inline constexpr const char* ExportWrittenMessage =
    "Files Team.txt, Bowler.Txt Sub.Txt Written to disk";

// A text field as CSV readers take it: in double quotes, a double quote inside doubled.
std::string csvText(std::string_view text);

struct ExportResult {
    bool written = false;
    std::string message; // what the user is told
    int weeks = 0;       // weeks exported
};

// Exports every week file of `folder` except the season start, in the order of the week-file
// list. A week that cannot be read stops the export before anything is written, naming the
// file. `progress` is called after each team, each team's bowlers and each sub.
ExportResult writeDelimitedFiles(const fs::path& folder, const LeagueConstants& constants,
                                 const std::function<void()>& progress = {});

} // namespace tolvane
