// "RtPrintIni.Ini" as found in a league folder: the report window's settings of every kind.
#include "FuzzSupport.h"
#include "reports/ReportSettings.h"
#include "store/LeagueRecords.h"

using namespace tolvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = fuzz::folderFor("print");
    fuzz::writeBytes(folder / PrintSettingsFileName, fuzz::asText(data, size));
    for (int kind = 0; kind <= ReportKindCount + 1; ++kind) {
        if (auto s = LoadPrintSettings(folder, kind)) {
            (void)s->RtFontName();
            (void)s->RtFontSize();
            (void)colorFromNumber(s->RtColor());
            (void)copiesToPrint(*s);
        }
    }
    (void)InitPrinterSettings(folder);
    return 0;
}
