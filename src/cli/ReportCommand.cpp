// tolvane-cli report LEAGUE_FOLDER [REPORT [--week FILE] [--format txt|rtf|pdf|html] [--out FILE]
// [OPTION VALUE...]]: a report of the program's list (shell/Reports.h) built from a week read on
// its own (the latest unless named), to the standard output or written whole to a file, so that a
// league can publish its sheet every week. The league's files are only read. Without REPORT, the
// list of reports and the options each takes.

#include <ostream>

#include "cli/CliCommands.h"
#include "reports/BuiltReports.h"
#include "session/WeekCycle.h"
#include "shell/Reports.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"

namespace tolvane {

namespace {

void listReports(std::ostream& out) {
    out << "The reports (tolvane-cli report LEAGUE_FOLDER REPORT [--week FILE] "
           "[--format txt|rtf|pdf|html] [--out FILE]):\n";
    for (const ReportKind& kind : allReports()) {
        std::string line = "  " + leftJustify(kind.name, 16) + std::string(kind.title);
        for (const ReportOption& option : kind.options)
            line += " [" + std::string(option.flag) + " " + std::string(option.value) + "]";
        out << line << "\n";
    }
}

// "it takes --week, --format and --out" and the report's own options.
std::string optionsTaken(const ReportKind& kind) {
    std::string taken = "it takes --week, --format";
    for (const ReportOption& option : kind.options)
        taken += ", " + std::string(option.flag);
    return taken + " and --out";
}

// The report's bytes; nothing (with the reason in `error`) when the league or the week cannot be
// read or the report refuses.
std::optional<std::string> reportOfWeek(const ReportKind& kind, const fs::path& folder,
                                        std::string week, const ReportOptions& options,
                                        ReportFormat format, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        error = folder.string() + ": not a league folder";
        return std::nullopt;
    }
    if (week.empty()) {
        const auto weeks = listWeekFiles(folder);
        if (weeks.empty()) {
            error = folder.string() + ": no week file";
            return std::nullopt;
        }
        week = weeks.back();
    }
    // Only read: a repair of the constants is not written into the league folder.
    const ConstantsRead constants = ReadConstants(folder, ConstantsRepair::InMemoryOnly);
    if (!constants.found) {
        error = (folder / ConstantsFileName).string() + ": the league has no constants";
        return std::nullopt;
    }
    const WeekFileRead read = readWeekState(folder, week);
    if (!read.week) {
        error = read.message;
        return std::nullopt;
    }
    const BuiltReport report = kind.build({folder, constants.constants, *read.week, week, options});
    if (report.isRefused()) {
        error = report.refusal();
        return std::nullopt;
    }
    if (report.isPdfOnly() && format != ReportFormat::Pdf) {
        error = std::string(kind.title) + ": this report is drawn, and only --format pdf writes it";
        return std::nullopt;
    }
    return reportBytes(report, format, kind.title, constants.constants);
}

} // namespace

int runReport(const CommandLine& line, CliContext& context) {
    if (auto refused = context.refuseWordCount(line, 1, 2)) return *refused;
    if (line.words.size() < 2) {
        if (!line.options.empty()) return context.usage("the options need a report");
        listReports(context.out);
        return 0;
    }
    const std::string& name = line.words[1];
    const ReportKind* kind = findReport(name);
    if (!kind) {
        context.err << "unknown report " << name << "\n";
        listReports(context.err);
        return 1;
    }
    ReportOptions options;
    for (const auto& [flag, value] : line.options) {
        if (flag == "--week" || flag == "--format" || flag == "--out") continue;
        if (!kind->takes(flag))
            return context.usage("the report " + name + " takes no option " + flag + " (" +
                                 optionsTaken(*kind) + ")");
        options.set(flag, value);
    }
    ReportFormat format = ReportFormat::Text;
    if (const auto given = line.option("--format")) {
        const auto known = reportFormat(*given);
        if (!known) return context.usage("unknown format " + *given);
        format = *known;
    }

    std::string error;
    const auto bytes = reportOfWeek(*kind, line.words[0], line.option("--week").value_or(""),
                                    options, format, error);
    if (!bytes) {
        context.err << error << "\n";
        return 1;
    }
    const fs::path out = line.option("--out").value_or("");
    if (out.empty()) {
        context.out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
        return context.out ? 0 : 1;
    }
    const std::string written = writeFileAtomic(out, *bytes);
    if (!written.empty()) {
        context.err << out.string() << ": " << written << "\n";
        return 1;
    }
    return 0;
}

} // namespace tolvane
