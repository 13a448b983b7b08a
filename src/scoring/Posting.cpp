/*
 * Posts a week's pair sheets into the league's lines. PostWeek drives it in a fixed order: each
 * sheet's games go onto the bowler lines its lineup codes name, averages and handicaps are posted,
 * milestone counters are raised, then each sheet's team figures and won-lost points go onto both
 * team lines, field points and vacant-team clearing follow, and last come the season highs, the
 * high table and Peterson points. Every pass shares one Context (the league, its constants, the
 * question handler and the clamped games per session). Questions go through PostingQuestions, and
 * AskNothing is used when season highs or milestones are recomputed outside a posting.
 */
#include "scoring/Posting.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "scoring/Averages.h"
#include "scoring/ByRecord.h"
#include "scoring/HighScores.h"
#include "scoring/MatchPoints.h"
#include "scoring/PetersonPoints.h"
#include "session/WeekFileNames.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "store/RecordFile.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// Lineup codes above this name a sub by index (1003 is Subs[3]); codes from 1 up to the position
// count name a team position.
constexpr int SubCode = 1000;

// Keeps the game index g of every pass within 0..5, whatever the constants hold.
int gamesPerSession(const LeagueConstants& c) {
    return std::clamp<int>(c.GamesPerSession(), 1, 6);
}

bool validTeam(const League& league, int team) {
    return team >= 1 && team <= league.teamCount();
}

// The line a lineup code names on a team, or nullptr for nobody.
BowlerLine* lineOf(League& league, int team, int code) {
    // Since code is above SubCode, s is at least 1; an index past the sub count names nobody.
    if (code > SubCode) {
        const int s = code - SubCode;
        return s <= league.subCount() ? &league.Subs[s] : nullptr;
    }
    if (code >= 1 && code <= league.positionCount() && validTeam(league, team))
        return &league.Bowlers(code, team);
    return nullptr;
}

// Gives read-only callers the same lookup through a const pointer.
const BowlerLine* lineOf(const League& league, int team, int code) {
    return lineOf(const_cast<League&>(league), team, code); // reads only
}

// An out-of-range row or team gives code 0, which lineOf turns into nullptr.
int lineupCode(const League& league, int team, int row) {
    if (row < 1 || row > MaxPositions || team < 0 || team > MaxTeams) return 0;
    return league.LineupFlags[row][team];
}

// Truncates toward zero, so a blind score typed as -150.7 stays negative as -150.
float whole(float v) {
    return std::trunc(v);
}

// A null line books nothing. Won and lost accumulate, but WonToday is replaced, so a later call in
// the same posting (such as the high-game bonus) overwrites it.
void bookBowler(BowlerLine* line, float won, float lost) {
    if (!line) return;
    (*line)[BowlerLine::GamesWon] += won;
    (*line)[BowlerLine::WonToday] = won;
    (*line)[BowlerLine::GamesLost] += lost;
}

// Both sides' lines of every lineup row.
struct Context {
    // The fields are references, so a Context must not outlive the league, constants or handler it
    // was built from; games is the clamped count that every pass loops over.
    League& league;
    const LeagueConstants& c;
    PostingQuestions& questions;
    int games;
};

// For each lineup row, <PB> and <PA> in the name cell set the pre-bowl and pacer flags. A
// position's game slot takes every game, even 0 or a negative blind, but only games of 1 or more
// add to series, pins and games. Example: 180, 0, -150 fills the slots with those values and adds
// 180 to the series and one game.
void bumpBowlers(Context& x, const PairSheet& sheet) {
    for (int s = 0; s < 2; ++s) {
        const PairSheet::Side& side = sheet.side(s);
        for (int r = 1; r <= std::min(side.rowsShown, 9); ++r) {
            const int code = lineupCode(x.league, side.team, r);
            BowlerLine* line = lineOf(x.league, side.team, code);
            if (!line) continue;
            const bool sub = code > SubCode;
            const std::string& name = side.cells[r][0];
            (*line)[BowlerLine::PreBowl] = name.find("<PB>") != std::string::npos ? 1.0f : 0.0f;
            (*line)[BowlerLine::Pacer] = name.find("<PA>") != std::string::npos ? 1.0f : 0.0f;
            for (int g = 0; g < x.games; ++g) {
                const float v = whole(sheet.value(s, r, PairSheet::FirstGameCol + g));
                // A sub's slot is left untouched when no real game was bowled, so a value already
                // on that slot stays.
                if (sub && v < 1) continue;
                (*line)[BowlerLine::Game1 + g] = v;
                if (v < 1) continue;
                (*line)[BowlerLine::ScrSeries] += v;
                (*line)[BowlerLine::TotalPins] += v;
                (*line)[BowlerLine::Games] += 1;
                // Runs after each counted game, so the entering average is updated game by game.
                enteringAverageAfterGames(x.c, *line);
            }
        }
    }
}

// The names of the people by record number, for telling placeholders from real people.
std::vector<bool> placeholders(const League& league) {
    // Indexed by record number with index 0 unused. It is empty when there is no folder or the
    // file cannot be read, and then nobody is skipped as a placeholder.
    std::vector<bool> out;
    if (league.folder.empty()) return out;
    auto all = RecordFile<BowlrRec>(league.file(BowlerFileName)).readAll();
    if (!all) return out;
    out.assign(all->size() + 1, false);
    for (std::size_t i = 0; i < all->size(); ++i)
        out[i + 1] = isPlaceholderPerson(displayNames((*all)[i], false).BowlerName);
    return out;
}

// Visits every position of every team, then every sub, passing the kind of line along.
template <class F> void forEachPerson(League& league, F f) {
    for (int t = 1; t <= league.teamCount(); ++t)
        for (int p = 1; p <= league.positionCount(); ++p)
            f(league.Bowlers(p, t), LineKind::Bowler);
    for (int s = 1; s <= league.subCount(); ++s)
        f(league.Subs[s], LineKind::Sub);
}

// Works in three passes over every line. The first loads each record's counters, so the last line
// visited for a record sets them. The second adds this week's games of every line of that record,
// skipping placeholders. The third writes the record's counters back to all of its lines.
void milestones(Context& x) {
    const std::vector<bool> fake = placeholders(x.league);
    const LeagueConstants& c = x.c;
    const int column = c.altHighGameColumnRead(); // what the first count column shows
    // Counters per record number, so a person on two lines keeps one set.
    ByRecord<std::array<float, 6>> table;
    forEachPerson(x.league, [&](BowlerLine& l, LineKind) {
        const int rec = static_cast<int>(l[BowlerLine::RecNo]);
        // A line without a record number holds no person.
        if (rec < 1) return;
        auto& t = table[rec];
        for (int i = 0; i < 6; ++i)
            t[static_cast<std::size_t>(i)] = l[BowlerLine::Count1 + i];
    });
    forEachPerson(x.league, [&](BowlerLine& l, LineKind) {
        const int rec = static_cast<int>(l[BowlerLine::RecNo]);
        if (rec < 1) return;
        // Only records inside the placeholder vector can be skipped.
        if (rec < static_cast<int>(fake.size()) && fake[static_cast<std::size_t>(rec)]) return;
        auto& t = table[rec];
        for (int g = 0; g < x.games; ++g) {
            const float v = l[BowlerLine::Game1 + g];
            // With any column setting other than 1 or 5, the first counter is not raised.
            if (column == 1 && v >= c.CountGameA() && v < c.CountGameB()) t[0] += 1;
            if (column == 5 && v == 111) t[0] += 1;
            if (v >= c.CountGameB()) t[1] += 1;
        }
        // The first band the series falls in counts, in this order even when the thresholds are
        // not ascending; a person who bowled no series counts nothing.
        const float s = l[BowlerLine::ScrSeries];
        const float a = c.CountSeriesA(), b = c.CountSeriesB(), sc = c.CountSeriesC(),
                    d = c.CountSeriesD();
        if (s > 0) {
            // Example: with bands 500, 600, 650 and 700, a series of 599 counts in the first band,
            // 620 in the second, 700 in the fourth, and 480 in none.
            if (a <= s && s <= b - 1)
                t[2] += 1;
            else if (b <= s && s <= sc - 1)
                t[3] += 1;
            else if (sc <= s && s <= d - 1)
                t[4] += 1;
            else if (s >= d)
                t[5] += 1;
        }
    });
    forEachPerson(x.league, [&](BowlerLine& l, LineKind) {
        const int rec = static_cast<int>(l[BowlerLine::RecNo]);
        if (rec < 1) return;
        const auto& t = table[rec];
        for (int i = 0; i < 6; ++i)
            l[BowlerLine::Count1 + i] = t[static_cast<std::size_t>(i)];
    });
}

// Books points into a team line: the season totals only when they are not frozen.
void bookTeam(const LeagueConstants& c, TeamLine& team, float won, float lost) {
    // When frozen, WonToday is not written either, so it keeps its earlier value.
    if (c.FreezeSeasonWonLost() == 0) {
        team[TeamLine::WonYear] += won;
        team[TeamLine::LostYear] += lost;
        team[TeamLine::WonToday] = won;
    }
    team[TeamLine::WonCur] += won;
    team[TeamLine::LostCur] += lost;
}

// Head-to-head row r of the pair as the match points are decided on it.
MatchRow matchRowOf(const PairSheet& sheet, int r, int games) {
    // The series sum absolute values, so a blind's pins count. The won-marks are taken from the
    // side's per-game flags and are the same for every row, while the handicaps are the row's own.
    MatchRow row;
    for (int g = 0; g < games; ++g) {
        row.topGames[g] = whole(sheet.value(PairSheet::Top, r, PairSheet::FirstGameCol + g));
        row.bottomGames[g] = whole(sheet.value(PairSheet::Bottom, r, PairSheet::FirstGameCol + g));
        row.topSeries += std::fabs(row.topGames[g]);
        row.bottomSeries += std::fabs(row.bottomGames[g]);
        row.topMarked[g] = sheet.side(PairSheet::Top).won[g] == 1;
        row.bottomMarked[g] = sheet.side(PairSheet::Bottom).won[g] == 1;
    }
    row.topHcp = sheet.value(PairSheet::Top, r, PairSheet::HndCol);
    row.bottomHcp = sheet.value(PairSheet::Bottom, r, PairSheet::HndCol);
    return row;
}

// The head-to-head rows' points booked to each row's two bowlers (asked by hand when the pair's
// won-lost is); the team's share is a step of the pair's points.
void matchWins(Context& x, const PairSheet& sheet, int top, int bottom, bool manual) {
    // Walks rows up to the league's BowlersBowling count (at most nine), not each side's
    // rowsShown. A manual answer replaces the row's points before both bowlers are booked.
    for (int r = 1; r <= std::min(x.league.BowlersBowling, 9); ++r) {
        const MatchRowPoints m =
            matchRowPoints(x.c, matchRowOf(sheet, r, x.games), sheet.vacantPair());
        PairPoints p{m.topWon, m.topLost, m.bottomWon, m.bottomLost};
        if (manual) x.questions.manualPoints(x.league, top, bottom, r, p);
        bookBowler(lineOf(x.league, top, lineupCode(x.league, top, r)), p.leftWon, p.leftLost);
        bookBowler(lineOf(x.league, bottom, lineupCode(x.league, bottom, r)), p.rightWon,
                   p.rightLost);
    }
}

// Every bowler on a side gets the side's whole won and lost. Example: a left side at 2-1 gives
// each of its bowlers 2 won and 1 lost.
void indWins(Context& x, const PairSheet& sheet, const PairPoints& p) {
    for (int s = 0; s < 2; ++s) {
        const PairSheet::Side& side = sheet.side(s);
        const float won = s == 0 ? p.leftWon : p.rightWon;
        const float lost = s == 0 ? p.leftLost : p.rightLost;
        for (int r = 1; r <= std::min(side.rowsShown, 9); ++r)
            bookBowler(lineOf(x.league, side.team, lineupCode(x.league, side.team, r)), won, lost);
    }
}

// The bowlers who took the individual high-game bonus: per sex, the bowler with the best
// handicapped game of the team whose best beats the other team's best.
struct IndBonusWinner {
    // Index 0 or 1 of the sheet side that took the bonus.
    int side = -1; // -1: nobody took it
    // The lineup row of the bowler who took it.
    int row = 0;
    // The points booked to that bowler.
    float bonus = 0;
};

// An odd sex code counts as male, and a sex whose bonus is zero or less is skipped. With posted
// set, games come from the lines bumpBowlers filled; otherwise they are the sheet's truncated
// cells. Within a side, the first row to reach the best score keeps it.
std::array<IndBonusWinner, 2> indBonusWinners(const League& league, const PairSheet& sheet,
                                              int games, bool posted) {
    const LeagueConstants& c = league.constants;
    std::array<IndBonusWinner, 2> out{};
    for (int male = 0; male < 2; ++male) {
        const float bonus = static_cast<float>(male ? c.MaleHiGameBonus() : c.FemaleHiGameBonus());
        if (bonus <= 0) continue;
        // Starts far below any game plus handicap, so even a zero or blind game can take the best.
        std::array<float, 2> best{-1e9f, -1e9f};
        std::array<int, 2> who{0, 0};
        for (int s = 0; s < 2; ++s) {
            const PairSheet::Side& side = sheet.side(s);
            for (int r = 1; r <= std::min(side.rowsShown, 9); ++r) {
                const BowlerLine* line =
                    lineOf(league, side.team, lineupCode(league, side.team, r));
                if (!line) continue;
                const int sex = static_cast<int>((*line)[BowlerLine::SexCode]);
                if ((sex % 2 == 1) != (male == 1)) continue;
                const float hcp = sheet.value(s, r, PairSheet::HndCol);
                for (int g = 0; g < games; ++g) {
                    const float game = posted
                                           ? (*line)[BowlerLine::Game1 + g]
                                           : whole(sheet.value(s, r, PairSheet::FirstGameCol + g));
                    if (game + hcp > best[static_cast<std::size_t>(s)]) {
                        best[static_cast<std::size_t>(s)] = game + hcp;
                        who[static_cast<std::size_t>(s)] = r;
                    }
                }
            }
        }
        // Equal bests on both sides give the bonus to nobody.
        const int winner = best[0] > best[1] ? 0 : best[1] > best[0] ? 1 : -1;
        // Also guards a winning side that found no bowler of that sex.
        if (winner < 0 || who[static_cast<std::size_t>(winner)] == 0) continue;
        out[static_cast<std::size_t>(male)] = {winner, who[static_cast<std::size_t>(winner)],
                                               bonus};
    }
    return out;
}

// True only for the vacant team when the league keeps it out of won-lost.
bool excludedVacant(const League& league, int team) {
    return league.constants.VacantTeamNo() > 0 && team == league.constants.VacantTeamNo() &&
           league.constants.VacantTeamAddsWonLost() == 0;
}

// Writes nothing unless both teams are valid. Game and handicap slots are overwritten, pins
// accumulate, and under method 1 the handicap is 0. Outside the field system, points are booked in
// this order: base points to the bowlers, any manual question, then the flagged part and the
// individual bonus, then both team lines.
void bumpTeams(Context& x, const PairSheet& sheet) {
    const LeagueConstants& c = x.c;
    const int top = sheet.side(PairSheet::Top).team;
    const int bottom = sheet.side(PairSheet::Bottom).team;
    if (!validTeam(x.league, top) || !validTeam(x.league, bottom)) return;
    const bool scratch = c.teamHdcpMethodRead() == 1;
    std::array<TeamLine*, 2> lines{&x.league.Teams[top], &x.league.Teams[bottom]};
    for (int s = 0; s < 2; ++s) {
        TeamLine& t = *lines[static_cast<std::size_t>(s)];
        float hcpSeries = 0;
        for (int g = 0; g < x.games; ++g) {
            const float game = sheet.value(s, PairSheet::ScratchRow, PairSheet::FirstGameCol + g);
            const float hcp =
                scratch ? 0.0f
                        : sheet.value(s, PairSheet::HandicapRow, PairSheet::FirstGameCol + g);
            t[TeamLine::Game1 + g] = game;
            t[TeamLine::Hcp1 + g] = hcp;
            if (game > 0) t[TeamLine::GamesBowled] += 1;
            hcpSeries += hcp;
        }
        t[TeamLine::AvgTotal] = sheet.value(s, PairSheet::SumsRow, PairSheet::FirstGameCol);
        const float series = sheet.value(s, PairSheet::ScratchRow, PairSheet::SeriesCol);
        t[TeamLine::ScrSeries] = series;
        t[TeamLine::PinsScr] += series;
        // A scratch league has no team handicap: the totals are the scratch series.
        t[TeamLine::PinsHcp] +=
            scratch ? series : sheet.value(s, PairSheet::TotalsRow, PairSheet::SeriesCol);
        t[TeamLine::HcpSeries] = hcpSeries;
    }
    TeamLine& T = *lines[0];
    TeamLine& B = *lines[1];
    // Passing true makes the bonus winners come from the line games just posted.
    const PairWeekPoints w = pairWeekPoints(c, sheetWeekFigures(x.league, sheet, true));
    if (w.fieldSystem) {
        // Only the margin bonus is the pair's own; the field's points come from the whole league.
        const PairPoints margin = w.sum(false);
        bookTeam(c, T, margin.leftWon, 0);
        bookTeam(c, B, margin.rightWon, 0);
        return;
    }
    PairPoints p = w.sum(false);
    // Points are asked by hand when either team's override is -1 or the league sets manual
    // won-lost.
    const bool manual =
        T[TeamLine::WinOverride] == -1 || B[TeamLine::WinOverride] == -1 || c.ManualWonLost() == 1;
    if (c.MatchPointSystem() == 1) matchWins(x, sheet, top, bottom, manual);
    if (manual) x.questions.manualWins(x.league, top, bottom, p);
    // Under system 0 the bowlers get the points after any manual answer but before w.sum(true) is
    // added, so that part goes to the team only.
    if (c.MatchPointSystem() == 0) indWins(x, sheet, p);
    p += w.sum(true);
    // The bonus goes to the bowler's GamesWon and replaces the WonToday that matchWins or indWins
    // set.
    for (const IndBonusWinner& winner : indBonusWinners(x.league, sheet, x.games, true)) {
        if (winner.side < 0) continue;
        const PairSheet::Side& side = sheet.side(winner.side);
        BowlerLine* line = lineOf(x.league, side.team, lineupCode(x.league, side.team, winner.row));
        if (!line) continue;
        (*line)[BowlerLine::GamesWon] += winner.bonus;
        (*line)[BowlerLine::WonToday] = winner.bonus;
    }
    bookTeam(c, T, p.leftWon, p.leftLost);
    bookTeam(c, B, p.rightWon, p.rightLost);
}

// Ranks the teams by a score each and books the points of their places; equal scores share.
void fieldRanking(Context& x, const std::vector<std::pair<int, float>>& scores) {
    // Sorting descending with stable_sort keeps equal scores in input order. Place j earns
    // topPoints - step*j, and a group of equal scores shares its places' sum. Example: with
    // topPoints 10 and step 2, scores 900, 850, 850, 800 get 10, 7, 7 and 4. Each ranking replaces
    // WonToday, so the last ranking of the week is what it shows.
    std::vector<std::pair<int, float>> sorted = scores;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    const int topPoints = x.c.FieldTopPoints(), step = x.c.FieldPointStep();
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t j = i;
        int sum = 0;
        while (j < sorted.size() && sorted[j].second == sorted[i].second) {
            sum += topPoints - step * static_cast<int>(j);
            ++j;
        }
        const float each = static_cast<float>(sum) / static_cast<float>(j - i);
        for (std::size_t k = i; k < j; ++k) {
            TeamLine& t = x.league.Teams[sorted[k].first];
            t[TeamLine::WonCur] += each;
            if (x.c.FreezeSeasonWonLost() == 0) {
                t[TeamLine::WonYear] += each;
                t[TeamLine::WonToday] = each;
            }
        }
        i = j;
    }
}

// Reads the Game and Hcp slots that bumpTeams wrote, so it must come after it. Every team except
// an excluded vacant team is ranked once per game on the truncated handicapped score, and
// optionally once more on series plus its total handicap.
void fieldSystem(Context& x) {
    std::vector<int> teams;
    for (int t = 1; t <= x.league.teamCount(); ++t)
        if (!excludedVacant(x.league, t)) teams.push_back(t);
    for (int g = 0; g < x.games; ++g) {
        std::vector<std::pair<int, float>> scores;
        for (int t : teams) {
            const TeamLine& l = x.league.Teams[t];
            scores.emplace_back(t, whole(l[TeamLine::Game1 + g] + l[TeamLine::Hcp1 + g]));
        }
        fieldRanking(x, scores);
    }
    if (x.c.FieldIncludesSeries() == 1) {
        std::vector<std::pair<int, float>> scores;
        for (int t : teams) {
            const TeamLine& l = x.league.Teams[t];
            float hcp = 0;
            for (int g = 0; g < x.games; ++g)
                hcp += l[TeamLine::Hcp1 + g];
            scores.emplace_back(t, whole(l[TeamLine::ScrSeries] + hcp));
        }
        fieldRanking(x, scores);
    }
}

// Does nothing unless the vacant team is valid and adds no won-lost. PostWeek calls it after the
// field system, so the points booked to that team are cleared before the highs read its line.
void zeroVacantTeam(League& league) {
    const int v = league.constants.VacantTeamNo();
    if (v < 1 || league.constants.VacantTeamAddsWonLost() != 0 || !validTeam(league, v)) return;
    TeamLine& t = league.Teams[v];
    for (int e = 3; e <= 21; ++e)
        t[e] = 0;
    for (int e = 23; e <= 45; ++e)
        t[e] = 0;
}

// PostWeek calls it after averages are posted and before milestones, for the vacant team's
// position lines only.
void zeroVacantBowlers(League& league) {
    const int v = league.constants.VacantTeamNo();
    if (v < 1 || league.constants.VacantTeamAddsWonLost() != 0 || !validTeam(league, v)) return;
    for (int p = 1; p <= league.positionCount(); ++p) {
        BowlerLine& l = league.Bowlers(p, v);
        for (int e = 3; e <= 21; ++e)
            l[e] = 0;
        for (int e = 23; e <= 30; ++e)
            l[e] = 0;
        l[34] = 0;
    }
}

// Games of 0 or less are skipped. Scratch highs always count; handicap highs count only once the
// team has bowled more than TeamHcpHighAfter games, and with skipZero a zero handicap game or
// series is left out.
void teamHighs(Context& x) {
    const LeagueConstants& c = x.c;
    const bool skipZero = c.SkipTeamHdcpHighIfZero() == 1;
    for (int t = 1; t <= x.league.teamCount(); ++t) {
        TeamLine& l = x.league.Teams[t];
        const bool hcpCounts = l[TeamLine::GamesBowled] > float(x.league.TeamHcpHighAfter);
        for (int g = 0; g < x.games; ++g) {
            const float game = l[TeamLine::Game1 + g];
            if (game <= 0) continue;
            l[TeamLine::HiGameScr] = std::max(l[TeamLine::HiGameScr], game);
            const float hcp = l[TeamLine::Hcp1 + g];
            if (hcpCounts && !(hcp == 0 && skipZero))
                l[TeamLine::HiGameHcp] = std::max(l[TeamLine::HiGameHcp], game + hcp);
        }
        const float series = l[TeamLine::ScrSeries];
        l[TeamLine::HiSerScr] = std::max(l[TeamLine::HiSerScr], series);
        if (hcpCounts && !(l[TeamLine::HcpSeries] == 0 && skipZero))
            l[TeamLine::HiSerHcp] =
                std::max(l[TeamLine::HiSerHcp], series + l[TeamLine::HcpSeries]);
    }
}

// The table is seeded with each record's largest highs across its lines, so highs only ever rise.
// Example: with 3 games and HighSeriesGames 4, the series covers 3 games; with 0, the series sum
// is 0 and never raises a stored high.
void personHighs(Context& x) {
    const LeagueConstants& c = x.c;
    // A high series over no games is no series: 0 games means the series is not tracked.
    const int seriesGames = std::clamp<int>(c.HighSeriesGames(), 0, x.games);
    // Highs per record number, so a person on two lines keeps one set.
    ByRecord<std::array<float, 4>> table;
    forEachPerson(x.league, [&](BowlerLine& l, LineKind) {
        const int rec = static_cast<int>(l[BowlerLine::RecNo]);
        if (rec < 1) return;
        auto& t = table[rec];
        for (int i = 0; i < 4; ++i)
            t[static_cast<std::size_t>(i)] =
                std::max(t[static_cast<std::size_t>(i)], l[BowlerLine::HiGameScr + i]);
    });
    // Each person who bowled this week (no pre-bowl), with their highs and whether handicap
    // highs count for them yet (read at each pass: the question may change the threshold).
    auto forEachBowled = [&](auto f) {
        forEachPerson(x.league, [&](BowlerLine& l, LineKind) {
            const int rec = static_cast<int>(l[BowlerLine::RecNo]);
            // Pre-bowled lines and lines without a record are skipped.
            if (rec < 1 || l[BowlerLine::PreBowl] != 0) return;
            f(l, table[rec], l[BowlerLine::Games] > float(x.league.BowlerHcpHighAfter));
        });
    };
    // Handicap games use the line's PriorHcp.
    forEachBowled([&](const BowlerLine& l, std::array<float, 4>& t, bool hcpCounts) {
        const float hcp = l[BowlerLine::PriorHcp];
        for (int g = 0; g < x.games; ++g) {
            const float game = l[BowlerLine::Game1 + g];
            if (game <= 0) continue;
            t[0] = std::max(t[0], game);
            if (hcpCounts) t[1] = std::max(t[1], game + hcp);
        }
    });
    // The question comes between the game pass and the series pass: a Yes tracks the handicap
    // series from this week on, the handicap games from the next week.
    if (x.league.BowlerHcpHighAfter > 0 &&
        x.questions.trackHighSeriesNow(x.league.BowlerHcpHighAfter))
        x.league.BowlerHcpHighAfter = 0;
    // hcpCounts is read again here, so once a Yes sets the threshold to 0, the handicap series
    // counts for anyone with games this week.
    forEachBowled([&](const BowlerLine& l, std::array<float, 4>& t, bool hcpCounts) {
        const float hcp = l[BowlerLine::PriorHcp];
        if (l[BowlerLine::ScrSeries] <= 0) return;
        // The series counts the games really bowled among the first ones of the session.
        float s = 0, sh = 0;
        for (int g = 0; g < seriesGames; ++g) {
            const float game = l[BowlerLine::Game1 + g];
            if (game <= 0) continue;
            s += game;
            sh += game + hcp;
        }
        t[2] = std::max(t[2], s);
        if (hcpCounts) t[3] = std::max(t[3], sh);
    });
    // Every line of a record gets the record's combined highs.
    forEachPerson(x.league, [&](BowlerLine& l, LineKind) {
        const int rec = static_cast<int>(l[BowlerLine::RecNo]);
        if (rec < 1) return;
        const auto& t = table[rec];
        for (int i = 0; i < 4; ++i)
            l[BowlerLine::HiGameScr + i] = t[static_cast<std::size_t>(i)];
    });
}

} // namespace

namespace {

// Falls back to "Team N" when there is no folder, the team is invalid or the stored name is blank.
std::string teamName(const League& league, int team) {
    if (league.folder.empty() || !validTeam(league, team)) return "Team " + std::to_string(team);
    const std::string name =
        TrimName(GetTeamRec(league.folder, static_cast<int>(league.Teams[team][TeamLine::RecNo]))
                     .TeamName());
    return name.empty() ? "Team " + std::to_string(team) : name;
}

// Falls back to "Row N" when the row names nobody, there is no folder or the name is blank;
// nicknames are used when the league asks for them.
std::string bowlerName(const League& league, int team, int row) {
    const int code = lineupCode(league, team, row);
    const BowlerLine* line = lineOf(league, team, code);
    if (!line || league.folder.empty()) return "Row " + std::to_string(row);
    const BowlrRec rec = GetBowlerRec(league.folder, static_cast<int>((*line)[BowlerLine::RecNo]));
    const std::string name =
        TrimName(displayNames(rec, league.constants.UseNicknames() == 1).BowlerName);
    return name.empty() ? "Row " + std::to_string(row) : name;
}

} // namespace

std::string postingTeamName(const League& league, int team) {
    return teamName(league, team);
}

std::string postingBowlerName(const League& league, int team, int row) {
    return bowlerName(league, team, row);
}

// Asks four boxes, the left side's wins and losses then the right side's. Each box offers the
// current figure, and a box with no answer keeps it.
void PromptedPostingQuestions::ask(const std::string& left, const std::string& right,
                                   const std::string& heading, PairPoints& points) {
    const std::pair<const char*, float*> boxes[] = {
        {"Number of wins", &points.leftWon},
        {"Number of Losses", &points.leftLost},
        {"Number of wins", &points.rightWon},
        {"Number of Losses", &points.rightLost},
    };
    for (int i = 0; i < 4; ++i) {
        const std::string& who = i < 2 ? left : right;
        const auto answer = m_prompter.input(heading + who + ": " + boxes[i].first,
                                             "Wins and Losses", numberDigits(*boxes[i].second));
        if (!answer) continue;
        *boxes[i].second = static_cast<float>(Val(*answer));
    }
}

void PromptedPostingQuestions::manualWins(const League& league, int topTeam, int bottomTeam,
                                          PairPoints& points) {
    ask(teamName(league, topTeam), teamName(league, bottomTeam), "", points);
}

void PromptedPostingQuestions::manualPoints(const League& league, int topTeam, int bottomTeam,
                                            int row, PairPoints& points) {
    // The heading names both teams on its own line above each bowler's box.
    const std::string heading =
        teamName(league, topTeam) + " Verses " + teamName(league, bottomTeam) + "\n";
    ask(bowlerName(league, topTeam, row), bowlerName(league, bottomTeam, row), heading, points);
}

std::string highSeriesQuestion(int games) {
    return std::string("The Bowler's ") + "High Series will not be tracked until" + " " +
           std::to_string(games) + " Games. " + "Do you want to track them now?";
}

// Yes is the offered default answer.
bool PromptedPostingQuestions::trackHighSeriesNow(int games) {
    return m_prompter.askYesNo("", highSeriesQuestion(games), Answer::Yes) == Answer::Yes;
}

// Also catches names that start with VACANCY in any case, such as "Vacancy 2"; a name shorter than
// seven characters is compared whole.
bool isPlaceholderPerson(std::string_view displayName) {
    if (isPlaceholderName(displayName)) return true;
    std::string head(displayName.substr(0, 7));
    for (char& ch : head)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return head == "VACANCY";
}

// True only when the file existed and was removed without error; false with no folder or no file.
bool removeTemporaryWeekFile(const League& league) {
    if (league.folder.empty()) return false;
    const fs::path file = league.file(TemporaryWeekFile);
    std::error_code ec;
    if (!fs::exists(file, ec)) return false;
    return fs::remove(file, ec) && !ec;
}

namespace {

// A recomputation of saved weeks asks nothing: the weeks keep their own thresholds.
class AskNothing : public PostingQuestions {
public:
    void manualWins(const League&, int, int, PairPoints&) override {}
    void manualPoints(const League&, int, int, int, PairPoints&) override {}
    bool trackHighSeriesNow(int) override { return false; }
};

} // namespace

// Recomputes highs from the games now on the lines, team highs first. Thresholds stay as they are
// because AskNothing declines tracking.
void postSeasonHighs(League& league) {
    AskNothing nothing;
    Context x{league, league.constants, nothing, gamesPerSession(league.constants)};
    teamHighs(x);
    personHighs(x);
}

// Each call adds the games now on the lines to the stored counters.
void countMilestones(League& league) {
    AskNothing nothing;
    Context x{league, league.constants, nothing, gamesPerSession(league.constants)};
    milestones(x);
}

// Starts from the sheet's own figures. Under the match-point system it adds each row's match
// points, and the individual bonus goes to the winning side's figures. bumpTeams passes true; a
// sheet not yet posted passes false so the bonus comes from the typed games.
PairWeekFigures sheetWeekFigures(const League& league, const PairSheet& sheet, bool posted) {
    const LeagueConstants& c = league.constants;
    PairWeekFigures f = sheet.weekFigures();
    if (c.MatchPointSystem() == 1)
        for (int r = 1; r <= std::min(league.BowlersBowling, 9); ++r) {
            const MatchRowPoints m =
                matchRowPoints(c, matchRowOf(sheet, r, f.games), sheet.vacantPair());
            f.match += PairPoints{m.topWon, m.topLost, m.bottomWon, m.bottomLost};
        }
    for (const IndBonusWinner& winner : indBonusWinners(league, sheet, f.games, posted))
        if (winner.side >= 0)
            f.teams[static_cast<std::size_t>(winner.side)].indBonus += winner.bonus;
    return f;
}

// Null sheets are skipped. All sheets' games go onto the lines before averages are posted, and
// milestones come before team booking.
void PostWeek(League& league, const std::vector<const PairSheet*>& sheets,
              PostingQuestions& questions) {
    Context x{league, league.constants, questions, gamesPerSession(league.constants)};
    for (const PairSheet* sheet : sheets)
        if (sheet) bumpBowlers(x, *sheet);
    forEachPerson(league, [&](BowlerLine& l, LineKind kind) {
        if (l[BowlerLine::RecNo] >= 1) postAverageAndHandicap(x.c, l, kind);
    });
    zeroVacantBowlers(league);
    milestones(x);
    for (const PairSheet* sheet : sheets)
        if (sheet) bumpTeams(x, *sheet);
    if (x.c.FieldSystem() == 1) fieldSystem(x);
    zeroVacantTeam(league);
    // Clearing first makes the high table start from this week's highs alone.
    if (x.c.ZeroHighsWeekly() == 1) league.HighTable.clear();
    teamHighs(x);
    personHighs(x);
    UpdateHighTable(league, x.c);
    OrderHighTable(league, x.c);
    // Runs after the team pins of every sheet are booked; it uses scratch pins when the league
    // prints scratch team pins.
    if (x.c.PetersonPoints() == 1) ComputePetersonPoints(league, x.c.PrintScratchTeamPins() == 1);
    const std::string date =
        league.folder.empty() ? std::string() : laneDateOfWeek(league.folder, league.WeekNo);
    // The posted date changes only when a lane date for the week is found.
    if (!date.empty()) league.DateBowled = date;
}

} // namespace tolvane
