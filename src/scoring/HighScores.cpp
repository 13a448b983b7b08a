/*
 * Keeps each category of a HighTable in rank order and applies the precedence rules among them.
 * UpdateHighTable makes every entry visible, re-sorts, and offers each team's and person's games
 * and series of the week. Each offer must pass highScoreEnters against the last rank before
 * AddHighScore places it. OrderHighTable then hides entries by negating their scores, for held
 * entries, for the one-place rule and for the group's precedence rule, and sinks the hidden ones.
 * UpdateHighTable undoes every hiding, so OrderHighTable must follow it.
 */
#include "scoring/HighScores.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

#include "store/Numbers.h"

namespace tolvane {

namespace {

constexpr int Ranks = HighTable::Ranks;

// The four kinds of a group, in category order.
enum Kind : int { SG = 0, HG = 1, SS = 2, HS = 3 };

// Group 2 (sex code 2) with HS gives 2 * 4 + 3 + 1 = 12, the female handicap series.
int categoryOf(int group, int kind) {
    return group * 4 + kind + 1;
}

// Capped at 32767 because -32768 has no positive int16; this is what undoes hide.
std::int16_t absolute(std::int16_t score) {
    return static_cast<std::int16_t>(std::min(std::abs(static_cast<int>(score)), 32767));
}

void makeVisible(HighTable& table, int category) {
    for (int r = 1; r <= Ranks; ++r)
        table.at(category, r).score = absolute(table.at(category, r).score);
}

// Empty (zero) and already negative scores are left alone, so hiding twice never shows an entry
// again.
void hide(HighEntry& e) {
    if (e.score > 0) e.score = static_cast<std::int16_t>(-e.score);
}

// The precedence rule of a category's group.
int ruleOf(const LeagueConstants& c, int category) {
    return highCategoryGroup(category) == 0 ? c.TeamPrecedence() : c.BowlerPrecedence();
}

// Whether the group's rule lets one team or bowler hold several places of a category.
bool severalPlaces(const LeagueConstants& c, int category) {
    // The team group allows several places for rules 6..10, the bowler groups only for rule 6.
    if (highCategoryGroup(category) == 0) return c.TeamPrecedence() > 5;
    return c.BowlerPrecedence() == 6;
}

struct RulePair {
    Kind lower, higher;
};

// Pairs run from the highest category down, so a category claims only after those above it have
// claimed in it. Rule 2 lets HS claim in HG, SS and SG first, then HG in SS and SG, then SS in SG.
std::span<const RulePair> rulePairs(int rule) {
    static constexpr std::array<RulePair, 6> rule2{
        {{HG, HS}, {SS, HS}, {SG, HS}, {SS, HG}, {SG, HG}, {SG, SS}}};
    static constexpr std::array<RulePair, 6> rule3{
        {{SG, SS}, {HS, SS}, {HG, SS}, {HS, SG}, {HG, SG}, {HG, HS}}};
    static constexpr std::array<RulePair, 6> rule4{
        {{HS, HG}, {SG, HG}, {SS, HG}, {SG, HS}, {SS, HS}, {SS, SG}}};
    static constexpr std::array<RulePair, 6> rule5{
        {{SS, SG}, {HG, SG}, {HS, SG}, {HG, SS}, {HS, SS}, {HS, HG}}};
    static constexpr std::array<RulePair, 2> rule9{{{SS, HS}, {SG, HG}}};
    static constexpr std::array<RulePair, 2> rule10{{{HS, SS}, {HG, SG}}};
    switch (rule) {
    case 2:
        return rule2;
    case 3:
        return rule3;
    case 4:
        return rule4;
    case 5:
        return rule5;
    case 9:
        return rule9;
    case 10:
        return rule10;
    default:
        // Rules 1 and 6, and any other number, have no pairs; 7 and 8 are handled by hideKind.
        return {};
    }
}

// The top three of the higher category claim their holders' places in the lower one.
void applyPair(HighTable& table, int group, RulePair pair) {
    const int lower = categoryOf(group, pair.lower);
    const int higher = categoryOf(group, pair.higher);
    // Only ranks 1..3 claim, so a holder placed fourth in the higher category keeps their place in
    // the lower one.
    for (int t = 1; t <= 3; ++t) {
        const HighEntry& claim = table.at(higher, t);
        // An empty or hidden place is nobody's award and claims nothing.
        if (claim.recNo == 0 || claim.score <= 0) continue;
        for (int i = 1; i <= Ranks; ++i) {
            HighEntry& e = table.at(lower, i);
            if (e.recNo == claim.recNo && e.score >= 1) {
                hide(e);
                // Resorting right away sinks the hidden entry below the visible ones.
                sortHighCategory(table, lower);
            }
        }
    }
}

// Rules 7 and 8 hide a group's handicap or scratch categories whole.
void hideKind(HighTable& table, int group, bool handicap) {
    for (int kind = 0; kind < 4; ++kind) {
        // The handicap kinds HG and HS are odd, so rule 7 hides those and rule 8 the scratch
        // kinds.
        if ((kind % 2 == 1) != handicap) continue;
        const int k = categoryOf(group, kind);
        for (int r = 1; r <= Ranks; ++r)
            hide(table.at(k, r));
    }
}

void applyRule(HighTable& table, int group, int rule) {
    if (rule == 7 || rule == 8) {
        hideKind(table, group, rule == 7);
        return;
    }
    for (const RulePair& pair : rulePairs(rule))
        applyPair(table, group, pair);
}

// Hidden entries, from the first one down, with the highest absolute score first.
void orderHidden(HighTable& table, int category) {
    int first = 1;
    // Relies on a sorted category, where negatives sit after visible and empty places; first is
    // the first negative rank, or past the end when there is none.
    while (first <= Ranks && table.at(category, first).score >= 0)
        ++first;
    for (int b = first; b < Ranks; ++b)
        for (int c = b + 1; c <= Ranks; ++c)
            if (table.at(category, b).score >= table.at(category, c).score)
                std::swap(table.at(category, b), table.at(category, c));
}

// Offers a score when it passes the entry test against the twelfth place: teams must beat it,
// people may equal it. Only whole scores with an owner are offered.
void offer(HighTable& table, const LeagueConstants& c, int category, float recNo, float score) {
    const int owner = static_cast<int>(recNo);
    // The record is truncated; an owner below 1 is never offered.
    if (owner < 1) return;
    const int s = toInteger(score);
    if (highScoreEnters(table, category, s)) AddHighScore(table, c, category, owner, s);
}

struct WeekLimits {
    int teams, positions, subs, games;
};

WeekLimits limitsOf(const WeekState& w, const LeagueConstants& c) {
    return {w.teamCount(), w.positionCount(), w.subCount(),
            std::clamp(static_cast<int>(c.GamesPerSession()), 0, 6)};
}

float gameOf(const TeamLine& line, int g) {
    return line[TeamLine::Game1 + g - 1];
}
float gameOf(const BowlerLine& line, int g) {
    return line[BowlerLine::Game1 + g - 1];
}

void offerTeamGames(HighTable& table, const LeagueConstants& c, const WeekState& w, int category,
                    bool handicap) {
    using enum TeamLine::Element;
    const WeekLimits lim = limitsOf(w, c);
    for (int t = 1; t <= lim.teams; ++t) {
        if (t == c.VacantTeamNo()) continue;
        const TeamLine& line = w.Teams[t];
        // A handicap game counts only once the team has bowled more games than TeamHcpHighAfter:
        // with 9, a team at 9 games is passed over and one at 10 is offered.
        if (handicap && line[GamesBowled] <= static_cast<float>(w.TeamHcpHighAfter)) continue;
        for (int g = 1; g <= lim.games; ++g) {
            const float game = gameOf(line, g);
            // The negated test rejects NaN as well as 0 and negatives.
            if (!(game > 0)) continue;
            float h = 0;
            if (handicap) {
                // Each game has its own handicap from Hcp1 on: game 180 with handicap 25 offers
                // 205.
                h = line[Hcp1 + g - 1];
                if (c.SkipTeamHdcpHighIfZero() == 1 && h == 0) continue;
            }
            offer(table, c, category, line[RecNo], game + h);
        }
    }
}

void offerTeamSeries(HighTable& table, const LeagueConstants& c, const WeekState& w, int category,
                     bool handicap) {
    using enum TeamLine::Element;
    const WeekLimits lim = limitsOf(w, c);
    for (int t = 1; t <= lim.teams; ++t) {
        if (t == c.VacantTeamNo()) continue;
        const TeamLine& line = w.Teams[t];
        if (!(line[ScrSeries] > 0)) continue;
        float h = 0;
        if (handicap) {
            h = roundHalfEven(line[HcpSeries]);
            if (c.SkipTeamHdcpHighIfZero() == 1 && h == 0) continue;
            if (line[GamesBowled] <= static_cast<float>(w.TeamHcpHighAfter)) continue;
        }
        offer(table, c, category, line[RecNo], line[ScrSeries] + h);
    }
}

void offerPersonGames(HighTable& table, const LeagueConstants& c, const WeekState& w,
                      const BowlerLine& line, int category, int sex, bool handicap) {
    using enum BowlerLine::Element;
    // Only lines of the group's sex code, with a nonzero scratch series and PreBowl 0, take part.
    if (static_cast<int>(line[SexCode]) != sex || line[ScrSeries] == 0 || line[PreBowl] != 0)
        return;
    float h = 0;
    if (handicap) {
        // One rounded PriorHcp is added to every game.
        h = roundHalfEven(line[PriorHcp]);
        if (line[Games] <= static_cast<float>(w.BowlerHcpHighAfter)) return;
        if (c.SkipBowlerHdcpHighIfZero() == 1 && h == 0) return;
    }
    const int games = limitsOf(w, c).games;
    for (int g = 1; g <= games; ++g) {
        const float game = gameOf(line, g);
        if (!(game > 0)) continue; // blinds, vacancies and games not bowled
        offer(table, c, category, line[RecNo], game + h);
    }
}

// The series a high series is based on: all the session's games, two of three, or the first
// HighSeriesGames games. The scratch part and the handicap part apart.
std::pair<float, float> highSeries(const LeagueConstants& c, const BowlerLine& line, int games) {
    using enum BowlerLine::Element;
    const int seriesGames = std::clamp(static_cast<int>(c.HighSeriesGames()), 0, 6);
    const float hcp = line[PriorHcp];
    if (seriesGames == games) {
        const float product = hcp * static_cast<float>(games);
        return {line[ScrSeries], roundHalfEven(product)};
    }
    // Two of three: the first two games when both were bowled, else whichever of g1 + g3 and g2 +
    // g3 has both bowled. Games 180, 0, 190 give 370; games 0, 150, 160 give 310; a single bowled
    // game gives 0, so no series is offered.
    if (games == 3 && seriesGames == 2) {
        const float g1 = line[Game1], g2 = line[Game2], g3 = line[Game3];
        float s = 0;
        if (g1 > 0 && g2 > 0) {
            s = g1 + g2;
        } else {
            if (g1 > 0 && g3 > 0) s = g1 + g3;
            if (g2 > 0 && g3 > 0) s = g2 + g3;
        }
        // The handicap part here is 2 * hcp unrounded, unlike the full-series case.
        return {s, 2 * hcp};
    }
    float s = 0;
    // Otherwise the first seriesGames games are summed as stored; seriesGames 0 gives 0, so the
    // series is not offered.
    for (int g = 1; g <= seriesGames; ++g)
        s += gameOf(line, g);
    return {s, static_cast<float>(seriesGames) * hcp};
}

void offerPersonSeries(HighTable& table, const LeagueConstants& c, const WeekState& w,
                       const BowlerLine& line, int category, int sex, bool handicap) {
    using enum BowlerLine::Element;
    if (static_cast<int>(line[SexCode]) != sex || line[PreBowl] != 0 || !(line[ScrSeries] > 0))
        return;
    if (handicap && line[Games] <= static_cast<float>(w.BowlerHcpHighAfter)) return;
    const int games = limitsOf(w, c).games;
    if (handicap && c.SkipBowlerHdcpHighIfZero() == 1) {
        // The zero test uses the handicap over all the session's games, even when the series
        // counts fewer.
        const float product = line[PriorHcp] * static_cast<float>(games);
        if (roundHalfEven(product) == 0) return;
    }
    auto [scratch, hcp] = highSeries(c, line, games);
    if (!(scratch > 0)) return;
    offer(table, c, category, line[RecNo], handicap ? scratch + hcp : scratch);
}

void offerPeople(HighTable& table, const LeagueConstants& c, const WeekState& w, int category) {
    const int sex = highCategoryGroup(category);
    const int kind = (category - 1) % 4;
    const bool handicap = kind == HG || kind == HS;
    const bool series = kind == SS || kind == HS;
    const WeekLimits lim = limitsOf(w, c);
    auto each = [&](const BowlerLine& line) {
        if (series)
            offerPersonSeries(table, c, w, line, category, sex, handicap);
        else
            offerPersonGames(table, c, w, line, category, sex, handicap);
    };
    for (int t = 1; t <= lim.teams; ++t) {
        if (t == c.VacantTeamNo()) continue;
        for (int p = 1; p <= lim.positions; ++p)
            each(w.Bowlers(p, t));
    }
    // Subs are offered only with HighsIncludeSubs, after every team position.
    if (c.HighsIncludeSubs() != 0)
        for (int s = 1; s <= lim.subs; ++s)
            each(w.Subs[s]);
}

// Entries that stay hidden: the first not yet matched entry of the same owner and score.
void holdHidden(HighTable& table, std::span<const HeldHidden> held) {
    // used marks places already matched, so two held entries with the same owner and score hide
    // two different places; a category out of range or a score of 0 or less is skipped.
    std::array<std::array<bool, Ranks>, HighTable::Categories> used{};
    for (const HeldHidden& h : held) {
        if (h.category < 1 || h.category > HighTable::Categories || h.score <= 0) continue;
        for (int r = 1; r <= Ranks; ++r) {
            HighEntry& e = table.at(h.category, r);
            // Comparing with the absolute score works because OrderHighTable makes every category
            // visible first.
            if (!used[h.category - 1][r - 1] && e.recNo == h.recNo && e.score == h.score) {
                used[h.category - 1][r - 1] = true;
                hide(e);
                break;
            }
        }
    }
}

} // namespace

std::string_view highCategoryName(int category) {
    static constexpr std::array<std::string_view, HighTable::Categories> names{
        "Team Scratch Game",
        "Team Handicap Game",
        "Team Scratch Series",
        "Team Handicap Series",
        "Male Scratch Game",
        "Male Handicap Game",
        "Male Scratch Series",
        "Male Handicap Series",
        "Female Scratch Game",
        "Female Handiap Game",
        "Female Scratch Series",
        "Female Handicap Series",
        "Junior Male Scratch Game",
        "Junior Male Handicap Game",
        "Junior Male Scratch Series",
        "Junior Male Handicap Series",
        "Junior Female Scratch Game",
        "Junior Female Handiap Game",
        "Junior Female Scratch Series",
        "Junior  Female Handicap Series",
    };
    if (category < 1 || category > HighTable::Categories) return {};
    return names[category - 1];
}

void sortHighCategory(HighTable& table, int category) {
    for (int b = 1; b < Ranks; ++b)
        for (int c = b + 1; c <= Ranks; ++c)
            if (table.at(category, c).score >= table.at(category, b).score)
                std::swap(table.at(category, b), table.at(category, c));
}

void AddHighScore(HighTable& table, const LeagueConstants& c, int category, int recNo, int score) {
    const HighEntry entry{static_cast<std::int16_t>(recNo),
                          static_cast<std::int16_t>(std::clamp(score, -32768, 32767))};
    if (severalPlaces(c, category)) {
        // With several places allowed, the score replaces the last rank only when it is strictly
        // higher.
        if (table.at(category, Ranks).score < entry.score) table.at(category, Ranks) = entry;
    } else {
        bool held = false;
        // Searches every rank but the last and raises each place of the owner to the higher score;
        // a hidden, negative place becomes positive this way.
        for (int r = 1; r < Ranks; ++r) {
            HighEntry& e = table.at(category, r);
            if (e.recNo == entry.recNo) {
                e.score = std::max(e.score, entry.score);
                held = true;
            }
        }
        // A new holder, or one found only at the last rank, overwrites the last rank outright;
        // only the caller's highScoreEnters check keeps a lower score out.
        if (!held) table.at(category, Ranks) = entry;
    }
    for (int r = 1; r < Ranks; ++r)
        table.at(category, r).score = absolute(table.at(category, r).score);
    sortHighCategory(table, category);
}

void UpdateHighTable(WeekState& week, const LeagueConstants& c) {
    HighTable& table = week.HighTable;
    for (int k = 1; k <= HighTable::Categories; ++k) {
        // Showing and sorting every entry first gives the last-rank gate real scores and lets
        // OrderHighTable decide the hiding afresh.
        makeVisible(table, k);
        sortHighCategory(table, k);
        const int kind = (k - 1) % 4;
        if (highCategoryGroup(k) == 0) {
            const bool handicap = kind == HG || kind == HS;
            if (kind == SG || kind == HG)
                offerTeamGames(table, c, week, k, handicap);
            else
                offerTeamSeries(table, c, week, k, handicap);
        } else {
            offerPeople(table, c, week, k);
        }
    }
}

void OrderHighTable(HighTable& table, const LeagueConstants& c, std::span<const HeldHidden> held) {
    for (int k = 1; k <= HighTable::Categories; ++k)
        makeVisible(table, k);
    holdHidden(table, held);

    // One place per team or bowler: a holder's lower places are hidden.
    for (int k = 1; k <= HighTable::Categories; ++k) {
        sortHighCategory(table, k);
        if (ruleOf(c, k) == 6) continue;
        for (int a = 1; a < Ranks; ++a)
            for (int b = a + 1; b <= Ranks; ++b) {
                const HighEntry& first = table.at(k, a);
                // Only a visible holder's best place hides the later ones: bowler 7 at ranks 2 and
                // 5 keeps rank 2, and rank 5 turns negative.
                if (first.recNo != 0 && table.at(k, b).recNo == first.recNo && first.score > 0)
                    hide(table.at(k, b));
            }
        sortHighCategory(table, k);
    }

    // TeamPrecedence governs group 0, and BowlerPrecedence each of groups 1..4.
    applyRule(table, 0, c.TeamPrecedence());
    for (int group = 1; group <= 4; ++group)
        applyRule(table, group, c.BowlerPrecedence());

    for (int k = 1; k <= HighTable::Categories; ++k)
        orderHidden(table, k);
}

HighsKinds highsKinds(const LeagueConstants& c, int teamHighsKind) {
    HighsKinds k{teamHighsKind, c.BowlerHighsKind()};
    // Team rule 8 hides team scratch and bowler rule 7 hides bowler handicap, so teams print
    // handicap (2) and bowlers scratch (1).
    if (c.TeamPrecedence() == 8 && c.BowlerPrecedence() == 7) k = {2, 1};
    if (c.TeamPrecedence() == 7 && c.BowlerPrecedence() == 8) k = {1, 2};
    return k;
}

int highsRanks(const LeagueConstants& c) {
    int ranks = c.HighsToPrint();
    // A count above Ranks prints 3 ranks, and a negative count prints none.
    if (ranks > HighTable::Ranks) return 3;
    return ranks < 0 ? 0 : ranks;
}

bool highScoreEnters(const HighTable& table, int category, int score) {
    const int twelfth = table.at(category, Ranks).score;
    // With a twelfth score of 200, a team's 200 stays out and a person's 200 enters.
    return highCategoryGroup(category) == 0 ? score > twelfth : score >= twelfth;
}

} // namespace tolvane
