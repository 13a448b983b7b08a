#pragma once
// "Explain" in the roster editor: how the posted figures of the row under the cursor were
// reached. A person's average and handicap (and a placeholder's blind score); a team's points of
// the week against the team it met in the week's pairing.

#include <string>
#include <vector>

#include "rosters/RosterEditModel.h"
#include "scoring/Explain.h"
#include "store/League.h"

namespace tolvane {

// The explanations of a row; empty for a heading row or a line that is not there. `teamOrder` is
// the week's bowling order (places 1..NumTeams, index 0 unused): each pair of places met.
std::vector<Explanation> explainRosterRow(const League& league, const RosterRow& row,
                                          const std::vector<int>& teamOrder,
                                          const std::string& personName = {});

} // namespace tolvane
