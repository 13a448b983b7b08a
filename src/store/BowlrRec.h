#pragma once
// One person's record of "BowlrRec.Tvk" (384 bytes); bowlers and subs share the file.

#include "store/Record.h"

namespace tolvane {

// clang-format off
#define TOLVANE_BOWLRREC_FIELDS(X) \
    X(RecNo, 0, 2, Integer) \
    X(FirstName, 2, 15, Text) \
    X(LastName, 17, 20, Text) \
    X(MidInit, 37, 1, Text) \
    X(Suffix, 38, 3, Text) \
    X(Address1, 41, 25, Text) \
    X(Address2, 66, 15, Text) \
    X(City, 81, 20, Text) \
    X(State, 101, 20, Text) \
    X(ZipCode, 121, 10, Text) \
    X(Phone, 131, 14, Text) \
    X(Birthday, 145, 10, Text) \
    X(SsNumber, 155, 11, Text) \
    X(Age, 166, 2, Integer) \
    X(SexCode, 168, 2, Integer) \
    X(AbcCardPart2, 170, 4, Single) \
    X(AbcCardPart1, 174, 4, Single) \
    X(WibcCardPart2, 178, 4, Single) \
    X(WibcCardPart1, 182, 4, Single) \
    X(Nickname, 186, 10, Text) \
    X(DatePaid, 196, 10, Text) \
    X(BowlerSanctionNo, 206, 10, Text) \
    X(Captain, 216, 2, Integer) \
    X(Email, 218, 40, Text) \
    X(CellPhone, 258, 14, Text) \
    X(WorkPhone, 272, 14, Text) \
    X(WorkExt, 286, 4, Text) \
    X(BowlerRes1, 290, 4, Single) \
    X(PayOffset, 294, 2, Integer) \
    X(BowlerRes2, 296, 4, Single) \
    X(FeesPaidIn, 300, 2, Integer) \
    X(BowlerRes3, 302, 2, Integer) \
    X(EnteringAvg, 304, 4, Single) \
    X(BowlerRes4, 308, 2, Integer) \
    X(BowlerRes5, 310, 2, Integer) \
    X(AbcFlag, 312, 2, Integer) \
    X(BowlerRes6, 314, 12, Text) \
    X(BowlerRes7, 326, 4, Single) \
    X(BowlerRes8, 330, 4, Single) \
    X(BowlerRes9, 334, 4, Single) \
    X(BowlerRes10, 338, 2, Integer) \
    X(BowlerRes11, 340, 2, Integer) \
    X(BowlerRes12, 342, 2, Integer) \
    X(BowlerRes13, 344, 2, Integer) \
    X(BowlerRes14, 346, 2, Integer) \
    X(BowlerRes15, 348, 2, Integer) \
    X(BowlerRes16, 350, 2, Integer) \
    X(BowlerRes17, 352, 2, Integer) \
    X(BowlerRes18, 354, 30, Text)
// clang-format on

class BowlrRec : public FixedRecord<384> {
public:
    TOLVANE_BOWLRREC_FIELDS(TOLVANE_FIELD_ACCESSOR)
    static std::span<const FieldInfo> fields();
};

// Every text field blank to its full width, every number 0 (the record number too).
void ClearBowlerRec(BowlrRec& rec);

// The names a person is shown by. With nicknames in use and a nickname present, BowlerName and
// BowlerNameLF are the nickname forms.
struct DisplayNames {
    std::string BowlerName;   // First Mid Last Suffix
    std::string BowlerNameLF; // Last First Mid Suffix
    std::string NickName1;    // Nick Last Suffix (blanks always inserted)
    std::string NickName2;    // Last Nick Suffix
};
DisplayNames displayNames(const BowlrRec& rec, bool useNicknames);

// True for placeholder people whose games carry over from week to week: a display name that
// begins with BLIND or VACANT in any case.
bool isPlaceholderName(std::string_view displayName);

} // namespace tolvane
