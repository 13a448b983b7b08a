#pragma once
// The week's score entry: one PairSheet per pair of the week's order, stepped through with Next
// and Back. Each pair keeps its typed cells, its locked team rows and its won marks while another
// pair is shown; showing a pair fills it from the current lineup.
#include <array>
#include <memory>
#include <vector>

#include "scoring/LineupSession.h"
#include "scoring/PairSheet.h"

namespace tolvane {

class WeekEntry {
public:
    // Starts the week's entry over the league's current TeamOrder: every pair fresh, no lineup
    // chosen yet. Each pair's sheet asks its questions through `prompter`.
    WeekEntry(League& league, Prompter& prompter);

    League& league() { return m_league; }
    Prompter& prompter() { return m_prompter; }
    int pairCount() const { return static_cast<int>(m_sheets.size()); }
    int pairIndex() const { return m_index; }
    int pairPos() const { return 2 * m_index + 1; }
    int topTeam() const { return teamAt(pairPos()); }
    int bottomTeam() const { return teamAt(pairPos() + 1); }
    bool isLastPair() const { return !(pairPos() + 1 < m_league.NumTeams); }
    bool hasPrevious() const { return m_index > 0; }

    PairSheet& sheet() { return *m_sheets[static_cast<std::size_t>(m_index)]; }
    const PairSheet& sheet(int index) const { return *m_sheets[static_cast<std::size_t>(index)]; }
    // Every pair's sheet, in the week's order (what posting takes).
    std::vector<const PairSheet*> sheets() const;

    // Shows the pair: its sheet is filled from the lineup (rows of teams whose lineup did not
    // change keep what was typed).
    void show(int index);
    bool next();
    bool previous();

    // The rows a team shows: its bowlers bowling plus its extra rows.
    int rowsShown(int team) const;
    // The lineup window of the current pair closed: the changed sides are refilled.
    void lineupClosed(bool leftChanged, bool rightChanged);
    LineupWeek& lineupWeek() { return m_lineupWeek; }

    // The window caption of the current pair.
    std::string caption() const;

private:
    int teamAt(int place) const;

    League& m_league;
    Prompter& m_prompter;
    std::vector<std::unique_ptr<PairSheet>> m_sheets;
    std::vector<std::array<bool, 2>> m_changed; // per pair: the side's lineup changed
    LineupWeek m_lineupWeek;
    int m_index = 0;
};

} // namespace tolvane
