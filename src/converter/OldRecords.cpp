/*
 * Gives the old team and bowler records their field tables. Each table is built at compile time
 * from the same field list that generates the record's accessors.
 */
#include "converter/OldRecords.h"

namespace tolvane::upvane {

namespace {
constexpr FieldInfo OldTeamFields[] = {UPVANE_OLDTEAMREC_FIELDS(TOLVANE_FIELD_INFO)};
constexpr FieldInfo OldBowlerFields[] = {UPVANE_OLDBOWLRREC_FIELDS(TOLVANE_FIELD_INFO)};
} // namespace

std::span<const FieldInfo> OldTeamRec::fields() {
    return OldTeamFields;
}
std::span<const FieldInfo> OldBowlrRec::fields() {
    return OldBowlerFields;
}

} // namespace tolvane::upvane
