/*
 * Prints the alternate sheet's second standings section and its counts section as fixed-column
 * text, and backs the form that edits the count thresholds and column choices kept in the league
 * constants. Standings2 copies fixed character ranges out of standings lines that are already
 * formatted, then adds next week's lane and team. The counts section builds one text entry per
 * bowler and, in average order, sorts those entries by reading numbers back out of their own
 * printed columns. The form holds each threshold as text until store writes them all back and
 * reports whether anything changed.
 */
#include "altsheet/AltSections.h"

#include <algorithm>
#include <cstdint>

#include "print/ReportText.h"
#include "reports/RecapCommon.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// Characters `from`..`from + count - 1` (1-based) of a text, as far as it has them.
std::string mid(const std::string& text, std::size_t from, std::size_t count) {
    // Positions are 1-based. A start of 0 or past the end gives empty text, and a count running
    // past the end is cut short: mid("abcdef", 5, 5) is "ef".
    if (from < 1 || from > text.size()) return {};
    return text.substr(from - 1, count);
}

// The thresholds of the count columns after the first, with the line element each counts in.
struct CountColumn {
    int threshold;
    int element;
};
// Each of these columns is printed only when its threshold is above zero, in the header and in
// every entry alike.
std::array<CountColumn, 5> laterCounts(const LeagueConstants& c) {
    return {{{c.CountGameB(), BowlerLine::Count2},
             {c.CountSeriesA(), BowlerLine::Count3},
             {c.CountSeriesB(), BowlerLine::Count4},
             {c.CountSeriesC(), BowlerLine::Count5},
             {c.CountSeriesD(), BowlerLine::Count6}}};
}

int nextToNameRead(const LeagueConstants& c) {
    const int v = c.AltNextToName();
    // A stored choice outside 1..10 falls back to 1, which prints nothing beside the name, so a
    // damaged constant behaves like the first choice.
    return v >= 1 && v <= 10 ? v : 1;
}

int highGameColumnRead(const LeagueConstants& c) {
    const int v = c.altHighGameColumnRead();
    // A stored choice outside 1..5 falls back to 1, which prints the first count column.
    return v >= 1 && v <= 5 ? v : 1;
}

// The series that would raise the whole average by one pin, counting the next session's games.
float seriesToBump(const BowlerLine& b, const LeagueConstants& c) {
    // The result is (average + 1) × (games + games per session) − total pins. For example, 150
    // after 30 games with 4500 pins and 3 games a session gives 151 × 33 − 4500 = 483.
    return Fix((Fix(b[BowlerLine::CurAvg]) + 1) *
                   (b[BowlerLine::Games] + static_cast<float>(c.GamesPerSession())) -
               b[BowlerLine::TotalPins]);
}

// The current average, taken through Fix, less the book average, rounded half to even; a bowler
// below the book average gets a negative figure.
float overBook(const BowlerLine& b) {
    return roundHalfEven(Fix(b[BowlerLine::CurAvg]) - b[BowlerLine::BookAvg]);
}

// One bowler's entry (a long name may carry it onto a second line).
std::string countsEntry(const BowlerLine& b, const LeagueConstants& c, const std::string& name) {
    LinePrinter out;
    out.tab(1).print(name);
    // The choice decides what stands between the name and the games column; choice 1, or any value
    // not listed, leaves that space blank.
    switch (nextToNameRead(c)) {
    case 2:
        printNumberAt(out, 24, b[BowlerLine::CurHcp], 4);
        break;
    case 3:
        out.tab(23).print(WinPercentText(b[BowlerLine::GamesWon], b[BowlerLine::GamesLost]));
        break;
    case 4:
        printNumberAt(out, 23, b[BowlerLine::BookAvg], 3);
        break;
    case 5:
        printNumberAt(out, 23, b[BowlerLine::ScrSeries], 4);
        break;
    case 6:
        out.tab(20).print(fitRight(formatNumber(b[BowlerLine::GamesWon], "###.0"), 5));
        out.tab(25).print(fitRight(formatNumber(b[BowlerLine::CurHcp], "###"), 3));
        break;
    case 7:
        out.tab(23).number(seriesToBump(b, c));
        break;
    case 8:
        printNumberAt(out, 23, overBook(b), 4);
        break;
    case 9:
        printNumberAt(out, 20, seriesToBump(b, c), 3);
        printNumberAt(out, 23, b[BowlerLine::CurHcp], 4);
        break;
    case 10:
        out.tab(22).print(
            fitRight(numberDigits(roundHalfEven(b[BowlerLine::GamesWon] * 10) / 10), 5));
        break;
    default:
        break;
    }
    // averageKey reads these columns back: the pins at 37 (width 5) and the average at 42 (width
    // 4). Moving either one breaks the average-order sort.
    printNumberAt(out, 28, b[BowlerLine::Games], 4);
    printNumberAt(out, 32, b[BowlerLine::ScrSeries], 4);
    printNumberAt(out, 37, b[BowlerLine::TotalPins], 5);
    printNumberAt(out, 42, Fix(b[BowlerLine::CurAvg]), 4);
    printNumberAt(out, 46, b[BowlerLine::HiGameScr], 4);
    printNumberAt(out, 51, b[BowlerLine::HiSerScr], 4);
    switch (highGameColumnRead(c)) {
    case 2:
        printNumberAt(out, 56, b[BowlerLine::BookAvg], 4);
        break;
    case 3:
        out.tab(55).print(fitRight(formatNumber(b[BowlerLine::GamesWon], "###.0"), 5));
        break;
    case 4:
        printNumberAt(out, 56, overBook(b), 4);
        break;
    default:
        printNumberAt(out, 56, b[BowlerLine::Count1], 4);
        break;
    }
    // The column advances by 4 even when a threshold is off, so an unused count leaves a gap
    // instead of shifting the later counts left.
    int column = 60;
    for (const CountColumn& count : laterCounts(c)) {
        if (count.threshold > 0) printNumberAt(out, column, b[count.element], 4);
        column += 4;
    }
    out.endLine();
    return out.text();
}

// The average-order key of an entry, from its last line: the average's last three digits
// (columns 43-45) x 100000 + the total pins (columns 37-41), in whole numbers.
std::int64_t averageKey(const std::string& entry) {
    // The figures are read from the last line because a long name can push them onto a second
    // line. For example, 187 in columns 43-45 with 5234 pins gives 187 × 100000 + 5234 = 18705234.
    std::vector<std::string> lines = splitLines(entry);
    const std::string last = lines.empty() ? std::string() : lines.back();
    const auto avg = static_cast<std::int64_t>(Val(mid(last, 43, 3)));
    const auto pins = static_cast<std::int64_t>(Val(mid(last, 37, 5)));
    return avg * 100000 + pins;
}

// The match ignores case and checks only the start, so "blind 2" and "VACANT" are skipped, but
// "Bob Vacant" is kept.
bool isPlaceholder(const std::string& name) {
    std::string upper = name;
    for (char& ch : upper)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return upper.rfind("BLIND", 0) == 0 || upper.rfind("VACANT", 0) == 0;
}

// Narrows without a check; store clamps or caps each value before it gets here.
std::int16_t i16(int v) {
    return static_cast<std::int16_t>(v);
}

} // namespace

std::string PrintStandings2(const WeekState& week, const TeamStandings& standings,
                            const std::vector<int>& nextOrder, const SheetNames& names) {
    LinePrinter out;
    // Rows stop at the smaller of the week's team count and the number of standings lines, so a
    // short standings list cannot be overrun.
    const int teams = std::min(week.teamCount(), static_cast<int>(standings.lines.size()));
    for (int r = 1; r <= teams; ++r) {
        // Each standings line is already-formatted text, and its fields are copied by character
        // position; a line too short for a field prints nothing there.
        const std::string& t = standings.lines[static_cast<std::size_t>(r - 1)];
        out.print(rightJustify(std::to_string(r), 3));
        out.tab(6).print(mid(t, 3, 2));
        out.tab(8).print(mid(t, 5, 20));
        out.tab(33).print(mid(t, 28, 5));
        out.tab(39).print(mid(t, 34, 5));
        out.tab(46).print(mid(t, 52, 6));
        // Row r is lane StartLane + r − 1; with StartLane 5, row 3 is lane 7.
        out.tab(53).print(rightJustify(std::to_string(week.StartLane + r - 1), 2) + ":");
        // Index 0 of nextOrder is unused. Row r takes entry r, and an order too short for a row
        // falls back to the row's own number.
        const int team =
            r < static_cast<int>(nextOrder.size()) ? nextOrder[static_cast<std::size_t>(r)] : r;
        out.tab(56).print(rightJustify(std::to_string(team), 2));
        // A team number outside 1..teamCount prints no name, only the number.
        if (team >= 1 && team <= week.teamCount()) {
            const int recNo = lineInt(week.Teams[static_cast<std::size_t>(team)][TeamLine::RecNo]);
            out.tab(59).print(names.teamName(recNo).substr(0, 21));
        }
        out.endLine();
    }
    out.endLine();
    return out.text();
}

// An extra line above the headings is printed only for high-game choices 2 to 5. The heading
// columns line up with countsEntry's figures, and the section ends with a separator.
std::string PrintCountsHeader(const LeagueConstants& c) {
    LinePrinter out;
    const int highGame = highGameColumnRead(c);
    switch (highGame) {
    case 2:
        out.tab(54).print("Entering").endLine();
        break;
    case 3:
        out.tab(56).print("Total").endLine();
        break;
    case 4:
        out.tab(51).print("Pins over ent").endLine();
        break;
    case 5:
        out.tab(54).print("No of 111").endLine();
        break;
    default:
        break;
    }
    out.print("Bowlers");
    switch (nextToNameRead(c)) {
    case 2:
        out.tab(23).print("Hndcp");
        break;
    case 3:
        out.tab(21).print("Percent");
        break;
    case 4:
        out.tab(21).print("Ent Avg");
        break;
    case 5:
        out.tab(17).print("Last wk Ser");
        break;
    case 6:
        out.tab(19).print("Pts+Hndcp");
        break;
    case 7:
        out.tab(23).print("Ser+1");
        break;
    case 8:
        out.tab(17).print("+/-Over Avg");
        break;
    case 9:
        out.tab(17).print("Ser+1 Hndcp");
        break;
    case 10:
        out.tab(22).print("Points");
        break;
    default:
        break;
    }
    out.tab(29).print("Gms").tab(33).print("Ser").tab(38).print("Pins").tab(43).print("Avg");
    out.tab(47).print("H.G.").tab(52).print("H.S.");
    switch (highGame) {
    case 2:
    case 4:
        out.tab(57).print("Avg");
        break;
    case 3:
        out.tab(57).print("Pts");
        break;
    case 5:
        out.tab(57).print("Gms");
        break;
    default:
        // The default column is headed by the first threshold itself, for example "175".
        out.tab(57).print(rightJustify(std::to_string(c.CountGameA()), 3));
        break;
    }
    int column = 61;
    for (const CountColumn& count : laterCounts(c)) {
        if (count.threshold > 0)
            out.tab(column).print(rightJustify(std::to_string(count.threshold), 3));
        column += 4;
    }
    out.endLine();
    out.separator();
    return out.text();
}

std::string PrintCounts(const WeekState& week, const LeagueConstants& c, const SheetNames& names) {
    // An AltAverageOrder of 1 groups bowlers under a "#t name" line for each team; any other value
    // sorts all bowlers together by average.
    const bool teamOrder = c.AltAverageOrder() == 1;
    // Each entry is kept whole, so that sorting never parts a wrapped name from its figures.
    std::vector<std::string> entries;
    for (int t = 1; t <= week.teamCount(); ++t) {
        const TeamLine& team = week.Teams[static_cast<std::size_t>(t)];
        if (teamOrder)
            entries.push_back("#" + std::to_string(t) + " " +
                              leftJustify(names.teamName(lineInt(team[TeamLine::RecNo])), 30) +
                              "\r\n");
        for (int p = 1; p <= week.positionCount(); ++p) {
            const BowlerLine& b = week.Bowlers(p, t);
            const std::string& name = names.bowlerName(lineInt(b[BowlerLine::RecNo]));
            // Blank names and placeholder names produce no entry at all.
            if (trimBlanks(name).empty() || isPlaceholder(name)) continue;
            entries.push_back(countsEntry(b, c, name));
        }
    }
    // In average order no team lines are added, so only bowler entries are sorted.
    if (!teamOrder) {
        // Descending by average, then total pins; equal keys are exchanged as well.
        for (std::size_t j = 0; j < entries.size(); ++j)
            for (std::size_t k = j + 1; k < entries.size(); ++k)
                if (averageKey(entries[k]) >= averageKey(entries[j]))
                    std::swap(entries[j], entries[k]);
    }
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Only team header entries begin with "#", so the blank line goes before each team after
        // the first, and only in team order.
        if (c.AltSpaceBetweenTeams() == 1 && i > 0 && entries[i][0] == '#') text += "\r\n";
        text += entries[i];
    }
    text += "\r\n";
    return text;
}

// Choices are loaded through the same range checks the printers use, so the form shows the choice
// that is actually printed.
CountsForm::CountsForm(const LeagueConstants& c) {
    const int values[] = {c.CountGameA(),   c.CountGameB(),   c.CountSeriesA(),
                          c.CountSeriesB(), c.CountSeriesC(), c.CountSeriesD()};
    for (std::size_t i = 0; i < m_text.size(); ++i)
        m_text[i] = std::to_string(values[i]);
    teamOrder = c.AltAverageOrder() == 1;
    nextToName = nextToNameRead(c);
    spaceBetweenTeams = c.AltSpaceBetweenTeams() == 1;
    highGameColumn = highGameColumnRead(c);
}

// The whole text is refused if any character fails acceptsKey, and so is any box outside
// 0..BoxCount−1; the box keeps its old text in both cases.
bool CountsForm::setText(int box, std::string_view text) {
    if (box < 0 || box >= BoxCount) return false;
    if (!std::all_of(text.begin(), text.end(), [](char ch) { return acceptsKey(ch); }))
        return false;
    m_text[static_cast<std::size_t>(box)] = std::string(text);
    return true;
}

// A box left empty becomes "0", so store reads 0, and a later count column with that threshold is
// hidden.
void CountsForm::leaveBox(int box) {
    if (box >= 0 && box < BoxCount && m_text[static_cast<std::size_t>(box)].empty())
        m_text[static_cast<std::size_t>(box)] = "0";
}

void CountsForm::setDefaults() {
    m_text = {"175", "200", "450", "500", "600", "700"};
}

// The text always names the fixed default, whatever the box currently holds.
std::string CountsForm::explanation(int box) {
    static const char* const defaults[] = {"175", "200", "450", "500", "600", "700"};
    if (box < 0 || box >= BoxCount) return {};
    return std::string("You can change the default value from ") + defaults[box] + " to any amount";
}

bool CountsForm::store(LeagueConstants& c) const {
    const LeagueConstants before = c;
    // A box holds digits only; a number beyond the field's range is held to it.
    auto value = [this](int box) {
        // The text is capped at 32767 so that it fits the 16-bit field: "40000" is stored as
        // 32767.
        return i16(static_cast<int>(std::min(Val(m_text[static_cast<std::size_t>(box)]), 32767.0)));
    };
    c.setCountGameA(value(GameA));
    c.setCountGameB(value(GameB));
    c.setCountSeriesA(value(SeriesA));
    c.setCountSeriesB(value(SeriesB));
    c.setCountSeriesC(value(SeriesC));
    c.setCountSeriesD(value(SeriesD));
    c.setAltAverageOrder(teamOrder ? 1 : 0);
    c.setAltNextToName(i16(std::clamp(nextToName, 1, 10)));
    c.setAltSpaceBetweenTeams(spaceBetweenTeams ? 1 : 0);
    c.setAltHighGameColumn(i16(std::clamp(highGameColumn, 1, 5)));
    // The whole constants record is compared, so storing unchanged values returns false.
    return !(before == c);
}

// Entry i describes choice i + 1, as read by nextToNameRead; the order must match the cases in
// countsEntry.
std::vector<std::string_view> countsNextToNameTexts() {
    return {"Leave it blank",
            "Bowler's handicap",
            "Percentages",
            "Entering averages",
            "Last weeks series",
            "Both points and handicaps",
            "Series needed to bump average by 1",
            "Pins over or under last weeks average",
            "Series to Bump Avg by+1 and handicaps",
            "Individual points won"};
}

// Entry i describes high-game choice i + 1, matching the cases in countsEntry and
// PrintCountsHeader.
std::vector<std::string_view> countsHighGameTexts() {
    return {"Print number of 175 games as usual", "Replace 175 games with entering average",
            "Replace 175 games with match points", "Replace with pins over entering average",
            "Replace with the number of 111 games"};
}

} // namespace tolvane
