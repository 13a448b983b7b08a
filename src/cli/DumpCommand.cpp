// tolvane-cli dump LEAGUE_FOLDER [--week FILE]: the week as JSON.

#include <ostream>

#include "cli/CliCommands.h"
#include "cli/CliLeague.h"
#include "cli/WeekJson.h"

namespace tolvane {

// Takes exactly one word, the league folder, and only the option --week; without it openLeague
// picks the latest week. The JSON is printed with one-space indentation; exit status 1 means the
// reasons are already on err.
int runDump(const CommandLine& line, CliContext& context) {
    if (auto refused = context.refuseWordCount(line, 1, 1)) return *refused;
    if (auto refused = context.refuseUnknownOptions(line, {"--week"})) return *refused;
    League league;
    Session session;
    if (!openLeague(line.word(0), line.option("--week").value_or(""), league, session,
                    context.prompter, context.err))
        return 1;
    context.out << weekToJson(league, session.LeagueFile).dump(1) << "\n";
    return 0;
}

} // namespace tolvane
