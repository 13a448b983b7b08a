/*
 * Builds the alternate standing sheet by walking the menu's selected items in order and appending
 * each item's section to one RichSheet as coloured segments. Walk holds the input, the caller's
 * steps, the output sheet and the files read once when it is made (schedule, names, recap names,
 * full names). Its print method writes one item and returns false when a step was cancelled;
 * PrintAltStandingSheet then stops and reports Cancelled. Week and settings are read through
 * references at each section, so what an earlier step stored shows in later sections. altStandings
 * is the registry's build function for the same walk with no steps.
 */
#include "altsheet/AltStandingSheet.h"

#include "altsheet/AltSections.h"
#include "print/LeagueHeading.h"
#include "reports/BowlerSections.h"
#include "reports/ClassicRecap.h"
#include "reports/LaneSchedule.h"
#include "reports/NewsPaper.h"
#include "reports/RecapWeeklyHighs.h"
#include "reports/StandingSheet.h"
#include "reports/TeamStandings.h"
#include "session/Session.h"
#include "stats/MostImproved.h"

namespace tolvane {

namespace {

// Next week's bowling order: the lane schedule's row for week WeekNo + 1 (the week the lane
// section of the standing sheet heads "Lane assignment for week"); a position round pairs by
// the standing. The numbered order without a schedule.
std::vector<int> nextWeekOrder(const Schedule* schedule, const WeekState& week,
                               const TeamStandings& standings) {
    const int numTeams = week.teamCount();
    // Without a schedule the order is the identity over indices 0..numTeams; for 4 teams it is
    // {0,1,2,3,4}, so lane r gets team r. Index 0 is never read, because the order is used from 1
    // to NumTeams.
    if (!schedule) {
        std::vector<int> order(static_cast<std::size_t>(numTeams) + 1);
        for (std::size_t k = 0; k < order.size(); ++k)
            order[k] = static_cast<int>(k);
        return order;
    }
    WeekPairing pairing = pairingForWeek(*schedule, week.WeekNo, -1, numTeams);
    PairingSource source;
    // The standings' team list is what position rounds pair from; applyPairingSource fills those
    // rounds into the pairing before its teamOrder is returned.
    source.standing = standings.teams;
    applyPairingSource(pairing, source, week.Teams, numTeams);
    return pairing.teamOrder;
}

// Prints one menu item at a time into a single sheet and keeps the files it reads between items.
class Walk {
public:
    Walk(const AltSheetInput& in, const AltSheetSteps& steps)
        : m_in(in), m_steps(steps), m_out(in.constants.ColorStandings() != 0) {
        m_files = readStandingSheetFiles(in.folder, in.constants, in.week.NumTeams);
        m_recapNames = RecapNames::read(in.folder);
        m_fullNames = SheetNames::load(in.folder, false);
        m_out.prefix(SegmentColor::DarkRed);
    }

    // False when a step was cancelled: the run ends at once.
    bool print(AltItem item);
    RichSheet take() { return std::move(m_out); }

private:
    const LeagueConstants& c() const { return m_in.constants; }
    const WeekState& week() const { return m_in.week; }
    const Schedule* schedule() const { return m_files.schedule ? &*m_files.schedule : nullptr; }
    // Any value but 1 counts as stopping, so both 0 and unexpected values let the option steps
    // run.
    bool stops() const { return c().BypassPrintOptions() != 1; }
    // The names read again when a step may have changed the nickname setting.
    const SheetNames& names() {
        m_files.names = SheetNames::load(m_in.folder, c().UseNicknames() == 1);
        return m_files.names;
    }
    StandingSheetInput sheetInput() {
        return {week(),         c(), names(), schedule(), scheduledTeamOrder(schedule(), week()),
                m_in.versionStr};
    }

    const AltSheetInput& m_in;
    const AltSheetSteps& m_steps;
    RichSheet m_out;
    StandingSheetFiles m_files;
    RecapNames m_recapNames;
    SheetNames m_fullNames;
};

bool Walk::print(AltItem item) {
    switch (item) {
    case AltItem::Heading: {
        LinePrinter heading;
        PrintLeagueHeading(heading, c(), week().DateBowled, m_in.versionStr);
        m_out.segment(SegmentColor::Red, heading.text());
        break;
    }
    case AltItem::LaneSchedule: {
        // Standings are built again for each section because a step may have changed the week or
        // the settings since the last one.
        const TeamStandings standings = BuildTeamStandings(week(), c(), names());
        m_out.segment(SegmentColor::DarkRed,
                      PrintLaneSchedule(week(), c(), schedule(), standings.teams));
        break;
    }
    case AltItem::Standings1: {
        const StandingSheetInput in = sheetInput();
        m_out.segment(SegmentColor::DarkRed,
                      PrintOfficerLanes(week(), c(), schedule(), in.teamOrder));
        m_out.segment(SegmentColor::Red, PrintTeamStandingsHeader(c()));
        m_out.segment(SegmentColor::Blue,
                      PrintTeamStandings(BuildTeamStandings(week(), c(), in.names), c(),
                                         week().DoubleSpaceTeams != 0));
        break;
    }
    case AltItem::Standings2: {
        const TeamStandings standings = BuildTeamStandings(week(), c(), names());
        m_out.segment(SegmentColor::Red, PrintTeamStandingsHeader(c(), true));
        m_out.segment(SegmentColor::Blue,
                      PrintStandings2(week(), standings,
                                      nextWeekOrder(schedule(), week(), standings), m_files.names));
        break;
    }
    case AltItem::HighScores:
        writeStandingHighs(m_out, week(), c(), names());
        break;
    case AltItem::Counts:
        // The counts window's result is not checked, so the run always goes on; the header and the
        // list then read c() afterwards and print what the window stored.
        if (stops() && m_steps.countsOptions) m_steps.countsOptions();
        m_out.segment(SegmentColor::Red, PrintCountsHeader(c()));
        // m_fullNames was loaded with nicknames off, so the counts list shows full names whatever
        // UseNicknames says.
        m_out.segment(SegmentColor::Blue, PrintCounts(week(), c(), m_fullNames));
        break;
    case AltItem::TopAverages: {
        // The league's stored options print unless a stop offers the window; an empty result from
        // it ends the whole run.
        TopAverageOptions o = TopAverageOptions::fromConstants(c());
        if (stops() && m_steps.topAverages) {
            const std::optional<TopAverageOptions> chosen = m_steps.topAverages();
            if (!chosen) return false;
            o = *chosen;
        }
        m_out.segment(SegmentColor::Red, PrintTopAveragesHeader(o));
        m_out.segment(SegmentColor::Blue, PrintTopAverages(week(), c(), m_recapNames, o));
        break;
    }
    case AltItem::WeeklyHighs: {
        LinePrinter heading, rows;
        PrintWeeklyHighsHeader(heading, c());
        PrintWeeklyHighsRows(rows, week(), c(), m_recapNames);
        m_out.segment(SegmentColor::Red, heading.text());
        m_out.segment(SegmentColor::Blue, rows.text());
        break;
    }
    case AltItem::BowlerStandings:
        writeBowlerStandings(m_out, sheetInput());
        break;
    case AltItem::Subs:
        PrintSubsSection(m_out, week(), c(), names());
        break;
    case AltItem::RecapSheet: {
        // A cancelled recap window ends the run; otherwise the recap options are read from the
        // settings afterwards, so the window's stored choices apply.
        if (stops() && m_steps.recapOptions && !m_steps.recapOptions()) return false;
        const RecapWeek recap{week(), c(), scheduledTeamOrder(schedule(), week()), m_recapNames};
        const ClassicRecapOptions o = ClassicRecapOptions::fromConstants(c());
        LinePrinter heading, teams;
        PrintClassicRecapHeader(heading, recap, o);
        PrintClassicRecapTeams(teams, recap, o);
        m_out.segment(SegmentColor::Red, heading.text());
        m_out.segment(SegmentColor::Blue, teams.text());
        break;
    }
    case AltItem::NewsPaper:
        // It takes the colour of the segment before it.
        m_out.lines(configuredNewsReport(week(), c(), names()));
        break;
    case AltItem::MostImproved:
        m_out.segment(
            SegmentColor::Black,
            PrintMostImproved(week(), c(), m_recapNames, MostImprovedOptions::fromConstants(c())));
        break;
    case AltItem::Comments:
        // The comment editor opens whenever it is given, whatever BypassPrintOptions says, unlike
        // the other steps.
        if (m_steps.editComments) m_steps.editComments();
        writeComments(m_out, week());
        break;
    }
    return true;
}

BuiltReport altStandings(const ReportInput& in) {
    const std::optional<AltMenu> menu = readAltMenu(in.folder);
    if (!menu) return BuiltReport::refused(std::string(AltNothingToPrint));
    AltSheetResult r =
        PrintAltStandingSheet({in.folder, in.week, in.constants, *menu, programVersionStr()});
    // With no steps given no window opens and no item can return false, so the refusal here comes
    // from a menu with nothing selected.
    if (r.outcome != AltSheetOutcome::Printed)
        return BuiltReport::refused(std::string(AltNothingToPrint));
    return BuiltReport::rich(std::move(r.sheet));
}

} // namespace

AltSheetResult PrintAltStandingSheet(const AltSheetInput& in, const AltSheetSteps& steps) {
    Walk walk(in, steps);
    AltSheetResult result;
    bool printed = false;
    // A cancel returns before the sheet is taken, so sections already written are dropped with it.
    for (AltItem item : in.menu.selectedItems()) {
        if (!walk.print(item)) {
            result.outcome = AltSheetOutcome::Cancelled;
            return result;
        }
        printed = true;
    }
    result.outcome = printed ? AltSheetOutcome::Printed : AltSheetOutcome::NothingSelected;
    // The sheet is moved out only when some section printed; otherwise the result keeps an empty
    // sheet.
    if (printed) result.sheet = walk.take();
    return result;
}

std::vector<ReportKind> altSheetReportKinds() {
    return {{"alt-standings", AltStandingSheetTitle, {}, "mnuPrint_4", altStandings}};
}

} // namespace tolvane
