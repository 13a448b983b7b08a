/*
 * This file holds the posting arithmetic for bowler lines. postingAverage turns pins and games
 * into the league's average, applyAverageFloor limits how far that average may fall, and
 * postAverageAndHandicap chains both with AvgMode and handicap posting for one line.
 * enteringAverageAfterGames and entryAverage are separate helpers, one for the entering average
 * and one for score entry.
 */
#include "scoring/Averages.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "scoring/Handicap.h"
#include "store/Numbers.h"

namespace tolvane {

namespace {

// The quotient as "###.###" text, cut to its first `width` characters and read back.
float leadingDigits(float quotient, std::size_t width) {
    // For example, 185.333 is written as "185.333", which cuts to 185.33 at 6 characters and to
    // 185.3 at 5.
    const std::string text = formatNumber(quotient, "###.###");
    return static_cast<float>(Val(std::string_view(text).substr(0, width)));
}

} // namespace

float postingAverage(float totalPins, float games, int avgDecimals) {
    if (games == 0) return 0;
    const float quotient = totalPins / games;
    switch (avgDecimals) {
    case 1:
        return leadingDigits(quotient, 5);
    case 2:
        return leadingDigits(quotient, 6);
    // For example, 1112 pins in 6 games give a whole average of 185, 1110 pins used and 2 left
    // over, so 185.02.
    case 3: {
        // The whole average, then the pins over it as hundredths: 185 with 7 pins over is 185.07.
        const float whole = Fix(quotient);
        const float used = whole * games;
        const float leftOver = totalPins - used;
        const float hundredths = 0.01f * leftOver;
        return whole + hundredths;
    }
    default: {
        // Whole-number division of the two whole numbers.
        const auto pins = static_cast<std::int64_t>(roundHalfEven(totalPins));
        const auto count = static_cast<std::int64_t>(roundHalfEven(games));
        // A games value that rounds to 0 (below one game) is caught here, because integer division
        // by zero is undefined.
        if (count == 0) return 0;
        return static_cast<float>(pins / count);
    }
    }
}

float applyAverageFloor(const LeagueConstants& c, float average, float bookAvg) {
    // A floor of 0 or less turns the rule off, and an average of 0 is left as it is.
    if (c.AvgFloorPins() <= 0 || average <= 0) return average;
    // With a book average of 180 and AvgFloorPins 10, any average under 170 becomes 170.
    const float floor = bookAvg - static_cast<float>(c.AvgFloorPins());
    return average < floor ? floor : average;
}

bool postAverageAndHandicap(const LeagueConstants& c, BowlerLine& line, LineKind kind) {
    using enum BowlerLine::Element;
    const float before = line[CurAvg];
    // Once Games reaches UseEnterAvgGames, and that constant is not negative, the line switches to
    // a calculated average.
    if (c.UseEnterAvgGames() >= 0 && line[Games] >= static_cast<float>(c.UseEnterAvgGames()))
        line[AvgMode] = 1;
    if (line[AvgMode] != 2 && line[Games] != 0)
        line[CurAvg] = postingAverage(line[TotalPins], line[Games], c.AvgDecimals());
    // Regular bowlers get the whole part of the new average as their prior average, while subs
    // keep its decimals.
    if (line[PriorAvg] == 0)
        line[PriorAvg] = kind == LineKind::Bowler ? Fix(line[CurAvg]) : line[CurAvg];
    line[CurAvg] = applyAverageFloor(c, line[CurAvg], line[BookAvg]);
    if (kind == LineKind::Bowler)
        postBowlerHandicap(c, line);
    else
        postSubHandicap(c, line);
    // The comparison is with CurAvg as it was on entry, after the floor has been applied.
    return line[CurAvg] != before;
}

void enteringAverageAfterGames(const LeagueConstants& c, BowlerLine& line) {
    using enum BowlerLine::Element;
    // It fires only at exactly EnterAvgAfterGames, with pins and no book average, so each line
    // gets its value once.
    if (line[Games] == static_cast<float>(c.EnterAvgAfterGames()) && line[TotalPins] > 0 &&
        line[BookAvg] == 0) {
        const float quotient = line[TotalPins] / line[Games];
        line[BookAvg] = Fix(quotient);
    }
}

float entryAverage(std::span<const float> games, float series) {
    if (series == 0) return 0;
    int bowled = 0;
    for (float g : games)
        if (std::fabs(g) > 0) ++bowled;
    if (bowled == 0) return 0;
    const float quotient = series / static_cast<float>(bowled);
    return Fix(quotient);
}

} // namespace tolvane
