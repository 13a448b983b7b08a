/*
 * Turns a HighTable into the text of one high-score section. PrintHighsSection works out the team
 * and bowler high kinds and picks one of three layouts from them. It builds the title and heading
 * text, then hands a HighsPrinter to that layout's routine, which prints rank by rank through
 * entry(). A category number is group * 4 plus an offset, and every routine reaches the table
 * through firstCategory and secondCategory. lastWeekHighTable builds a fresh table from a copy of
 * a week for the same printing.
 */
#include "reports/WeeklyHighs.h"

#include <array>

#include "print/ReportText.h"
#include "scoring/HighScores.h"
#include "store/Numbers.h"

namespace tolvane {

namespace {

constexpr std::string_view BothHeading =
    "Hi Scratch     Game Hi Handicap    Game Hi Scratch   Series Hi Handicap  Series";
constexpr std::string_view BothHeadingSeriesFirst =
    "Hi Scratch   Series Hi Handicap  Series Hi   Scratch   Game Hi   Handicap  Game  ";
constexpr std::string_view HandicapHeading =
    "                    Hi Handicap    Game                     Hi Handicap  Series";
constexpr std::string_view HandicapHeadingSeriesFirst =
    "                    Hi Handicap  Series                     Hi   Handicap  Game  ";
constexpr std::string_view ScratchHeading =
    "Hi Scratch     Game                     Hi Scratch   Series                    ";
constexpr std::string_view ScratchHeadingSeriesFirst =
    "Hi Scratch   Series                     Hi   Scratch   Game                      ";
constexpr std::string_view BowlerFirstLine =
    "=====[ Bowler ]==========[ Team ]==============[ Bowler ] =======[ Team ]======";
constexpr std::string_view TeamFirstLine =
    "=====[ Team ]============[ Bowler ]============[ Team ]==========[ Bowler ]====";

// The four places of a line: name and score columns.
constexpr std::array<std::array<int, 2>, 4> Places = {{{1, 16}, {21, 36}, {41, 56}, {61, 76}}};

// A shown score: hidden (negative) and empty entries show nothing.
int shown(const HighEntry& e) {
    // Zero and negative scores both map to 0, which entry treats as nothing to print and the grid
    // as nothing to add.
    return e.score > 0 ? e.score : 0;
}

struct HighsPrinter {
    const HighTable& table;
    const SheetNames& names;
    LinePrinter out;

    std::string name(int category, const HighEntry& e) const {
        // Group 0 holds team highs and takes team names; every other group takes bowler names.
        return highCategoryGroup(category) == 0 ? names.teamName(e.recNo)
                                                : names.bowlerName(e.recNo);
    }
    // Prints the entry of `category` at `rank` in place 0..3, its name cut to `width`.
    void entry(int category, int rank, int place, std::size_t width) {
        const HighEntry& e = table.at(category, rank);
        // A skipped entry leaves its place blank; the next entry still tabs to its own columns.
        if (shown(e) == 0) return;
        out.tab(Places[place][0]).print(name(category, e).substr(0, width));
        out.tab(Places[place][1]).print(rightJustify(std::to_string(e.score), 4));
    }
    int score(int category, int rank) const { return shown(table.at(category, rank)); }
};

// The first and second category of a kind (0 scratch, 1 handicap) in a group: game before series,
// or series first.
int firstCategory(int group, int handicap, bool seriesFirst) {
    // Offsets within a group follow BothHeading: 1 scratch game, 2 handicap game, 3 scratch
    // series, 4 handicap series. For group 1 scratch, first is 5 and second is 7; with seriesFirst
    // they are 7 and 5.
    return group * 4 + 1 + handicap + (seriesFirst ? 2 : 0);
}
int secondCategory(int group, int handicap, bool seriesFirst) {
    return group * 4 + 1 + handicap + (seriesFirst ? 0 : 2);
}

void printGrid(HighsPrinter& p, HighsKinds kinds, int ranks, bool seriesFirst) {
    for (int group = 0; group < 5; ++group) {
        // Group 0 follows the team kind and groups 1 to 4 the bowler kind. Kind 1 shows scratch
        // only, 2 handicap only and 3 both; any other value skips the group.
        const int kind = group == 0 ? kinds.team : kinds.bowler;
        if (kind < 1 || kind > 3) continue;
        // Place k shows this category: scratch first, handicap first, scratch second, handicap
        // second.
        const std::array<int, 4> category = {
            firstCategory(group, 0, seriesFirst), firstCategory(group, 1, seriesFirst),
            secondCategory(group, 0, seriesFirst), secondCategory(group, 1, seriesFirst)};
        // Kind 1 uses places 0 and 2, kind 2 places 1 and 3, and kind 3 all four.
        std::array<bool, 4> used = {kind != 2, kind != 1, kind != 2, kind != 1};
        bool printed = false;
        for (int rank = 1; rank <= ranks; ++rank) {
            int total = 0;
            for (int k = 0; k < 4; ++k)
                if (used[k]) total += p.score(category[k], rank);
            // A rank whose used scores add up to 0 or less prints no line.
            if (total <= 0) continue;
            for (int k = 0; k < 4; ++k) {
                if (!used[k]) continue;
                // With all four places in use, a name gets 15 columns when its score is below
                // 1000. Otherwise it gets 14, so a four-digit score filling columns 16–19 still
                // has a blank before it. With two places in use, names always get 14.
                std::size_t width = kind == 3 && p.score(category[k], rank) < 1000 ? 15 : 14;
                p.entry(category[k], rank, k, width);
            }
            p.out.endLine();
            printed = true;
        }
        // A blank line follows a group only if it printed at least one rank.
        if (printed) p.out.line();
    }
}

// A block of one class's entries of one kind: places 0 and 2 (scratch) or 1 and 3 (handicap).
void printClassBlock(HighsPrinter& p, int group, int handicap, int ranks, bool seriesFirst) {
    // Unlike the grid, every rank gets a line here, even when both entries are blank.
    for (int rank = 1; rank <= ranks; ++rank) {
        p.entry(firstCategory(group, handicap, seriesFirst), rank, handicap, 15);
        p.entry(secondCategory(group, handicap, seriesFirst), rank, 2 + handicap, 15);
        p.out.endLine();
    }
}

// Team handicap highs beside bowler scratch highs. Places 0 and 2 take the scratch highs of group
// 1, or of group 2 when the league has no adult males. Places 1 and 3 take the team handicap
// highs, with names cut to 14.
void printBowlerFirst(HighsPrinter& p, const LeagueConstants& c, int ranks, bool seriesFirst) {
    const int first = c.HasAdultMales() ? 1 : 2;
    for (int rank = 1; rank <= ranks; ++rank) {
        p.entry(firstCategory(first, 0, seriesFirst), rank, 0, 15);
        p.entry(firstCategory(0, 1, seriesFirst), rank, 1, 14);
        p.entry(secondCategory(first, 0, seriesFirst), rank, 2, 15);
        p.entry(secondCategory(0, 1, seriesFirst), rank, 3, 14);
        p.out.endLine();
    }
    // Group 2's scratch block follows under these class conditions, and group 3's when the league
    // has any juniors; two blank lines come before each block.
    if (c.HasAdultMales() || (c.HasJuniorMales() && c.HasAdultFemales()) || c.HasJuniorFemales()) {
        p.out.line().line();
        printClassBlock(p, 2, 0, ranks, seriesFirst);
    }
    if (c.HasJuniorMales() || c.HasJuniorFemales()) {
        p.out.line().line();
        printClassBlock(p, 3, 0, ranks, seriesFirst);
    }
    p.out.line();
}

// Mirror of printBowlerFirst: team scratch highs in places 0 and 2, and the handicap highs of
// group 1 (or 2) in places 1 and 3, all names cut to 15.
void printTeamFirst(HighsPrinter& p, const LeagueConstants& c, int ranks, bool seriesFirst) {
    const int first = c.HasAdultMales() ? 1 : 2;
    for (int rank = 1; rank <= ranks; ++rank) {
        p.entry(firstCategory(0, 0, seriesFirst), rank, 0, 15);
        p.entry(firstCategory(first, 1, seriesFirst), rank, 1, 15);
        p.entry(secondCategory(0, 0, seriesFirst), rank, 2, 15);
        p.entry(secondCategory(first, 1, seriesFirst), rank, 3, 15);
        p.out.endLine();
    }
    // Two blank lines always close the main block; each further handicap block gets one blank line
    // before it and two after.
    p.out.line().line();
    if (c.HasAdultMales() && c.HasAdultFemales()) {
        p.out.line();
        printClassBlock(p, 2, 1, ranks, seriesFirst);
        p.out.line().line();
    }
    if (c.HasJuniorMales() || c.HasJuniorFemales()) {
        p.out.line();
        printClassBlock(p, 3, 1, ranks, seriesFirst);
        p.out.line().line();
    }
}

} // namespace

HighsLayout highsLayout(HighsKinds kinds) {
    // Only the two mixed pairs get layouts of their own; every other pair, including those with 0
    // or 3, prints as the grid.
    if (kinds.team == 2 && kinds.bowler == 1) return HighsLayout::BowlerFirst;
    if (kinds.team == 1 && kinds.bowler == 2) return HighsLayout::TeamFirst;
    return HighsLayout::Grid;
}

std::string highsGridHeading(HighsKinds k, bool seriesFirst) {
    const bool any3 = k.team == 3 || k.bowler == 3;
    const bool mixed = (k.team == 1 && k.bowler == 2) || (k.team == 2 && k.bowler == 1);
    // Mixed kinds and any kind 3 take the four-column heading. Otherwise a 2 anywhere takes the
    // handicap heading and a 1 the scratch heading, so team 1 with bowler 0 gets the scratch
    // heading.
    if (any3 || mixed) return std::string(seriesFirst ? BothHeadingSeriesFirst : BothHeading);
    if (k.team == 2 || k.bowler == 2)
        return std::string(seriesFirst ? HandicapHeadingSeriesFirst : HandicapHeading);
    if (k.team == 1 || k.bowler == 1)
        return std::string(seriesFirst ? ScratchHeadingSeriesFirst : ScratchHeading);
    return {};
}

HighsSection PrintHighsSection(const HighTable& table, const LeagueConstants& c, int teamHighsKind,
                               const SheetNames& names, std::string_view title) {
    HighsSection section;
    const HighsKinds kinds = highsKinds(c, teamHighsKind);
    const HighsLayout layout = highsLayout(kinds);
    const bool seriesFirst = c.SeriesFirstInHighs() != 0;
    const int ranks = highsRanks(c);
    if (!title.empty()) {
        LinePrinter t;
        t.tab(30).print(title).endLine();
        section.title = t.text();
    }
    LinePrinter heading;
    heading.line(highsGridHeading(kinds, seriesFirst));
    // The grid closes its heading with the separator; the mixed layouts instead print their ruled
    // line showing which places hold bowlers and which hold teams.
    if (layout == HighsLayout::Grid)
        heading.separator();
    else
        heading.line(layout == HighsLayout::BowlerFirst ? BowlerFirstLine : TeamFirstLine);
    section.heading = heading.text();

    // Starts with an empty LinePrinter that the layout routine fills; its text becomes the rows.
    HighsPrinter p{table, names, {}};
    switch (layout) {
    case HighsLayout::Grid:
        printGrid(p, kinds, ranks, seriesFirst);
        break;
    case HighsLayout::BowlerFirst:
        printBowlerFirst(p, c, ranks, seriesFirst);
        break;
    case HighsLayout::TeamFirst:
        printTeamFirst(p, c, ranks, seriesFirst);
        break;
    }
    section.rows = p.out.text();
    return section;
}

void writeHighsSection(RichSheet& out, const HighsSection& section) {
    if (!section.title.empty()) out.segment(SegmentColor::Red, section.title);
    out.segment(SegmentColor::Red, section.heading);
    out.segment(SegmentColor::Green, section.rows);
}

HighTable lastWeekHighTable(const WeekState& week, const LeagueConstants& c) {
    // Works on a copy with an emptied high table, so UpdateHighTable sees only this week's games
    // and the caller's week keeps its own table.
    WeekState copy = week;
    copy.HighTable.clear();
    UpdateHighTable(copy, c);
    OrderHighTable(copy.HighTable, c);
    return copy.HighTable;
}

} // namespace tolvane
