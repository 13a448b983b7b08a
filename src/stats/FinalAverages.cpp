/*
 * Builds the final averages list: a heading (the league heading, or the league name with its start
 * and end dates), a column heading for the chosen layout, then one line for each regular bowler
 * and sub that passes the filters. Each line is laid out by column in a blank string, so sorting
 * those strings without regard to case orders the list by the name at the start of each line. In
 * the two-wide layout the first half of the sorted lines fills the left side and the rest fills
 * column 43. finalBirthday puts the stored birthday into the birthday layout's form.
 */
#include "stats/FinalAverages.h"

#include <algorithm>
#include <cstdio>

#include "print/LeagueHeading.h"
#include "print/ReportText.h"
#include "stats/StatsCommon.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// Writes item over text from a 1-based column, replacing as many characters as item has, so the
// line keeps its width as long as the item fits.
void putAt(std::string& text, int column, std::string_view item) {
    text.replace(static_cast<std::size_t>(column - 1), item.size(), item);
}

// A card number part as its digits, trimmed.
std::string cardPart(float v) {
    return TrimName(numberDigits(v));
}

std::string cardText(const BowlrRec& rec) {
    // An odd sex code takes the ABC card parts and an even one the WIBC parts. Parts 123 and 45
    // give "  123-45   ": the first part right-justified to 5, a dash, then the second part
    // left-justified to 5, 11 wide in all.
    const bool male = rec.SexCode() % 2 != 0;
    const float first = male ? rec.AbcCardPart1() : rec.WibcCardPart1();
    const float second = male ? rec.AbcCardPart2() : rec.WibcCardPart2();
    return rightJustify(rightJustify(cardPart(first), 5) + "-" + leftJustify(cardPart(second), 5),
                        11);
}

} // namespace

std::string finalBirthday(std::string_view stored) {
    const std::string text = TrimName(stored);
    // An empty or "0" birthday prints as all zeros.
    if (text.empty() || text == "0") return "00-00-0000";
    // Month, day and year in that order, separated by "-" or "/"; a two-digit year is of the
    // nineteen hundreds when above 29.
    int m = 0, d = 0, y = 0;
    char s1 = 0, s2 = 0;
    int used = 0;
    // %n counts the characters read, so text left after the year fails the test. s1 == s2 requires
    // the same separator twice, so "7/4/85" becomes 07-04-1985 and "7/4/12" becomes 07-04-2012.
    if (std::sscanf(text.c_str(), "%d%c%d%c%d%n", &m, &s1, &d, &s2, &y, &used) == 5 &&
        used == static_cast<int>(text.size()) && (s1 == '-' || s1 == '/') && s1 == s2 && m >= 1 &&
        m <= 12 && d >= 1 && d <= 31 && y >= 0 && y <= 9999) {
        if (y < 100) y += y > 29 ? 1900 : 2000;
        char out[16];
        std::snprintf(out, sizeof out, "%02d-%02d-%04d", m, d, y);
        return out;
    }
    // Any other text is printed as stored, padded to the ten-character field.
    return padField(text, 10);
}

std::string PrintFinalAverages(const WeekState& week, const LeagueConstants& c,
                               const RecapNames& names, const FinalAverageOptions& o,
                               std::string_view versionStr) {
    LinePrinter out;
    const bool twoWide = o.layout == FinalLayout::TwoWide;
    if (o.withHeading) {
        PrintLeagueHeading(out, c, week.DateBowled, versionStr);
    } else {
        out.print(padField(c.LeagueName(), 30));
        out.tab(51).print(trimRight("From " + c.StartDate() + " To " + c.EndDate())).endLine();
    }
    switch (o.layout) {
    case FinalLayout::SsAndBirthday:
        out.print("Name");
        if (!o.noSsNumber) out.tab(29).print("SS #");
        out.tab(41).print("Birthday").tab(54).print("Card No.");
        out.tab(65).print("Pins").tab(71).print("Gms").tab(76).print("Avg");
        break;
    case FinalLayout::SsNoBirthday:
        out.print("Name");
        if (!o.noSsNumber) out.tab(29).print("SS #");
        out.tab(54).print("Card No.").tab(64).print("Pins").tab(71).print("Gms");
        out.tab(76).print("Avg");
        break;
    case FinalLayout::TwoWide:
        out.print("Name").tab(24).print("Pins").tab(29).print("Gms").tab(35).print("Avg");
        out.tab(43).print("Name").tab(66).print("Pins").tab(71).print("Gms").tab(77).print("Avg");
        break;
    }
    out.endLine();
    out.separator();

    std::vector<std::string> entries;
    auto take = [&](const BowlerLine& b) {
        const int recNo = lineWhole(b[BowlerLine::RecNo]);
        const BowlrRec* rec = names.person(recNo);
        if (!rec || leftOutOfRankings(personNames(names, recNo, false).BowlerName)) return;
        const int sex = lineWhole(b[BowlerLine::SexCode]);
        if (o.which != AllClasses && sex != o.which) return;
        const float games = b[BowlerLine::Games], pins = b[BowlerLine::TotalPins];
        if (games < static_cast<float>(o.minGames)) return;
        const float wholeGames = roundHalfEven(games);
        // Both figures are rounded half-even and the quotient is cut by Fix: 4500 pins over 27
        // games is 166.67, printed 166. Zero games gives 0 rather than a division.
        const float average = wholeGames > 0 ? Fix(roundHalfEven(pins) / wholeGames) : 0.0f;
        // The name stops before the next column it would run into.
        const std::string name = personNames(names, recNo, o.useNicknames).BowlerNameLF;
        // A two-wide entry is one 40-column half of a line; the other layouts use the full 79
        // columns.
        std::string text(twoWide ? 40 : 79, ' ');
        putAt(text, 1, name.substr(0, twoWide ? 21 : 27));
        if (twoWide) {
            putAt(text, 23, rightJustify(numberDigits(pins), 5));
            putAt(text, 29, rightJustify(numberDigits(games), 3));
            putAt(text, 35, rightJustify(numberDigits(average), 3));
        } else {
            if (!o.noSsNumber) putAt(text, 29, padField(rec->SsNumber(), 11));
            if (o.layout == FinalLayout::SsAndBirthday)
                putAt(text, 41, finalBirthday(rec->Birthday()));
            putAt(text, 53, cardText(*rec));
            putAt(text, 65, rightJustify(numberDigits(pins), 5));
            putAt(text, 71, rightJustify(numberDigits(games), 3));
            putAt(text, 76, rightJustify(numberDigits(average), 3));
        }
        entries.push_back(std::move(text));
    };
    for (int t = 1; t <= week.teamCount(); ++t)
        for (int p = 1; p <= week.positionCount(); ++p)
            take(week.Bowlers(p, t));
    for (int s = 1; s <= week.subCount(); ++s) {
        const BowlerLine& b = week.Subs[static_cast<std::size_t>(s)];
        const int hidden = lineWhole(b[BowlerLine::Hidden]);
        // Only subs are checked for hiding: hidden code 2 is always left out, code 1 only when
        // hidden subs are not asked for.
        if (hidden == 2 || (hidden == 1 && !o.showHiddenSubs)) continue;
        take(b);
    }
    exchangeSort(
        entries, [](const std::string& e) { return toUpper(e); }, RankOrder::LowToHigh);

    if (twoWide) {
        // The half rounds up so the left side takes the odd entry. With 7 entries the left gets 4
        // and the right 3, and line i pairs entry i with entry 4 + i.
        const std::size_t half = (entries.size() + 1) / 2;
        for (std::size_t i = 0; i < half; ++i) {
            out.print(trimRight(entries[i]));
            if (half + i < entries.size()) out.tab(43).print(trimRight(entries[half + i]));
            out.endLine();
        }
    } else {
        for (const std::string& e : entries)
            out.line(trimRight(e));
    }
    return out.text();
}

} // namespace tolvane
