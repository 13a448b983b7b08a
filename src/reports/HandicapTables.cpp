/*
 * Builds the two wall tables as plain text through a LinePrinter. tablePage lays out fifty rows of
 * five value/result column pairs for any result function, and columnHeading prints the matching
 * labels. PrintHandicapSheet feeds tablePage the program's own percentHandicap; PrintAverageSheet
 * feeds it a truncated third of the series. The two window helpers turn the league's figures into
 * box text, and box text back into options.
 */
#include "reports/HandicapTables.h"

#include <array>

#include "print/ReportText.h"
#include "scoring/Handicap.h"
#include "store/Numbers.h"

namespace tolvane {

namespace {

// The five (value, result) column pairs of both tables.
constexpr std::array<std::array<int, 2>, 5> PairColumns = {
    {{1, 7}, {16, 23}, {32, 39}, {48, 54}, {64, 71}}};
// Five columns of 50 rows give 250 values a page.
constexpr int RowsPerPage = 50;

// One page: `first` is the value of the first row of the first column; each column carries on
// fifty values further.
template <typename Result> void tablePage(LinePrinter& out, int first, const Result& result) {
    for (int row = 0; row < RowsPerPage; ++row) {
        for (std::size_t k = 0; k < PairColumns.size(); ++k) {
            // Row r of column k holds first + r + 50k: on the page starting at 0, row 3 of column
            // 2 holds 103.
            const int value = first + row + static_cast<int>(k) * RowsPerPage;
            out.tab(PairColumns[k][0]).number(static_cast<float>(value));
            out.tab(PairColumns[k][1]).number(result(value));
        }
        out.endLine();
    }
    out.separator();
}

void columnHeading(LinePrinter& out, std::string_view left, const std::array<int, 5>& leftAt,
                   std::string_view right, const std::array<int, 5>& rightAt) {
    for (std::size_t k = 0; k < 5; ++k)
        out.tab(leftAt[k]).print(left).tab(rightAt[k]).print(right);
    out.endLine();
    out.separator();
}

} // namespace

HandicapTableBoxes handicapTableBoxes(const LeagueConstants& c) {
    // The male figures are used whenever the male percentage is non-zero, whatever the female ones
    // are.
    if (c.MaleHdcpPct() != 0)
        return {numberDigits(c.MaleHdcpPct()), numberDigits(static_cast<float>(c.MaleHdcpBase()))};
    if (c.FemaleHdcpPct() != 0)
        return {numberDigits(c.FemaleHdcpPct()),
                numberDigits(static_cast<float>(c.FemaleHdcpBase()))};
    return {".80", "200"};
}

HandicapTableOptions handicapTableOptions(std::string_view pctText, std::string_view baseText,
                                          bool secondPage) {
    HandicapTableOptions o;
    o.pct = static_cast<float>(Val(pctText));
    // 80 becomes 0.80, while 0.8 and exactly 1 are kept as they are.
    if (o.pct > 1) o.pct = o.pct / 100.0f;
    // Rounds half to even: 200.5 gives 200 and 201.5 gives 202.
    o.base = static_cast<int>(roundHalfEven(static_cast<float>(Val(baseText))));
    o.secondPage = secondPage;
    return o;
}

std::string PrintHandicapSheet(const HandicapTableOptions& options, std::string_view pageBreak) {
    const HandicapRule rule{options.base, options.pct};
    auto handicap = [&](int average) { return percentHandicap(rule, static_cast<float>(average)); };
    LinePrinter out;
    auto page = [&](int first) {
        out.tab(24)
            .print("Handicap = (" + numberDigits(static_cast<float>(options.base)) +
                   " - Average) X" + numberDigits(options.pct))
            .endLine();
        out.line().line();
        columnHeading(out, "Avg", {1, 16, 32, 48, 64}, "Hndcp", {7, 23, 39, 54, 71});
        tablePage(out, first, handicap);
    };
    page(0);
    // The second page covers 250..499 and is preceded by the page break; without it only 0..249 is
    // printed.
    if (options.secondPage) {
        out.line(pageBreak);
        page(250);
    }
    return out.text();
}

std::string PrintAverageSheet(std::string_view pageBreak) {
    // Fix keeps the whole part: series 601 gives 200.33, which prints as 200.
    auto average = [](int series) { return Fix(static_cast<float>(series) / 3.0f); };
    LinePrinter out;
    // Pages start at 200 and 450, covering 200..449 and 450..699; only the second is preceded by
    // the page break.
    for (int first : {200, 450}) {
        if (first != 200) out.line(pageBreak);
        out.tab(28).line("Averages for specific series");
        out.line();
        columnHeading(out, "Series", {1, 16, 32, 48, 64}, "Avg", {8, 24, 40, 55, 71});
        tablePage(out, first, average);
    }
    return out.text();
}

} // namespace tolvane
