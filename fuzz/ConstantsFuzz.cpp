// "Constant.Tvk" as found in a league folder (a whole record, a short one or a long one), read
// with the readers' repairs and loaded into the configuration form.
#include "FuzzSupport.h"
#include "setup/ConfigForm.h"
#include "store/LeagueRecords.h"

using namespace tolvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = fuzz::folderFor("constants");
    fuzz::writeBytes(folder / ConstantsFileName, fuzz::asText(data, size));
    ConstantsRead read = ReadConstants(folder);
    const LeagueConstants& c = read.constants;
    (void)c.teamHdcpMethodRead();
    (void)c.standingsSortKeyRead();
    (void)c.fullHdcpAbovePinsRead();
    for (bool newLeague : {false, true}) {
        ConfigForm form;
        form.load(c, ConfigCounts{}, newLeague);
    }
    return 0;
}
