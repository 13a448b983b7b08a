// "Lanes.Tvk" as found in a league folder, read by the configuration window's table and by the
// weekly pairing for several team counts.
#include "FuzzSupport.h"
#include "setup/LaneTable.h"
#include "setup/Schedule.h"
#include "store/LeagueRecords.h"
#include "store/WeekState.h"

using namespace tolvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = fuzz::folderFor("lanes");
    fuzz::writeBytes(folder / LanesFileName, fuzz::asText(data, size));
    for (int teams : {0, 2, 7, MaxTeams}) {
        if (auto table = LaneTable::read(folder, teams)) {
            (void)table->currentRow(0);
            (void)table->currentRow(3);
            (void)table->dateOfWeek(1);
        }
        ScheduleRead read = Schedule::read(folder / LanesFileName, teams);
        if (!read.schedule) continue;
        const Schedule& s = *read.schedule;
        (void)s.firstScheduledRow();
        (void)s.lastScheduledRow();
        (void)s.bytes();
        for (int week : {0, 1, 2, 30})
            for (int offset : {-2, -1, 0, 1})
                (void)pairingForWeek(s, week, offset, teams);
    }
    return 0;
}
