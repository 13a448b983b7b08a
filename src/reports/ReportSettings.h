#pragma once
// The report window's settings per kind of report, kept in "RtPrintIni.Ini" of the league folder:
// five 128-byte records, one per report kind. Kinds 1..4 (standing sheet, true recap, classic
// recap, alternate standing sheet) are read and written; kind 5 (every other report) never is.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "reports/Rtf.h"
#include "store/LeagueFolder.h"
#include "store/PrintSettings.h"

namespace tolvane {

inline constexpr int ReportKindCount = 5;
// The largest settings file that is used as it is; a larger one is written afresh.
inline constexpr std::uintmax_t MaxPrintSettingsFileSize = 1000;

// Checks "RtPrintIni.Ini": when it is missing, or larger than 1000 bytes, it is (re)written with
// five records of initial values. Returns an empty string on success, else the reason.
std::string InitPrinterSettings(const fs::path& leagueFolder);

// Whether the window keeps settings for this kind (1..4).
inline bool kindHasSettings(int kind) {
    return kind >= 1 && kind <= 4;
}

// The record of the kind; nothing for kind 5 or when the file has no such record.
std::optional<PrintSettings> LoadPrintSettings(const fs::path& leagueFolder, int kind);
// Writes the record of the kind (kinds 1..4 only; kind 5 is silently not written). Returns an
// empty string on success, else the reason.
std::string SavePrintSettings(const fs::path& leagueFolder, int kind,
                              const PrintSettings& settings);

// A stored colour number (red + 256 * green + 65536 * blue) and its parts.
Rgb colorFromNumber(float number);
float colorNumber(Rgb color);

// The copies to print: a stored 0 (or less) counts as 1.
inline int copiesToPrint(const PrintSettings& s) {
    return s.RtCopies() < 1 ? 1 : s.RtCopies();
}

} // namespace tolvane
