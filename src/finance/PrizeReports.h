#pragma once
// The prize fund's printouts, one set per category: the money breakdown (every payee's figures,
// the total and the pieces of each denomination to fetch from the bank), the labels for the pay
// envelopes one under the other, and the same labels three across on Avery 5160 sheets.

#include <string>

#include "finance/PrizeFund.h"

namespace tolvane {

// "Team", "Bowler" or "Sub": the word the category's menus and report titles use.
std::string prizeCategoryWord(PrizeCategory c);

std::string moneyBreakdownText(const PrizeFund& fund, PrizeCategory c);
// The amounts kept for the season: the money breakdown of every category that is not disabled,
// each under a line naming it ("Team Money Breakdown") and followed by an empty line.
std::string keptPrizeFundText(const PrizeFund& fund);
// Six lines a payee with a name: the name centred over the label, games won, games lost, place
// and highs money, charges and total, an empty line.
std::string singleLabelsText(const PrizeFund& fund, PrizeCategory c);
// The labels three across (columns 1, 45 and 90), four empty lines under each row and a page
// break after every ten rows (`editorPath` chooses the page-break line or a form feed).
std::string averyLabelsText(const PrizeFund& fund, PrizeCategory c, std::string_view editorPath);

} // namespace tolvane
