#pragma once
// The score sheets the teams of the coming week write their games on at the lanes. Two teams, the
// two of one pair, share a page. Four kinds are text: the pre-printed forms B and the full sheet
// (kinds 1 and 2, the pair side by side) and the plain-paper sheets (kind 3 drawn by underlining,
// kind 4 with ruled lines). Kinds 5 and 6 are drawn (ScoreSheetDrawing.h). The sheets are built
// for the week after the open one, with its pairing, lanes and date, and change nothing of the
// open week.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/SheetNames.h"
#include "session/Prompter.h"
#include "setup/Schedule.h"
#include "store/League.h"

namespace tolvane {

inline constexpr std::string_view ScoreSheetTitle = "Score Sheets";
inline constexpr std::string_view ScoreSheetGraphicTitle = "Score Sheet Graphic";
// The league folder file that keeps the comment printed under each page.
inline constexpr std::string_view ScoreSheetCommentFileName = "Comment2.txt";

// The bits of ScoreSheetFlags.
enum ScoreSheetFlag : int {
    PrintBowlerHandicap = 1,
    PrintBowlerAverage = 2,
    PrintTeamHandicaps = 4,
    TotalBowlerAverages = 8,
    TotalBowlerHandicaps = 16,
    HandicapInBox = 32,
};

// Everything a printout of score sheets is asked to show.
struct ScoreSheetOptions {
    int kind = 4;       // 1..6
    int flags = 0;      // ScoreSheetFlag bits
    int bowlerRows = 0; // rows to print, 0..15; 0 prints BowlersPerTeam rows without names
    int extraLines = 0; // empty lines between the pairs of the pre-printed forms B
    bool noNames = false;
    bool points = false;      // the team's points on the plain-paper sheets
    bool subLine = false;     // a line for a sub after every bowler (plain paper)
    bool teamHdcpBox = false; // the handicap calculation box (plain paper with ruled lines)
    bool printTeamHdcp = false;
    bool selective = false; // ask before each team (pair) whether to skip it
    std::string comment;
    int fontSize = 12; // the directly printed forms A
    bool fontBold = true;

    bool has(ScoreSheetFlag f) const { return (flags & f) != 0; }
    // The card-stock sheet (kind 6) shows every figure: the bowlers' handicaps and averages and
    // their totals, the team handicap, and the handicap in the handicap boxes.
    void setCardFigures();
    // The options the league keeps: the week's header values and the constants (no rows kept
    // means a row for every roster position, as the window proposes).
    static ScoreSheetOptions stored(const WeekState& week, const LeagueConstants& c);
};

// The comment kept for the sheets ("Comment2.txt"), empty when there is none.
std::string readScoreSheetComment(const fs::path& leagueFolder);
// The comment as printed: control characters become blanks, outer blanks go.
std::string printedSheetComment(std::string_view comment);

// The week the sheets are for: the one after the open week, with the schedule's pairing, lanes
// and date for it. A position round is paired by the standing (`standing`: teams best first).
struct ScoreSheetWeek {
    int weekNo = 0;
    std::string date;
    std::vector<int> teamOrder; // the team on each lane position 1..NumTeams (index 0 unused)
    std::vector<int> lanes;     // the lane number above each position (index 0 the first)
    std::string message;        // why the numbered order was kept, when it was
};
ScoreSheetWeek comingScoreSheetWeek(const League& league, const Schedule* schedule,
                                    const std::vector<int>& standing);

// The team handicap per game of the team on each position 1..NumTeams (index 0 unused), as score
// entry will apply it: by method 2 the team's own handicap sum over the positions that bowl; by
// methods 3 and 4 the pair's handicaps from the sums of the bowlers' whole averages. There a team
// without a partner (an odd number of teams) and the league's vacant team get 0.
std::vector<float> scoreSheetTeamHandicaps(const WeekState& week, const LeagueConstants& c,
                                           const std::vector<int>& teamOrder);

// What a printout reads.
struct ScoreSheetInput {
    const WeekState& week; // the open week: rosters, averages, handicaps, points
    const LeagueConstants& constants;
    const SheetNames& names;
    ScoreSheetWeek coming;
    ScoreSheetOptions options;
};

// What every kind of sheet prints about the teams of the coming week.
class ScoreSheetFacts {
public:
    explicit ScoreSheetFacts(const ScoreSheetInput& in);

    const ScoreSheetInput& in;
    const WeekState& week;
    const LeagueConstants& c;
    const ScoreSheetOptions& o;
    int games;        // games per session, 1..6
    std::string date; // as printed (day and month exchanged for European dates)

    int numTeams() const { return week.teamCount(); }
    // The team on a lane position, and the lane number above it.
    int team(int place) const;
    int lane(int place) const;
    std::string teamName(int team) const;
    std::string bowlerName(int position, int team) const;
    bool vacant(int team) const;
    // The bowler rows printed: the number asked for, or BowlersPerTeam when it is 0.
    int rows() const;
    // Whether row j shows a person's name and figures: a roster position within the rows asked
    // for (none when 0 was asked for).
    bool person(int row) const;
    float average(int row, int team) const; // the whole part of the current average
    float handicap(int row, int team) const;
    // The sums over the positions that bowl.
    float averageTotal(int team) const;
    float handicapTotal(int team) const;
    // The team handicap per game of the team on a position.
    float teamHandicap(int place) const { return m_handicaps[static_cast<std::size_t>(place)]; }

private:
    std::vector<float> m_handicaps;
};

// The text of kinds 1 to 4. With selective printing the prompter is asked about each team (kinds
// 3 and 4: Yes skips it, Cancel stops) or pair (kinds 1 and 2); nothing when it was cancelled.
// Pages are parted by `pageBreak`; none follows the last team.
std::optional<std::string> PrintScoreSheets(const ScoreSheetInput& in, Prompter& prompter,
                                            std::string_view pageBreak);

} // namespace tolvane
