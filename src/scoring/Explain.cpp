/*
 * These functions build readable explanations of posted figures. Each one recomputes its value
 * with the functions that post it (postingAverage, bowlerHandicap, postSubHandicap, blindScore,
 * the team handicap methods and pairWeekPoints). It returns that result with a sentence naming the
 * inputs and the rule that applied. The branches follow the calculation's own cases so that the
 * wording matches the result. explainBowler and explainPostedWeekPoints combine several
 * explanations, and explanationText joins them one per line under a heading.
 */
#include "scoring/Explain.h"

#include <algorithm>
#include <cmath>

#include "scoring/BlindVacancy.h"
#include "scoring/Handicap.h"
#include "scoring/TeamHandicap.h"
#include "store/Numbers.h"

namespace tolvane {

namespace {

// A number as people write it: "0.5" rather than ".5".
std::string num(float v) {
    // numberDigits gives the bare digits, and the two prefix tests below add the missing zero.
    std::string t = numberDigits(v);
    // rfind at position 0 tests for a prefix, so ".5" becomes "0.5" and "-.5" becomes "-0.5".
    if (t.rfind('.', 0) == 0) t.insert(0, "0");
    if (t.rfind("-.", 0) == 0) t.insert(1, "0");
    return t;
}

std::string percent(float pct) {
    // pct is a fraction, so 0.9 reads as "90 %".
    return num(pct * 100.0f) + " %";
}

std::string sexWord(int sexCode) {
    return sexCode % 2 != 0 ? "men" : "women";
}

// Any value other than 1, 2 or 3 is worded as whole pins, like the default case of postingAverage.
const char* decimalsRule(int avgDecimals) {
    switch (avgDecimals) {
    case 1:
        return "to one decimal";
    case 2:
        return "to two decimals";
    case 3:
        return "the whole average plus the pins left over as hundredths";
    default:
        return "cut to whole pins";
    }
}

} // namespace

Explanation explainAverage(const LeagueConstants& c, const BowlerLine& line) {
    using enum BowlerLine::Element;
    Explanation e;
    // A kept average returns before any pin arithmetic is done.
    if (line[AvgMode] == 2) {
        e.result = line[CurAvg];
        e.text = "average " + num(e.result) + " is kept as entered (set to keep)";
        return e;
    }
    if (line[Games] == 0) {
        e.result = line[CurAvg];
        e.text = "average " + num(e.result) + " is the entering average: no games bowled yet";
        return e;
    }
    // The average is computed and floored exactly as posting does, and the floor is mentioned only
    // when it changed the result.
    const float posted = postingAverage(line[TotalPins], line[Games], c.AvgDecimals());
    e.result = applyAverageFloor(c, posted, line[BookAvg]);
    e.text = "average " + num(posted) + " = " + num(line[TotalPins]) + " pins / " +
             num(line[Games]) + " games, " + decimalsRule(c.AvgDecimals());
    if (e.result != posted)
        e.text += "; raised to " + num(e.result) + ", no more than " +
                  std::to_string(c.AvgFloorPins()) + " pins below the entering average " +
                  num(line[BookAvg]);
    return e;
}

Explanation explainHandicap(const LeagueConstants& c, float average, int sexCode) {
    Explanation e;
    // The result always comes from bowlerHandicap; the branches below only choose the wording.
    e.result = bowlerHandicap(c, average, sexCode);
    if (average == 0) {
        e.text = "handicap 0: no average yet";
        return e;
    }
    const HandicapRule rule = handicapRule(c, sexCode);
    const float whole = Fix(average);
    // With base 220, average 180.6 and 90 %, the whole part is 180, the difference 40 and byRule
    // 36.
    const float difference = static_cast<float>(rule.base) - whole;
    const float byRule = Fix(rule.pct * difference);
    e.text = "handicap " + num(e.result) + " = " + percent(rule.pct) + " of (" +
             std::to_string(rule.base) + " - " + num(whole) + "), cut to whole pins";
    // A MinBowlerHdcp of -99 is worded as no minimum, and an average above the base is then
    // described as the whole difference.
    if (c.MinBowlerHdcp() == -99 && difference < 0) {
        e.text = "handicap " + num(e.result) + " = " + std::to_string(rule.base) + " - " +
                 num(whole) + ": an average above the base gives the whole difference";
    } else if (c.MinBowlerHdcp() != -99 && whole == 0) {
        e.text = "handicap 0: an average below one pin";
    } else if (c.MinBowlerHdcp() != -99 && byRule < static_cast<float>(c.MinBowlerHdcp())) {
        e.text += " (" + num(byRule) + "), raised to the league's minimum " +
                  num(static_cast<float>(c.MinBowlerHdcp()));
    }
    // The maximum is named only when it produced the result, not when the rule or the minimum
    // already gave that figure.
    if (e.result == static_cast<float>(maxHandicap(c, sexCode)) && e.result != byRule &&
        !(c.MinBowlerHdcp() != -99 && byRule < static_cast<float>(c.MinBowlerHdcp())))
        e.text += ", held to the league's maximum " + std::to_string(maxHandicap(c, sexCode)) +
                  " for " + sexWord(sexCode);
    return e;
}

Explanation explainSubHandicap(const LeagueConstants& c, const BowlerLine& line) {
    using enum BowlerLine::Element;
    // A copy is posted so that the caller's line stays unchanged.
    BowlerLine copy = line;
    postSubHandicap(c, copy);
    Explanation e;
    e.result = copy[CurHcp];
    const int sex = static_cast<int>(line[SexCode]);
    if (line[CurAvg] == 0) {
        e.text = "sub's handicap " + num(e.result) + ": no average yet";
        return e;
    }
    const HandicapRule rule = handicapRule(c, sex);
    e.text = "sub's handicap " + num(e.result) + " from " + percent(rule.pct) + " of (" +
             std::to_string(rule.base) + " - " + num(Fix(line[CurAvg])) + "), cut to whole pins";
    // The sub's limits are listed as rules whether or not they applied.
    if (c.MinBowlerHdcp() != -99) e.text += ", at least " + std::to_string(c.MinBowlerHdcp());
    e.text += ", at most " + std::to_string(maxHandicap(c, sex)) + " for " + sexWord(sex);
    return e;
}

Explanation explainBlindScore(const LeagueConstants& c, float average, int sexCode) {
    Explanation e;
    e.result = blindScore(c, average, sexCode);
    const float whole = Fix(average);
    // The thresholds are the same as in blindScore, so the sentence follows the branch that
    // produced the score.
    const float d = sexCode % 2 != 0 ? c.BlindMalePins() : c.BlindFemalePins();
    if (d >= 0.01f && d <= 0.49f)
        e.text = "blind score " + num(e.result) + " = " + num(whole) + " - " + percent(d) + " of " +
                 num(whole) + ", cut to whole pins";
    else if (d >= 0.5f && d <= 1.0f)
        e.text = "blind score " + num(e.result) + " = " + percent(d) + " of " + num(whole) +
                 ", cut to whole pins";
    else
        e.text = "blind score " + num(e.result) + " = " + num(whole) + " - " + num(d) + " pins";
    e.text += " (counts for the team, not for the bowler)";
    return e;
}

Explanation explainTeamHandicap(const LeagueConstants& c, std::span<const float> sums,
                                float opponentSum, float scratchSeries) {
    Explanation e;
    float sum = 0;
    std::string terms;
    for (float s : sums) {
        sum += s;
        terms += (terms.empty() ? "" : " + ") + num(s);
    }
    // With no bowler sums the text still shows a term, "0".
    if (terms.empty()) terms = "0";
    // Said only where the league's maximum is what held the handicap.
    auto maximum = [&c](float result, float byRule) -> std::string {
        // The maximum is named only when the figure before it was higher, and the callers pass 1e9
        // where that figure is not at hand.
        if (c.MaxTeamHdcp() > 0 && result == static_cast<float>(c.MaxTeamHdcp()) && byRule > result)
            return ", held to the league's maximum " + std::to_string(c.MaxTeamHdcp());
        return {};
    };
    switch (c.teamHdcpMethodRead()) {
    case 2:
        e.result = teamHandicapMethod2(c, sum);
        e.text = "team handicap " + num(e.result) + " = the bowlers' handicaps " + terms + " = " +
                 num(sum) + maximum(e.result, sum);
        return e;
    case 3: {
        // Method 3 gives no value for a team that has not bowled, so the result stays 0 and the
        // text says the team keeps its handicap.
        const std::optional<float> h = teamHandicapMethod3(c, sum, scratchSeries);
        if (!h) {
            e.text = "team handicap: the team has not bowled, it keeps what it had";
            return e;
        }
        e.result = *h;
        e.text = "team handicap " + num(e.result) + " = " + percent(c.TeamHdcpPct()) + " of (" +
                 std::to_string(c.TeamHdcpBase()) + " - the average sum " + terms + " = " +
                 num(sum) + "), cut to whole pins";
        const int threshold = c.fullHdcpAbovePinsRead();
        // A threshold of 999 adds no clause about full-value pins.
        if (threshold != 999 && sum > static_cast<float>(threshold))
            e.text += "; the " + num(sum - static_cast<float>(threshold)) + " pins above " +
                      std::to_string(threshold) + " count in full";
        if (c.MinTeamHdcp() != 0 && e.result == static_cast<float>(c.MinTeamHdcp()))
            e.text += ", at least the league's minimum " + std::to_string(c.MinTeamHdcp());
        // No figure before the maximum is at hand here, so with 1e9 any result equal to the
        // maximum is described as held by it.
        e.text += maximum(e.result, 1e9f);
        return e;
    }
    case 4: {
        const auto [mine, theirs] = teamHandicapMethod4(c, sum, opponentSum);
        e.result = mine;
        // A zero under method 4 means this side's average sum is not below the opponent's.
        if (mine == 0) {
            e.text = "team handicap 0: the average sum " + num(sum) +
                     " is not below the opponent's " + num(opponentSum);
            (void)theirs;
            return e;
        }
        e.text = "team handicap " + num(e.result) + " = " + percent(c.TeamHdcpPct()) +
                 " of the difference (" + num(opponentSum) + " - " + num(sum) +
                 "), cut to whole pins" + maximum(e.result, 1e9f);
        return e;
    }
    default:
        e.text = "team handicap 0: a scratch league";
        return e;
    }
}

Explanation explainWeekPoints(const LeagueConstants& c, const PairWeekPoints& w, int side) {
    Explanation e;
    std::string parts;
    for (const PointsStep& step : w.steps) {
        const PairPoints& p = step.points;
        // Side 0 is the pair's top team and reads the left figures; side 1 is the bottom team and
        // reads the right ones.
        const float mine = side == 0 ? p.leftWon : p.rightWon;
        const float theirs = side == 0 ? p.rightWon : p.leftWon;
        e.result += mine;
        std::string part = step.what;
        // Only compared steps show their two figures, this side's first.
        if (step.compared) {
            const float a = side == 0 ? step.top : step.bottom;
            const float b = side == 0 ? step.bottom : step.top;
            part += " " + num(a) + " v " + num(b);
        }
        part += ": " + num(mine);
        // A compared step where both sides won points is worded as a tie.
        if (step.compared && mine > 0 && theirs > 0) part += " (a tie, shared)";
        parts += (parts.empty() ? "" : "; ") + part;
    }
    // Under the field system the points come from ranking against the whole league, so the pair
    // steps are added only as extras.
    if (w.fieldSystem) {
        e.text = "points of the week: each game";
        e.text += c.FieldIncludesSeries() == 1 ? " and the series are" : " is";
        e.text += " ranked against every team of the league, " +
                  std::to_string(c.FieldTopPoints()) + " points for the best, " +
                  std::to_string(c.FieldPointStep()) + " fewer each place below, shared on a tie";
        if (!parts.empty()) e.text += "; besides, " + parts;
        return e;
    }
    e.text = "points of the week " + num(e.result) + " = " + parts;
    // When the vacant team is in the pair, a note on how its games are decided is added.
    if (w.vacantSide >= 0)
        e.text += "; against the league's vacant team the scratch games decide, and the vacant "
                  "team takes a game only with more pins";
    // When ScratchAndHdcpPoints is 1, points are awarded twice, once for handicap results and once
    // for scratch.
    if (c.ScratchAndHdcpPoints() == 1)
        e.text += " (handicap results first, then the scratch results, " +
                  std::to_string(c.PointsPerGame()) + " a game and " +
                  std::to_string(c.PointsPerSeries()) + " the series each way)";
    else
        e.text += " (" + std::to_string(c.PointsPerGame()) + " a game, " +
                  std::to_string(c.PointsPerSeries()) + " the series, " +
                  (c.teamHdcpMethodRead() == 1 ? "scratch" : "with handicap") + ")";
    return e;
}

std::vector<Explanation> explainPostedWeekPoints(const League& league, int team, int opponent,
                                                 bool top) {
    // Team numbers outside 1..teamCount give no explanation at all.
    if (team < 1 || team > league.teamCount() || opponent < 1 || opponent > league.teamCount())
        return {};
    const LeagueConstants& c = league.constants;
    const TeamLine& mine = league.Teams[static_cast<std::size_t>(team)];
    const TeamLine& theirs = league.Teams[static_cast<std::size_t>(opponent)];
    const int topTeam = top ? team : opponent, bottomTeam = top ? opponent : team;
    const int vacant = c.VacantTeamNo();
    // vacantSide is 0 when the top team is the vacant team, 1 when the bottom team is, and -1
    // otherwise or when the league has none.
    const int vacantSide = vacant <= 0 ? -1 : topTeam == vacant ? 0 : bottomTeam == vacant ? 1 : -1;
    const float posted = mine[TeamLine::WonToday];
    // When the vacant team adds no won-lost, only the posted figure is reported, because its games
    // are cleared once the week is posted.
    if (vacantSide >= 0 && c.VacantTeamAddsWonLost() == 0)
        return {{"points of the week " + numberDigits(posted) +
                     ": against the league's vacant team, whose games are cleared once the week "
                     "is posted",
                 posted}};
    // The figures are always passed top team first, which is why side 0 in explainWeekPoints is
    // the top team.
    const PairWeekFigures f = top ? postedWeekFigures(c, mine, theirs, vacantSide)
                                  : postedWeekFigures(c, theirs, mine, vacantSide);
    std::vector<Explanation> out{explainWeekPoints(c, pairWeekPoints(c, f), top ? 0 : 1)};
    // A frozen season books no points of the week, so there is no posted figure to compare.
    if (c.FreezeSeasonWonLost() == 0 && posted != out.front().result) {
        std::string why =
            c.FieldSystem() == 1 ? "the field's points" : "won marks or won-lost set by hand";
        if (c.MatchPointSystem() == 1 || c.MaleHiGameBonus() + c.FemaleHiGameBonus() > 0)
            why += ", or the bowlers' match points and high game bonus (not kept by pair)";
        out.push_back({"posted " + numberDigits(posted) + ": the rest is " + why, posted});
    }
    return out;
}

std::vector<Explanation> explainBowler(const LeagueConstants& c, const BowlerLine& line,
                                       LineKind kind) {
    using enum BowlerLine::Element;
    std::vector<Explanation> out;
    out.push_back(explainAverage(c, line));
    // Subs and regular bowlers are explained by their different handicap rules.
    if (kind == LineKind::Sub)
        out.push_back(explainSubHandicap(c, line));
    else
        out.push_back(explainHandicap(c, line[CurAvg], static_cast<int>(line[SexCode])));
    return out;
}

std::string explanationText(const std::string& heading, const std::vector<Explanation>& lines) {
    std::string text = heading;
    for (const Explanation& e : lines)
        text += "\n" + e.text;
    return text;
}

} // namespace tolvane
