#pragma once
// The type of a league, chosen when its constants have no bowler category: which of the four
// categories (adult males, adult females, junior males, junior females) the league has.

#include <array>
#include <string_view>

#include "store/LeagueConstants.h"

namespace tolvane {

enum class LeagueType { Mixed, AllMale, AllFemale, AdultJunior };

inline constexpr std::array<std::string_view, 4> LeagueTypeCaptions = {
    "Mixed League", "All Male League", "All Female League", "Adult Junior League"};

// Mixed: adult males and females; All Male: adult males; All Female: adult females; Adult Junior:
// all four. The other flags are cleared.
void applyLeagueType(LeagueConstants& c, LeagueType type);
// None of the four categories is set.
bool leagueTypeMissing(const LeagueConstants& c);

} // namespace tolvane
