// Explain's high-score places: read from the lists as posting built and ordered them, with the
// league's own entry test and the kinds and number of places the standing sheet prints.
#include <algorithm>
#include <cstdlib>

#include "scoring/Explain.h"
#include "scoring/HighScores.h"

namespace tolvane {

namespace {

// Indexed by kind 0..3. Each group's categories repeat the same four kinds, so (category - 1) % 4
// gives the kind.
constexpr const char* KindNames[4] = {"high scratch game", "high handicap game",
                                      "high scratch series", "high handicap series"};

// Whether the standing sheet prints a kind (0..3: scratch game, handicap game, scratch series,
// handicap series) for a printed setting (1 scratch, 2 handicap, 3 both).
bool printed(int setting, int kind) {
    const bool handicap = kind % 2 == 1;
    return setting == 3 || (setting == 1 && !handicap) || (setting == 2 && handicap);
}

// Scans every rank of the category for entries owned by recNo. Positive scores are places,
// collected best first. The first negative score marks a hidden entry, and its size is kept. A
// score of 0 counts as neither.
Explanation onePlace(const HighTable& table, int category, int recNo, float best, int ranks,
                     bool team) {
    const std::string name = KindNames[(category - 1) % 4];
    Explanation e;
    std::vector<int> places;
    int givenUp = 0;
    for (int r = 1; r <= HighTable::Ranks; ++r) {
        const HighEntry& entry = table.at(category, r);
        if (entry.recNo != recNo) continue;
        if (entry.score > 0)
            places.push_back(r);
        else if (entry.score < 0 && givenUp == 0)
            givenUp = std::abs(static_cast<int>(entry.score));
    }
    // A visible place takes precedence over any hidden entry of the same owner.
    if (!places.empty()) {
        // Visible entries stand first, best first: an entry's rank is its place.
        e.result = static_cast<float>(places.front());
        e.text = name + ": place " + std::to_string(places.front()) + " with " +
                 std::to_string(table.at(category, places.front()).score);
        for (std::size_t i = 1; i < places.size(); ++i)
            e.text += ", place " + std::to_string(places[i]) + " with " +
                      std::to_string(table.at(category, places[i]).score);
        // Below first place, the leader's score is given for comparison.
        if (places.front() > 1)
            e.text += " (first " + std::to_string(table.at(category, 1).score) + ")";
        // A ranks value of 0 or less sets no printed limit, so no note is added.
        if (ranks > 0 && places.front() > ranks)
            e.text += "; the standing sheet prints the first " + std::to_string(ranks);
        return e;
    }
    if (givenUp > 0) {
        e.text = name + ": no place; its " + std::to_string(givenUp) +
                 " is hidden: the league's rule of one place each (it holds a place on a list "
                 "that comes first, or a better one here), or hidden by hand";
        return e;
    }
    // With neither a place nor a hidden entry, the season best, cut to an int, is tested against
    // the list.
    const int score = static_cast<int>(best);
    if (score <= 0) {
        e.text = name + ": no place; no score yet";
        return e;
    }
    const int last = table.at(category, HighTable::Ranks).score;
    e.text = name + ": no place; its best " + std::to_string(score);
    // Where highScoreEnters would admit the best yet the owner is absent, the text gives the
    // reasons it can be missing instead of a comparison with the last place.
    if (!highScoreEnters(table, category, score))
        e.text += (team ? " does not beat " : " is below ") + std::string("the twelfth place ") +
                  std::to_string(last);
    else
        e.text += " did not enter the list (handicap highs count after a number of games, or "
                  "the list was started again since)";
    return e;
}

} // namespace

std::vector<Explanation> explainHighPlaces(const LeagueConstants& c, const HighTable& table,
                                           int teamHighsKind, int group, int recNo,
                                           const std::array<float, 4>& best) {
    std::vector<Explanation> out;
    // Group 0 is teams and 1..4 are sex codes. Any other group, or a record number below 1, gives
    // an empty vector rather than the no-lists line.
    if (group < 0 || group > 4 || recNo < 1) return out;
    const HighsKinds kinds = highsKinds(c, teamHighsKind);
    const int setting = group == 0 ? kinds.team : kinds.bowler;
    const int ranks = highsRanks(c);
    for (int kind = 0; kind < 4; ++kind) {
        if (!printed(setting, kind)) continue;
        // Group g's four categories are 4g+1..4g+4: a sex code 2 person's high handicap series
        // (kind 3) is category 12.
        out.push_back(onePlace(table, group * 4 + kind + 1, recNo,
                               best[static_cast<std::size_t>(kind)], ranks, group == 0));
    }
    // A setting that prints no kind still yields one line, with result 0.
    if (out.empty())
        out.push_back({group == 0 ? "high scores: the standing sheet prints no team lists"
                                  : "high scores: the standing sheet prints no bowler lists",
                       0});
    return out;
}

std::vector<Explanation> explainTeamHighPlaces(const League& league, int team) {
    // Teams is indexed by team number from 1; a team out of range gives no lines.
    if (team < 1 || team > league.teamCount()) return {};
    const TeamLine& line = league.Teams[static_cast<std::size_t>(team)];
    using E = TeamLine::Element;
    return explainHighPlaces(
        league.constants, league.HighTable, league.TeamHighsKind, 0,
        static_cast<int>(line[E::RecNo]),
        {line[E::HiGameScr], line[E::HiGameHcp], line[E::HiSerScr], line[E::HiSerHcp]});
}

// The line's sex code is passed as the group, which picks that sex's four categories.
std::vector<Explanation> explainPersonHighPlaces(const League& league, const BowlerLine& line) {
    using E = BowlerLine::Element;
    return explainHighPlaces(
        league.constants, league.HighTable, league.TeamHighsKind,
        static_cast<int>(line[E::SexCode]), static_cast<int>(line[E::RecNo]),
        {line[E::HiGameScr], line[E::HiGameHcp], line[E::HiSerScr], line[E::HiSerHcp]});
}

} // namespace tolvane
