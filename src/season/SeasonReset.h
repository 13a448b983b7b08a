#pragma once
// A new season's figures. The working lines go back to zero, each bowler's average optionally
// carried over as next season's book average; the season parts of the team and person records
// (payments, their dates, sanction numbers) are cleared; and the people and teams get dense record
// numbers in roster order. All of it works on values in memory: the start-over writes the result.

#include <vector>

#include "store/BowlrRec.h"
#include "store/TeamRec.h"
#include "store/WeekState.h"

namespace tolvane {

struct SeasonResetOptions {
    // The season ends on its own season start: no games were bowled to carry an average from,
    // so the averages stay as they are.
    bool fromSeasonStart = false;
    // A bowler with at least this many games takes his whole-pin current average as book
    // average; one with fewer starts without averages.
    int useEnterAvgGames = 0;
    bool zeroEnteringAverage = false; // "Zero bowler's entering average"
    bool zeroAverage = false;         // "Zero the bowlers average"
};

// The week's lines for a new season: every team line from element 3 on is 0; every bowler and
// sub line (resetSeasonLine) with its lineup set, a roster position to its team and position, a
// sub to none; the high-score lists emptied; the week number 0, the comments empty.
void ResetSeasonLines(WeekState& week, const SeasonResetOptions& options);
// One person's line: games, pins, highs, individual won/lost, counts, payments and flags 0;
// the average carried over or zeroed as `options` say; Division and SexCode kept.
void resetSeasonLine(BowlerLine& line, const SeasonResetOptions& options);

// The season parts of the records: the sponsor's payment and its date; the person's entering
// average, fees paid, payment offset, date paid and sanction number.
void resetSeasonRecord(TeamRec& rec);
void resetSeasonRecord(BowlrRec& rec);

// The records of a new season, record i + 1 of each file at index i.
struct SeasonRecords {
    std::vector<TeamRec> teams;
    std::vector<BowlrRec> people;
};
// Dense record numbers: team i takes record i; the people of the roster positions, team by team
// and position by position, take 1, 2, 3...; then the subs still active (Hidden 0) in their
// order, whose count becomes NumSubs. Each takes its record from the old files (`oldTeams`,
// `oldPeople`: record n at index n - 1; a number beyond them gives a blank record), and the
// lines take their new numbers.
SeasonRecords RenumberRecords(WeekState& week, const std::vector<TeamRec>& oldTeams,
                              const std::vector<BowlrRec>& oldPeople);

} // namespace tolvane
