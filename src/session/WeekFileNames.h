#pragma once
// The names the Save Data window proposes and saves under: two digits of week number, five
// letters or digits (by default month abbreviation and day), ".Tvl".

#include <optional>
#include <string>
#include <string_view>

#include "session/Session.h"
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
    std::string week;       // the week box: two digits, or empty
    std::string name;       // the name box: five letters or digits, or empty
    bool temporary = false; // the temporary week file: its own explanation
};

// Why the Save Data window is open. Posting: naming the week just posted (Cancel still takes a
// complete name as LeagueFile, see cancelSaveData). SaveAs: File, Save As or Save, which propose
// the current name and whose Cancel changes nothing.
enum class SaveDataPurpose { Posting, SaveAs };

// What the Save Data window shows when it opens. Save As proposes the current name; a re-input
// keeps the name of the week being re-entered. A proposal the boxes would not take as typed (a
// month that could not be told, "?MonthName?", a name of another length or with other
// characters) leaves that box empty, so that OK waits for the user's own name.
SaveDataProposal proposeSaveData(const League& league, const Session& session,
                                 SaveDataPurpose purpose, bool reInput);

// The date of week `weekNo` in the league's lane schedule, empty when the schedule has none.
std::string laneDateOfWeek(const fs::path& leagueFolder, int weekNo);

// Keys the boxes accept: the week box digits, the name box letters and digits.
bool weekBoxAccepts(char c);
bool nameBoxAccepts(char c);
inline constexpr int NameBoxLength = 5;
inline constexpr int WeekBoxLength = 2;
// A whole name box: exactly five characters the box accepts.
bool nameBoxComplete(std::string_view name);

// The file OK saves under: the week as two digits, the name, ".Tvl". Nothing when the week box
// is empty (the window then says WeekNumberMissing) or holds other than one or two digits, or
// when the name is not five letters or digits.
std::optional<std::string> saveDataFileName(std::string_view week, std::string_view name);
inline constexpr const char* WeekNumberMissing = "You must enter the week number here 0 - 99";

// Save As onto the name of another week file of the folder asks before replacing it. True when
// saving under `file` for `purpose` would write over an existing week file other than the open
// one (names compared without regard to case); saving the open week under its own name does not
// ask, and neither does naming a posted week.
bool saveReplacesAnotherWeek(const fs::path& leagueFolder, const Session& session,
                             SaveDataPurpose purpose, std::string_view file);
inline constexpr const char* ReplaceWeekTitle = "Save Data";
std::string replaceWeekQuestion(std::string_view file);

// Cancel writes nothing. At the end of a posting a complete name (eleven characters that OK
// would take) becomes LeagueFile after a week was bowled, so that the next Save does not
// overwrite the week the new one came from. For Save As (and Save) Cancel changes nothing.
void cancelSaveData(const League& league, Session& session, SaveDataPurpose purpose,
                    std::string_view week, std::string_view name);

} // namespace tolvane
