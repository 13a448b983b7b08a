/*
 * Builds the most-improved list: each regular bowler, then each unhidden sub when asked, becomes a
 * 42-character entry whose printed gain over the entering average is read back as its ranking key.
 * The entries are ranked highest gain first and printed in two columns. The options type loads its
 * class, nickname and decimals choices from the league constants, and writes them back.
 */
#include "stats/MostImproved.h"

#include <algorithm>

#include "print/ReportText.h"
#include "stats/StatsCommon.h"
#include "store/Numbers.h"

namespace tolvane {

namespace {

// One list entry: the fixed-width text printed for the person, and the gain read back from that
// text, so the ranking follows the printed figure.
struct Entry {
    std::string text; // 42 characters
    double key = 0;
};

// Overwrites the text from a 1-based column with the item. An item reaching past the end lengthens
// the string, which take later cuts back to 42 characters.
void putAt(std::string& text, int column, std::string_view item) {
    text.replace(static_cast<std::size_t>(column - 1), item.size(), item);
}

} // namespace

const char* classCaption(int which) {
    switch (which) {
    case 1:
        return "Print All Male Bowlers";
    case 2:
        return "Print All Female Bowlers";
    case 3:
        return "Print All Jr. Male Bowlers";
    case 4:
        return "Print All Jr. Female Bowlers";
    default:
        return "Print All Bowlers";
    }
}

bool leagueHasClass(const LeagueConstants& c, int which) {
    switch (which) {
    case 1:
        return c.HasAdultMales() == 1;
    case 2:
        return c.HasAdultFemales() == 1;
    case 3:
        return c.HasJuniorMales() == 1;
    case 4:
        return c.HasJuniorFemales() == 1;
    default:
        return true;
    }
}

MostImprovedOptions MostImprovedOptions::fromConstants(const LeagueConstants& c) {
    MostImprovedOptions o;
    const int which = c.ImprovedWhich();
    // A stored class outside 1..5, or one the league has no bowlers of, falls back to everyone.
    o.which = which >= 1 && which <= AllClasses && leagueHasClass(c, which) ? which : AllClasses;
    o.useNicknames = c.UseNicknames() == 1;
    o.decimals = c.ImprovedDecimals() == 1;
    return o;
}

bool MostImprovedOptions::store(LeagueConstants& c) const {
    // The copy lets the result compare the whole record, so writing values it already held reports
    // no change.
    const LeagueConstants before = c;
    c.setImprovedWhich(static_cast<std::int16_t>(which));
    c.setImprovedDecimals(decimals ? 1 : 0);
    c.setUseNicknames(useNicknames ? 1 : 0);
    return before.bytes() != c.bytes();
}

std::string PrintMostImproved(const WeekState& week, const LeagueConstants& c,
                              const RecapNames& names, const MostImprovedOptions& o) {
    LinePrinter out;
    out.print(padField(c.LeagueName(), 30));
    out.tab(64).print(trimRight("From " + c.StartDate() + " To " + c.EndDate())).endLine();
    out.tab(32).print("Most Improved After" + numberText(static_cast<float>(o.minGames)) +
                      " Games");
    out.endLine();
    out.endLine();
    out.line("                       Current Entering  Pins                        Current "
             "Entering  Pins");
    out.line("Pos Name               Average Average   Over Pos Name               Average "
             "Average   Over");
    out.line("==============================================*==================================="
             "==========");

    std::vector<Entry> entries;
    auto take = [&](const BowlerLine& b) {
        const int recNo = lineWhole(b[BowlerLine::RecNo]);
        // The check uses the real name, so a nickname can neither hide nor bring in a BLIND, VACAN
        // or DUMMY row.
        if (leftOutOfRankings(personNames(names, recNo, false).BowlerName)) return;
        const int sex = lineWhole(b[BowlerLine::SexCode]);
        if (o.which != AllClasses && sex != o.which) return;
        const float games = b[BowlerLine::Games];
        const float a = games > 0 ? b[BowlerLine::TotalPins] / games : b[BowlerLine::CurAvg];
        const float whole = Fix(a), book = b[BowlerLine::BookAvg];
        // The name stops before the average's column.
        std::string text(42, ' ');
        putAt(text, 1, personNames(names, recNo, o.useNicknames).BowlerName.substr(0, 19));
        putAt(text, 20, rightJustify(numberDigits(whole), 7));
        // Only people with an entering average and at least minGames games get a gain. With
        // includeNoBook, people without an entering average are listed at -99 whatever their
        // games; everyone else is left out.
        if (book > 0 && games >= static_cast<float>(o.minGames)) {
            putAt(text, 29, rightJustify(numberDigits(book), 4));
            float gain = a > book ? (Fix(a) - book) + (a - whole) : a - book;
            if (book == 0 || whole == 0) gain = 0;
            // With decimals the gain fills columns 34..41: 152.7 against a book of 140 gives 12.7.
            // Otherwise the whole average's excess fills 38..41: 152 - 140 gives 12.
            if (o.decimals)
                putAt(text, 34, rightJustify(formatNumber(gain, "###.0000"), 8));
            else
                putAt(text, 38, rightJustify(numberDigits(whole - book), 4));
        } else if (o.includeNoBook && book == 0) {
            putAt(text, 29, rightJustify(numberDigits(Fix(book)), 4));
            putAt(text, 35, "-99");
        } else {
            return;
        }
        text.resize(42, ' ');
        // substr(33) starts at column 34, which covers the decimal gain, the whole gain at 38 and
        // the -99 at 35, so each layout's figure becomes the key.
        entries.push_back({text, Val(text.substr(33))});
    };
    for (int t = 1; t <= week.teamCount(); ++t)
        for (int p = 1; p <= week.positionCount(); ++p)
            take(week.Bowlers(p, t));
    if (o.includeSubs)
        for (int s = 1; s <= week.subCount(); ++s)
            if (lineWhole(week.Subs[static_cast<std::size_t>(s)][BowlerLine::Hidden]) == 0)
                take(week.Subs[static_cast<std::size_t>(s)]);
    exchangeSort(
        entries, [](const Entry& e) { return RankKey(e.key); }, RankOrder::HighToLow);

    // Two columns, the second half of the list on the right.
    const std::size_t half = (entries.size() + 1) / 2;
    // half = (n+1)/2 puts the extra entry on the left. With 7 entries, places 1..4 are on the left
    // and 5..7 on the right, and the last line has no right entry.
    for (std::size_t i = 0; i < half; ++i) {
        out.print(rightJustify(std::to_string(i + 1), 3))
            .print(" ")
            .print(trimRight(entries[i].text));
        if (half + i < entries.size())
            out.tab(47)
                .print(rightJustify(std::to_string(half + i + 1), 3))
                .print(" ")
                .print(trimRight(entries[half + i].text));
        out.endLine();
    }
    return out.text();
}

} // namespace tolvane
