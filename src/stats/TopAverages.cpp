/*
 * Builds the top averages list as a heading and a body. The heading's captions depend on which
 * figure sits beside the names. PrintTopAverages walks the regular bowlers twice: first to size
 * the larger class so the row count can be held to it, then to build a 35-character Entry with a
 * rank key for each bowler who qualifies. Each class is then ordered with exchangeSort. Rows pair
 * men with women, or split a single class into two halves. TopAverageOptions carries the window's
 * values to and from the league constants.
 */
#include "stats/TopAverages.h"

#include <algorithm>

#include "print/ReportText.h"
#include "stats/StatsCommon.h"
#include "store/Numbers.h"

namespace tolvane {

namespace {

struct Entry {
    std::string text; // 35 characters, the entry's columns
    RankKey key;      // the average as shown, then the total pins
};

// Any value outside 1..3 reads as 1, so a stored 0 or 7 shows handicaps.
int nextToNameRead(int v) {
    return v >= 1 && v <= 3 ? v : 1;
}

// The average's columns: "###.000" right-justified in 7 and cut to six characters (two
// decimals, cut, not rounded), or to three (the whole average).
std::string averageText(float average, int decimals) {
    // 187.456 shows as "187.45", or as "187" with no decimals; under 100 the leading blank stays,
    // so 95.5 gives " 95.50" and " 95".
    std::string text = rightJustify(formatNumber(average, "###.000"), 7).substr(0, 6);
    return decimals == 0 ? text.substr(0, 3) : text;
}

// The average as the list shows it: whole, with one decimal, or with two.
double shownAverage(const std::string& averageColumns, int decimals) {
    // With one decimal only the first five characters are ranked ("187.4" of "187.45"), matching
    // the list once its last column is blanked.
    if (decimals == 1) return Val(averageColumns.substr(0, 5));
    return Val(averageColumns);
}

// Columns are 1-based, so column 1 writes at index 0; the text must already reach the item's end,
// as the 35-blank entry does.
void putAt(std::string& text, int column, std::string_view item) {
    text.replace(static_cast<std::size_t>(column - 1), item.size(), item);
}

} // namespace

TopAverageOptions TopAverageOptions::fromConstants(const LeagueConstants& c) {
    TopAverageOptions o;
    o.nextToName = nextToNameRead(c.TopAvgNextToName());
    // Only a stored 1 means low to high.
    o.lowToHigh = c.SortLowToHigh() == 1;
    o.count = c.TopAvgCount() == 0 ? 10 : c.TopAvgCount();
    o.decimals = std::clamp<int>(c.TopAvgDecimals(), 0, 3);
    // A negative minimum opens as 0.
    o.minGames = std::max<int>(0, c.TopAvgMinGames());
    return o;
}

bool TopAverageOptions::store(LeagueConstants& c) const {
    // The copy lets the bytes before and after be compared, so storing values equal to the current
    // ones returns false.
    const LeagueConstants before = c;
    c.setTopAvgNextToName(static_cast<std::int16_t>(nextToName));
    c.setSortLowToHigh(lowToHigh ? 1 : 0);
    c.setTopAvgCount(static_cast<std::int16_t>(count));
    c.setTopAvgDecimals(static_cast<std::int16_t>(decimals));
    c.setTopAvgMinGames(static_cast<std::int16_t>(minGames));
    return before.bytes() != c.bytes();
}

int topAverageCountLimit(const WeekState& week) {
    // 8 teams of 4 positions allow 32; unlike the lists, this does not skip the vacant team.
    return week.teamCount() * week.positionCount();
}

std::optional<std::string> topAverageCountError(int count, const WeekState& week) {
    // The message carries no limit; statsListText appends it.
    if (count > topAverageCountLimit(week)) return std::string(TopAverageCountMessage);
    return std::nullopt;
}

std::string PrintTopAveragesHeader(const TopAverageOptions& o) {
    LinePrinter out;
    out.print("No. Name");
    const int next = nextToNameRead(o.nextToName);
    // "Points" starts one column left of "Hndcp" because it is one letter longer, so both end at
    // column 22 (and at 62 on the right).
    if (next == 1) out.tab(18).print("Hndcp");
    if (next == 2) out.tab(17).print("Points");
    out.tab(24).print("TPins Gms Avg");
    out.tab(40).print(" No. Name");
    if (next == 1) out.tab(58).print("Hndcp");
    if (next == 2) out.tab(57).print("Points");
    out.tab(64).print("TPins Gms Avg").endLine();
    // 31 signs, the 16-character title and 32 signs make the 79-column rule.
    out.line(std::string(31, '=') + "[ Top Averages ]" + std::string(32, '='));
    return out.text();
}

std::string PrintTopAverages(const WeekState& week, const LeagueConstants& c,
                             const RecapNames& names, const TopAverageOptions& o) {
    const int vacantTeam = c.VacantTeamNo();
    auto regularBowlers = [&](auto visit) {
        for (int t = 1; t <= week.teamCount(); ++t) {
            if (t == vacantTeam) continue;
            for (int p = 1; p <= week.positionCount(); ++p)
                visit(week.Bowlers(p, t));
        }
    };

    // The count is held to the longer of the two classes.
    int men = 0, women = 0;
    // This pass applies neither the games minimum nor the placeholder test, so `most` can exceed
    // the entries actually listed.
    regularBowlers([&](const BowlerLine& b) {
        if (b[BowlerLine::CurAvg] <= 0) return;
        const int sex = lineWhole(b[BowlerLine::SexCode]);
        if (sex == 1 || sex == 3) ++men;
        if (sex == 2 || sex == 4) ++women;
    });
    const int most = std::max(men, women);
    // A count below 1 or above the larger class becomes that class's size: 14 men, 9 women and a
    // count of 20 give 14.
    const int count = o.count > most || o.count < 1 ? most : o.count;
    const int next = nextToNameRead(o.nextToName);
    // The name is cut to 15 with handicaps, 13 with points and 20 with nothing, so it ends before
    // the figure's column.
    const std::size_t nameWidth = next == 1 ? 15 : next == 2 ? 13 : 20;
    const int decimals = std::clamp(o.decimals, 0, 3);

    std::vector<Entry> menList, womenList;
    regularBowlers([&](const BowlerLine& b) {
        const float games = b[BowlerLine::Games], pins = b[BowlerLine::TotalPins];
        if (b[BowlerLine::CurAvg] <= 0 || games < static_cast<float>(o.minGames)) return;
        const int sex = lineWhole(b[BowlerLine::SexCode]);
        // Sex codes outside 1..4 are left out of both lists.
        if (sex < 1 || sex > 4) return;
        const int recNo = lineWhole(b[BowlerLine::RecNo]);
        // Placeholders are judged by the real name, so a nickname never hides or exposes one.
        if (leftOutOfRankings(personNames(names, recNo, false).BowlerName)) return;
        const std::string name = personNames(names, recNo, c.UseNicknames() == 1).BowlerName;
        std::string text(35, ' ');
        putAt(text, 1, name.substr(0, nameWidth));
        if (next == 1) putAt(text, 16, rightJustify(numberDigits(b[BowlerLine::CurHcp]), 3));
        if (next == 2)
            putAt(text, 14, rightJustify(formatNumber(b[BowlerLine::GamesWon], "###.0"), 5));
        putAt(text, 20, rightJustify(numberDigits(pins), 5));
        putAt(text, 26, rightJustify(numberDigits(games), 3));
        // With three decimals, or no games, the stored CurAvg is shown; otherwise pins over games,
        // so 5400 pins in 30 games give 180.
        const float average = games == 0 || decimals == 3 ? b[BowlerLine::CurAvg] : pins / games;
        const std::string avg = averageText(average, decimals);
        // Columns 1..29 are kept and the average follows at column 30; a 3-character whole average
        // is then padded back to 35.
        text.resize(29);
        text += avg;
        text.resize(std::max<std::size_t>(text.size(), 35), ' ');
        // Ranked by the average as shown, then by total pins.
        Entry e{text, RankKey(shownAverage(avg, decimals), static_cast<double>(pins))};
        (sex == 1 || sex == 3 ? menList : womenList).push_back(std::move(e));
    });
    // Both classes are ranked in the same direction.
    const RankOrder order = o.lowToHigh ? RankOrder::LowToHigh : RankOrder::HighToLow;
    for (auto* list : {&menList, &womenList})
        exchangeSort(
            *list, [](const Entry& e) { return e.key; }, order);

    // One decimal shows the first decimal only.
    auto shown = [decimals](const Entry& e) {
        std::string text = e.text;
        // Index 34 is column 35, the second decimal.
        if (decimals == 1 && text.size() > 34) text[34] = ' ';
        return trimRight(text);
    };
    LinePrinter out;
    auto row = [&](int leftRank, const Entry* left, int rightRank, const Entry* right) {
        if (left) out.print(rightJustify(std::to_string(leftRank), 3)).tab(5).print(shown(*left));
        if (right)
            out.tab(41)
                .print(rightJustify(std::to_string(rightRank), 3))
                .tab(45)
                .print(shown(*right));
        out.endLine();
    };
    auto at = [](const std::vector<Entry>& list, int i) {
        // Places are 1-based, and one past the list's end gives nullptr, which leaves that half of
        // the row blank.
        return i <= static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(i - 1)]
                                                  : nullptr;
    };
    // Side by side, the row count is the count held to the longer list, and the shorter list
    // leaves its half empty.
    if (!menList.empty() && !womenList.empty()) {
        const int rows =
            std::min(count, static_cast<int>(std::max(menList.size(), womenList.size())));
        for (int i = 1; i <= rows; ++i)
            row(i, at(menList, i), i, at(womenList, i));
    } else {
        const std::vector<Entry>& list = menList.empty() ? womenList : menList;
        const int n = std::min(count, static_cast<int>(list.size()));
        // One class splits in halves: 7 entries give 4 rows pairing 1 with 5 through 3 with 7,
        // with 4 alone; no bowlers at all give no rows.
        const int half = (n + 1) / 2;
        for (int i = 1; i <= half; ++i)
            row(i, at(list, i), half + i, half + i <= n ? at(list, half + i) : nullptr);
    }
    return out.text();
}

std::string topAveragesReport(const WeekState& week, const LeagueConstants& c,
                              const RecapNames& names, const TopAverageOptions& o) {
    return PrintTopAveragesHeader(o) + PrintTopAverages(week, c, names, o);
}

} // namespace tolvane
