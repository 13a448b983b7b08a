/*
 * Assembles the standing sheet as a sequence of coloured segments of one RichSheet: heading, lane
 * schedule, officers' lanes, team standings, highs, bowler standings, subs and comments, in that
 * order. The section writers are also called singly by the configuration window's previews. The
 * two entry points for a league or a week read the names and the lane schedule first, then build
 * the input and hand it to BuildStandingSheet. The Print menu command runs the comment editor,
 * writes and shows the sheet, then ends any editor bypass.
 */
#include "reports/StandingSheet.h"

#include <algorithm>

#include "print/LeagueHeading.h"
#include "reports/BowlerSections.h"
#include "reports/CommentEditor.h"
#include "reports/LaneSchedule.h"
#include "reports/TeamStandings.h"
#include "reports/WeeklyHighs.h"
#include "session/Session.h"
#include "store/LeagueRecords.h"

namespace tolvane {

namespace {

// The notice when the high-score sections came out (nearly) empty although highs were asked for.
constexpr std::string_view NoHighsNotice =
    "None of the check boxes to include team and bowler's high scratch/hndcp scores\r\n"
    "have been set and you have elected to print more than one high game or series.\r\n"
    "Go to Configure Tolvane - Configure Standing Sheet- Select the Highs Tab.\r\n"
    "Select appropriate boxes to print high games and series need on standing sheet.\r\n"
    "\r\n";

// Renders the league heading into a LinePrinter for the week's bowling date and program version,
// and returns the text so it can become one red segment.
std::string headingText(const StandingSheetInput& in) {
    LinePrinter out;
    PrintLeagueHeading(out, in.constants, in.week.DateBowled, in.versionStr);
    return out.text();
}

} // namespace

std::string printedComments(const std::string& comments) {
    // Comments under five characters print as nothing, matching the threshold writeComments uses
    // to leave the section out.
    if (comments.size() < 5) return {};
    std::string text = comments;
    constexpr std::string_view blankLine = "\r\n\r\n";
    // Only whole CR LF CR LF pairs are removed, and before the blanks: for "abc  \r\n\r\n" the
    // pair goes, then the blanks, giving "abc"; for "abc\r\n\r\n  " the pair is not at the end, so
    // only the blanks go, leaving "abc\r\n\r\n".
    while (text.size() >= blankLine.size() &&
           text.compare(text.size() - blankLine.size(), blankLine.size(), blankLine) == 0)
        text.erase(text.size() - blankLine.size());
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

RichSheet BuildStandingSheet(const StandingSheetInput& in, bool colored) {
    const WeekState& week = in.week;
    const LeagueConstants& c = in.constants;
    // The DarkRed prefix comes before any segment is written.
    RichSheet out(colored);
    out.prefix(SegmentColor::DarkRed);
    out.segment(SegmentColor::Red, headingText(in));

    // Standings are built once and shared by the lane schedule and the standings section, so both
    // show the same team order.
    const TeamStandings standings = BuildTeamStandings(week, c, in.names);
    const Schedule* schedule = in.schedule;
    out.segment(SegmentColor::DarkRed, PrintLaneSchedule(week, c, schedule, standings.teams));
    out.segment(SegmentColor::DarkRed, PrintOfficerLanes(week, c, schedule, in.teamOrder));
    out.segment(SegmentColor::Red, PrintTeamStandingsHeader(c));
    out.segment(SegmentColor::Blue, PrintTeamStandings(standings, c, week.DoubleSpaceTeams != 0));

    // The last highs section written is kept for the check that follows.
    const HighsSection last = writeStandingHighs(out, week, c, in.names);
    // The notice is added only when a week has been bowled, the league asks for at least one high,
    // and the last highs section has fewer than 90 rows.
    if (week.WeekNo > 0 && c.HighsToPrint() > 0 && last.rows.size() < 90) out.lines(NoHighsNotice);

    writeBowlerStandings(out, in);
    PrintSubsSection(out, week, c, in.names);
    writeComments(out, week);
    return out;
}

HighsSection writeStandingHighs(RichSheet& out, const WeekState& week, const LeagueConstants& c,
                                const SheetNames& names) {
    HighsSection last;
    // With the season-and-last-week setting, the season section is written here and the last-week
    // section, built from lastWeekHighTable, is written below; any other value writes one section
    // with the default title.
    if (c.PrintSeasonAndLastWeekHighs() == 1) {
        writeHighsSection(out, PrintHighsSection(week.HighTable, c, week.TeamHighsKind, names,
                                                 "SEASON HIGH SCORES"));
        last = PrintHighsSection(lastWeekHighTable(week, c), c, week.TeamHighsKind, names,
                                 "LAST WEEKS TOP SCORES");
    } else {
        last = PrintHighsSection(week.HighTable, c, week.TeamHighsKind, names);
    }
    // Whichever branch ran, this writes the section that is returned, so the caller's row count
    // refers to the section printed last.
    writeHighsSection(out, last);
    return last;
}

void writeBowlerStandings(RichSheet& out, const StandingSheetInput& in) {
    const WeekState& week = in.week;
    out.segment(SegmentColor::Red, PrintBowlerStandingsHeader(in.constants, week.LastColumnKind));
    // Lane numbers come from the schedule, the week's team count and its start lane, so the bowler
    // lines show the same lanes as the lane schedule.
    BowlerSectionInput bowlers{week, in.constants, in.names, in.teamOrder,
                               sheetLaneNumbers(in.schedule, week.teamCount(), week.StartLane)};
    // The bowler standings come back as marked text and are converted into RTF segments, not added
    // as one plain segment.
    MarkedTextToRtf(out, PrintBowlerStandings(bowlers));
}

void writeComments(RichSheet& out, const WeekState& week) {
    // The section is there whenever the secretary typed five characters or more, even when
    // nothing but blank lines and blanks is left of them to print.
    if (week.Comments.size() < 5) return;
    // A line of '=' as wide as the report separates the comments from the sections above.
    out.segment(SegmentColor::Red, std::string(ReportWidth, '=') + "\r\n");
    out.segment(SegmentColor::Blue, printedComments(week.Comments) + "\r\n\r\n");
}

StandingSheetFiles readStandingSheetFiles(const fs::path& leagueFolder,
                                          const LeagueConstants& constants, int numTeams) {
    StandingSheetFiles files;
    // Names are always loaded, even when the league has no lanes file.
    files.names = SheetNames::load(leagueFolder, constants.UseNicknames() == 1);
    const fs::path lanes = findInFolder(leagueFolder, LanesFileName);
    // The error_code overload keeps fs::exists from throwing; a failure counts as no lanes file.
    std::error_code ec;
    if (fs::exists(lanes, ec)) {
        // The team count is clamped to 0..MaxLanePositions before the schedule is read; a failed
        // read leaves files.schedule empty, and the sheet is then built without a schedule.
        ScheduleRead read = Schedule::read(lanes, std::clamp(numTeams, 0, MaxLanePositions));
        if (read.schedule) files.schedule = std::move(read.schedule);
    }
    return files;
}

RichSheet standingSheetForLeague(const League& league, std::optional<bool> colored) {
    const StandingSheetFiles files =
        readStandingSheetFiles(league.folder, league.constants, league.NumTeams);
    // The pointer refers into files, which lives until the sheet is built, so it stays valid for
    // the whole BuildStandingSheet call.
    const Schedule* schedule = files.schedule ? &*files.schedule : nullptr;
    StandingSheetInput in{league,
                          league.constants,
                          files.names,
                          schedule,
                          scheduledTeamOrder(schedule, league),
                          programVersionStr()};
    // An explicit `colored` wins; otherwise the league's ColorStandings constant decides.
    return BuildStandingSheet(in, colored.value_or(league.constants.ColorStandings() != 0));
}

RichSheet standingSheetForWeek(const fs::path& leagueFolder, const LeagueConstants& constants,
                               const WeekState& week, std::optional<bool> colored) {
    // Same steps as standingSheetForLeague, with the team count taken from the week instead of the
    // league.
    const StandingSheetFiles files = readStandingSheetFiles(leagueFolder, constants, week.NumTeams);
    const Schedule* schedule = files.schedule ? &*files.schedule : nullptr;
    StandingSheetInput in{week,
                          constants,
                          files.names,
                          schedule,
                          scheduledTeamOrder(schedule, week),
                          programVersionStr()};
    return BuildStandingSheet(in, colored.value_or(constants.ColorStandings() != 0));
}

PairingSource standingPairingSource(const League& league) {
    // Only the standing order is filled in, from standings built with freshly loaded names.
    PairingSource source;
    source.standing =
        BuildTeamStandings(league, league.constants,
                           SheetNames::load(league.folder, league.constants.UseNicknames() == 1))
            .teams;
    return source;
}

bool PrintStandingSheet(const League& league, Prompter& prompter) {
    const RichSheet sheet = standingSheetForLeague(league);
    ReportOutput out(league.folder);
    const bool written = writeRichSheet(out, sheet);
    // finishReport runs first, so the report is finished and its failures are reported even when
    // the write failed; the result is true only when both succeeded.
    return out.finishReport(prompter) && written;
}

void standingSheetCommand(League& league, Session& session, Prompter& prompter,
                          const StandingSheetSteps& steps) {
    // The title is set before the editor, so it is in place even when the editor is cancelled.
    session.ReportTitle = StandingSheetTitle;
    // The editor runs only when the bypass is off and an editor step is given; a cancel returns at
    // once, so nothing is printed and the bypass is not ended.
    if (league.constants.EditorBypass() == 0 && steps.editComments && !steps.editComments()) return;
    // The report is shown only when printing succeeded and a show step exists; the bypass is ended
    // either way.
    if (PrintStandingSheet(league, prompter) && steps.showReport) steps.showReport();
    endEditorBypass(league, prompter);
}

} // namespace tolvane
