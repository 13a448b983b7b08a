/*
 * Builds what the main window shows for the open league, reading the league, its names and its
 * lane schedule without changing them. buildLeagueGlance gathers the week line, the next week's
 * pairs from weekAhead, the top of the standings and the week's scratch highs. It then lays out
 * the week's steps, ticked from a WeekChecklist that the caller gets first from weekChecklist by
 * comparing file times from fileSeconds. glanceText flattens a finished glance into plain lines.
 */
#include "shell/LeagueGlance.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "print/ReportOutput.h"
#include "reports/LaneSchedule.h"
#include "reports/TeamStandings.h"
#include "reports/WeeklyHighs.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// Won and lost are floats; numberDigits gives the text the standings lines print for them.
std::string wholeText(float v) {
    return numberDigits(v);
}

// True as soon as any team numbered 1 to teamCount has a non-zero year or current won or lost
// count. Teams is indexed by team number, so slot 0 is never read.
bool anythingWon(const League& league) {
    for (int t = 1; t <= league.teamCount(); ++t) {
        const TeamLine& line = league.Teams[static_cast<std::size_t>(t)];
        if (line[TeamLine::WonYear] != 0 || line[TeamLine::LostYear] != 0 ||
            line[TeamLine::WonCur] != 0 || line[TeamLine::LostCur] != 0)
            return true;
    }
    return false;
}

// Empty before anything is won, so a new league shows no standings instead of every team at 0-0.
// The order is BuildTeamStandings', and the counts follow the same current-or-year choice it sorts
// on, so places and records agree. With 5 places and 8 teams the result holds places 1 to 5; with
// 3 teams it holds only 3.
std::vector<GlanceStanding> topOfStandings(const League& league, const SheetNames& names,
                                           int places) {
    std::vector<GlanceStanding> top;
    if (!anythingWon(league)) return top;
    const TeamStandings standings = BuildTeamStandings(league, league.constants, names);
    const bool current = standingsOptions(league.constants).sortOnCurrent;
    const int shown = std::min(places, static_cast<int>(standings.teams.size()));
    for (int p = 0; p < shown; ++p) {
        const int team = standings.teams[static_cast<std::size_t>(p)];
        // An entry that is not a valid team number is dropped, but its place number is not passed
        // on to the next team.
        if (team < 1 || team > league.teamCount()) continue;
        const TeamLine& line = league.Teams[static_cast<std::size_t>(team)];
        GlanceStanding s;
        s.place = p + 1;
        s.team = names.teamName(static_cast<int>(line[TeamLine::RecNo]));
        s.won = line[current ? TeamLine::WonCur : TeamLine::WonYear];
        s.lost = line[current ? TeamLine::LostCur : TeamLine::LostYear];
        top.push_back(std::move(s));
    }
    return top;
}

// The best scratch game and series of the week: teams, then each class of people that bowled.
std::vector<GlanceHigh> weekHighs(const League& league, const SheetNames& names) {
    std::vector<GlanceHigh> highs;
    // WeekNo below 1 means no week has been posted, so there are no highs to show.
    if (league.WeekNo < 1) return highs;
    const HighTable table = lastWeekHighTable(league, league.constants);
    struct Group {
        int firstCategory;
        const char* who;
        bool team;
    };
    // Each group's first category is its scratch game, and the category two above it is its
    // scratch series, so Men's reads categories 5 and 7. Groups start four categories apart.
    static constexpr Group groups[] = {{1, "Team", true},
                                       {5, "Men's", false},
                                       {9, "Women's", false},
                                       {13, "Junior boys'", false},
                                       {17, "Junior girls'", false}};
    for (const Group& g : groups) {
        for (int kind = 0; kind < 2; ++kind) { // scratch game, scratch series
            const HighEntry& best = table.at(g.firstCategory + 2 * kind, 1);
            // A category with no score or no record, as when no one of that class bowled, adds no
            // line.
            if (best.score <= 0 || best.recNo <= 0) continue;
            GlanceHigh h;
            h.what = std::string(g.who) + (kind == 0 ? " high game" : " high series");
            // Team categories hold team record numbers and the others hold bowler record numbers,
            // so the name comes from a different list.
            h.name = g.team ? names.teamName(best.recNo) : names.bowlerName(best.recNo);
            h.score = best.score;
            highs.push_back(std::move(h));
        }
    }
    return highs;
}

} // namespace

// The error_code overload does not throw on a missing or unreadable file; any error gives nothing.
std::optional<long long> fileSeconds(const fs::path& file) {
    std::error_code ec;
    const auto time = fs::last_write_time(file, ec);
    if (ec) return std::nullopt;
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

// The ticks build on each other: printed and backedUp both need posted. Posted needs week 1 or
// later, no unsaved changes and a week file whose time can be read. The comparisons use >=, so a
// week saved at second 1000 with the report written at second 1000 counts as printed. A league
// with no folder or no file name leaves all three false.
WeekChecklist weekChecklist(const League& league, const std::string& leagueFile, bool dataChanged,
                            std::optional<long long> lastBackup) {
    WeekChecklist done;
    if (league.folder.empty() || leagueFile.empty()) return done;
    const std::optional<long long> saved = fileSeconds(league.file(leagueFile));
    if (!saved) return done;
    done.posted = league.WeekNo >= 1 && !dataChanged;
    const std::optional<long long> printed = fileSeconds(league.file(ReportRtfFileName));
    done.printed = done.posted && printed && *printed >= *saved;
    done.backedUp = done.posted && lastBackup && *lastBackup >= *saved;
    return done;
}

// The line always starts "Next: week N", where N is WeekNo plus ahead. Pair k takes places 2k+1
// and 2k+2 of the pairing's team order, so entry 0 of that order is never used. The lanes come two
// per pair from sheetLaneNumbers.
GlanceWeek weekAhead(const League& league, const SheetNames& names, const Schedule* schedule,
                     int ahead) {
    GlanceWeek week;
    week.line = "Next: week " + std::to_string(league.WeekNo + ahead);
    if (!schedule) {
        week.line += " (the league has no lane schedule)";
        return week;
    }
    const WeekPairing pairing = pairingForWeek(*schedule, league.WeekNo, -ahead, league.NumTeams);
    if (!pairing.found) {
        week.line += " is beyond the lane schedule";
        return week;
    }
    week.scheduled = true;
    if (!pairing.date.empty()) week.line += ", " + pairing.date;
    const std::string note = TrimName(pairing.note);
    if (!note.empty()) week.line += " (" + note + ")";
    // A position round is paired only when its week is entered, so no pairs are listed, yet
    // scheduled stays true.
    if (pairing.positionRound) {
        week.line += ": paired by the standings when it is entered";
        return week;
    }
    // Clamping keeps the lane count requested between 0 and 2*MaxTeams. An odd count rounds up, so
    // 7 teams make 4 pairs.
    const int teams = std::clamp(league.NumTeams, 0, MaxTeams);
    const int pairs = (teams + 1) / 2;
    const std::vector<int> lanes = sheetLaneNumbers(schedule, 2 * pairs, pairing.startLane);
    auto teamName = [&](int place) -> std::string {
        // A place past the end of the order, or one holding no valid team, gives an empty name
        // instead of reading out of range.
        if (place >= static_cast<int>(pairing.teamOrder.size())) return {};
        const int team = pairing.teamOrder[static_cast<std::size_t>(place)];
        if (team < 1 || team > league.teamCount()) return {};
        const std::string name = names.teamName(
            static_cast<int>(league.Teams[static_cast<std::size_t>(team)][TeamLine::RecNo]));
        return name.empty() ? "Team " + std::to_string(team) : name;
    };
    for (int k = 0; k < pairs; ++k) {
        GlancePair p;
        p.lanes = std::to_string(lanes[static_cast<std::size_t>(2 * k)]) + "-" +
                  std::to_string(lanes[static_cast<std::size_t>(2 * k + 1)]);
        p.top = teamName(2 * k + 1);
        p.bottom = teamName(2 * k + 2);
        week.pairs.push_back(std::move(p));
    }
    return week;
}

// The steps run in the week's order, and nextStep names the first one not ticked. Recaps is never
// ticked and so is never named, because WeekChecklist has no flag for it. Each menuItem is the
// menuItemName of the item the step runs. With week 6 posted and nothing printed, nextStep asks to
// print the Standing Sheet of week 6.
LeagueGlance buildLeagueGlance(const League& league, const SheetNames& names,
                               const Schedule* schedule, const WeekChecklist& done, int places) {
    LeagueGlance glance;
    glance.leagueName = TrimName(league.constants.LeagueName());
    if (league.WeekNo >= 1) {
        glance.weekLine = "Week " + std::to_string(league.WeekNo);
        const std::string date = TrimName(league.DateBowled);
        if (!date.empty()) glance.weekLine += ", bowled " + date;
    } else {
        glance.weekLine = "No week posted yet";
    }
    GlanceWeek next = weekAhead(league, names, schedule, 1);
    glance.nextWeekLine = std::move(next.line);
    glance.nextPairs = std::move(next.pairs);
    glance.standings = topOfStandings(league, names, places);
    glance.highs = weekHighs(league, names);

    glance.steps = {{"Weekly Scores", "mnuInput_1", done.posted},
                    {"Standing Sheet", "mnuPrint_1", done.printed},
                    {"Recaps", "mnuPrint_2", false},
                    {"Backup", "mnuFiles_11", done.backedUp}};
    // When a week is open but not posted, it has unsaved changes or its week file could not be
    // read. The sentence therefore offers both saving it and typing the next week.
    if (!done.posted)
        glance.nextStep = league.WeekNo >= 1
                              ? "Next step: save the week, or type the games of week " +
                                    std::to_string(league.WeekNo + 1) + " with Weekly Scores."
                              : "Next step: type the games of week 1 with Weekly Scores.";
    else if (!done.printed)
        glance.nextStep =
            "Next step: print the Standing Sheet of week " + std::to_string(league.WeekNo) + ".";
    else if (!done.backedUp)
        glance.nextStep = "Next step: back the league up.";
    else
        glance.nextStep = "This week is done. Next week starts with Weekly Scores.";
    return glance;
}

// Headings appear only over non-empty standings and highs; pairs and steps get none.
std::string glanceText(const LeagueGlance& g) {
    std::string out = g.leagueName + "\n" + g.weekLine + "\n" + g.nextWeekLine + "\n";
    for (const GlancePair& p : g.nextPairs)
        out += "  Lanes " + p.lanes + ": " + p.top + " v " + p.bottom + "\n";
    if (!g.standings.empty()) out += "Standings\n";
    for (const GlanceStanding& s : g.standings)
        out += "  " + std::to_string(s.place) + ". " + s.team + "  " + wholeText(s.won) + "-" +
               wholeText(s.lost) + "\n";
    if (!g.highs.empty()) out += "This week's highs\n";
    for (const GlanceHigh& h : g.highs)
        out += "  " + h.what + ": " + h.name + " " + std::to_string(h.score) + "\n";
    for (const GlanceStep& s : g.steps)
        out += std::string(s.done ? "[x] " : "[ ] ") + s.caption + "\n";
    out += g.nextStep + "\n";
    return out;
}

} // namespace tolvane
