/*
 * Holds one PairSheet per pair and tracks which pair is shown. show refills a sheet each time,
 * passing each side a flag that says whether its lineup changed since that pair was last shown.
 */
#include "scoring/WeekEntry.h"

#include <algorithm>

namespace tolvane {

WeekEntry::WeekEntry(League& league, Prompter& prompter) : m_league(league), m_prompter(prompter) {
    // This is half the teams rounded up, with at least one pair so sheet() always has a sheet. For
    // example, 7 teams give 4 pairs.
    const int pairs = std::clamp((league.NumTeams + 1) / 2, 1, MaxTeams / 2);
    for (int i = 0; i < pairs; ++i)
        m_sheets.push_back(
            std::make_unique<PairSheet>(league.constants, league.BowlersBowling, prompter));
    // Every pair is filled fresh the first time it is shown.
    m_changed.assign(static_cast<std::size_t>(pairs), {true, true});
    m_lineupWeek.clear();
}

int WeekEntry::teamAt(int place) const {
    // Places are 1-based positions in TeamOrder. An out-of-range place, or a team number outside
    // 1..MaxTeams, gives 0.
    if (place < 1 || place >= static_cast<int>(m_league.TeamOrder.size())) return 0;
    const int team = m_league.TeamOrder[static_cast<std::size_t>(place)];
    return team >= 1 && team <= MaxTeams ? team : 0;
}

int WeekEntry::rowsShown(int team) const {
    if (team < 1 || team >= static_cast<int>(m_league.Teams.size())) return 0;
    const int extra = static_cast<int>(m_league.Teams[team][TeamLine::ExtraRows]);
    return std::clamp(m_league.BowlersBowling + extra, 0, 9);
}

std::vector<const PairSheet*> WeekEntry::sheets() const {
    std::vector<const PairSheet*> out;
    for (const auto& sheet : m_sheets)
        out.push_back(sheet.get());
    return out;
}

void WeekEntry::show(int index) {
    // The quick fill value of '=' runs on across the week's pairs.
    const int testScore = sheet().testScore;
    m_index = std::clamp(index, 0, pairCount() - 1);
    sheet().testScore = testScore;
    auto& changed = m_changed[static_cast<std::size_t>(m_index)];
    const int top = topTeam(), bottom = bottomTeam();
    sheet().fill(loadSheetTeam(m_league, top, rowsShown(top), changed[0]),
                 loadSheetTeam(m_league, bottom, rowsShown(bottom), changed[1]));
    // Cleared after the fill, so the next show keeps typed rows unless lineupClosed marks a side
    // again.
    changed = {false, false};
}

bool WeekEntry::next() {
    // Example: with 6 teams, index 2 gives pairPos 5; 6 < 6 fails, so this is the last pair and
    // Next stops.
    if (isLastPair() || m_index + 1 >= pairCount()) return false;
    show(m_index + 1);
    return true;
}

bool WeekEntry::previous() {
    if (m_index == 0) return false;
    show(m_index - 1);
    return true;
}

void WeekEntry::lineupClosed(bool leftChanged, bool rightChanged) {
    auto& changed = m_changed[static_cast<std::size_t>(m_index)];
    // ORed, so a side already marked as changed stays marked until the show below clears it.
    changed[0] = changed[0] || leftChanged;
    changed[1] = changed[1] || rightChanged;
    show(m_index);
}

std::string WeekEntry::caption() const {
    return pairCaption(topTeam(), bottomTeam(), pairPos(), m_league.StartLane);
}

} // namespace tolvane
