#pragma once
// The names the Save Data window proposes and saves under: two digits of week number, five
// letters or digits (by default month abbreviation and day), ".Tvl".

#include <optional>
#include <string>
#include <string_view>

#include "shell/Session.h"
#include "store/League.h"

namespace tolvane {

inline constexpr const char* TemporaryWeekFile = "99xxxxx.Tvl";

inline constexpr const char* SaveDataExplanation =
    "Example DEC17 For a filename of 01Dec17.Tvl  \n"
    "01 is the Week Number, DEC the month and 17 is \n"
    "the date. Week  is set within the program.\n"
    "The first file before entering scores is always\n"
    "                      00START.Tvl\n";
inline constexpr const char* TemporaryWeekExplanation =
    "99xxxxx.Tvl is a temporary file used to store a week where changes have been made to the "
    "number "
    "of teams, this file will be removed once the next week's data has been entered";

struct SaveDataProposal {
    std::string week;       // the week box: two digits
    std::string name;       // the name box: five letters or digits
    bool temporary = false; // the temporary week file: its own explanation
};

// What the Save Data window shows when it opens. A Save As (ReportTitle "Save As") proposes the
// current name and clears ReportTitle; a re-input keeps the name of the week being re-entered.
SaveDataProposal proposeSaveData(const League& league, Session& session, bool reInput);

// The date of week `weekNo` in the league's lane schedule, empty when the schedule has none.
std::string laneDateOfWeek(const fs::path& leagueFolder, int weekNo);

// Keys the boxes accept: the week box digits, the name box letters and digits.
bool weekBoxAccepts(char c);
bool nameBoxAccepts(char c);
inline constexpr int NameBoxLength = 5;
inline constexpr int WeekBoxLength = 2;

// The file OK saves under: the week as two digits, the name, ".Tvl". Nothing when the week box
// is empty (the window then says WeekNumberMissing).
std::optional<std::string> saveDataFileName(std::string_view week, std::string_view name);
inline constexpr const char* WeekNumberMissing = "You must enter the week number here 0 - 99";

// Cancel writes nothing, but after a week was bowled a complete name (eleven characters) becomes
// LeagueFile, so that the next Save does not overwrite the week the new one came from.
void cancelSaveData(const League& league, Session& session, std::string_view week,
                    std::string_view name);

} // namespace tolvane
