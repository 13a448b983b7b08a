#pragma once
// Numeric helpers shared by every league computation and report. League figures are single
// precision and stay in float: 150 * 0.9f truncates to 135, which double arithmetic does not.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace tolvane {

// Truncation toward zero (the "whole part" of a number). Any float from a file is safe: one too
// large for a whole-number type is whole already and comes back unchanged, and the sum with +0
// keeps the result of a small negative number a plain 0, never -0.
inline float Fix(float v) {
    return std::trunc(v) + 0.0f;
}

// Rounds to the nearest whole number, halves to the even neighbour (how a number is stored into a
// 16-bit Integer field).
float roundHalfEven(float v);
std::int16_t toInteger(float v);

// The leading number of a text, else 0: blanks are skipped, a sign, digits, a decimal point and
// an exponent are taken as far as they form a number ("12abc" -> 12, "abc" -> 0).
double Val(std::string_view text);

// The number as text: up to seven significant digits, whole values without a point, no leading
// zero before the point (".5"), an exponent as "1E+07". No leading blank.
std::string numberDigits(float v);
// Appends numberDigits(v) to `out` (the writers of large files use it to avoid a string per
// number).
void appendNumberDigits(std::string& out, float v);

// The number as a report or file item: a leading blank for non-negative values, then numberDigits.
std::string numberText(float v);
void appendNumberText(std::string& out, float v);

// A report format pattern of '#' and '0' placeholders with an optional '.' ("###.0", "##0.000",
// "####.00"). '#' drops leading (and, after the point, trailing) zeros, '0' keeps them; the
// integer part is never cut short. Rounds halves away from zero on the seven-digit value.
std::string formatNumber(float v, std::string_view pattern);

// Right-justifies text in a field of the given width; a longer text spills left (is kept whole).
std::string rightJustify(std::string_view text, int width);
std::string leftJustify(std::string_view text, int width);

} // namespace tolvane
