#pragma once
// The sorts and statistics lists made without their windows (for the command line): each list by
// its name, every option as its window shows it when it opens, except the few a user changes most,
// which the request may set. The lists are built from a week read on its own; nothing of the
// league is written.

#include <optional>
#include <span>
#include <string>

#include "reports/RecapCommon.h"
#include "store/LeagueConstants.h"
#include "store/WeekState.h"

namespace tolvane {

struct StatsListRequest {
    std::string report = {};               // one of statsListNames()
    std::optional<int> key = std::nullopt; // team-sort 1..10, bowler-sort 1..13 (the menus' order)
    std::optional<int> games = std::nullopt;     // the games limit of the list's window
    std::optional<int> threshold = std::nullopt; // bowler-sort: a key below it is left out
    std::optional<int> count = std::nullopt;     // top-averages: averages in each list
};

struct StatsListName {
    const char* name;
    const char* title; // the report's title (a PDF's title, the report window's caption)
};
// team-sort, bowler-sort, top-averages, most-improved, final-averages.
std::span<const StatsListName> statsListNames();
const StatsListName* findStatsList(const std::string& report);

// The list's text, or nothing with the reason in `error` (an option the list does not take, a key
// out of range, "Nothing to print" for a bowler sort nobody passes).
std::optional<std::string> statsListText(const StatsListRequest& request, const WeekState& week,
                                         const LeagueConstants& c, const RecapNames& names,
                                         std::string_view versionStr, std::string& error);

} // namespace tolvane
