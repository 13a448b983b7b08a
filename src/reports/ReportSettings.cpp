/*
 * Reads and writes the report window's per-kind settings records in the league folder's settings
 * file, one record by kind number, after making sure the file exists at a usable size. Also
 * converts a stored colour number to red, green and blue parts and back.
 */
#include "reports/ReportSettings.h"

#include <cmath>

#include "store/LeagueRecords.h"
#include "store/RecordFile.h"

namespace tolvane {

namespace {

fs::path settingsPath(const fs::path& leagueFolder) {
    return findInFolder(leagueFolder, PrintSettingsFileName);
}

} // namespace

std::string InitPrinterSettings(const fs::path& leagueFolder) {
    fs::path path = settingsPath(leagueFolder);
    std::error_code ec;
    bool exists = fs::is_regular_file(path, ec);
    if (exists) {
        // A file whose size cannot be read counts like a missing or oversized one and is
        // rewritten.
        std::uintmax_t size = fs::file_size(path, ec);
        if (!ec && size <= MaxPrintSettingsFileSize) return {};
    }
    // One record of initial values per kind, five in all, replacing the whole file.
    std::vector<PrintSettings> records(ReportKindCount, PrintSettings::newFileRecord());
    return writeFileAtomic(path, RecordFile<PrintSettings>::toBytes(records));
}

std::optional<PrintSettings> LoadPrintSettings(const fs::path& leagueFolder, int kind) {
    if (!kindHasSettings(kind)) return std::nullopt;
    return RecordFile<PrintSettings>(settingsPath(leagueFolder)).read(kind);
}

std::string SavePrintSettings(const fs::path& leagueFolder, int kind,
                              const PrintSettings& settings) {
    if (!kindHasSettings(kind)) return {};
    return RecordFile<PrintSettings>(settingsPath(leagueFolder)).write(kind, settings);
}

Rgb colorFromNumber(float number) {
    // NaN fails the >= test, so it gives the value-initialised Rgb, as negatives and numbers above
    // 0xFFFFFF do. 65535 gives red 255, green 255, blue 0.
    if (!(number >= 0.0f) || number > 16777215.0f) return {};
    auto n = static_cast<std::uint32_t>(number);
    return {static_cast<std::uint8_t>(n & 0xff), static_cast<std::uint8_t>((n >> 8) & 0xff),
            static_cast<std::uint8_t>((n >> 16) & 0xff)};
}

float colorNumber(Rgb color) {
    // The largest result, 16777215, is exact in a float's 24-bit significand.
    return static_cast<float>(color.r + 256u * color.g + 65536u * color.b);
}

} // namespace tolvane
