#pragma once
// "Explain" in the roster editor and in the standing sheet's report window: how the posted
// figures of a team or a person were reached. A person's average and handicap (and a
// placeholder's blind score); a team's points of the week against the team it met in the week's
// pairing.

#include <optional>
#include <string>
#include <string_view>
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

// The text of the Explain box for a row: "<name>, as posted in week N:" and one explanation a
// line, the names and the week's pairing read from the league folder; empty when there is
// nothing posted to explain on the row.
std::string explainRosterText(const League& league, const RosterRow& row);

// The team or person named on a line of the standing sheet, nearest the cursor's `column` (a
// line of the bowlers' section names two people side by side; names may be cut to the sheet's
// columns), as a roster row; nothing when the line names none of the league's teams or people.
std::optional<RosterRow> standingSheetLineRow(const League& league, std::string_view line,
                                              int column);

// explainRosterText of the team or person on that line; empty when there is none or nothing is
// posted for them.
std::string explainStandingSheetLine(const League& league, std::string_view line, int column);

} // namespace tolvane
