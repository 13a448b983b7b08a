#include "rosters/RosterExplain.h"

#include "scoring/Posting.h"

namespace tolvane {

namespace {

// The team the week's order paired `team` with; 0 when it is not in the order.
int opponentOf(const std::vector<int>& order, int team) {
    for (std::size_t place = 1; place < order.size(); ++place) {
        if (order[place] != team) continue;
        const std::size_t other = place % 2 == 1 ? place + 1 : place - 1;
        return other < order.size() ? order[other] : 0;
    }
    return 0;
}

} // namespace

std::vector<Explanation> explainRosterRow(const League& league, const RosterRow& row,
                                          const std::vector<int>& teamOrder,
                                          const std::string& personName) {
    std::vector<Explanation> out;
    const LeagueConstants& c = league.constants;
    switch (row.kind) {
    case RosterRowKind::Team: {
        if (row.team < 1 || row.team > league.teamCount() || league.WeekNo < 1) break;
        const int opponent = opponentOf(teamOrder, row.team);
        if (opponent < 1 || opponent > league.teamCount()) break;
        const bool vacant = c.VacantTeamNo() > 0 && opponent == c.VacantTeamNo();
        out.push_back(explainWeekPoints(c, league.Teams[static_cast<std::size_t>(row.team)],
                                        league.Teams[static_cast<std::size_t>(opponent)], vacant));
        break;
    }
    case RosterRowKind::Bowler:
    case RosterRowKind::Sub: {
        const bool sub = row.kind == RosterRowKind::Sub;
        if (sub ? (row.sub < 1 || row.sub > league.subCount())
                : (row.team < 1 || row.team > league.teamCount() || row.position < 1 ||
                   row.position > league.positionCount()))
            break;
        const BowlerLine& line = sub ? league.Subs[static_cast<std::size_t>(row.sub)]
                                     : league.Bowlers(row.position, row.team);
        out = explainBowler(c, line, sub ? LineKind::Sub : LineKind::Bowler);
        if (isPlaceholderPerson(personName))
            out.push_back(explainBlindScore(c, line[BowlerLine::CurAvg],
                                            static_cast<int>(line[BowlerLine::SexCode])));
        break;
    }
    default:
        break;
    }
    return out;
}

} // namespace tolvane
