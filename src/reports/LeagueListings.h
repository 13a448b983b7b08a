#pragma once
// Two listings of the league's people: the team captains with their phones, and every bowler and
// sub with nickname, phone and figures.

#include <string>
#include <string_view>

#include "reports/RecapCommon.h"
#include "store/LeagueConstants.h"
#include "store/WeekState.h"

namespace tolvane {

inline constexpr std::string_view TeamCaptainsTitle = "Team Captains";
inline constexpr std::string_view NicknameListingTitle = "Bowlers and Nicknames";

// Every team with the roster bowlers marked as captain (one line each); a team without one says
// "No Captain Assigned".
std::string PrintTeamCaptains(const WeekState& week, const LeagueConstants& c,
                              const RecapNames& names);

// The name as the nickname listing prints it: first name, middle initial, the nickname in
// parentheses, last name.
std::string nicknameListingName(const BowlrRec& rec);

// Every team's bowlers (placeholders such as BLIND, VACANT and DUMMY left out) with phone,
// entering average, games, handicap (in a handicap league), average and pins; then the subs that
// are not hidden.
std::string PrintNicknameListing(const WeekState& week, const LeagueConstants& c,
                                 const RecapNames& names);

} // namespace tolvane
