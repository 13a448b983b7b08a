#pragma once
// "Recaps.Dat": one 111-byte record per team, roster position and sub of every week an
// individual recap run reads, in week order. The sheets are printed from these records.

#include <string>
#include <vector>

#include "reports/RecapCommon.h"
#include "store/Record.h"

namespace tolvane {

inline constexpr const char* RecapsFileName = "Recaps.Dat";

// clang-format off
#define TOLVANE_RECAPRECORD_FIELDS(X) \
    X(RcRes0, 0, 1, Text) \
    X(RcRecNo, 1, 2, Integer) \
    X(RcWeek, 3, 2, Integer) \
    X(RcName, 5, 30, Text) \
    X(RcRes35, 35, 2, Text) \
    X(RcDate, 37, 10, Text) \
    X(RcWon, 47, 4, Single) \
    X(RcLost, 51, 4, Single) \
    X(RcSex, 55, 2, Integer) \
    X(RcGame1, 57, 2, Integer) \
    X(RcGame2, 59, 2, Integer) \
    X(RcGame3, 61, 2, Integer) \
    X(RcGame4, 63, 2, Integer) \
    X(RcGame5, 65, 2, Integer) \
    X(RcGame6, 67, 2, Integer) \
    X(RcSeries, 69, 4, Single) \
    X(RcPins, 73, 4, Single) \
    X(RcGames, 77, 2, Integer) \
    X(RcAvg, 79, 4, Single) \
    X(RcBookAvg, 83, 4, Single) \
    X(RcRes87, 87, 2, Integer) \
    X(RcSerN, 89, 2, Integer) \
    X(RcRes91, 91, 2, Integer) \
    X(RcHcpSerN, 93, 2, Integer) \
    X(RcHcp, 95, 2, Integer) \
    X(RcCopy1, 97, 2, Integer) \
    X(RcCopy2, 99, 2, Integer) \
    X(RcCopy3, 101, 2, Integer) \
    X(RcCopy4, 103, 2, Integer) \
    X(RcCopy5, 105, 2, Integer) \
    X(RcCopy6, 107, 2, Integer) \
    X(RcKind, 109, 1, Text) \
    X(RcPreBowl, 110, 1, Text)
// clang-format on

class RecapRecord : public FixedRecord<111> {
public:
    TOLVANE_RECAPRECORD_FIELDS(TOLVANE_FIELD_ACCESSOR)
    static std::span<const FieldInfo> fields();

    int game(int n) const { return getInt(57 + 2 * (n - 1)); } // n = 1..6
    bool isTeam() const { return RcKind() == "T"; }
};

// A team's record of a week: `team` is the team's place in the week's lines. With `currentWins`
// the wins and losses are this part of the season's, else the whole season's.
RecapRecord recapTeamRecord(const WeekState& week, int team, const RecapNames& names,
                            const LeagueConstants& c, bool currentWins);
// A roster bowler's (`sub` false) or a sub's record of a week.
RecapRecord recapPersonRecord(const WeekState& week, const BowlerLine& line, bool sub,
                              const RecapNames& names, const LeagueConstants& c);

// Every record of one week: the teams, then each team's roster positions, then the subs. Each
// record starts cleared, so nothing of one team or person is carried into the next.
std::vector<RecapRecord> recapRecordsOfWeek(const WeekState& week, const RecapNames& names,
                                            const LeagueConstants& c, bool currentWins);

// The records of the chosen week files, in the order given.
struct RecapsBuild {
    std::vector<RecapRecord> records;
    std::string message; // why the run stops; empty when every file was read
    // For a week file with nothing in it: the notice the run writes to the report text file.
    std::vector<std::string> notice;
};
RecapsBuild buildRecaps(const fs::path& leagueFolder, const std::vector<std::string>& weekFiles,
                        const RecapNames& names, const LeagueConstants& c, bool currentWins);

// The file's bytes: the records one after another. A run writes the file as league folders have
// always kept it, but prints from the records in memory, so nothing reads the file back.
std::string recapsBytes(const std::vector<RecapRecord>& records);

inline constexpr const char* RecapNotConvertedMessage =
    "This file cannot be loaded, it needs to be converted to Tolvane format";
inline constexpr const char* RecapErrorMessage = "An error has occured. Try this routine again.";

} // namespace tolvane
