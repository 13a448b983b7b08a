#pragma once
// The smaller printouts of the Print menu as the menu and tolvane-cli make them from a league's
// files and a week: each reads what it needs (names, lane schedule) from the league folder and
// returns the report's text; nothing is written. The windows that ask for options come before
// these; the report window or the command line show what they return.

#include <optional>
#include <string>
#include <string_view>

#include "reports/HandicapTables.h"
#include "reports/ScoreSheetDrawing.h"
#include "reports/ScoreSheets.h"
#include "store/League.h"

namespace tolvane {

// The page break the league's report viewer shows between pages.
std::string leaguePageBreak(const LeagueConstants& c);

std::string handicapSheetReport(const LeagueConstants& c, const HandicapTableOptions& options);
std::string averageSheetReport(const LeagueConstants& c);
std::string laneEfficiencyReport(const fs::path& folder, const LeagueConstants& c,
                                 const WeekState& week, std::string_view versionStr);
std::string teamCaptainsReport(const fs::path& folder, const LeagueConstants& c,
                               const WeekState& week);
std::string nicknameListingReport(const fs::path& folder, const LeagueConstants& c,
                                  const WeekState& week);
// The configured newspaper report with the league's stored settings, and the preset one;
// `appended` follows either unchanged.
std::string newsPaperReport(const fs::path& folder, const LeagueConstants& c, const WeekState& week,
                            std::string_view appended = {});
std::string presetNewsPaperReport(const fs::path& folder, const LeagueConstants& c,
                                  const WeekState& week, std::string_view appended = {});

// The week after the league's open week, paired and dated from its lane schedule (a position
// round by the standing).
ScoreSheetWeek comingScoreSheetWeekOf(const League& league);

// The score sheets of the coming week with the given options: text for kinds 1..4, a drawing for
// 5 and 6. Nothing when selective printing was cancelled.
struct ScoreSheetPrintout {
    std::string text;
    std::optional<SheetDrawing> drawing;
};
std::optional<ScoreSheetPrintout> scoreSheetPrintout(const League& league,
                                                     const ScoreSheetWeek& coming,
                                                     const ScoreSheetOptions& options,
                                                     Prompter& prompter);

} // namespace tolvane
