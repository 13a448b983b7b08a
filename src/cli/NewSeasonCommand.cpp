// tolvane-cli new-season LEAGUE_FOLDER [--keep-subs] [--start DATE]: the season ends and the next
// one starts, as File, StartThis League Over does with its window's boxes left as they open: the
// averages carried over by the league's games for a book average and the team order kept; the
// active subs are kept with --keep-subs, otherwise none. The new season starts on DATE (in the
// league's date form), or on the date of the latest week. The old season is kept in a dated
// folder inside the league folder; its path is printed.

#include <ostream>

#include "cli/CliCommands.h"
#include "cli/CliLeague.h"
#include "season/StartOver.h"

namespace tolvane {

namespace {

int newSeason(const fs::path& folder, bool keepSubs, const std::optional<std::string>& start,
              CliContext& context) {
    ProgramLock lock;
    if (!lockProgramFolder(lock, programFolderOf(folder), "no new season was started.",
                           context.err))
        return 1;
    if (!finishInterruptedStartOver(folder, "No new season was started.", context.err)) return 1;
    League league;
    Session session;
    if (!openLeague(folder, "", league, session, context.prompter, context.err)) return 1;
    session.VersionStr = programVersionStr();
    StartSeasonForm form = startSeasonFormFor(league);
    form.keepSubs = keepSubs;
    if (start) form.date = *start;
    // A date that is no date (given, or the latest week's) is for the user to give again.
    if (const std::string problem = startSeasonFormProblem(form, league.constants.EuroDates() != 0);
        !problem.empty())
        return context.usage(problem);
    // A failure is told through the prompter (on standard error) and leaves the league as it was.
    const StartOverResult result = StartSeasonOver(league, session, context.prompter, form);
    if (!result.started) return 1;
    context.err << "The new season starts on " << form.date << "; the old season was kept in:\n";
    context.out << (folder / result.archiveFolder).string() << "\n";
    return 0;
}

} // namespace

int runNewSeason(const CommandLine& line, CliContext& context) {
    if (auto refused = context.refuseWordCount(line, 1, 1)) return *refused;
    if (auto refused = context.refuseUnknownOptions(line, {"--keep-subs", "--start"}))
        return *refused;
    return newSeason(line.word(0), line.hasSwitch("--keep-subs"), line.option("--start"), context);
}

} // namespace tolvane
