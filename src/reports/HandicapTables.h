#pragma once
// The two tables that hang on the wall of the bowling centre: the handicap every average gets
// (for a percentage and a base the secretary chooses) and the average every three-game series
// gives.

#include <optional>
#include <string>
#include <string_view>

#include "store/LeagueConstants.h"

namespace tolvane {

inline constexpr std::string_view HandicapSheetTitle = "Handicap Sheets";
inline constexpr std::string_view AverageSheetTitle = "Average Sheets";

// What the handicap window asks for.
struct HandicapTableOptions {
    float pct = 0.8f; // 0.80 for 80 %
    int base = 200;   // the handicap is taken from what the average lacks to reach it
    bool secondPage = false;
};

// The boxes of the handicap window as they open: the league's male figures when the league has a
// male percentage, else its female figures when it has a female percentage, else ".80" and "200".
struct HandicapTableBoxes {
    std::string pct;
    std::string base;
};
HandicapTableBoxes handicapTableBoxes(const LeagueConstants& c);

// The options the two boxes give: a percentage above 1 (80) is taken as hundredths (0.80); the
// base is rounded to a whole number. Text that is not a number reads as 0.
HandicapTableOptions handicapTableOptions(std::string_view pctText, std::string_view baseText,
                                          bool secondPage);

// The handicap table: averages 0..249 on the first page, 250..499 on the second when asked for,
// each page headed by the formula. The handicap of an average is the one the program applies to
// a bowler of that average (the same rule, in the same single precision); above the base it is
// negative. Pages are parted by `pageBreak`.
std::string PrintHandicapSheet(const HandicapTableOptions& options, std::string_view pageBreak);

// The average table: the whole part of a third of every series 200..699, on two pages parted by
// `pageBreak`.
std::string PrintAverageSheet(std::string_view pageBreak);

} // namespace tolvane
