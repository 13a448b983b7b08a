#pragma once
// The editing session of the roster editor: the teams grid, the bowlers-and-subs grid and the
// names-and-addresses grid as typed tables built from the working lines and the person and team
// records. Every edit changes only this session; commit() writes back the cells the secretary
// changed (and the figures the after-edit rules derived from them), nothing else, so a value
// shown rounded or a code shown from a 0 stays exactly as stored unless it was edited.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/BowlrRec.h"
#include "store/League.h"

namespace tolvane {

enum class RosterGrid { Teams = 0, Bowlers = 1, Names = 2 };

// The columns of the teams grid, in their order (column 2 is never shown). `Columns` is how many
// the grid has.
struct TeamCol {
    enum : int {
        Rec = 0,
        Name = 1,
        Game1 = 3, // to Game6 = 8
        Series = 9,
        PinsScr = 10,
        PinsHcp = 11,
        WonToday = 12,
        WonCur = 13,
        LostCur = 14,
        WonYear = 15,
        LostYear = 16,
        PetersonPts = 17,
        GamesBowled = 18,
        HiGameScr = 19,
        HiGameHcp = 20,
        HiSerScr = 21,
        HiSerHcp = 22,
        Division = 23,
        Hcp1 = 24, // the team handicap of game 1, to Hcp6 = 29
        Hcp6 = 29,
        Columns = 46,
    };
};

// The columns of the bowlers-and-subs grid, in their order.
struct BowlerCol {
    enum : int {
        Rec = 0,
        Name = 1,
        First = 2,
        Mid = 3,
        Last = 4,
        Nick = 5,
        Suffix = 6,
        Game1 = 7, // to Game6 = 12
        Series = 13,
        TotalPins = 14,
        Games = 15,
        BookAvg = 16,
        PriorAvg = 17,
        CurAvg = 18,
        CurHcp = 19,
        PriorHcp = 20,
        HiGameScr = 21,
        HiGameHcp = 22,
        HiSerScr = 23,
        HiSerHcp = 24,
        WonToday = 25,
        GamesWon = 26,
        GamesLost = 27,
        Division = 28,
        Count1 = 29, // the six milestone counts, to Count6 = 34
        Count6 = 34,
        Keep = 35,
        Sex = 36,
        Junior = 37,
        Pacer = 38,
        PreBowl = 39,
        Captain = 40,
        Abc = 41,
        Columns = 48,
    };
};

// The columns of the names-and-addresses grid, in their order.
struct NameCol {
    enum : int {
        Rec = 0,
        Name = 1,
        First = 2,
        Mid = 3,
        Last = 4,
        Nick = 5,
        Suffix = 6,
        Addr1 = 7,
        Addr2 = 8,
        City = 9,
        State = 10,
        Zip = 11,
        Ss = 12,
        Phone = 13,
        Birthday = 14,
        Age = 15,
        Sanction = 16,
        Fees = 17,
        DatePaid = 18,
        Abc1 = 19,
        Abc2 = 20,
        Wibc1 = 21,
        Wibc2 = 22,
        Email = 23,
        Cell = 24,
        Work = 25,
        Ext = 26,
        Columns = 27,
    };
};

// What an in-place editor of a column accepts.
enum class CharRule {
    None,        // not editable by typing
    Any,         // any character
    ProperCase,  // any character; proper case while typing when the league asks for it
    Upper,       // any character, letters made upper case
    Digits,      // 0-9
    DigitsDot,   // 0-9 and "."
    DigitsMinus, // 0-9 and "-"
    Phone,       // 0-9, "(", ")", "-"
    Date,        // masked "##-##-####"
    SsNumber,    // masked "###-##-####"
    Toggle,      // changed by a double click or the space bar, never typed
};

struct RosterColumn {
    std::string caption1; // first heading line
    std::string caption2; // second heading line (empty for one-line captions)
    int width = 0;        // twips; 0 = hidden (the cursor skips it)
    int maxLength = 0;    // the longest text the editor accepts
    CharRule rule = CharRule::None;
    bool rightAlign = false;
    std::string status; // the status bar's explanation of the column
    bool visible() const { return width > 0; }
    bool editable() const { return rule != CharRule::None; }
};

enum class RosterRowKind { Team, TeamHeading, Bowler, SubHeading, Sub };

struct RosterCell {
    std::string text; // as shown
    float value = 0;  // the number behind a numeric cell (exact, never the rounded text)
    bool edited = false;
};

struct RosterRow {
    RosterRowKind kind = RosterRowKind::Team;
    int team = 0;     // team number (team rows, heading rows, bowler rows)
    int position = 0; // roster position (bowler rows)
    int sub = 0;      // sub index (sub rows)
    int recNo = 0;    // team or person record number; 0 for heading rows
    std::vector<RosterCell> cells;
    bool isPerson() const { return kind == RosterRowKind::Bowler || kind == RosterRowKind::Sub; }
};

// What Find found: the grid row of a team or of a person.
struct RosterFound {
    bool isTeam = false;
    int row = 0;
};

// Where the editor opens: a tab (0 teams, 1 bowlers and subs, 2 names and addresses) and a
// column of that tab's grid (-1: its first editable column).
struct RosterStart {
    int tab = 0;
    int column = -1;
};
// The opening code callers pass: 26 the names tab, 100..150 the teams tab at column code - 100,
// 200..250 the bowlers tab at code - 200, 300..350 the names tab at code - 300; anything else
// the teams tab.
RosterStart rosterStartFromCode(int code);

// The league options the editor changes; stored with the rest on commit.
struct RosterOptions {
    bool usaFormats = false;
    bool euroDates = false;
    bool autoProperCase = false;
    bool openBlankRows = false;
};

class RosterEditModel {
public:
    // Reads the team and person records of the league's folder; `today` is the day number ages
    // are counted to (DateToDayNumber of today's date).
    RosterEditModel(const League& league, std::int32_t today);

    const std::vector<RosterColumn>& columns(RosterGrid grid) const { return m_columns[idx(grid)]; }
    const std::vector<RosterRow>& rows(RosterGrid grid) const { return m_rows[idx(grid)]; }
    int rowCount(RosterGrid grid) const { return static_cast<int>(rows(grid).size()); }
    const RosterCell& cell(RosterGrid grid, int row, int col) const {
        return m_rows[idx(grid)][row].cells[col];
    }
    // The text shown in a cell; the social security number is masked except for its last four.
    std::string displayText(RosterGrid grid, int row, int col) const;
    // The text an in-place editor starts with (the social security number unmasked).
    std::string editText(RosterGrid grid, int row, int col) const {
        return cell(grid, row, col).text;
    }
    bool rowVisible(RosterGrid grid, int row) const;
    bool cellEditable(RosterGrid grid, int row, int col) const;

    // Whether a typed character is accepted in the column's editor.
    bool accepts(RosterGrid grid, int col, char c) const;
    // The character as stored by typing it after `before` (proper case, upper case).
    char typedChar(RosterGrid grid, int col, std::string_view before, char c) const;

    // Stores an edited text and runs the after-edit rules. Text the column does not accept, or
    // longer than its editor allows, is refused (false).
    bool setCell(RosterGrid grid, int row, int col, std::string_view text);
    // Toggle columns: "True"/"False", "  M"/"  F", and the fees cycle.
    bool toggle(RosterGrid grid, int row, int col);
    // A bowler-grid toggle column set to a value: "True" (or "  M" for the sex column) when on.
    bool setFlag(int row, int col, bool on);
    // The single-screen bowler page: the figures recomputed after a series, total or games box
    // (the average and handicap as posting gives them), and the handicap after an average box
    // (the league's handicap rule for the row's average and sex).
    void recalcBowler(int row) { tempBowlerAverage(row); }
    void handicapFromAverage(int row);

    // The first row of the grid showing the record number; teams are looked up in the teams
    // grid, people in the other two.
    std::optional<RosterFound> find(RosterGrid grid, int recNo) const;
    // A person's sex code as the bowler grid shows it (1 when the person has no row there).
    int sexCode(int recNo) const;
    // What the person search offers: every team, then every person with a name (names-grid
    // order), each with its record number.
    struct FindEntry {
        bool isTeam = false;
        int recNo = 0;
        std::string text;
    };
    std::vector<FindEntry> findEntries() const;
    // Sorts the names grid by a column, text compared without regard to case.
    void sortNames(int col, bool ascending);

    // The city memory: the first known city beginning with `typed` (case-insensitive).
    std::optional<std::string> completeCity(std::string_view typed) const;
    const std::vector<std::string>& cities() const { return m_cities; }

    const RosterOptions& options() const { return m_options; }
    void setUsaFormats(bool on);
    void setEuroDates(bool on) { m_options.euroDates = on; }
    void setAutoProperCase(bool on) { m_options.autoProperCase = on; }
    void setOpenBlankRows(bool on) { m_options.openBlankRows = on; }

    // The session's copy of the constants, where the label printouts keep their top lines until
    // commit stores them.
    LeagueConstants& labelSettings() { return m_constants; }

    // Anything edited (cells or options).
    bool changed() const;

    // Writes the edited cells into the working lines and the records and the options into the
    // constants record. Returns the failures (each names its file); empty on success. Lines and
    // records that did not change are not written. A failed write leaves the files and the
    // league as they were: the records written before it are put back, and the lines change only
    // once everything was written.
    std::vector<std::string> commit(League& league) const;

    // The tool bar's saves while the window stays open. Scores: the teams and bowlers grids (team
    // names into the team records, figures into the working lines, the bowlers grid's flags into
    // the person records). Names: the names grid into the person records, and the options and
    // label settings into the constants record. What was written becomes the session's starting
    // point: OK does not write it again and Cancel no longer concerns it. Returns the failures;
    // after a failure the part stays edited, so that OK or another save tries again.
    enum class Part { Scores, Names };
    std::vector<std::string> save(League& league, Part part);

private:
    static int idx(RosterGrid g) { return static_cast<int>(g); }
    void buildColumns(const League& league);
    void fillTeams(const League& league);
    void fillBowlers(const League& league);
    void fillNames(const League& league);
    RosterCell& at(RosterGrid g, int row, int col) { return m_rows[idx(g)][row].cells[col]; }
    void setNumber(RosterGrid g, int row, int col, float value, bool edited);
    void afterTeamEdit(int row, int col, float oldSeries);
    void afterBowlerGame(int row, float oldSeries);
    void tempBowlerAverage(int row);
    void afterNameEdit(int row, int col);
    void rebuildDisplayName(int row);
    void rememberCity(const std::string& city);
    int bowlerRowOf(int recNo) const;
    std::string averageText(float v) const;
    // A figure of the bowlers grid as its column shows it.
    std::string bowlerFigureText(int col, float v) const;
    std::vector<std::string> commitParts(League& league, bool scores, bool names,
                                         std::vector<BowlrRec>& people) const;

    const League& m_league;
    LeagueConstants m_constants;
    std::vector<RosterColumn> m_columns[3];
    std::vector<RosterRow> m_rows[3];
    std::vector<BowlrRec> m_people; // the person record of each names-grid row, as read
    std::vector<std::string> m_cities;
    RosterOptions m_options;
    RosterOptions m_startOptions;
    std::int32_t m_today;
};

// Text helpers of the editor, shared with the printouts.
// A lower-case letter at the start or after a blank becomes upper case.
std::string properCase(std::string_view text);
// The digits of a phone text grouped 3-3-4 from the right ("5551234567" -> "555-123-4567",
// "5551234" -> "555-1234"); leading zeros are kept and no digits give an empty text.
std::string formatPhone(std::string_view text);
// Whole years from a birthday "mm-dd-yyyy" to the day number; 0 when it is not a date.
int ageOn(std::string_view birthday, std::int32_t today);
bool isDateText(std::string_view text);
// The fees text of FeesPaidIn 0..3 and back.
const char* feesText(int feesPaidIn);
int feesCode(std::string_view text);

} // namespace tolvane
