#pragma once
// One run of the earned-awards report, as the Earned Awards window, the step after posting and
// tolvane-cli make it: the people read once, the weekly check of the week (or the yearly check of
// every saved week), the report text with the newspaper report after it when the league asks.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "awards/AwardsReport.h"
#include "store/LeagueConstants.h"
#include "store/LeagueFolder.h"
#include "store/WeekState.h"

namespace tolvane {

// The league's configured newspaper report of a week as text (lines ended by CR LF), built with
// the league's stored newspaper settings. The newspaper report belongs to the reports; whoever
// runs the awards hands it in. An empty function: this version has no newspaper report, and the
// awards report ends with its awards.
using NewsReportText = std::function<std::string(const fs::path& leagueFolder,
                                                 const LeagueConstants& c, const WeekState& week)>;

struct AwardsRunRequest {
    bool yearly = false;
    // Names as the league shows them; the awards printouts switch nicknames off for their run.
    bool useNicknames = false;
    std::int32_t today = 0; // the day number ages are counted to
    // The yearly check stops after this week file (empty: every week file).
    std::string lastWeek;
    // Ages counted from the birthdays are written back into the person records that hold
    // another; commands that only read leave the records alone.
    bool storeAges = false;
    // Added after the awards when the league asks for it (IncludeNewsReport = 1).
    NewsReportText newsReport;
};

struct AwardsRunResult {
    AwardsReportText report;
    std::vector<std::string> problems; // week files the yearly check could not read
    std::string ageError;              // why an age could not be written back
};

// `week` is the week the report is for: the week checked, and the date of the heading.
AwardsRunResult runAwards(const fs::path& leagueFolder, const LeagueConstants& c,
                          const WeekState& week, std::string_view versionStr,
                          const AwardsRunRequest& request);

} // namespace tolvane
