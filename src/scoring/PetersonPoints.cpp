#include "scoring/PetersonPoints.h"

#include <cmath>

namespace tolvane {

float petersonPoints(float pins, float wonYear) {
    // Everything in hundredths of a point: pins are whole numbers, so the rest of a hundred is
    // exactly its own count of hundredths.
    const long long p = std::llround(std::floor(pins));
    const long long hundreds = p / 100;
    const long long rest = p - 100 * hundreds;
    long long x = 200 * hundreds + (rest >= 50 ? 100 + rest - 50 : rest);
    const float wonWhole = std::floor(wonYear);
    x += 100 * static_cast<long long>(wonWhole);
    if (wonYear != wonWhole) x += 25;
    while (x % 100 >= 50)
        x += 50;
    return static_cast<float>(x) / 100.0f;
}

void ComputePetersonPoints(WeekState& week, bool scratchPins) {
    for (int t = 1; t <= week.NumTeams && t < static_cast<int>(week.Teams.size()); ++t) {
        TeamLine& l = week.Teams[static_cast<std::size_t>(t)];
        const float pins = scratchPins ? l[TeamLine::PinsScr] : l[TeamLine::PinsHcp];
        l[TeamLine::PetersonPts] = petersonPoints(pins, l[TeamLine::WonYear]);
    }
}

} // namespace tolvane
