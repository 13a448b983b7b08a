// The week file reader on any bytes: it either reads a week or names the line where it stopped.
// A week it reads must be written and read back to the same bytes, or a load and a save would
// change a file the user never edited.
#include <cstdlib>

#include "FuzzSupport.h"
#include "store/WeekFile.h"

using namespace tolvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::asText(data, size);
    for (bool keep : {false, true}) {
        WeekState week;
        WeekReadOptions options;
        options.keepLineup = options.keepHighTable = keep;
        WeekReadResult read = readWeekFile(bytes, week, options);
        if (!read.ok()) {
            (void)weekReadMessage("fuzz.Tvl", *read.error);
            continue;
        }
        const std::string written = writeWeekFile(week, week.VersionText);
        WeekState again;
        if (!readWeekFile(written, again).ok()) std::abort();
        if (writeWeekFile(again, again.VersionText) != written) std::abort();
    }
    return 0;
}
