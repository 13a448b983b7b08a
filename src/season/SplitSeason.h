#pragma once
// Splitting the season on the week the schedule marks "Split Season": chosen parts of the team
// standings are zeroed so that the second half starts fresh, and the standings options say how
// the two halves are printed and sorted. The window's boxes are one value (SplitBoxes) kept
// consistent by one normaliser; the zeroing is applied to a copy of the week, so the preview
// always starts from the week as it stands and unchecking a box undoes its zeroing. OK commits
// the copy and the options; Cancel leaves the league as it was.

#include <array>
#include <string>

#include "reports/RichSheet.h"
#include "store/League.h"

namespace tolvane {

inline constexpr const char* SplitSeasonTitle = "Split Season";

// The boxes of the split window, frame by frame.
enum class SplitBox {
    PrintCurrent,    // "Print current wins"
    SortCurrent,     // "Sort on current wins"
    ZeroWeekly,      // "Zero every weekly"
    ZeroCurrent,     // "Zero current won/lost"
    PrintSeason,     // "Print season wins"
    SortSeason,      // "Sort on season wins"
    FreezeSeason,    // "Freeze this column"
    ZeroSeason,      // "Zero season won/lost"
    ZeroPins,        // "Zero pins games and averages (On team standings)"
    ZeroTeamHighs,   // "Zero high games (On team standings)"
    ZeroTeamTable,   // "Zero high games (For teams only)"
    ZeroBowlerTable, // "Zero yearly high games (For bowlers only)"
    ZeroPoints,      // "Zero bowler's individual  wins and losses (Points)"
    SortPercent,     // "Sort on percentages"
};
inline constexpr int SplitBoxCount = 14;

struct SplitBoxes {
    std::array<bool, SplitBoxCount> checked{};
    bool operator[](SplitBox box) const { return checked[static_cast<std::size_t>(box)]; }
    bool& operator[](SplitBox box) { return checked[static_cast<std::size_t>(box)]; }
    bool operator==(const SplitBoxes&) const = default;
};

// The box `changed` was just set as `boxes` hold it; the boxes it governs follow:
// - Print current wins off: its sort and zero-weekly boxes off, both season boxes on.
// - Sort on current wins on: sort on season wins and zero every weekly off.
// - Zero every weekly on: sort on current wins off, sort on season wins on (the weekly zeroing
//   leaves only the season's wins to sort on), freeze off.
// - Print season wins off: its sort and freeze off, print current wins on, and sort on current
//   wins on unless sorting on percentages.
// - Sort on season wins on: sort on current wins and freeze off.
// - Freeze this column on: sort on season wins off.
// - Sort on percentages on: the current boxes off, print and sort season wins on (as for print
//   current wins off); off: both print boxes on.
// The zeroing boxes govern none.
SplitBoxes normaliseSplit(SplitBoxes boxes, SplitBox changed);
// Whether a box can be changed as the others stand.
bool splitBoxEnabled(const SplitBoxes& boxes, SplitBox box);

// The boxes as the window opens on the league's options: sorting on percentages when the
// standings sort on the percentage column, season wins printed as the league prints them, the
// bowlers' highs zeroed when the league zeroes them weekly; then sort on current wins (where it
// can be) and zero current won/lost checked.
SplitBoxes splitBoxesAtOpening(const LeagueConstants& c);
// The standings options the boxes stand for.
void applySplitSettings(LeagueConstants& c, const SplitBoxes& boxes);
// `week` with every checked zeroing applied.
WeekState applySplit(WeekState week, const SplitBoxes& boxes);

// The window's state: the league's options and week as they were at opening, and the boxes.
class SplitSeason {
public:
    explicit SplitSeason(const League& league);

    const SplitBoxes& boxes() const { return m_boxes; }
    bool enabled(SplitBox box) const { return splitBoxEnabled(m_boxes, box); }
    // A box clicked to `on`; the others follow. What the user is told about it, or empty.
    std::string set(SplitBox box, bool on);

    // The league as OK would leave it, the officers' lanes left off the sheet: what the preview
    // shows.
    League preview() const;
    RichSheet previewSheet() const;

    // OK: the zeroed week and the options go to the league (the officers' lanes as they were),
    // and the week is marked changed (it is saved by the normal cycle).
    void commit(League& league, bool& dataChanged) const;

private:
    League m_before;
    SplitBoxes m_boxes;
};

} // namespace tolvane
