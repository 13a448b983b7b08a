/*
 * Holds the table of tolvane-cli commands and dispatches to them. runCli finds the command named
 * by the first argument, then parses the rest with that command's switch list. It calls the
 * command's run function with a context carrying the streams, the prompter and the table entry.
 * printUsage writes its lines from the same table, so an entry added here becomes both runnable
 * and listed.
 */
#include "cli/CliCommands.h"

#include <ostream>
#include <string>

namespace tolvane {

namespace {

// The flags of new-season that take no value.
constexpr std::string_view NewSeasonSwitches[] = {"--keep-subs"};

// dump, show, check, report and publish only read the league folder (publish writes its pages
// elsewhere). post, update, new-season and practice write, and take the program folder's lock
// first, as Tolvane's window does.
constexpr CliCommand Commands[] = {
    {"dump", "LEAGUE_FOLDER [--week FILE]", "the week as JSON (the latest week unless named)",
     runDump},
    {"show", "LEAGUE_FOLDER [--week FILE]", "a short summary of the week: teams, bowlers, averages",
     runShow},
    {"check", "LEAGUE_FOLDER", "every league file read; problems listed, status 1 if any",
     runCheck},
    {"post", "LEAGUE_FOLDER --scores FILE",
     "post the next week from a score file; saved as Save Data proposes, the name printed",
     runPost},
    {"update",
     "LEAGUE_FOLDER highs [--from FILE] | handicaps | entering-averages (zero|recompute) | "
     "avg-mode",
     "recompute through every week file of the season; the files written are printed", runUpdate},
    {"new-season", "LEAGUE_FOLDER [--keep-subs] [--start DATE]",
     "start the league over; the folder keeping the old season is printed", runNewSeason,
     NewSeasonSwitches},
    {"practice", "PROGRAM_DIR [NAME]",
     "make the practice league folder NAME (default \"Practice League\")", runPractice},
    {"report",
     "LEAGUE_FOLDER [REPORT [--week FILE] [--format txt|rtf|pdf|html] [--out FILE] "
     "[OPTION VALUE...]]",
     "a report of the week (the latest unless named); without REPORT, the list of reports and "
     "their options",
     runReport},
    {"publish", "LEAGUE_FOLDER --out DIR [--week FILE]",
     "the league's web pages of the week (the latest unless named), with every report as a web "
     "page and a PDF file, written into DIR",
     runPublish},
};

} // namespace

// The span views the static table, so it stays valid for the whole program.
std::span<const CliCommand> cliCommands() {
    return Commands;
}

const CliCommand* findCliCommand(std::string_view name) {
    // The search is linear by exact name, and the first matching entry is the one returned.
    for (const CliCommand& command : Commands)
        if (command.name == name) return &command;
    return nullptr;
}

void printUsage(std::ostream& out, bool summaries) {
    bool first = true;
    for (const CliCommand& command : Commands) {
        // "usage: " and the seven-space indent have the same width, so the later lines line up
        // under the first.
        out << (first ? "usage: " : "       ") << "tolvane-cli " << command.name << " "
            << command.usage << "\n";
        // With summaries on, each usage line is followed by its summary, indented further.
        if (summaries) out << "           " << command.summary << "\n";
        first = false;
    }
}

int runCli(std::span<const std::string> arguments, std::ostream& out, std::ostream& err,
           Prompter& prompter) {
    // "--help" counts only as the first argument. After a command name it goes to that command's
    // parser as an option that needs a value.
    if (!arguments.empty() && arguments[0] == "--help") {
        printUsage(out, true);
        return 0;
    }
    const CliCommand* command = arguments.empty() ? nullptr : findCliCommand(arguments[0]);
    // With no arguments only the usage list goes to err; an unknown name is reported first. Both
    // return 2, the not-understood status.
    if (!command) {
        if (!arguments.empty()) err << "tolvane-cli: unknown command " << arguments[0] << "\n";
        printUsage(err, false);
        return 2;
    }
    CliContext context{out, err, prompter, *command};
    std::string problem;
    // subspan(1) drops the command name. A parse problem, such as an option without a value, is
    // reported with the command's own usage line.
    const auto line = CommandLine::parse(arguments.subspan(1), command->switches, problem);
    if (!line) return context.usage(problem);
    return command->run(*line, context);
}

} // namespace tolvane
