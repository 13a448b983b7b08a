#pragma once
// The league's rules and options: the one 2048-byte record of "Constant.Tvk".

#include "store/LeagueConstantsFields.inc"
#include "store/Record.h"

namespace tolvane {

class LeagueConstants : public FixedRecord<2048> {
public:
    // A record made from nothing: every number 0 and every text field blank, as a new record in
    // the file holds them.
    LeagueConstants();

    TOLVANE_LEAGUE_CONSTANTS_FIELDS(TOLVANE_FIELD_ACCESSOR)

    // Every field, reserved ones included, in offset order.
    static std::span<const FieldInfo> fields();

    // Readers' repairs that change the stored record: a margin of 0 or less pins becomes 50.
    // Returns true when the record changed and must be written back.
    bool repairOnRead();

    // Values as the rules read them (0 read as 1 and the like); the stored bytes stay as they are.
    int teamHdcpMethodRead() const { return TeamHdcpMethod() == 0 ? 1 : TeamHdcpMethod(); }
    int standingsSortKeyRead() const { return StandingsSortKey() == 0 ? 1 : StandingsSortKey(); }
    int altHighGameColumnRead() const { return AltHighGameColumn() == 0 ? 1 : AltHighGameColumn(); }
    int fullHdcpAbovePinsRead() const {
        return FullHdcpAbovePins() < 1 ? 999 : FullHdcpAbovePins();
    }
    bool isTreasurerOnly() const { return TreasurerOnly() != 0; }
};

// The values a new league starts with (every field the defaults routine sets).
void InitConstants(LeagueConstants& c);

} // namespace tolvane
