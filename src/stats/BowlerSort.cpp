#include "stats/BowlerSort.h"

#include <cmath>
#include <unordered_map>

#include "print/ReportText.h"
#include "stats/TeamSort.h"
#include "store/Numbers.h"

namespace tolvane {

namespace {

constexpr BowlerSortItem Items[] = {
    {1, "&Scratch Series (Week)", "Bowler Scratch Series", "[Week]"},
    {2, "&Handicap Series (Week)", "Bowler Handicap Series", "[Week]"},
    {3, "Scratch &Game (Week)", "Bowler Scratch Game", "[Week]"},
    {4, "H&andicap Game (Week)", "Bowler Handicap Game", "[Week]"},
    {5, "High A&verage (Week)", "Bowler's Average", ""},
    {6, "Total &Pins", "Bowler's Total Pins", ""},
    {7, "High Av&erage (Year)", "Bowler's Average", "[Year]"},
    {8, "H&igh Scratch Series (Year)", "Bowler's High Scratch Series", "[Year]"},
    {9, "High Ha&ndicap Series (Year)", "Bowler's High Handicap Series", "[Year]"},
    {10, "High Scra&tch Game (Year)", "Bowler's High Scratch Game", "[Year]"},
    {11, "High Han&dicap Game (Year)", "Bowler's High Handicap Game", "[Year]"},
    {12, "Sort &On Points", "Sort on Top Individual Points", "Points"},
    // Its letter moves from the "P" of Pins, which "Total &Pins" has.
    {13, "Pins Over Ave&rage", "Sort on Pins over last weeks average", "Over Avg"},
};

// The line of an entry's person.
const BowlerLine& lineOf(const WeekState& week, const BowlerSortEntry& e) {
    return e.isSub() ? week.Subs[static_cast<std::size_t>(e.position - 1000)]
                     : week.Bowlers(e.position, e.team);
}

// The league's series of a person over the first games the league's highs count.
struct SeriesKey {
    bool found = true;
    float value = 0;
};
SeriesKey seriesKey(const BowlerLine& b, const LeagueConstants& c, bool handicap) {
    const int games = recapGamesPerSession(c);
    const int series = highSeriesGamesRead(c);
    const float hcp = b[BowlerLine::PriorHcp];
    auto game = [&b](int g) { return b[static_cast<std::size_t>(BowlerLine::Game1 + g - 1)]; };
    if (series == games)
        return {true, b[BowlerLine::ScrSeries] +
                          (handicap ? roundHalfEven(hcp * static_cast<float>(games)) : 0.0f)};
    if (games == 3 && series == 2) {
        // The first two games bowled of the three.
        for (auto [x, y] : {std::pair{1, 2}, std::pair{1, 3}, std::pair{2, 3}})
            if (game(x) > 0 && game(y) > 0)
                return {true, game(x) + game(y) + (handicap ? 2 * hcp : 0.0f)};
        return {false, 0};
    }
    float sum = 0;
    for (int g = 1; g <= series; ++g)
        sum += game(g) + (handicap ? roundHalfEven(hcp) : 0.0f);
    return {true, sum};
}

// The season figure a year item (and the week's average and pins) ranks by.
float itemElement(const BowlerLine& b, int item) {
    switch (item) {
    case 5:
    case 7:
        return b[BowlerLine::CurAvg];
    case 6:
        return b[BowlerLine::TotalPins];
    case 8:
        return b[BowlerLine::HiSerScr];
    case 9:
        return b[BowlerLine::HiSerHcp];
    case 10:
        return b[BowlerLine::HiGameScr];
    case 11:
        return b[BowlerLine::HiGameHcp];
    case 12:
        return b[BowlerLine::GamesWon];
    default:
        return 0;
    }
}

// The person's keys for the item: none, one, or (a game sort) one for each game.
void addKeys(std::vector<BowlerSortEntry>& out, BowlerSortEntry base, const BowlerLine& b,
             const LeagueConstants& c, const SortOptions& o, int item) {
    const auto threshold = static_cast<float>(o.threshold);
    auto addKey = [&](RankKey key, float value) {
        base.key = key;
        base.value = value;
        out.push_back(base);
    };
    auto add = [&](float key, float value) { addKey(RankKey(static_cast<double>(key)), value); };
    switch (item) {
    case 1:
    case 2: {
        if (b[BowlerLine::ScrSeries] <= 0) return;
        const SeriesKey s = seriesKey(b, c, item == 2);
        if (s.value < threshold) return;
        add(s.value, s.value);
        return;
    }
    case 3:
    case 4: {
        const int games = recapGamesPerSession(c);
        const float hcp = item == 4 ? roundHalfEven(b[BowlerLine::PriorHcp]) : 0.0f;
        if (o.highestGameOnly) {
            const float best = highestGame(b, BowlerLine::Game1, games, hcp);
            if (best > 0 && best >= threshold) add(best, best);
            return;
        }
        for (int g = 0; g < games; ++g) {
            const float game = b[static_cast<std::size_t>(BowlerLine::Game1 + g)];
            if (game > 0 && game + hcp >= threshold) add(game + hcp, game + hcp);
        }
        return;
    }
    case 13:
        add(Fix(b[BowlerLine::CurAvg]) - Fix(b[BowlerLine::PriorAvg]),
            Fix(b[BowlerLine::CurAvg]) - Fix(b[BowlerLine::PriorAvg]));
        return;
    default: {
        const float element = itemElement(b, item);
        if (element <= 0 || element < threshold) return;
        if (item == 12) {
            // Games won first, then total pins; a regular bowler's half point also counts a
            // half pin, so of two bowlers equal on both the regular bowler ranks higher.
            const float won = b[BowlerLine::GamesWon];
            const float half = !base.isSub() && won != Fix(won) ? 0.5f : 0.0f;
            addKey(RankKey(static_cast<double>(won), static_cast<double>(b[BowlerLine::TotalPins]) +
                                                         static_cast<double>(half)),
                   won);
            return;
        }
        add(element, element);
        return;
    }
    }
}

// The filters every item shares, in the order they are applied.
bool passesFilters(const BowlerLine& b, const SortOptions& o, int item) {
    const int sex = lineWhole(b[BowlerLine::SexCode]);
    if (sex < 1 || sex > 4 || !o.sexClass[static_cast<std::size_t>(sex - 1)]) return false;
    if (b[BowlerLine::Games] < static_cast<float>(o.minGames)) return false;
    if (lineWhole(b[BowlerLine::PreBowl]) == 1 && !o.prebowl) return false;
    if ((item == 9 || item == 11) &&
        !(b[BowlerLine::Games] > static_cast<float>(o.handicapGamesAfter)))
        return false;
    return true;
}

// The name as the list prints it.
std::string printedName(const RecapNames& names, int recNo, const LeagueConstants& c,
                        const SortOptions& o) {
    const DisplayNames n = personNames(names, recNo, c.UseNicknames() == 1);
    return o.lastNameFirst ? n.BowlerNameLF : n.BowlerName;
}

// Prints a heading only where it fits on the line, so a heading line never breaks in two.
void headingAt(LinePrinter& out, int column, std::string_view text) {
    if (out.column() <= column) out.tab(column).print(text);
}

// The columns a bowler list may print: the option that shows it, where it starts and its two
// heading lines.
struct ListColumn {
    bool SortOptions::*shown;
    int column;
    std::string_view top, bottom;
};
constexpr ListColumn ListColumns[] = {
    {&SortOptions::teamNumbers, 23, "Team", "No."},
    {&SortOptions::gamesBowled, 28, "Games", "Bowled"},
    {&SortOptions::pointsWon, 35, "Pts", "Won"},
    {&SortOptions::totalPins, 39, "Total", "Pins"},
    {&SortOptions::scratchGames, 45, "Scratch", "Game"},
    {&SortOptions::handicapGames, 53, "Hndcp", "Game"},
    {&SortOptions::scratchSeries, 59, "Scratch", "Series"},
    {&SortOptions::handicapSeries, 67, "Hndcp", "Series"},
};

// A number as the lists print a season total: its text with a leading blank, cut to its last
// five characters when that loses only the blank (a wider number is kept whole).
std::string lastFive(float v) {
    std::string s = numberText(v);
    if (s.size() > 5 && s.front() == ' ') s.erase(0, 1);
    return s;
}

// The value in format "######": the whole numbers the keys nearly always are need no formatting.
std::string wholeText(float v) {
    if (v == std::floor(v) && std::fabs(v) < 1e6f) return numberDigits(v);
    return formatNumber(v, "######");
}

// A line of a bowler list from column 5 (the name) to the column before the key: the name, then
// each column the options print, at its own place.
std::string sortLineColumns(const BowlerLine& b, const BowlerSortEntry& e, const LeagueConstants& c,
                            const SortOptions& o, int item, const std::string& name) {
    LinePrinter out;
    out.tab(5);
    const int games = recapGamesPerSession(c);
    // With team numbers printed the name stops short of their column.
    out.print(name.substr(0, o.teamNumbers ? 18 : 23));
    if (o.teamNumbers) {
        if (e.isSub())
            out.tab(24).print("Sub");
        else
            out.tab(25).print(rightJustify(std::to_string(e.team), 2));
    }
    if (o.gamesBowled) out.tab(28).print(rightJustify(numberDigits(b[BowlerLine::Games]), 4));
    if (o.pointsWon)
        out.tab(33).print(rightJustify(formatNumber(b[BowlerLine::GamesWon], "####.0"), 5));
    if (o.totalPins) out.tab(39).print(lastFive(b[BowlerLine::TotalPins]));
    if (item <= 6) {
        const float hcp = roundHalfEven(b[BowlerLine::PriorHcp]);
        if (o.scratchGames)
            out.tab(45).print(
                rightJustify(numberDigits(highestGame(b, BowlerLine::Game1, games)), 5));
        if (o.handicapGames)
            out.tab(53).print(
                rightJustify(numberDigits(highestGame(b, BowlerLine::Game1, games, hcp)), 5));
        if (o.scratchSeries) out.tab(60).print(lastFive(b[BowlerLine::ScrSeries]));
        // The session's series with the handicap of each of its games.
        if (o.handicapSeries)
            out.tab(67).print(rightJustify(
                numberDigits(b[BowlerLine::ScrSeries] +
                             roundHalfEven(b[BowlerLine::PriorHcp] * static_cast<float>(games))),
                5));
    } else {
        if (o.scratchGames) out.tab(45).print(lastFive(b[BowlerLine::HiGameScr]));
        if (o.handicapGames) out.tab(53).print(lastFive(b[BowlerLine::HiGameHcp]));
        if (o.scratchSeries) out.tab(60).print(lastFive(b[BowlerLine::HiSerScr]));
        if (o.handicapSeries) out.tab(67).print(lastFive(b[BowlerLine::HiSerHcp]));
    }
    return out.text().substr(4);
}

} // namespace

std::span<const BowlerSortItem> bowlerSortItems() {
    return Items;
}

const BowlerSortItem* findBowlerSortItem(int item) {
    for (const BowlerSortItem& i : Items)
        if (i.item == item) return &i;
    return nullptr;
}

std::vector<BowlerSortEntry> bowlerSortEntries(const WeekState& week, const LeagueConstants& c,
                                               const RecapNames& names, const SortOptions& o,
                                               int item) {
    std::vector<BowlerSortEntry> out;
    if (!findBowlerSortItem(item)) return out;
    auto personAt = [](int team, int position) {
        BowlerSortEntry e;
        e.team = team;
        e.position = position;
        return e;
    };
    auto take = [&](const BowlerLine& b, BowlerSortEntry base) {
        // Every filter and the key test belong to the person, so their order changes nothing
        // of the result; the name, the dearest to look at, comes last.
        if (!passesFilters(b, o, item)) return;
        base.recNo = lineWhole(b[BowlerLine::RecNo]);
        const std::size_t before = out.size();
        addKeys(out, base, b, c, o, item);
        if (out.size() != before &&
            leftOutOfRankings(personNames(names, base.recNo, false).BowlerName))
            out.resize(before);
    };
    for (int t = 1; t <= week.teamCount(); ++t)
        for (int p = 1; p <= week.positionCount(); ++p)
            take(week.Bowlers(p, t), personAt(t, p));
    if (o.includeSubs)
        for (int s = 1; s <= week.subCount(); ++s)
            if (lineWhole(week.Subs[static_cast<std::size_t>(s)][BowlerLine::Hidden]) == 0)
                take(week.Subs[static_cast<std::size_t>(s)], personAt(0, s + 1000));
    return out;
}

std::vector<BowlerSortEntry> rankBowlers(std::vector<BowlerSortEntry> entries,
                                         const SortOptions& o) {
    exchangeSort(
        entries, [](const BowlerSortEntry& e) { return e.key; },
        o.lowToHigh ? RankOrder::LowToHigh : RankOrder::HighToLow);
    return entries;
}

std::optional<std::string> bowlerSortReport(const WeekState& week, const LeagueConstants& c,
                                            const RecapNames& names, const SortOptions& o,
                                            int item) {
    const BowlerSortItem* chosen = findBowlerSortItem(item);
    if (!chosen) return std::nullopt;
    const std::vector<BowlerSortEntry> ranked =
        rankBowlers(bowlerSortEntries(week, c, names, o, item), o);
    if (ranked.empty()) return std::nullopt;

    const std::string title = chosen->title, subtitle = chosen->subtitle;
    LinePrinter out;
    const float half = static_cast<float>(title.size() + subtitle.size()) / 2.0f;
    out.tab(40 - static_cast<int>(roundHalfEven(half))).print(title + " " + subtitle).endLine();
    out.endLine();
    if (o.includeSubs) {
        out.tab(29).print("[ Below are the high scores for the ");
        out.print(item <= 6 ? "week ]" : "year ]");
        out.tab(item == 13 ? 71 : 74).print(subtitle).endLine();
    }

    out.print("Order").tab(7).print("Bowler's");
    for (const ListColumn& col : ListColumns)
        if (o.*col.shown) headingAt(out, col.column, col.top);
    if (o.keyHeading) headingAt(out, 74, "Sorted");
    out.endLine();
    out.print("No.").tab(7).print("Name");
    for (const ListColumn& col : ListColumns)
        if (o.*col.shown) headingAt(out, col.column, col.bottom);
    // The key column of the pins-over-average list is named by its own heading.
    if (item == 13) headingAt(out, 71, "Over Avg");
    if (o.keyHeading) headingAt(out, 74, "Column");
    out.endLine();
    out.separator();

    // A person's columns from the name to the last before the key are the same on each of the
    // person's lines (a game sort lists a person once for every game), so they are made once.
    std::unordered_map<int, std::string> columns;
    auto personColumns = [&](const BowlerSortEntry& e) -> const std::string& {
        const int person = e.isSub() ? -e.position : e.team * 1000 + e.position;
        auto [at, added] = columns.try_emplace(person);
        if (added)
            at->second =
                sortLineColumns(lineOf(week, e), e, c, o, item, printedName(names, e.recNo, c, o));
        return at->second;
    };
    int place = 0;
    for (const BowlerSortEntry& e : ranked) {
        const BowlerLine& b = lineOf(week, e);
        out.print(rightJustify(std::to_string(++place), 3));
        out.tab(5).print(personColumns(e));
        switch (item) {
        case 5:
        case 7: {
            const float avg = b[BowlerLine::CurAvg];
            switch (c.AvgDecimals()) {
            case 0:
                out.tab(76).print(rightJustify(numberDigits(Fix(avg)), 3));
                break;
            case 1:
                out.tab(74).print(rightJustify(formatNumber(avg, "###.0"), 6));
                break;
            default:
                out.tab(73).print(rightJustify(formatNumber(avg, "###.00"), 7));
                break;
            }
            break;
        }
        case 12:
            out.tab(74).print(rightJustify(formatNumber(b[BowlerLine::GamesWon], "###.0"), 6));
            break;
        case 11:
        case 13:
            out.tab(76).print(rightJustify(numberDigits(Fix(e.value)), 3));
            break;
        default:
            out.tab(73).print(rightJustify(wholeText(e.value), 7));
            break;
        }
        out.endLine();
    }
    out.separator();
    return out.text();
}

} // namespace tolvane
