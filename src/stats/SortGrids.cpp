/*
 * Builds the two grids of the sorts window and their printouts. teamGrid and bowlerGrid copy a
 * shared column table, hide the handicap columns in a scratch-handicap league, and fill one row of
 * display strings per team or listed person. sortGrid then reorders those rows in place by one
 * column, as text or as numbers. The two report functions print the rows in whatever order the
 * grid holds, mapping grid columns to fixed printed fields.
 */
#include "stats/SortGrids.h"

#include <algorithm>

#include "print/ReportText.h"
#include "stats/StatsCommon.h"
#include "stats/TeamSort.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// Built once on first use. teamGrid copies it into each grid, so zeroing a width there never
// changes this table. Its 18 columns line up, in order, with the 18 cells teamGrid fills per row.
const std::vector<GridColumn>& teamColumns() {
    static const std::vector<GridColumn> columns = {
        {{"No", "No", "No"}, 480, "", false},
        {{"Team Name", "Team Name", "Team Name"}, 2000, "", true},
        {{" Weekly Highs", "Scratch", " Game"}, 750, "Highest scratch game bowled this week"},
        {{" Weekly Highs", "Hndcp", "Game"}, 700, "Highest handicap game bowled this week"},
        {{" Weekly Highs", "Scratch", "Series"}, 750, "Highest scratch series bowled this week"},
        {{" Weekly Highs", "Hndcp", "Series"}, 700, "Highest handicap series bowled this week"},
        {{" Yearly Highs", "Scratch", " Game"}, 750, "Highest scratch game bowled this year"},
        {{" Yearly Highs", "Hndcp", "Game"}, 700, "Highest handicap game bowled this year"},
        {{" Yearly Highs", "Scratch", "Series"}, 750, "Highest scratch series bowled this year"},
        {{" Yearly Highs", "Hndcp", "Series"}, 700, "Highest handicap series bowled this year"},
        {{" Yearly Highs", "Total", "PinsS"}, 700, "Total pins scratch for the year"},
        {{" Yearly Highs", "Total", "PinsH"}, 700, "Total pins with handicap for the year"},
        {{" Points Won and Lost", "Current", "  Won"},
         700,
         "Won Current = Current games or points won for this half or quarter"},
        {{" Points Won and Lost", "Current", "  Lost"},
         800,
         "Lost Current = Current games or points lost for this half or quarter"},
        {{" Points Won and Lost", "Season", "  Won"},
         800,
         "Won Year = Games or points won for the year"},
        {{" Points Won and Lost", "Season", "  Lost"},
         800,
         "Lost Year = Games or points lost for the year"},
        {{" Points Won and Lost", "Peterson", "  Points"},
         900,
         "Peterson Points = Peterson Points"},
        {{"", "Games", "Bowled"},
         700,
         "Games Bowled = The total number of games the team has bowled"},
    };
    return columns;
}

// The 19 columns match, in order, the 19 cells bowlerRow returns. Only the name, gender and
// bowler-or-sub columns sort as text.
const std::vector<GridColumn>& bowlerColumns() {
    static const std::vector<GridColumn> columns = {
        {{"No", "No", "No"}, 480, "", false},
        {{"Bowler's Name", "Bowler's Name", "Bowler's Name"}, 2000, "", true},
        {{" Weekly Highs", "Scratch", " Game"},
         750,
         "Bowler's highest scratch game of the set for the week"},
        {{" Weekly Highs", "Hndcp", "Game"},
         700,
         "Bowler's highest handicap game of the set for the week"},
        {{" Weekly Highs", "Scratch", "Series"},
         750,
         "Bowler's highest scratch series for the week"},
        {{" Weekly Highs", "Hndcp", "Series"},
         700,
         "Bowler's highest handicap series for the week"},
        {{" Yearly Highs", "Scratch", " Game"}, 750, "Bowler's highest scratch game for the year"},
        {{" Yearly Highs", "Hndcp", "Game"}, 700, "Bowler's highest handicap game for the year"},
        {{" Yearly Highs", "Scratch", "Series"},
         750,
         "Bowler's highest scratch series for the year"},
        {{" Yearly Highs", "Hndcp", "Series"},
         700,
         "Bowler's highest handicap series for the year"},
        {{" Yearly Highs", "Total", "PinsS"},
         700,
         "Total number of pins bowled for the year, (Total Pins)"},
        {{" Game Points", "Won and Lost", "  Won"},
         700,
         "Number of games or points won for the year"},
        {{" Game Points", "Won and Lost", "  Lost"},
         800,
         "Number of games or points lost for the year"},
        {{"Miscellaneous", "Current", "Average"}, 800, "Bowlers current average"},
        {{"Miscellaneous", " Book", "Average"}, 800, "Bowlers Book or entering average"},
        {{"Miscellaneous", "+- Book", "Average"},
         800,
         "Number of pins over the bowler's book average"},
        {{"Miscellaneous", "Games", "Bowled"}, 900, "Total number of games bowled"},
        {{"Miscellaneous", "Bowler's", "Gender"},
         800,
         "Gender. (Male, Female, Junior Male, Junior Female)",
         true},
        {{"Miscellaneous", "Bowler", "or Sub"},
         700,
         "Is this bowler a regular bowler or a sub",
         true},
    };
    return columns;
}

std::string digits(float v) {
    return numberDigits(v);
}

// The highest game plus that game's own handicap, over the games bowled (0 when none).
float highestHandicapGame(const TeamLine& t, int games) {
    float best = 0;
    for (int g = 0; g < games; ++g) {
        const float game = t[static_cast<std::size_t>(TeamLine::Game1 + g)];
        if (game > 0) best = std::max(best, game + t[static_cast<std::size_t>(TeamLine::Hcp1 + g)]);
    }
    return best;
}

GridRow bowlerRow(const BowlerLine& b, const LeagueConstants& c, const RecapNames& names,
                  bool sub) {
    // Fills the bowler row cell by cell in the column table's order. Column indexes used elsewhere
    // (1 for the name, 16 for games) depend on this order.
    const int games = recapGamesPerSession(c);
    const float played = b[BowlerLine::Games], pins = b[BowlerLine::TotalPins],
                book = b[BowlerLine::BookAvg];
    // The weekly handicap game uses a sub's current handicap but a regular bowler's prior
    // handicap.
    const float hcp = sub ? b[BowlerLine::CurHcp] : b[BowlerLine::PriorHcp];
    const float series = b[BowlerLine::ScrSeries];
    const int recNo = lineWhole(b[BowlerLine::RecNo]);
    std::string overBook;
    // Pins over games less the book average. 1650 pins in 11 games against a book of 145 gives
    // 5.000. Without a book, or without games, the cell holds words instead of a number.
    if (played > 0)
        overBook = book != 0 ? formatNumber(pins / played - book, "##.000") : "No Book";
    else
        overBook = sub ? "No Book" : "No Avg";
    return {
        formatNumber(static_cast<float>(recNo), "###"),
        personNames(names, recNo, c.UseNicknames() == 1).BowlerName + " ",
        digits(highestGame(b, BowlerLine::Game1, games)),
        digits(highestGame(b, BowlerLine::Game1, games, hcp)),
        digits(series),
        // Someone who did not bowl this week has no handicap series either.
        digits(series > 0 ? series + b[BowlerLine::PriorHcp] * static_cast<float>(games) : 0.0f),
        digits(b[BowlerLine::HiGameScr]),
        digits(b[BowlerLine::HiGameHcp]),
        digits(b[BowlerLine::HiSerScr]),
        digits(b[BowlerLine::HiSerHcp]),
        digits(pins),
        formatNumber(b[BowlerLine::GamesWon], "###.0"),
        formatNumber(b[BowlerLine::GamesLost], "###.0"),
        played > 0 ? formatNumber(pins / played, "###.00") : "0",
        digits(book),
        overBook,
        digits(played),
        genderText(lineWhole(b[BowlerLine::SexCode])),
        sub ? "Sub" : "Bowler",
    };
}

} // namespace

std::string genderText(int sexCode) {
    switch (sexCode) {
    case 1:
        return "Male";
    case 2:
        return "Female";
    case 3:
        return "Jr Male";
    case 4:
        return "Jr Female";
    default:
        return "";
    }
}

SortGrid teamGrid(const WeekState& week, const LeagueConstants& c, const RecapNames& names) {
    SortGrid grid{teamColumns(), {}};
    // Hides columns 3, 5, 7, 9 and 11: the weekly and yearly handicap game and series, and the
    // handicap pins. Only the copy's widths change; the cells are still filled and still sortable.
    if (c.teamHdcpMethodRead() == 1)
        for (int col : {3, 5, 7, 9, 11})
            grid.columns[static_cast<std::size_t>(col)].widthTwips = 0;
    const int games = recapGamesPerSession(c);
    // Team lines are read from index 1 to teamCount, in the week's order.
    for (int k = 1; k <= week.teamCount(); ++k) {
        const TeamLine& t = week.Teams[static_cast<std::size_t>(k)];
        const int recNo = lineWhole(t[TeamLine::RecNo]);
        grid.rows.push_back({
            formatNumber(static_cast<float>(recNo), "##"),
            names.teamName(recNo) + " ",
            digits(highestGame(t, TeamLine::Game1, games)),
            digits(highestHandicapGame(t, games)),
            digits(t[TeamLine::ScrSeries]),
            digits(t[TeamLine::ScrSeries] + t[TeamLine::HcpSeries]),
            digits(t[TeamLine::HiGameScr]),
            digits(t[TeamLine::HiGameHcp]),
            digits(t[TeamLine::HiSerScr]),
            digits(t[TeamLine::HiSerHcp]),
            digits(t[TeamLine::PinsScr]),
            digits(t[TeamLine::PinsHcp]),
            formatNumber(t[TeamLine::WonCur], "###.0"),
            formatNumber(t[TeamLine::LostCur], "###.0"),
            formatNumber(t[TeamLine::WonYear], "###.0"),
            formatNumber(t[TeamLine::LostYear], "###.0"),
            formatNumber(t[TeamLine::PetersonPts], "###.000"),
            digits(t[TeamLine::GamesBowled]),
        });
    }
    return grid;
}

SortGrid bowlerGrid(const WeekState& week, const LeagueConstants& c, const RecapNames& names,
                    int genderFilter) {
    SortGrid grid{bowlerColumns(), {}};
    // The bowler grid has no handicap-pins column, so only four columns are hidden here.
    if (c.teamHdcpMethodRead() == 1)
        for (int col : {3, 5, 7, 9})
            grid.columns[static_cast<std::size_t>(col)].widthTwips = 0;
    // The filter is normalised once, so an out-of-range stored value lists everyone and the subs.
    const int filter = genderFilterRead(genderFilter);
    for (int t = 1; t <= week.teamCount(); ++t)
        for (int p = 1; p <= week.positionCount(); ++p) {
            const BowlerLine& b = week.Bowlers(p, t);
            if (genderFilterHas(filter, lineWhole(b[BowlerLine::SexCode])))
                grid.rows.push_back(bowlerRow(b, c, names, false));
        }
    if (filter == 7)
        for (int s = 1; s <= week.subCount(); ++s) {
            const BowlerLine& b = week.Subs[static_cast<std::size_t>(s)];
            if (lineWhole(b[BowlerLine::Hidden]) == 0)
                grid.rows.push_back(bowlerRow(b, c, names, true));
        }
    // People without a name at the end of the grid are not shown; the first row always is.
    while (grid.rows.size() > 1 && TrimName(grid.rows.back()[1]).empty())
        grid.rows.pop_back();
    return grid;
}

void sortGrid(SortGrid& grid, int column, bool descending) {
    // An out-of-range column, such as a click outside the data columns, leaves the rows untouched.
    if (column < 0 || column >= static_cast<int>(grid.columns.size())) return;
    const auto col = static_cast<std::size_t>(column);
    if (grid.columns[col].text) {
        auto key = [col](const GridRow& r) { return toUpper(r[col]); };
        // The descending case swaps the arguments rather than negating the test, so rows with
        // equal keys keep their order in both directions.
        std::stable_sort(grid.rows.begin(), grid.rows.end(),
                         [&](const GridRow& a, const GridRow& b) {
                             return descending ? key(b) < key(a) : key(a) < key(b);
                         });
    } else {
        // Each row is parsed once and paired with its value, instead of being parsed at every
        // comparison. The rows are moved out of the grid here and moved back after sorting.
        std::vector<std::pair<double, GridRow>> keyed;
        keyed.reserve(grid.rows.size());
        for (GridRow& r : grid.rows) {
            const double v = Val(r[col]);
            // v == v is false only for NaN, so a value Val cannot order reads as 0 and the sort's
            // ordering stays consistent.
            keyed.emplace_back(v == v ? v : 0.0, std::move(r));
        }
        std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
            return descending ? b.first < a.first : a.first < b.first;
        });
        for (std::size_t i = 0; i < keyed.size(); ++i)
            grid.rows[i] = std::move(keyed[i].second);
    }
}

std::string teamGridReport(const SortGrid& grid) {
    LinePrinter out;
    out.tab(34)
        .print("|          Weekly High           |      Yearly Highs      |                    ")
        .endLine();
    out.tab(34)
        .print("|Scr.|Hndcp|Scr.|Hndcp|Scr.|Hndcp|Scr.|Hndcp|    Total    |Curr.|Season|No Of|")
        .endLine();
    out.print("No").tab(4).print("Team Name");
    out.tab(34)
        .print("|Game|Game |Ser.|Ser. |Game|Game |Ser.|Ser. |PinsS |PinsH | Won | Won  |Games|")
        .endLine();
    // Grid column, print column and field width (value and its bar) of each printed figure;
    // every bar stands under a bar of the heading.
    struct Field {
        std::size_t column;
        int at, width;
    };
    // Thirteen figures are printed: grid columns 2..12, the season games won (14) and the games
    // bowled (17). Each value is right-justified in width - 1 characters, followed by its bar.
    static constexpr Field Fields[] = {
        {2, 35, 5}, {3, 41, 5},  {4, 46, 5},  {5, 52, 5},  {6, 57, 5},   {7, 63, 5},  {8, 68, 5},
        {9, 74, 5}, {10, 79, 7}, {11, 86, 7}, {12, 93, 6}, {14, 100, 6}, {17, 107, 5}};
    for (const GridRow& row : grid.rows) {
        out.print(rightJustify(TrimName(row[0]), 2)).print("|");
        out.tab(4).print(TrimName(row[1]).substr(0, 30));
        out.tab(34).print("|");
        for (const Field& f : Fields) {
            // The line tabs forward only when it has not yet reached the field's column, so an
            // overlong value pushes the later fields right.
            if (out.column() < f.at) out.tab(f.at);
            out.print(rightJustify(row[f.column], f.width - 1)).print("|");
        }
        out.endLine();
    }
    return out.text();
}

std::string bowlerGridReport(const SortGrid& grid, int minGames) {
    LinePrinter out;
    out.line("                       |     Weekly Highs    |       Yearly Highs        |Game "
             "Points |       Miscellaneous       ");
    out.line();
    out.line("                       |Scr.|Hndcp|Scr.|Hndcp|Scr.|Hndcp|Scr.|Hndcp|Total|Won and "
             "Lost|Current|Book |+- Book|# Of |");
    out.line("No| Bowler's Name      |Game|Game |Ser.|Ser. |Game|Game |Ser.|Ser. |PinsS| Won | "
             "Lost |Average| Avg.|Average|Games|");
    static constexpr int Widths[] = {4, 5, 4, 5, 4, 5, 4, 5, 5, 5, 6, 7, 5, 7, 5};
    int number = 0;
    for (const GridRow& row : grid.rows) {
        // The games-bowled column decides who is printed. The numbers count only printed rows, so
        // skipping a person with 18 games when minGames is 21 leaves no gap.
        if (Val(row[16]) < minGames) continue;
        out.print(rightJustify(std::to_string(++number), 3)).print("|");
        out.tab(5).print(TrimName(row[1]).substr(0, 19));
        out.tab(24).print("|");
        // Grid columns 2..16 are printed, each in the width of its heading piece; the gender and
        // bowler-or-sub columns are not printed.
        for (std::size_t col = 2; col <= 16; ++col)
            out.print(rightJustify(row[col], Widths[col - 2])).print("|");
        out.endLine();
    }
    return out.text();
}

} // namespace tolvane
