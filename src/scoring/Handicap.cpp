/*
 * Turns averages into handicaps in single precision: percentHandicap is the shared formula and
 * handicapRule picks its base and percentage by sex code. bowlerHandicap, postSubHandicap and
 * entryHandicap each apply the league's MinBowlerHdcp floor (or, at -99, negative handicaps) and
 * the sex cap, each in its own order. Posting writes CurHcp and PriorHcp into a line through
 * postBowlerHandicap or postSubHandicap.
 */
#include "scoring/Handicap.h"

#include <algorithm>

#include "store/Numbers.h"

namespace tolvane {

namespace {

// Odd codes take the male rule. Code 0 is even, so it takes the female base and percentage here,
// while maxHandicap gives it the male cap.
bool isMale(int sexCode) {
    return sexCode % 2 != 0;
}

} // namespace

// Example: base 200, pct 0.9, average 170.6: Fix gives 170, the difference is 30 and the product
// 27, so the handicap is 27. An average of 210 gives 0.9 * -10, so -9.
float percentHandicap(const HandicapRule& rule, float average) {
    const float difference = static_cast<float>(rule.base) - Fix(average);
    const float product = rule.pct * difference;
    return Fix(product);
}

HandicapRule handicapRule(const LeagueConstants& c, int sexCode) {
    if (isMale(sexCode)) return {c.MaleHdcpBase(), c.MaleHdcpPct()};
    return {c.FemaleHdcpBase(), c.FemaleHdcpPct()};
}

int maxHandicap(const LeagueConstants& c, int sexCode) {
    return (sexCode == 2 || sexCode == 4) ? c.MaxFemaleHdcp() : c.MaxMaleHdcp();
}

float bowlerHandicap(const LeagueConstants& c, float average, int sexCode) {
    // Returned before the floor, so a bowler with no average is never raised to MinBowlerHdcp.
    if (average == 0) return 0;
    const HandicapRule rule = handicapRule(c, sexCode);
    const float difference = static_cast<float>(rule.base) - Fix(average);
    float hcp = percentHandicap(rule, average);
    // At -99 negative handicaps are allowed: above the base the whole difference replaces the
    // percentage, so base 200 and average 210 give -10, not -9.
    if (c.MinBowlerHdcp() == -99) {
        if (difference < 0) hcp = Fix(difference);
    } else {
        hcp = std::max(hcp, static_cast<float>(c.MinBowlerHdcp()));
        if (Fix(average) == 0) hcp = 0;
    }
    return std::min(hcp, static_cast<float>(maxHandicap(c, sexCode)));
}

void postBowlerHandicap(const LeagueConstants& c, BowlerLine& line) {
    using enum BowlerLine::Element;
    const int sex = static_cast<int>(line[SexCode]);
    line[CurHcp] = bowlerHandicap(c, line[CurAvg], sex);
    line[PriorHcp] = bowlerHandicap(c, line[PriorAvg], sex);
}

void postSubHandicap(const LeagueConstants& c, BowlerLine& line) {
    using enum BowlerLine::Element;
    const int sex = static_cast<int>(line[SexCode]);
    const HandicapRule rule = handicapRule(c, sex);
    // Without a current average the stored CurHcp and PriorHcp are not recomputed; they only pass
    // through the floor and cap below.
    const bool hasAverage = line[CurAvg] != 0;
    if (hasAverage) {
        line[CurHcp] = percentHandicap(rule, line[CurAvg]);
        line[PriorHcp] = percentHandicap(rule, line[PriorAvg]);
    }
    if (c.MinBowlerHdcp() == -99) {
        const float difference = static_cast<float>(rule.base) - Fix(line[CurAvg]);
        if (hasAverage && difference < 0) line[CurHcp] = difference;
        line[CurHcp] = Fix(line[CurHcp]);
    } else {
        const float minimum = static_cast<float>(c.MinBowlerHdcp());
        line[CurHcp] = std::max(line[CurHcp], minimum);
        line[PriorHcp] = std::max(line[PriorHcp], minimum);
        if (!hasAverage) line[CurHcp] = 0;
    }
    // Only the current handicap is held to the league's maximum for the sub's sex.
    line[CurHcp] = std::min(line[CurHcp], static_cast<float>(maxHandicap(c, sex)));
}

float entryHandicap(const LeagueConstants& c, float series, int sexCode) {
    if (series == 0) return 0;
    // At least one game, so GamesPerSession 0 never divides by zero. Series 510 over 3 games gives
    // 170, which percentHandicap cuts to whole pins.
    const float games = static_cast<float>(std::max(1, static_cast<int>(c.GamesPerSession())));
    const float quotient = series / games;
    // Capping and raising whole numbers commute with the truncation, so the entry-time handicap
    // is the same rule as every other handicap.
    const HandicapRule rule = handicapRule(c, sexCode);
    // The cap here comes from isMale, so sex code 0 takes the female cap, unlike maxHandicap. The
    // floor is applied after the cap and wins where it is higher.
    const float cap = static_cast<float>(isMale(sexCode) ? c.MaxMaleHdcp() : c.MaxFemaleHdcp());
    float hcp = std::min(percentHandicap(rule, quotient), cap);
    hcp = std::max(hcp, static_cast<float>(c.MinBowlerHdcp()));
    return hcp;
}

} // namespace tolvane
