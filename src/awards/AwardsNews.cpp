#include "awards/AwardsNews.h"

namespace tolvane {

// The newspaper report is built by the reports subsystem; until it is part of this version the
// awards report is printed without it.
bool newsReportAvailable() {
    return false;
}

std::vector<std::string> awardsNewsLines(const fs::path&, const LeagueConstants&,
                                         const WeekState&) {
    return {};
}

} // namespace tolvane
