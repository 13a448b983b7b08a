/*
 * Computes a pair's team handicaps per game for methods 2, 3 and 4 and bounds them by the league's
 * limits. computeTeamHandicaps picks the method and writes into each TeamGames.
 * applyMinimumTeamAverage overrides a method-3 team's sums and computes again. pairTeamHandicaps
 * gives every game the same sum to preview the handicap before bowling.
 */
#include "scoring/TeamHandicap.h"

#include <algorithm>

#include "store/Numbers.h"

namespace tolvane {

namespace {

// FullHdcpAbovePins as the rules read it; 999 means the threshold is not used.
constexpr int NotUsed = 999;

int gamesOfSession(const LeagueConstants& c) {
    // Clamped to 0..6 because TeamGames holds six games, so a larger GamesPerSession cannot index
    // past the arrays.
    return std::clamp(static_cast<int>(c.GamesPerSession()), 0, 6);
}

float lowerToMaximum(const LeagueConstants& c, float h) {
    const float maximum = static_cast<float>(c.MaxTeamHdcp());
    // A MaxTeamHdcp of 0 or less means there is no maximum.
    if (c.MaxTeamHdcp() > 0 && h > maximum) return maximum;
    return h;
}

} // namespace

float teamHandicapMethod2(const LeagueConstants& c, float handicapSum) {
    return lowerToMaximum(c, handicapSum);
}

std::optional<float> teamHandicapMethod3(const LeagueConstants& c, float averageSum,
                                         float scratchSeries) {
    // Written as !(x > 0), so a series of 0, a negative series or NaN all give nothing, and
    // computeTeamHandicaps keeps the old handicap.
    if (!(scratchSeries > 0)) return std::nullopt;
    const int threshold = c.fullHdcpAbovePinsRead();
    const float base = static_cast<float>(c.TeamHdcpBase());
    const float pct = c.TeamHdcpPct();
    float h;
    // Example below the threshold: base 800, pct 0.8, average sum 700 gives (800 - 700) x 0.8 =
    // 80. A sum above the base gives a negative figure, which MinTeamHdcp then raises.
    if (threshold == NotUsed || averageSum <= static_cast<float>(threshold)) {
        const float difference = base - averageSum;
        const float product = difference * pct;
        h = Fix(product);
    } else {
        // Up to the threshold at the percentage; the excess above it lowers the handicap in full.
        const float full = static_cast<float>(threshold);
        // Example: base 800, pct 0.8, threshold 750, average sum 780 gives (800 - 750) x 0.8 = 40,
        // less the 30 above the threshold, so 10.
        const float belowPart = (base - full) * pct;
        const float excess = averageSum - full;
        const float combined = belowPart - excess;
        h = Fix(combined);
    }
    h = std::max(h, static_cast<float>(c.MinTeamHdcp()));
    return lowerToMaximum(c, h);
}

std::pair<float, float> teamHandicapMethod4(const LeagueConstants& c, float topSum,
                                            float bottomSum) {
    if (topSum == bottomSum) return {0.0f, 0.0f};
    const float low = std::min(topSum, bottomSum);
    const float high = std::max(topSum, bottomSum);
    const int threshold = c.fullHdcpAbovePinsRead();
    const float full = static_cast<float>(threshold);
    const float pct = c.TeamHdcpPct();
    float h;
    // Both sums on the same side of the threshold use the plain difference. A threshold equal to
    // either sum goes to the other branch.
    if (threshold == NotUsed || (low > full && high > full) || (low < full && high < full)) {
        const float product = (high - low) * pct;
        h = Fix(product);
    } else {
        // Example: sums 700 and 780, threshold 750, pct 0.8 give (750 - 700) x 0.8 = 40, plus the
        // 30 above it in full, so 70 for the team with 700.
        const float belowPart = (full - low) * pct;
        const float abovePart = high - full;
        const float combined = belowPart + abovePart;
        h = Fix(combined);
    }
    h = lowerToMaximum(c, h);
    if (topSum < bottomSum) return {h, 0.0f};
    return {0.0f, h};
}

void computeTeamHandicaps(const LeagueConstants& c, TeamGames& top, TeamGames& bottom) {
    const int games = gamesOfSession(c);
    // Method 1 and any unknown value fall to default and leave every handicap as it was. Method 4
    // writes both teams each game, so the higher team's 0 replaces any earlier value.
    const int method = c.teamHdcpMethodRead();
    for (int g = 0; g < games; ++g) {
        switch (method) {
        case 2:
            top.handicaps[g] = teamHandicapMethod2(c, top.sums[g]);
            bottom.handicaps[g] = teamHandicapMethod2(c, bottom.sums[g]);
            break;
        case 3:
            if (auto h = teamHandicapMethod3(c, top.sums[g], top.scratchSeries))
                top.handicaps[g] = *h;
            if (auto h = teamHandicapMethod3(c, bottom.sums[g], bottom.scratchSeries))
                bottom.handicaps[g] = *h;
            break;
        case 4: {
            auto [t, b] = teamHandicapMethod4(c, top.sums[g], bottom.sums[g]);
            top.handicaps[g] = t;
            bottom.handicaps[g] = b;
            break;
        }
        default:
            break;
        }
    }
}

bool applyMinimumTeamAverage(const LeagueConstants& c, float& shownAverageSum, TeamGames& team) {
    const float minimum = static_cast<float>(c.MinTeamAvgPins());
    // !(x < minimum) also refuses NaN. The recomputation below uses method 3 whatever the league's
    // method; pairTeamHandicaps calls it only for method 3.
    if (c.MinTeamAvgPins() <= 0 || !(shownAverageSum < minimum)) return false;
    shownAverageSum = minimum;
    const int games = gamesOfSession(c);
    for (int g = 0; g < games; ++g) {
        team.sums[g] = minimum;
        if (auto h = teamHandicapMethod3(c, minimum, team.scratchSeries)) team.handicaps[g] = *h;
    }
    return true;
}

std::pair<float, float> pairTeamHandicaps(const LeagueConstants& c, float topAverages,
                                          float bottomAverages, float topHandicaps,
                                          float bottomHandicaps) {
    const int method = c.teamHdcpMethodRead();
    TeamGames top, bottom;
    // A team about to bowl: score entry takes the handicap of a team whose series is above 0.
    top.scratchSeries = 1;
    bottom.scratchSeries = 1;
    // Every game gets the same sum, so game 0's handicap stands for all of them. Method 2 works on
    // the handicap sums, methods 3 and 4 on the averages.
    top.sums.fill(method == 2 ? topHandicaps : topAverages);
    bottom.sums.fill(method == 2 ? bottomHandicaps : bottomAverages);
    computeTeamHandicaps(c, top, bottom);
    // Runs after computeTeamHandicaps so that, where the minimum applies, its result replaces the
    // one just computed. `shown` is only a local copy.
    if (method == 3) {
        float shown = top.sums[0];
        applyMinimumTeamAverage(c, shown, top);
        shown = bottom.sums[0];
        applyMinimumTeamAverage(c, shown, bottom);
    }
    // Method 1 leaves the zero-initialised handicaps, so it returns 0 for both teams.
    return {top.handicaps[0], bottom.handicaps[0]};
}

} // namespace tolvane
