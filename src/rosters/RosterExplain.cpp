/*
 * Builds the Explain text for a roster row, and maps a line of the standing sheet back to the team
 * or person it names. explainRosterRow picks the posted bowler or sub line, or the team's week
 * points against the opponent found in the week's bowling order, and adds high-score places.
 * explainRosterText reads the sheet names and the schedule from the league folder, resolves the
 * row's name and puts the explanations under a heading. standingSheetLineRow searches the line for
 * every team, rostered bowler and sub name as whole words, including the sheet's cut widths, and
 * returns the one nearest the cursor; explainStandingSheetLine chains the two.
 */
#include "rosters/RosterExplain.h"

#include <algorithm>

#include "reports/LaneSchedule.h"
#include "reports/StandingSheet.h"
#include "scoring/Posting.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// The widths the standing sheet cuts a name to: the bowlers' section and the high scores.
constexpr std::size_t SheetNameWidths[] = {18, 15};

// A name found on a line: where it stands and whose it is.
struct NameOnLine {
    std::size_t start = 0;
    std::size_t length = 0;
    // A copy of the candidate roster row, so the chosen match can be returned after the search
    // loops have ended.
    RosterRow row;
};

// True past the end of the line as well as on a blank, so a name that ends the line still counts
// as a whole word.
bool blankOrEdge(std::string_view line, std::size_t at) {
    return at >= line.size() || line[at] == ' ';
}

// Every place `name` (or its cut forms) stands on the line as whole words.
void findName(std::string_view line, const std::string& name, const RosterRow& row,
              std::vector<NameOnLine>& found) {
    // An empty form would match at every position of the line, so records without a name add
    // nothing.
    if (name.empty()) return;
    std::vector<std::string> forms = {name};
    // A name longer than a cut width also gets its cut form, trimmed because the cut may end on a
    // blank. A 20-character name adds its first 18 and its first 15 characters.
    for (std::size_t width : SheetNameWidths)
        if (name.size() > width) forms.push_back(trimBlanks(name.substr(0, width)));
    // A hit counts only with the line start or a blank before it and a blank or the line end after
    // it. The search restarts one past each hit, so overlapping hits are all tried, and a full and
    // a cut form may both match at one start.
    for (const std::string& form : forms)
        for (std::size_t at = line.find(form); at != std::string_view::npos;
             at = line.find(form, at + 1))
            if ((at == 0 || line[at - 1] == ' ') && blankOrEdge(line, at + form.size()))
                found.push_back({at, form.size(), row});
}

// How far the cursor's column is from a name: 0 inside it (or just after it).
std::size_t distance(const NameOnLine& n, std::size_t column) {
    if (column < n.start) return n.start - column;
    const std::size_t end = n.start + n.length;
    // Example: a name starting at 10 with length 5 ends at 15. Columns 10 to 15 give 0, column 20
    // gives 5 and column 7 gives 3.
    return column <= end ? 0 : column - end;
}

// The team the week's order paired `team` with; 0 when it is not in the order.
int opponentOf(const std::vector<int>& order, int team) {
    // Places start at 1 because index 0 is unused. Places 1 and 2 form a pair, then 3 and 4, so
    // place 3 meets place 4 and place 4 meets place 3.
    for (std::size_t place = 1; place < order.size(); ++place) {
        if (order[place] != team) continue;
        const std::size_t other = place % 2 == 1 ? place + 1 : place - 1;
        // An odd last place has no partner after it and gives 0.
        return other < order.size() ? order[other] : 0;
    }
    return 0;
}

// Whether the week's order bowls `team` as the top team of its pair (an odd place).
bool isTopOfPair(const std::vector<int>& order, int team) {
    for (std::size_t place = 1; place < order.size(); ++place)
        if (order[place] == team) return place % 2 == 1;
    // A team missing from the order is treated as the top of its pair.
    return true;
}

} // namespace

std::vector<Explanation> explainRosterRow(const League& league, const RosterRow& row,
                                          const std::vector<int>& teamOrder,
                                          const std::string& personName) {
    std::vector<Explanation> out;
    const LeagueConstants& c = league.constants;
    switch (row.kind) {
    case RosterRowKind::Team: {
        // A team outside 1..teamCount, or a league with no posted week yet, leaves the result
        // empty.
        if (row.team < 1 || row.team > league.teamCount() || league.WeekNo < 1) break;
        const int opponent = opponentOf(teamOrder, row.team);
        // The week's points are explained only when the order yields a real opponent; the team's
        // high places are added either way.
        if (opponent >= 1 && opponent <= league.teamCount())
            out = explainPostedWeekPoints(league, row.team, opponent,
                                          isTopOfPair(teamOrder, row.team));
        for (Explanation& e : explainTeamHighPlaces(league, row.team))
            out.push_back(std::move(e));
        break;
    }
    case RosterRowKind::Bowler:
    case RosterRowKind::Sub: {
        const bool sub = row.kind == RosterRowKind::Sub;
        // Subs are checked against the sub count, and bowlers against both the team and position
        // ranges, before any line is indexed.
        if (sub ? (row.sub < 1 || row.sub > league.subCount())
                : (row.team < 1 || row.team > league.teamCount() || row.position < 1 ||
                   row.position > league.positionCount()))
            break;
        const BowlerLine& line = sub ? league.Subs[static_cast<std::size_t>(row.sub)]
                                     : league.Bowlers(row.position, row.team);
        out = explainBowler(c, line, sub ? LineKind::Sub : LineKind::Bowler);
        // A placeholder person gets the blind score, worked from the line's current average and
        // sex code, instead of high-score places.
        if (isPlaceholderPerson(personName))
            out.push_back(explainBlindScore(c, line[BowlerLine::CurAvg],
                                            static_cast<int>(line[BowlerLine::SexCode])));
        else
            for (Explanation& e : explainPersonHighPlaces(league, line))
                out.push_back(std::move(e));
        break;
    }
    // Heading rows have no posted figures and give an empty list.
    default:
        break;
    }
    return out;
}

std::string explainRosterText(const League& league, const RosterRow& row) {
    // The sheet files are read again on each call; they supply both the names and the week's
    // schedule.
    const StandingSheetFiles files =
        readStandingSheetFiles(league.folder, league.constants, league.NumTeams);
    const std::string name =
        trimBlanks(row.kind == RosterRowKind::Team ? files.names.teamName(row.recNo)
                                                   : files.names.bowlerName(row.recNo));
    const std::vector<Explanation> lines = explainRosterRow(
        league, row, scheduledTeamOrder(files.schedule ? &*files.schedule : nullptr, league), name);
    // With no explanations the result is empty, without even the heading line.
    if (lines.empty()) return {};
    return explanationText(name + ", as posted in week " + std::to_string(league.WeekNo) + ":",
                           lines);
}

std::optional<RosterRow> standingSheetLineRow(const League& league, std::string_view line,
                                              int column) {
    // Names are loaded the way the sheet prints them, with nicknames when the league uses them, so
    // they match the sheet's text.
    const SheetNames names = SheetNames::load(league.folder, league.constants.UseNicknames() == 1);
    std::vector<NameOnLine> found;
    auto recNoOf = [](float field) { return static_cast<int>(field); };
    for (int t = 1; t <= league.teamCount(); ++t) {
        RosterRow row;
        row.kind = RosterRowKind::Team;
        row.team = t;
        row.recNo = recNoOf(league.Teams[static_cast<std::size_t>(t)][TeamLine::RecNo]);
        // A record number of 0 or less marks an empty slot, which is not searched.
        if (row.recNo > 0) findName(line, trimBlanks(names.teamName(row.recNo)), row, found);
        for (int p = 1; p <= league.positionCount(); ++p) {
            RosterRow person;
            person.kind = RosterRowKind::Bowler;
            person.team = t;
            person.position = p;
            person.recNo = recNoOf(league.Bowlers(p, t)[BowlerLine::RecNo]);
            if (person.recNo > 0)
                findName(line, trimBlanks(names.bowlerName(person.recNo)), person, found);
        }
    }
    for (int k = 1; k <= league.subCount(); ++k) {
        RosterRow sub;
        sub.kind = RosterRowKind::Sub;
        sub.sub = k;
        sub.recNo = recNoOf(league.Subs[static_cast<std::size_t>(k)][BowlerLine::RecNo]);
        if (sub.recNo > 0) findName(line, trimBlanks(names.bowlerName(sub.recNo)), sub, found);
    }
    if (found.empty()) return std::nullopt;
    // A negative cursor column counts as column 0.
    const std::size_t at = static_cast<std::size_t>(std::max(column, 0));
    // The nearest name; of names at the same distance the longest (a name inside another).
    const auto best = std::min_element(
        found.begin(), found.end(), [at](const NameOnLine& a, const NameOnLine& b) {
            const std::size_t da = distance(a, at), db = distance(b, at);
            // Example: with the cursor at 12, "Ann" at 10..13 and "Ann Lee" at 10..17 are both at
            // distance 0, so the longer one wins.
            return da != db ? da < db : a.length > b.length;
        });
    // min_element keeps the first of equal entries, so a full tie goes to the one found first: a
    // team before its bowlers, and bowlers before subs.
    return best->row;
}

std::string explainStandingSheetLine(const League& league, std::string_view line, int column) {
    const std::optional<RosterRow> row = standingSheetLineRow(league, line, column);
    // No match on the line gives an empty text, the same as a row with nothing posted.
    return row ? explainRosterText(league, *row) : std::string();
}

} // namespace tolvane
