#include "scoring/Handicap.h"

#include <algorithm>

#include "store/Numbers.h"

namespace tolvane {

HandicapRule handicapRule(const LeagueConstants& c, int sexCode) {
    if (sexCode % 2 != 0) return {c.MaleHdcpBase(), c.MaleHdcpPct()};
    return {c.FemaleHdcpBase(), c.FemaleHdcpPct()};
}

int maxHandicap(const LeagueConstants& c, int sexCode) {
    return (sexCode == 2 || sexCode == 4) ? c.MaxFemaleHdcp() : c.MaxMaleHdcp();
}

float bowlerHandicap(const LeagueConstants& c, float average, int sexCode) {
    if (average == 0) return 0;
    HandicapRule rule = handicapRule(c, sexCode);
    float difference = static_cast<float>(rule.base) - Fix(average);
    float hcp = Fix(rule.pct * difference);
    if (c.MinBowlerHdcp() == -99) {
        if (difference < 0) hcp = Fix(difference);
    } else {
        hcp = std::max(hcp, static_cast<float>(c.MinBowlerHdcp()));
        if (Fix(average) == 0) hcp = 0;
    }
    return std::min(hcp, static_cast<float>(maxHandicap(c, sexCode)));
}

} // namespace tolvane
