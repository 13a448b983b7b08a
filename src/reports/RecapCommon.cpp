/*
 * Shared helpers for the recaps and listings: a league's team and bowler files read into memory
 * and looked up by 1-based record number, stored float figures turned into integers, the lineup of
 * which line bowled in each team's row, and text placed at fixed columns.
 */
#include "reports/RecapCommon.h"

#include <algorithm>

#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "store/RecordFile.h"

namespace tolvane {

RecapNames RecapNames::read(const fs::path& leagueFolder) {
    RecapNames names;
    // An empty folder, or a file that cannot be read, leaves the matching list empty, so every
    // lookup in it then misses.
    if (leagueFolder.empty()) return names;
    if (auto teams = RecordFile<TeamRec>(findInFolder(leagueFolder, TeamFileName)).readAll())
        names.teams = std::move(*teams);
    if (auto people = RecordFile<BowlrRec>(findInFolder(leagueFolder, BowlerFileName)).readAll())
        names.people = std::move(*people);
    return names;
}

std::string RecapNames::teamName(int recNo) const {
    // Record numbers are 1-based; 0, negative numbers and numbers past the end give an empty name.
    if (recNo < 1 || recNo > static_cast<int>(teams.size())) return {};
    return teams[static_cast<std::size_t>(recNo) - 1].TeamName();
}

const BowlrRec* RecapNames::person(int recNo) const {
    if (recNo < 1 || recNo > static_cast<int>(people.size())) return nullptr;
    return &people[static_cast<std::size_t>(recNo) - 1];
}

RecapPersonName recapPersonName(const RecapNames& names, const BowlerLine& line,
                                bool useNicknames) {
    const BowlrRec* rec = names.person(lineInt(line[BowlerLine::RecNo]));
    if (!rec) return {};
    RecapPersonName out;
    const bool nick = useNicknames && !rec->Nickname().empty();
    out.text = TrimName(displayNames(*rec, nick).BowlerName);
    out.nickname = nick;
    return out;
}

int lineInt(float v) {
    // Values are truncated toward zero, so 3.9 gives 3 and -2.5 gives -2; anything at or beyond a
    // million in either direction gives 0.
    return v > -1.0e6f && v < 1.0e6f ? static_cast<int>(v) : 0;
}

int recapGamesPerSession(const LeagueConstants& c) {
    // A stored 0 gives 1 game and a stored 9 gives 6.
    return std::clamp<int>(c.GamesPerSession(), 1, 6);
}

bool leagueUsesHandicaps(const LeagueConstants& c) {
    return c.MaleHdcpBase() + c.FemaleHdcpBase() > 0;
}

std::vector<LineupRows> bowledLineup(const WeekState& week) {
    const int teams = week.teamCount();
    // Row 0 is unused so that rows can be indexed by team number.
    std::vector<LineupRows> rows(static_cast<std::size_t>(teams) + 1, LineupRows{});
    auto place = [&](const BowlerLine& line, int pos, int code) {
        const int team = lineInt(line[BowlerLine::LineupTeam]);
        if (team < 1 || team > teams || pos < 1 || pos > MaxPositions) return;
        int& slot = rows[static_cast<std::size_t>(team)][static_cast<std::size_t>(pos)];
        // The first line to claim a slot keeps it; regulars are placed before subs, so a regular
        // wins a slot that a sub also names.
        if (slot == 0) slot = code;
    };
    // A regular bowls for the team and row its line names (its own team in practice).
    for (int t = 1; t <= teams; ++t)
        for (int p = 1; p <= week.positionCount(); ++p) {
            const BowlerLine& line = week.Bowlers(p, t);
            place(line, lineInt(line[BowlerLine::LineupPos]), p);
        }
    for (int s = 1; s <= week.subCount(); ++s) {
        const BowlerLine& line = week.Subs[static_cast<std::size_t>(s)];
        // A sub's stored position carries 1000 on top, and the sub is marked by 1000 plus its sub
        // number: sub 2 with a stored position of 1003 takes position 3 with code 1002.
        place(line, lineInt(line[BowlerLine::LineupPos]) - 1000, 1000 + s);
    }
    return rows;
}

int teamInPlace(const std::vector<int>& teamOrder, int k, int numTeams) {
    if (k >= 0 && k < static_cast<int>(teamOrder.size())) {
        const int team = teamOrder[static_cast<std::size_t>(k)];
        if (team >= 1 && team <= numTeams) return team;
    }
    // When place k holds no valid team, k itself is returned as the team.
    return k;
}

std::string vacantName(float sexCode) {
    const int code = lineInt(sexCode);
    // Only a positive even code reads as female; zero, negative and odd codes give Vacant Male.
    return code > 0 && code % 2 == 0 ? "Vacant Female" : "Vacant Male";
}

std::string fitRight(std::string_view text, int width) {
    std::string out(text);
    // Leading blanks are removed only while the text is wider than the field, so padding that fits
    // is kept.
    while (static_cast<int>(out.size()) > width && !out.empty() && out.front() == ' ')
        out.erase(0, 1);
    return rightJustify(out, width);
}

std::string numberField(float v, int width) {
    return fitRight(numberText(v), width);
}

void printNumberAt(LinePrinter& out, int column, float v, int width) {
    out.tab(column).print(numberField(v, width));
}

void LineBuffer::put(int column, std::string_view text, int maxChars) {
    if (maxChars >= 0 && static_cast<int>(text.size()) > maxChars) text = text.substr(0, maxChars);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Columns are 1-based; characters that fall before the first column are skipped, and the
        // first one past the buffer's end stops the copy.
        const long at = column - 1 + static_cast<long>(i);
        if (at < 0) continue;
        if (at >= static_cast<long>(m_text.size())) break;
        m_text[static_cast<std::size_t>(at)] = text[i];
    }
}

void LineBuffer::putNumber(int column, float v, int width) {
    const std::string text = numberField(v, width);
    // The number is right-aligned to end at column + width - 1, whatever its length.
    put(column + width - static_cast<int>(text.size()), text);
}

} // namespace tolvane
