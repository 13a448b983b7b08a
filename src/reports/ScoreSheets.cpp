/*
 * Produces the text score sheets and the facts that every sheet kind reads. comingScoreSheetWeek
 * finds the coming week's team order, date and lanes. ScoreSheetFacts wraps one print's input with
 * per-place lookups and computes the team handicaps once, in place order, through
 * scoreSheetTeamHandicaps. PrintScoreSheets writes through one LinePrinter: kinds 3 and above call
 * plainPaperTeam once per team, and lower kinds write a heading and call prePrintedPair once per
 * pair.
 */
#include "reports/ScoreSheets.h"

#include <algorithm>
#include <array>

#include "print/LeagueHeading.h"
#include "print/ReportText.h"
#include "reports/LaneSchedule.h"
#include "reports/RecapCommon.h"
#include "scoring/TeamHandicap.h"
#include "store/LeagueFolder.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

// Mirrors the window's fallbacks, so printing straight from the stored settings gives the same
// sheet as the window would.
ScoreSheetOptions ScoreSheetOptions::stored(const WeekState& week, const LeagueConstants& c) {
    ScoreSheetOptions o;
    o.kind = std::clamp(week.ScoreSheetType, 1, 6);
    o.flags = week.ScoreSheetFlags;
    // As the window presets its box: the rows kept, or a row for every roster position.
    o.bowlerRows = week.ScoreSheetLines > 0 ? std::min(week.ScoreSheetLines, MaxPositions)
                                            : week.positionCount();
    // Extra lines outside 0..19 become 0, as in the window.
    o.extraLines =
        week.ScoreSheetValue >= 0 && week.ScoreSheetValue < 20 ? week.ScoreSheetValue : 0;
    o.noNames = c.ScoreSheetNoNames() != 0;
    o.points = c.ScoreSheetPoints() != 0;
    o.subLine = c.ScoreSheetSubLine() != 0;
    o.teamHdcpBox = c.ScoreSheetTeamHdcpBox() != 0;
    o.printTeamHdcp = c.PrintTeamHdcp() != 0;
    o.fontSize = c.ScoreSheetFontSize() > 0 ? c.ScoreSheetFontSize() : 12;
    // A stored font size of 0 means 12 pt bold, whatever bold flag is stored.
    o.fontBold = c.ScoreSheetFontSize() > 0 ? c.ScoreSheetFontBold() != 0 : true;
    return o;
}

// The same six figure boxes the window checks when the card is chosen.
void ScoreSheetOptions::setCardFigures() {
    flags |= PrintBowlerHandicap | PrintBowlerAverage | PrintTeamHandicaps | TotalBowlerAverages |
             TotalBowlerHandicaps | HandicapInBox;
}

std::string readScoreSheetComment(const fs::path& leagueFolder) {
    const fs::path file = findInFolder(leagueFolder, ScoreSheetCommentFileName);
    std::error_code ec;
    // A comment is a few lines; anything larger is not one.
    const auto size = fs::file_size(file, ec);
    // A missing or unreadable file, or one larger than 64 KiB, gives an empty comment.
    if (ec || size > 64 * 1024) return {};
    return readWholeFile(file).value_or(std::string());
}

std::string printedSheetComment(std::string_view comment) {
    std::string out(comment);
    // Every byte below 32, including line ends and tabs, becomes a blank, so "Fees due\r\nThanks"
    // prints on one line as "Fees due  Thanks" before trimming.
    for (char& ch : out)
        if (static_cast<unsigned char>(ch) < 32) ch = ' ';
    return TrimName(out);
}

ScoreSheetWeek comingScoreSheetWeek(const League& league, const Schedule* schedule,
                                    const std::vector<int>& standing) {
    const int numTeams = league.teamCount();
    ScoreSheetWeek w;
    // The sheets are for the week after the open one.
    w.weekNo = league.WeekNo + 1;
    WeekPairing pairing;
    if (schedule) {
        // The row whose week is one after the open week.
        pairing = pairingForWeek(*schedule, league.WeekNo, -1, numTeams);
        PairingSource source;
        source.standing = standing;
        applyPairingSource(pairing, source, league.Teams, numTeams);
        w.message = pairing.message;
    } else {
        // Without a schedule the order is the identity, slot 0 included, so place k holds team k.
        pairing.teamOrder.assign(static_cast<std::size_t>(numTeams) + 1, 0);
        for (int k = 0; k <= numTeams; ++k)
            pairing.teamOrder[static_cast<std::size_t>(k)] = k;
    }
    w.teamOrder = pairing.teamOrder;
    // The date falls back from the schedule row's non-blank date, to proposedWeekDate, and then to
    // the league's DateBowled.
    w.date = pairing.found && !TrimName(pairing.date).empty() ? TrimName(pairing.date)
                                                              : proposedWeekDate(league, pairing);
    if (w.date.empty()) w.date = league.DateBowled;
    // The start lane comes from the schedule row when one was found, otherwise from the league.
    w.lanes =
        sheetLaneNumbers(schedule, numTeams, pairing.found ? pairing.startLane : league.StartLane);
    return w;
}

namespace {

// The sums a team's handicap is taken from: the whole averages and the handicaps of the
// positions that bowl.
struct TeamSums {
    float averages = 0;
    float handicaps = 0;
};

TeamSums teamSums(const WeekState& week, int team) {
    TeamSums s;
    // Only the positions that bowl are summed, clamped to the roster: with BowlersBowling 3 and
    // five positions, positions 1 to 3 count.
    const int bowling = std::clamp(week.BowlersBowling, 0, week.positionCount());
    for (int p = 1; p <= bowling; ++p) {
        const BowlerLine& line = week.Bowlers(p, team);
        s.averages += Fix(line[BowlerLine::CurAvg]);
        s.handicaps += line[BowlerLine::CurHcp];
    }
    return s;
}

} // namespace

// Results are indexed by place, with index 0 unused. Places that get no pair figure keep 0: the
// odd last place, and the vacant team under any method but 2.
std::vector<float> scoreSheetTeamHandicaps(const WeekState& week, const LeagueConstants& c,
                                           const std::vector<int>& teamOrder) {
    const int numTeams = week.teamCount();
    const int method = c.teamHdcpMethodRead();
    std::vector<float> out(static_cast<std::size_t>(numTeams) + 1, 0.0f);
    const int vacant = c.VacantTeamNo();
    for (int i = 1; i <= numTeams; ++i) {
        const int team = teamInPlace(teamOrder, i, numTeams);
        const TeamSums own = teamSums(week, team);
        if (method == 2) {
            // Each team's own handicap sum; the partner does not count.
            out[static_cast<std::size_t>(i)] = teamHandicapMethod2(c, own.handicaps);
            continue;
        }
        // The top team of a pair is on the odd position.
        const int partnerPlace = i % 2 == 1 ? i + 1 : i - 1;
        // Only this team's vacancy is checked, so a vacant partner still counts in its pair's
        // figure.
        if (partnerPlace > numTeams || (vacant > 0 && team == vacant)) continue;
        const TeamSums other = teamSums(week, teamInPlace(teamOrder, partnerPlace, numTeams));
        const bool top = i % 2 == 1;
        // Place 3 pairs with place 4 and is the top team; place 4 is the bottom team of that pair.
        // pairTeamHandicaps takes the top team's sums first and returns the top figure first, so
        // the bottom team swaps the arguments and keeps the second figure.
        const auto [ht, hb] =
            top ? pairTeamHandicaps(c, own.averages, other.averages, own.handicaps, other.handicaps)
                : pairTeamHandicaps(c, other.averages, own.averages, other.handicaps,
                                    own.handicaps);
        out[static_cast<std::size_t>(i)] = top ? ht : hb;
    }
    return out;
}

// The games per session, the heading date and all team handicaps are fixed here once for the whole
// print.
ScoreSheetFacts::ScoreSheetFacts(const ScoreSheetInput& input)
    : in(input), week(input.week), c(input.constants), o(input.options),
      games(recapGamesPerSession(input.constants)),
      date(headingDate(input.coming.date, input.constants.EuroDates() != 0)),
      m_handicaps(scoreSheetTeamHandicaps(input.week, input.constants, input.coming.teamOrder)) {}

int ScoreSheetFacts::team(int place) const {
    return teamInPlace(in.coming.teamOrder, place, numTeams());
}

// Lanes are stored from index 0 for place 1. A place with no lane gives 0, which the card reads as
// no second lane.
int ScoreSheetFacts::lane(int place) const {
    const auto& lanes = in.coming.lanes;
    return place >= 1 && place <= static_cast<int>(lanes.size())
               ? lanes[static_cast<std::size_t>(place - 1)]
               : 0;
}

// Names are looked up by the record number stored in the week's line, not by team or position
// number.
std::string ScoreSheetFacts::teamName(int t) const {
    return in.names.teamName(lineInt(week.Teams[static_cast<std::size_t>(t)][TeamLine::RecNo]));
}

std::string ScoreSheetFacts::bowlerName(int position, int t) const {
    return in.names.bowlerName(lineInt(week.Bowlers(position, t)[BowlerLine::RecNo]));
}

bool ScoreSheetFacts::vacant(int t) const {
    return c.VacantTeamNo() > 0 && t == c.VacantTeamNo();
}

// A bowler row count of 0 means one row per roster position.
int ScoreSheetFacts::rows() const {
    return o.bowlerRows > 0 ? o.bowlerRows : week.positionCount();
}

// A row is a person only when it lies within both the roster and a chosen count above 0. With a
// count of 0, rows() still gives one row per position but none is a person, so every row is blank.
// With 8 rows and 5 positions, rows 6 to 8 are blank.
bool ScoreSheetFacts::person(int row) const {
    return row <= week.positionCount() && o.bowlerRows > 0 && row <= o.bowlerRows;
}

float ScoreSheetFacts::average(int row, int t) const {
    return Fix(week.Bowlers(row, t)[BowlerLine::CurAvg]);
}

float ScoreSheetFacts::handicap(int row, int t) const {
    return week.Bowlers(row, t)[BowlerLine::CurHcp];
}

float ScoreSheetFacts::averageTotal(int t) const {
    return teamSums(week, t).averages;
}

float ScoreSheetFacts::handicapTotal(int t) const {
    return teamSums(week, t).handicaps;
}

namespace {

// ---------------------------------------------------------------- plain paper (kinds 3 and 4)

struct GameBoxes {
    // Each string's width matches the matching headings, so the bars line up down the sheet.
    std::string_view game; // G: the game boxes of a bowler row, from column 42
    std::string_view sub;  // S: the whole line of a sub
    std::string_view heading;
    std::string_view headingNoHandicap;
    std::string_view bottom; // the boxes below the sheet, from column 43 (none for 6 games)
};

// Counts other than 4, 5 and 6 use the three-game set.
GameBoxes gameBoxes(int games) {
    switch (games) {
    case 4:
        return {" |     |     |     |     |       |",
                "   | |Sub|              |        |        |     |     |     |     |       |",
                "|   Avg  |  Hndcp |Game1|Game2|Game3|Game4| Total |",
                "|   Avg  |        |Game1|Game2|Game3|Game4| Total |",
                "|_____|_____|_____|_____|_______|"};
    case 5:
        return {" |    |    |    |    |    |      |",
                "   | |Sub|              |        |        |    |    |    |    |    |      |",
                "|   Avg  |  Hndcp |Gam1|Gam2|Gam3|Gam4|Gam5|Total |",
                "|   Avg  |        |Gam1|Gam2|Gam3|Gam4|Gam5|Total |",
                "|____|____|____|____|____|______|"};
    case 6:
        return {" |   |   |   |   |   |   |       |",
                "   | |Sub|              |        |        |   |   |   |   |   |   |       |",
                "|   Avg  |  Hndcp |Gm1|Gm2|Gm3|Gm4|Gm5|Gm6| Total |",
                "|   Avg  |        |Gm1|Gm2|Gm3|Gm4|Gm5|Gm6| Total |", ""};
    default:
        return {" |       |       |       |       |",
                "   | |Sub|              |        |        |       |       |       |       |",
                "|   Avg  |  Hndcp | Game1 | Game2 | Game3 | Total |",
                "|   Avg  |        | Game1 | Game2 | Game3 | Total |",
                "|_______|_______|_______|_______|"};
    }
}

// R1 is the 75-character top and bottom line, and R2 the rule between rows, with bars at the
// frame's edges. R3 rules only from the name column's edge to the right frame, and OR separates a
// row from its sub line.
const std::string R1 = "   " + std::string(72, '-');
const std::string R2 = "   |" + std::string(70, '-') + "|";
constexpr std::string_view R3 =
    "   |                    |-------------------------------------------------|";
constexpr std::string_view OR =
    "   |----------or----------------------------------------------------------|";

// The handicap row's boxes: the team handicap of each game and of the series, each box ended by
// the rule the game boxes end with.
std::string handicapBoxes(int games, float h) {
    // Each box is a field of its width followed by its closing bar.
    auto box = [](float v, int width) { return numberField(v, width) + "|"; };
    const float g = static_cast<float>(games);
    // The widths match gameBoxes: 7 for up to three games, 5 for four, 4 for five and 3 for six,
    // with a series box of 6 or 7. One or two games leave the unused boxes blank. For example,
    // four games with h 12 give four boxes of 12 and a series of 48.
    switch (games) {
    case 1:
        return box(h, 7) + std::string(7, ' ') + "|" + std::string(7, ' ') + "|" + box(h, 7);
    case 2:
        return box(h, 7) + box(h, 7) + std::string(7, ' ') + "|" + box(2 * h, 7);
    case 4:
        return box(h, 5) + box(h, 5) + box(h, 5) + box(h, 5) + box(4 * h, 7);
    case 5: {
        std::string out;
        for (int k = 0; k < 5; ++k)
            out += box(h, 4);
        return out + box(5 * h, 6);
    }
    case 6: {
        std::string out;
        for (int k = 0; k < 6; ++k)
            out += box(h, 3);
        return out + box(6 * h, 7);
    }
    default:
        return box(h, 7) + box(h, 7) + box(h, 7) + box(g * h, 7);
    }
}

// Holding the printer with the facts lets every helper write to the same output.
struct SheetContext : ScoreSheetFacts {
    using ScoreSheetFacts::ScoreSheetFacts;
    LinePrinter out;
};

// One team's plain-paper sheet.
void plainPaperTeam(SheetContext& x, int place) {
    LinePrinter& out = x.out;
    const ScoreSheetOptions& o = x.o;
    const int t = x.team(place);
    // Kind 4 is the ruled plain sheet. Kind 3 prints the same text without rules, and a blank line
    // stands in for the top rule.
    const bool ruled = o.kind == 4;
    const GameBoxes boxes = gameBoxes(x.games);
    const int method = x.c.teamHdcpMethodRead();

    if (ruled)
        out.line(R1);
    else
        out.line(std::string(75, ' '));
    // The league name centred on column 40.
    std::string frame(70, ' ');
    const std::string league = TrimName(x.c.LeagueName()).substr(0, 70);
    // Centres the name in the 70-column frame. A 20-character name starts at 40 - 10 = 30 and
    // fills frame columns 30 to 49. A 70-character name gives 5, which clamps to 1 and fills the
    // frame. Half-even rounding makes a 21-character name start at 30.
    const int start = std::clamp(
        static_cast<int>(roundHalfEven(40.0f - static_cast<float>(league.size()) / 2.0f)), 1,
        71 - static_cast<int>(league.size()));
    frame.replace(static_cast<std::size_t>(start - 1), league.size(), league);
    out.line("   |" + frame + "|");
    // The header line closes with the frame's bar at column 75.
    out.print("   |  Team  " + numberText(static_cast<float>(t)));
    out.tab(18).print("Date:").tab(23).print(x.date);
    out.tab(45).print("Week #").tab(53).print(
        numberField(static_cast<float>(x.in.coming.weekNo), 2));
    out.tab(61).print("Lane").tab(68).print(numberField(static_cast<float>(x.lane(place)), 2));
    out.tab(75).line("|");
    if (ruled) out.line(R2);

    const TeamLine& teamLine = x.week.Teams[static_cast<std::size_t>(t)];
    if (o.points) {
        // Points are the current wins when the league sorts on current wins, otherwise the year's
        // wins.
        const float points =
            x.c.SortOnCurrentWins() == 1 ? teamLine[TeamLine::WonCur] : teamLine[TeamLine::WonYear];
        // The name is cut to 15 characters so the points fit at column 20 before the box edge at
        // column 25.
        out.print("   |" + x.teamName(t).substr(0, 15));
        out.tab(20).print(numberField(points, 5));
    } else {
        out.print("   |" + x.teamName(t).substr(0, 20));
    }
    out.tab(25).line(o.has(PrintBowlerHandicap) ? boxes.heading : boxes.headingNoHandicap);
    if (ruled) out.line(R2);

    const bool totals = o.has(TotalBowlerAverages) || o.has(TotalBowlerHandicaps);
    // When either total is asked for, a totals row is added after the bowler rows.
    const int rows = x.rows() + (totals ? 1 : 0);
    for (int j = 1; j <= rows; ++j) {
        // Sub lines go only under rows within the roster, never under extra rows or the totals
        // row.
        const bool roster = j <= x.week.positionCount();
        // A person's name and figures only on the rows the box asks for.
        const bool person = x.person(j);
        const bool totalsRow = totals && j == rows;
        out.print("   |");
        // A name longer than its box would push the row's rules out of line.
        if (person && !o.noNames) out.print(x.bowlerName(j, t).substr(0, 20));
        out.tab(25).print("|");
        // The average total is a field of 4 starting one column earlier than the 3-wide bowler
        // averages, and it needs the print-average flag as well.
        if (o.has(PrintBowlerAverage) && person)
            out.tab(29).print(numberField(x.average(j, t), 3));
        else if (totalsRow && o.has(TotalBowlerAverages) && o.has(PrintBowlerAverage))
            out.tab(28).print(numberField(x.averageTotal(t), 4));
        out.tab(34).print("|");
        if (o.has(PrintBowlerHandicap) && person)
            out.tab(38).print(numberField(x.handicap(j, t), 3));
        else if (totalsRow && o.has(TotalBowlerHandicaps))
            out.tab(38).print(numberField(x.handicapTotal(t), 3));
        out.tab(42).line(boxes.game);
        if (o.subLine && roster) {
            out.line(OR);
            out.line(boxes.sub);
        }
        if (ruled) out.line(R2);
    }

    out.print("   |     Won:_______    | Sub Total      ").line(boxes.game);
    if (ruled) out.line(R3);
    if (o.has(HandicapInBox)) {
        // Methods below 2 fill the handicap boxes with 0.
        const float h = method >= 2 ? x.teamHandicap(place) : 0.0f;
        // The text ends with the bar that opens the first box, so handicapBoxes ends each box with
        // its own bar.
        out.print("   |    Lost:_______    | Handicap        |").line(handicapBoxes(x.games, h));
    } else {
        out.print("   |    Lost:_______    | Handicap       ").line(boxes.game);
    }
    if (ruled) out.line(R3);
    out.print("   | Opp Int:_______    | Totals         ").line(boxes.game);
    if (ruled) out.line(R1);

    if (o.has(PrintTeamHandicaps) && method >= 2) {
        const float h = x.teamHandicap(place);
        // A vacant team prints 0 only under methods 3 and above.
        out.tab(5).print("Team Handicap" +
                         (method >= 3 && x.vacant(t) ? std::string("   0") : numberField(h, 4)));
    }
    if (!boxes.bottom.empty()) {
        if (ruled && x.games == 5)
            out.tab(42).print(" ").print(boxes.bottom);
        else
            out.tab(43).print(boxes.bottom);
    }
    out.endLine();
    const bool firstOfPair = place % 2 == 1;
    // The calculation box is printed once per pair, under the first team, and only on ruled sheets
    // under method 4 when its box was checked.
    if (ruled && method == 4 && firstOfPair && o.teamHdcpBox) {
        for (std::string_view l : {"|---HANDICAP CALCULATION---|", "| Team Number |      |     |",
                                   "|--------------------------|", "| Team Number |      |     |",
                                   "|--------------------------|", "| Difference  |            |",
                                   "|--------------------------|"})
            out.tab(4).line(l);
    }
    // Without sub lines, short first sheets are padded toward a fixed spacing: one blank line for
    // each limit above rows. Rows 4 gives four blank lines, rows 6 gives two, and rows 8 or more
    // gives none.
    if (firstOfPair) {
        if (!o.subLine)
            for (int limit : {8, 7, 6, 5})
                if (rows < limit) out.line();
    } else if (const std::string comment = printedSheetComment(o.comment); !comment.empty()) {
        out.line(comment);
    }
}

// ------------------------------------------------------- pre-printed forms (kinds 1 and 2)

// One pair side by side; `side` 0 is the left team (from column 5), 1 the right (from 48).
void prePrintedPair(SheetContext& x, int place, const std::array<int, 2>& teams) {
    LinePrinter& out = x.out;
    const ScoreSheetOptions& o = x.o;
    const bool full = o.kind == 2;
    // Kind 2 starts 30 lines down and kind 1 starts 2 lines down.
    for (int k = 0; k < (full ? 30 : 2); ++k)
        out.line();
    if (full) {
        out.line("Bowler's Name Hndcp Avg Gms HiG HiS    Bowler's Name  Hndcp Avg Gms HiG HiS");
        out.separator();
    }
    const int rows = x.rows();
    for (int j = 1; j <= rows; ++j) {
        for (int side = 0; side < 2; ++side) {
            const int t = teams[static_cast<std::size_t>(side)];
            // A missing right team (0) or a row beyond the roster leaves that side blank.
            if (t == 0 || j > x.week.positionCount()) continue;
            const BowlerLine& line = x.week.Bowlers(j, t);
            // Kind 1 puts the right team 43 columns over, while kind 2 uses its own columns 40
            // apart.
            const int shift = side * 43;
            if (full) {
                const int left = side == 0 ? 1 : 40;
                if (!o.noNames)
                    out.tab(left).print(x.bowlerName(j, t).substr(0, side == 0 ? 13 : 14));
                if (o.has(PrintBowlerHandicap))
                    out.tab(15 + side * 40).print(numberField(line[BowlerLine::CurHcp], 5));
                if (o.has(PrintBowlerAverage))
                    out.tab(21 + side * 40).print(numberField(Fix(line[BowlerLine::CurAvg]), 3));
                out.tab(25 + side * 40).print(numberField(line[BowlerLine::Games], 3));
                out.tab(29 + side * 40).print(numberField(line[BowlerLine::HiGameScr], 3));
                out.tab(33 + side * 40).print(numberField(line[BowlerLine::HiSerScr], 3));
            } else {
                // The name, then the average and the handicap in the form's two boxes.
                if (!o.noNames) out.tab(5 + shift).print(x.bowlerName(j, t).substr(0, 20));
                if (o.has(PrintBowlerAverage))
                    out.tab(26 + shift).print(numberField(Fix(line[BowlerLine::CurAvg]), 4));
                if (o.has(PrintBowlerHandicap))
                    out.tab(31 + shift).print(numberField(line[BowlerLine::CurHcp], 3));
            }
        }
        out.endLine();
    }
    // Kind 2 has no totals or team handicap lines.
    if (full) return;
    auto totalsLine = [&](int column, auto value) {
        for (int side = 0; side < 2; ++side) {
            const int t = teams[static_cast<std::size_t>(side)];
            if (t != 0) out.tab(column + side * 43).print(value(t));
        }
        out.endLine();
    };
    if (o.has(TotalBowlerAverages) && o.has(PrintBowlerAverage))
        totalsLine(15, [&](int t) { return numberField(x.averageTotal(t), 4); });
    if (o.has(TotalBowlerHandicaps))
        totalsLine(16, [&](int t) { return numberField(x.handicapTotal(t), 3); });
    if (o.has(PrintTeamHandicaps) && o.printTeamHdcp && x.c.teamHdcpMethodRead() >= 2) {
        const int method = x.c.teamHdcpMethodRead();
        totalsLine(5, [&](int t) {
            // The left team's handicap is at place and the right team's at place + 1.
            const int at = t == teams[0] ? place : place + 1;
            // Under methods 3 and above a vacant team prints 0.
            if (method >= 3 && x.vacant(t)) return std::string("Team Handicap   0");
            return "Team Hndcp" + numberField(x.teamHandicap(at), 4);
        });
    }
}

} // namespace

std::optional<std::string> PrintScoreSheets(const ScoreSheetInput& in, Prompter& prompter,
                                            std::string_view pageBreak) {
    SheetContext x(in);
    LinePrinter& out = x.out;
    const int numTeams = x.week.teamCount();
    const ScoreSheetOptions& o = in.options;
    bool printed = false;
    // Every kind from 3 upward takes this text path.
    if (o.kind >= 3) {
        out.line();
        int lastPair = 0;
        for (int i = 1; i <= numTeams; ++i) {
            if (o.selective) {
                const Answer a = prompter.askYesNoCancel(
                    "[ Selectively print sheets ]", "Skip this team?\n\n" + x.teamName(x.team(i)),
                    Answer::No);
                // Cancel stops the whole print and returns nothing.
                if (a == Answer::Cancel) return std::nullopt;
                if (a == Answer::Yes) continue;
            }
            // Each pair starts a page of its own; nothing follows the last team.
            const int pair = (i + 1) / 2;
            // A page break is written before the first printed team of each new pair. If team 2 is
            // skipped, team 1 is followed by a break, then teams 3 and 4 share a page.
            if (printed && pair != lastPair) out.line(pageBreak);
            plainPaperTeam(x, i);
            printed = true;
            lastPair = pair;
        }
        return out.text();
    }
    for (int i = 1; i <= numTeams; i += 2) {
        const std::array<int, 2> teams = {x.team(i), i + 1 <= numTeams ? x.team(i + 1) : 0};
        // Swapping in a fresh printer writes the heading apart from the output. The heading can
        // then be dropped if the pair is skipped, or appended after the separator.
        LinePrinter pair;
        std::swap(pair, out);
        out.tab(7).print(TrimName(x.c.LeagueName()));
        out.tab(43).print("Week #").tab(50).print(
            numberField(static_cast<float>(in.coming.weekNo), 2));
        out.tab(60).line(x.date);
        out.line();
        for (int side = 0; side < 2; ++side) {
            const int t = teams[static_cast<std::size_t>(side)];
            if (t == 0) continue;
            out.tab(5 + side * 43).print(x.teamName(t).substr(0, 27));
            // The right team's lane is 42 columns over, not 43, so it stands at column 76.
            out.tab(34 + side * 42).print(numberField(static_cast<float>(x.lane(i + side)), 2));
        }
        out.endLine();
        std::swap(pair, out);
        if (o.selective) {
            std::string names = x.teamName(teams[0]);
            if (teams[1] != 0) names += "\n" + x.teamName(teams[1]);
            if (prompter.askYesNo("[ Selectively print sheets ]",
                                  "Skip these two teams?\n\n" + names, Answer::No) == Answer::Yes)
                continue;
        }
        // Between printed pairs, kind 2 writes a page break and kind 1 writes the chosen number of
        // blank lines.
        if (printed) {
            if (o.kind == 2)
                out.line(pageBreak);
            else
                for (int k = 0; k < o.extraLines; ++k)
                    out.line();
        }
        // The held heading goes out before the pair's rows.
        out.print(pair.text());
        prePrintedPair(x, i, teams);
        printed = true;
    }
    return out.text();
}

} // namespace tolvane
