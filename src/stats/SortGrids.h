#pragma once
// The two grids of the sorts window, as data: the team grid (one row per team) and the bowler
// grid (one row per person the gender filter lists), each with three heading rows, column
// widths, the status-bar text of each column, their on-screen sort and their printouts.

#include <array>
#include <string>
#include <vector>

#include "reports/RecapCommon.h"
#include "store/LeagueConstants.h"
#include "store/WeekState.h"

namespace tolvane {

struct GridColumn {
    std::array<const char*, 3> heading; // rows 0, 1 and 2
    int widthTwips = 0;                 // 0 hides the column
    const char* status = "";            // what the status bar says of the column
    bool text = false;                  // sorts as text (names, words); else as numbers
};

using GridRow = std::vector<std::string>;

struct SortGrid {
    std::vector<GridColumn> columns;
    std::vector<GridRow> rows; // the data rows, in the grid's current order
};

// The team grid: every team in the week's order of lines. In a scratch league the handicap
// columns are hidden.
SortGrid teamGrid(const WeekState& week, const LeagueConstants& c, const RecapNames& names);
// The bowler grid: the regular bowlers team by team whose sex code the filter lists, and with
// filter 7 the subs that are not hidden. Empty roster places are never listed.
SortGrid bowlerGrid(const WeekState& week, const LeagueConstants& c, const RecapNames& names,
                    int genderFilter);

// Reorders the data rows by a column: names and words as text without regard to case, every
// other column as numbers (a cell that is not a number reads as 0). Rows with equal cells keep
// their order.
void sortGrid(SortGrid& grid, int column, bool descending);

// "Print &Teams": the team grid as it stands, one line per row, columns between bars.
std::string teamGridReport(const SortGrid& grid);
// "Print &Bowlers": the bowler grid as it stands, the rows of people who bowled at least
// `minGames` games, numbered from 1.
std::string bowlerGridReport(const SortGrid& grid, int minGames);

// The gender column's words for sex codes 1..4.
std::string genderText(int sexCode);

} // namespace tolvane
