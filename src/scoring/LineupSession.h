#pragma once
// Who bowls this week for the two teams of a pair, and in which order. The session edits the
// open league's lineup codes (LineupFlags), the people's lineup elements (LineupTeam, LineupPos)
// and each team's ExtraRows; the window only shows its lists.
#include <array>
#include <string>
#include <vector>

#include "session/Prompter.h"
#include "store/BowlrRec.h"
#include "store/League.h"

namespace tolvane {

// Which pairs already had their lineup chosen this week, by pair index (0 for places 1 and 2).
// Cleared when the week's entry starts; a pair shown again keeps its picks, in any order.
struct LineupWeek {
    std::array<bool, MaxTeams / 2 + 1> chosen{};
    void clear() { chosen.fill(false); }
};

// One entry of a list: a roster position (1..15) or a sub (1000 + sub index).
struct LineupItem {
    int code = 0;
    std::string name;
    bool operator==(const LineupItem&) const = default;
};

// The default lineup of every team: row r holds position r up to BowlersBowling and 0 beyond,
// and each regular's lineup team and position follow.
void defaultLineup(League& league);

// The start-of-week reset: team games and extra rows, last week's games of every person (the
// placeholders named BLIND or VACANT keep theirs), prior averages, last week's payments carried
// into what was paid before, and (not for a re-input) the default lineup, an empty 50/50 pot for
// the day and the weekly payments to be filled in.
void ResetWeek(League& league, bool reInput);

class LineupSession {
public:
    static constexpr int Left = 0, Right = 1;
    static constexpr int MaxRows = 9;

    // The pair at place pairPos (1, 3, 5, ...). Names come from the person records.
    LineupSession(League& league, int pairPos, LineupWeek& week, Prompter& prompter);

    int team(int side) const { return m_sides[side].team; }
    std::string label(int side) const;
    const std::vector<LineupItem>& roster(int side) const { return m_sides[side].roster; }
    const std::vector<LineupItem>& order(int side) const { return m_sides[side].order; }
    const std::vector<LineupItem>& subs() const { return m_subs; }
    bool lineupChanged(int side) const { return m_sides[side].changed; }

    int activeSide() const { return m_active; }
    void setActiveSide(int side) {
        const int wanted = side == Right ? Right : Left;
        if (!m_sides[wanted].locked) m_active = wanted;
    }
    // A side whose lineup may not change (a makeup's team that bowled on its night): its picks
    // and "&Redo" are refused, and the other side becomes the active one.
    void lockSide(int side);
    bool sideLocked(int side) const { return m_sides[side].locked; }

    // Picks: a roster entry of a side (by its place in the roster list), or a sub (by its place
    // in the sub list) for the active side. False when refused.
    bool pickRoster(int side, int index);
    bool pickSub(int index);
    // "&Redo": the side goes back to its default order; its next pick starts it afresh.
    void redo(int side);

    // The roster changed under the window (a new sub, a swap): names, the sub list and both
    // rosters are read again; people already in a bowling order stay out of its roster.
    void reloadPeople();

    bool okEnabled() const;
    // OK: the extra rows of both teams are stored; returns the rows each side shows.
    std::array<int, 2> finish();
    // Escape: a side that does not hold a full lineup goes back to how it was when the window
    // opened; then as OK.
    std::array<int, 2> escape();

    // The check box "Always &Show this screen before entering scores": stored at once. False
    // (after telling the user) when the constants could not be written.
    bool setShowLineupFirst(bool on);
    bool showLineupFirst() const { return m_league.constants.ShowLineupFirst() != 0; }

private:
    struct Side {
        int team = 0;
        std::string name;
        std::vector<LineupItem> roster;
        std::vector<LineupItem> order;
        bool picked = false;
        bool changed = false;
        bool locked = false;
    };
    struct Snapshot {
        std::array<std::int16_t, MaxPositions + 1> flags{};
        std::array<std::array<float, 2>, MaxPositions + 1> positions{};
        std::vector<std::array<float, 2>> subs;
        float extraRows = 0;
    };
    void readNames(const std::vector<BowlrRec>& all);
    void fillRoster(int side);
    void fillDefaultOrder(int side);
    void fillOldOrder(int side);
    void fillSubs();
    void clearSide(int side);
    void writeDefault(int side);
    Snapshot snapshot(int team) const;
    void restore(int side, const Snapshot& snap);
    std::string personName(const BowlerLine& line, bool lastFirst) const;

    League& m_league;
    Prompter& m_prompter;
    std::array<Side, 2> m_sides{};
    std::array<Snapshot, 2> m_opened{};
    std::vector<LineupItem> m_subs;
    std::vector<std::string> m_names;   // display names by record number
    std::vector<std::string> m_namesLF; // last-name order, record n at n - 1
    int m_active = Left;
};

} // namespace tolvane
