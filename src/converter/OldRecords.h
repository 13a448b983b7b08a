#pragma once
// The record files of the older editions: teams (90 bytes), bowlers and subs (230 bytes, one
// layout for both files) and the league constants (1200 bytes). Numbers are little-endian
// (16-bit Integers, 32-bit Singles) and text is blank-padded, as in the current files.

#include "store/Record.h"

namespace tolvane::upvane {

// clang-format off
#define UPVANE_OLDTEAMREC_FIELDS(X) \
    X(OldTeamName, 0, 20, Text) \
    X(OldTeamUnused20, 20, 2, Integer) \
    X(OldTeamUnused22, 22, 2, Integer) \
    X(OldTeamUnused24, 24, 28, Bytes) \
    X(OldTeamUnused52, 52, 2, Integer) \
    X(OldTeamDate, 54, 10, Text) \
    X(OldTeamUnused64, 64, 6, Text) \
    X(OldTeamRes70, 70, 2, Integer) \
    X(OldTeamUnused72, 72, 2, Integer) \
    X(OldTeamUnused74, 74, 8, Bytes) \
    X(OldTeamUnused82, 82, 6, Bytes) \
    X(OldTeamRes88, 88, 2, Integer)

#define UPVANE_OLDBOWLRREC_FIELDS(X) \
    X(OldRecNo, 0, 2, Integer) \
    X(OldFirstName, 2, 12, Text) \
    X(OldLastName, 14, 12, Text) \
    X(OldMidInit, 26, 1, Text) \
    X(OldSuffix12, 27, 2, Text) \
    X(OldAddress, 29, 20, Text) \
    X(OldCity, 49, 20, Text) \
    X(OldState, 69, 20, Text) \
    X(OldZipCode, 89, 10, Text) \
    X(OldPhone, 99, 14, Text) \
    X(OldBirthday, 113, 10, Text) \
    X(OldSsNumber, 123, 11, Text) \
    X(OldSuffix3, 134, 1, Text) \
    X(OldUnused135, 135, 1, Text) \
    X(OldPayOffset, 136, 2, Integer) \
    X(OldUnused138, 138, 2, Integer) \
    X(OldAge, 140, 2, Integer) \
    X(OldSexCode, 142, 2, Integer) \
    X(OldAbcCardPart1, 144, 4, Single) \
    X(OldWibcCardPart1, 148, 4, Single) \
    X(OldRes1, 152, 4, Single) \
    X(OldRes2, 156, 4, Single) \
    X(OldUnused160, 160, 4, Single) \
    X(OldAddress2, 164, 15, Text) \
    X(OldNickname, 179, 10, Text) \
    X(OldDatePaid, 189, 10, Text) \
    X(OldUnused199, 199, 5, Text) \
    X(OldSanctionNo, 204, 10, Text) \
    X(OldCaptain, 214, 2, Integer) \
    X(OldUnused216, 216, 4, Bytes) \
    X(OldFeesPaidIn, 220, 2, Integer) \
    X(OldAbcCardPart2, 222, 4, Single) \
    X(OldWibcCardPart2, 226, 4, Single)
// clang-format on

class OldTeamRec : public FixedRecord<90> {
public:
    UPVANE_OLDTEAMREC_FIELDS(TOLVANE_FIELD_ACCESSOR)
    static std::span<const FieldInfo> fields();
};

class OldBowlrRec : public FixedRecord<230> {
public:
    UPVANE_OLDBOWLRREC_FIELDS(TOLVANE_FIELD_ACCESSOR)
    static std::span<const FieldInfo> fields();
};

// The old constants record; its fields are known only through the conversion table.
class OldConstants : public FixedRecord<1200> {};

} // namespace tolvane::upvane
