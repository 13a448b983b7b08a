/*
 * Entry points for the smaller printouts. Each one loads what its report needs from the league
 * folder (the name files with the league's nickname choice, or the lane schedule), passes it to
 * that report's builder and returns the text. The reports that page take their page break from the
 * league's editor path.
 */
#include "reports/OtherPrintouts.h"

#include "print/ReportText.h"
#include "reports/LaneEfficiency.h"
#include "reports/LeagueListings.h"
#include "reports/NewsPaper.h"
#include "reports/StandingSheet.h"
#include "reports/TeamStandings.h"

namespace tolvane {

std::string leaguePageBreak(const LeagueConstants& c) {
    return pageBreakLineFor(c.EditorPath());
}

std::string handicapSheetReport(const LeagueConstants& c, const HandicapTableOptions& options) {
    return PrintHandicapSheet(options, leaguePageBreak(c));
}

std::string averageSheetReport(const LeagueConstants& c) {
    return PrintAverageSheet(leaguePageBreak(c));
}

std::string laneEfficiencyReport(const fs::path& folder, const LeagueConstants& c,
                                 const WeekState& week, std::string_view versionStr) {
    // A schedule that could not be read is passed on as a null pointer, and the report is built
    // without it.
    const StandingSheetFiles files = readStandingSheetFiles(folder, c, week.NumTeams);
    return PrintLaneEfficiency(week, c, files.schedule ? &*files.schedule : nullptr, versionStr);
}

std::string teamCaptainsReport(const fs::path& folder, const LeagueConstants& c,
                               const WeekState& week) {
    return PrintTeamCaptains(week, c, RecapNames::read(folder));
}

std::string nicknameListingReport(const fs::path& folder, const LeagueConstants& c,
                                  const WeekState& week) {
    return PrintNicknameListing(week, c, RecapNames::read(folder));
}

std::string newsPaperReport(const fs::path& folder, const LeagueConstants& c, const WeekState& week,
                            std::string_view appended) {
    // Names are loaded with nicknames only when the league's nickname setting is exactly 1.
    return configuredNewsReport(week, c, SheetNames::load(folder, c.UseNicknames() == 1), appended);
}

std::string presetNewsPaperReport(const fs::path& folder, const LeagueConstants& c,
                                  const WeekState& week, std::string_view appended) {
    return PrintPresetNewsReport(week, c, SheetNames::load(folder, c.UseNicknames() == 1),
                                 appended);
}

ScoreSheetWeek comingScoreSheetWeekOf(const League& league) {
    const StandingSheetFiles files =
        readStandingSheetFiles(league.folder, league.constants, league.NumTeams);
    // Only the team order of the standings is kept; it decides the position round of the coming
    // week.
    const std::vector<int> standing =
        BuildTeamStandings(league, league.constants, files.names).teams;
    return comingScoreSheetWeek(league, files.schedule ? &*files.schedule : nullptr, standing);
}

std::optional<ScoreSheetPrintout> scoreSheetPrintout(const League& league,
                                                     const ScoreSheetWeek& coming,
                                                     const ScoreSheetOptions& options,
                                                     Prompter& prompter) {
    const SheetNames names = SheetNames::load(league.folder, league.constants.UseNicknames() == 1);
    const ScoreSheetInput in{league, league.constants, names, coming, options};
    ScoreSheetPrintout out;
    // Kinds 5 and up are drawn; a drawing that comes back empty means the sheets were given up,
    // and nothing is returned.
    if (options.kind >= 5) {
        out.drawing = DrawScoreSheets(in, prompter);
        if (!out.drawing) return std::nullopt;
        return out;
    }
    std::optional<std::string> text =
        PrintScoreSheets(in, prompter, leaguePageBreak(league.constants));
    if (!text) return std::nullopt;
    out.text = std::move(*text);
    return out;
}

} // namespace tolvane
