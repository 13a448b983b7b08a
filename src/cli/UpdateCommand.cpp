// tolvane-cli update LEAGUE_FOLDER highs [--from FILE] | handicaps |
// entering-averages (zero|recompute) | avg-mode: a correction carried through every week file of
// the season, as the Edit menu's "Recompute or Update Scores" does it with its windows' boxes as
// they open, that is with the league's own settings. The files that change are copied into a
// dated folder of the league folder first; the command prints which files it wrote, which it
// left as they were and where the copies are. A walk that fails changes nothing.

#include <algorithm>
#include <ostream>

#include "cli/CliCommands.h"
#include "cli/CliLeague.h"
#include "scoring/AverageRecompute.h"
#include "scoring/HighScoreRebuild.h"
#include "store/Text.h"

namespace tolvane {

namespace {

constexpr std::string_view Corrections[] = {"highs", "handicaps", "entering-averages", "avg-mode"};

void printResult(const WalkResult& result, const fs::path& folder, std::ostream& out) {
    if (result.changed.empty()) {
        out << "Nothing changed: every week file already holds it.\n";
        return;
    }
    for (const std::string& file : result.changed)
        out << "written   " << file << "\n";
    for (const std::string& file : result.skipped)
        out << "unchanged " << file << "\n";
    out << "The files as they were are in " << (folder / result.backupFolder).string() << "\n";
}

// The index of the week file named `file` among the season's (case aside); nothing when none is.
std::optional<std::size_t> seasonFileIndex(const std::vector<std::string>& files,
                                           std::string_view file) {
    for (std::size_t i = 0; i < files.size(); ++i)
        if (equalsIgnoreCase(files[i], file)) return i;
    return std::nullopt;
}

int update(const fs::path& folder, const std::string& what, const std::string& mode,
           const std::optional<std::string>& from, CliContext& context) {
    ProgramLock lock;
    if (!lockProgramFolder(lock, programFolderOf(folder), "nothing was changed.", context.err))
        return 1;
    if (!finishInterruptedStartOver(folder, "Nothing was changed.", context.err)) return 1;
    League league;
    Session session;
    if (!openLeague(folder, "", league, session, context.prompter, context.err)) return 1;
    WalkOptions options;
    options.version = programVersionStr();
    // Nobody can answer Retry: a file that cannot be copied aside ends the walk before it writes.
    options.onError = [&context](const std::string& file, const std::string& reason) {
        context.err << file << " could not be copied aside: " << reason << "\n";
        return CopyErrorChoice::Abort;
    };

    WalkResult result;
    if (what == "highs") {
        // The window's settings as it opens: the league's own.
        const std::vector<std::string> files = seasonWeekFiles(folder);
        HighsUpdateForm form(league.constants, league.TeamHcpHighAfter, league.BowlerHcpHighAfter);
        HighsUpdateForm::Confirmed settings = form.confirm(context.prompter, files);
        if (from) {
            const auto index = seasonFileIndex(files, *from);
            if (!index) {
                context.err << *from << " is not a week file of " << folder.string()
                            << "; nothing was changed.\n";
                return 1;
            }
            settings.rebuild.from = *index;
        }
        options.what = "Update High Scores";
        result = rebuildHighScores(folder, settings.constants, settings.rebuild, options);
    } else if (what == "handicaps") {
        options.what = "Recompute Handicaps";
        result = recomputeHandicaps(folder, league.constants, options);
    } else if (what == "avg-mode") {
        options.what = "Set Calculate Keep Averages";
        result = resetCalcKeep(folder, league.constants, options);
    } else if (mode == "zero") {
        options.what = "Zero Entering Averages";
        result = zeroEnteringAverages(folder, league.constants, options);
    } else {
        // The league is open on its newest week: its book averages are what the people have.
        options.what = "Recompute Entering Averages";
        result = recomputeEnteringAverages(folder, league.constants, enteringAverages(league, true),
                                           options);
    }
    if (!result.ok()) {
        context.err << result.message << "\n";
        return 1;
    }
    printResult(result, folder, context.out);
    return 0;
}

} // namespace

int runUpdate(const CommandLine& line, CliContext& context) {
    if (auto refused = context.refuseWordCount(line, 2, 3)) return *refused;
    if (auto refused = context.refuseUnknownOptions(line, {"--from"})) return *refused;
    const std::string what = line.word(1);
    const std::string mode = line.word(2);
    if (std::find(std::begin(Corrections), std::end(Corrections), what) == std::end(Corrections))
        return context.usage("unknown correction " + what);
    if (what == "entering-averages") {
        if (mode != "zero" && mode != "recompute")
            return context.usage("entering-averages takes zero or recompute");
    } else if (!mode.empty()) {
        return context.usage("unexpected argument " + mode);
    }
    const std::optional<std::string> from = line.option("--from");
    if (from && what != "highs") return context.usage("--from is for highs only");
    return update(line.word(0), what, mode, from, context);
}

} // namespace tolvane
