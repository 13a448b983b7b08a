#pragma once
// Bowlers' averages: the posting average with the league's decimal places, the average floor, the
// entering average earned after a number of games, and the provisional average of score entry.

#include <span>

#include "store/LeagueConstants.h"
#include "store/Lines.h"

namespace tolvane {

// TotalPins over Games with AvgDecimals 0..3:
//   0  whole pins per game, remainder dropped (1111 in 6 -> 185);
//   1  the quotient written to three decimals, its first 5 characters read back (185.3; an
//      average below 100 keeps two decimals, 95.66);
//   2  the same with 6 characters (185.33);
//   3  the whole average plus the pins left over in hundredths (1112 in 6 -> 185.02).
// Games of 0 gives 0.
float postingAverage(float totalPins, float games, int avgDecimals);

// Regular bowlers and subs differ in how a missing prior average is filled and in handicaps.
enum class LineKind { Bowler, Sub };

// The whole posting step of one line after the week's games were added: AvgMode, CurAvg by the
// league's decimals (kept when AvgMode is 2 or no game was bowled), a missing PriorAvg, the
// average floor and the handicaps. Returns true when CurAvg changed (the league is then unsaved).
bool postAverageAndHandicap(const LeagueConstants& c, BowlerLine& line, LineKind kind);

// The floor: an average may not sink more than AvgFloorPins below the entering average.
float applyAverageFloor(const LeagueConstants& c, float average, float bookAvg);

// After a game was added to TotalPins and Games: the bowler without an entering average gets one
// when Games reaches EnterAvgAfterGames.
void enteringAverageAfterGames(const LeagueConstants& c, BowlerLine& line);

// Score entry, for a bowler without an established average: the series over the games actually
// bowled (cells whose absolute value is above 0), whole part; 0 for no series or no game.
float entryAverage(std::span<const float> games, float series);

} // namespace tolvane
