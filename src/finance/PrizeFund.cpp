/*
 * Reads and writes the prize fund's two files and keeps the prize window's working state. The
 * first file holds the cash denominations and the on/off settings as padded line blocks. The
 * second keeps each payee's prize line for one season, keyed by record number. `PrizeFund` builds
 * its payees (teams, roster bowlers, subs) from the league, restores the kept lines only when the
 * saved season matches, fills wins and losses from the week's figures, then breaks each total into
 * denominations. Editing goes through the seven text boxes: `leaveBox`, `previous`, `next` and
 * `copyToNext` store the boxes into the current payee's line before moving, and `save` writes both
 * files.
 */
#include "finance/PrizeFund.h"

#include <algorithm>
#include <numeric>

#include "print/ReportText.h"
#include "setup/Schedule.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "store/RecordFile.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// Neither file comes near this; a larger one is not the program's.
constexpr std::size_t MaxPrizeFileSize = 64 * 1024;
// Read limit for the amounts file; a present file above it yields no text and, when asked, the
// cannot-be-read message.
constexpr std::size_t MaxAmountsFileSize = 1024 * 1024;
// `PrizeAmounts::parse` reads nothing unless the first line equals this exactly.
constexpr const char* AmountsHeading = "Tolvane prize fund amounts 1";

// A flag is written padded as " 1 " or " 0 "; `fieldOf` trims it and `Val` reads it back.
std::string numberLine(bool on) {
    return on ? " 1 " : " 0 ";
}

// A line of "Prize.Tvk" as one value: up to the first comma, blanks trimmed.
std::string fieldOf(std::string_view line) {
    // A line with no comma keeps all of its text, since `find` gives npos and `substr` takes the
    // rest.
    return TrimName(line.substr(0, line.find(',')));
}

// An empty folder or absent file gives no text and no message; a present file with an unreadable
// size, a size over `limit` or no text read sets the message when one is given.
std::optional<std::string> readSmallFile(const fs::path& folder, std::string_view name,
                                         std::size_t limit, std::string* message) {
    if (folder.empty() || !existsInFolder(folder, name)) return std::nullopt;
    const fs::path file = findInFolder(folder, name);
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    std::optional<std::string> text;
    if (!ec && size <= limit) text = readWholeFile(file);
    if (!text && message) *message = file.string() + " cannot be read; it is left as it is.";
    return text;
}

// The letter that opens each amounts line; `parse` maps T, B and S back and skips any other
// letter.
const char* categoryLetter(PrizeCategory c) {
    switch (c) {
    case PrizeCategory::Teams:
        return "T";
    case PrizeCategory::Bowlers:
        return "B";
    case PrizeCategory::Subs:
        return "S";
    }
    return "T";
}

} // namespace

// Wins times the per-win amount plus losses times the per-loss amount, plus place and highs;
// charges are not part of it.
Cents PrizeLine::subTotal() const {
    return times(perWin, wins) + times(perLoss, losses) + place + highs;
}

// Boxes 0 and 1 (wins, losses) show one decimal; boxes 2 to 6 show two, in the order `boxesOf`
// uses.
std::string formatPrizeBox(int box, std::string_view typed) {
    return formatCents(Cents::parse(typed), box <= 1 ? "####.0" : "####.00");
}

PrizeBoxes boxesOf(const PrizeLine& l) {
    // Box order: wins, losses, per win, per loss, place, highs, charges; `lineOf`, `leaveBox` and
    // the amounts file all use this order.
    const Cents values[7] = {l.wins, l.losses, l.perWin, l.perLoss, l.place, l.highs, l.charges};
    PrizeBoxes b;
    for (int k = 0; k < 7; ++k)
        b[static_cast<std::size_t>(k)] = formatCents(values[k], k <= 1 ? "####.0" : "####.00");
    return b;
}

// The inverse of `boxesOf`; `remainder` is left at its default, and `breakDown` sets it again.
PrizeLine lineOf(const PrizeBoxes& b) {
    PrizeLine l;
    l.wins = Cents::parse(b[0]);
    l.losses = Cents::parse(b[1]);
    l.perWin = Cents::parse(b[2]);
    l.perLoss = Cents::parse(b[3]);
    l.place = Cents::parse(b[4]);
    l.highs = Cents::parse(b[5]);
    l.charges = Cents::parse(b[6]);
    return l;
}

// Sixteen entries (six bills, two misc, five coins, three misc), all starting unused, so
// `breakDown` uses none until one is turned on.
Denominations defaultDenominations() {
    static const char* const names[DenominationCount] = {
        "One Hundreds", "Fifties", "Twenties", "Tens",    "Fives",   "Ones",  "Misc1", "Misc2",
        "Half Dollars", "Quartes", "Dimes",    "Nickels", "Pennies", "Misc1", "Misc2", "Misc3"};
    static const char* const values[DenominationCount] = {"100", "50", "20",  "10",  "5",   "1",
                                                          "0",   "0",  ".50", ".25", ".10", ".05",
                                                          ".01", "0",  "0",   "0"};
    Denominations d;
    for (int k = 0; k < DenominationCount; ++k)
        d[static_cast<std::size_t>(k)] = {names[k], values[k], false};
    return d;
}

std::string PrizeFile::bytes() const {
    std::vector<std::string> lines;
    for (const Denomination& d : denominations)
        lines.push_back(numberLine(d.use));
    lines.insert(lines.end(), 4, numberLine(false));
    for (const Denomination& d : denominations)
        lines.push_back(d.name);
    lines.insert(lines.end(), 4, "Temp");
    for (const Denomination& d : denominations)
        lines.push_back(d.value);
    lines.insert(lines.end(), 4, ".00");
    for (bool on : settings)
        lines.push_back(numberLine(on));
    lines.insert(lines.end(), 11, numberLine(false));
    return joinLines(lines);
}

// A missing line leaves that field at the `PrizeFile` default, so a short or empty file still
// parses.
PrizeFile PrizeFile::parse(std::string_view text) {
    PrizeFile f;
    const std::vector<std::string> lines = splitLines(text);
    auto at = [&lines](std::size_t i) -> std::optional<std::string> {
        if (i >= lines.size()) return std::nullopt;
        return fieldOf(lines[i]);
    };
    for (std::size_t k = 0; k < DenominationCount; ++k) {
        Denomination& d = f.denominations[k];
        if (auto v = at(k)) d.use = Val(*v) != 0.0;
        if (auto v = at(20 + k)) d.name = *v;
        if (auto v = at(40 + k)) {
            // A value that is not a number reads as 0; a number keeps the form it was typed in.
            d.value = Val(*v) == 0.0 && Cents::parse(*v) == Cents() ? "0" : *v;
        }
    }
    for (std::size_t k = 0; k < f.settings.size(); ++k)
        if (auto v = at(60 + k)) f.settings[k] = Val(*v) != 0.0;
    return f;
}

// An absent or unreadable file gives the default `PrizeFile`.
PrizeFile ReadPrizeFile(const fs::path& folder, std::string* message) {
    const auto text = readSmallFile(folder, PrizeFileName, MaxPrizeFileSize, message);
    return text ? PrizeFile::parse(*text) : PrizeFile{};
}

// `save` treats a non-empty returned text as a failure.
std::string WritePrizeFile(const fs::path& folder, const PrizeFile& file) {
    return writeFileAtomic(findInFolder(folder, PrizeFileName), file.bytes());
}

// A heading, the season, the Current flag, then one line per entry: the category letter, the
// record number and the seven amounts in box order, each in "0.00" form.
std::string PrizeAmounts::bytes() const {
    std::vector<std::string> lines{AmountsHeading, "Season " + season,
                                   std::string("Current ") + (current ? "1" : "0")};
    for (const Entry& e : entries) {
        std::string l = std::string(categoryLetter(e.category)) + " " + std::to_string(e.recNo);
        for (Cents v : {e.line.wins, e.line.losses, e.line.perWin, e.line.perLoss, e.line.place,
                        e.line.highs, e.line.charges})
            l += " " + formatCents(v, "0.00");
        lines.push_back(l);
    }
    return joinLines(lines);
}

// The Season and Current lines may come anywhere after the heading, and the last one seen wins;
// each other line must split into exactly nine single-blank fields or it is skipped.
PrizeAmounts PrizeAmounts::parse(std::string_view text) {
    PrizeAmounts a;
    const std::vector<std::string> lines = splitLines(text);
    if (lines.empty() || lines[0] != AmountsHeading) return a;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        // `rfind` from position 0 is a starts-with test.
        if (l.rfind("Season ", 0) == 0) {
            a.season = l.substr(7);
            continue;
        }
        if (l.rfind("Current ", 0) == 0) {
            a.current = l.substr(8) == "1";
            continue;
        }
        // "T|B|S recNo" and seven amounts, separated by single blanks.
        std::vector<std::string> fields;
        std::size_t start = 0;
        // Collecting stops at ten fields, which is enough to reject an over-long line without
        // splitting all of it; a doubled or trailing blank adds an empty field, so such a line
        // also fails the count.
        while (start <= l.size() && fields.size() < 10) {
            const std::size_t end = std::min(l.find(' ', start), l.size());
            fields.push_back(l.substr(start, end - start));
            start = end + 1;
        }
        if (fields.size() != 9 || fields[0].size() != 1) continue;
        Entry e;
        if (fields[0] == "T")
            e.category = PrizeCategory::Teams;
        else if (fields[0] == "B")
            e.category = PrizeCategory::Bowlers;
        else if (fields[0] == "S")
            e.category = PrizeCategory::Subs;
        else
            continue;
        const double recNo = Val(fields[1]);
        // Record numbers outside 1 to 32767 drop the line.
        if (recNo < 1 || recNo > 32767) continue;
        e.recNo = static_cast<int>(recNo);
        Cents* values[7] = {&e.line.wins,  &e.line.losses, &e.line.perWin, &e.line.perLoss,
                            &e.line.place, &e.line.highs,  &e.line.charges};
        for (int k = 0; k < 7; ++k)
            *values[k] = Cents::parse(fields[static_cast<std::size_t>(k) + 2]);
        // Entries past the largest possible payee count (every team, every roster slot, every sub)
        // are dropped.
        if (a.entries.size() < MaxTeams + MaxTeams * MaxPositions + MaxSubs) a.entries.push_back(e);
    }
    return a;
}

// The season key is the trimmed date of the schedule's first scheduled row. It is empty with no
// folder, no lanes file, an unreadable schedule or no scheduled row. At least 2 teams are passed
// to the reader.
std::string prizeSeason(const League& league) {
    if (league.folder.empty() || !existsInFolder(league.folder, LanesFileName)) return {};
    const ScheduleRead read =
        Schedule::read(league.file(LanesFileName), std::max(2, league.teamCount()));
    if (!read.schedule) return {};
    const int first = read.schedule->firstScheduledRow();
    if (first < 0) return {};
    return TrimName(read.schedule->rows[static_cast<std::size_t>(first)].date);
}

PrizeAmounts ReadPrizeAmounts(const fs::path& folder, std::string* message) {
    const auto text = readSmallFile(folder, PrizeAmountsFileName, MaxAmountsFileSize, message);
    return text ? PrizeAmounts::parse(*text) : PrizeAmounts{};
}

std::string WritePrizeAmounts(const fs::path& folder, const PrizeAmounts& amounts) {
    return writeFileAtomic(findInFolder(folder, PrizeAmountsFileName), amounts.bytes());
}

// Only used denominations with a positive amount take part. Each line's total is split greedily,
// highest value first, and the counts add up over all lines. For example, 37.00 with 20, 10, 5 and
// 1 in use gives one 20, one 10, one 5 and two 1s. With only 20 and 10 in use it gives one of each
// and leaves 7.00, which goes to the line's `remainder` and to `uncovered`.
Breakdown breakDown(std::vector<PrizeLine>& lines, const Denominations& denominations) {
    Breakdown b;
    std::vector<int> order;
    for (int k = 0; k < DenominationCount; ++k)
        if (denominations[static_cast<std::size_t>(k)].use &&
            denominations[static_cast<std::size_t>(k)].amount() > Cents())
            order.push_back(k);
    // The highest value first, so a total takes as few pieces as the denominations allow.
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        return denominations[static_cast<std::size_t>(x)].amount() >
               denominations[static_cast<std::size_t>(y)].amount();
    });
    for (PrizeLine& line : lines) {
        Cents rest = line.total();
        // A zero or negative total takes no pieces and leaves no remainder.
        if (rest <= Cents()) {
            line.remainder = Cents();
            continue;
        }
        for (int k : order) {
            const std::int64_t value = denominations[static_cast<std::size_t>(k)].amount().cents();
            const std::int64_t pieces = rest.cents() / value;
            b.count[static_cast<std::size_t>(k)] += pieces;
            rest -= Cents::fromCents(pieces * value);
        }
        line.remainder = rest;
        b.uncovered += rest;
    }
    return b;
}

// --- PrizeFund

PrizeFund::PrizeFund(const League& league) : m_week(league) {
    m_file = ReadPrizeFile(league.folder);
    m_season = prizeSeason(league);
    // Names use the nickname form only when the setting is exactly 1.
    const bool nicknames = league.constants.UseNicknames() == 1;
    std::vector<BowlrRec> people;
    // Without a folder or a readable person file, every bowler and sub name is empty.
    if (!league.folder.empty())
        if (auto all = RecordFile<BowlrRec>(league.file(BowlerFileName)).readAll())
            people = std::move(*all);
    auto personName = [&](const BowlerLine& line) -> std::string {
        const int recNo = static_cast<int>(line[BowlerLine::RecNo]);
        // Record 0 (an empty slot) or a number past the file gives an empty name.
        if (recNo < 1 || recNo > static_cast<int>(people.size())) return {};
        return displayNames(people[static_cast<std::size_t>(recNo - 1)], nicknames).BowlerName;
    };
    Entry& teams = entry(PrizeCategory::Teams);
    Entry& bowlers = entry(PrizeCategory::Bowlers);
    Entry& subs = entry(PrizeCategory::Subs);
    // Payee order is teams by number; roster bowlers team by team, position by position; subs by
    // number, with team 0. Line indices follow this order.
    for (int t = 1; t <= league.teamCount(); ++t) {
        const int recNo = static_cast<int>(league.Teams[t][TeamLine::RecNo]);
        const std::string name =
            league.folder.empty() ? std::string() : GetTeamRec(league.folder, recNo).TeamName();
        teams.payees.push_back({name, recNo, t, 0});
        for (int p = 1; p <= league.positionCount(); ++p) {
            const BowlerLine& line = league.Bowlers(p, t);
            bowlers.payees.push_back(
                {personName(line), static_cast<int>(line[BowlerLine::RecNo]), t, p});
        }
    }
    for (int s = 1; s <= league.subCount(); ++s) {
        const BowlerLine& line = league.Subs[static_cast<std::size_t>(s)];
        subs.payees.push_back({personName(line), static_cast<int>(line[BowlerLine::RecNo]), 0, s});
    }
    // Every payee starts with an all-zero line.
    for (Entry& e : m_entries)
        e.lines.assign(e.payees.size(), PrizeLine{});

    // The amounts kept for this season, by record number.
    const PrizeAmounts kept = ReadPrizeAmounts(league.folder);
    // Kept amounts apply only for the same season. Each kept entry goes to the first payee of its
    // category with that record number, and entries matching no payee are dropped.
    if (kept.season == m_season) {
        m_current = kept.current;
        for (const PrizeAmounts::Entry& k : kept.entries) {
            Entry& e = entry(k.category);
            for (std::size_t i = 0; i < e.payees.size(); ++i)
                if (e.payees[i].recNo == k.recNo) {
                    e.lines[i] = k.line;
                    break;
                }
        }
    }
    // The supply settings fill wins and losses first. Team wins and losses are then always
    // refilled from the week, over any kept ones. Each `supplyTally` returns its category to the
    // first payee.
    applySupply();
    supplyTeamTallies();
    for (PrizeCategory c : PrizeCategories) {
        Entry& e = entry(c);
        if (!e.lines.empty()) e.boxes = boxesOf(e.lines[0]);
        e.breakdown = breakDown(e.lines, m_file.denominations);
    }
}

int PrizeFund::payeeCount(PrizeCategory c) const {
    return static_cast<int>(entry(c).payees.size());
}

std::string PrizeFund::payeeName(PrizeCategory c, int payee) const {
    const Entry& e = entry(c);
    if (payee < 0 || payee >= static_cast<int>(e.payees.size())) return {};
    return e.payees[static_cast<std::size_t>(payee)].name;
}

const PrizeLine& PrizeFund::line(PrizeCategory c, int payee) const {
    // `at` throws for an out-of-range payee, where `payeeName` returns an empty name.
    return entry(c).lines.at(static_cast<std::size_t>(payee));
}

const std::vector<PrizeLine>& PrizeFund::lines(PrizeCategory c) const {
    return entry(c).lines;
}

Cents PrizeFund::grandTotal(PrizeCategory c) const {
    Cents sum;
    for (const PrizeLine& l : entry(c).lines)
        sum += l.total();
    return sum;
}

void PrizeFund::supplyTally(PrizeCategory c, Tally tally) {
    const bool wins = tally == Tally::Wins;
    // Teams take the current-period or the year columns according to `m_current`; bowlers and subs
    // always take `GamesWon` or `GamesLost`.
    const int teamColumn = wins ? (m_current ? TeamLine::WonCur : TeamLine::WonYear)
                                : (m_current ? TeamLine::LostCur : TeamLine::LostYear);
    const int personColumn = wins ? BowlerLine::GamesWon : BowlerLine::GamesLost;
    Entry& e = entry(c);
    for (std::size_t i = 0; i < e.payees.size(); ++i) {
        const Payee& p = e.payees[i];
        float figure = 0;
        if (c == PrizeCategory::Teams)
            figure = m_week.Teams[static_cast<std::size_t>(p.team)][teamColumn];
        else if (c == PrizeCategory::Bowlers)
            figure = m_week.Bowlers(p.index, p.team)[personColumn];
        else
            figure = m_week.Subs[static_cast<std::size_t>(p.index)][personColumn];
        (wins ? e.lines[i].wins : e.lines[i].losses) = Cents::fromFloat(figure);
    }
    show(c, false);
}

void PrizeFund::supplyTeamTallies() {
    supplyTally(PrizeCategory::Teams, Tally::Wins);
    supplyTally(PrizeCategory::Teams, Tally::Losses);
}

void PrizeFund::applySupply() {
    const PrizeSettings& s = m_file.settings;
    const std::pair<int, PrizeCategory> supply[] = {
        {SupplyTeamWins, PrizeCategory::Teams},     {SupplyTeamLosses, PrizeCategory::Teams},
        {SupplyBowlerWins, PrizeCategory::Bowlers}, {SupplyBowlerLosses, PrizeCategory::Bowlers},
        {SupplySubWins, PrizeCategory::Subs},       {SupplySubLosses, PrizeCategory::Subs}};
    for (const auto& [box, category] : supply) {
        // Wins are chosen for an odd setting index, so each wins constant must be odd and each
        // losses constant even. A setting that is off leaves the figures already in the line.
        if (!s[static_cast<std::size_t>(box)] || disabled(category)) continue;
        supplyTally(category, box % 2 == 1 ? Tally::Wins : Tally::Losses);
    }
}

void PrizeFund::setSetting(int index, bool on) {
    // An out-of-range index is ignored. Turning a setting off does not clear figures it supplied
    // before.
    if (index < 0 || index >= static_cast<int>(m_file.settings.size())) return;
    m_file.settings[static_cast<std::size_t>(index)] = on;
    applySupply();
}

void PrizeFund::setCurrent(bool current) {
    m_current = current;
    // Switching between current and year figures refills only the team wins and losses.
    supplyTeamTallies();
}

void PrizeFund::resetDenominations() {
    // Names, values and use flags all return to the defaults, leaving every denomination unused.
    m_file.denominations = defaultDenominations();
    denominationsChanged();
}

void PrizeFund::denominationsChanged() {
    for (PrizeCategory c : PrizeCategories)
        entry(c).breakdown = breakDown(entry(c).lines, m_file.denominations);
}

// After a pass over every payee the first becomes current, with its boxes shown (the amounts per
// game as they are).
void PrizeFund::show(PrizeCategory c, bool keepPerGame) {
    Entry& e = entry(c);
    // A fresh pass starts at the first payee; `atLast` is set at once only when there is a single
    // payee.
    if (!keepPerGame) {
        e.current = 0;
        e.atLast = e.lines.size() == 1;
    }
    if (e.lines.empty()) return;
    const PrizeBoxes stored = boxesOf(e.lines[static_cast<std::size_t>(e.current)]);
    for (int k : {0, 1, 4, 5, 6})
        e.boxes[static_cast<std::size_t>(k)] = stored[static_cast<std::size_t>(k)];
    // The per-win and per-loss boxes keep what was typed, so a rate carries to the next payee
    // shown; they are refilled from the stored line only when empty.
    if (e.boxes[2].empty()) e.boxes[2] = stored[2];
    if (e.boxes[3].empty()) e.boxes[3] = stored[3];
    e.breakdown = breakDown(e.lines, m_file.denominations);
}

void PrizeFund::store(PrizeCategory c) {
    Entry& e = entry(c);
    if (e.lines.empty()) return;
    // The current line becomes the parsed boxes; `lineOf` clears its remainder, and the breakdown
    // then sets every remainder again.
    e.lines[static_cast<std::size_t>(e.current)] = lineOf(e.boxes);
    e.breakdown = breakDown(e.lines, m_file.denominations);
}

void PrizeFund::leaveBox(PrizeCategory c, int box, std::string_view typed) {
    Entry& e = entry(c);
    // An out-of-range box or an empty category is ignored. All seven boxes are reformatted, not
    // just the one left.
    if (box < 0 || box > 6 || e.lines.empty()) return;
    e.boxes[static_cast<std::size_t>(box)] = std::string(typed);
    for (int k = 0; k < 7; ++k)
        e.boxes[static_cast<std::size_t>(k)] =
            formatPrizeBox(k, e.boxes[static_cast<std::size_t>(k)]);
    store(c);
}

bool PrizeFund::previous(PrizeCategory c, Prompter& prompter) {
    Entry& e = entry(c);
    e.atLast = false;
    store(c);
    bool moved = false;
    if (e.current > 0) {
        --e.current;
        show(c, true);
        moved = true;
    }
    // The beep comes whenever the first payee is current after the step, whether or not it moved.
    if (e.current == 0) prompter.beep();
    return moved;
}

bool PrizeFund::next(PrizeCategory c, Prompter& prompter) {
    Entry& e = entry(c);
    store(c);
    // A press while the last payee is already current beeps, marks the category ready to print and
    // returns false. With 3 payees, two presses reach the last and set `atLast`, and the third
    // beeps.
    if (e.atLast || e.lines.empty()) {
        prompter.beep();
        e.printReady = true;
        return false;
    }
    if (e.current + 1 < static_cast<int>(e.lines.size())) {
        ++e.current;
        show(c, true);
    }
    e.atLast = e.current + 1 == static_cast<int>(e.lines.size());
    return true;
}

bool PrizeFund::copyToNext(PrizeCategory c, Prompter& prompter) {
    Entry& e = entry(c);
    store(c);
    if (e.atLast || e.lines.empty()) {
        prompter.beep();
        e.printReady = true;
        return false;
    }
    // Unlike `next` there is no `show`, so the current boxes stay and are stored into the new
    // payee's line by the next `store`.
    if (e.current + 1 < static_cast<int>(e.lines.size())) ++e.current;
    e.atLast = e.current + 1 == static_cast<int>(e.lines.size());
    return true;
}

void PrizeFund::begin() {
    for (PrizeCategory c : PrizeCategories) {
        // Keeps what each category has typed, then returns each one to its first payee.
        store(c);
        show(c, false);
    }
}

PrizeAmounts PrizeFund::amounts() const {
    PrizeAmounts a;
    a.season = m_season;
    a.current = m_current;
    for (PrizeCategory c : PrizeCategories) {
        const Entry& e = entry(c);
        for (std::size_t i = 0; i < e.payees.size(); ++i) {
            PrizeLine line = e.lines[i];
            // The remainder is cleared so that it neither keeps a line in the file nor gets saved.
            line.remainder = Cents();
            // Empty slots (record below 1) and all-zero lines are not kept.
            if (e.payees[i].recNo < 1 || line == PrizeLine{}) continue;
            a.entries.push_back({c, e.payees[i].recNo, line});
        }
    }
    return a;
}

std::string PrizeFund::save(const fs::path& folder) const {
    // The amounts file is written only after the prize file succeeds; the first error text is
    // returned, and an empty result means both writes returned none.
    if (std::string error = WritePrizeFile(folder, m_file); !error.empty()) return error;
    return WritePrizeAmounts(folder, amounts());
}

} // namespace tolvane
