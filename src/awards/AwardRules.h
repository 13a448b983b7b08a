#pragma once
// The award rules of the bowling associations as data: for men, women, youth bowlers and seniors,
// and the league's own special awards. Each rule names the score it measures, the bounds that
// score must lie between, the bounds of the bowler's average and the heading it prints under.
//
// Every rule has an index of its own, which orders the report: the associations' award codes are
// kept for the award lines, but several of them are shared between rules (the youth codes 224,
// 225, 229 and 231 are also special or senior codes), so the codes cannot keep the awards apart.

#include <string>
#include <vector>

#include "store/LeagueConstants.h"

namespace tolvane {

// What a rule measures in a bowler's week.
enum class AwardScore {
    Game,       // the highest game of the session
    Series,     // games 1, 2 and 3
    OverGame,   // the highest game less the average
    OverSeries, // the series less three times the average
    Triplicate, // games 1, 2 and 3 alike (or 2, 3 and 4 in a four-game league)
};

// Which bowlers a rule is for; the league's settings switch each group on or off.
enum class AwardGroup { Men, Women, Youth, Senior, MaleSpecial, FemaleSpecial };

// Bounds that stand for "no bound".
inline constexpr int NoScoreLimit = 9999;
inline constexpr int AnyAverage = 999;

struct AwardRule {
    int index = 0; // unique; the report prints the rules in this order
    AwardGroup group = AwardGroup::Men;
    std::string title; // the heading, exactly as printed
    AwardScore score = AwardScore::Game;
    int low = 0, high = NoScoreLimit;     // bounds of the measured score, both inclusive
    int avgLow = 0, avgHigh = AnyAverage; // bounds of the average, both inclusive
    // The rule needs an average: a bowler whose average is 0 cannot earn it. True for every rule
    // with an average bound and every over-average rule.
    bool usesAverage = false;
    int code = 0; // the association's award code, printed at the end of the award line
    // The games above which the bowler is judged on the average of this season rather than the
    // book average: 21 for adults; the youth rules take the league's setting.
    bool youth = false;
};

// The fixed rules of the associations, in report order.
const std::vector<AwardRule>& presetAwardRules();

// The league's special awards: one rule for each threshold above 0, titled with its threshold
// ("[Male High Game Special (250 And Over) ]").
std::vector<AwardRule> specialAwardRules(const LeagueConstants& c);

// The preset rules followed by the league's special ones.
std::vector<AwardRule> awardRules(const LeagueConstants& c);

// The rules of a group as text, one line a rule, for the Earned Awards window's tabs.
std::string awardRulesText(AwardGroup group, const LeagueConstants& c);

} // namespace tolvane
