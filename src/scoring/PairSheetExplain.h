#pragma once
// "Explain" in the score entry window: how the figures of the row under the cursor were reached.
// A bowler's row: the person's posted average and the handicap the row carries; a team's rows:
// the team handicap of the first game from the sums the sheet holds. Where the sheet holds a
// figure the rule does not give (typed by the secretary, set by a key), a last line says so.

#include <string>
#include <vector>

#include "scoring/Explain.h"
#include "scoring/PairSheet.h"
#include "store/League.h"

namespace tolvane {

// The explanations of row `row` of side `s`; empty for a row without a person.
std::vector<Explanation> explainSheetRow(const League& league, const PairSheet& sheet, int s,
                                         int row);

// The heading of the Explain box for that row: the person's or the team's name as the sheet
// shows it.
std::string sheetRowHeading(const PairSheet& sheet, int s, int row);

} // namespace tolvane
