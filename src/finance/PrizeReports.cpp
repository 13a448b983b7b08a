/*
 * Builds the prize fund's printed text for one category at a time: every payee's money line from
 * the fund, the breakdown into the denominations in use, and the pay envelope labels one under the
 * other or three across. All figures come from the fund's stored lines, breakdown and
 * denominations, so the fund must be broken down again after edits before these texts are built.
 * Each label is made once by labelOf and reused, whole for the single labels and cut to five lines
 * for the Avery sheets.
 */
#include "finance/PrizeReports.h"

#include <algorithm>

#include "print/ReportText.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// Formats the amount with the pattern, then pads it on the left to the given width so the figures
// line up in their column.
std::string right(Cents amount, std::string_view pattern, int width) {
    return rightJustify(formatCents(amount, pattern), width);
}

// The name as the breakdown prints it: a team's first 15 characters, a bowler's first 16, a
// sub's last 16.
std::string reportName(const PrizeFund& fund, PrizeCategory c, int payee) {
    const std::string name = fund.payeeName(c, payee);
    switch (c) {
    case PrizeCategory::Teams:
        return name.substr(0, 15);
    case PrizeCategory::Bowlers:
        return name.substr(0, 16);
    case PrizeCategory::Subs:
        // A sub's name of 16 characters or fewer is printed whole; a longer one keeps its last 16
        // characters.
        return name.size() > 16 ? name.substr(name.size() - 16) : name;
    }
    return name;
}

// The label's lines, split from the printer's text; the layout below uses fixed tab stops, so
// changing a width moves every later field on that line.
std::vector<std::string> labelOf(const PrizeFund& fund, PrizeCategory c, int payee) {
    const PrizeLine& l = fund.line(c, payee);
    const std::string name = TrimName(fund.payeeName(c, payee));
    LinePrinter out;
    // Centres the trimmed name on column 14. A 10-character name starts at 14 - 5 = 9; an
    // 11-character one gives 8.5, which rounds half to even to 8; a name over 26 characters gives
    // 0 or less and is held at column 1.
    const int column = static_cast<int>(roundHalfEven(14.0f - static_cast<float>(name.size()) / 2));
    out.tab(std::max(1, column)).print(name).endLine();
    out.print("Games Won ").tab(11).print(right(l.wins, "##0.0", 5)).tab(16).print(" @");
    out.tab(19).print(right(l.perWin, "##0.00", 6));
    // Money for games won: the amount per win times the games won, not read from the line.
    out.tab(26).print(right(times(l.perWin, l.wins), "###0.00", 6)).endLine();
    out.print("Games Lost").tab(11).print(right(l.losses, "##0.0", 5)).tab(16).print(" @");
    out.tab(19).print(right(l.perLoss, "##0.00", 6));
    out.tab(26).print(right(times(l.perLoss, l.losses), "###0.00", 6)).endLine();
    out.print("Place").tab(7).print(right(l.place, "##0.00", 6)).tab(14).print("Highs");
    out.tab(19).print(right(l.highs, "###0.00", 6));
    // The third column of this line holds place and highs money together.
    out.tab(26).print(right(l.place + l.highs, "###0.00", 6)).endLine();
    // The bowlers' label moves the charges and total one column left and gives the total seven
    // characters instead of six.
    if (c == PrizeCategory::Bowlers) {
        out.print("Less Chgs").tab(10).print(right(l.charges, "###0.00", 6)).tab(17).print("Total");
        out.tab(25).print(right(l.total(), "###0.00", 7)).endLine();
    } else {
        out.print("Less Chgs.")
            .tab(11)
            .print(right(l.charges, "###0.00", 6))
            .tab(19)
            .print("Total");
        out.tab(26).print(right(l.total(), "###0.00", 6)).endLine();
    }
    out.line();
    return splitLines(out.text());
}

} // namespace

std::string prizeCategoryWord(PrizeCategory c) {
    switch (c) {
    case PrizeCategory::Teams:
        return "Team";
    case PrizeCategory::Bowlers:
        return "Bowler";
    case PrizeCategory::Subs:
        return "Sub";
    }
    // Reached only by a value outside the three named categories, which gets an empty word.
    return {};
}

// The payee table, the category total and then one line per denomination in use with its piece
// count and their value, ending with the total again.
std::string moneyBreakdownText(const PrizeFund& fund, PrizeCategory c) {
    LinePrinter out;
    out.print("    ").tab(19).print(
        "No of Amt per No of Amt per Place Hi G/S   Sub  Total   Total");
    out.endLine();
    out.print("Name").tab(19).print(
        "Wins    Win   Losses  Loss  Money Amount  Total Chgs   Amount");
    out.endLine();
    out.separator();
    for (int i = 0; i < fund.payeeCount(c); ++i) {
        const PrizeLine& l = fund.line(c, i);
        out.print(reportName(fund, c, i));
        out.tab(18).print(right(l.wins, "##0.0", 5));
        out.tab(24).print(right(l.perWin, "##0.00", 6));
        out.tab(31).print(right(l.losses, "##0.00", 6));
        out.tab(38).print(right(l.perLoss, "##0.00", 6));
        out.tab(44).print(right(l.place, "##0.00", 7));
        out.tab(51).print(right(l.highs, "##0.00", 7));
        out.tab(59).print(right(l.subTotal(), "##0.00", 7));
        out.tab(66).print(right(l.charges, "##0.00", 6));
        out.tab(73).print(right(l.total(), "####0.00", 7)).endLine();
    }
    // The category total printed under the table and again under the denomination lines.
    const Cents total = fund.grandTotal(c);
    out.separator();
    out.tab(62).print("Total").tab(72).print(right(total, "######.00", 8)).endLine();
    out.line();
    const Breakdown& b = fund.breakdown(c);
    for (int k = 0; k < DenominationCount; ++k) {
        const Denomination& d = fund.denominations()[static_cast<std::size_t>(k)];
        // Denominations not in use are left out, so the listed lines add up to the total only
        // together with the uncovered line.
        if (!d.use) continue;
        const std::int64_t count = b.count[static_cast<std::size_t>(k)];
        // "Number of " takes ten of the 22 characters, so at most twelve characters of the
        // denomination's name are printed.
        out.print(("Number of " + d.name).substr(0, 22));
        out.tab(24).print("= " + rightJustify(std::to_string(count), 7));
        // The value of the pieces: the typed value, parsed again here, times the number of pieces.
        out.tab(40).print(right(d.amount() * count, "###0.00", 7)).endLine();
    }
    // The uncovered line appears only when the breakdown left an amount different from a default
    // Cents.
    if (b.uncovered != Cents()) {
        out.print("Not covered by these");
        out.tab(24).print("=");
        out.tab(40).print(right(b.uncovered, "###0.00", 7)).endLine();
    }
    out.tab(40).print("========").endLine();
    out.tab(30).print("Total").tab(38).print(right(total, "#####0.00", 9)).endLine();
    return out.text();
}

std::string keptPrizeFundText(const PrizeFund& fund) {
    std::string text;
    for (PrizeCategory c : PrizeCategories) {
        if (fund.disabled(c)) continue;
        // Category headings and the blank line after each use CR LF line ends; with every category
        // disabled the text is empty.
        text += prizeCategoryWord(c) + " Money Breakdown\r\n";
        text += moneyBreakdownText(fund, c);
        text += "\r\n";
    }
    return text;
}

std::string singleLabelsText(const PrizeFund& fund, PrizeCategory c) {
    std::string text;
    for (int i = 0; i < fund.payeeCount(c); ++i)
        if (!TrimName(fund.payeeName(c, i)).empty()) text += joinLines(labelOf(fund, c, i));
    return text;
}

std::string averyLabelsText(const PrizeFund& fund, PrizeCategory c, std::string_view editorPath) {
    // One block of five lines a label; the payees without a name leave empty blocks at the end.
    std::vector<std::vector<std::string>> blocks;
    for (int i = 0; i < fund.payeeCount(c); ++i)
        if (!TrimName(fund.payeeName(c, i)).empty()) {
            std::vector<std::string> lines = labelOf(fund, c, i);
            lines.resize(5);
            blocks.push_back(std::move(lines));
        }
    // Pads with empty five-line blocks up to the payee count, so the unnamed payees become blank
    // labels after all the named ones.
    blocks.resize(static_cast<std::size_t>(fund.payeeCount(c)), std::vector<std::string>(5));
    LinePrinter out;
    int rows = 0;
    // Each pass prints one row of up to three labels; the last row can hold one or two.
    for (std::size_t b = 0; b < blocks.size(); b += 3) {
        // Rows are counted as printed, so the page break comes before the 11th, 21st row and so
        // on, never before the first.
        if (rows > 0 && rows % 10 == 0) out.line(pageBreakLineFor(editorPath));
        for (std::size_t k = 0; k < 5; ++k) {
            const int columns[3] = {1, 45, 90};
            // The inner bound stops at the last block when fewer than three remain for this row.
            for (std::size_t across = 0; across < 3 && b + across < blocks.size(); ++across) {
                // A label's line stops short of the next label.
                const std::string& text = blocks[b + across][k];
                out.tab(columns[across]).print(text.substr(0, 43));
            }
            out.endLine();
        }
        for (int k = 0; k < 4; ++k)
            out.line();
        ++rows;
    }
    return out.text();
}

} // namespace tolvane
