/*
 * Holds the standing-sheet configuration window's logic: every change lands in a working copy of
 * the open league, and the open league changes only when commit copies back the constants and the
 * week file's own settings and current won/lost columns. Check-list items are table entries
 * pairing a getter and a setter over League; macros build them for constant flags, week fields and
 * the two-bit high-score kinds. The team list goes from teamListOptions through applyTeamListClick
 * to storeTeamListOptions. Turning on zeroing of the current wins and losses rewrites the working
 * copy's columns and keeps the old values so turning it off can put them back. rebase swaps in a
 * reloaded league after a highs rebuild and keeps the window's week settings.
 */
#include "reports/StandingSheetConfig.h"

#include "reports/BowlerSections.h"
#include "reports/LaneSchedule.h"
#include "reports/StandingSheet.h"
#include "reports/TeamStandings.h"
#include "scoring/HighScoreRebuild.h"
#include "scoring/HighScores.h"
#include "session/StoreConstants.h"
#include "session/WeekCycle.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"

namespace tolvane {

namespace {

using Get = int (*)(const League&);
using Set = void (*)(League&, int);
// One check-list line: its text, and functions that read it as 0 or 1 and write it back.
struct ListItem {
    std::string_view text;
    Get get;
    Set set;
};

// Narrows to 16 bits for the constants' setters.
std::int16_t i16(int v) {
    return static_cast<std::int16_t>(v);
}

// A flag of the league constants: any nonzero value reads as checked, and the setter stores the 0
// or 1 it is given.
#define CONSTANT_ITEM(text, Field)                                                                 \
    ListItem {                                                                                     \
        text, [](const League& l) -> int { return l.constants.Field() != 0 ? 1 : 0; },             \
            [](League& l, int v) { l.constants.set##Field(i16(v)); }                               \
    }
// A field of the week itself rather than of the constants; it reads as checked when nonzero and
// stores the value as given.
#define WEEK_ITEM(text, Field)                                                                     \
    ListItem {                                                                                     \
        text, [](const League& l) -> int { return l.Field != 0 ? 1 : 0; },                         \
            [](League& l, int v) { l.Field = v; }                                                  \
    }
// A kind (0 none, 1 scratch, 2 handicap, 3 both) shown as two items: `bit` 1 scratch, 2 handicap.
#define KIND_ITEM(text, read, write, bit)                                                          \
    ListItem {                                                                                     \
        text, [](const League& l) -> int { return ((read) & (bit)) != 0 ? 1 : 0; },                \
            [](League& l, int v) {                                                                 \
                const int kind = (read);                                                           \
                write(v != 0 ? (kind | (bit)) : (kind & ~(bit)));                                  \
            }                                                                                      \
    }

// The team list's lines, in the order of the item indexes used by teamListOptions and
// storeTeamListOptions.
const std::array<std::string_view, TeamListItems> TeamTexts = {
    "Print two columns of wins and losses on the standing sheet, both current and season",
    "Zero the current every week and and sort on the seasons wins and losses",
    "Sort on current wins instead of season. If not checked we sort on the season won lost col.",
    "Print the team total pins on the standing sheet without handicaps (scratch)",
    "Remove the team losses on standing sheet and show team points won only",
    "Remove the percentage/division column from the standing sheet",
    "Remove team averages (Total pins / number of games for the team)",
    "Freeze yearly wins and losses from first split season and keep incrementing the current won "
    "lost",
    "Double space the teams on standing sheet where the wins and losses are displayed",
};

// The lists are built once on first use; `write` is a lambda over the League parameter that
// KIND_ITEM calls in place.
const std::vector<ListItem>& items(ConfigList list) {
    // The first four lines share two kinds: the team highs kind lives in the week and the bowler
    // highs kind in the constants.
    static const std::vector<ListItem> highs = {
        KIND_ITEM(
            "Include the team's scratch high games and series when printing the yearly highs",
            l.TeamHighsKind, [&l](int k) { l.TeamHighsKind = k; }, 1),
        KIND_ITEM(
            "Include the team's handicap high games and series when printing the yearly highs",
            l.TeamHighsKind, [&l](int k) { l.TeamHighsKind = k; }, 2),
        KIND_ITEM(
            "Include the bowler's scratch high games and series when printing the yearly highs",
            l.constants.BowlerHighsKind(), [&l](int k) { l.constants.setBowlerHighsKind(i16(k)); },
            1),
        KIND_ITEM(
            "Include the bowler's handicap high games and series when printing the yearly highs",
            l.constants.BowlerHighsKind(), [&l](int k) { l.constants.setBowlerHighsKind(i16(k)); },
            2),
        CONSTANT_ITEM("Always sort the bowlers high games according to precedence after any change",
                      SortHighsByPrecedence),
        CONSTANT_ITEM("Always use all games bowled to find high series. Uses 3 games by default.",
                      HighSeriesAllGames),
        CONSTANT_ITEM(
            "Zero high games every week. Use if not printing high games for the year and week",
            ZeroHighsWeekly),
        CONSTANT_ITEM(
            "Change the order the high scores are printed. Print high series first then hi games",
            SeriesFirstInHighs),
        CONSTANT_ITEM("Don't include bowler's high handicap games or series if the bowler's "
                      "handicap = 0",
                      SkipBowlerHdcpHighIfZero),
        CONSTANT_ITEM(
            "Don't include team's high handicap games or series if the team's handicap = 0",
            SkipTeamHdcpHighIfZero),
        CONSTANT_ITEM("Print seasons high games and series and last weeks high game and series",
                      PrintSeasonAndLastWeekHighs),
        CONSTANT_ITEM("Include Subs in high games and series", HighsIncludeSubs),
    };
    // The two totals lines change the week; the rest change constants.
    static const std::vector<ListItem> bowlers = {
        WEEK_ITEM("Add up and print the bowler's handicaps", TotalHandicaps),
        WEEK_ITEM("Total and print the bowler's averages", TotalAverages),
        CONSTANT_ITEM("Print team handicaps on standing sheet", PrintTeamHdcp),
        CONSTANT_ITEM("Add an extra line between bowlers and teams", ExtraLineBetween),
        CONSTANT_ITEM("Place teams in bowling order instead of team number ", BowlingOrder),
        CONSTANT_ITEM("Remove the lane #'s on bowler's standings", NoLaneNumbers),
    };
    static const std::vector<ListItem> subs = {
        CONSTANT_ITEM("Print subs phone # on the standing sheets", PrintSubPhones),
        CONSTANT_ITEM("Leave the subs off of the standing sheets", LeaveSubsOff),
    };
    // The Subs case and any value outside the enum both give the subs list.
    switch (list) {
    case ConfigList::Highs:
        return highs;
    case ConfigList::Bowlers:
        return bowlers;
    case ConfigList::Subs:
        break;
    }
    return subs;
}

// The week file's own settings the window changes.
bool sameWeekSettings(const WeekState& a, const WeekState& b) {
    // These seven fields are exactly the ones copyWeekSettings copies, so the comparison and the
    // copy stay in step.
    return a.DoubleSpaceTeams == b.DoubleSpaceTeams && a.TeamHighsKind == b.TeamHighsKind &&
           a.TotalHandicaps == b.TotalHandicaps && a.TotalAverages == b.TotalAverages &&
           a.LastColumnKind == b.LastColumnKind && a.TeamHcpHighAfter == b.TeamHcpHighAfter &&
           a.BowlerHcpHighAfter == b.BowlerHcpHighAfter;
}

// The week file's own settings the window changes.
void copyWeekSettings(const WeekState& from, WeekState& to) {
    to.DoubleSpaceTeams = from.DoubleSpaceTeams;
    to.TeamHighsKind = from.TeamHighsKind;
    to.TotalHandicaps = from.TotalHandicaps;
    to.TotalAverages = from.TotalAverages;
    to.LastColumnKind = from.LastColumnKind;
    to.TeamHcpHighAfter = from.TeamHcpHighAfter;
    to.BowlerHcpHighAfter = from.BowlerHcpHighAfter;
}

bool sameWonLost(const WeekState& a, const WeekState& b) {
    // Compares only current won and lost for teams 1..a.teamCount(); b is read at the same
    // indexes.
    for (int t = 1; t <= a.teamCount(); ++t) {
        const TeamLine& x = a.Teams[static_cast<std::size_t>(t)];
        const TeamLine& y = b.Teams[static_cast<std::size_t>(t)];
        if (x[TeamLine::WonCur] != y[TeamLine::WonCur] ||
            x[TeamLine::LostCur] != y[TeamLine::LostCur])
            return false;
    }
    return true;
}

} // namespace

TeamListOptions teamListOptions(const LeagueConstants& c, const WeekState& week) {
    TeamListOptions o;
    o.items = {
        c.TwoWonLostColumns() != 0,    c.ZeroCurrentWonLost() != 0,  c.SortOnCurrentWins() != 0,
        c.PrintScratchTeamPins() != 0, c.PointsOnlyNoLosses() != 0,  c.NoPercentColumn() != 0,
        c.NoTeamAverages() != 0,       c.FreezeSeasonWonLost() != 0, week.DoubleSpaceTeams != 0};
    const int key = c.StandingsSortKey();
    // Sort keys 1 to 4 map to options 0 to 3 (key 3 shows option 2); any other key, including 0,
    // shows the first option.
    o.sortOption = key >= 1 && key <= 4 ? key - 1 : 0;
    return o;
}

void storeTeamListOptions(const TeamListOptions& o, LeagueConstants& c, WeekState& week) {
    auto b = [&o](int i) {
        return static_cast<std::int16_t>(o.items[static_cast<std::size_t>(i)]);
    };
    c.setTwoWonLostColumns(b(TwoColumnsItem));
    c.setZeroCurrentWonLost(b(ZeroCurrentItem));
    c.setSortOnCurrentWins(b(SortOnCurrentItem));
    c.setPrintScratchTeamPins(b(ScratchPinsItem));
    c.setPointsOnlyNoLosses(b(PointsOnlyItem));
    c.setNoPercentColumn(b(NoPercentItem));
    c.setNoTeamAverages(b(NoAveragesItem));
    c.setFreezeSeasonWonLost(b(FreezeSeasonItem));
    week.DoubleSpaceTeams = b(DoubleSpaceItem);
    // A key of 0 is shown as the first option and stays 0 until another option is chosen.
    if (!(c.StandingsSortKey() == 0 && o.sortOption == 0))
        c.setStandingsSortKey(static_cast<std::int16_t>(o.sortOption + 1));
}

TeamListResult applyTeamListClick(TeamListOptions o, TeamListClick click) {
    TeamListResult r;
    auto& it = o.items;
    // Out-of-range indexes leave the options unchanged but the rules below still run.
    if (click.kind == TeamListClick::Item && click.index >= 0 && click.index < TeamListItems)
        it[static_cast<std::size_t>(click.index)] = !it[static_cast<std::size_t>(click.index)];
    if (click.kind == TeamListClick::Sort && click.index >= 0 && click.index <= 3)
        o.sortOption = click.index;

    // While zeroing is on, the dependent boxes are forced into line and each forced change adds a
    // message: two columns on, sort on current off, percent column removed, freeze season off.
    if (it[ZeroCurrentItem]) {
        if (!it[TwoColumnsItem]) {
            r.messages.emplace_back("The two columns of wins and losses must stay on as long as "
                                    "you zero the current wins and losses");
            it[TwoColumnsItem] = true;
        }
        if (it[SortOnCurrentItem]) {
            r.messages.emplace_back("You must always sort on season wins and losses as long as "
                                    "you zero the current wins and losses");
            it[SortOnCurrentItem] = false;
        }
        if (!it[NoPercentItem]) {
            r.messages.emplace_back(
                "You cannot show percentages as long as you zero the current wins and losses");
            it[NoPercentItem] = true;
        }
        if (it[FreezeSeasonItem]) {
            r.messages.emplace_back("You cannot show freeze season wins and losses as long as you "
                                    "zero the current wins and losses");
            it[FreezeSeasonItem] = false;
        }
    }
    // Choosing sort option 1, 2 or 3 afterwards clears two columns, zeroing, the no-percent box
    // and freeze season, even if the zeroing rules just forced some on; the message is given only
    // when two columns was on.
    if (click.kind == TeamListClick::Sort && click.index >= 1 && click.index <= 3) {
        if (it[TwoColumnsItem])
            r.messages.emplace_back("Turning off print two columns of wins and losses");
        for (int i : {TwoColumnsItem, ZeroCurrentItem, NoPercentItem, FreezeSeasonItem})
            it[static_cast<std::size_t>(i)] = false;
    }
    r.options = o;
    return r;
}

std::optional<ZeroedWonLost> zeroCurrentWonLost(WeekState& week, const LeagueConstants& c) {
    // With any of these bonus settings the current columns are left alone and no saved values are
    // returned, so there is nothing to restore later.
    if (c.PetersonPoints() != 0 || c.TeamHiGameBonus() != 0 || c.MarginBonusPoints() != 0 ||
        c.MaleHiGameBonus() != 0 || c.FemaleHiGameBonus() != 0 || c.OverAvgTeamBonus() != 0)
        return std::nullopt;
    // The points one session can give: with 2 per game, 3 games and 1 per series, 7.
    const float points =
        static_cast<float>(c.PointsPerGame()) * static_cast<float>(c.GamesPerSession()) +
        static_cast<float>(c.PointsPerSeries());
    ZeroedWonLost zeroed;
    for (int t = 1; t <= week.teamCount(); ++t) {
        TeamLine& team = week.Teams[static_cast<std::size_t>(t)];
        // Teams without games bowled are skipped and not saved.
        if (!(team[TeamLine::GamesBowled] > 0)) continue;
        // The old current columns are saved before they are overwritten, so restoreCurrentWonLost
        // can put them back.
        zeroed.teams.push_back({t, team[TeamLine::WonCur], team[TeamLine::LostCur]});
        // Current becomes today's result alone: a team that won 5 of 7 points today gets WonCur 5
        // and LostCur 2.
        team[TeamLine::WonCur] = team[TeamLine::WonToday];
        team[TeamLine::LostCur] = points - team[TeamLine::WonToday];
    }
    return zeroed;
}

void restoreCurrentWonLost(WeekState& week, const ZeroedWonLost& zeroed) {
    for (const ZeroedWonLost::Team& z : zeroed.teams) {
        // Saved teams outside the week's current team count are skipped, so a shrunken week cannot
        // be written out of range.
        if (z.team < 1 || z.team > week.teamCount()) continue;
        TeamLine& team = week.Teams[static_cast<std::size_t>(z.team)];
        team[TeamLine::WonCur] = z.wonCur;
        team[TeamLine::LostCur] = z.lostCur;
    }
}

int findOfficerTeam(const fs::path& leagueFolder, const WeekState& week,
                    std::string_view officerName) {
    // A blank officer name matches no team.
    if (trimBlanks(officerName).empty()) return 0;
    for (int t = 1; t <= week.teamCount(); ++t)
        for (int p = 1; p <= week.positionCount(); ++p) {
            const int recNo = static_cast<int>(week.Bowlers(p, t)[BowlerLine::RecNo]);
            if (recNo < 1) continue;
            // Reads one person record per filled slot, in team order then position order; the
            // first team with a match is returned.
            const BowlrRec rec = GetBowlerRec(leagueFolder, recNo);
            const std::string first = trimBlanks(rec.FirstName());
            const std::string last = trimBlanks(rec.LastName());
            // An empty name occurs in every text; a blank slot must not claim the officer.
            if (first.empty() || last.empty()) continue;
            // Both trimmed parts only have to occur somewhere in the officer text, not as whole
            // words or in order.
            if (officerName.find(first) != std::string_view::npos &&
                officerName.find(last) != std::string_view::npos)
                return t;
        }
    // 0 means no bowler's name was found in the officer text.
    return 0;
}

std::vector<std::string_view> configListTexts(ConfigList list) {
    std::vector<std::string_view> texts;
    // The texts come from the same table as the getters and setters, so their order is the item
    // index order.
    for (const ListItem& item : items(list))
        texts.push_back(item.text);
    return texts;
}

std::vector<std::string_view> teamListTexts() {
    return {TeamTexts.begin(), TeamTexts.end()};
}

std::vector<std::string_view> sortOptionTexts() {
    return {"Sort standings on the team won column first and then on the team series if there "
            "are ties",
            "Sort standings on the percentage column if it is turned on and showing on the "
            "standing sheet",
            "Sort standings on divisions field if each team has a division number",
            "Sort standings on Peterson Points. You must have the program set for Peterson Points"};
}

std::vector<std::string_view> precedenceTexts() {
    // The same ten rules the highs rebuild names.
    std::vector<std::string_view> texts;
    // Collects rule texts from 1 upward and stops at the first empty one.
    for (int rule = 1; !precedenceRuleText(rule).empty(); ++rule)
        texts.push_back(precedenceRuleText(rule));
    return texts;
}

std::vector<std::string_view> lastColumnTexts() {
    // The position in this list is the last-column kind.
    return {"Leave it blank",
            "Bowler's handicap",
            "Individual points or wins",
            "Number of 175 Games",
            "Number of 200 Games",
            "Number of 450 Series",
            "Number of 500 Series",
            "Number of 600 Series",
            "Number of 700 Series",
            "Percentages",
            "Entering averages",
            "Last weeks series",
            "Both points and handicaps",
            "Series needed to bump average by 1",
            "Pins over or under last weeks average",
            "Series to Bump Avg by + 1 and handicaps"};
}

StandingSheetConfig::StandingSheetConfig(const League& open)
    : m_work(open), m_names(SheetNames::load(open.folder, open.constants.UseNicknames() == 1)) {
    // A league that already prints officer lanes gets missing secretary and treasurer team numbers
    // looked up at once.
    if (m_work.constants.PrintOfficerLanes() != 0) setPrintOfficerLanes(true);
}

std::vector<std::string> StandingSheetConfig::clickTeamList(TeamListClick click) {
    // The options are read back from the working copy, so they reflect the current stored state.
    const TeamListOptions before = teamList();
    TeamListResult r = applyTeamListClick(before, click);
    storeTeamListOptions(r.options, m_work.constants, m_work);
    const bool wasZeroing = before.items[ZeroCurrentItem];
    const bool zeroing = r.options.items[ZeroCurrentItem];
    // Zeroing is applied only on the off-to-on change and undone only on the on-to-off change;
    // when zeroCurrentWonLost declined because of the bonus settings, m_zeroed is empty and
    // turning it off restores nothing.
    if (zeroing && !wasZeroing) {
        m_zeroed = zeroCurrentWonLost(m_work, m_work.constants);
    } else if (!zeroing && wasZeroing && m_zeroed) {
        restoreCurrentWonLost(m_work, *m_zeroed);
        m_zeroed.reset();
    }
    return std::move(r.messages);
}

bool StandingSheetConfig::listItem(ConfigList list, int item) const {
    const std::vector<ListItem>& all = items(list);
    // An index outside the list reads as unchecked, and setListItem ignores it.
    if (item < 0 || item >= static_cast<int>(all.size())) return false;
    return all[static_cast<std::size_t>(item)].get(m_work) != 0;
}

void StandingSheetConfig::setListItem(ConfigList list, int item, bool on) {
    const std::vector<ListItem>& all = items(list);
    if (item < 0 || item >= static_cast<int>(all.size())) return;
    all[static_cast<std::size_t>(item)].set(m_work, on ? 1 : 0);
}

bool StandingSheetConfig::bowlingOrderNeeded() const {
    const LeagueConstants& c = m_work.constants;
    // True only when team handicap method 4 is set, team handicaps are printed, and teams are not
    // placed in bowling order.
    return c.TeamHdcpMethod() == 4 && c.PrintTeamHdcp() != 0 && c.BowlingOrder() == 0;
}

void StandingSheetConfig::setPrintOfficerLanes(bool on) {
    LeagueConstants& c = m_work.constants;
    c.setPrintOfficerLanes(on ? 1 : 0);
    // Turning it off keeps the stored team numbers.
    if (!on) return;
    // Only a number of 0 is looked up, so team numbers typed into the boxes are not replaced.
    if (c.SecretaryTeamNo() == 0) c.setSecretaryTeamNo(i16(FindSecretary(m_work)));
    if (c.TreasurerTeamNo() == 0) c.setTreasurerTeamNo(i16(FindTreasurer(m_work)));
}

std::string StandingSheetConfig::boxText(ConfigBox box) const {
    const LeagueConstants& c = m_work.constants;
    switch (box) {
    case ConfigBox::SecretaryTeam:
        return std::to_string(c.SecretaryTeamNo());
    case ConfigBox::TreasurerTeam:
        return std::to_string(c.TreasurerTeamNo());
    case ConfigBox::ScheduleWeeks:
        return std::to_string(c.ScheduleWeeksToPrint());
    case ConfigBox::TeamHcpAfter:
        return std::to_string(m_work.TeamHcpHighAfter);
    case ConfigBox::BowlerHcpAfter:
        return std::to_string(m_work.BowlerHcpHighAfter);
    case ConfigBox::HighSeriesGames:
        return std::to_string(c.HighSeriesGames());
    case ConfigBox::HighsToPrint:
        // HighsToPrint and any value outside the enum show the highs-to-print count.
        break;
    }
    return std::to_string(c.HighsToPrint());
}

BoxCheck StandingSheetConfig::enterBox(ConfigBox box, std::string_view text) {
    LeagueConstants& c = m_work.constants;
    const std::string previous = boxText(box);
    const double typed = Val(text);
    // The range is tested on the typed number before rounding, so 6.4 passes a 0..6 test;
    // toInteger then gives the stored value.
    auto inRange = [typed](int low, int high) { return typed >= low && typed <= high; };
    const int value = toInteger(static_cast<float>(typed));
    BoxCheck r;
    // Returns a copy of r marked refused, with the text the box should show again.
    auto refuse = [&r](std::string message, std::string putBack) {
        r.accepted = false;
        r.message = std::move(message);
        r.valueText = std::move(putBack);
        return r;
    };
    switch (box) {
    case ConfigBox::SecretaryTeam:
    case ConfigBox::TreasurerTeam:
        // Out of range, the team number is reset to 0 and the box shows "0"; with 10 teams, typing
        // 12 gives "Must be a number between 0 and 10".
        if (!inRange(0, m_work.NumTeams)) {
            const std::string message =
                "Must be a number between 0 and " + numberText(static_cast<float>(m_work.NumTeams));
            if (box == ConfigBox::SecretaryTeam)
                c.setSecretaryTeamNo(0);
            else
                c.setTreasurerTeamNo(0);
            return refuse(message, "0");
        }
        if (box == ConfigBox::SecretaryTeam)
            c.setSecretaryTeamNo(i16(value));
        else
            c.setTreasurerTeamNo(i16(value));
        break;
    case ConfigBox::ScheduleWeeks:
        if (!inRange(0, 99)) {
            // Out of range, the weeks to print are reset to 1.
            c.setScheduleWeeksToPrint(1);
            return refuse("Must be a number between 0 and 99", "1");
        }
        c.setScheduleWeeksToPrint(i16(value));
        break;
    case ConfigBox::TeamHcpAfter:
        // These thresholds keep their previous value when refused, and the box shows the previous
        // text.
        if (!inRange(0, 99)) return refuse("Must be a number between 0 and 99", previous);
        m_work.TeamHcpHighAfter = value;
        break;
    case ConfigBox::BowlerHcpAfter:
        if (!inRange(0, 6)) return refuse("Must be a number between 0 and 6", previous);
        m_work.BowlerHcpHighAfter = value;
        break;
    case ConfigBox::HighSeriesGames:
        if (!inRange(0, 6)) {
            // Out of range, the high series length is reset to the games per session, and the box
            // shows that number.
            c.setHighSeriesGames(c.GamesPerSession());
            return refuse("Must be a number between 0 and 6", std::to_string(c.GamesPerSession()));
        }
        c.setHighSeriesGames(i16(value));
        break;
    case ConfigBox::HighsToPrint:
        if (!inRange(0, 12)) return refuse("Must be a number between 0 and 12", previous);
        c.setHighsToPrint(i16(value));
        break;
    }
    // An accepted entry shows the stored value re-read, so "3.0" comes back as "3".
    r.valueText = boxText(box);
    return r;
}

RichSheet StandingSheetConfig::preview(PreviewPart part) const {
    const League& w = m_work;
    const LeagueConstants& c = w.constants;
    const bool colored = c.ColorStandings() != 0;
    // The whole sheet is built as for a week file, with the working copy as the week, so unsaved
    // changes show.
    if (part == PreviewPart::WholeSheet) return standingSheetForWeek(w.folder, c, w, colored);

    RichSheet out(colored);
    out.prefix(SegmentColor::DarkRed);
    if (part == PreviewPart::Highs) {
        // The highs as they will print once ordered by precedence, whatever the sort setting.
        WeekState ordered = w;
        OrderHighTable(ordered, c);
        writeStandingHighs(out, ordered, c, m_names);
        return out;
    }
    if (part == PreviewPart::Subs) {
        PrintSubsSection(out, w, c, m_names);
        return out;
    }
    // Any other part previews the lane schedule and bowler standings; the schedule file is read
    // again on each call.
    const StandingSheetFiles files = readStandingSheetFiles(w.folder, c, w.NumTeams);
    const Schedule* schedule = files.schedule ? &*files.schedule : nullptr;
    const TeamStandings standings = BuildTeamStandings(w, c, m_names);
    out.segment(SegmentColor::DarkRed, PrintLaneSchedule(w, c, schedule, standings.teams));
    const StandingSheetInput in{
        w, c, m_names, schedule, scheduledTeamOrder(schedule, w), programVersionStr()};
    writeBowlerStandings(out, in);
    return out;
}

bool StandingSheetConfig::weekChanged(const League& open) const {
    // The week counts as changed when its own settings or any team's current won or lost differs
    // from the open league.
    return !sameWeekSettings(m_work, open) || !sameWonLost(m_work, open);
}

void StandingSheetConfig::rebase(const League& reloaded, const HighsRebuild& rebuilt) {
    League work = reloaded;
    // The window's unsaved week settings are kept over those reloaded.
    copyWeekSettings(m_work, work);
    // Thresholds the rebuild wrote into every week are the ones now in force.
    if (rebuilt.teamHcpHighAfter) work.TeamHcpHighAfter = *rebuilt.teamHcpHighAfter;
    if (rebuilt.bowlerHcpHighAfter) work.BowlerHcpHighAfter = *rebuilt.bowlerHcpHighAfter;
    // Zeroing is read before m_work and m_zeroed are replaced.
    const bool zeroing = m_zeroed.has_value();
    m_work = std::move(work);
    m_zeroed.reset();
    // Zeroing turned on here is not in the week file: zero the reloaded week again, from its own
    // games, so that turning it off still puts back the file's columns.
    if (zeroing && m_work.constants.ZeroCurrentWonLost() != 0)
        m_zeroed = zeroCurrentWonLost(m_work, m_work.constants);
}

bool StandingSheetConfig::commit(League& open, Session& session, Prompter& prompter) const {
    // Constants are stored only when they differ; a failed store returns false before the week is
    // touched.
    if (!(open.constants == m_work.constants) && !storeConstants(open, m_work.constants, prompter))
        return false;
    if (weekChanged(open)) {
        copyWeekSettings(m_work, open);
        // Only the current won and lost columns are copied, for the open league's teams.
        for (int t = 1; t <= open.teamCount(); ++t) {
            open.Teams[static_cast<std::size_t>(t)][TeamLine::WonCur] =
                m_work.Teams[static_cast<std::size_t>(t)][TeamLine::WonCur];
            open.Teams[static_cast<std::size_t>(t)][TeamLine::LostCur] =
                m_work.Teams[static_cast<std::size_t>(t)][TeamLine::LostCur];
        }
        session.DataChanged = true;
    }
    // The save prompt also appears for changes made before the window, since it tests the
    // session's flag; the default answer is No.
    if (session.DataChanged &&
        prompter.askYesNo("Save data", "Would you like save the modifications now?", Answer::No) ==
            Answer::Yes)
        SaveWeek(open, session, prompter);
    // True even when the user declines to save: the changes stay in the open league.
    return true;
}

} // namespace tolvane
