#pragma once
// The season's high scores as a report of their own: the league heading and the high-score lists
// of a week, as the standing sheet prints them. Shown after the highs were rebuilt, so the
// secretary sees the lists the season's games now give.
#include "reports/RichSheet.h"
#include "reports/SheetNames.h"
#include "session/Prompter.h"
#include "store/League.h"

namespace tolvane {

inline constexpr const char* SeasonHighsTitle = "SEASON HIGH SCORES";

RichSheet BuildSeasonHighsReport(const WeekState& week, const LeagueConstants& constants,
                                 const SheetNames& names, std::string_view versionStr,
                                 bool colored);

// The open league's report written to "Screen.Rtf"; false (the user told which file failed)
// when a write failed.
[[nodiscard]] bool PrintSeasonHighsReport(const League& league, Prompter& prompter);

} // namespace tolvane
