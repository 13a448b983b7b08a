#pragma once
// What the recap sheets share: the names of the week's teams and people read once, who bowled in
// each row of a team this week, and the column helpers of their fixed layouts.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "print/ReportText.h"
#include "store/BowlrRec.h"
#include "store/LeagueConstants.h"
#include "store/LeagueFolder.h"
#include "store/TeamRec.h"
#include "store/WeekState.h"

namespace tolvane {

// The team and person records of a league folder, read once for a whole report.
class RecapNames {
public:
    RecapNames() = default;
    static RecapNames read(const fs::path& leagueFolder);

    // The team's name (trimmed); empty for a record that is not there.
    std::string teamName(int recNo) const;
    // The person's record; nullptr for a record that is not there.
    const BowlrRec* person(int recNo) const;

    std::vector<TeamRec> teams;
    std::vector<BowlrRec> people;
};

// A person's name as a recap prints it: the display name, or the nickname form when the league
// uses nicknames and the person has one.
struct RecapPersonName {
    std::string text;
    bool nickname = false;
};
RecapPersonName recapPersonName(const RecapNames& names, const BowlerLine& line, bool useNicknames);

// The lineup code of each row 1..15 of a team as the week was bowled: 1..15 the roster position,
// 1000 + sub index a sub, 0 nobody. Taken from the people's LineupTeam and LineupPos (a sub's
// position is its row + 1000), which the week file keeps.
using LineupRows = std::array<int, MaxPositions + 1>;
std::vector<LineupRows> bowledLineup(const WeekState& week); // indexed by team, 0 unused

// The team number in place k (1-based) of the week's order; an order that does not name a valid
// team at k gives k.
int teamInPlace(const std::vector<int>& teamOrder, int k, int numTeams);

// A line element read as a whole number (record numbers, lineup places, sex codes); a value a
// damaged file leaves out of any sensible range reads as 0.
int lineInt(float v);

// The counts of the week, limited to the capacities.
int recapGamesPerSession(const LeagueConstants& c);
// The league uses handicaps: the two handicap bases add up to more than 0.
bool leagueUsesHandicaps(const LeagueConstants& c);

// "Vacant Male" or "Vacant Female" by a sex code: even codes above 0 are female, every other
// code (0 too) male.
std::string vacantName(float sexCode);

// A number text right-justified in `width`; a wider text first loses its leading blanks, and
// then spills (its digits are never cut).
std::string fitRight(std::string_view text, int width);
// The number (leading blank for non-negative values, shortest digits) as fitRight.
std::string numberField(float v, int width);

// Prints the number right-justified in `width` at `column`.
void printNumberAt(LinePrinter& out, int column, float v, int width);

// A fixed-width line buffer that items are written over, as the true recap builds its lines.
class LineBuffer {
public:
    explicit LineBuffer(int width) : m_text(static_cast<std::size_t>(width), ' ') {}
    // Writes up to `maxChars` characters of `text` from the 1-based column; nothing past the end.
    void put(int column, std::string_view text, int maxChars = -1);
    // Writes the number right-justified so that it ends at column + width - 1 (a wider number
    // reaches further left).
    void putNumber(int column, float v, int width);
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

} // namespace tolvane
