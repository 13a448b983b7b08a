/*
 * Shared helpers for the statistics lists: the gender filter rules, the ranking exclusions,
 * trailing-blank trimming, the series length, and trimmed person names.
 */
#include "stats/StatsCommon.h"

#include "store/Text.h"

namespace tolvane {

int genderFilterRead(int stored) {
    return stored >= 1 && stored <= 7 ? stored : 7;
}

bool genderFilterHas(int filter, int sexCode) {
    // Re-reading the filter lets callers pass a raw stored value.
    switch (genderFilterRead(filter)) {
    case 1:
        return sexCode == 1;
    case 2:
        return sexCode == 2;
    case 3:
        return sexCode == 1 || sexCode == 2;
    case 4:
        return sexCode == 3;
    case 5:
        return sexCode == 4;
    case 6:
        return sexCode == 3 || sexCode == 4;
    default:
        return sexCode >= 1 && sexCode <= 4;
    }
}

bool leftOutOfRankings(std::string_view name) {
    // Trims first, so a leading blank cannot keep "Blind 1" or "vacancy" in the rankings.
    const std::string trimmed = TrimName(name);
    return trimmed.empty() || startsWithIgnoreCase(trimmed, "BLIND") ||
           startsWithIgnoreCase(trimmed, "VACAN") || startsWithIgnoreCase(trimmed, "DUMMY");
}

std::string trimRight(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

int highSeriesGamesRead(const LeagueConstants& c) {
    const int games = recapGamesPerSession(c);
    const int series = c.HighSeriesGames();
    // With 3 games a session, a stored 0 or 5 reads 3 and a stored 2 reads 2.
    return series < 1 || series > games ? games : series;
}

DisplayNames personNames(const RecapNames& names, int recNo, bool useNicknames) {
    const BowlrRec* rec = names.person(recNo);
    // A record number with no person gives blank names.
    if (!rec) return {};
    DisplayNames n = displayNames(*rec, useNicknames);
    n.BowlerName = TrimName(n.BowlerName);
    n.BowlerNameLF = TrimName(n.BowlerNameLF);
    return n;
}

} // namespace tolvane
