#pragma once
// The season's lane schedule as the configuration window shows it: the week rows of "Lanes.Tvk"
// and the lane number above each lane position (the file's last record).

#include <optional>
#include <string>
#include <vector>

#include "store/LeagueFolder.h"

namespace tolvane {

struct LaneRow {
    std::string week; // blank on an inserted non-bowling row
    std::string date;
    std::string note;
    int startLane = 0;
    std::vector<int> teams; // the team on each lane position; 0 when empty
};

struct LaneTable {
    std::vector<LaneRow> rows;
    std::vector<int> laneHeadings; // the lane number above each position
    int positions = 0;

    // Reads the schedule for `numTeams` lane positions; nothing when the file is missing or cannot
    // be read.
    static std::optional<LaneTable> read(const fs::path& leagueFolder, int numTeams);

    // The row whose week cell equals `weekNo` (the first row when it is 0); -1 when none.
    int currentRow(int weekNo) const;
    // The date of the row whose week cell equals `weekNo`; empty when there is none.
    std::string dateOfWeek(int weekNo) const;
};

} // namespace tolvane
