#pragma once
// One week of a league as its week file stores it: the header globals, the team, bowler and sub
// lines, the high-score lists and the comment. The open league holds one; reports over many weeks
// and previews read others into free-standing values without touching the open league.

#include <algorithm>
#include <string>
#include <vector>

#include "store/HighTable.h"
#include "store/Lines.h"

namespace tolvane {

constexpr int MaxTeams = 58;
constexpr int MaxPositions = 15;
constexpr int MaxSubs = 100;

struct WeekState {
    WeekState();

    // Header values, in the order of the week file's second line.
    int NumTeams = 0;
    int BowlersPerTeam = 0;
    int BowlersBowling = 0;
    int NumSubs = 0;
    int WeekNo = 0;
    int WeekNo2 = 0;
    int StartLane = 0;
    int BowlerHcpHighAfter = 0;
    int LastColumnKind = 0;
    int ScoreSheetType = 0;
    int ScoreSheetFlags = 0;
    int ScoreSheetValue = 0;
    int ScoreSheetLines = 0;
    int TotalAverages = 0;
    int TotalHandicaps = 0;
    int AwardsAfterPosting = 0;
    int TeamHighsKind = 0;
    int DoubleSpaceTeams = 0;
    int TeamHcpHighAfter = 0;
    float PaymentsFilled = 0;
    float PotToday = 0;
    float PotToDate = 0;

    std::string VersionText; // the version field of the first line, as read
    std::string DateBowled;

    // The counts above held to the lines there is room for. Loops over the lines go by these, so
    // a count that a damaged file or a half-made league put out of range never reaches past them.
    int teamCount() const { return std::clamp(NumTeams, 0, MaxTeams); }
    int positionCount() const { return std::clamp(BowlersPerTeam, 0, MaxPositions); }
    int subCount() const { return std::clamp(NumSubs, 0, MaxSubs); }

    // Index 0 is never a team, slot or sub; capacity 58 teams, 15 positions, 100 subs.
    std::vector<TeamLine> Teams;
    std::vector<BowlerLine> Subs;
    BowlerLine& Bowlers(int position, int team) { return m_bowlers[slot(position, team)]; }
    const BowlerLine& Bowlers(int position, int team) const {
        return m_bowlers[slot(position, team)];
    }

    tolvane::HighTable HighTable;
    std::string Comments;

private:
    static std::size_t slot(int position, int team) {
        return static_cast<std::size_t>(team) * (MaxPositions + 1) + position;
    }
    std::vector<BowlerLine> m_bowlers;
};

} // namespace tolvane
