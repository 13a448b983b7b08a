/*
 * Posts a makeup pair into a week already played and carries the effect through every later week
 * file. chooseWeek reads the chosen week and the newest week. chooseTeams marks each of the two
 * teams with a zero series as a makeup side and builds a copy of the week holding only the pair,
 * with its lineups and averages. It then types the games the other side already bowled into the
 * entry grid and fixes that side. post runs PostWeek on the copy and keeps every row's person and
 * team line before and after, plus a copy holding only the makeup games for the high-score lists.
 * complete adds the before-to-after differences to the makeup week and each later file, backs the
 * files up, and writes them or rolls them back. The calls must come in that order: chooseWeek,
 * chooseTeams, then post or complete.
 */
#include "scoring/Makeup.h"

#include <algorithm>
#include <map>

#include "scoring/Averages.h"
#include "scoring/HighScores.h"
#include "scoring/PetersonPoints.h"
#include "scoring/ScoreFile.h"
#include "scoring/WeekRewrite.h"
#include "session/WeekCycle.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "store/Text.h"
#include "store/WeekFile.h"

namespace tolvane {

namespace {

// Same code rule as the lineup window: codes above it name subs, so 1002 is Subs[2].
constexpr int SubCode = 1000;

int rec(const BowlerLine& l) {
    return static_cast<int>(l[BowlerLine::RecNo]);
}

// The person of a record number: a regular bowler on any team, else a sub that is not hidden.
BowlerLine* findPerson(WeekState& w, int recNo, LineKind& kind) {
    for (int t = 1; t <= w.teamCount(); ++t)
        for (int p = 1; p <= w.positionCount(); ++p)
            if (rec(w.Bowlers(p, t)) == recNo) {
                kind = LineKind::Bowler;
                return &w.Bowlers(p, t);
            }
    for (int s = 1; s <= w.subCount(); ++s)
        if (rec(w.Subs[s]) == recNo && w.Subs[s][BowlerLine::Hidden] == 0) {
            kind = LineKind::Sub;
            return &w.Subs[s];
        }
    return nullptr;
}

const BowlerLine* findPerson(const WeekState& w, int recNo) {
    // The other overload needs a kind, which is dropped here.
    LineKind kind;
    return findPerson(const_cast<WeekState&>(w), recNo, kind); // reads only
}

// The team line of a team record number.
TeamLine* findTeam(WeekState& w, float teamRecNo) {
    for (int t = 1; t <= w.teamCount(); ++t)
        if (w.Teams[t][TeamLine::RecNo] == teamRecNo) return &w.Teams[t];
    return nullptr;
}

// The line a lineup code of a team names, or nullptr.
BowlerLine* lineOf(League& league, int team, int code) {
    // Code exactly SubCode, 0, or a sub past subCount gives nullptr. A position code also needs a
    // team in 1..MaxTeams.
    if (code > SubCode) {
        const int s = code - SubCode;
        return s <= league.subCount() ? &league.Subs[s] : nullptr;
    }
    if (code >= 1 && code <= league.positionCount() && team >= 1 && team <= MaxTeams)
        return &league.Bowlers(code, team);
    return nullptr;
}

// Posting a makeup asks what a normal posting asks about the pair; the tracking of high series
// is a question about the season's next week and is not asked here.
class MakeupQuestions : public PostingQuestions {
public:
    explicit MakeupQuestions(PostingQuestions& inner) : m_inner(inner) {}
    void manualWins(const League& l, int top, int bottom, PairPoints& p) override {
        m_inner.manualWins(l, top, bottom, p);
    }
    void manualPoints(const League& l, int top, int bottom, int row, PairPoints& p) override {
        m_inner.manualPoints(l, top, bottom, row, p);
    }
    // Posting a makeup never tracks a high series.
    bool trackHighSeriesNow(int) override { return false; }

private:
    PostingQuestions& m_inner;
};

// The line of `copy` at the place `line` has in `week`.
BowlerLine& offerLine(WeekState& copy, WeekState& week, const BowlerLine* line) {
    // Found by address, so line must point into week's Subs or Bowlers. If it points at neither,
    // the copy's Bowlers(0, 0) is returned.
    for (int s = 0; s < static_cast<int>(week.Subs.size()); ++s)
        if (&week.Subs[s] == line) return copy.Subs[s];
    for (int t = 1; t <= MaxTeams; ++t)
        for (int pos = 1; pos <= MaxPositions; ++pos)
            if (&week.Bowlers(pos, t) == line) return copy.Bowlers(pos, t);
    return copy.Bowlers(0, 0);
}

// The team's lineup rows that bowled no game of the makeup leave the lineup, so that the recaps
// of the week do not show them. A row with blind scores keeps its place: they count for the team.
void leaveLineupWithoutGames(WeekState& week, int team, int gamesPerSession) {
    // Example: with 3 games per session, a line on this team whose Game1-Game3 are all 0 loses its
    // lineup team and position.
    const int games = std::clamp(gamesPerSession, 1, 6);
    auto leave = [&](BowlerLine& l) {
        if (static_cast<int>(l[BowlerLine::LineupTeam]) != team) return;
        for (int g = 0; g < games; ++g)
            if (l[BowlerLine::Game1 + g] != 0) return;
        l[BowlerLine::LineupTeam] = 0;
        l[BowlerLine::LineupPos] = 0;
    };
    for (int pos = 1; pos <= MaxPositions; ++pos)
        leave(week.Bowlers(pos, team));
    for (int sub = 1; sub <= week.subCount(); ++sub)
        leave(week.Subs[sub]);
}

} // namespace

std::vector<MakeupTeamItem> makeupTeamItems(const League& week, bool onlyMakeupTeams) {
    const bool current = week.constants.SortOnCurrentWins() != 0;
    const int vacant = week.constants.VacantTeamNo();
    // Games decided so far, using the current or the season won and lost as the league's constant
    // chooses.
    auto total = [&](int t) {
        const TeamLine& l = week.Teams[t];
        return current ? l[TeamLine::WonCur] + l[TeamLine::LostCur]
                       : l[TeamLine::WonYear] + l[TeamLine::LostYear];
    };
    float largest = 0;
    for (int t = 1; t <= week.teamCount(); ++t)
        if (t != vacant) largest = std::max(largest, total(t));
    std::vector<MakeupTeamItem> out;
    for (int t = 1; t <= week.teamCount(); ++t) {
        // Only teams with fewer decided games than the leader can owe a makeup. Example: totals
        // 30, 30 and 27 list just the third team. The vacant team is never listed.
        if (t == vacant || (onlyMakeupTeams && !(total(t) < largest))) continue;
        const int teamRec = static_cast<int>(week.Teams[t][TeamLine::RecNo]);
        const std::string name =
            week.folder.empty() ? std::string() : GetTeamRec(week.folder, teamRec).TeamName();
        // The item shows the name padded to 30 characters, then the team number right-justified in
        // two places, as in "[ 7] ".
        out.push_back({t, padField(name, 30) + "[" + rightJustify(std::to_string(t), 2) + "] "});
    }
    return out;
}

void addLaterSubs(WeekState& week, const WeekState& newest) {
    // Subs added to the season after this week are copied from the newest week with the listed
    // element ranges zeroed. Every week then has each sub the newest week has.
    for (int s = week.subCount() + 1; s <= newest.subCount(); ++s) {
        BowlerLine line = newest.Subs[s];
        for (auto [from, to] : {std::pair{1, 11}, {17, 22}, {24, 29}, {35, 38}, {40, 45}})
            for (int e = from; e <= to; ++e)
                line[e] = 0;
        week.Subs[s] = line;
    }
    // The sub count only grows.
    week.NumSubs = std::max(week.NumSubs, newest.subCount());
}

std::vector<int> applyMakeupDelta(WeekState& week, const MakeupDelta& delta,
                                  const LeagueConstants& c, bool makeupWeek) {
    using B = BowlerLine;
    using T = TeamLine;
    // Record numbers that could not be found in this week, for the caller to report.
    std::vector<int> missing;
    const bool frozen = c.FreezeSeasonWonLost() != 0;
    // A league that zeroes the current won and lost every week keeps them for that week only.
    const bool carryCurrent = makeupWeek || c.ZeroCurrentWonLost() == 0;
    for (const MakeupDelta::Person& p : delta.people) {
        LineKind kind = LineKind::Bowler;
        BowlerLine* l = findPerson(week, p.recNo, kind);
        if (!l) {
            missing.push_back(p.recNo);
            continue;
        }
        // Adds the change the posting made, not the posted value. The makeup therefore stacks onto
        // whatever a later week already holds.
        auto add = [&](int e) { (*l)[e] += p.after[e] - p.before[e]; };
        add(B::GamesWon);
        add(B::GamesLost);
        // Only the makeup week counts these wins as won today.
        if (makeupWeek) (*l)[B::WonToday] += p.after[B::GamesWon] - p.before[B::GamesWon];
        // A person on the side that bowled earlier gets only the won and lost change.
        if (!p.bowled) continue;
        add(B::TotalPins);
        add(B::Games);
        for (int e = B::Count1; e <= B::Count6; ++e)
            add(e);
        // The makeup week takes the games and series as posted. Later weeks get only the totals
        // above.
        if (makeupWeek) {
            for (int e : std::initializer_list<int>{B::Game1, B::Game2, B::Game3, B::Game4,
                                                    B::Game5, B::Game6, B::ScrSeries, B::PriorAvg,
                                                    B::PriorHcp, B::Pacer})
                (*l)[e] = p.after[e];
            // PreBowl changes only when the series rose. With excludeHighs it is set to 1 instead
            // of the posted value.
            if (p.after[B::ScrSeries] > p.before[B::ScrSeries])
                (*l)[B::PreBowl] = delta.excludeHighs ? 1.0f : p.after[B::PreBowl];
        }
        // Highs only ever rise here.
        if (!delta.excludeHighs)
            for (int e = B::HiGameScr; e <= B::HiSerHcp; ++e)
                (*l)[e] = std::max((*l)[e], p.after[e]);
        // A book average is taken only where the line has none.
        if ((*l)[B::BookAvg] == 0 && p.after[B::BookAvg] != p.before[B::BookAvg])
            (*l)[B::BookAvg] = p.after[B::BookAvg];
        // The average and handicap are worked out again from the new totals, for a regular or a
        // sub by kind.
        postAverageAndHandicap(c, *l, kind);
    }
    for (const MakeupDelta::Team& d : delta.teams) {
        TeamLine* t = findTeam(week, d.before[T::RecNo]);
        // A team not found in this week is skipped and is not reported.
        if (!t) continue;
        auto add = [&](int e) { (*t)[e] += d.after[e] - d.before[e]; };
        // Won and lost move only for a team whose points flag is set. The current figures move
        // when carryCurrent allows.
        if (d.points) {
            add(T::WonYear);
            add(T::LostYear);
            if (carryCurrent) {
                add(T::WonCur);
                add(T::LostCur);
            }
            // With the season won-lost frozen, won today stays as it is.
            if (makeupWeek && !frozen)
                (*t)[T::WonToday] += d.after[T::WonCur] - d.before[T::WonCur];
        }
        // A team that bowled on its own night gets no pin or game totals from the makeup.
        if (!d.bowled) continue;
        add(T::PinsScr);
        add(T::PinsHcp);
        add(T::GamesBowled);
        if (makeupWeek)
            for (int e = T::Game1; e <= T::ScrSeries; ++e)
                (*t)[e] = d.after[e];
        if (makeupWeek)
            for (int e : std::initializer_list<int>{T::Hcp1, T::Hcp2, T::Hcp3, T::Hcp4, T::Hcp5,
                                                    T::Hcp6, T::HcpSeries, T::AvgTotal})
                (*t)[e] = d.after[e];
        // Team highs rise by max whether or not excludeHighs is set.
        for (int e = T::HiGameScr; e <= T::HiSerHcp; ++e)
            (*t)[e] = std::max((*t)[e], d.after[e]);
    }
    // Peterson points are worked out again for the whole week.
    if (c.PetersonPoints() == 1) ComputePetersonPoints(week, c.PrintScratchTeamPins() == 1);
    // A list kept for the week alone takes the makeup only in its own week.
    if (delta.offer && (makeupWeek || c.ZeroHighsWeekly() != 1)) {
        // The offer holds only the makeup games. The week's list is put into it, updated and
        // ordered, then copied back, so only makeup lines can enter it.
        WeekState offer = *delta.offer;
        offer.HighTable = week.HighTable;
        UpdateHighTable(offer, c);
        OrderHighTable(offer, c);
        week.HighTable = offer.HighTable;
    }
    return missing;
}

// The file list is read once here. Its order is taken as the order of the weeks: the last file is
// read as the newest, and filesToChange runs from the chosen file to the end.
MakeupSession::MakeupSession(const League& open, std::string versionStr, Prompter& prompter)
    : m_folder(open.folder), m_constants(open.constants), m_version(std::move(versionStr)),
      m_prompter(prompter), m_files(listWeekFiles(open.folder)) {}

bool MakeupSession::chooseWeek(const std::string& file) {
    // An empty list returns false without a message.
    if (m_files.empty()) return false;
    WeekFileRead newest = readWeekState(m_folder, m_files.back());
    if (!newest.week) {
        m_prompter.message(newest.message, "Makeup Games", Icon::Stop);
        return false;
    }
    WeekFileRead week = readWeekState(m_folder, file);
    if (!week.week) {
        m_prompter.message(week.message, "Makeup Games", Icon::Stop);
        return false;
    }
    // Members are replaced only after both reads succeed, so a failure keeps the previous choice.
    m_newest = std::make_unique<WeekState>(std::move(*newest.week));
    m_week = std::make_unique<League>();
    // The week is assigned into a League's WeekState part. The folder and constants then come from
    // the open league.
    static_cast<WeekState&>(*m_week) = std::move(*week.week);
    m_week->folder = m_folder;
    m_week->constants = m_constants;
    addLaterSubs(*m_week, *m_newest);
    m_weekFile = file;
    // Takes the file name as spelled in the list, matched without regard to case.
    for (const std::string& f : m_files)
        if (equalsIgnoreCase(f, file)) m_weekFile = f;
    return true;
}

bool MakeupSession::chooseTeams(int top, int bottom, bool excludeHighs) {
    m_teams = {top, bottom};
    for (int s = 0; s < 2; ++s) {
        const int t = m_teams[static_cast<std::size_t>(s)];
        // A side is a makeup side when its team is in range and its scratch series in that week is
        // 0. The other side is the one that bowled. chooseWeek must have succeeded first.
        m_makeupSide[static_cast<std::size_t>(s)] =
            t >= 1 && t <= m_week->teamCount() && m_week->Teams[t][TeamLine::ScrSeries] == 0;
    }
    if (!m_makeupSide[0] && !m_makeupSide[1]) {
        m_prompter.message(NoZeroSeriesMessage, "Makeup Games", Icon::Exclamation);
        return false;
    }
    m_excludeHighs = excludeHighs;
    // A new choice of teams makes post run again.
    m_delta.reset();
    // The entry works on a copy, so m_week stays as read until complete uses it.
    m_entryLeague = std::make_unique<League>(*m_week);
    League& p = *m_entryLeague;
    // Places 1 and 2 hold the pair and all other places stay 0.
    p.TeamOrder.assign(static_cast<std::size_t>(std::max(p.NumTeams, 2) + 3), 0);
    p.TeamOrder[1] = static_cast<std::int16_t>(top);
    p.TeamOrder[2] = static_cast<std::int16_t>(bottom);
    // Every team's codes are cleared; setLineups fills only the pair's rows.
    for (auto& row : p.LineupFlags)
        row.fill(0);
    setLineups();
    setAverages();
    // The entry shows the one pair: the league has two teams until the pair is posted.
    m_numTeams = p.NumTeams;
    p.NumTeams = 2;
    m_entry = std::make_unique<WeekEntry>(p, m_prompter);
    // The pair's lineup is the one set here: the lineup window shows it rather than a default.
    m_entry->lineupWeek().chosen[0] = true;
    m_entry->show(0);
    enterFixedGames();
    return true;
}

// The side that bowled keeps who bowled on each row; a makeup side starts from its roster order.
void MakeupSession::setLineups() {
    League& p = *m_entryLeague;
    // At most 9 rows, as in the lineup window.
    const int bowling = std::clamp(p.BowlersBowling, 0, 9);
    for (int s = 0; s < 2; ++s) {
        const int team = m_teams[static_cast<std::size_t>(s)];
        if (team < 1 || team > p.teamCount()) continue;
        p.Teams[team][TeamLine::WinOverride] = 0;
        // A makeup side starts from the default lineup: positions 1..bowling on rows 1..bowling,
        // no subs, and no extra rows. Only rows 1-9 of LineupFlags are written.
        if (m_makeupSide[static_cast<std::size_t>(s)]) {
            for (int pos = 1; pos <= MaxPositions; ++pos) {
                BowlerLine& l = p.Bowlers(pos, team);
                l[BowlerLine::LineupTeam] = pos <= bowling ? static_cast<float>(team) : 0.0f;
                l[BowlerLine::LineupPos] = pos <= bowling ? static_cast<float>(pos) : 0.0f;
                if (pos <= 9)
                    p.LineupFlags[pos][team] = static_cast<std::int16_t>(pos <= bowling ? pos : 0);
            }
            for (int sub = 1; sub <= p.subCount(); ++sub)
                if (static_cast<int>(p.Subs[sub][BowlerLine::LineupTeam]) == team) {
                    p.Subs[sub][BowlerLine::LineupTeam] = 0;
                    p.Subs[sub][BowlerLine::LineupPos] = 0;
                }
            p.Teams[team][TeamLine::ExtraRows] = 0;
            continue;
        }
        // The side that bowled gets its rows back from each person's LineupPos. Rows outside 1-9
        // are ignored, and rows nobody points at stay 0 from the clearing in chooseTeams.
        int rows = bowling;
        for (int pos = 1; pos <= p.positionCount(); ++pos) {
            const BowlerLine& l = p.Bowlers(pos, team);
            const int r = static_cast<int>(l[BowlerLine::LineupPos]);
            if (static_cast<int>(l[BowlerLine::LineupTeam]) != team || r < 1 || r > 9) continue;
            p.LineupFlags[r][team] = static_cast<std::int16_t>(pos);
            rows = std::max(rows, r);
        }
        for (int sub = 1; sub <= p.subCount(); ++sub) {
            const BowlerLine& l = p.Subs[sub];
            // A sub's LineupPos holds row + SubCode, as the lineup window stores it. Example: 1006
            // is row 6.
            const int r = static_cast<int>(l[BowlerLine::LineupPos]) - SubCode;
            if (static_cast<int>(l[BowlerLine::LineupTeam]) != team || r < 1 || r > 9) continue;
            p.LineupFlags[r][team] = static_cast<std::int16_t>(SubCode + sub);
            rows = std::max(rows, r);
        }
        // Example: 4 bowling and a sub on row 6 give ExtraRows 2.
        p.Teams[team][TeamLine::ExtraRows] = static_cast<float>(rows - bowling);
    }
}

// The rows' averages and handicaps: the side that bowled keeps those it bowled with that week;
// everybody who may bowl the makeup takes the latest average and handicap of the season.
void MakeupSession::setAverages() {
    League& p = *m_entryLeague;
    std::vector<int> fixedPeople;
    for (int s = 0; s < 2; ++s) {
        const int team = m_teams[static_cast<std::size_t>(s)];
        if (m_makeupSide[static_cast<std::size_t>(s)] || team < 1 || team > p.teamCount()) continue;
        // People on the side that bowled take their prior average and handicap as current. Their
        // record numbers are kept so latest below leaves them alone.
        for (int r = 1; r <= 9; ++r)
            if (BowlerLine* l = lineOf(p, team, p.LineupFlags[r][team])) {
                (*l)[BowlerLine::CurAvg] = (*l)[BowlerLine::PriorAvg];
                (*l)[BowlerLine::CurHcp] = (*l)[BowlerLine::PriorHcp];
                fixedPeople.push_back(rec(*l));
            }
    }
    auto latest = [&](BowlerLine& l) {
        const int r = rec(l);
        if (r < 1 || std::find(fixedPeople.begin(), fixedPeople.end(), r) != fixedPeople.end())
            return;
        // Only a person found in the newest week, as a regular or a non-hidden sub, is updated;
        // anyone else keeps the week's values.
        if (const BowlerLine* now = findPerson(*m_newest, r)) {
            l[BowlerLine::CurAvg] = (*now)[BowlerLine::CurAvg];
            l[BowlerLine::CurHcp] = (*now)[BowlerLine::CurHcp];
        }
    };
    // Latest values go to the makeup side's regulars; the loop after this one gives them to every
    // sub.
    for (int s = 0; s < 2; ++s) {
        const int team = m_teams[static_cast<std::size_t>(s)];
        if (!m_makeupSide[static_cast<std::size_t>(s)] || team < 1 || team > p.teamCount())
            continue;
        for (int pos = 1; pos <= p.positionCount(); ++pos)
            latest(p.Bowlers(pos, team));
    }
    for (int sub = 1; sub <= p.subCount(); ++sub)
        latest(p.Subs[sub]);
}

// The games the side that bowled posted on its night, typed into its grid as they were; the
// grid is then fixed.
void MakeupSession::enterFixedGames() {
    League& p = *m_entryLeague;
    // Clamped to 1..6 games.
    const int games = std::clamp<int>(p.constants.GamesPerSession(), 1, 6);
    std::vector<ScoreLine> lines;
    for (int s = 0; s < 2; ++s) {
        const int team = m_teams[static_cast<std::size_t>(s)];
        if (m_makeupSide[static_cast<std::size_t>(s)]) continue;
        for (int r = 1; r <= 9; ++r) {
            const BowlerLine* l = lineOf(p, team, p.LineupFlags[r][team]);
            if (!l) continue;
            ScoreLine line{0, team, r, {}};
            for (int g = 0; g < games; ++g) {
                const float v = (*l)[BowlerLine::Game1 + g];
                // A 0 game goes in as an empty cell and any other game as its whole-number text.
                line.games.push_back(v == 0 ? std::string()
                                            : std::to_string(static_cast<int>(Fix(v))));
            }
            lines.push_back(std::move(line));
        }
    }
    enterScores(*m_entry, lines);
    // The side that bowled is fixed and a makeup side stays open for entry.
    for (int s = 0; s < 2; ++s)
        m_entry->sheet().setSideFixed(s, !m_makeupSide[static_cast<std::size_t>(s)]);
}

const MakeupDelta& MakeupSession::post(PostingQuestions& questions) {
    // Posting happens once per choice of teams, and later calls return the same result. Only
    // chooseTeams clears it.
    if (m_delta) return *m_delta;
    League& p = *m_entryLeague;
    p.NumTeams = m_numTeams;
    const PairSheet& sheet = m_entry->sheet();
    // The people of the pair's rows and the teams, as they stand before posting.
    MakeupDelta d;
    d.excludeHighs = m_excludeHighs;
    std::vector<BowlerLine*> lines;
    for (int s = 0; s < 2; ++s) {
        const int team = m_teams[static_cast<std::size_t>(s)];
        const bool bowled = m_makeupSide[static_cast<std::size_t>(s)];
        const bool field = p.constants.FieldSystem() == 1;
        // The before copy is the team line as it stands now, and the after is filled once posting
        // is done. With FieldSystem 1, bowled || !field holds only for a makeup side.
        d.teams.push_back({team, bowled, bowled || !field, p.Teams[team], {}});
        // Rows up to those shown, and at most 9.
        for (int r = 1; r <= std::min(sheet.side(s).rowsShown, 9); ++r) {
            BowlerLine* l = lineOf(p, team, p.LineupFlags[r][team]);
            // Rows with no line or no record number are left out.
            if (!l || rec(*l) < 1) continue;
            // A person whose row holds the game cells of the makeup: the average and handicap
            // cells are what the games were bowled with.
            if (bowled) {
                (*l)[BowlerLine::PriorAvg] = sheet.value(s, r, PairSheet::AvgCol);
                (*l)[BowlerLine::PriorHcp] = sheet.value(s, r, PairSheet::HndCol);
            }
            // lines keeps a pointer for each entry of d.people, in the same order, so the after
            // copies below match by index.
            d.people.push_back({rec(*l), bowled, *l, {}});
            lines.push_back(l);
        }
    }
    MakeupQuestions asked(questions);
    // Posts the single pair sheet of the entry league.
    PostWeek(p, {&sheet}, asked);
    for (std::size_t i = 0; i < d.people.size(); ++i)
        d.people[i].after = *lines[i];
    for (MakeupDelta::Team& t : d.teams)
        t.after = p.Teams[t.team];
    // The high-score lists are offered the makeup games and nothing else of the week.
    auto offer = std::make_shared<WeekState>(p);
    // Team lines stay only for sides that bowled the makeup. Every regular line is zeroed, and the
    // loop below zeroes every sub.
    for (int t = 0; t <= MaxTeams; ++t) {
        const bool keep = std::any_of(d.teams.begin(), d.teams.end(),
                                      [&](const auto& x) { return x.bowled && x.team == t; });
        if (!keep) offer->Teams[t].fill(0);
        for (int pos = 0; pos <= MaxPositions; ++pos)
            offer->Bowlers(pos, t).fill(0);
    }
    for (BowlerLine& sub : offer->Subs)
        sub.fill(0);
    for (std::size_t i = 0; i < d.people.size(); ++i) {
        if (!d.people[i].bowled) continue;
        // offerLine maps the entry league's line to the same place in the offer.
        BowlerLine& copy = offerLine(*offer, p, lines[i]);
        copy = *lines[i];
        // With excludeHighs, PreBowl is set to 1 on the offered copy.
        if (m_excludeHighs) copy[BowlerLine::PreBowl] = 1;
    }
    d.offer = offer;
    m_delta = std::move(d);
    return *m_delta;
}

std::vector<std::string> MakeupSession::filesToChange() const {
    std::vector<std::string> out;
    bool from = false;
    // From the makeup week's file, matched without regard to case, through the end of the list. An
    // unmatched name gives an empty list.
    for (const std::string& f : m_files) {
        from = from || equalsIgnoreCase(f, m_weekFile);
        if (from) out.push_back(f);
    }
    return out;
}

std::optional<MakeupResult> MakeupSession::complete(PostingQuestions& questions,
                                                    const std::string& backupFolderName,
                                                    const CopyErrorHandler& onError) {
    // A post already done for these teams is reused.
    const MakeupDelta& d = post(questions);
    const std::vector<std::string> files = filesToChange();
    MakeupResult result;
    std::vector<WeekFileBytes> bytes;
    std::map<int, std::string> names;
    // Names are looked up once per record number, for the skipped list.
    auto nameOf = [&](int recNo) {
        if (!names.count(recNo))
            names[recNo] = TrimName(displayNames(GetBowlerRec(m_folder, recNo), false).BowlerName);
        return names[recNo];
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        // The first file is the makeup week itself. It is used as held, with later subs already
        // added, instead of being read again.
        const bool makeupWeek = i == 0;
        WeekState week;
        if (makeupWeek) {
            week = *m_week;
        } else {
            WeekFileRead read = readWeekState(m_folder, files[i]);
            // A read failure stops before any backup or write, so no file changes.
            if (!read.week) {
                m_prompter.message(read.message + "\nThe makeup was not saved.", "Makeup Games",
                                   Icon::Stop);
                return std::nullopt;
            }
            week = std::move(*read.week);
            addLaterSubs(week, *m_newest);
        }
        for (int recNo : applyMakeupDelta(week, d, m_constants, makeupWeek))
            result.skipped.push_back(nameOf(recNo) + ": " + files[i]);
        if (makeupWeek) {
            // The makeup week keeps who bowled the makeup on which row.
            const League& p = *m_entryLeague;
            for (int s = 0; s < 2; ++s) {
                const int team = m_teams[static_cast<std::size_t>(s)];
                if (!m_makeupSide[static_cast<std::size_t>(s)]) continue;
                for (int pos = 1; pos <= MaxPositions; ++pos)
                    for (int e :
                         std::initializer_list<int>{BowlerLine::LineupTeam, BowlerLine::LineupPos})
                        week.Bowlers(pos, team)[e] = p.Bowlers(pos, team)[e];
                // A sub on the team in either the entry or the week takes the entry's lineup
                // elements.
                for (int sub = 1; sub <= p.subCount(); ++sub)
                    if (static_cast<int>(p.Subs[sub][BowlerLine::LineupTeam]) == team ||
                        static_cast<int>(week.Subs[sub][BowlerLine::LineupTeam]) == team)
                        for (int e : std::initializer_list<int>{BowlerLine::LineupTeam,
                                                                BowlerLine::LineupPos})
                            week.Subs[sub][e] = p.Subs[sub][e];
                // The rows of the makeup side that bowled no game then leave the lineup.
                leaveLineupWithoutGames(week, team, p.constants.GamesPerSession());
            }
        }
        // Every file's new bytes are built in memory before anything is written.
        bytes.push_back({files[i], writeWeekFile(week, m_version)});
    }
    // The files are backed up before they are written. A failed backup returns without writing.
    const std::optional<std::string> backup =
        backupWeekFiles(m_folder, files, backupFolderName, onError, m_prompter);
    if (!backup) return std::nullopt;
    if (!writeWeekFilesOrRollBack(m_folder, bytes, m_prompter, "Makeup Games")) return std::nullopt;
    result.written = files;
    result.backupFolder = *backup;
    return result;
}

} // namespace tolvane
