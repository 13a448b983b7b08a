#include "stats/StatsReportKinds.h"

#include "session/Session.h"
#include "stats/BowlerSort.h"
#include "stats/StatsLists.h"
#include "stats/TeamSort.h"

namespace tolvane {

namespace {

// A whole-number option and the values its window's box takes.
struct NumberOption {
    std::string_view flag;
    int min = 0;
    int max = 0;
    std::optional<int> StatsListRequest::*field = nullptr;
};

// The list with the options given; a value out of its range is refused naming the range, and
// what the list itself refuses (no key, a count beyond the roster, nobody passing a bowler sort's
// filters) is refused with its reason.
BuiltReport statsList(const ReportInput& in, const char* report,
                      std::initializer_list<NumberOption> numbers) {
    StatsListRequest request{.report = report};
    for (const NumberOption& option : numbers) {
        if (!in.options.text(option.flag)) continue;
        const std::optional<int> n = in.options.number(option.flag, 0, option.min, option.max);
        if (!n)
            return BuiltReport::refused(std::string(report) + ": " + std::string(option.flag) +
                                        " takes a whole number from " + std::to_string(option.min) +
                                        " to " + std::to_string(option.max));
        request.*option.field = *n;
    }
    std::string error;
    std::optional<std::string> text = statsListText(
        request, in.week, in.constants, RecapNames::read(in.folder), programVersionStr(), error);
    return text ? BuiltReport::text(std::move(*text)) : BuiltReport::refused(error);
}

// The games boxes: three digits in the sort options window, two in the statistics windows.
constexpr NumberOption SortGames{"--games", 0, 999, &StatsListRequest::games};
constexpr NumberOption ListGames{"--games", 0, 99, &StatsListRequest::games};
constexpr NumberOption Threshold{"--threshold", 0, 999, &StatsListRequest::threshold};
constexpr NumberOption Count{"--count", 1, 999, &StatsListRequest::count};

BuiltReport teamSort(const ReportInput& in) {
    return statsList(
        in, "team-sort",
        {{"--key", 1, static_cast<int>(teamSortItems().size()), &StatsListRequest::key}});
}

BuiltReport bowlerSort(const ReportInput& in) {
    return statsList(
        in, "bowler-sort",
        {{"--key", 1, static_cast<int>(bowlerSortItems().size()), &StatsListRequest::key},
         SortGames,
         Threshold});
}

ReportKind listed(std::string_view name, std::vector<ReportOption> options,
                  std::string_view menuItem, BuiltReport (*build)(const ReportInput&)) {
    return {name, findStatsList(std::string(name))->title, std::move(options), menuItem, build};
}

constexpr ReportOption KeyOption{"--key", "KEY"};
constexpr ReportOption GamesOption{"--games", "GAMES"};
constexpr ReportOption ThresholdOption{"--threshold", "SCORE"};
constexpr ReportOption CountOption{"--count", "N"};

} // namespace

std::vector<ReportKind> statsReportKinds() {
    // Final Averages and Most Improved of the Print menu open their option windows first (their
    // own handlers). The sorts are printed from the sorts window, the top averages as a part of
    // the alternate standing sheet.
    return {
        listed("team-sort", {KeyOption}, "", teamSort),
        listed("bowler-sort", {KeyOption, GamesOption, ThresholdOption}, "", bowlerSort),
        listed("top-averages", {GamesOption, CountOption}, "",
               [](const ReportInput& in) {
                   return statsList(in, "top-averages", {ListGames, Count});
               }),
        listed("most-improved", {GamesOption}, "mnuPrint_8",
               [](const ReportInput& in) { return statsList(in, "most-improved", {ListGames}); }),
        listed("final-averages", {GamesOption}, "mnuPrint_7",
               [](const ReportInput& in) { return statsList(in, "final-averages", {ListGames}); }),
    };
}

} // namespace tolvane
