/*
 * Builds the field table for the 72-byte team record and blanks a record.
 */
#include "store/TeamRec.h"

#include <algorithm>

namespace tolvane {

std::span<const FieldInfo> TeamRec::fields() {
    static const FieldInfo table[] = {TOLVANE_TEAMREC_FIELDS(TOLVANE_FIELD_INFO)};
    return table;
}

void ClearTeamRec(TeamRec& rec) {
    rec.setTeamName("");
    rec.setTeamRes1(0);
    rec.setTeamRes2(0);
    rec.setSponsorPaid(0);
    rec.setTeamDate("00-00-0000");
    // Byte 52 onward holds TeamRes5 through TeamRes10.
    std::fill(rec.bytes().begin() + 52, rec.bytes().end(), 0);
}

} // namespace tolvane
