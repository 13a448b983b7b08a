#pragma once
// Renaming a week file: the three boxes of the Rename File window (week number, month, day), the
// rules each box holds its text to, and the rename itself.

#include <optional>
#include <string>
#include <string_view>

#include "store/LeagueFolder.h"

namespace tolvane {

// What a box holds after it was left: the text as it is kept, or the message that refuses it.
struct RenameBoxCheck {
    std::string text;    // the kept text (unchanged when refused)
    std::string refusal; // empty when accepted
    bool accepted() const { return refusal.empty(); }
};

inline constexpr const char* WeekBoxRefusal = "Must be a week number from 00 to 99";
inline constexpr const char* MonthBoxRefusal = " Must be a a month from Jan to Dec, or xx";
inline constexpr const char* DayBoxRefusal = "Must be the date bowled in two digits, xx or rt";

// Week: one or two digits, 0..99, kept as two digits.
RenameBoxCheck checkRenameWeek(std::string_view text);
// Month: "Jan".."Dec", "Sta" or "Xxx" in any case, kept with a capital first letter; "xx" in any
// case kept as "xx".
RenameBoxCheck checkRenameMonth(std::string_view text);
// Day: "1".."9", "01".."31" or "99" as typed; "rt" and "xx" in any case kept in small letters.
RenameBoxCheck checkRenameDay(std::string_view text);

// The keys the boxes take: letters and digits.
bool renameBoxAccepts(char c);

// The boxes as the window opens on `fileName`: characters 1..2, 3..5 and 6..7 of the name.
struct RenameBoxes {
    std::string week, month, day;
};
RenameBoxes renameBoxesOf(std::string_view fileName);
// The name the boxes make: week, month, day and ".Tvl".
std::string renamedFileName(const RenameBoxes& boxes);

struct RenameResult {
    std::optional<std::string> newName; // set when the file has that name now
    std::string message;                // why it was not renamed
};

// OK: every box is checked again; then `fileName` of `folder` is renamed to the boxes' name.
// A name that another file of the folder has in any letter case is refused; the same name as
// the file's own is accepted without touching the file. On any failure the file keeps its name.
RenameResult renameWeekFile(const fs::path& folder, const std::string& fileName,
                            const RenameBoxes& boxes);

} // namespace tolvane
