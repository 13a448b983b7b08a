/*
 * Defines the award rules. A fixed table of preset rows is turned once into AwardRule values
 * numbered from 1 in table order. The league's special awards follow them, built from limits read
 * from the constants. awardRules joins the two lists, and awardRulesText writes one group's rules
 * as readable lines. Indexes are positions, so the specials start just past the presets and keep
 * their numbers whether or not each one is set.
 */
#include "awards/AwardRules.h"

namespace tolvane {

namespace {

// Short names for the table. Any as avgHigh means no upper average limit, which usesAverage and
// awardRulesText test for as AnyAverage.
constexpr int Any = AnyAverage;
constexpr int Up = NoScoreLimit;

// One preset row, which ruleOf copies into an AwardRule. A score from low to high and an average
// from avgLow to avgHigh; an avgLow of 0 sets no lower average limit.
struct Row {
    AwardGroup group;
    const char* title;
    AwardScore score;
    int low, high;
    int avgLow, avgHigh;
    int code;
};

using G = AwardGroup;
using S = AwardScore;

// The associations' rules in the order they print. The 298-299 game awards stop at 299: a perfect
// game earns the 300 award, not both. The adult bands that meet at a limit (a 225 game, a 700
// series) earn both awards, as the associations give them.
// clang-format off
const Row PresetRows[] = {
    {G::Men, "[Male 200 Game if Average is 140 or Less]", S::Game, 200, 225, 0, 140, 101},
    {G::Men, "[Male 225 Game if Average is 150 or Less]", S::Game, 225, 250, 0, 150, 104},
    {G::Men, "[Male 250 Game if Average is 170 or Less]", S::Game, 250, 999, 0, 170, 107},
    {G::Men, "[Male 600 Series if Average is 160 or Less]", S::Series, 600, 700, 0, 160, 110},
    {G::Men, "[Male 700 Series]", S::Series, 700, 999, 0, Any, 113},
    {G::Men, "[Male 100 Pins Over Average Game]", S::OverGame, 100, 999, 0, Any, 116},
    {G::Men, "[Male 150 Pins Over Average Series ]", S::OverSeries, 150, Up, 0, Any, 119},
    {G::Men, "[Male Triplicate]", S::Triplicate, 0, Up, 0, Any, 122},
    {G::Men, "[Male 298-299 Game]", S::Game, 298, 299, 0, Any, 125},
    {G::Men, "[Male 300 Game]", S::Game, 300, 999, 0, Any, 128},

    {G::Women, "[Female 75 Pins Over Avg. Game]", S::OverGame, 75, 99, 0, Any, 131},
    {G::Women, "[Female 100 Pins Over Avg. Game]", S::OverGame, 100, 999, 0, Any, 134},
    {G::Women, "[Female 125 Pins Over Avg. Series]", S::OverSeries, 125, Up, 0, Any, 137},
    {G::Women, "[Female Triplicate]", S::Triplicate, 0, Up, 0, Any, 140},
    {G::Women, "[Female 275-297 Game]", S::Game, 275, 297, 0, Any, 143},
    {G::Women, "[Female 400 Series (115 Avg. or Less)]", S::Series, 400, 500, 0, 115, 146},
    {G::Women, "[Female 500 Series (140 Avg. or Less)]", S::Series, 500, 600, 0, 140, 149},
    {G::Women, "[Female 600 Series (175 Avg. or Less)]", S::Series, 600, 700, 0, 175, 152},
    {G::Women, "[Female 700 Series]", S::Series, 700, 999, 0, Any, 155},
    {G::Women, "[Female 298-299 Game]", S::Game, 298, 299, 0, Any, 157},
    {G::Women, "[Female 300 Game]", S::Game, 300, 999, 0, Any, 160},
    {G::Women, "[Female 200 Game [150 Avg or Less]", S::Game, 200, 299, 0, 150, 162},

    // Youth game awards: the bands do not overlap, so a bowler earns at most one a week.
    {G::Youth, "[YABA 80 Game if Average is 50 or Less]", S::Game, 80, 99, 0, 50, 163},
    {G::Youth, "[YABA 100 Game if Average is 70 or Less]", S::Game, 100, 119, 0, 70, 166},
    {G::Youth, "[YABA 120 Game if Average is 90 or Less]", S::Game, 120, 139, 0, 90, 169},
    {G::Youth, "[YABA 140 Game if Average is 100 or Less]", S::Game, 140, 159, 0, 100, 172},
    {G::Youth, "[YABA 160 Game if Average is 120 or Less]", S::Game, 160, 179, 0, 120, 175},
    {G::Youth, "[YABA 180 Game if Average is 140 or Less]", S::Game, 180, 199, 0, 140, 178},
    {G::Youth, "[YABA 200 Game if Average is 160 or Less]", S::Game, 200, 219, 0, 160, 181},
    {G::Youth, "[YABA 220 Game if Average is 180 or Less]", S::Game, 220, 239, 0, 180, 184},
    {G::Youth, "[YABA 240 Game if Average is 200 or Less]", S::Game, 240, 259, 0, 200, 187},
    {G::Youth, "[YABA 260 Game if Average is 220 or More]", S::Game, 260, 279, 0, 220, 188},
    {G::Youth, "[YABA 280 Game if Average is 220 or Less]", S::Game, 280, 297, 0, Any, 190},
    {G::Youth, "[YABA 298-299 Game]", S::Game, 298, 299, 0, Any, 195},
    {G::Youth, "[YABA 300 Game]", S::Game, 300, 300, 0, Any, 197},

    {G::Youth, "[YABA 200 Series if Average is 50 or Less]", S::Series, 200, 249, 0, 50, 200},
    {G::Youth, "[YABA 250 Series if Average is 70 or Less]", S::Series, 250, 299, 51, 70, 203},
    {G::Youth, "[YABA 300 Series if Average is 90 or Less]", S::Series, 300, 349, 71, 90, 206},
    {G::Youth, "[YABA 350 Series if Average is 100 or Less]", S::Series, 350, 449, 91, 100, 209},
    {G::Youth, "[YABA 450 Series if Average is 120 or Less]", S::Series, 450, 499, 101, 120, 212},
    {G::Youth, "[YABA 500 Series if Average is 140 or Less]", S::Series, 500, 549, 121, 140, 215},
    {G::Youth, "[YABA 550 Series if Average is 160 or Less]", S::Series, 550, 599, 141, 160, 217},
    {G::Youth, "[YABA 600 Series if Average is 180 or Less]", S::Series, 600, 649, 161, 180, 220},
    {G::Youth, "[YABA 650 Series if Average is 200 or less]", S::Series, 650, 699, 0, 200, 223},
    {G::Youth, "[YABA 700 Series if average is 220 or more]", S::Series, 700, 749, 0, 220, 224},
    {G::Youth, "[YABA 750 Series if average is 220 or more]", S::Series, 750, 999, 0, Any, 225},
    {G::Youth, "[YABA Triplicate]", S::Triplicate, 0, Up, 0, Any, 226},
    {G::Youth, "[YABA 100 Pins Over Average]", S::OverGame, 100, 999, 0, Any, 229},

    {G::Senior, "[Senior 75 Pins Over Avg. Game]", S::OverGame, 75, 99, 0, Any, 231},
    {G::Senior, "[Senior 125 Pins Over Avg. Series]", S::OverSeries, 125, Up, 0, Any, 233},
};
// clang-format on

AwardRule ruleOf(const Row& r, int index) {
    AwardRule rule;
    rule.index = index;
    rule.group = r.group;
    rule.title = r.title;
    rule.score = r.score;
    rule.low = r.low;
    rule.high = r.high;
    rule.avgLow = r.avgLow;
    rule.avgHigh = r.avgHigh;
    // A rule uses the average when it bounds it on either side or judges pins over average. For
    // example, Male 700 Series (0, Any) does not, while Male 600 Series (avgHigh 160) does.
    rule.usesAverage = r.avgLow > 0 || r.avgHigh < AnyAverage || r.score == S::OverGame ||
                       r.score == S::OverSeries;
    rule.code = r.code;
    // The youth flag follows the group alone.
    rule.youth = r.group == G::Youth;
    return rule;
}

// A special award's title prefix. specialAwardRules appends the league's limit and " And Over) ]"
// to complete it.
struct SpecialRow {
    const char* prefix;
    AwardScore score;
    int code;
};

// Kept in the order of the limits specialAwardRules passes: high game, high series, over-average
// game, over-average series.
const SpecialRow MaleSpecials[] = {
    {"[Male High Game Special (", S::Game, 224},
    {"[Male High Series Special (", S::Series, 227},
    {"[Male Over Average Game Special (", S::OverGame, 229},
    {"[Male Over Average Series Special (", S::OverSeries, 231},
};
const SpecialRow FemaleSpecials[] = {
    {"[Female High Game Special (", S::Game, 234},
    {"[Female High Series Special (", S::Series, 237},
    {"[Female Over Average Game Special (", S::OverGame, 240},
    {"[Female Over Average Series Special (", S::OverSeries, 243},
};

// Wording for awardRulesText. The return after the switch covers a value outside the enum.
const char* scoreWord(AwardScore s) {
    switch (s) {
    case S::Game:
        return "game";
    case S::Series:
        return "series";
    case S::OverGame:
        return "pins over average in a game";
    case S::OverSeries:
        return "pins over average in a series";
    case S::Triplicate:
        return "three equal games";
    }
    return "";
}

} // namespace

const std::vector<AwardRule>& presetAwardRules() {
    // Built once on the first call. ++index numbers the first row 1, so the last preset's index
    // equals the row count.
    static const std::vector<AwardRule> rules = [] {
        std::vector<AwardRule> v;
        int index = 0;
        for (const Row& r : PresetRows)
            v.push_back(ruleOf(r, ++index));
        return v;
    }();
    return rules;
}

std::vector<AwardRule> specialAwardRules(const LeagueConstants& c) {
    std::vector<AwardRule> rules;
    // Starts at the preset count, so the first male special takes the index after the last preset.
    int index = static_cast<int>(presetAwardRules().size());
    auto add = [&](const SpecialRow(&rows)[4], AwardGroup group, const int(&limits)[4]) {
        for (int i = 0; i < 4; ++i) {
            ++index; // each special keeps its place whether or not it is in use
            // A limit of 0 or less turns that special off, but its index is still used up. With
            // the 50 preset rows, male high game is always rule 51 and female over-average series
            // is always rule 58.
            if (limits[i] <= 0) continue;
            AwardRule rule;
            rule.index = index;
            rule.group = group;
            // For example, a limit of 250 gives "[Male High Game Special (250 And Over) ]".
            rule.title = std::string(rows[i].prefix) + std::to_string(limits[i]) + " And Over) ]";
            rule.score = rows[i].score;
            // Only low is set; high and the average range keep AwardRule's defaults.
            rule.low = limits[i];
            rule.usesAverage = rows[i].score == S::OverGame || rows[i].score == S::OverSeries;
            rule.code = rows[i].code;
            rules.push_back(rule);
        }
    };
    add(MaleSpecials, G::MaleSpecial,
        {c.SpecMaleHiGame(), c.SpecMaleHiSeries(), c.SpecMaleOverAvgGame(),
         c.SpecMaleOverAvgSeries()});
    add(FemaleSpecials, G::FemaleSpecial,
        {c.SpecFemaleHiGame(), c.SpecFemaleHiSeries(), c.SpecFemaleOverAvgGame(),
         c.SpecFemaleOverAvgSeries()});
    return rules;
}

std::vector<AwardRule> awardRules(const LeagueConstants& c) {
    // Presets first, then only the specials in use, so once a special is skipped a rule's position
    // no longer tells its index; r.index must be read.
    std::vector<AwardRule> rules = presetAwardRules();
    for (AwardRule& r : specialAwardRules(c))
        rules.push_back(std::move(r));
    return rules;
}

std::string awardRulesText(AwardGroup group, const LeagueConstants& c) {
    std::string text;
    for (const AwardRule& r : awardRules(c)) {
        if (r.group != group) continue;
        text += r.title + "  ";
        // Triplicate prints fixed words and no score range.
        if (r.score == S::Triplicate) {
            text += "three equal games";
        } else {
            text += scoreWord(r.score);
            text += " " + std::to_string(r.low);
            // A high of 999 or more reads " and over", so Male 700 Series prints "series 700 and
            // over" and Male 600 Series prints "series 600 to 700".
            text += r.high >= 999 ? " and over" : " to " + std::to_string(r.high);
        }
        // For example, YABA 250 Series (51, 70) adds ", average 51 to 70", while Male 200 Game (0,
        // 140) adds ", average 140 or less".
        if (r.avgLow > 0 || r.avgHigh < AnyAverage) {
            text += ", average ";
            text += r.avgLow > 0 ? std::to_string(r.avgLow) + " to " + std::to_string(r.avgHigh)
                                 : std::to_string(r.avgHigh) + " or less";
        }
        // Each rule ends with a bare "\n".
        text += "\n";
    }
    return text;
}

} // namespace tolvane
