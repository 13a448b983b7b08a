/*
 * Lays out the lane schedule as fixed-column text through a LinePrinter. PrintSchedule writes the
 * heading of lane pairs, one line per schedule row and a two-column list of team numbers and
 * names. ScheduleReport returns that text as a string, and WriteScheduleReport sends it to the
 * league's report text output. WriteLeagueScheduleReport first reads the league's lanes file and
 * gets names through TeamNames. Every writer goes through PrintSchedule, so a layout change there
 * shows in the string and in the file alike.
 */
#include "setup/ScheduleReport.h"

#include <algorithm>

#include "print/ReportOutput.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// " 1-2  ": the first number right-aligned in two, a dash, the second left-aligned in three.
std::string pairText(int a, int b) {
    // Each pair takes six columns: for 3 and 14 it gives " 3-14 " (two, one, then three
    // characters), which keeps heading and row columns lined up.
    return rightJustify(std::to_string(a), 2) + "-" + leftJustify(std::to_string(b), 3);
}

} // namespace

void PrintSchedule(LinePrinter& out, const Schedule& schedule,
                   const std::vector<std::string>& teamNames) {
    const int positions = schedule.positions();
    // Gives 0 for a position past the end of a heading or lane list, so a row shorter than the
    // schedule's positions prints a 0 instead of reading past the vector.
    auto at = [](const std::vector<int>& v, int k) {
        return k < static_cast<int>(v.size()) ? v[k] : 0;
    };
    out.tab(28).print("Lane Assignment Schedule").endLine();
    out.separator();
    out.tab(4).print("Date   ");
    // Positions are walked in pairs. With an odd count the last position has no partner and is
    // left out of both the heading and the rows: 7 positions print pairs 0-1, 2-3 and 4-5.
    for (int k = 0; k + 1 < positions; k += 2)
        out.print(pairText(at(schedule.headings, k), at(schedule.headings, k + 1)));
    out.endLine();
    out.line();
    out.separator();

    // Becomes true at the first row that carries the split-season note, so the legend prints only
    // when such a row exists.
    bool split = false;
    for (const ScheduleRow& row : schedule.rows) {
        const std::string note = trimBlanks(row.note);
        const bool splitRow = note == SplitSeasonNote;
        split = split || splitRow;
        out.print(rightJustify(row.week, 2)).print(" ");
        // Only the first five characters of the date print, followed by ":*" on a split-season
        // row.
        out.print(row.date.substr(0, 5)).print(splitRow ? ":*" : ": ");
        // Inserted rows print their note in place of lane pairs, and a position-round row prints a
        // fixed banner, so neither shows lane numbers.
        if (row.inserted())
            out.print("       <<<" + note + ">>>");
        else if (note == PositionRoundNote)
            out.print("       <<< Position Round >>>");
        else
            for (int k = 0; k + 1 < positions; k += 2)
                out.print(pairText(at(row.lanes, k), at(row.lanes, k + 1)));
        out.endLine();
    }
    if (split) {
        out.line();
        out.line("* = Split Season");
    }

    out.line();
    out.tab(1).print("Team").tab(40).print("Team").endLine();
    out.print("Number")
        .tab(9)
        .print("Team Name")
        .tab(40)
        .print("Number")
        .tab(47)
        .print("Team Name");
    out.endLine();
    out.separator(70);
    auto name = [&](int team) {
        return team < static_cast<int>(teamNames.size()) ? teamNames[team] : std::string();
    };
    for (int team = 1; team <= positions; team += 2) {
        out.tab(1)
            .print(rightJustify(std::to_string(team), 2))
            .spaces(6)
            .print(leftJustify(name(team), 30));
        if (team + 1 <= positions)
            out.tab(40)
                .print(rightJustify(std::to_string(team + 1), 2))
                .spaces(6)
                .print(leftJustify(name(team + 1), 30));
        out.endLine();
    }
}

std::string ScheduleReport(const Schedule& schedule, const std::vector<std::string>& teamNames) {
    LinePrinter out;
    PrintSchedule(out, schedule, teamNames);
    return out.text();
}

std::string WriteScheduleReport(const fs::path& leagueFolder, const Schedule& schedule,
                                const std::vector<std::string>& teamNames) {
    ReportOutput output(leagueFolder);
    output.OpenReportText();
    PrintSchedule(output.text(), schedule, teamNames);
    if (output.closeReportText()) return {};
    // A failed close with no error text still returns a non-empty reason, because callers read an
    // empty string as success.
    return output.lastError().empty() ? "Screen.Txt could not be written" : output.lastError();
}

std::string WriteLeagueScheduleReport(const League& league) {
    const fs::path file = findInFolder(league.folder, LanesFileName);
    std::error_code ec;
    if (!fs::exists(file, ec))
        return "The league has no lane schedule yet: build it on the Schedule tab of Edit Date "
               "and Schedule.";
    // The file is read with the league's team count. A damaged file yields no schedule, and the
    // read's message goes back to the user as it is.
    ScheduleRead read = Schedule::read(file, league.NumTeams);
    if (!read.schedule) return read.message;
    std::string error = WriteScheduleReport(league.folder, *read.schedule,
                                            TeamNames(league, read.schedule->positions()));
    // An empty error passes through unchanged, so success stays an empty string.
    return error.empty() ? error : "The schedule could not be printed (" + error + ").";
}

std::vector<std::string> TeamNames(const League& league, int count) {
    // Holds one slot more than count so that teams index from 1 and slot 0 stays empty. A negative
    // count still gives that one slot.
    std::vector<std::string> names(static_cast<std::size_t>(std::max(count, 0)) + 1);
    const int known = std::min({count, league.NumTeams, static_cast<int>(league.Teams.size()) - 1});
    for (int team = 1; team <= known; ++team) {
        const int recNo = static_cast<int>(league.Teams[team][TeamLine::RecNo]);
        // A record number of zero or less leaves the name blank.
        if (recNo > 0) names[team] = GetTeamRec(league.folder, recNo).TeamName();
    }
    return names;
}

} // namespace tolvane
