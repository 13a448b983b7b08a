#pragma once
// One team's names record of "TeamRec.Tvk" (72 bytes).

#include "store/Record.h"

namespace tolvane {

// clang-format off
#define TOLVANE_TEAMREC_FIELDS(X) \
    X(TeamName, 0, 30, Text) \
    X(TeamRes1, 30, 2, Integer) \
    X(TeamRes2, 32, 2, Integer) \
    X(TeamRes3, 34, 2, Integer) \
    X(TeamRes4, 36, 2, Integer) \
    X(SponsorPaid, 38, 4, Single) \
    X(TeamDate, 42, 10, Text) \
    X(TeamRes5, 52, 2, Integer) \
    X(TeamRes6, 54, 2, Integer) \
    X(TeamRes7, 56, 4, Single) \
    X(TeamRes8, 60, 4, Single) \
    X(TeamRes9, 64, 4, Single) \
    X(TeamRes10, 68, 4, Single)
// clang-format on

class TeamRec : public FixedRecord<72> {
public:
    TOLVANE_TEAMREC_FIELDS(TOLVANE_FIELD_ACCESSOR)
    static std::span<const FieldInfo> fields();
};

// Blanks the name and the used fields; TeamRes3 and TeamRes4 keep their bytes.
void ClearTeamRec(TeamRec& rec);

} // namespace tolvane
