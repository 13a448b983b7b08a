// tolvane-cli check LEAGUE_FOLDER: every league file read; the problems listed, status 1 if any.

#include <ostream>

#include "cli/CliCommands.h"
#include "cli/LeagueCheck.h"

namespace tolvane {

int runCheck(const CommandLine& line, CliContext& context) {
    // Exactly one word, the folder, is accepted, and no options at all; either refusal returns the
    // usage status 2.
    if (auto refused = context.refuseWordCount(line, 1, 1)) return *refused;
    if (auto refused = context.refuseUnknownOptions(line, {})) return *refused;
    const fs::path target = line.word(0);
    const auto problems = checkLeagueFolder(target);
    for (const LeagueProblem& p : problems)
        context.out << p.file << ": " << p.problem << "\n";
    // The summary line is printed even when there are problems; for example, three listed lines
    // are followed by "3 problem(s) in" and the folder.
    context.out << (problems.empty() ? "No problems found in "
                                     : std::to_string(problems.size()) + " problem(s) in ")
                << target.string() << "\n";
    // Status 1 lets a script treat any problem as a failure.
    return problems.empty() ? 0 : 1;
}

} // namespace tolvane
