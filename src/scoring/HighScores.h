#pragma once
// Upkeep of the league's high-score lists (HighTable): folding a week's games in, and the
// precedence rules that decide whether one team or bowler may hold places in several categories.
//
// Categories come in five groups of four (teams, then the people of sex codes 1..4); within a
// group: scratch game, handicap game, scratch series, handicap series. A negative score hides an
// entry: it stays in the list but belongs to no one's award.

#include <span>
#include <string_view>

#include "store/HighTable.h"
#include "store/LeagueConstants.h"
#include "store/WeekState.h"

namespace tolvane {

// The category's name as the editor shows it, 1..20.
std::string_view highCategoryName(int category);
// 0 for the team categories 1..4, else the sex code 1..4 of the category's people.
inline int highCategoryGroup(int category) {
    return (category - 1) / 4;
}

// Sorts one category by score, highest first. Equal scores change places: of two equal scores the
// later one in the list ends up first.
void sortHighCategory(HighTable& table, int category);

// Offers one score to a category: where the group's precedence rule allows several places the
// score takes rank 12 when it beats it; otherwise it raises the holder's own places or takes
// rank 12. The category is then made visible and sorted.
void AddHighScore(HighTable& table, const LeagueConstants& c, int category, int recNo, int score);

// Folds the week's games, handicap games and series of teams, bowlers (and subs when
// HighsIncludeSubs) into every category. Teams must beat the twelfth score; people may equal it.
// Only games and series really bowled (above 0) are offered, so a handicap alone never enters.
void UpdateHighTable(WeekState& week, const LeagueConstants& c);

// An entry the secretary hid by hand: it stays hidden when the table is ordered.
struct HeldHidden {
    int category = 0;
    int recNo = 0;
    int score = 0; // the absolute score
};

// Applies the precedence rules (TeamPrecedence for the team group, BowlerPrecedence for the four
// bowler groups): one place per team or bowler in a category unless the rule is 6, the top three
// of a higher-precedence category claim their holders' places in the lower ones, rules 7 and 8
// hide the handicap or the scratch categories whole. Hidden entries sink, best first.
void OrderHighTable(HighTable& table, const LeagueConstants& c,
                    std::span<const HeldHidden> held = {});
inline void OrderHighTable(WeekState& week, const LeagueConstants& c) {
    OrderHighTable(week.HighTable, c);
}

// Which highs are printed: 0 none, 1 scratch, 2 handicap, 3 both; for the team group and for the
// bowler groups.
struct HighsKinds {
    int team = 0;
    int bowler = 0;
    bool operator==(const HighsKinds&) const = default;
};

// The kinds as printed: the week's team setting and the league's bowler setting, except that the
// precedence pairs decide them (team 8 with bowler 7: team handicap, bowler scratch; 7 with 8 the
// other way round).
HighsKinds highsKinds(const LeagueConstants& c, int teamHighsKind);

// How many ranks are printed: HighsToPrint, a value above 12 taken as 3.
int highsRanks(const LeagueConstants& c);

// Whether `score` enters `category` against its twelfth place: a team must beat it, a person may
// equal it.
bool highScoreEnters(const HighTable& table, int category, int score);

} // namespace tolvane
