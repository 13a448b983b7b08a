/*
 * Keeps the split window's boxes consistent and turns them into standings options and a zeroed
 * week. Each click goes through set, which checks splitBoxEnabled; normaliseSplit then fixes the
 * boxes the click governs. applySplit always starts from the week held at opening, so repeated
 * previews and the commit never compound earlier zeroing.
 */
#include "season/SplitSeason.h"

#include "reports/StandingSheet.h"

namespace tolvane {

namespace {

using enum SplitBox;

// The standings sort codes of the constants.
constexpr int SortOnWon = 1;
constexpr int SortOnPercent = 2;

// With no current column printed, season wins become the sorted column. Freeze goes off because it
// is only enabled while season wins are not sorted.
void currentOff(SplitBoxes& b) {
    b[SortCurrent] = false;
    b[ZeroWeekly] = false;
    b[PrintSeason] = true;
    b[SortSeason] = true;
    b[FreezeSeason] = false;
}

} // namespace

SplitBoxes normaliseSplit(SplitBoxes b, SplitBox changed) {
    const bool on = b[changed];
    // Each case sets its dependent boxes directly and none re-enters the normaliser; the zeroing
    // boxes reach default unchanged.
    switch (changed) {
    case PrintCurrent:
        if (!on) currentOff(b);
        break;
    case SortCurrent:
        if (on) {
            b[SortSeason] = false;
            b[ZeroWeekly] = false;
        }
        break;
    case ZeroWeekly:
        if (on) {
            b[SortCurrent] = false;
            b[SortSeason] = true;
            b[FreezeSeason] = false;
        }
        break;
    case PrintSeason:
        if (!on) {
            b[SortSeason] = false;
            b[FreezeSeason] = false;
            b[PrintCurrent] = true;
            b[SortCurrent] = !b[SortPercent];
        }
        break;
    case SortSeason:
        if (on) {
            b[SortCurrent] = false;
            b[FreezeSeason] = false;
        }
        break;
    case FreezeSeason:
        if (on) b[SortSeason] = false;
        break;
    // Example: on leaves PrintCurrent, SortCurrent, ZeroWeekly and FreezeSeason off, with
    // PrintSeason and SortSeason on. Off then turns both print boxes on but leaves SortSeason on.
    case SortPercent:
        if (on) {
            b[PrintCurrent] = false;
            currentOff(b);
        } else {
            b[PrintCurrent] = true;
            b[PrintSeason] = true;
        }
        break;
    default:
        break;
    }
    return b;
}

// PrintCurrent, PrintSeason, SortPercent and every zeroing box except ZeroSeason are always
// enabled.
bool splitBoxEnabled(const SplitBoxes& b, SplitBox box) {
    switch (box) {
    case SortCurrent:
        return b[PrintCurrent];
    case ZeroWeekly:
        return b[PrintCurrent] && !b[SortCurrent];
    case SortSeason:
    case ZeroSeason:
        return !b[SortPercent];
    case FreezeSeason:
        return !b[SortPercent] && !b[SortSeason] && !b[ZeroWeekly];
    default:
        return true;
    }
}

SplitBoxes splitBoxesAtOpening(const LeagueConstants& c) {
    SplitBoxes b;
    b[PrintCurrent] = true;
    b[PrintSeason] = c.TwoWonLostColumns() != 0;
    b[ZeroBowlerTable] = c.ZeroHighsWeekly() != 0;
    // Under the percentage sort, normalising leaves PrintCurrent off, so the SortCurrent check
    // below fails and SortCurrent stays off. Otherwise SortCurrent always ends on and SortSeason
    // off, whatever SortOnCurrentWins holds.
    if (c.standingsSortKeyRead() == SortOnPercent) {
        b[SortPercent] = true;
        b = normaliseSplit(b, SortPercent);
    } else {
        b[SortSeason] = c.SortOnCurrentWins() != 1;
        b[SortCurrent] = !b[SortSeason];
    }
    // A split starts the current half: its wins are what the standings sort on.
    if (splitBoxEnabled(b, SortCurrent)) {
        b[SortCurrent] = true;
        b = normaliseSplit(b, SortCurrent);
    }
    b[ZeroCurrent] = true;
    return b;
}

void applySplitSettings(LeagueConstants& c, const SplitBoxes& b) {
    // Two won/lost columns only when both are printed. SortOnCurrentWins is 1 whenever season wins
    // are not sorted, including under percentages.
    c.setTwoWonLostColumns(b[PrintCurrent] && b[PrintSeason] ? 1 : 0);
    c.setSortOnCurrentWins(b[SortSeason] ? 0 : 1);
    c.setZeroCurrentWonLost(b[ZeroWeekly] ? 1 : 0);
    c.setFreezeSeasonWonLost(b[FreezeSeason] ? 1 : 0);
    c.setNoPercentColumn(b[SortPercent] ? 0 : 1);
    // The percentage sort is the box's; another sort the league chose (division, Peterson
    // points) is left as it is.
    if (b[SortPercent])
        c.setStandingsSortKey(SortOnPercent);
    else if (c.standingsSortKeyRead() == SortOnPercent)
        c.setStandingsSortKey(SortOnWon);
}

WeekState applySplit(WeekState week, const SplitBoxes& b) {
    for (int t = 1; t <= week.teamCount(); ++t) {
        TeamLine& team = week.Teams[static_cast<std::size_t>(t)];
        if (b[ZeroCurrent]) team[TeamLine::WonCur] = team[TeamLine::LostCur] = 0;
        if (b[ZeroSeason]) team[TeamLine::WonYear] = team[TeamLine::LostYear] = 0;
        if (b[ZeroPins])
            team[TeamLine::PinsScr] = team[TeamLine::PinsHcp] = team[TeamLine::GamesBowled] = 0;
        if (b[ZeroTeamHighs])
            for (int e = TeamLine::HiGameScr; e <= TeamLine::HiSerHcp; ++e)
                team[static_cast<std::size_t>(e)] = 0;
        // Only roster lines are cleared; sub lines keep their won and lost.
        if (b[ZeroPoints])
            for (int p = 1; p <= week.positionCount(); ++p) {
                BowlerLine& bowler = week.Bowlers(p, t);
                bowler[BowlerLine::GamesWon] = bowler[BowlerLine::GamesLost] = 0;
            }
    }
    auto emptyCategories = [&](int first, int last) {
        for (int c = first; c <= last; ++c)
            for (int r = 1; r <= HighTable::Ranks; ++r)
                week.HighTable.at(c, r) = {};
    };
    // Every rank of categories 1 to 4 is cleared for teams, and 5 to HighTable::Categories for
    // bowlers.
    if (b[ZeroTeamTable]) emptyCategories(1, 4);
    if (b[ZeroBowlerTable]) emptyCategories(5, HighTable::Categories);
    return week;
}

SplitSeason::SplitSeason(const League& league)
    : m_before(league), m_boxes(splitBoxesAtOpening(league.constants)) {}

std::string SplitSeason::set(SplitBox box, bool on) {
    // A disabled box, or a click that changes nothing, leaves the boxes as they are and gives no
    // message.
    if (!enabled(box) || m_boxes[box] == on) return {};
    m_boxes[box] = on;
    m_boxes = normaliseSplit(m_boxes, box);
    if (box == ZeroPoints)
        return on ? "Bowler's wins and losses have been set to zero"
                  : "Bowler's wins and losses have NOT!!! been set to zero";
    return {};
}

League SplitSeason::preview() const {
    League out = m_before;
    // Only the WeekState part of the copy is replaced; its constants, copied at opening, take the
    // options.
    static_cast<WeekState&>(out) = applySplit(m_before, m_boxes);
    applySplitSettings(out.constants, m_boxes);
    out.constants.setPrintOfficerLanes(0);
    return out;
}

RichSheet SplitSeason::previewSheet() const {
    return standingSheetForLeague(preview());
}

void SplitSeason::commit(League& league, bool& dataChanged) const {
    // The week is rebuilt from the one held at opening, replacing any later change to the league's
    // week. The options go onto the league's current constants, its officers' lanes untouched.
    static_cast<WeekState&>(league) = applySplit(m_before, m_boxes);
    applySplitSettings(league.constants, m_boxes);
    dataChanged = true;
}

} // namespace tolvane
