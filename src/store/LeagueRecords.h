#pragma once
// The league folder's record files: the constants record, team names and people. Readers never
// trust the files: a missing record reads as a blank one.

#include <string>

#include "store/BowlrRec.h"
#include "store/LeagueConstants.h"
#include "store/LeagueFolder.h"
#include "store/TeamRec.h"

namespace tolvane {

inline constexpr const char* ConstantsFileName = "Constant.Tvk";
inline constexpr const char* TeamFileName = "TeamRec.Tvk";
inline constexpr const char* BowlerFileName = "BowlrRec.Tvk";
inline constexpr const char* LanesFileName = "Lanes.Tvk";
inline constexpr const char* PrintSettingsFileName = "RtPrintIni.Ini";

struct ConstantsRead {
    LeagueConstants constants; // zeros and blanks when the file is missing
    bool found = false;        // the file exists (whole or damaged)
    // The file exists but is not one whole record: what it holds is kept (a short file padded
    // with zeros, a long one cut to the record), and `message` names the file and its size.
    // The caller shows the message before going on, because the next save writes the record
    // whole and settings the file had lost would then be gone for good. A non-empty `message`
    // is always shown.
    bool damaged = false;
    std::string message;
    bool repaired = false;  // a reader's repair changed it (written back when asked to)
    std::string writeError; // set when writing the repair back failed; `message` then says so
};
// What becomes of the readers' repairs: the program's own load writes them back, so that the file
// holds what the league works with; commands that only read keep them in memory and leave the
// league folder as it is (a later save writes them).
enum class ConstantsRepair { WriteBack, InMemoryOnly };
// Reads record 1 of the constants file and applies the readers' repairs, writing them back to a
// whole file when asked (a missing or damaged file is never written by reading).
ConstantsRead ReadConstants(const fs::path& leagueFolder,
                            ConstantsRepair repair = ConstantsRepair::WriteBack);
// Writes the record whole and atomically; an empty string on success, else the reason.
[[nodiscard]] std::string WriteConstants(const fs::path& leagueFolder,
                                         const LeagueConstants& constants);

// A team's record (cleared when missing) and its trimmed name.
TeamRec GetTeamRec(const fs::path& leagueFolder, int recNo);
[[nodiscard]] std::string PutTeamRec(const fs::path& leagueFolder, int recNo, const TeamRec& rec);

// A person's record; record number 0 or a missing record gives a cleared record.
BowlrRec GetBowlerRec(const fs::path& leagueFolder, int recNo);
// Stores `recNo` in the record's own number field and writes it.
[[nodiscard]] std::string PutBowlerRec(const fs::path& leagueFolder, int recNo, BowlrRec rec);

} // namespace tolvane
