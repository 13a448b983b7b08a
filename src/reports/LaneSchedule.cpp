/*
 * Builds the lane text of the standing sheet and the week order that other reports use.
 * sheetLaneNumbers supplies lane numbers, taken from the schedule's heading or counted up from the
 * start lane; both printers here and the lane efficiency report use it. PrintLaneSchedule finds
 * the schedule row of the open week and prints the pairings of the rows after it through
 * pairingForWeek and applyPairingSource. PrintOfficerLanes searches a given team order for the
 * pair of places holding each officer's team.
 */
#include "reports/LaneSchedule.h"

#include <algorithm>

#include "print/ReportText.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// A row whose week reads as 0 is a note row, which PrintLaneSchedule prints without pairings.
int weekOf(const ScheduleRow& row) {
    return static_cast<int>(Val(row.week));
}

// A pair of lanes or teams: the first right-justified in 2, "-", the second left-justified in 3.
std::string pairText(int first, int second) {
    // For example, 3 and 4 give " 3-4  ".
    return rightJustify(std::to_string(first), 2) + "-" + leftJustify(std::to_string(second), 3);
}

// The team count is kept to 0..MaxTeams and rounded up, so 7 teams give 4 pairs and the seventh
// place stands alone.
int pairCount(int numTeams) {
    return (std::clamp(numTeams, 0, MaxTeams) + 1) / 2;
}

} // namespace

// The heading is used only when both its raw text and its parsed numbers are present. A heading
// shorter than `count` gives lane 0 for the rest. Without a heading, start lane 11 and count 4
// give 11, 12, 13, 14.
std::vector<int> sheetLaneNumbers(const Schedule* schedule, int count, int startLane) {
    std::vector<int> lanes(static_cast<std::size_t>(std::max(count, 0)));
    const bool heading = schedule && !schedule->headingRaw.empty() && !schedule->headings.empty();
    for (int k = 0; k < count; ++k) {
        if (heading)
            lanes[k] = k < static_cast<int>(schedule->headings.size()) ? schedule->headings[k] : 0;
        else
            lanes[k] = startLane + k;
    }
    return lanes;
}

std::vector<int> scheduledTeamOrder(const Schedule* schedule, const WeekState& week) {
    const int numTeams = week.NumTeams;
    const int weekNo = week.WeekNo;
    if (!schedule) {
        // Without a schedule the order is the numbered one, place k holding team k, with 0 at
        // index 0.
        std::vector<int> order(static_cast<std::size_t>(std::clamp(numTeams, 0, MaxTeams)) + 1);
        for (std::size_t k = 0; k < order.size(); ++k)
            order[k] = static_cast<int>(k);
        return order;
    }
    WeekPairing pairing = pairingForWeek(*schedule, weekNo, 0, numTeams);
    PairingSource source;
    // The order is taken from what the team lines hold, which keeps a position round as posting
    // left it.
    source.fromTeamLines = true;
    applyPairingSource(pairing, source, week.Teams, numTeams);
    return pairing.teamOrder;
}

std::string PrintLaneSchedule(const WeekState& week, const LeagueConstants& c,
                              const Schedule* schedule, const std::vector<int>& standing) {
    LinePrinter out;
    const int weeksToPrint = c.ScheduleWeeksToPrint();
    auto weekColumn = [&] {
        out.tab(73).print("Week " + rightJustify(std::to_string(week.WeekNo), 2)).endLine();
    };
    // With no weeks to print, only the week column is written.
    if (weeksToPrint <= 0) {
        weekColumn();
        return out.text();
    }
    static const Schedule none;
    // Without a schedule the empty static row list makes the loops below run no times.
    const std::vector<ScheduleRow>& rows = schedule ? schedule->rows : none.rows;
    const int count = static_cast<int>(rows.size());

    // This is the index of the open week's row, skipping inserted rows. It stays -1 when there is
    // no such row or the week is 0, and listing then starts at the first row.
    int current = -1;
    for (int i = 0; i < count && current < 0; ++i)
        if (!rows[i].inserted() && weekOf(rows[i]) == week.WeekNo && week.WeekNo > 0) current = i;

    std::string note;
    // Only the first non-inserted row after the open week is looked at for a note; a blank note
    // there leaves none.
    for (int i = current + 1; i < count; ++i) {
        if (rows[i].inserted()) continue;
        const std::string text = TrimName(rows[i].note);
        if (!text.empty()) note = "<< " + rows[i].date.substr(0, 5) + ": " + text + " >>";
        break;
    }

    // For example, week 5 with 3 weeks to print heads the section with weeks 6 to 8.
    if (weeksToPrint >= 2) {
        out.print("Lane assignment for week(s)").number(static_cast<float>(week.WeekNo + 1));
        out.print("-").number(static_cast<float>(week.WeekNo + weeksToPrint));
    } else {
        out.print("Lane assignment for week").number(static_cast<float>(week.WeekNo + 1));
    }
    out.print(note);
    weekColumn();

    const int pairs = pairCount(week.NumTeams);
    const std::vector<int> lanes = sheetLaneNumbers(schedule, 2 * pairs, week.StartLane);
    out.print("Lanes:");
    for (int k = 0; k < pairs; ++k)
        out.print(pairText(lanes[2 * k], lanes[2 * k + 1]));
    out.endLine();

    int printed = 0;
    // Note rows are printed but do not count toward weeksToPrint. The listing also stops after the
    // row of the season's last week.
    for (int i = current + 1; i < count && printed < weeksToPrint; ++i) {
        const ScheduleRow& row = rows[i];
        out.print(row.date.substr(0, 5) + ":");
        if (weekOf(row) != 0) {
            WeekPairing pairing = pairingForWeek(*schedule, weekOf(row), 0, week.NumTeams);
            PairingSource source;
            // The standing is passed so that a position round pairs teams by their ranking.
            source.standing = standing;
            applyPairingSource(pairing, source, week.Teams, week.NumTeams);
            for (int k = 0; k < pairs; ++k) {
                // A place past the end of the pairing's order prints as team 0.
                auto team = [&](int place) {
                    return place < static_cast<int>(pairing.teamOrder.size())
                               ? pairing.teamOrder[place]
                               : 0;
                };
                out.print(pairText(team(2 * k + 1), team(2 * k + 2)));
            }
            out.endLine();
            ++printed;
        } else {
            out.print("  <<<" + TrimName(row.note) + ">>>").endLine();
        }
        if (weekOf(row) == c.WeeksInSeason()) break;
    }
    return out.text();
}

std::string PrintOfficerLanes(const WeekState& week, const LeagueConstants& c,
                              const Schedule* schedule, const std::vector<int>& teamOrder) {
    LinePrinter out;
    // Returns an empty text when the league does not print officer lanes.
    if (c.PrintOfficerLanes() == 0) return {};
    const int numTeams = week.teamCount();
    const int pairs = pairCount(numTeams);
    const std::vector<int> lanes = sheetLaneNumbers(schedule, 2 * pairs, week.StartLane);
    // The two lanes of the pair of places holding `team`; empty when no place holds it.
    auto lanesOf = [&](int team) -> std::string {
        // A team number below 1 means no officer team is set.
        if (team < 1) return {};
        for (int k = 0; k < pairs; ++k)
            for (int place : {2 * k + 1, 2 * k + 2})
                if (place <= numTeams && place < static_cast<int>(teamOrder.size()) &&
                    teamOrder[place] == team)
                    return rightJustify(std::to_string(lanes[2 * k]), 2) + "-" +
                           rightJustify(std::to_string(lanes[2 * k + 1]), 2);
        return {};
    };
    const std::string treasurer = lanesOf(c.TreasurerTeamNo());
    if (!treasurer.empty()) out.tab(1).print("Treasurer is on lane " + treasurer);
    // The middle heading appears only in a won/lost league without a field system. It shows both
    // columns, or else the one chosen by SortOnCurrentWins.
    if (c.PointsOnlyNoLosses() == 0 && c.FieldSystem() == 0) {
        const char* text = c.TwoWonLostColumns() != 0   ? "Current     Season"
                           : c.SortOnCurrentWins() == 1 ? "Current"
                                                        : "Season";
        out.tab(34).print(text);
    }
    const std::string secretary = lanesOf(c.SecretaryTeamNo());
    if (!secretary.empty()) out.tab(53).print("Secretary is on lane " + secretary);
    out.endLine();
    return out.text();
}

} // namespace tolvane
