/*
 * Clears a week's lines and the season fields of the records for a new season, then gives records
 * dense numbers. ResetSeasonLines runs resetSeasonLine on every roster and sub line.
 * RenumberRecords then walks the same lines in roster order, takes each line's old record by its
 * RecNo, gives it the next number and drops hidden subs.
 */
#include "season/SeasonReset.h"

#include <type_traits>

#include "store/Numbers.h"

namespace tolvane {

namespace {

constexpr const char* NoDate = "00-00-0000";

// Sets elements first through last, both ends included, to 0.
void zero(auto& line, int first, int last) {
    for (int e = first; e <= last; ++e)
        line[static_cast<std::size_t>(e)] = 0;
}

} // namespace

void resetSeasonLine(BowlerLine& l, const SeasonResetOptions& o) {
    using enum BowlerLine::Element;
    zero(l, Game1, TotalPins);
    if (!o.fromSeasonStart) {
        // Games is read here, before it is zeroed below. Example: with useEnterAvgGames 12, a
        // bowler of 12 games and CurAvg 163.7 gets Fix(163.7) as BookAvg, while one of 9 games
        // loses all averages and handicaps. With 0, every bowler carries over.
        if (l[Games] >= static_cast<float>(o.useEnterAvgGames)) {
            l[BookAvg] = Fix(l[CurAvg]);
            l[PriorAvg] = l[CurAvg];
            l[PriorHcp] = l[CurHcp];
        } else {
            for (auto e : {BookAvg, PriorAvg, CurAvg, CurHcp, PriorHcp})
                l[e] = 0;
        }
    }
    // The zeroing options run after the carry-over, so they override it.
    if (o.zeroEnteringAverage) l[BookAvg] = 0;
    if (o.zeroAverage)
        for (auto e : {PriorAvg, CurAvg, CurHcp, PriorHcp})
            l[e] = 0;
    l[Games] = 0;
    zero(l, HiGameScr, GamesLost);
    zero(l, Count1, Count6);
    zero(l, Pacer, LineElements - 1);
    // Averages entered by the secretary stand until the bowler has bowled enough games.
    if (o.useEnterAvgGames >= 1) l[AvgMode] = l[CurAvg] > 1 ? 2.0f : 1.0f;
}

void ResetSeasonLines(WeekState& week, const SeasonResetOptions& o) {
    for (int t = 1; t <= week.teamCount(); ++t) {
        // Lines are indexed from 1; elements before Game1 keep their values.
        zero(week.Teams[static_cast<std::size_t>(t)], TeamLine::Game1, LineElements - 1);
        for (int p = 1; p <= week.positionCount(); ++p) {
            BowlerLine& line = week.Bowlers(p, t);
            resetSeasonLine(line, o);
            // Set after resetSeasonLine, so the lineup stands whatever that call zeroes.
            line[BowlerLine::LineupTeam] = static_cast<float>(t);
            line[BowlerLine::LineupPos] = static_cast<float>(p);
        }
    }
    for (int s = 1; s <= week.subCount(); ++s) {
        BowlerLine& line = week.Subs[static_cast<std::size_t>(s)];
        resetSeasonLine(line, o);
        line[BowlerLine::LineupTeam] = 0;
        line[BowlerLine::LineupPos] = 0;
    }
    week.HighTable.clear();
    week.WeekNo = 0;
    week.WeekNo2 = 0;
    week.Comments.clear();
}

void resetSeasonRecord(TeamRec& rec) {
    rec.setSponsorPaid(0);
    rec.setTeamDate(NoDate);
}

void resetSeasonRecord(BowlrRec& rec) {
    rec.setEnteringAvg(0);
    rec.setBowlerRes1(0);
    rec.setBowlerRes2(0);
    rec.setPayOffset(0);
    rec.setDatePaid(NoDate);
    rec.setFeesPaidIn(0);
    rec.setBowlerSanctionNo("");
}

SeasonRecords RenumberRecords(WeekState& week, const std::vector<TeamRec>& oldTeams,
                              const std::vector<BowlrRec>& oldPeople) {
    // Copies the old record that recNo names. A number outside 1..size, such as 0 or 7 with five
    // records, gives a record cleared by the matching Clear function, chosen at compile time.
    auto recordOf = [](const auto& records, float recNo) {
        using Rec = typename std::decay_t<decltype(records)>::value_type;
        const int n = static_cast<int>(recNo);
        if (n >= 1 && n <= static_cast<int>(records.size()))
            return records[static_cast<std::size_t>(n - 1)];
        Rec blank;
        if constexpr (std::is_same_v<Rec, TeamRec>)
            ClearTeamRec(blank);
        else
            ClearBowlerRec(blank);
        return blank;
    };
    SeasonRecords out;
    for (int t = 1; t <= week.teamCount(); ++t) {
        TeamLine& team = week.Teams[static_cast<std::size_t>(t)];
        out.teams.push_back(recordOf(oldTeams, team[TeamLine::RecNo]));
        team[TeamLine::RecNo] = static_cast<float>(t);
    }
    // Every line passed here takes the next number, people.size() + 1, even when its record is
    // blank. Roster lines take 1 to teams × positions and kept subs follow. The record's fees paid
    // are also cleared.
    auto takePerson = [&](BowlerLine& line) {
        BowlrRec rec = recordOf(oldPeople, line[BowlerLine::RecNo]);
        const int n = static_cast<int>(out.people.size()) + 1;
        rec.setRecNo(static_cast<std::int16_t>(n));
        rec.setFeesPaidIn(0);
        out.people.push_back(rec);
        line[BowlerLine::RecNo] = static_cast<float>(n);
    };
    for (int t = 1; t <= week.teamCount(); ++t)
        for (int p = 1; p <= week.positionCount(); ++p)
            takePerson(week.Bowlers(p, t));
    int kept = 0;
    for (int s = 1; s <= week.subCount(); ++s) {
        // Copied before slot kept, which never passes s, is written. Example: four subs with sub 2
        // hidden move 1, 3, 4 to slots 1, 2, 3, slot 4 is emptied and NumSubs becomes 3. Hidden
        // subs take no person record.
        const BowlerLine line = week.Subs[static_cast<std::size_t>(s)];
        if (line[BowlerLine::Hidden] != 0) continue;
        BowlerLine& place = week.Subs[static_cast<std::size_t>(++kept)];
        place = line;
        takePerson(place);
    }
    for (int s = kept + 1; s <= week.subCount(); ++s)
        week.Subs[static_cast<std::size_t>(s)] = emptyBowlerLine();
    week.NumSubs = kept;
    return out;
}

} // namespace tolvane
