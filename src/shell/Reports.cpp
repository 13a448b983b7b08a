/*
 * Joins the report lists of the week, printout, stats, award and finance subsystems into one list,
 * built once, and looks reports up by name in it. The configured newspaper text is one such
 * lookup, built with no options.
 */
#include "shell/Reports.h"

#include <vector>

#include "awards/AwardReportKinds.h"
#include "finance/FinanceReportKinds.h"
#include "reports/PrintoutReportKinds.h"
#include "reports/ReportKinds.h"
#include "stats/StatsReportKinds.h"

namespace tolvane {

namespace {

std::vector<ReportKind> joinedReports() {
    std::vector<ReportKind> all;
    auto add = [&all](std::vector<ReportKind> kinds) {
        for (ReportKind& kind : kinds)
            all.push_back(std::move(kind));
    };
    // One line a subsystem, each list in the order it gives.
    add(weekReportKinds());
    add(printoutReportKinds());
    add(statsReportKinds());
    add(awardReportKinds());
    add(financeReportKinds());
    return all;
}

} // namespace

std::span<const ReportKind> allReports() {
    // A function-local static is built on the first call and never changed afterwards, so the span
    // and the pointers findReport hands out stay valid for the rest of the run.
    static const std::vector<ReportKind> all = joinedReports();
    return all;
}

const ReportKind* findReport(std::string_view name) {
    // A linear search where the first match wins: if two subsystems used the same name, the one
    // joined earlier would be found.
    for (const ReportKind& kind : allReports())
        if (kind.name == name) return &kind;
    return nullptr;
}

std::string configuredNewspaperText(const fs::path& leagueFolder, const LeagueConstants& c,
                                    const WeekState& week) {
    const ReportKind* news = findReport("newspaper");
    // With no "newspaper" report in the list, the result is the same empty text as a configuration
    // that asks for no section.
    if (!news) return {};
    const ReportOptions none;
    const BuiltReport report = news->build({leagueFolder, c, week, {}, none});
    // Any result other than text gives the empty string.
    return report.isText() ? report.plainText() : std::string();
}

} // namespace tolvane
