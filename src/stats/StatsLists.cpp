/*
 * Turns a command-line request into the text of one of five statistics lists. The name is checked
 * against the Names table first. Then `unwanted` refuses any option that `takes` says the named
 * list ignores, and only then is that list's own builder called. Each list's options start from
 * its own defaults, and only the options the request gave override them. Every refusal puts its
 * reason in `error` and returns nothing.
 */
#include "stats/StatsLists.h"

#include "stats/BowlerSort.h"
#include "stats/FinalAverages.h"
#include "stats/MostImproved.h"
#include "stats/TeamSort.h"
#include "stats/TopAverages.h"

namespace tolvane {

namespace {

constexpr StatsListName Names[] = {
    {"team-sort", "Team Sort"},           {"bowler-sort", "Bowler Sort"},
    {"top-averages", "Top Averages"},     {"most-improved", "Most Improved"},
    {"final-averages", "Final Averages"},
};

// Which of the request's options a list takes.
struct Takes {
    bool key, games, threshold, count;
};
// Any name other than the first three falls to the last row, so most-improved and final-averages
// take only --games; statsListText checks the name first, so no unknown name reaches here.
Takes takes(const std::string& report) {
    if (report == "team-sort") return {true, false, false, false};
    if (report == "bowler-sort") return {true, true, true, false};
    if (report == "top-averages") return {false, true, false, true};
    return {false, true, false, false};
}

// The first option of the request the list does not take.
const char* unwanted(const StatsListRequest& r) {
    // Options are tested in a fixed order, so top-averages given both --key and --threshold is
    // refused for --key alone.
    const Takes t = takes(r.report);
    if (r.key && !t.key) return "--key";
    if (r.games && !t.games) return "--games";
    if (r.threshold && !t.threshold) return "--threshold";
    if (r.count && !t.count) return "--count";
    return nullptr;
}

} // namespace

std::span<const StatsListName> statsListNames() {
    return Names;
}

const StatsListName* findStatsList(const std::string& report) {
    for (const StatsListName& n : Names)
        if (report == n.name) return &n;
    return nullptr;
}

std::optional<std::string> statsListText(const StatsListRequest& r, const WeekState& week,
                                         const LeagueConstants& c, const RecapNames& names,
                                         std::string_view versionStr, std::string& error) {
    // The name is checked before the options, so an unknown report is never refused for an option
    // it gave.
    if (!findStatsList(r.report)) {
        error = "unknown report " + r.report;
        return std::nullopt;
    }
    if (const char* option = unwanted(r)) {
        error = r.report + " takes no " + option;
        return std::nullopt;
    }
    if (r.report == "team-sort" || r.report == "bowler-sort") {
        const bool teams = r.report == "team-sort";
        const int keys = teams ? static_cast<int>(teamSortItems().size())
                               : static_cast<int>(bowlerSortItems().size());
        // The range is the length of the matching menu table: with ten team items a missing --key
        // or a --key of 11 is refused with "1..10".
        if (!r.key || *r.key < 1 || *r.key > keys) {
            error = r.report + " needs --key 1.." + std::to_string(keys);
            return std::nullopt;
        }
        // A team sort has no other settings; its games and threshold were already refused by
        // `unwanted`.
        if (teams) return teamSortReport(week, c, names, *r.key);
        // The sort options window as it first opens, prepared for the key; then what was typed.
        SortOptions o = SortOptions::firstOpening(c, week);
        o.prepareFor(*r.key, c);
        if (r.games) o.minGames = *r.games;
        if (r.threshold) o.threshold = *r.threshold;
        std::optional<std::string> text = bowlerSortReport(week, c, names, o, *r.key);
        // Only a bowler sort gets a reason for an empty result.
        if (!text) error = NothingToPrint;
        return text;
    }
    if (r.report == "top-averages") {
        TopAverageOptions o = TopAverageOptions::fromConstants(c);
        if (r.games) o.minGames = *r.games;
        if (r.count) {
            if (std::optional<std::string> tooMany = topAverageCountError(*r.count, week)) {
                // The message gets the limit appended: 8 teams of 4 positions give "... (32)".
                error = *tooMany + " (" + std::to_string(topAverageCountLimit(week)) + ")";
                return std::nullopt;
            }
            o.count = *r.count;
        }
        return topAveragesReport(week, c, names, o);
    }
    if (r.report == "most-improved") {
        MostImprovedOptions o = MostImprovedOptions::fromConstants(c);
        if (r.games) o.minGames = *r.games;
        return PrintMostImproved(week, c, names, o);
    }
    // final-averages is the only name left here; its options start from the type's defaults rather
    // than the league constants.
    FinalAverageOptions o;
    if (r.games) o.minGames = *r.games;
    return PrintFinalAverages(week, c, names, o, versionStr);
}

} // namespace tolvane
