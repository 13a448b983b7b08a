#pragma once
// The top averages: the best averages of the men and of the women side by side (or of the one
// class the league has, in two columns), with the handicap, the points won or nothing beside
// each name. A section of the alternate standing sheet and a report of its own.

#include <optional>
#include <string>

#include "reports/RecapCommon.h"
#include "store/LeagueConstants.h"
#include "store/WeekState.h"

namespace tolvane {

struct TopAverageOptions {
    int nextToName = 1;     // 1 the handicap, 2 the points won, 3 nothing
    bool lowToHigh = false; // the ranking's direction (shared with the bowler sorts)
    int count = 10;         // averages printed in each list
    int decimals = 2;       // 0..3 (3 shows the league's own average with its carry-over)
    int minGames = 0;       // bowlers with fewer games are left out

    // The window's values as it opens: the league's settings, a count of 0 shown as 10.
    static TopAverageOptions fromConstants(const LeagueConstants& c);
    // OK: the five values become the league's settings. True when the record changed.
    bool store(LeagueConstants& c) const;
};

// The most averages the count box allows: every roster place of the league.
int topAverageCountLimit(const WeekState& week);
// What the count box says of a count beyond that limit; nothing for a count within it.
std::optional<std::string> topAverageCountError(int count, const WeekState& week);
inline constexpr const char* TopAverageCountMessage =
    "You cannot exceed the number of bowlers on your league";

// The two parts of the list, as the alternate standing sheet prints them (the heading as one
// segment, the lists as the next). Both return finished lines, each ended by "\r\n", no line
// wider than 79 characters and none ending in a blank.
//
// The heading: the captions of the two columns ("No. Name", the figure beside the names, "TPins
// Gms Avg", twice) and the title line "=...[ Top Averages ]...=".
std::string PrintTopAveragesHeader(const TopAverageOptions& o);
// The lists: the regular bowlers of every team but the league's vacant team who have an average
// and at least `o.minGames` games, men (sex codes 1 and 3) on the left and women (2 and 4) on the
// right, each ranked by the average as shown, then by total pins; at most `o.count` rows (held to
// the longer class). A league with one class prints it in two columns. Placeholders (BLIND,
// VACANT, ...) are left out before ranking. Reads only its arguments: the caller chooses the week
// (the league in memory or a private copy) and the options (`TopAverageOptions::fromConstants`,
// or what the options window returned).
std::string PrintTopAverages(const WeekState& week, const LeagueConstants& c,
                             const RecapNames& names, const TopAverageOptions& o);
// Both, as the report of its own.
std::string topAveragesReport(const WeekState& week, const LeagueConstants& c,
                              const RecapNames& names, const TopAverageOptions& o);

} // namespace tolvane
