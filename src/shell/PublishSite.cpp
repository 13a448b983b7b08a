/*
 * Builds one week's web site from every listed report and the standing sheet files, then words the
 * message shown once the site is written. Each report is built with default options and, when it
 * has something to print, rendered twice: as HTML and as PDF. The team names and the optional
 * schedule are read from the league folder. Everything then goes to buildLeagueSite.
 * publishedMessage states the file count and the destination folder.
 */
#include "shell/PublishSite.h"

#include "reports/BuiltReports.h"
#include "reports/StandingSheet.h"
#include "shell/Reports.h"

namespace tolvane {

SiteFiles publishedSite(const League& league, std::string_view weekFile) {
    std::vector<SiteReport> reports;
    const ReportOptions none;
    for (const ReportKind& kind : allReports()) {
        const BuiltReport built =
            kind.build({league.folder, league.constants, league, weekFile, none});
        // A refused build has nothing to print this week, so the report is left off the site
        // rather than published empty.
        if (built.isRefused()) continue;
        reports.push_back({std::string(kind.name), std::string(kind.title),
                           reportBytes(built, ReportFormat::Html, kind.title, league.constants),
                           reportBytes(built, ReportFormat::Pdf, kind.title, league.constants)});
    }
    const StandingSheetFiles files =
        readStandingSheetFiles(league.folder, league.constants, league.NumTeams);
    // The schedule is optional: its address is passed when the folder yielded one, otherwise
    // nullptr.
    return buildLeagueSite(league, files.names, files.schedule ? &*files.schedule : nullptr,
                           reports);
}

std::string publishedMessage(std::string_view where, const SiteFiles& files) {
    return "The league's web pages (" + std::to_string(files.size()) + " files) were written to " +
           std::string(where) + ". Open index.html there, or copy the folder to any web host.";
}

} // namespace tolvane
