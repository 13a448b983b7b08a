#include "print/LeagueHeading.h"

#include "store/Numbers.h"

namespace tolvane {

namespace {

// A name field as printed: cut at its first NUL, trailing blanks dropped (leading ones kept).
std::string printedName(const LeagueConstants& c, const char* field) {
    const FieldInfo* info = findField(LeagueConstants::fields(), field);
    std::string raw = c.rawText(info->offset, info->width);
    raw = raw.substr(0, raw.find('\0'));
    std::size_t last = raw.find_last_not_of(' ');
    return last == std::string::npos ? std::string{} : raw.substr(0, last + 1);
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string withoutLeadingBlanks(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string{} : std::string(text.substr(first));
}

// A phone field as printed: all 14 bytes as stored, trailing blanks included, so that the phone
// column of every officer line has the same width. A NUL (a record never written through the
// configuration window) prints as a blank.
std::string rawPhone(const LeagueConstants& c, const char* field) {
    const FieldInfo* info = findField(LeagueConstants::fields(), field);
    std::string raw = c.rawText(info->offset, info->width);
    for (char& ch : raw)
        if (ch == '\0') ch = ' ';
    return raw;
}

constexpr std::string_view EmptyPhone = "(___) ___-____";

// The officer's line: label, name, then the phone. The unfilled mask prints nothing; a phone
// without its area code prints its last 8 characters at column 72; any other (an empty one too,
// 14 blanks) prints whole at column 66.
void officerLine(LinePrinter& out, std::string_view label, std::string_view name,
                 std::string_view phone) {
    if (isBlank(name)) return;
    out.tab(5).print(label);
    out.tab(25).print(":").print(name);
    if (phone == EmptyPhone) {
        // the line ends after the name
    } else if (phone.substr(0, 5) == "(___)") {
        out.tab(72).print(phone.substr(phone.size() - 8));
    } else {
        out.tab(66).print(phone);
    }
    out.endLine();
}

} // namespace

std::string headingDate(std::string_view dateBowled, bool euroDates) {
    std::string date(dateBowled);
    if (euroDates && date.size() >= 5) {
        std::string month = date.substr(0, 2);
        date.replace(0, 2, date.substr(3, 2));
        date.replace(3, 2, month);
    }
    return date;
}

void PrintLeagueHeading(LinePrinter& out, const LeagueConstants& c, std::string_view dateBowled,
                        std::string_view versionStr) {
    out.tab(5).print(ProductWebAddress);
    out.tab(32).print("(Tolvane)");
    // "Version " and six characters end this line at column 80, the one line of a report that
    // is wider than 79: the heading's layout has always put the version at column 67.
    out.tab(67).print("Version ").print(versionStr.substr(0, 6)).endLine();

    std::string leagueName = printedName(c, "LeagueName");
    if (!isBlank(leagueName)) out.tab(5).print("League Name").tab(25).print(":").print(leagueName);
    std::string sanction = printedName(c, "SanctionNo");
    if (!isBlank(sanction))
        out.tab(54).print("Sanction Number").print(" ").print(rightJustify(sanction, 10)).endLine();

    officerLine(out, "President", printedName(c, "PresidentName"), rawPhone(c, "PresidentPhone"));
    officerLine(out, "Vice President", printedName(c, "VicePresName"),
                rawPhone(c, "VicePresPhone"));
    std::string secretary = printedName(c, "SecretaryName");
    std::string treasurer = printedName(c, "TreasurerName");
    if (withoutLeadingBlanks(secretary) == withoutLeadingBlanks(treasurer)) {
        officerLine(out, "Secretary/Treasurer", secretary, rawPhone(c, "SecretaryPhone"));
    } else {
        officerLine(out, "Secretary", secretary, rawPhone(c, "SecretaryPhone"));
        officerLine(out, "Treasurer", treasurer, rawPhone(c, "TreasurerPhone"));
    }
    officerLine(out, printedName(c, "OtherOfficerTitle"), printedName(c, "OtherOfficerName"),
                rawPhone(c, "OtherOfficerPhone"));

    std::string association = printedName(c, "AssociationName");
    if (!isBlank(association))
        out.tab(5).print("Association").tab(25).print(":").print(association);
    out.tab(58).print("Date Bowled:").print(headingDate(dateBowled, c.EuroDates() != 0)).endLine();
}

} // namespace tolvane
