#pragma once
// The two sections only the alternate standing sheet prints: the compact standings beside next
// week's lanes ("Print Standings2"), and the bowlers with their counts of high games and series
// ("Print 175, 200, 450, 500, 600, 700's"), whose options the counts window sets.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "reports/SheetNames.h"
#include "reports/TeamStandings.h"
#include "store/LeagueConstants.h"
#include "store/WeekState.h"

namespace tolvane {

// The compact standings: for each place r, its position, team number, name, won, lost and pins
// from the standings, then lane StartLane + r - 1 and the team `nextOrder` puts on that lane
// (index 1..NumTeams) with its name. An empty line ends it.
std::string PrintStandings2(const WeekState& week, const TeamStandings& standings,
                            const std::vector<int>& nextOrder, const SheetNames& names);

// The counts list's heading lines and its 79 "=".
std::string PrintCountsHeader(const LeagueConstants& c);
// The counts list: every bowler of every team but placeholders (BLIND, VACANT) and empty slots,
// by team with team lines (team order) or ranked by average and then total pins (average
// order). `names` gives the full display names.
std::string PrintCounts(const WeekState& week, const LeagueConstants& c, const SheetNames& names);

// The rules of the counts window ("Track High Games").
class CountsForm {
public:
    enum Box { GameA, GameB, SeriesA, SeriesB, SeriesC, SeriesD, BoxCount };
    explicit CountsForm(const LeagueConstants& c);

    const std::string& text(int box) const { return m_text[static_cast<std::size_t>(box)]; }
    // A key typed into a box: digits only (and Backspace, which the window handles itself).
    static bool acceptsKey(char key) { return key >= '0' && key <= '9'; }
    // Text put into a box (typed or pasted): kept when it is digits only. False otherwise.
    bool setText(int box, std::string_view text);
    // Leaving a box: an empty box becomes "0".
    void leaveBox(int box);
    // "&Set to Defaults": 175, 200, 450, 500, 600, 700.
    void setDefaults();
    // The explanation line shown while a box has the focus.
    static std::string explanation(int box);

    bool teamOrder = true; // "Print bowlers in team order " (else average order)
    int nextToName = 1;    // 1..10
    bool spaceBetweenTeams = false;
    int highGameColumn = 1; // 1..5

    // OK: the settings into the record. True when it changed.
    bool store(LeagueConstants& c) const;

private:
    std::array<std::string, BoxCount> m_text;
};

// The texts of the counts window's choices.
std::vector<std::string_view> countsNextToNameTexts();
std::vector<std::string_view> countsHighGameTexts();

} // namespace tolvane
