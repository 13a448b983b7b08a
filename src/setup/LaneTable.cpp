/*
 * Reads the lane file into display rows and lane headings, and finds a week's row or date by the
 * number in its week cell. Records are taken in file order until the first heading record. That
 * record's position slots become the headings, and any record after it is not read.
 */
#include "setup/LaneTable.h"

#include <algorithm>

#include "store/LaneRec.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "store/RecordFile.h"

namespace tolvane {

std::optional<LaneTable> LaneTable::read(const fs::path& leagueFolder, int numTeams) {
    fs::path path = findInFolder(leagueFolder, LanesFileName);
    std::error_code ec;
    // A missing file, or one the record reader cannot read, gives no table rather than an empty
    // one.
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    auto records = RecordFile<LaneRec>(path).readAll();
    if (!records) return std::nullopt;

    LaneTable table;
    // Slots 2..60 hold the positions, so no more than 59 can be shown.
    table.positions = std::clamp(numTeams, 0, LaneRec::SlotCount - 2);
    for (const LaneRec& rec : *records) {
        if (rec.slot(1) == LaneRec::HeadingMarker) {
            table.laneHeadings.clear();
            for (int k = 1; k <= table.positions; ++k)
                table.laneHeadings.push_back(rec.slot(k + 1));
            break;
        }
        LaneRow row;
        row.week = rec.LaneWeek();
        row.date = rec.LaneDate();
        row.note = rec.LaneNote();
        row.startLane = rec.slot(1);
        for (int k = 1; k <= table.positions; ++k)
            row.teams.push_back(rec.slot(k + 1));
        table.rows.push_back(std::move(row));
    }
    return table;
}

int LaneTable::currentRow(int weekNo) const {
    // Week 0 takes the first row. Rows with a blank week cell are skipped, and Val reads the cell
    // as a number, so a cell "3" matches week 3.
    if (weekNo == 0) return rows.empty() ? -1 : 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].week.empty() && Val(rows[i].week) == weekNo) return static_cast<int>(i);
    return -1;
}

std::string LaneTable::dateOfWeek(int weekNo) const {
    for (const LaneRow& row : rows)
        if (!row.week.empty() && Val(row.week) == weekNo) return row.date;
    return {};
}

} // namespace tolvane
