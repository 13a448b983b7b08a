/*
 * Collects the named people of the names grid's visible rows into RosterPerson records and formats
 * them as single labels, labels two or three across, or a three-line listing per person.
 * WriteRosterPrintout ties the steps together: it builds the list with rosterPeople, asks whatever
 * the chosen printout needs, formats the text and writes it line by line through ReportOutput. For
 * the across layouts, askLabelTopLines first reads and stores the top margin in the label
 * settings, and wideLabels uses it. The helpers put, rtrim and cut build the fixed-column lines.
 */
#include "rosters/RosterPrintouts.h"

#include "print/ReportOutput.h"
#include "print/ReportText.h"
#include "store/Numbers.h"

namespace tolvane {

namespace {

// Writes `text` into `line` from the 0-based position, widening the line as needed.
void put(std::string& line, std::size_t at, std::string_view text) {
    // Pads with spaces up to the start column. For example, put on "abc" at 5 gives "abc  " before
    // the text goes in.
    if (line.size() < at) line.resize(at, ' ');
    // Overwrites rather than inserts: at most text.size() characters are replaced, so "abcdefg"
    // with "XY" at 2 becomes "abXYefg", and text running past the end lengthens the line.
    line.replace(at, std::min(text.size(), line.size() - at), text);
}

// Drops only the trailing blanks that put leaves as padding; leading and inner spaces stay.
std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// Truncates to `width` characters; shorter text is returned unchanged.
std::string cut(const std::string& s, std::size_t width) {
    return s.size() > width ? s.substr(0, width) : s;
}

// Right-justifies the first part in 5 columns and left-justifies the second in 7, so the result is
// always 13 characters wide once both fit.
std::string card(float part1, float part2) {
    return rightJustify(numberDigits(part1), 5) + "-" + leftJustify(numberDigits(part2), 7);
}

// Codes above 199 count as 1. An odd code is Male and an even one Female, and codes above 2 get
// "Junior ", so 3 gives "Junior Male", 4 gives "Junior Female" and 250 gives "Male".
std::string sexText(int code) {
    if (code > 199) code = 1;
    std::string text = code % 2 ? "Male" : "Female";
    return code > 2 ? "Junior " + text : text;
}

} // namespace

// Separators are added only after a part that is present: city "" with state "OH" and zip "44101"
// gives "OH  44101".
std::string RosterPerson::cityLine() const {
    std::string line = city;
    if (!state.empty()) line += (line.empty() ? "" : ", ") + state;
    if (!zip.empty()) line += (line.empty() ? "" : "  ") + zip;
    return line;
}

// Walks the rows in grid order, so the printouts keep the grid's current sort.
std::vector<RosterPerson> rosterPeople(const RosterEditModel& model) {
    std::vector<RosterPerson> out;
    const RosterGrid names = RosterGrid::Names;
    for (int r = 0; r < model.rowCount(names); ++r) {
        // Hidden rows, such as those removed by a filter, are left out.
        if (!model.rowVisible(names, r)) continue;
        auto text = [&](int col) { return TrimName(model.cell(names, r, col).text); };
        RosterPerson p;
        auto value = [&](int col) { return model.cell(names, r, col).value; };
        p.name = text(NameCol::First);
        for (int part : {NameCol::Mid, NameCol::Last, NameCol::Suffix})
            if (!text(part).empty()) p.name += (p.name.empty() ? "" : " ") + text(part);
        // A row whose joined name is empty is skipped, so listing numbers count only named people.
        if (p.name.empty()) continue;
        p.address1 = text(NameCol::Addr1);
        p.address2 = text(NameCol::Addr2);
        p.city = text(NameCol::City);
        p.state = text(NameCol::State);
        p.zip = text(NameCol::Zip);
        p.ssNumber = text(NameCol::Ss);
        p.phone = text(NameCol::Phone);
        p.birthday = text(NameCol::Birthday);
        // The float age is truncated toward zero.
        p.age = static_cast<int>(value(NameCol::Age));
        p.datePaid = text(NameCol::DatePaid);
        p.abc1 = value(NameCol::Abc1);
        p.abc2 = value(NameCol::Abc2);
        p.wibc1 = value(NameCol::Wibc1);
        p.wibc2 = value(NameCol::Wibc2);
        // The sex code is looked up by the row's record number rather than read from a cell.
        p.sexCode = model.sexCode(model.rows(names)[r].recNo);
        out.push_back(std::move(p));
    }
    return out;
}

// Every person takes exactly six lines, so each label is the same height.
std::string singleLabels(const std::vector<RosterPerson>& people) {
    std::vector<std::string> lines;
    for (const RosterPerson& p : people) {
        lines.push_back(p.name);
        lines.push_back(p.address1);
        lines.push_back(p.address2); // a blank line when there is none
        lines.push_back(p.cityLine());
        lines.push_back("");
        lines.push_back("");
    }
    return joinLines(lines);
}

std::string wideLabels(const std::vector<RosterPerson>& people, RosterPrintout layout, int topLines,
                       const std::string& pageBreak) {
    struct Layout {
        std::vector<std::size_t> at; // where each label of a row starts
        std::size_t width;           // the longest text of a label
        int rowsPerPage, gap;        // rows of labels per page, blank lines between rows
    };
    // 5160 prints three labels starting at columns 0, 32 and 64, each up to 31 characters, ten
    // rows to a page. The others print two labels at 5 and 45, up to 39 characters, seven rows to
    // a page. Between rows, 5159 leaves 5 blank lines, 5161 leaves 3 and the rest leave 2.
    Layout l = layout == RosterPrintout::Avery5160   ? Layout{{0, 32, 64}, 31, 10, 2}
               : layout == RosterPrintout::Avery5159 ? Layout{{5, 45}, 39, 7, 5}
               : layout == RosterPrintout::Avery5161 ? Layout{{5, 45}, 39, 7, 3}
                                                     : Layout{{5, 45}, 39, 7, 2};
    // topLines blank lines plus one come before the first row. After a page break no extra top
    // lines are added.
    std::vector<std::string> lines(static_cast<std::size_t>(topLines) + 1);
    const std::size_t across = l.at.size();
    int rows = 0;
    for (std::size_t first = 0; first < people.size(); first += across) {
        // From the second row on, a page break replaces the gap whenever the rows printed so far
        // fill whole pages. With 5160 and 31 people there are 11 rows, and the page break comes
        // before the eleventh.
        if (rows > 0 && rows % l.rowsPerPage == 0)
            lines.push_back(pageBreak);
        else if (rows > 0)
            for (int g = 0; g < l.gap; ++g)
                lines.push_back("");
        // The four lines of one row of labels: names, first addresses, second addresses and city
        // lines.
        std::string row[4];
        // The last row may be partial when the people don't fill it.
        for (std::size_t i = 0; i < across && first + i < people.size(); ++i) {
            const RosterPerson& p = people[first + i];
            // The first labels of a 5160 row start one blank in.
            std::string lead = layout == RosterPrintout::Avery5160 && i < 2 ? " " : "";
            const std::string texts[4] = {p.name, p.address1, p.address2, p.cityLine()};
            for (int k = 0; k < 4; ++k)
                put(row[k], l.at[i], cut(lead + texts[k], l.width));
        }
        // All four lines are always written, blank ones included, so every row is the same height.
        for (const std::string& r : row)
            lines.push_back(rtrim(r));
        ++rows;
    }
    return joinLines(lines);
}

// Writes two header lines and a rule of '=', then three lines and a blank for each person, with
// fields at fixed columns.
std::string rosterListing(const std::vector<RosterPerson>& people, bool withSs) {
    std::vector<std::string> lines;
    std::string h1, h2;
    put(h1, 4, "Name");
    if (withSs) put(h1, 25, "SS Number");
    put(h1, 45, "Birthday");
    put(h1, 68, "Phone/Sex");
    put(h2, 0, "No.");
    put(h2, 3, " Age");
    put(h2, 25, "Address");
    put(h2, 45, "Sanct. Date");
    put(h2, 58, "ABC No");
    put(h2, 68, "WIBC No");
    lines.push_back(h1);
    lines.push_back(h2);
    lines.push_back(std::string(ReportWidth, '='));
    int n = 0;
    for (const RosterPerson& p : people) {
        // The running number is right-justified in the first three columns.
        std::string l1 = rightJustify(std::to_string(++n), 3), l2, l3;
        put(l1, 4, p.name);
        std::string address = p.address1;
        if (!p.address2.empty()) address += " " + p.address2;
        put(l1, 25, address);
        const std::string& phone = p.phone;
        // The phone is right-aligned to end at column 78 when a separating blank still fits. With
        // a 50-character line and a 12-character phone, it goes in at column 66.
        if (l1.size() + 1 + phone.size() <= 78)
            put(l1, 78 - phone.size(), phone);
        else
            l1 += " " + phone; // a long line keeps the whole phone number
        if (withSs) put(l2, 4, p.ssNumber);
        put(l2, 25, cut(p.city, 15));
        put(l2, 41, cut(p.state, 10));
        put(l2, 45, p.birthday);
        put(l2, 56, card(p.abc1, p.abc2));
        std::string sex = sexText(p.sexCode);
        // The sex text ends at column 78 ("Male" at 74), but always starts at least one blank
        // after the existing text.
        put(l2, std::max(l2.size() + 1, 78 - sex.size()), sex);
        // Ages above 199 print as 0.
        put(l3, 3, std::to_string(p.age > 199 ? 0 : p.age));
        put(l3, 25, p.zip);
        put(l3, 45, p.datePaid);
        put(l3, 65, card(p.wibc1, p.wibc2));
        lines.push_back(rtrim(l1));
        lines.push_back(rtrim(l2));
        lines.push_back(rtrim(l3));
        lines.push_back("");
    }
    return joinLines(lines);
}

std::optional<int> askLabelTopLines(LeagueConstants& c, RosterPrintout layout, Prompter& prompter) {
    // 5160 and 5159 have their own stored values; every other layout reads and writes the 5162
    // value.
    int stored = layout == RosterPrintout::Avery5160   ? c.LabelTopLines5160()
                 : layout == RosterPrintout::Avery5159 ? c.LabelTopLines5159()
                                                       : c.LabelTopLines5162();
    // Asks again until the answer is valid or the prompt is cancelled.
    for (;;) {
        auto answer = prompter.input(
            "To adjust for the many printers, we can set the number of blank lines to print at "
            "the top of the label, from 0 to 10",
            "Number of from top of label (0 - 10)", std::to_string(stored));
        if (!answer) return std::nullopt;
        std::string text = TrimName(*answer);
        // An empty answer cancels the 5160 labels but means 0 for the other layouts.
        if (text.empty()) {
            if (layout == RosterPrintout::Avery5160) return std::nullopt;
            text = "0";
        }
        // At most two digits are accepted, so stoi never sees a sign, a decimal or a number too
        // large. "-1" and "1.5" become -1 and are refused, and "11" fails the range test.
        bool whole = text.size() <= 2 && text.find_first_not_of("0123456789") == std::string::npos;
        int value = whole ? std::stoi(text) : -1;
        if (value < 0 || value > 10) {
            prompter.beep();
            prompter.message("Must be between 0  and 10  no decimals");
            continue;
        }
        // The value is stored before it is returned, so it becomes the default the next time the
        // prompt is shown.
        auto v = static_cast<std::int16_t>(value);
        if (layout == RosterPrintout::Avery5160)
            c.setLabelTopLines5160(v);
        else if (layout == RosterPrintout::Avery5159)
            c.setLabelTopLines5159(v);
        else
            c.setLabelTopLines5162(v);
        return value;
    }
}

bool WriteRosterPrintout(RosterEditModel& model, const fs::path& leagueFolder, RosterPrintout item,
                         Prompter& prompter) {
    std::vector<RosterPerson> list = rosterPeople(model);
    std::string text;
    switch (item) {
    case RosterPrintout::SingleLabels:
        text = singleLabels(list);
        break;
    case RosterPrintout::ListingWithSs:
        // Any answer but Yes stops before anything is written.
        if (prompter.askYesNo("Print Records with SS#", PrintSsQuestion, Answer::Yes) !=
            Answer::Yes)
            return false;
        text = rosterListing(list, true);
        break;
    case RosterPrintout::ListingWithoutSs:
        text = rosterListing(list, false);
        break;
    // Every label layout but the single one arrives here and needs a top margin first.
    default: {
        auto top = askLabelTopLines(model.labelSettings(), item, prompter);
        if (!top) return false;
        text = wideLabels(list, item, *top, pageBreakLineFor(model.labelSettings().EditorPath()));
    }
    }
    ReportOutput output(leagueFolder);
    output.OpenReportText();
    for (const std::string& line : splitLines(text))
        output.text().line(line);
    // On a failed close, the error text from ReportOutput is shown and false tells the caller
    // there is nothing to display.
    if (output.closeReportText()) return true;
    prompter.message("Screen.Txt could not be written (" + output.lastError() + ").", "",
                     Icon::Stop);
    return false;
}

} // namespace tolvane
