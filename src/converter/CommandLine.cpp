/*
 * Parses the headless upvane command line and runs one league conversion from it. runHeadless gets
 * the folders from parseCommandLine, lists the old week files of the source folder, passes them to
 * convertLeague, prints conversionSummary and turns the outcome into an exit code.
 */
#include "converter/CommandLine.h"

#include <ostream>

#include "converter/Conversion.h"

namespace tolvane::upvane {

namespace {
constexpr const char* Usage = "usage: upvane --from OLD_FOLDER --to NEW_FOLDER [--replace]\n";
}

bool wantsHeadless(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        if (a == "--from") return true;
    return false;
}

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
    error.clear();
    // Without --from this returns nothing and leaves error empty, which runHeadless reports as
    // nothing to do.
    if (!wantsHeadless(args)) return std::nullopt;
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A flag with no value after it, or with an empty value, falls through to the
        // unexpected-argument error. A repeated flag keeps its last value.
        if ((a == "--from" || a == "--to") && i + 1 < args.size() && !args[i + 1].empty()) {
            (a == "--from" ? cl.from : cl.to) = args[++i];
        } else if (a == "--replace") {
            cl.replace = true;
        } else {
            error = "unexpected argument: " + a;
            return std::nullopt;
        }
    }
    // Getting here means --from was seen, so "--from X" with no --to ends up here.
    if (cl.from.empty() || cl.to.empty()) {
        error = "both --from and --to name a folder";
        return std::nullopt;
    }
    return cl;
}

int runHeadless(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string error;
    std::optional<CommandLine> cl = parseCommandLine(args, error);
    if (!cl) {
        err << "upvane: " << (error.empty() ? "nothing to do" : error) << "\n" << Usage;
        return 2;
    }
    const fs::path from(cl->from);
    std::vector<std::string> files = listOldWeekFiles(from);
    if (files.empty()) {
        err << "upvane: " << cl->from << " holds no old week files (*.Trl)\n";
        return 1;
    }
    ConversionOptions options;
    options.replaceExisting = cl->replace;
    ConversionReport report = convertLeague(from, fs::path(cl->to), files, options);
    out << conversionSummary(report);
    // The hint goes to err, in addition to the summary already printed on out.
    if (report.destinationRefused)
        err << "upvane: give --replace to write into " << cl->to << " anyway\n";
    return report.allConverted() ? 0 : 1;
}

} // namespace tolvane::upvane
