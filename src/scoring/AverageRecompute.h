#pragma once
// Averages and handicaps recomputed in every week file after a rule of the league changed in mid
// season: the handicaps, whose averages are kept or calculated (AvgMode), and the entering
// (book) averages of bowlers who came without one. Each walks the season's week files and
// writes them after a dated copy of the files that change (see SeasonWalk).
#include <map>

#include "scoring/SeasonWalk.h"

namespace tolvane {

// Every roster bowler's and sub's handicap in every week, by the posting handicap.
WalkResult recomputeHandicaps(const fs::path& leagueFolder, const LeagueConstants& constants,
                              const WalkOptions& options);
inline constexpr const char* RecomputeHandicapsTitle = "Restore Files";
inline constexpr const char* RecomputeHandicapsQuestion =
    "Update the bowler's handicaps?\n             Do you want to";
inline constexpr const char* HandicapsRecomputedMessage =
    "All bowlers and subs handicaps have been re calculated";

// AvgMode set again in every week from UseEnterAvgGames (written with the weeks). A bowler or
// sub with a book average keeps it while Games is at most UseEnterAvgGames (AvgMode 2, prior and
// current average the book average); past that, the average is calculated: the prior average is
// the one without this week's games (the book average when no other game was bowled), then the
// week is posted again.
WalkResult resetCalcKeep(const fs::path& leagueFolder, const LeagueConstants& constants,
                         const WalkOptions& options);
inline constexpr const char* CalcKeepText =
    "This option sets the Calculate Keep flag to True for all bowlers with an established book "
    "average from last year. If they have more games than specified below, or they don't have a "
    "book average, they will be set to False.    Setting how many to 0 will recalculate them "
    "from week 1";
inline constexpr const char* CalcKeepSetMessage =
    "All bowlers and subs Calculate/Keep Variables have been set";
// The box "Keep  the averages for how many games (0 to 21)": a whole number held to 0..21.
int calcKeepGames(std::string_view box);

// The entering averages by person record number, as the window lists them: the records'
// EnteringAvg, with the book averages of the open week when it is the newest week file (what
// the league holds now).
std::map<int, float> enteringAverages(const League& open, bool openIsNewest);

// Every bowler's and sub's BookAvg 0 in every week but the season start, and their records'
// EnteringAvg 0 (the people file is written with the weeks).
WalkResult zeroEnteringAverages(const fs::path& leagueFolder, const LeagueConstants& constants,
                                const WalkOptions& options);
inline constexpr const char* ZeroEnteringTitle = "Zero Entering Averages";
inline constexpr const char* ZeroEnteringQuestion =
    "Set every bowler's and sub's entering average to 0 in every week file?";
inline constexpr const char* EnteringZeroedMessage = "All Entering Averages Have Been Set To 0";

// Week by week (the season start left alone), every bowler and active sub without an entering
// average gets one in the week its games reach EnterAvgAfterGames: the whole average of those
// games, leaving out the games bowled past the number that week. Every bowler's and active
// sub's BookAvg is then the whole part of their entering average. `entering` (record number to
// entering average) is what the people have before; the records are written with the weeks.
WalkResult recomputeEnteringAverages(const fs::path& leagueFolder, const LeagueConstants& constants,
                                     std::map<int, float> entering, const WalkOptions& options);
inline constexpr const char* EnteringRecomputedMessage = "Entering Averages have been recomputed";

// The entering average earned in a week: the whole average of the first `afterGames` games
// when the line's games reach that number this week, else 0.
float enteringAverageOf(const BowlerLine& line, int afterGames, int gamesPerSession);

} // namespace tolvane
