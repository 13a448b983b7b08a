#pragma once
// The individual recap sheets: one sheet per chosen team, bowler or sub with every week of the
// chosen week files, the averages of each game, the highs and a score distribution.

#include <optional>
#include <string>
#include <vector>

#include "print/ReportOutput.h"
#include "reports/RecapsDat.h"
#include "session/Prompter.h"

namespace tolvane {

// One name of the recap window's list. A sheet is gathered by kind and record number, never by
// name, so two people of the same name get a sheet each.
struct RecapListEntry {
    bool team = false;
    int rcRecNo = 0;  // the team's record number, or the person's + 1000 (as Recaps.Dat keeps it)
    std::string text; // as listed: a bowler's name is followed by 5 blanks, a sub's by 8
    bool operator==(const RecapListEntry&) const = default;
};

// The list of the open week: every team, every roster bowler, every sub not hidden, without the
// names beginning with "DUMMY", "BLIND" or "VACAN" (in any case).
std::vector<RecapListEntry> individualRecapList(const WeekState& week, const RecapNames& names,
                                                bool useNicknames);

// The check boxes of the recap window.
struct IndividualRecapOptions {
    bool directToPrinter = false;
    bool noBowlerWonLost = false;
    bool showPrebowls = false;
    bool zeroHighsWeekly = false;
    bool scratchHighs = false;
    bool ignoreNotBowled = false;
    bool refreshDataFile = false;
    bool currentWins = false;
    // "Selective" was chosen: Recaps.Dat is deleted once the sheets are printed.
    bool selective = false;
};

// What the window starts with for the open league.
IndividualRecapOptions defaultIndividualRecapOptions(const WeekState& week,
                                                     const LeagueConstants& c);

// The sheets of the chosen entries, in list order, from the records (oldest week first). Each
// sheet shows its weeks newest first; the running highs follow the weeks in time order.
void PrintIndividualRecaps(LinePrinter& out, const std::vector<RecapRecord>& records,
                           const std::vector<RecapListEntry>& chosen, const LeagueConstants& c,
                           const IndividualRecapOptions& options);

// The week files the recaps may read: the league's week files without the season start.
std::vector<std::string> recapWeekFiles(const fs::path& leagueFolder);
// Puts back a season-start file left renamed ("XXStart.Swl") by an interrupted run of an older
// version. Returns an empty string, or why it could not be put back.
std::string restoreSeasonStartFile(const fs::path& leagueFolder);

// The whole run after the window's OK: the chosen weeks are read into their own week states
// (the open league is not touched), "Recaps.Dat" is written, `constants` get RecapFileCount and
// are written, and the sheets go to the report text file. False (after telling the user) when
// the run stopped; a week file with nothing in it leaves its notice in the report text file,
// which is then shown (`showNotice`).
struct IndividualRecapRun {
    bool printed = false;
    bool showNotice = false;
};
IndividualRecapRun RunIndividualRecaps(const fs::path& leagueFolder, LeagueConstants& constants,
                                       const std::vector<std::string>& weekFiles,
                                       const std::vector<RecapListEntry>& chosen,
                                       const IndividualRecapOptions& options, Prompter& prompter,
                                       ReportOutput& output);

inline constexpr const char* NoRecapSelectionMessage = "No bowlers or teams were selected";

} // namespace tolvane
