/*
 * Builds the lists the roster-change windows show from the league's working lines: each team with
 * its positions, one team's positions, the active subs, and the team-choice texts. Each list reads
 * the person file once through a local People cache and resolves names by record number, filling
 * in text for blank places. Team names come from each team record as they are needed.
 */
#include "rosters/RosterLists.h"

#include <algorithm>

#include "store/LeagueRecords.h"
#include "store/RecordFile.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// Every person record read once: the lists name up to 58 x 15 people and 100 subs.
class People {
public:
    // The nickname setting is read once, so every name in a list uses the same form. With no
    // folder, or when readAll gives nothing, no records are held and every name comes back empty.
    explicit People(const League& league) : m_nicknames(league.constants.UseNicknames() == 1) {
        if (league.folder.empty()) return;
        if (auto all = RecordFile<BowlrRec>(league.file(BowlerFileName)).readAll())
            m_records = std::move(*all);
    }
    std::string name(int recNo) const {
        // Record numbers start at 1, so record 1 is element 0. Out-of-range numbers give an empty
        // name, which callers replace with filler text.
        if (recNo < 1 || recNo > static_cast<int>(m_records.size())) return {};
        return displayNames(m_records[static_cast<std::size_t>(recNo - 1)], m_nicknames).BowlerName;
    }

private:
    bool m_nicknames;
    std::vector<BowlrRec> m_records;
};

RosterListEntry positionEntry(const League& league, const People& people, int team, int p,
                              bool dummyText) {
    RosterListEntry e;
    e.place = {team, p};
    e.recNo = static_cast<int>(league.Bowlers(p, team)[BowlerLine::RecNo]);
    e.text = people.name(e.recNo);
    // An empty name, from a blank position or an unnamed record, becomes "Dummy" plus the position
    // (position 3 gives "Dummy3") or "Vacant Bowler".
    if (e.text.empty()) e.text = dummyText ? "Dummy" + std::to_string(p) : "Vacant Bowler";
    return e;
}

} // namespace

std::string teamName(const League& league, int team) {
    // The team is checked against MaxTeams, not the league's team count, before its line is
    // indexed. A record number below 1 means the team has no record.
    if (team < 1 || team > MaxTeams) return {};
    const int recNo =
        static_cast<int>(league.Teams[static_cast<std::size_t>(team)][TeamLine::RecNo]);
    if (recNo < 1) return {};
    return TrimName(GetTeamRec(league.folder, recNo).TeamName());
}

std::vector<RosterListEntry> rosterList(const League& league, std::string_view headingPrefix,
                                        bool dummyText) {
    People people(league);
    std::vector<RosterListEntry> out;
    for (int t = 1; t <= league.NumTeams; ++t) {
        RosterListEntry heading;
        heading.heading = true;
        heading.place = {t, 0};
        heading.text = std::string(headingPrefix) + teamName(league, t);
        out.push_back(heading);
        for (int p = 1; p <= league.BowlersPerTeam; ++p)
            out.push_back(positionEntry(league, people, t, p, dummyText));
    }
    return out;
}

std::vector<RosterListEntry> teamRosterList(const League& league, int team) {
    People people(league);
    std::vector<RosterListEntry> out;
    // A team outside the league gives an empty list.
    if (team < 1 || team > league.NumTeams) return out;
    for (int p = 1; p <= league.BowlersPerTeam; ++p)
        out.push_back(positionEntry(league, people, team, p, true));
    return out;
}

std::vector<SubListEntry> activeSubList(const League& league) {
    People people(league);
    std::vector<SubListEntry> out;
    // Subs beyond MaxSubs are never listed, even when NumSubs is larger.
    for (int s = 1; s <= std::min(league.NumSubs, MaxSubs); ++s) {
        const BowlerLine& line = league.Subs[static_cast<std::size_t>(s)];
        if (line[BowlerLine::Hidden] != 0) continue;
        SubListEntry e;
        e.sub = s;
        e.recNo = static_cast<int>(line[BowlerLine::RecNo]);
        e.text = people.name(e.recNo);
        if (e.text.empty()) e.text = "Vacant Sub";
        out.push_back(e);
    }
    // The stable sort keeps equal names, such as several "Vacant Sub", in sub order. Names are
    // compared byte by byte, so case matters.
    std::stable_sort(out.begin(), out.end(),
                     [](const SubListEntry& a, const SubListEntry& b) { return a.text < b.text; });
    return out;
}

std::string teamChoiceText(int team, std::string_view name) {
    std::string number = std::to_string(team);
    // Example: team 7 gives "[ 7] " and team 12 gives "[12] "; numbers of three digits stay as
    // they are.
    if (number.size() < 2) number.insert(0, 2 - number.size(), ' ');
    return "[" + number + "] " + padField(name, 30);
}

std::vector<std::string> teamChoiceList(const League& league) {
    std::vector<std::string> out;
    for (int t = 1; t <= league.NumTeams; ++t)
        out.push_back(teamChoiceText(t, teamName(league, t)));
    return out;
}

std::string arrangedTeamText(int newNumber, std::string_view name) {
    // Nothing is padded: team 3 with a name longer than 20 shows "[3] " and its first 20
    // characters.
    return "[" + std::to_string(newNumber) + "] " + std::string(name.substr(0, 20));
}

} // namespace tolvane
