#pragma once
// "Update A Team's Score" and "Update A Bowler or Sub's Score": one team's or person's figures in
// every week file, one grid row per week. One week is corrected by hand; on OK that week takes the
// row as corrected and the differences of the season figures (pins, won and lost, games) go into
// every later week file, since each holds the season so far. "Later" means after the corrected
// file in the season's order, whatever the weeks are numbered.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scoring/SeasonWalk.h"

namespace tolvane {

// The season's week files read once for the grids; the open league is not touched.
struct SeasonWeeks {
    std::vector<std::string> files;
    std::vector<WeekState> weeks;
    std::string message; // a week file that could not be read (then no weeks): which and why
};
SeasonWeeks readSeasonWeeks(const fs::path& leagueFolder);

// Whose figures the grid shows.
enum class CorrectionKind { Team, Bowler, Sub };
struct CorrectionChoice {
    std::string text; // as the list shows it
    CorrectionKind kind = CorrectionKind::Team;
    int recNo = 0;
};

// Every team of the open week, by name, in team order.
std::vector<CorrectionChoice> teamChoices(const League& league);
// Every roster bowler with a name and every active sub, sorted by name. With `separateSubs` the
// bowlers' names end in a blank and the subs' in "<S>", so that the subs sort after.
std::vector<CorrectionChoice> personChoices(const League& league, bool separateSubs);

inline constexpr const char* NotEditableMessage = "This column may not be edited";
inline constexpr const char* AbortUpdateTitle = "Abort Update Scores";
inline constexpr const char* AbortUpdateQuestion =
    "      Do you wish to continue?\n\nCancel will abort and you will lose any changes";
// "You may only modify one week at a time, and that is week 3" and the rest of the message.
std::string oneWeekAtATimeMessage(int week);

class ScoreCorrection {
public:
    ScoreCorrection(const SeasonWeeks& season, const LeagueConstants& constants,
                    const CorrectionChoice& who);

    struct Column {
        std::string top, bottom; // the two heading rows
        bool shown = true;       // game columns past the league's games, and columns the league
                                 // does not use, are hidden
    };
    const std::vector<Column>& columns() const { return m_columns; }
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    // A cell as shown; empty for a week that does not hold the team or person.
    std::string text(int row, int column) const;
    bool hasLine(int row) const { return m_rows[static_cast<std::size_t>(row)].found; }

    // The row being corrected (-1 before the first edit), and the rows the differences reach.
    int editedRow() const { return m_edited; }
    bool carried(int row) const;

    // Nothing when the cell may be edited; otherwise the message to show (empty: refused
    // without a word, such as the file name or a week without the line).
    std::optional<std::string> refusal(int row, int column) const;
    // A cell typed (read as a number: text that is not one is 0). The first edit fixes the row.
    // A game makes the series the sum of the positive games; the pins follow the series' change
    // and the games bowled the number of games above 0; a person's current average follows the
    // pins unless it is kept.
    void setText(int row, int column, std::string_view text);

    // The row last clicked: where "Zero book average from selected row down" starts.
    void select(int row) { m_selected = row; }
    int selectedRow() const { return m_selected; }
    void setZeroBookAverage(bool on) { m_zeroBook = on; }
    bool zeroBookAverage() const { return m_zeroBook; }
    bool okEnabled() const;
    bool edited() const { return m_edited >= 0; }

    // OK: the corrected week takes the row, every later week the differences (a person's later
    // weeks their averages and handicaps posted again); written after a dated copy of the files
    // that change. The grid must then be read again from the files.
    WalkResult commit(const fs::path& leagueFolder, const WalkOptions& options) const;

    // Column numbers: 0 the file, 1..6 the games, 7 the series; then by kind.
    static constexpr int FileCol = 0, FirstGameCol = 1, SeriesCol = 7;
    enum TeamCol { PinsS = 8, PinsH, WonCur, LostCur, WonYear, LostYear, Peterson, TeamGames };
    enum PersonCol { Pins = 8, Games, CurAvg, GamesWon, GamesLost, BookAvg, Calculate };

private:
    struct Row {
        std::string file;
        bool found = false;
        std::array<float, LineElements> line{};
        float series = 0; // the sum of the positive games, or as typed
    };
    bool isTeam() const { return m_who.kind == CorrectionKind::Team; }
    int elementOf(int column) const; // the line element a column shows; -1 for none
    // The elements whose differences go into later weeks.
    std::vector<int> carriedElements() const;
    float shownValue(int row, int column) const;

    LeagueConstants m_constants;
    CorrectionChoice m_who;
    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    int m_games;
    int m_edited = -1;
    int m_selected = -1;
    bool m_zeroBook = false;
    Row m_before; // the corrected row as it was
};

} // namespace tolvane
