/*
 * Describes the bowler record's fields from the field macro, blanks a record through that
 * description, and builds the names a person is shown by from the name fields.
 */
#include "store/BowlrRec.h"

namespace tolvane {

std::span<const FieldInfo> BowlrRec::fields() {
    // The table is built once, on the first call, from the same macro list that makes the
    // accessors.
    static const FieldInfo table[] = {TOLVANE_BOWLRREC_FIELDS(TOLVANE_FIELD_INFO)};
    return table;
}

void ClearBowlerRec(BowlrRec& rec) {
    for (const FieldInfo& f : BowlrRec::fields()) {
        if (f.type == FieldType::Text)
            rec.setText(f.offset, f.width, "");
        else
            std::fill_n(rec.bytes().begin() + f.offset, f.width, 0);
    }
}

DisplayNames displayNames(const BowlrRec& rec, bool useNicknames) {
    const std::string first = rec.FirstName(), last = rec.LastName(), mid = rec.MidInit(),
                      suffix = rec.Suffix(), nick = rec.Nickname();
    // Empty parts are skipped, so a missing middle initial gives "Ann Lee", not "Ann  Lee".
    auto join = [](std::string head, std::initializer_list<const std::string*> parts) {
        for (const std::string* p : parts)
            if (!p->empty()) head += " " + *p;
        return head;
    };
    DisplayNames n;
    n.BowlerName = join(first, {&mid, &last, &suffix});
    n.BowlerNameLF = join(last, {&first, &mid, &suffix});
    if (nick.empty()) {
        n.NickName1 = n.BowlerName;
        n.NickName2 = n.BowlerNameLF;
    } else {
        // These forms always insert both blanks: nickname "Bud", last name "Ames" and no suffix
        // give "Bud Ames " with a trailing blank.
        n.NickName1 = nick + " " + last + " " + suffix;
        n.NickName2 = last + " " + nick + " " + suffix;
    }
    // Without a nickname, NickName1 already equals BowlerName, so this swap changes nothing.
    if (useNicknames && !n.NickName1.empty()) {
        n.BowlerName = n.NickName1;
        n.BowlerNameLF = n.NickName2;
    }
    return n;
}

bool isPlaceholderName(std::string_view displayName) {
    return startsWithIgnoreCase(displayName, "BLIND") ||
           startsWithIgnoreCase(displayName, "VACANT");
}

} // namespace tolvane
