#include "scoring/PairSheetExplain.h"

#include <algorithm>

#include "scoring/Posting.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

namespace {

bool isBowlerRow(const PairSheet& sheet, int s, int row) {
    return row >= 1 && row <= 9 && row <= sheet.side(s).rowsShown;
}

// The posted line of the person with record `recNo`: a position of `team`, else a sub. Null
// when neither holds it.
const BowlerLine* personLine(const League& league, int team, int recNo, bool& isSub) {
    if (team >= 1 && team <= league.teamCount())
        for (int p = 1; p <= league.positionCount(); ++p) {
            const BowlerLine& line = league.Bowlers(p, team);
            if (static_cast<int>(line[BowlerLine::RecNo]) == recNo) {
                isSub = false;
                return &line;
            }
        }
    for (int k = 1; k <= league.subCount(); ++k) {
        const BowlerLine& line = league.Subs[static_cast<std::size_t>(k)];
        if (static_cast<int>(line[BowlerLine::RecNo]) == recNo) {
            isSub = true;
            return &line;
        }
    }
    return nullptr;
}

// The high-score places, which this week's games have not entered yet.
void beforeThisWeek(std::vector<Explanation> places, std::vector<Explanation>& out) {
    for (Explanation& e : places) {
        e.text = "before this week, " + e.text;
        out.push_back(std::move(e));
    }
}

// A bowler row's handicap, and the sheet's own figure where it differs from the rule.
void handicapRows(const LeagueConstants& c, const PairSheet& sheet, int s, int row,
                  const BowlerLine* line, bool isSub, std::vector<Explanation>& out) {
    const PairSheet::Side& side = sheet.side(s);
    const Explanation handicap = line && isSub
                                     ? explainSubHandicap(c, *line)
                                     : explainHandicap(c, side.rowAvg[row], side.sex[row]);
    out.push_back(handicap);
    const float shown = sheet.value(s, row, PairSheet::HndCol);
    if (shown != handicap.result)
        out.push_back({"the sheet holds handicap " + numberDigits(shown) +
                           " for this week: typed, or set by the vacancy key",
                       shown});
}

std::vector<Explanation> bowlerRow(const League& league, const PairSheet& sheet, int s, int row) {
    std::vector<Explanation> out;
    const PairSheet::Side& side = sheet.side(s);
    const LeagueConstants& c = league.constants;
    bool isSub = false;
    const BowlerLine* line =
        side.recNo[row] > 0 ? personLine(league, side.team, side.recNo[row], isSub) : nullptr;
    if (line) out.push_back(explainAverage(c, *line));
    if (sheet.hasHandicap()) handicapRows(c, sheet, s, row, line, isSub, out);
    if (line) beforeThisWeek(explainPersonHighPlaces(league, *line), out);
    return out;
}

std::vector<Explanation> teamRows(const League& league, const PairSheet& sheet, int s) {
    const LeagueConstants& c = league.constants;
    const PairSheet::Side& side = sheet.side(s);
    const int method = c.teamHdcpMethodRead();
    if (method == 1) return {explainTeamHandicap(c, {}, 0, 0)};
    // The bowlers' figures of the first game; the sheet's own sum when they do not add up to it
    // (a bowler who did not bowl, the league's minimum team average).
    const int figureCol = method == 2 ? PairSheet::HndCol : PairSheet::AvgCol;
    std::vector<float> figures;
    float sum = 0;
    for (int row = 1; row <= side.rowsShown && row <= 9; ++row) {
        const float figure = static_cast<float>(static_cast<int>(sheet.value(s, row, figureCol)));
        figures.push_back(figure);
        sum += figure;
    }
    const float sheetSum = sheet.value(s, PairSheet::SumsRow, PairSheet::FirstGameCol);
    if (sum != sheetSum) figures = {sheetSum};
    const float opponentSum = sheet.value(1 - s, PairSheet::SumsRow, PairSheet::FirstGameCol);
    std::vector<Explanation> out = {explainTeamHandicap(
        c, figures, opponentSum, sheet.value(s, PairSheet::ScratchRow, PairSheet::SeriesCol))};
    const float shown = sheet.value(s, PairSheet::HandicapRow, PairSheet::FirstGameCol);
    if (shown != out.front().result)
        out.push_back({"the sheet holds team handicap " + numberDigits(shown) +
                           " for game 1: typed, kept while the team rows are locked, or raised "
                           "to the league's minimum team average",
                       shown});
    return out;
}

// The pins of the blind scores (typed negative) on a side's bowler rows.
float blindPins(const PairSheet& sheet, int s) {
    float pins = 0;
    for (int row = 1; row <= std::min(sheet.side(s).rowsShown, 9); ++row)
        for (int g = 0; g < sheet.gamesPerSession(); ++g) {
            const float game = sheet.value(s, row, PairSheet::FirstGameCol + g);
            if (game < 0) pins -= game;
        }
    return pins;
}

} // namespace

std::vector<Explanation> explainSheetRow(const League& league, const PairSheet& sheet, int s,
                                         int row) {
    if (s < 0 || s > 1 || row < 0 || row >= PairSheet::Rows) return {};
    if (isBowlerRow(sheet, s, row)) return bowlerRow(league, sheet, s, row);
    if (row >= 1 && row <= 9) return {};
    std::vector<Explanation> out = teamRows(league, sheet, s);
    // Not posted yet: the points the games typed so far would give, as posting will book them.
    Explanation points = explainWeekPoints(
        league.constants, pairWeekPoints(league.constants, sheetWeekFigures(league, sheet, false)),
        s);
    points.text = "not posted yet; the games typed so far would give " + points.text;
    const float blind = blindPins(sheet, s);
    if (blind > 0)
        points.text += "; the team's games include " + numberDigits(blind) +
                       " pins of blind scores, which count for the team";
    out.push_back(std::move(points));
    beforeThisWeek(explainTeamHighPlaces(league, sheet.side(s).team), out);
    return out;
}

std::string sheetRowHeading(const PairSheet& sheet, int s, int row) {
    const int at = (row >= 1 && row <= 9) ? row : 0;
    return trimBlanks(sheet.cell(s, at, 0));
}

} // namespace tolvane
