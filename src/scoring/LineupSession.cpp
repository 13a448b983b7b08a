/*
 * Keeps each week's lineup: who bowls for each team and on which row. ResetWeek clears a finished
 * week and can put back the default lineup. LineupSession runs the lineup window for the two teams
 * of one pair. At construction it reads the names and takes a snapshot of both teams' stored
 * lineup, then builds each side's roster, its bowling order and the shared sub list. Every pick
 * writes LineupFlags, LineupTeam and LineupPos straight into the league. A side's first pick wipes
 * that side's stored lineup. finish stores ExtraRows; escape first puts back the snapshot of any
 * side that is short of a full lineup.
 */
#include "scoring/LineupSession.h"

#include <algorithm>

#include "store/LeagueRecords.h"
#include "store/RecordFile.h"

namespace tolvane {

namespace {

// Lineup codes above this name subs: code 1003 is Subs[3]. Codes 1 up to MaxPositions are roster
// positions.
constexpr int SubCode = 1000;

// Every person record of the league, read once; record n at index n - 1.
std::vector<BowlrRec> people(const League& league) {
    // With no folder there are no records, so recordOf finds nothing and every name becomes
    // "Vacant Bowler".
    if (league.folder.empty()) return {};
    auto all = RecordFile<BowlrRec>(league.file(BowlerFileName)).readAll();
    // A failed read gives an empty list as well.
    return all ? std::move(*all) : std::vector<BowlrRec>{};
}

const BowlrRec* recordOf(const std::vector<BowlrRec>& all, const BowlerLine& line) {
    // RecNo is stored as a float. Record 0, or one past the end of the list, gives nullptr.
    const int recNo = static_cast<int>(line[BowlerLine::RecNo]);
    if (recNo < 1 || recNo > static_cast<int>(all.size())) return nullptr;
    return &all[recNo - 1];
}

// Zeros the elements from first through Game6. A placeholder stops just before Game1, so its games
// survive. With first == Game1 (a re-input) and a placeholder, last < first and nothing in that
// range is zeroed.
void resetPerson(BowlerLine& line, const BowlrRec* rec, int first, bool bowler) {
    // A line with no record counts as a real person and gets the full reset.
    const bool placeholder = rec && isPlaceholderName(displayNames(*rec, false).BowlerName);
    const int last = placeholder ? BowlerLine::Game1 - 1 : BowlerLine::Game6;
    for (int e = first; e <= last; ++e)
        line[e] = 0;
    line[BowlerLine::ScrSeries] = 0;
    line[BowlerLine::PreBowl] = 0;
    // The average entering the week becomes the prior average.
    line[BowlerLine::PriorAvg] = line[BowlerLine::CurAvg];
    // Only a regular carries its paid-to-date into PaidBefore. A sub instead has PaidToday zeroed.
    if (bowler)
        line[BowlerLine::PaidBefore] = line[BowlerLine::PaidToDate];
    else
        line[BowlerLine::PaidToday] = 0;
    line[BowlerLine::WonToday] = 0;
}

} // namespace

void defaultLineup(League& league) {
    // Example: BowlersBowling 4 gives rows 1-4 holding codes 1-4 and rows 5-10 holding 0.
    // Positions 1-4 of every team then point at their own team and row. Subs are left as they are.
    const int bowling = std::clamp(league.BowlersBowling, 0, MaxPositions);
    for (int t = 1; t <= league.teamCount(); ++t) {
        for (int r = 1; r <= 10; ++r)
            league.LineupFlags[r][t] = static_cast<std::int16_t>(r <= bowling ? r : 0);
        for (int p = 1; p <= MaxPositions; ++p) {
            BowlerLine& line = league.Bowlers(p, t);
            const bool bowls = p <= bowling;
            line[BowlerLine::LineupTeam] = bowls ? static_cast<float>(t) : 0.0f;
            line[BowlerLine::LineupPos] = bowls ? static_cast<float>(p) : 0.0f;
        }
    }
}

void ResetWeek(League& league, bool reInput) {
    // A re-input clears from Game1 on, which keeps the elements from LineupTeam up to Game1.
    const int first = reInput ? BowlerLine::Game1 : BowlerLine::LineupTeam;
    // The records are read once and shared by every team and sub in the loop below.
    const std::vector<BowlrRec> all = people(league);
    for (int t = 1; t <= league.teamCount(); ++t) {
        TeamLine& team = league.Teams[t];
        team[TeamLine::ExtraRows] = 0;
        for (int e = TeamLine::Game1; e <= TeamLine::ScrSeries; ++e)
            team[e] = 0;
        team[TeamLine::WinOverride] = 0;
        // Only the league's positionCount positions are reset here, not all MaxPositions.
        for (int p = 1; p <= league.positionCount(); ++p) {
            BowlerLine& line = league.Bowlers(p, t);
            resetPerson(line, recordOf(all, line), first, true);
        }
    }
    for (int s = 1; s <= league.subCount(); ++s)
        resetPerson(league.Subs[s], recordOf(all, league.Subs[s]), first, false);
    // A re-input keeps the lineup, the pot and the payments flag as they stand.
    if (reInput) return;
    defaultLineup(league);
    // A new week: nothing collected for the 50/50 pot yet, and the weekly payments are filled in
    // afresh when the payments window next opens.
    league.PotToday = 0;
    league.PaymentsFilled = 0;
}

LineupSession::LineupSession(League& league, int pairPos, LineupWeek& week, Prompter& prompter)
    : m_league(league), m_prompter(prompter) {
    const std::vector<BowlrRec> all = people(league);
    // Maps a place in TeamOrder to a team index. A place or team out of range gives 0, which every
    // method treats as "no team".
    auto at = [&](int place) {
        if (place < 1 || place >= static_cast<int>(league.TeamOrder.size())) return 0;
        const int t = league.TeamOrder[place];
        return t >= 1 && t <= MaxTeams ? t : 0;
    };
    // The left side is the team at place pairPos and the right side is the next place.
    m_sides[Left].team = at(pairPos);
    m_sides[Right].team = at(pairPos + 1);
    for (Side& s : m_sides)
        if (s.team > 0 && s.team < static_cast<int>(league.Teams.size()))
            s.name =
                GetTeamRec(league.folder, static_cast<int>(league.Teams[s.team][TeamLine::RecNo]))
                    .TeamName();
    readNames(all);
    // Taken before any fill or pick, so escape can return to what was stored when the window
    // opened.
    for (int side = 0; side < 2; ++side)
        m_opened[side] = snapshot(m_sides[side].team);
    // Place 1 maps to pair 0, place 3 to pair 1, and place 5 to pair 2. The max guards a pairPos
    // below 1.
    const std::size_t pair = static_cast<std::size_t>(std::max(0, (pairPos - 1) / 2));
    // A pair seen before this week shows its stored rows (fillOldOrder). Otherwise it shows the
    // default order, which is built in memory only and not written.
    const bool chosen = pair < week.chosen.size() && week.chosen[pair];
    for (int side = 0; side < 2; ++side) {
        fillRoster(side);
        if (chosen)
            fillOldOrder(side);
        else
            fillDefaultOrder(side);
    }
    // Reopening this pair later in the week then shows the stored lineup instead of the default.
    if (pair < week.chosen.size()) week.chosen[pair] = true;
    fillSubs();
}

void LineupSession::readNames(const std::vector<BowlrRec>& all) {
    // Names are read once for the whole window (and again after a roster change).
    const bool nicknames = m_league.constants.UseNicknames() == 1;
    // m_names is 1-based, with slot 0 left empty, while m_namesLF is 0-based. personName indexes
    // them as m_names[n] and m_namesLF[n - 1], and bounds both by m_names.size().
    m_names.assign(all.size() + 1, std::string());
    m_namesLF.clear();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const DisplayNames d = displayNames(all[i], nicknames);
        m_names[i + 1] = d.BowlerName;
        m_namesLF.push_back(d.BowlerNameLF);
    }
}

void LineupSession::reloadPeople() {
    readNames(people(m_league));
    fillSubs();
    for (int side = 0; side < 2; ++side) {
        Side& s = m_sides[side];
        fillRoster(side);
        if (s.team == 0) continue;
        // The order itself is kept and only its names are refreshed. An entry whose code names
        // neither a position nor a known sub keeps its old name.
        for (LineupItem& item : s.order) {
            if (item.code >= 1 && item.code <= MaxPositions)
                item.name = personName(m_league.Bowlers(item.code, s.team), false);
            else if (item.code > SubCode && item.code - SubCode <= m_league.subCount())
                item.name = personName(m_league.Subs[item.code - SubCode], false);
        }
        // Before any pick, the roster lists every position. After a pick, the people already
        // placed are taken out again, as pickRoster does, matched by code.
        if (!s.picked) continue;
        std::erase_if(s.roster, [&](const LineupItem& r) {
            return std::any_of(s.order.begin(), s.order.end(),
                               [&](const LineupItem& o) { return o.code == r.code; });
        });
    }
}

std::string LineupSession::label(int side) const {
    std::string name = m_sides[side].name;
    // Example: team 4 named "Pinheads   " gives "Team #4 Pinheads".
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return "Team #" + std::to_string(m_sides[side].team) + " " + name;
}

std::string LineupSession::personName(const BowlerLine& line, bool lastFirst) const {
    const int recNo = static_cast<int>(line[BowlerLine::RecNo]);
    std::string name;
    // The record number must lie in 1..all.size(). Anything else, or an empty name, falls to the
    // placeholder text below.
    if (recNo >= 1 && recNo < static_cast<int>(m_names.size()))
        name = lastFirst ? m_namesLF[recNo - 1] : m_names[recNo];
    return name.empty() ? "Vacant Bowler" : name;
}

void LineupSession::fillRoster(int side) {
    Side& s = m_sides[side];
    s.roster.clear();
    if (s.team == 0) return;
    // The roster is always every position in position order, and the code is the position number.
    for (int p = 1; p <= m_league.positionCount(); ++p)
        s.roster.push_back({p, personName(m_league.Bowlers(p, s.team), false)});
}

void LineupSession::fillDefaultOrder(int side) {
    Side& s = m_sides[side];
    s.order.clear();
    if (s.team == 0) return;
    // Clamped to MaxRows rather than MaxPositions, because the order can hold at most MaxRows
    // rows.
    const int bowling = std::clamp(m_league.BowlersBowling, 0, MaxRows);
    for (int p = 1; p <= bowling; ++p)
        s.order.push_back({p, personName(m_league.Bowlers(p, s.team), false)});
}

void LineupSession::fillOldOrder(int side) {
    Side& s = m_sides[side];
    s.order.clear();
    if (s.team == 0) return;
    // Example: BowlersBowling 4 and ExtraRows 2 read LineupFlags rows 1-6. A zero or unknown code
    // still gives a row, so the row count is kept.
    const int rows = std::clamp(m_league.BowlersBowling +
                                    static_cast<int>(m_league.Teams[s.team][TeamLine::ExtraRows]),
                                0, MaxRows);
    for (int r = 1; r <= rows; ++r) {
        const int code = m_league.LineupFlags[r][s.team];
        if (code >= 1 && code <= MaxPositions)
            s.order.push_back({code, personName(m_league.Bowlers(code, s.team), false)});
        else if (code > SubCode && code - SubCode <= m_league.subCount())
            s.order.push_back({code, personName(m_league.Subs[code - SubCode], false)});
        else
            s.order.push_back({code, "Vacant Bowler"});
    }
}

void LineupSession::fillSubs() {
    m_subs.clear();
    for (int i = 1; i <= m_league.subCount(); ++i) {
        const BowlerLine& line = m_league.Subs[i];
        // Hidden subs and subs without a record number are not offered.
        if (line[BowlerLine::Hidden] != 0 || line[BowlerLine::RecNo] <= 0) continue;
        m_subs.push_back({SubCode + i, personName(line, true)});
    }
    // Sorted by last-first name. stable_sort keeps sub-index order among equal names. pickSub
    // takes a place in this sorted list, not a sub index.
    std::stable_sort(m_subs.begin(), m_subs.end(),
                     [](const LineupItem& a, const LineupItem& b) { return a.name < b.name; });
}

void LineupSession::clearSide(int side) {
    Side& s = m_sides[side];
    s.order.clear();
    // The order is emptied and marked changed even when the side has no team.
    s.changed = true;
    if (s.team == 0) return;
    for (int p = 1; p <= MaxPositions; ++p) {
        m_league.Bowlers(p, s.team)[BowlerLine::LineupTeam] = 0;
        m_league.Bowlers(p, s.team)[BowlerLine::LineupPos] = 0;
    }
    // Only subs placed on this team are unplaced. Subs on the other side keep their rows.
    for (int i = 1; i <= m_league.subCount(); ++i) {
        BowlerLine& sub = m_league.Subs[i];
        if (static_cast<int>(sub[BowlerLine::LineupTeam]) != s.team) continue;
        sub[BowlerLine::LineupTeam] = 0;
        sub[BowlerLine::LineupPos] = 0;
    }
    // Rows 1..MaxPositions are zeroed, while row 0 is left as it is.
    for (int r = 1; r <= MaxPositions; ++r)
        m_league.LineupFlags[r][s.team] = 0;
}

void LineupSession::lockSide(int side) {
    m_sides[side].locked = true;
    // The other side becomes active even if it is also locked.
    if (m_active == side) m_active = 1 - side;
}

bool LineupSession::pickRoster(int side, int index) {
    Side& s = m_sides[side];
    if (s.team == 0 || s.locked || index < 0 || index >= static_cast<int>(s.roster.size()))
        return false;
    m_active = side;
    // The first pick wipes the side's stored lineup, so the new order builds up from row 1.
    // Because the order is then empty, a first pick never meets the limit below.
    if (!s.picked) {
        clearSide(side);
        s.picked = true;
    }
    if (static_cast<int>(s.order.size()) >= MaxRows) {
        m_prompter.beep();
        m_prompter.message("Maximum number of bowlers and subs have been reached.");
        return false;
    }
    const LineupItem item = s.roster[index];
    s.roster.erase(s.roster.begin() + index);
    s.order.push_back(item);
    // The row is the 1-based place in the order. Example: the third pick becomes row 3, with
    // LineupPos 3 and LineupFlags[3] holding the position code.
    const int row = static_cast<int>(s.order.size());
    BowlerLine& line = m_league.Bowlers(item.code, s.team);
    line[BowlerLine::LineupTeam] = static_cast<float>(s.team);
    line[BowlerLine::LineupPos] = static_cast<float>(row);
    m_league.LineupFlags[row][s.team] = static_cast<std::int16_t>(item.code);
    return true;
}

bool LineupSession::pickSub(int index) {
    // A sub always goes to the active side.
    Side& s = m_sides[m_active];
    if (s.team == 0 || s.locked || index < 0 || index >= static_cast<int>(m_subs.size()))
        return false;
    // A first pick clears this side's subs before the check below. A sub placed on this side
    // earlier can therefore be picked again.
    if (!s.picked) {
        clearSide(m_active);
        s.picked = true;
    }
    if (static_cast<int>(s.order.size()) >= MaxRows) {
        m_prompter.beep();
        m_prompter.message("Maximum number of bowlers and subs have been reached.");
        return false;
    }
    const LineupItem item = m_subs[index];
    BowlerLine& line = m_league.Subs[item.code - SubCode];
    // One person bowls once a week: a sub already in a lineup is not placed again.
    if (line[BowlerLine::LineupTeam] != 0) {
        m_prompter.beep();
        m_prompter.message(item.name + " is already in this week's lineup.");
        return false;
    }
    s.order.push_back({item.code, personName(line, false)});
    const int row = static_cast<int>(s.order.size());
    line[BowlerLine::LineupTeam] = static_cast<float>(s.team);
    // A sub's LineupPos holds row + SubCode (row 5 gives 1005), unlike a regular's plain row.
    // Makeup's setLineups subtracts SubCode to get the row back. The sub stays in m_subs; the
    // LineupTeam check above stops a second placement.
    line[BowlerLine::LineupPos] = static_cast<float>(row + SubCode);
    m_league.LineupFlags[row][s.team] = static_cast<std::int16_t>(item.code);
    return true;
}

void LineupSession::writeDefault(int side) {
    const Side& s = m_sides[side];
    if (s.team == 0) return;
    // Called after fillDefaultOrder, so every code here is a roster position and is looked up as
    // one.
    for (std::size_t r = 0; r < s.order.size(); ++r) {
        const int code = s.order[r].code;
        m_league.LineupFlags[r + 1][s.team] = static_cast<std::int16_t>(code);
        m_league.Bowlers(code, s.team)[BowlerLine::LineupTeam] = static_cast<float>(s.team);
        m_league.Bowlers(code, s.team)[BowlerLine::LineupPos] = static_cast<float>(r + 1);
    }
}

void LineupSession::redo(int side) {
    if (m_sides[side].locked) return;
    // The sub list is rebuilt before clearSide frees any subs placed for this side.
    fillSubs();
    clearSide(side);
    m_active = side;
    fillRoster(side);
    fillDefaultOrder(side);
    // What is shown is what is stored: the default order, until the next pick starts afresh.
    writeDefault(side);
    // changed stays true from clearSide.
    m_sides[side].picked = false;
}

bool LineupSession::okEnabled() const {
    for (const Side& s : m_sides)
        if (static_cast<int>(s.order.size()) < m_league.BowlersBowling) return false;
    return true;
}

std::array<int, 2> LineupSession::finish() {
    std::array<int, 2> rows{};
    for (int side = 0; side < 2; ++side) {
        const Side& s = m_sides[side];
        rows[side] = static_cast<int>(s.order.size());
        if (s.team == 0) continue;
        // Example: 6 rows with 4 bowling store ExtraRows 2. Row counts are returned even for a
        // side with no team (0).
        m_league.Teams[s.team][TeamLine::ExtraRows] =
            static_cast<float>(rows[side] - m_league.BowlersBowling);
    }
    return rows;
}

LineupSession::Snapshot LineupSession::snapshot(int team) const {
    Snapshot snap;
    if (team == 0) return snap;
    // Rows 0..MaxPositions of the codes, every regular's lineup elements, the lineup elements of
    // every sub entry and ExtraRows are kept. Team 0 gives an empty snapshot.
    for (int r = 0; r <= MaxPositions; ++r)
        snap.flags[r] = m_league.LineupFlags[r][team];
    for (int p = 1; p <= MaxPositions; ++p)
        snap.positions[p] = {m_league.Bowlers(p, team)[BowlerLine::LineupTeam],
                             m_league.Bowlers(p, team)[BowlerLine::LineupPos]};
    for (const BowlerLine& sub : m_league.Subs)
        snap.subs.push_back({sub[BowlerLine::LineupTeam], sub[BowlerLine::LineupPos]});
    snap.extraRows = m_league.Teams[team][TeamLine::ExtraRows];
    return snap;
}

void LineupSession::restore(int side, const Snapshot& snap) {
    Side& s = m_sides[side];
    if (s.team == 0) return;
    for (int r = 0; r <= MaxPositions; ++r)
        m_league.LineupFlags[r][s.team] = snap.flags[r];
    for (int p = 1; p <= MaxPositions; ++p) {
        m_league.Bowlers(p, s.team)[BowlerLine::LineupTeam] = snap.positions[p][0];
        m_league.Bowlers(p, s.team)[BowlerLine::LineupPos] = snap.positions[p][1];
    }
    for (std::size_t i = 0; i < m_league.Subs.size() && i < snap.subs.size(); ++i) {
        BowlerLine& sub = m_league.Subs[i];
        const bool wasHere = static_cast<int>(snap.subs[i][0]) == s.team;
        const bool isHere = static_cast<int>(sub[BowlerLine::LineupTeam]) == s.team;
        // Only subs that were on this side when the window opened, or are on it now, are set back.
        // The other side's sub picks stay.
        if (wasHere || isHere) {
            sub[BowlerLine::LineupTeam] = snap.subs[i][0];
            sub[BowlerLine::LineupPos] = snap.subs[i][1];
        }
    }
    m_league.Teams[s.team][TeamLine::ExtraRows] = snap.extraRows;
    // The order is rebuilt from the restored rows and the roster is refilled in full, so the next
    // pick starts the side afresh.
    fillOldOrder(side);
    fillRoster(side);
    s.picked = false;
    s.changed = false;
}

std::array<int, 2> LineupSession::escape() {
    for (int side = 0; side < 2; ++side)
        if (static_cast<int>(m_sides[side].order.size()) < m_league.BowlersBowling)
            restore(side, m_opened[side]);
    return finish();
}

bool LineupSession::setShowLineupFirst(bool on) {
    const std::int16_t before = m_league.constants.ShowLineupFirst();
    m_league.constants.setShowLineupFirst(on ? 1 : 0);
    // An empty error string means the constants were written.
    const std::string error = WriteConstants(m_league.folder, m_league.constants);
    if (error.empty()) return true;
    // On failure the value in memory goes back to what it was, so it matches the stored constants.
    m_league.constants.setShowLineupFirst(before);
    m_prompter.message("The setting could not be stored: " + error, "Bowler & Sub Lineup",
                       Icon::Exclamation);
    return false;
}

} // namespace tolvane
