/*
 * Turns each team's week figures into one fixed-width standings line and a numeric ranking key,
 * then orders the lines by that key. standingsOptions reads the league constants into flags that
 * BuildTeamStandings, PrintTeamStandingsHeader and PrintTeamStandings all consult, so the heading
 * captions and the line layout follow the same choices. BuildTeamStandings returns three parallel
 * vectors in ranked order. PrintTeamStandings only adds positions and spacing, restarting the
 * positions per division when the sort key is 3.
 */
#include "reports/TeamStandings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "print/ReportText.h"
#include "scoring/PetersonPoints.h"
#include "store/Numbers.h"

namespace tolvane {

std::string WinPercentText(float won, float lost) {
    // The negated test also sends a NaN won to ".000", and it ensures a team with no wins and no
    // losses never reaches the division by zero.
    if (!(won > 0)) return ".000";
    const float share = won / (won + lost);
    const float rounded = roundHalfEven(share * 10000.0f) / 10000.0f;
    // Padding with zeros before cutting fixes the width at four characters: a text of ".5" becomes
    // ".500", and two wins and a loss give 0.6667 cut to ".666", which truncates rather than
    // rounding a second time.
    return (numberDigits(rounded) + "0000").substr(0, 4);
}

double winPercentValue(float won, float lost) {
    // Ranking by this value rather than the exact share makes records that truncate to the same
    // three digits tie, and a perfect record's "1000" sorts far above every other percentage.
    return Val(WinPercentText(won, lost));
}

StandingsOptions standingsOptions(const LeagueConstants& c) {
    StandingsOptions o;
    o.fieldSystem = c.FieldSystem() != 0;
    o.pointsOnly = c.PointsOnlyNoLosses() != 0 || o.fieldSystem;
    o.noPercent = c.NoPercentColumn() != 0 || o.fieldSystem;
    o.twoPairs = c.TwoWonLostColumns() != 0;
    // Sorting on current wins, scratch pins and hiding averages take effect only for a stored
    // value of exactly 1; the other flags accept any nonzero value.
    o.sortOnCurrent = c.SortOnCurrentWins() == 1;
    o.peterson = c.PetersonPoints() != 0;
    o.scratchPins = c.PrintScratchTeamPins() == 1;
    o.noAverages = c.NoTeamAverages() == 1;
    o.sortKey = c.StandingsSortKey();
    return o;
}

namespace {

// One team's figures and the key it is ranked by, in ten-thousandths.
struct Row {
    int team = 0;
    std::string text;
    int division = 0;
    std::int64_t key = 0;
};

std::int64_t tenThousandths(double v) {
    return std::llround(v * 10000.0);
}

} // namespace

TeamStandings BuildTeamStandings(const WeekState& week, const LeagueConstants& c,
                                 const SheetNames& names) {
    const StandingsOptions o = standingsOptions(c);
    const int numTeams = week.teamCount();
    auto team = [&](int t) -> const TeamLine& { return week.Teams[static_cast<std::size_t>(t)]; };

    // Indexed by team number like week.Teams, so slot 0 stays unused. With the Peterson option the
    // points come from the season pins (scratch or handicap, matching the sheet) and season wins;
    // otherwise the stored figure is used.
    std::vector<float> peterson(static_cast<std::size_t>(numTeams) + 1, 0.0f);
    for (int t = 1; t <= numTeams; ++t) {
        const TeamLine& l = team(t);
        peterson[t] =
            o.peterson ? petersonPoints(o.scratchPins ? l[TeamLine::PinsScr] : l[TeamLine::PinsHcp],
                                        l[TeamLine::WonYear])
                       : l[TeamLine::PetersonPts];
    }

    // One fractional won or lost figure on any team switches every team's won and lost columns to
    // one decimal, so the columns stay aligned.
    bool whole = true;
    for (int t = 1; t <= numTeams; ++t)
        for (int e : {TeamLine::WonYear, TeamLine::LostYear, TeamLine::WonCur, TeamLine::LostCur})
            if (team(t)[e] != Fix(team(t)[e])) whole = false;
    auto figure = [&](float v) {
        return rightJustify(whole ? numberDigits(v) : formatNumber(v, "##0.0"), 5);
    };

    double total = 0;
    std::vector<Row> rows;
    for (int t = 1; t <= numTeams; ++t) {
        const TeamLine& l = team(t);
        float w1 = l[TeamLine::WonYear], l1 = l[TeamLine::LostYear];
        float w2 = 0, l2 = 0;
        // With two pairs the first pair printed is the current won/lost and the second the
        // season's; sorting on current without two pairs only swaps the single pair to the current
        // figures.
        if (o.twoPairs) {
            w1 = l[TeamLine::WonCur];
            l1 = l[TeamLine::LostCur];
            w2 = l[TeamLine::WonYear];
            l2 = l[TeamLine::LostYear];
        } else if (o.sortOnCurrent) {
            w1 = l[TeamLine::WonCur];
            l1 = l[TeamLine::LostCur];
        }
        // Whether anything has been decided yet: every won and lost figure, and (as the ranking
        // always counted them) the Peterson points of the first two teams once per team.
        total += static_cast<double>(w1) + static_cast<double>(l1) + static_cast<double>(w2) +
                 static_cast<double>(l2) + static_cast<double>(peterson[1]) +
                 static_cast<double>(numTeams >= 2 ? peterson[2] : 0.0f);

        const float pins = o.scratchPins ? l[TeamLine::PinsScr] : l[TeamLine::PinsHcp];
        const float games = l[TeamLine::GamesBowled];
        // The average is pins over games truncated to a whole number; a team without games shows 0
        // instead of dividing.
        std::string avg = o.noAverages ? "    "
                          : games > 0  ? rightJustify(numberDigits(Fix(pins / games)), 4)
                                       : "   0";
        const std::string right =
            rightJustify(numberDigits(pins), 6) + rightJustify(numberDigits(games), 4) + " " + avg +
            rightJustify(numberDigits(l[o.scratchPins ? TeamLine::HiGameScr : TeamLine::HiGameHcp]),
                         5) +
            rightJustify(numberDigits(l[o.scratchPins ? TeamLine::HiSerScr : TeamLine::HiSerHcp]),
                         5);
        const int division = static_cast<int>(l[TeamLine::Division]);
        auto lost = [&](float v) { return o.pointsOnly ? std::string(5, ' ') : figure(v); };
        std::string name = names.teamName(static_cast<int>(l[TeamLine::RecNo])).substr(0, 22);
        std::string text =
            rightJustify(std::to_string(t), 4) + " " + leftJustify(name, 22) + figure(w1);
        if (o.twoPairs && o.pointsOnly) {
            text += std::string(10, ' ') + figure(w2) + std::string(4, ' ') + right;
        } else if (o.twoPairs) {
            text += " " + lost(l1) + " " + figure(w2) + " " + lost(l2) + " " + right;
        } else if (o.peterson) {
            text += " " + lost(l1) + std::string(5, ' ') +
                    rightJustify(formatNumber(peterson[t], "###.00"), 6) + "  " + right;
        } else {
            std::string pct = o.sortKey == 3 ? rightJustify(std::to_string(division), 5)
                              : o.noPercent  ? std::string(5, ' ')
                                             : rightJustify(WinPercentText(w1, l1), 5);
            text += " " + lost(l1) + std::string(5, ' ') + pct + "   " + right;
        }

        // The ranking compares the figures themselves, whatever the layout prints where.
        double v = 0;
        switch (o.sortKey) {
        case 2:
            v = winPercentValue(w1, l1);
            break;
        case 4:
            v = std::round(static_cast<double>(peterson[t]) * 100.0) / 100.0;
            break;
        default:
            // Sort keys 0 and 1 land here. With two pairs w2 holds the season wins, so the rank
            // follows the season unless sorting on current; otherwise w1 already holds the season
            // or current wins chosen above.
            v = static_cast<double>(o.twoPairs && !o.sortOnCurrent ? w2 : w1);
            break;
        }
        // Ties on the ranking figure are broken by more pins, then by more games.
        const std::int64_t tail = std::llround(static_cast<double>(pins)) * 10000 +
                                  std::llround(static_cast<double>(games)) * 10;
        Row row{t, std::move(text), division, 0};
        if (o.sortKey == 3) {
            // Divisions 1 to 9 are inverted so the descending sort lists division 1 first.
            // Division 2 with 10 wins gives d = 8 and (8·10^9 + 100000)·10^6 plus the pins tail,
            // so within a division wins decide, then pins and games.
            const std::int64_t d = division >= 1 && division <= 9 ? 10 - division : division;
            row.key =
                (d * 100000 * 10000 + tenThousandths(static_cast<double>(w1))) * 1000000 + tail;
        } else {
            // Example: 10 wins, 5000 pins and 30 games give 100000 · 10^8 + 50000300 =
            // 10000050000300.
            row.key = tenThousandths(v) * 1000 * 100000 + tail;
        }
        rows.push_back(std::move(row));
    }

    // A zero total means nothing is decided yet, so the teams stay in team-number order.
    if (total != 0) {
        // An exchange sort, kept because of how it orders equal keys: the later team comes first.
        for (std::size_t i = 0; i + 1 < rows.size(); ++i)
            for (std::size_t j = i + 1; j < rows.size(); ++j)
                if (rows[j].key >= rows[i].key) std::swap(rows[i], rows[j]);
    }
    TeamStandings out;
    for (Row& r : rows) {
        out.teams.push_back(r.team);
        out.lines.push_back(std::move(r.text));
        out.divisions.push_back(r.division);
    }
    return out;
}

std::string PrintTeamStandingsHeader(const LeagueConstants& c, bool nextWeekForm) {
    const StandingsOptions o = standingsOptions(c);
    LinePrinter out;
    out.tab(1).print("Pos. No. Team Name");
    // The field system forces points only, so this branch is the field-system heading, which has
    // no percentage or division caption.
    if (o.pointsOnly && o.fieldSystem) {
        if (o.twoPairs)
            out.tab(29).print("Current Won").tab(43).print("Season Won");
        else
            out.tab(29).print(o.sortOnCurrent ? "Current Won" : "Season Won");
    } else if (o.pointsOnly) {
        if (o.twoPairs) {
            out.tab(31).print("Current Won").tab(45).print("Season Won");
        } else {
            out.tab(31).print("Points Won");
            if (o.sortKey == 3)
                out.tab(44).print("  Division");
            else if (!o.noPercent)
                out.tab(44).print("Percentage");
        }
    } else if (o.twoPairs) {
        out.tab(33).print("Won  Lost").tab(45).print("Won  Lost");
    } else {
        out.tab(33).print("Won  Lost");
        // Sort keys 0 through 2 all caption the percentage column; the next-week form puts "Total
        // Pins  " there instead.
        if (o.sortKey >= 0 && o.sortKey <= 2 && !o.noPercent)
            out.tab(44).print(nextWeekForm ? "Total Pins  " : "Percentage");
        else if (o.sortKey == 3)
            out.tab(44).print("  Division");
        else if (o.sortKey == 4)
            out.tab(46).print("Peterson");
    }
    if (nextWeekForm) {
        out.tab(57).print("Next Weeks Schedule").endLine();
        out.separator();
        return out.text();
    }
    out.tab(56);
    if (o.scratchPins)
        out.print(o.noAverages ? "PinsS Gms      HiGS HiSS" : "PinsS Gms  Avg HiGS HiSS");
    else
        out.print(o.noAverages ? "PinsH Gms      HiGH HiSH" : "PinsH Gms  Avg HiGH HiSH");
    out.endLine();
    out.separator();
    return out.text();
}

std::string PrintTeamStandings(const TeamStandings& s, const LeagueConstants& c, bool doubleSpace) {
    const bool byDivision = c.StandingsSortKey() == 3;
    LinePrinter out;
    int position = 0;
    for (std::size_t i = 0; i < s.lines.size(); ++i) {
        // Positions restart only under the division sort, when a line's division differs from the
        // previous one; the sort groups divisions together, so each group counts from 1.
        if (byDivision && i > 0 && s.divisions[i] != s.divisions[i - 1]) position = 0;
        ++position;
        out.line(rightJustify(std::to_string(position), 3) + s.lines[i]);
        if (doubleSpace) out.line();
    }
    // Without double spacing one blank line still follows the standings; empty standings add
    // nothing.
    if (!doubleSpace && !s.lines.empty()) out.line();
    return out.text();
}

} // namespace tolvane
