// "BowlrRec.Tvk" as found in a league folder: every record read and named as the windows and
// reports name people.
#include "FuzzSupport.h"
#include "store/LeagueRecords.h"
#include "store/RecordFile.h"

using namespace tolvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = fuzz::folderFor("people");
    fuzz::writeBytes(folder / BowlerFileName, fuzz::asText(data, size));
    RecordFile<BowlrRec> file(findInFolder(folder, BowlerFileName));
    const int count = file.count();
    (void)file.readAll();
    for (int recNo = -1; recNo <= count + 1; ++recNo) {
        BowlrRec rec = GetBowlerRec(folder, recNo);
        for (bool nick : {false, true}) {
            DisplayNames names = displayNames(rec, nick);
            (void)isPlaceholderName(names.BowlerName);
        }
        (void)rec.EnteringAvg();
    }
    return 0;
}
