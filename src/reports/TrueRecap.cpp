/*
 * Prints the true recap as fixed 70-column lines through a LinePrinter. PrintTrueRecap copies the
 * week's team lines and refills their handicap series. It prints the league heading, then has
 * resultLines mark every pair's games before the per-team loop starts. For each team in the week's
 * order it prints the heading, the column titles, one row per bowled lineup position (regular
 * bowlers or subs), the totals, the handicap lines when team handicap applies, and last that
 * team's result line. putFigures, the totals and mark share the same columns, so moving one shifts
 * the grid.
 */
#include "reports/TrueRecap.h"

#include <cmath>

#include "store/Numbers.h"

namespace tolvane {

namespace {

constexpr int Width = 70;
constexpr int GameColumn = 32; // the first game; the next ones follow every 5 columns

// Always adds all six game handicaps, not only the games a session prints.
float hcpSeries(const TeamLine& team) {
    float sum = 0;
    for (int g = 1; g <= 6; ++g)
        sum += team[TeamLine::Hcp1 + g - 1];
    return sum;
}

// Marks a won, lost or tied total: the winner "Won" at `wonAt`, the loser "Lost" one column
// left of it, both "Tie".
void mark(LineBuffer& mine, LineBuffer& theirs, float a, float b, int wonAt) {
    if (a > b) {
        mine.put(wonAt, "Won");
        theirs.put(wonAt - 1, "Lost");
    } else if (b > a) {
        theirs.put(wonAt, "Won");
        mine.put(wonAt - 1, "Lost");
    } else {
        // Reached whenever neither total is greater, so equal totals print Tie on both lines.
        mine.put(wonAt, "Tie");
        theirs.put(wonAt, "Tie");
    }
}

struct Results {
    std::vector<std::string> lines; // indexed by team
};

// Builds one result line per team; index 0 is unused and every line starts as 70 blanks. Places
// are paired 1 with 2, 3 with 4, and so on. With an odd count the last place has no opponent, and
// its team keeps a blank line. Team handicap methods below 2 compare scratch scores; the others
// compare scratch plus handicap.
Results resultLines(const RecapWeek& in, const std::vector<TeamLine>& teams, int count, int games) {
    Results r;
    r.lines.assign(static_cast<std::size_t>(count) + 1, std::string(Width, ' '));
    const bool scratch = in.constants.TeamHdcpMethod() < 2;
    for (int k = 1; k + 1 <= count; k += 2) {
        const int a = teamInPlace(in.teamOrder, k, count);
        const int b = teamInPlace(in.teamOrder, k + 1, count);
        const TeamLine& ta = teams[static_cast<std::size_t>(a)];
        const TeamLine& tb = teams[static_cast<std::size_t>(b)];
        LineBuffer la(Width), lb(Width);
        for (int g = 1; g <= games; ++g) {
            float sa = ta[TeamLine::Game1 + g - 1], sb = tb[TeamLine::Game1 + g - 1];
            if (!scratch) {
                sa += ta[TeamLine::Hcp1 + g - 1];
                sb += tb[TeamLine::Hcp1 + g - 1];
            }
            // Game g's marks land under its score. For g = 1, Won goes at 33 and Lost at 32,
            // inside the score field that starts at GameColumn 32; for g = 2 they go at 38 and 37.
            mark(la, lb, sa, sb, 28 + 5 * g);
        }
        // The series is marked only when series points are awarded, at 68 and 67, under the series
        // total at 67.
        if (in.constants.PointsPerSeries() > 0) {
            float sa = ta[TeamLine::ScrSeries], sb = tb[TeamLine::ScrSeries];
            if (!scratch) {
                sa += ta[TeamLine::HcpSeries];
                sb += tb[TeamLine::HcpSeries];
            }
            mark(la, lb, sa, sb, 68);
        }
        r.lines[static_cast<std::size_t>(a)] = la.text();
        r.lines[static_cast<std::size_t>(b)] = lb.text();
    }
    return r;
}

// The week's figures of one printed person.
void putFigures(LineBuffer& buf, const BowlerLine& line, int games, bool handicaps, float series) {
    // The totals lines in PrintTrueRecap use the same columns: points at 19, games from 32 every
    // 5, series at 67.
    buf.putNumber(19, line[BowlerLine::WonToday], 4);
    buf.putNumber(24, Fix(line[BowlerLine::PriorAvg]), 3);
    // Without league handicaps the Hnd column stays blank.
    if (handicaps) buf.putNumber(28, line[BowlerLine::PriorHcp], 3);
    for (int g = 1; g <= games; ++g)
        buf.putNumber(GameColumn + 5 * (g - 1), line[BowlerLine::Game1 + g - 1], 4);
    buf.putNumber(67, series, 4);
}

} // namespace

void PrintTrueRecap(LinePrinter& out, const RecapWeek& in, bool useNicknames) {
    const WeekState& week = in.week;
    const LeagueConstants& c = in.constants;
    const int count = week.teamCount();
    const int games = recapGamesPerSession(c);
    const bool handicaps = leagueUsesHandicaps(c);

    // The handicap series is taken as the sum of the game handicaps.
    std::vector<TeamLine> teams(week.Teams.begin(), week.Teams.begin() + count + 1);
    // The copy holds indices 0..count, so team numbers index it directly. Only the copy's handicap
    // series changes; the week itself is left as it is.
    for (TeamLine& team : teams)
        team[TeamLine::HcpSeries] = hcpSeries(team);

    LineBuffer first(Width);
    first.put(1, c.LeagueName());
    first.put(33, "Week  [ " + numberText(static_cast<float>(week.WeekNo)) + " ]");
    first.put(61, week.DateBowled);
    out.line(first.text());

    // Built once, from the refilled copy, because each result line needs both teams of a pair
    // while the loop below prints one team at a time.
    const Results results = resultLines(in, teams, count, games);
    const std::vector<LineupRows> lineup = bowledLineup(week);
    for (int k = 1; k <= count; ++k) {
        const int t = teamInPlace(in.teamOrder, k, count);
        const TeamLine& team = teams[static_cast<std::size_t>(t)];
        // Ends a line before every team after the first, which separates the teams.
        if (k > 1) out.endLine();
        // The name is padded and cut to 30 characters, so the heading for team 1 runs 29 + 4 + 30
        // = 63 characters.
        std::string heading =
            std::string(29, ' ') + "[" + numberText(static_cast<float>(t)) + "] " +
            leftJustify(in.names.teamName(lineInt(team[TeamLine::RecNo])), 30).substr(0, 30);
        out.line(heading.substr(0, Width));
        out.tab(1).print(" Bowler").tab(13).print("Points Won").tab(24).print("Avg");
        out.tab(28).print("Hnd");
        for (int g = 1; g <= games; ++g)
            out.tab(34 + 5 * (g - 1)).print("G" + std::to_string(g));
        out.tab(65).print("Series").endLine();

        float avgSum = 0;
        for (int row = 1; row <= MaxPositions; ++row) {
            // Codes 1 through the position count name a regular position on this team, and codes
            // above 1000 name sub code − 1000. Any other code (0, 1000 or out of range) prints no
            // row.
            const int code = lineup[static_cast<std::size_t>(t)][static_cast<std::size_t>(row)];
            LineBuffer buf(Width);
            const BowlerLine* line = nullptr;
            if (code >= 1 && code <= week.positionCount()) {
                line = &week.Bowlers(code, t);
                const RecapPersonName name = recapPersonName(in.names, *line, useNicknames);
                std::string shown = name.text;
                // A position without a name prints only when its six games add up to more than 0,
                // and then under the vacant name for its sex code.
                if (shown.empty()) {
                    float sum = 0;
                    for (int g = 1; g <= 6; ++g)
                        sum += (*line)[BowlerLine::Game1 + g - 1];
                    if (!(sum > 0)) continue;
                    shown = vacantName((*line)[BowlerLine::SexCode]);
                }
                buf.put(2, shown, 25);
                float series = 0;
                // Adds absolute game values, so a negative game counts by its size; subs print
                // their stored scratch series instead.
                for (int g = 1; g <= 6; ++g)
                    series += std::fabs((*line)[BowlerLine::Game1 + g - 1]);
                putFigures(buf, *line, games, handicaps, series);
            } else if (code > 1000 && code - 1000 <= week.subCount()) {
                line = &week.Subs[static_cast<std::size_t>(code - 1000)];
                // Hidden subs and subs without a name are left out.
                if ((*line)[BowlerLine::Hidden] != 0) continue;
                const RecapPersonName name = recapPersonName(in.names, *line, useNicknames);
                if (name.text.empty()) continue;
                buf.put(2, name.text.substr(0, 25) + "[S]", 23);
                putFigures(buf, *line, games, handicaps, (*line)[BowlerLine::ScrSeries]);
            } else {
                continue;
            }
            // Only printed rows add their fixed prior average to the total shown at column 23.
            avgSum += Fix((*line)[BowlerLine::PriorAvg]);
            out.line(buf.text());
        }

        // Same rule as resultLines: below 2 the points won sit on the scratch totals line,
        // otherwise on the line with handicap.
        const bool scratch = c.TeamHdcpMethod() < 2;
        LineBuffer totals(Width);
        for (int g = 1; g <= games; ++g)
            totals.putNumber(GameColumn + 5 * (g - 1), team[TeamLine::Game1 + g - 1], 4);
        totals.putNumber(67, team[TeamLine::ScrSeries], 4);
        totals.putNumber(23, avgSum, 4);
        if (scratch) totals.putNumber(19, team[TeamLine::WonToday], 4);
        out.line(totals.text());
        // With team handicap, two more lines follow: first the game handicaps with their handicap
        // series, then scratch plus handicap per game and for the series.
        if (!scratch) {
            LineBuffer hcp(Width), withHcp(Width);
            for (int g = 1; g <= games; ++g) {
                const float h = team[TeamLine::Hcp1 + g - 1];
                hcp.putNumber(GameColumn + 5 * (g - 1), h, 4);
                withHcp.putNumber(GameColumn + 5 * (g - 1), team[TeamLine::Game1 + g - 1] + h, 4);
            }
            hcp.putNumber(67, team[TeamLine::HcpSeries], 4);
            withHcp.putNumber(67, team[TeamLine::ScrSeries] + team[TeamLine::HcpSeries], 4);
            withHcp.putNumber(19, team[TeamLine::WonToday], 4);
            out.line(hcp.text());
            out.line(withHcp.text());
        }
        out.line(results.lines[static_cast<std::size_t>(t)]);
    }
}

} // namespace tolvane
