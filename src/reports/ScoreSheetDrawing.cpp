/*
 * Lays out score sheets of kinds 5 and 6 as drawn pages rather than text. DrawScoreSheets walks
 * the teams two places at a time and adds one DrawnPage for each pair that is not skipped. It
 * hands each half of the page to a Painter whose top is 0 or HalfPage, so every layout position is
 * measured within its own half. cardTeam draws the whole card (bands, a table whose rows shrink to
 * fit, and a POINTS WON box), while formATeam only sets text into the fields of a printed form.
 * Both read every figure and option through the shared ScoreSheetFacts.
 */
#include "reports/ScoreSheetDrawing.h"

#include <algorithm>
#include <array>

#include "reports/RecapCommon.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// The lower team's Painter starts here, and the card's row height is fitted so that its table and
// bottom space end above this line.
constexpr double HalfPage = LetterHeightMm / 2;

std::string figure(float v) {
    return numberDigits(v);
}

// A second lane of 0 means there is none: lanesText(7, 0) gives "7" and lanesText(7, 8) gives "7 -
// 8".
std::string lanesText(int first, int second) {
    if (second == 0) return std::to_string(first);
    return std::to_string(first) + " - " + std::to_string(second);
}

// Collects rules and texts for one page, adding the half page's top to every y so that callers can
// work in their own half.
class Painter {
public:
    explicit Painter(DrawnPage& page, double top) : m_page(page), m_top(top) {}

    void rule(double x1, double y1, double x2, double y2, double width) {
        m_page.rules.push_back({x1, m_top + y1, x2, m_top + y2, width});
    }
    // Each side is a separate rule (top, right, bottom, left), so two boxes that share an edge
    // draw that edge twice.
    void box(double x1, double y1, double x2, double y2, double width) {
        rule(x1, y1, x2, y1, width);
        rule(x2, y1, x2, y2, width);
        rule(x2, y2, x1, y2, width);
        rule(x1, y2, x1, y1, width);
    }
    void text(double x, double y, std::string text, double points, bool bold,
              TextAnchor anchor = TextAnchor::Left) {
        // An empty string adds no text item, so a blanked value leaves nothing on the page.
        if (text.empty()) return;
        m_page.texts.push_back({x, m_top + y, std::move(text), points, bold, anchor});
    }

private:
    DrawnPage& m_page;
    double m_top;
};

// ------------------------------------------------------------------------ the card (kind 6)

// A cell of a band: the caption in its upper-left corner, the value on its lower line.
void bandCell(Painter& p, const CardLayout& L, double x1, double x2, double y,
              std::string_view caption, std::string_view value) {
    // The caption and value baselines are fixed offsets from the cell's top, and the value is
    // fitted to the cell width less 5 mm of margin.
    p.text(x1 + 1.2, y + 3.0, std::string(caption), L.captionPoints, true);
    p.text(x1 + 2.5, y + L.bandHeight - 2.2, fitToWidth(value, L.valuePoints, false, x2 - x1 - 5),
           L.valuePoints, false);
}

// place is the team's position in the coming week's order and partnerPlace is the other place of
// its pair; for the odd team out the partner lies past the last team.
void cardTeam(Painter& p, const ScoreSheetFacts& x, int place, int partnerPlace) {
    const CardLayout& L = CardStockLayout;
    const int t = x.team(place);
    const double width = L.right - L.left;
    double y = L.top;

    // The band of the league, the date, the week and the pair's lanes.
    const double dateX = L.left + L.leagueWidth, weekX = dateX + L.dateWidth,
                 lanesX = weekX + L.weekWidth;
    p.box(L.left, y, L.right, y + L.bandHeight, L.frameRule);
    for (double cx : {dateX, weekX, lanesX})
        p.rule(cx, y, cx, y + L.bandHeight, L.rule);
    bandCell(p, L, L.left, dateX, y, "LEAGUE", TrimName(x.c.LeagueName()));
    bandCell(p, L, dateX, weekX, y, "DATE", x.date);
    bandCell(p, L, weekX, lanesX, y, "WEEK", std::to_string(x.in.coming.weekNo));
    // The lower place's lane always comes first, so both halves of a pair show the same text, such
    // as "3 - 4". A partner past the last team gives only one lane.
    const int first = std::min(place, partnerPlace), second = std::max(place, partnerPlace);
    bandCell(p, L, lanesX, L.right, y, "LANES",
             lanesText(x.lane(first), second <= x.numTeams() ? x.lane(second) : 0));
    y += L.bandHeight;

    // The team.
    p.box(L.left, y, L.right, y + L.bandHeight, L.frameRule);
    bandCell(p, L, L.left, L.right, y, "TEAM", std::to_string(t) + "   " + x.teamName(t));
    y += L.bandHeight;

    // The table: PLAYERS, AVG, HANDICAP, the games and TOTALS.
    const int games = x.games;
    // With the default layout the games share 191.9 - 118 = 73.9 mm, which is about 24.6 mm each
    // for three games or 18.5 mm each for four.
    const double gameWidth =
        (width - L.playersWidth - L.avgWidth - L.handicapWidth - L.totalWidth) / games;
    // edges holds the x of every column boundary, in this order: frame left, players, average,
    // handicap, one per game, and frame right. That makes games + 5 entries, and column k lies
    // between edges[k] and edges[k + 1].
    std::vector<double> edges = {L.left, L.left + L.playersWidth};
    edges.push_back(edges.back() + L.avgWidth);
    edges.push_back(edges.back() + L.handicapWidth);
    for (int g = 0; g < games; ++g)
        edges.push_back(edges.back() + gameWidth);
    edges.push_back(L.right);

    const int rows = x.rows();
    // The + 2 counts the HANDICAP and TOTALS rows under the bowlers. Rows never grow past
    // L.rowHeight but shrink when the chosen count would run past the half page.
    const double available = HalfPage - y - L.headingHeight - L.bottomSpace;
    const double rowHeight = std::min(L.rowHeight, available / (rows + 2));
    const double tableTop = y;
    const double tableBottom = y + L.headingHeight + rowHeight * (rows + 2);

    auto centre = [&](std::size_t column) { return (edges[column] + edges[column + 1]) / 2; };
    auto rightOf = [&](std::size_t column) { return edges[column + 1] - 2; };
    const double headingBase = y + L.headingHeight - 2.2;
    p.text(edges[0] + 2, headingBase, "PLAYERS", L.headingPoints, true);
    p.text(centre(1), headingBase, "AVG", L.headingPoints, true, TextAnchor::Centre);
    p.text(centre(2), headingBase, "HANDICAP", L.headingPoints, true, TextAnchor::Centre);
    for (int g = 0; g < games; ++g)
        p.text(centre(3 + static_cast<std::size_t>(g)), headingBase, std::to_string(g + 1),
               L.headingPoints, true, TextAnchor::Centre);
    p.text(centre(edges.size() - 2), headingBase, "TOTALS", L.headingPoints, true,
           TextAnchor::Centre);
    y += L.headingHeight;

    // Converts the row height to points (72 per 25.4 mm) and caps the text at three quarters of
    // it. A 7.5 mm row allows 15.9 pt, so the layout's 11 pt stands; a 4 mm row gives about 8.5
    // pt.
    const double valuePoints = std::min(L.valuePoints, rowHeight * 72.0 / 25.4 * 0.75);
    auto baseline = [&](double rowTop) { return rowTop + rowHeight * 0.72; };
    // Every row gets its rule and height even when person(j) is false, so rows past the roster or
    // past the chosen count stay blank but ruled.
    for (int j = 1; j <= rows; ++j) {
        p.rule(L.left, y, L.right, y, L.rule);
        if (x.person(j)) {
            if (!x.o.noNames)
                p.text(edges[0] + 2, baseline(y),
                       fitToWidth(x.bowlerName(j, t), valuePoints, false, L.playersWidth - 4),
                       valuePoints, false);
            if (x.o.has(PrintBowlerAverage))
                p.text(rightOf(1), baseline(y), figure(x.average(j, t)), valuePoints, false,
                       TextAnchor::Right);
            if (x.o.has(PrintBowlerHandicap))
                p.text(rightOf(2), baseline(y), figure(x.handicap(j, t)), valuePoints, false,
                       TextAnchor::Right);
        }
        y += rowHeight;
    }
    // The handicap row: the totals of the bowlers' figures and the team handicap of each game.
    p.rule(L.left, y, L.right, y, L.frameRule);
    p.text(edges[0] + 2, baseline(y), "HANDICAP", L.headingPoints, true);
    // The average total needs both flags, as on the plain-paper and form A sheets.
    if (x.o.has(TotalBowlerAverages) && x.o.has(PrintBowlerAverage))
        p.text(rightOf(1), baseline(y), figure(x.averageTotal(t)), valuePoints, false,
               TextAnchor::Right);
    if (x.o.has(TotalBowlerHandicaps))
        p.text(rightOf(2), baseline(y), figure(x.handicapTotal(t)), valuePoints, false,
               TextAnchor::Right);
    // Team handicap methods below 2 put no figure in the boxes; the series box gets h times the
    // number of games.
    if (x.o.has(HandicapInBox) && x.c.teamHdcpMethodRead() >= 2) {
        const float h = x.teamHandicap(place);
        for (int g = 0; g < games; ++g)
            p.text(rightOf(3 + static_cast<std::size_t>(g)), baseline(y), figure(h), valuePoints,
                   false, TextAnchor::Right);
        p.text(rightOf(edges.size() - 2), baseline(y), figure(h * static_cast<float>(games)),
               valuePoints, false, TextAnchor::Right);
    }
    // The TOTALS row carries only its caption; nothing is printed into its cells.
    y += rowHeight;
    p.rule(L.left, y, L.right, y, L.rule);
    p.text(edges[0] + 2, baseline(y), "TOTALS", L.headingPoints, true);
    // The frame is boxed over the heading and all rows. The column rules skip the first and last
    // edges, which the box already draws.
    p.box(L.left, tableTop, L.right, tableBottom, L.frameRule);
    for (std::size_t k = 1; k + 1 < edges.size(); ++k)
        p.rule(edges[k], tableTop, edges[k], tableBottom, L.rule);

    // POINTS WON under the table, with the team handicap beside it when asked for.
    const double pointsTop = tableBottom + 2;
    p.box(L.right - L.pointsWidth, pointsTop, L.right, pointsTop + L.bandHeight, L.frameRule);
    p.text(L.right - L.pointsWidth + 1.2, pointsTop + 3.0, "POINTS WON", L.captionPoints, true);
    // A vacant team shows 0 as its team handicap.
    if (x.o.has(PrintTeamHandicaps) && x.c.teamHdcpMethodRead() >= 2)
        p.text(L.left, pointsTop + 6,
               "Team Handicap " + figure(x.vacant(t) ? 0.0f : x.teamHandicap(place)),
               L.headingPoints, true);
}

// ------------------------------------------------------------------- form A (kind 5)

void formATeam(Painter& p, const ScoreSheetFacts& x, int place) {
    // Form A takes its positions from FormASheetLayout and its font size and weight from the
    // options, not from the card's sizes.
    const FormALayout& L = FormASheetLayout;
    const double size = x.o.fontSize;
    const bool bold = x.o.fontBold;
    const int t = x.team(place);
    p.text(L.weekX, L.headerY, std::to_string(x.in.coming.weekNo), size, bold);
    p.text(L.lanesX, L.headerY, std::to_string(x.lane(place)), size, bold);
    p.text(L.teamX, L.teamY, x.teamName(t), size, bold);
    const int rows = x.rows();
    double y = L.firstRowY;
    // continue still runs the loop's step that adds rowStep, so a row without a person keeps its
    // place and later rows stay on their printed lines.
    for (int j = 1; j <= rows; ++j, y += L.rowStep) {
        if (!x.person(j)) continue;
        if (!x.o.noNames)
            p.text(L.nameX, y, fitToWidth(x.bowlerName(j, t), size, bold, L.nameWidth), size, bold);
        if (x.o.has(PrintBowlerHandicap))
            p.text(L.handicapRight, y, figure(x.handicap(j, t)), size, bold, TextAnchor::Right);
        if (x.o.has(PrintBowlerAverage))
            p.text(L.averageRight, y, figure(x.average(j, t)), size, bold, TextAnchor::Right);
    }
    // After the loop, y is the line below the last row. The totals go totalsGap lower, and the
    // team handicap goes one rowStep below the totals.
    y += L.totalsGap;
    if (x.o.has(TotalBowlerHandicaps))
        p.text(L.handicapRight, y, figure(x.handicapTotal(t)), size, bold, TextAnchor::Right);
    if (x.o.has(TotalBowlerAverages) && x.o.has(PrintBowlerAverage))
        p.text(L.averageRight, y, figure(x.averageTotal(t)), size, bold, TextAnchor::Right);
    if (x.o.has(PrintTeamHandicaps) && x.c.teamHdcpMethodRead() >= 2) {
        y += L.rowStep;
        p.text(L.nameX, y, "Team Hndcp " + figure(x.vacant(t) ? 0.0f : x.teamHandicap(place)), size,
               bold);
    }
}

} // namespace

// The prompter is asked only with selective printing. Every page holds one or two teams.
std::optional<SheetDrawing> DrawScoreSheets(const ScoreSheetInput& in, Prompter& prompter) {
    if (in.options.kind != 5 && in.options.kind != 6) return std::nullopt;
    const ScoreSheetFacts x(in);
    SheetDrawing drawing;
    const int numTeams = x.numTeams();
    // With five teams the pages hold places 1 and 2, then 3 and 4, then 5 alone on the upper half.
    for (int i = 1; i <= numTeams; i += 2) {
        const bool pair = i + 1 <= numTeams;
        if (in.options.selective) {
            std::string names = x.teamName(x.team(i));
            if (pair) names += "\n" + x.teamName(x.team(i + 1));
            // A Yes skips the whole pair, and no page is added for it.
            if (prompter.askYesNo("[ Selectively print sheets ]",
                                  "Skip these two teams?\n\n" + names, Answer::No) == Answer::Yes)
                continue;
        }
        DrawnPage& page = drawing.pages.emplace_back();
        for (int half = 0; half < (pair ? 2 : 1); ++half) {
            Painter p(page, half * HalfPage);
            // The upper half passes place i + 1 as its partner, which may lie past the last team;
            // the lower half passes i.
            if (in.options.kind == 6)
                cardTeam(p, x, i + half, half == 0 ? i + 1 : i);
            else
                formATeam(p, x, i + half);
        }
        if (in.options.kind == 6) {
            // The kind 6 comment is drawn once per page, 6 mm above the bottom and fitted to the
            // card's width, with control characters turned into blanks.
            const std::string comment = printedSheetComment(in.options.comment);
            Painter p(page, 0);
            p.text(CardStockLayout.left, LetterHeightMm - 6,
                   fitToWidth(comment, 8, false, CardStockLayout.right - CardStockLayout.left), 8,
                   false);
        }
    }
    return drawing;
}

} // namespace tolvane
