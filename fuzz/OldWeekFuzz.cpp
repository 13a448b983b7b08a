// The old editions' week file reader on any bytes.
#include "FuzzSupport.h"
#include "converter/OldWeekFile.h"

using namespace tolvane;

// Any bytes are read as an old week. An error is turned into its message, and a week that reads
// has every position of every team fetched, up to its own counts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    upvane::OldWeekResult r = upvane::readOldWeekFile(fuzz::asText(data, size));
    if (r.error) (void)upvane::oldWeekMessage("fuzz.Trl", *r.error);
    if (r.week)
        for (int t = 1; t <= r.week->numTeams(); ++t)
            for (int p = 1; p <= r.week->positions(); ++p)
                (void)r.week->bowler(t, p);
    return 0;
}
