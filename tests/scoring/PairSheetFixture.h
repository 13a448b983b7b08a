#pragma once
// A small pair for the score entry tests: three bowlers a side in a 3-game league with the team
// handicap as the sum of the bowlers' handicaps, and the keys that type every game of it.
#include <string>
#include <vector>

#include "scoring/PairSheet.h"

namespace tolvane::test {

inline SheetPerson sheetPerson(std::string name, float avg, float hcp, int sex = 1, int recNo = 0) {
    static int next = 100;
    return SheetPerson{1, recNo ? recNo : ++next, std::move(name), sex, avg, hcp};
}

inline SheetTeam sheetTeam(int no, std::vector<SheetPerson> rows, bool vacant = false,
                           bool changed = true) {
    SheetTeam t;
    t.team = no;
    t.name = "Team " + std::to_string(no);
    t.vacantTeam = vacant;
    t.lineupChanged = changed;
    t.rows = std::move(rows);
    return t;
}

// The league: the defaults of a new league, Turbo off.
inline LeagueConstants pairLeague() {
    LeagueConstants c;
    InitConstants(c);
    c.setTurboKey(0);
    return c;
}

inline SheetTeam pairTop() {
    return sheetTeam(1,
                     {sheetPerson("Ann Top", 150, 40, 2, 1), sheetPerson("Bob Top", 180, 16, 1, 2),
                      sheetPerson("Cy Top", 120, 64, 1, 3)});
}

inline SheetTeam pairBottom() {
    return sheetTeam(2,
                     {sheetPerson("Dee Low", 160, 32, 2, 4), sheetPerson("Ed Low", 140, 48, 1, 5),
                      sheetPerson("Flo Low", 170, 24, 2, 6)});
}

// Every game of the pair, row by row, top team first, each ended with Enter.
inline const char* pairKeys() {
    return "150\r160\r170\r200\r190\r194\r110\r110\r120\r"
           "160\r170\r150\r140\r150\r160\r170\r180\r190\r";
}

} // namespace tolvane::test
