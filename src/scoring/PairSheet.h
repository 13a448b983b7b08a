#pragma once
// One pair's score entry as the window shows it: for each team a grid of name, average, handicap
// and game cells (rows 1..9 the bowlers, 10 scratch scores, 11 team handicap, 12 total, 13 the
// per-game sums the team handicap is taken from), the series column, the won marks and the cell
// colours. Every key, commit and recalculation is an operation of this object; the window only
// shows it, and posting reads it.
#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "scoring/WeekPoints.h"
#include "session/Prompter.h"
#include "store/League.h"

namespace tolvane {

// The person on one grid row, as filling needs it.
struct SheetPerson {
    int code = 0;  // the lineup code of the row (1..15 position, 1000 nobody, 1001+ sub)
    int recNo = 0; // 0 for nobody
    std::string name;
    int sex = 0;
    float average = 0; // the current average (the row's RowAvg)
    float handicap = 0;
};

// One team of the pair as filling needs it.
struct SheetTeam {
    int team = 0;
    std::string name;
    bool vacantTeam = false;       // the league's vacant team
    bool lineupChanged = true;     // its rows were rebuilt by the lineup window
    std::vector<SheetPerson> rows; // rows 1.. in order (index 0 is row 1)
};

// Reads one team's rows 1..rowsShown from the lineup codes and the person records.
SheetTeam loadSheetTeam(const League& league, int team, int rowsShown, bool lineupChanged);

enum class CellColour : std::uint8_t { Default, White, Yellow, Green };

class PairSheet {
public:
    static constexpr int Rows = 14; // 0 header, 1..9 bowlers, 10..13 team rows
    static constexpr int Cols = 10; // 0 name, 1 avg, 2 hnd, 3..8 games, 9 the series column
    static constexpr int ScratchRow = 10, HandicapRow = 11, TotalsRow = 12, SumsRow = 13;
    static constexpr int AvgCol = 1, HndCol = 2, FirstGameCol = 3, SeriesCol = 9;
    static constexpr int Top = 0, Bottom = 1;

    struct Side {
        int team = 0;
        bool vacantTeam = false;
        bool enabled = true;
        int rowsShown = 0;
        std::array<std::array<std::string, Cols>, Rows> cells{};
        std::array<std::array<CellColour, Cols>, Rows> colours{};
        std::array<int, Rows> recNo{};
        std::array<int, Rows> sex{};
        std::array<float, Rows> rowAvg{}; // the average the row's person was loaded with
        std::array<float, Rows> rowHcp{};
        std::array<bool, Rows> vacancyHandicapSet{};
        std::array<bool, Rows> provisional{}; // the average cell holds the entry-time average
        std::array<int, 7> won{};             // 0..5 games, 6 the series: 1 this team gets it
        std::array<std::string, 7> wonCaption{};
    };

    // What a key asks of the window beyond the sheet's own state.
    enum class Action { None, Back, Next, FocusButtons };

    PairSheet(const LeagueConstants& constants, int bowlersBowling, Prompter& prompter);

    // Filling from the lineup (each time the pair is shown). Rows whose lineup did not change and
    // that already hold a series keep their average and handicap cells; typed games stay.
    void fill(const SheetTeam& top, const SheetTeam& bottom);

    // A side whose games are final (a makeup's team that bowled on its night): its grid takes no
    // keys from the secretary, also after the pair is filled again.
    void setSideFixed(int s, bool fixed);

    // Cells and state.
    const Side& side(int s) const { return m_sides[s]; }
    const std::string& cell(int s, int row, int col) const { return m_sides[s].cells[row][col]; }
    float value(int s, int row, int col) const;
    CellColour colour(int s, int row, int col) const { return m_sides[s].colours[row][col]; }
    int gamesPerSession() const { return m_games; }
    bool hasHandicap() const { return m_hasHandicap; }
    bool scratchLeague() const { return m_method == 1; }
    int totalRow() const { return m_totalRow; }
    bool teamRowsLocked() const { return m_locked; }
    bool winsSetByHand() const { return m_winsByHand; }
    bool vacantPair() const { return m_sides[0].vacantTeam || m_sides[1].vacantTeam; }

    // The cursor.
    int curSide() const { return m_curSide; }
    int curRow() const { return m_curRow; }
    int curCol() const { return m_curCol; }
    bool onButtons() const { return m_onButtons; }
    bool freshCell() const { return m_fresh; }
    // The cursor enters a cell (an arrow key, or the score file's typing): nothing is locked.
    void moveTo(int s, int row, int col);
    // A mouse press in a cell: a press in the Team Handicap row locks the pair's team rows, so
    // that the figures the secretary is about to type there survive the next recalculation.
    void press(int s, int row, int col);
    // The grid of side s got the focus: the cursor goes to its first game cell.
    void focusGrid(int s);

    // Keys typed in a grid: digits, '-', and the letters and signs of the entry keys; Enter is
    // '\r', Esc 27, Backspace 8.
    Action key(char ch);
    // Commits the current cell as Enter does.
    Action commit();
    // Why the last key or commit was refused (with a beep), for the window to show; empty once
    // a key is taken or the cursor moves.
    const std::string& refusal() const { return m_refusal; }

    // Recalculating: one side's totals (nothing while the team rows are locked), and the whole
    // pair with team handicaps, totals and won marks ("&Recalculate" unlocks first).
    void recalculate(int s);
    void autoCalculate();
    void recalculateButton();
    void setupColorWins();

    // A won mark clicked: the box toggles and the game (k = 6: the series) is recoloured.
    void clickWon(int s, int k);

    // The scratch result of game k (0..5) or the series (k = 6) that a league paying scratch
    // points besides the handicap result pays: the higher scratch figure wins, equal figures tie
    // (both true); nothing while neither team has pins. The won marks never show it: they hold the
    // result on the deciding row, and the Scratch Scores row is coloured with this one.
    std::pair<bool, bool> scratchResult(int k) const;

    // The figures the pair's points are decided on, as the sheet holds them: the team games and
    // handicaps, the won marks (a tie marked by hand against the vacant team goes to the real
    // team) and the scratch results. The head-to-head rows and the individual bonus are added by
    // posting, which knows the bowlers' lines.
    PairWeekFigures weekFigures() const;

    // Match-wins preview: shows handicapped games and the head-to-head points; hiding restores
    // every cell. Nothing stored changes.
    bool previewOn() const { return m_preview; }
    void showMatchWins();
    void hideMatchWins();
    float topPoints() const { return m_topPoints; }
    float bottomPoints() const { return m_bottomPoints; }
    std::string topButtonCaption() const;
    std::string bottomButtonCaption() const;

    // Quick fill value of the '=' key (the week's entry carries it from pair to pair).
    int testScore = 100;

private:
    void commitCell(bool& refused);
    void refuse(std::string why);
    bool lastGameCol(int col) const { return col == m_games + 2; }
    void setValue(int s, int row, int col, float v);
    void teamScratch(int s);
    void bowlerSeries(int s, int row, bool ask);
    void entryRules(int s, int row);
    void fillVacant();
    void colourGame(int col, int k, int row, bool mark);
    void colourFromMarks(int k);
    void clearWinColours(int row);
    void cursorAfterRow(int s, int row);
    void totalAvgHndcp();
    bool isPacer(int s, int row) const;
    void toggleMarker(const char* mark, const char* other);

    const LeagueConstants& m_c;
    Prompter& m_prompter;
    int m_bowlersBowling = 0;
    int m_games = 3;
    int m_method = 1;
    bool m_hasHandicap = false;
    float m_maxGame = 300;
    int m_totalRow = 10;
    bool m_locked = false;
    bool m_winsByHand = false;
    std::array<Side, 2> m_sides{};
    std::array<bool, 2> m_fixed{};
    int m_curSide = 0, m_curRow = 1, m_curCol = FirstGameCol;
    bool m_fresh = true;
    bool m_typed = false; // the current cell was typed into since the cursor came to it
    bool m_onButtons = false;
    bool m_preview = false;
    std::string m_refusal;
    std::array<Side, 2> m_saved{};
    float m_topPoints = 0, m_bottomPoints = 0;
    std::minstd_rand m_random{std::random_device{}()};
};

// The question before the last pair is accepted when a team has no scores: true to go on.
bool confirmBlankTeams(const PairSheet& sheet, Prompter& prompter);

// The captions of "Override Wins". Their accelerator is V: O belongs to "&OK" beside it.
inline constexpr const char* OverrideWinsOffCaption = "O&verride Wins Off";
inline constexpr const char* OverrideWinsOnCaption = "O&verride Wins On";
inline constexpr const char* OverrideOnCaption = "O&verride On";

// "Override Wins": toggles WinOverride of both teams; returns the button's new caption.
std::string toggleOverrideWins(League& league, int topTeam, int bottomTeam, Prompter& prompter);
// The caption the button shows for the top team's WinOverride.
std::string overrideWinsCaption(const League& league, int topTeam);

// "&Print Form": the lines printed for both grids, each with the character ranges (start, length)
// to underline (the won cells). Rows and columns the window hides are left out.
struct PrintedLine {
    std::string text;
    std::vector<std::pair<int, int>> underline;
};
std::vector<PrintedLine> printForm(const PairSheet& sheet);

// The window caption of a pair: "Teams 3 and 4 on Lanes { 3 -  4 }".
std::string pairCaption(int topTeam, int bottomTeam, int pairPos, int startLane);

} // namespace tolvane
