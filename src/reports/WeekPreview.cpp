/*
 * Reads the named week file into a value of its own and builds that week's standing sheet from it;
 * a failed read returns only the reader's message, with both sheet strings empty.
 */
#include "reports/WeekPreview.h"

#include "reports/StandingSheet.h"
#include "session/WeekCycle.h"

namespace tolvane {

WeekPreview previewWeek(const fs::path& folder, const std::string& fileName,
                        const LeagueConstants& constants) {
    WeekPreview out;
    WeekFileRead read = readWeekState(folder, fileName);
    if (!read.week) {
        out.message = read.message;
        return out;
    }
    out.rtf = standingSheetForWeek(folder, constants, *read.week).rtf();
    out.text = richSheetText(out.rtf);
    return out;
}

} // namespace tolvane
