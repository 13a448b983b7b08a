/*
 * Builds a pair's points as a list of steps, each deciding one result and booking it through
 * awardPoints. It also derives the figures of an already posted pair so they can go through the
 * same steps. decideResult settles each comparison and pairWeekPoints orders the steps.
 * PairWeekPoints::sum adds them up, split by whether they are paid on top of the won-lost typed by
 * hand.
 */
#include "scoring/WeekPoints.h"

#include <algorithm>
#include <cmath>

namespace tolvane {

PairPoints& PairPoints::operator+=(const PairPoints& o) {
    leftWon += o.leftWon;
    leftLost += o.leftLost;
    rightWon += o.rightWon;
    rightLost += o.rightLost;
    return *this;
}

void awardPoints(PairPoints& p, bool top, bool bottom, float points) {
    // On a tie worth 2 points, each side books 1 won and 1 lost. With neither side marked, nothing
    // is booked.
    if (top && bottom) {
        p.leftWon += points / 2;
        p.leftLost += points / 2;
        p.rightWon += points / 2;
        p.rightLost += points / 2;
    } else if (top) {
        p.leftWon += points;
        p.rightLost += points;
    } else if (bottom) {
        p.rightWon += points;
        p.leftLost += points;
    }
}

std::pair<bool, bool> decideResult(float top, float bottom, bool decided, int vacantSide) {
    if (!decided) return {false, false};
    if (vacantSide == 0 || vacantSide == 1) {
        const float vacant = vacantSide == 0 ? top : bottom;
        const float real = vacantSide == 0 ? bottom : top;
        // The vacant team needs a strictly higher figure, so on equal figures the real team takes
        // it. Example: vacant top 150, bottom 150 gives {false, true}.
        const bool vacantTakes = vacant > real;
        return {vacantTakes == (vacantSide == 0), vacantTakes != (vacantSide == 0)};
    }
    // Without a vacant team, equal figures mark both sides, and awardPoints splits the points in
    // half.
    return {top >= bottom, bottom >= top};
}

PairPoints PairWeekPoints::sum(bool paidOnTop) const {
    PairPoints p;
    for (const PointsStep& s : steps)
        if (s.paidOnTop == paidOnTop) p += s.points;
    return p;
}

namespace {

std::string gameName(int g) {
    return "game " + std::to_string(g + 1);
}

float handicapGame(const TeamWeekFigures& t, int g) {
    return t.games[static_cast<std::size_t>(g)] + t.hcps[static_cast<std::size_t>(g)];
}

// The margin bonus: whole multiples of MarginBonusPins a team is ahead by in a game, at most 3.
PointsStep marginBonus(const LeagueConstants& c, const PairWeekFigures& f) {
    PointsStep step;
    step.what = "margin bonus (a point for every " + std::to_string(c.MarginBonusPins()) +
                " pins ahead in a game, at most 3 a game)";
    for (int g = 0; g < f.games; ++g) {
        const float b = handicapGame(f.teams[0], g);
        const float a = handicapGame(f.teams[1], g);
        // Example with MarginBonusPins 25: ahead by 80 gives trunc(3.2) = 3, and ahead by 110
        // gives 4, held to 3. The games are compared on scratch plus handicap.
        const float n = std::min(3.0f, std::trunc(std::fabs(b - a) / float(c.MarginBonusPins())));
        (b > a ? step.points.leftWon : step.points.rightWon) += b == a ? 0.0f : n;
    }
    return step;
}

} // namespace

PairWeekPoints pairWeekPoints(const LeagueConstants& c, const PairWeekFigures& f) {
    PairWeekPoints out;
    out.vacantSide = f.vacantSide;
    // Requiring more than 24 pins also keeps the division in marginBonus away from zero.
    const bool margin = c.MarginBonusPoints() > 0 && c.MarginBonusPins() > 24;
    // In the field system no game or series result is decided by pair here, so the margin bonus is
    // the only possible step.
    if (c.FieldSystem() == 1) {
        out.fieldSystem = true;
        if (margin) out.steps.push_back(marginBonus(c, f));
        return out;
    }
    const std::array<TeamWeekFigures, 2>& t = f.teams;
    const float perGame = static_cast<float>(c.PointsPerGame());
    const float perSeries = static_cast<float>(c.PointsPerSeries());
    auto result = [&out](std::string what, float top, float bottom, std::pair<bool, bool> who,
                         float points, bool onTop) {
        // compared is true, so the two figures go with the step; onTop sets whether the step
        // counts before or after the hand-typed won-lost.
        PointsStep step{std::move(what), true, top, bottom, {}, onTop};
        awardPoints(step.points, who.first, who.second, points);
        out.steps.push_back(std::move(step));
    };
    std::array<float, 2> series{};
    for (int g = 0; g < f.games; ++g) {
        const auto gi = static_cast<std::size_t>(g);
        for (std::size_t s = 0; s < 2; ++s)
            series[s] += handicapGame(t[s], g);
        result(gameName(g), handicapGame(t[0], g), handicapGame(t[1], g),
               {t[0].marked[gi], t[1].marked[gi]}, perGame, false);
    }
    result("series", series[0], series[1], {t[0].marked[6], t[1].marked[6]}, perSeries, false);
    if (c.MatchPointSystem() == 1)
        out.steps.push_back({"match points of the head-to-head rows", false, 0, 0, f.match, false});
    if (c.TeamHiGameBonus() > 0) {
        // Starts far below any game, so the first game always becomes the best. Equal bests mark
        // both sides, which splits the bonus.
        std::array<float, 2> best{-1e9f, -1e9f};
        for (std::size_t s = 0; s < 2; ++s)
            for (int g = 0; g < f.games; ++g)
                best[s] = std::max(best[s], handicapGame(t[s], g));
        result("team high game bonus", best[0], best[1], {best[0] >= best[1], best[1] >= best[0]},
               static_cast<float>(c.TeamHiGameBonus()), false);
    }
    if (margin) out.steps.push_back(marginBonus(c, f));
    // The scratch steps use the ready-made results in f.scratch and are all paid on top.
    if (c.ScratchAndHdcpPoints() == 1) {
        std::array<float, 2> scratchSeries{};
        for (int g = 0; g < f.games; ++g) {
            const auto gi = static_cast<std::size_t>(g);
            scratchSeries[0] += t[0].games[gi];
            scratchSeries[1] += t[1].games[gi];
            result("scratch " + gameName(g), t[0].games[gi], t[1].games[gi], f.scratch[gi], perGame,
                   true);
        }
        result("scratch series", scratchSeries[0], scratchSeries[1], f.scratch[6], perSeries, true);
    }
    if (c.MaleHiGameBonus() + c.FemaleHiGameBonus() > 0) {
        // Only won is booked, each side getting its own bowlers' bonus. The figures of a posted
        // week leave indBonus at 0, so there this step adds nothing.
        PointsStep step{"individual high game bonus", false, 0, 0, {}, true};
        step.points.leftWon = t[0].indBonus;
        step.points.rightWon = t[1].indBonus;
        out.steps.push_back(step);
    }
    return out;
}

PairWeekFigures postedWeekFigures(const LeagueConstants& c, const TeamLine& topLine,
                                  const TeamLine& bottomLine, int vacantSide) {
    PairWeekFigures f;
    // At least one game here, whereas the handicap code allows 0.
    f.games = std::clamp<int>(c.GamesPerSession(), 1, 6);
    // Posted lines do not keep the head-to-head rows, so match and indBonus stay at zero.
    f.rowsKnown = false;
    f.vacantSide = vacantSide;
    for (int g = 0; g < f.games; ++g) {
        const auto gi = static_cast<std::size_t>(g);
        f.teams[0].games[gi] = topLine[TeamLine::Game1 + g];
        f.teams[0].hcps[gi] = topLine[TeamLine::Hcp1 + g];
        f.teams[1].games[gi] = bottomLine[TeamLine::Game1 + g];
        f.teams[1].hcps[gi] = bottomLine[TeamLine::Hcp1 + g];
    }
    const std::array<float, 6>& topGames = f.teams[0].games;
    const std::array<float, 6>& bottomGames = f.teams[1].games;
    std::array<float, 2> scratchSeries{}, deciding{};
    const bool vacant = vacantSide == 0 || vacantSide == 1;
    for (int g = 0; g < f.games; ++g)
        for (std::size_t s = 0; s < 2; ++s) {
            scratchSeries[s] += f.teams[s].games[static_cast<std::size_t>(g)];
            deciding[s] += handicapGame(f.teams[s], g);
        }
    // The won marks, as score entry sets them: against the vacant team on the scratch games once
    // either team has pins, otherwise on the deciding figures once both teams have pins.
    const bool both = scratchSeries[0] > 0 && scratchSeries[1] > 0;
    for (int g = 0; g < f.games; ++g) {
        const auto gi = static_cast<std::size_t>(g);
        // Against a vacant team the scratch games are compared by absolute value, so a negative
        // game counts by its size.
        const auto [top, bottom] =
            vacant ? decideResult(std::fabs(topGames[gi]), std::fabs(bottomGames[gi]),
                                  scratchSeries[0] + scratchSeries[1] > 0, vacantSide)
                   : decideResult(handicapGame(f.teams[0], g), handicapGame(f.teams[1], g), both);
        f.teams[0].marked[gi] = top;
        f.teams[1].marked[gi] = bottom;
        // Scratch results need only one team with a nonzero series and never treat either side as
        // vacant.
        f.scratch[gi] = decideResult(topGames[gi], bottomGames[gi],
                                     scratchSeries[0] != 0 || scratchSeries[1] != 0);
    }
    // With no series points, marked[6] stays false for both teams and f.scratch[6] stays {false,
    // false}.
    if (c.PointsPerSeries() > 0) {
        const auto [top, bottom] =
            vacant ? decideResult(scratchSeries[0], scratchSeries[1],
                                  scratchSeries[0] + scratchSeries[1] > 0, vacantSide)
                   : decideResult(deciding[0], deciding[1], both);
        f.teams[0].marked[6] = top;
        f.teams[1].marked[6] = bottom;
        f.scratch[6] = decideResult(scratchSeries[0], scratchSeries[1],
                                    scratchSeries[0] != 0 || scratchSeries[1] != 0);
    }
    return f;
}

} // namespace tolvane
