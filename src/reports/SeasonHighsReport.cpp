/*
 * Builds the season-highs report and writes it out for the open league. BuildSeasonHighsReport
 * only composes a RichSheet: the league heading in red after a dark-red prefix, then the week's
 * high-score lists under SeasonHighsTitle. PrintSeasonHighsReport loads the sheet names with
 * nicknames when the league uses them, takes colour from the standings setting, writes the sheet
 * and finishes the report.
 */
#include "reports/SeasonHighsReport.h"

#include "print/LeagueHeading.h"
#include "reports/WeeklyHighs.h"
#include "session/Session.h"

namespace tolvane {

RichSheet BuildSeasonHighsReport(const WeekState& week, const LeagueConstants& constants,
                                 const SheetNames& names, std::string_view versionStr,
                                 bool colored) {
    RichSheet out(colored);
    out.prefix(SegmentColor::DarkRed);
    LinePrinter heading;
    PrintLeagueHeading(heading, constants, week.DateBowled, versionStr);
    out.segment(SegmentColor::Red, heading.text());
    writeHighsSection(out, PrintHighsSection(week.HighTable, constants, week.TeamHighsKind, names,
                                             SeasonHighsTitle));
    return out;
}

bool PrintSeasonHighsReport(const League& league, Prompter& prompter) {
    // The league itself is passed where the WeekState is taken, so its current week's highs and
    // date are what print.
    const RichSheet sheet = BuildSeasonHighsReport(
        league, league.constants,
        SheetNames::load(league.folder, league.constants.UseNicknames() == 1), programVersionStr(),
        league.constants.ColorStandings() != 0);
    ReportOutput out(league.folder);
    const bool written = writeRichSheet(out, sheet);
    // finishReport is evaluated before `written`, so the report is finished even after a failed
    // write; the result is true only when both succeeded.
    return out.finishReport(prompter) && written;
}

} // namespace tolvane
