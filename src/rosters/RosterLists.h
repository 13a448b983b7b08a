#pragma once
// What the roster-change windows list: the teams with their positions, the subs, the teams in
// their order. Each entry carries the place or record number it stands for, never just a name.

#include <string>
#include <string_view>
#include <vector>

#include "rosters/RosterOps.h"

namespace tolvane {

struct RosterListEntry {
    std::string text;
    bool heading = false; // a team's heading line (clicking it only beeps)
    RosterPlace place;    // the roster place of a position line
    int recNo = 0;        // the person on it
};

// Every team as `headingPrefix` followed by its name, then its positions by name; a blank
// position shows as "Dummy" and its number (`dummyText`) or as "Vacant Bowler".
std::vector<RosterListEntry> rosterList(const League& league, std::string_view headingPrefix,
                                        bool dummyText);
// One team's positions in roster order, blank ones as "Dummy" and the position.
std::vector<RosterListEntry> teamRosterList(const League& league, int team);

struct SubListEntry {
    int sub = 0;
    int recNo = 0;
    std::string text; // the name, or "Vacant Sub"
};
// The active subs (Hidden 0), sorted by name.
std::vector<SubListEntry> activeSubList(const League& league);

// A team's name as its record holds it (trimmed).
std::string teamName(const League& league, int team);
// "[" + the team's place right-aligned in two + "] " + the name padded to 30.
std::string teamChoiceText(int team, std::string_view name);
// The teams in their places, as teamChoiceText lines.
std::vector<std::string> teamChoiceList(const League& league);
// A team placed in the new order: "[" + its new number + "] " + the first 20 characters.
std::string arrangedTeamText(int newNumber, std::string_view name);

} // namespace tolvane
