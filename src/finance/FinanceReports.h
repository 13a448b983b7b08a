#pragma once
// The printouts of the league financial sheet: the sheet itself (the season's projected income,
// expenses and prize fund) and the league weekly money sheet the treasurer fills in by hand.

#include <string>
#include <vector>

#include "finance/FinanceSheet.h"
#include "store/LeagueConstants.h"

namespace tolvane {

inline constexpr const char* FinanceSheetTitle = " Financial Sheet";
inline constexpr const char* MoneySheetTitle = "League Weekly Money Sheet";

// The financial sheet printout. Items of amount 0 are left out.
std::string financeSheetText(const FinanceSheet& sheet, const LeagueConstants& c);

// The weekly money sheet: a row per team to write the week's money in. `teamNames` is indexed
// by team (entry 0 unused).
std::string moneySheetText(const FinanceSheet& sheet, const std::vector<std::string>& teamNames);

} // namespace tolvane
