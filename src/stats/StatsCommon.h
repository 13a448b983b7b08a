#pragma once
// What the sorts and the statistics lists share: who a gender filter lists, which people never
// take a place in a ranked list, how the ranked lists order equal keys, and the names of the
// week's teams and people read once for a whole list.

#include <algorithm>
#include <compare>
#include <string>
#include <string_view>
#include <vector>

#include "reports/RecapCommon.h"
#include "store/BowlrRec.h"
#include "store/LeagueConstants.h"
#include "store/WeekState.h"

namespace tolvane {

// The gender filter of the bowler grid: 1 men, 2 women, 3 both, 4 junior men, 5 junior women,
// 6 both junior classes, 7 everyone and the subs. 0 (or anything else) reads as 7.
int genderFilterRead(int stored);
// Whether the filter lists a person of the sex code (codes outside 1..4 never).
bool genderFilterHas(int filter, int sexCode);

// People who never take a place in a ranked list: no name, or a name beginning with BLIND,
// VACAN (vacant and vacancy rows) or DUMMY in any case. They are left out before the ranking,
// so the places of the others run on without gaps.
bool leftOutOfRankings(std::string_view name);

// The games of the league's series as the sorts read them: 0 means every game of the session,
// and more than the session has is cut to it.
int highSeriesGamesRead(const LeagueConstants& c);

// A person's names as the lists print them (trimmed); blank for a record that is not there.
DisplayNames personNames(const RecapNames& names, int recNo, bool useNicknames);

// The text without its trailing blanks: the fixed-width entries of a list end their lines
// without them.
std::string trimRight(std::string text);

// A line element read as a whole number; values a damaged file leaves out of range read as 0.
inline int lineWhole(float v) {
    return lineInt(v);
}

// The key a list is ranked by: a major figure and, for equal majors, a minor one (the pins that
// break a tie of averages, or of points).
struct RankKey {
    double major = 0;
    double minor = 0;
    RankKey() = default;
    RankKey(double ma, double mi = 0) : major(ma == ma ? ma : 0), minor(mi == mi ? mi : 0) {}
    auto operator<=>(const RankKey&) const = default;
};

enum class RankOrder { HighToLow, LowToHigh };

// Orders the items by key the way the ranked lists always have: an exchange sort that also
// exchanges equal keys, so that of two items with equal keys the one listed later comes first.
// Reversing the list and then sorting it stably gives exactly that order, in n log n steps
// rather than the exchange sort's n squared.
template <class T, class Key> void exchangeSort(std::vector<T>& items, Key key, RankOrder order) {
    std::reverse(items.begin(), items.end());
    if (order == RankOrder::HighToLow)
        std::stable_sort(items.begin(), items.end(),
                         [&](const T& a, const T& b) { return key(b) < key(a); });
    else
        std::stable_sort(items.begin(), items.end(),
                         [&](const T& a, const T& b) { return key(a) < key(b); });
}

} // namespace tolvane
