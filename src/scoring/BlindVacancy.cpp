/*
 * This file turns the league's constants into scores for absent bowlers, empty positions and the
 * vacant team. Men and women are told apart by the parity of the sex code: odd codes read the male
 * constants. vacancyFields picks the matching score and handicap fields for both vacancy
 * functions, and the position scores come back negative.
 */
#include "scoring/BlindVacancy.h"

#include <algorithm>
#include <cstdlib>

#include "store/Numbers.h"

namespace tolvane {

namespace {

bool isMale(int sexCode) {
    return sexCode % 2 != 0;
}

struct VacancyFields {
    int score, setHdcp, hdcp;
};

VacancyFields vacancyFields(const LeagueConstants& c, int sexCode) {
    if (isMale(sexCode)) return {c.VacantMaleScore(), c.VacantMaleSetHdcp(), c.VacantMaleHdcp()};
    return {c.VacantFemaleScore(), c.VacantFemaleSetHdcp(), c.VacantFemaleHdcp()};
}

} // namespace

float blindScore(const LeagueConstants& c, float average, int sexCode) {
    const float whole = Fix(average);
    const float d = isMale(sexCode) ? c.BlindMalePins() : c.BlindFemalePins();
    float blind;
    // With a fraction to drop, 150 at .2 loses Fix(30) = 30 pins, giving 120.
    if (d >= 0.01f && d <= 0.49f) {
        const float dropped = whole * d;
        blind = whole - Fix(dropped);
    } else if (d >= 0.5f && d <= 1.0f) {
        const float share = whole * d;
        blind = Fix(share);
    } else {
        // Any other value, such as 0 or 15, subtracts that many pins, so 150 at 15 gives 135.
        const float rest = whole - d;
        blind = Fix(rest);
    }
    return std::max(blind, 0.0f);
}

VacancyValues vacancyKeyValues(const LeagueConstants& c, int sexCode) {
    const VacancyFields f = vacancyFields(c, sexCode);
    VacancyValues v;
    // abs lets the constant be stored with either sign, and the entry is never positive.
    const float pins = static_cast<float>(std::abs(f.score));
    v.score = -pins;
    if (f.setHdcp == 1) v.handicap = static_cast<float>(f.hdcp);
    if (c.VacantAvgIsScore() == 1) v.average = pins;
    return v;
}

VacancyValues vacancyRowValues(const LeagueConstants& c, int sexCode) {
    const VacancyFields f = vacancyFields(c, sexCode);
    VacancyValues v;
    const float pins = static_cast<float>(std::abs(f.score));
    v.score = -pins;
    v.average = pins;
    // Only team method 2 sums the bowlers' handicaps, so only under it does the vacancy row carry
    // one.
    if (c.teamHdcpMethodRead() == 2) v.handicap = static_cast<float>(f.hdcp);
    return v;
}

VacantTeamScore vacantTeamScore(const LeagueConstants& c, float opposingAverage) {
    const float within = c.VacantTeamWithinPins();
    float allowance;
    // A value above 1 counts as pins, so 20 against 180 gives 160. Otherwise it is a fraction, so
    // .1 against 180 gives 162.
    if (within > 1) {
        allowance = within;
    } else {
        const float share = opposingAverage * within;
        allowance = Fix(share);
    }
    VacantTeamScore s;
    s.game = std::max(opposingAverage - allowance, 0.0f);
    s.series = s.game * static_cast<float>(c.GamesPerSession());
    return s;
}

} // namespace tolvane
