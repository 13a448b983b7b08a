/*
 * Turns a score file into posted games in two steps. readScoreFileText loads the bytes, with a
 * size limit. readScoreFile splits them into lines and checks each line's team, row, optional
 * person to place, and games against the week's lineup. It gathers one problem per unusable line.
 * While reading, the placedCode map lets each line see the people that earlier accepted lines put
 * on rows. enterScores then goes pair by pair: placePeople rebuilds the changed lineup sides
 * through a LineupSession, each game is typed key by key into the pair's sheet, and the totals are
 * computed.
 */
#include "scoring/ScoreFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>

#include "store/LeagueRecords.h"
#include "store/RecordFile.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// A score file typed on any system: tabs and the carriage returns of its line ends are blanks.
constexpr std::string_view ScoreFileBlanks = " \t\r";

// Upper case without blanks: the form names are compared in.
std::string nameKey(std::string_view s) {
    // Every whitespace character is dropped and the rest is upper-cased, so " Ann  lee " and
    // "ANNLEE" both give "ANNLEE".
    std::string out;
    for (char ch : s)
        if (!std::isspace(static_cast<unsigned char>(ch)))
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return out;
}

// Splits at every comma and trims each piece, so "3, Ann ,210," gives {"3","Ann","210",""}. At
// least one field always comes back, even for an empty line, so f[0] can always be read.
std::vector<std::string> fields(std::string_view line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const auto comma = line.find(',', start);
        out.push_back(
            trimBlanks(line.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                          : comma - start),
                       ScoreFileBlanks));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

// Accepts an optional leading minus and then only digits, at most six characters in all, so
// std::stoi stays well inside int. "-", "+5", "12a" and "1234567" are refused, while "-12345" and
// "999999" pass.
bool wholeNumber(const std::string& s, int& value) {
    if (s.empty() || s.size() > 6) return false;
    std::size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    for (std::size_t k = i; k < s.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(s[k]))) return false;
    value = std::stoi(s);
    return true;
}

// Checks only the form of a game: empty, B or V in either case, or a whole number.
bool gameToken(const std::string& s) {
    if (s.empty() || s == "B" || s == "b" || s == "V" || s == "v") return true;
    int v = 0;
    return wholeNumber(s, v);
}

// The lineup's height is the league's bowlers bowling plus the team's extra rows, held within
// 0..MaxRows. For example, 4 bowling and 1 extra give 5 rows.
int lineupRows(const League& league, int team) {
    const int extra = static_cast<int>(league.Teams[team][TeamLine::ExtraRows]);
    return std::clamp(league.BowlersBowling + extra, 0, LineupSession::MaxRows);
}

// Lineup codes above this are subs by index, so 1003 names league.Subs[3]. Codes from 1 to
// MaxPositions are roster positions of the team.
constexpr int SubCode = 1000;

// The person a lineup code names for a team: a roster position or a sub; nothing for nobody.
const BowlerLine* personOf(const League& league, int team, int code) {
    // The sub range is tested first. Index 0 of Subs is never named, since code - SubCode must be
    // at least 1.
    if (code > SubCode && code - SubCode <= league.subCount()) return &league.Subs[code - SubCode];
    if (code >= 1 && code <= MaxPositions) return &league.Bowlers(code, team);
    return nullptr;
}

// "ROW:NAME": the row and the name; nothing when the text before the colon is not a number.
std::optional<std::pair<int, std::string>> rowAndName(const std::string& who) {
    // "2: Ann Lee" gives {2, "Ann Lee"}. "Ann:x" gives nothing, so the caller matches the whole
    // field as a name.
    const auto colon = who.find(':');
    if (colon == std::string::npos) return std::nullopt;
    int row = 0;
    if (!wholeNumber(trimBlanks(std::string_view(who).substr(0, colon), ScoreFileBlanks), row))
        return std::nullopt;
    return std::pair{row, trimBlanks(std::string_view(who).substr(colon + 1), ScoreFileBlanks)};
}

// Puts the lines' people on their rows of the current pair as the lineup window would: each side
// that gets someone new is picked afresh, row by row, with the new person on their row.
void placePeople(WeekEntry& entry, const std::vector<ScoreLine>& lines) {
    // Only lines that place someone and belong to this pair's top or bottom team are gathered, one
    // list per side.
    std::array<std::vector<const ScoreLine*>, 2> placed;
    const std::array<int, 2> teams{entry.topTeam(), entry.bottomTeam()};
    for (const ScoreLine& l : lines)
        for (int side = 0; side < 2; ++side)
            if (l.placed != 0 && l.team == teams[side]) placed[side].push_back(&l);
    // When no line places anyone in this pair, no session is opened and the pair's lineup is left
    // as it was.
    if (placed[0].empty() && placed[1].empty()) return;
    LineupSession session(entry.league(), entry.pairPos(), entry.lineupWeek(), entry.prompter());
    std::array<bool, 2> changed{};
    for (int side = 0; side < 2; ++side) {
        if (placed[side].empty()) continue;
        // The side starts from its current order. Each placed line then overwrites its own row,
        // with row 1 at index 0, and rows outside the order's length are ignored.
        std::vector<int> codes;
        for (const LineupItem& item : session.order(side))
            codes.push_back(item.code);
        for (const ScoreLine* l : placed[side])
            if (l->row >= 1 && l->row <= static_cast<int>(codes.size()))
                codes[static_cast<std::size_t>(l->row - 1)] = l->placed;
        // The side is made active first, so the picks below land on it. Picking in code order
        // rebuilds the side row by row.
        session.setActiveSide(side);
        for (int code : codes) {
            auto pick = [&](const std::vector<LineupItem>& list) {
                const auto at = std::find_if(list.begin(), list.end(),
                                             [&](const LineupItem& i) { return i.code == code; });
                return at == list.end() ? -1 : static_cast<int>(at - list.begin());
            };
            // The file was read against this lineup: every row's person can be picked again.
            if (code > SubCode)
                session.pickSub(pick(session.subs()));
            else
                session.pickRoster(side, pick(session.roster(side)));
        }
        // Only sides that actually went through picking are reported as changed to lineupClosed
        // after finish.
        changed[static_cast<std::size_t>(side)] = true;
    }
    session.finish();
    entry.lineupClosed(changed[0], changed[1]);
}

} // namespace

// The size is checked before anything is read. A size that cannot be found, or one above
// MaxScoreFileSize, gives nothing. Binary mode keeps the carriage returns, which fields and
// trimBlanks treat as blanks, and a short read gives nothing.
std::optional<std::string> readScoreFileText(const fs::path& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec || size > MaxScoreFileSize) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    if (!in) return std::nullopt;
    return text;
}

ScoreFileRead readScoreFile(const League& league, std::string_view text) {
    ScoreFileRead out;
    // When the league has no folder or the bowler file cannot be read, people stays empty, namesOf
    // finds no names, and every lookup by name fails.
    std::vector<BowlrRec> people;
    if (!league.folder.empty())
        if (auto all = RecordFile<BowlrRec>(league.file(BowlerFileName)).readAll())
            people = std::move(*all);
    // The names a person answers to, in compare form.
    auto namesOf = [&](const BowlerLine& line) {
        std::vector<std::string> names;
        const int rec = static_cast<int>(line[BowlerLine::RecNo]);
        if (rec < 1 || rec > static_cast<int>(people.size())) return names;
        for (bool nick : {false, true}) {
            const DisplayNames d = displayNames(people[static_cast<std::size_t>(rec - 1)], nick);
            for (const std::string& n : {d.BowlerName, d.BowlerNameLF, d.NickName1, d.NickName2})
                if (!nameKey(n).empty()) names.push_back(nameKey(n));
        }
        return names;
    };
    auto named = [&](const BowlerLine& line, const std::string& key) {
        const auto names = namesOf(line);
        return std::find(names.begin(), names.end(), key) != names.end();
    };
    // Held to 1..6, because the sheet has six game columns.
    const int games = std::clamp<int>(league.constants.GamesPerSession(), 1, 6);
    const int teams = league.teamCount();
    std::map<std::pair<int, int>, int> seen; // (team, row) -> line number
    // The lineup as the file leaves it: who its lines put on a row.
    std::map<std::pair<int, int>, int> placedCode; // (team, row) -> lineup code
    // A row filled by an earlier accepted line reads as that line's code. Otherwise it reads as
    // the week's LineupFlags entry.
    auto codeAt = [&](int team, int row) {
        const auto p = placedCode.find({team, row});
        return p != placedCode.end() ? p->second : static_cast<int>(league.LineupFlags[row][team]);
    };
    int lineNo = 0;
    bool first = true;
    std::size_t pos = 0;
    // The loop runs while pos <= size, so a last line without '\n' is still read. Setting pos to
    // size + 1 then ends the loop. Text ending in '\n' leaves one empty segment, and that segment
    // is skipped.
    while (pos <= text.size()) {
        const auto nl = text.find('\n', pos);
        const std::string_view raw =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        const std::string line = trimBlanks(raw, ScoreFileBlanks);
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = fields(line);
        const std::string where = "line " + std::to_string(lineNo) + ": ";
        int team = 0;
        // Only the first line with content may be a heading: first turns false after any such
        // line, good or bad. A "Team,Bowler,G1" line is passed over silently as the first line but
        // reported anywhere later.
        if (!wholeNumber(f[0], team)) {
            if (!first) out.problems.push_back(where + "the team \"" + f[0] + "\" is not a number");
            first = false;
            continue;
        }
        first = false;
        if (team < 1 || team > teams) {
            out.problems.push_back(where + "the league has no team " + f[0]);
            continue;
        }
        if (f.size() < 2 || f[1].empty()) {
            out.problems.push_back(where + "no lineup row or bowler's name");
            continue;
        }
        const int rows = lineupRows(league, team);
        const std::string teamNo = std::to_string(team);
        int row = 0;
        int placed = 0;
        // "3" is a row, "3:Ann" places Ann on row 3, and anything else is looked up as a name in
        // the team's current lineup.
        const bool byRow = wholeNumber(f[1], row);
        const auto placing = byRow ? std::nullopt : rowAndName(f[1]);
        if (byRow || placing) {
            if (placing) row = placing->first;
            // The row range is checked for the plain-row form and the placing form alike.
            if (row < 1 || row > rows) {
                out.problems.push_back(where + "team " + teamNo + " has no row " +
                                       std::to_string(row) + " in this week's lineup");
                continue;
            }
        }
        if (placing) {
            const std::string& name = placing->second;
            const std::string key = nameKey(name);
            if (key.empty()) {
                out.problems.push_back(where + "no name after \"" + f[1] + "\"");
                continue;
            }
            // Whom the lineup window offers the team: its own bowlers and the subs. A person on
            // two lines (a bowler also kept on the sub list) is one person.
            std::vector<int> codes, recs;
            // People are deduplicated by record number. Positions are scanned before subs, so a
            // bowler who is also on the sub list keeps their roster code.
            auto consider = [&](int code, const BowlerLine& line) {
                const int rec = static_cast<int>(line[BowlerLine::RecNo]);
                if (rec < 1 || std::find(recs.begin(), recs.end(), rec) != recs.end()) return;
                if (!named(line, key)) return;
                codes.push_back(code);
                recs.push_back(rec);
            };
            for (int p = 1; p <= league.positionCount(); ++p)
                consider(p, league.Bowlers(p, team));
            for (int s = 1; s <= league.subCount(); ++s)
                consider(SubCode + s, league.Subs[s]);
            const std::string quoted = "\"" + name + "\"";
            // When nobody fits, the other teams' rosters are searched only to make the message
            // clearer: the first team found with a bowler of that name is named.
            if (codes.empty()) {
                int other = 0;
                for (int t = 1; t <= teams && other == 0; ++t)
                    for (int p = 1; p <= league.positionCount() && other == 0; ++p)
                        if (t != team && league.Bowlers(p, t)[BowlerLine::RecNo] >= 1 &&
                            named(league.Bowlers(p, t), key))
                            other = t;
                out.problems.push_back(
                    where + (other != 0 ? quoted + " bowls for team " + std::to_string(other) +
                                              " and is not a sub; only subs and team " + teamNo +
                                              "'s own bowlers can bowl in its lineup"
                                        : "nobody named " + quoted +
                                              " is a sub or bowls for team " + teamNo));
                continue;
            }
            if (codes.size() > 1) {
                out.problems.push_back(where + quoted + " matches " + std::to_string(codes.size()) +
                                       " people among the subs and team " + teamNo + "'s bowlers");
                continue;
            }
            placed = codes[0];
            const BowlerLine& person = *personOf(league, team, placed);
            // Hidden 1 is a hidden sub. Any other nonzero Hidden value counts as removed, and
            // neither can be placed.
            if (placed > SubCode && person[BowlerLine::Hidden] == 1) {
                out.problems.push_back(
                    where + quoted + " is a hidden sub; recall the sub before giving their games");
                continue;
            }
            if (placed > SubCode && person[BowlerLine::Hidden] != 0) {
                out.problems.push_back(where + quoted + " was removed from the subs");
                continue;
            }
            // One person bowls once a week: a bowler in the team's lineup, a sub in any team's.
            std::pair<int, int> bowlsOn{0, 0};
            // A roster code is a position number and names a different person on each team, so for
            // a bowler only the bowler's own team is searched. A sub's code is the same on every
            // team, so all teams are searched. Earlier lines' placements count through codeAt.
            for (int t = 1; t <= teams && bowlsOn.first == 0; ++t) {
                if (t != team && placed <= SubCode) continue;
                for (int r = 1; r <= lineupRows(league, t); ++r)
                    if (codeAt(t, r) == placed) bowlsOn = {t, r};
            }
            // Naming someone for the row they already hold is accepted.
            if (bowlsOn.first != 0 && bowlsOn != std::pair{team, row}) {
                out.problems.push_back(where + quoted + " already bowls on row " +
                                       std::to_string(bowlsOn.second) + " of team " +
                                       std::to_string(bowlsOn.first));
                continue;
            }
            // The other rows are picked again as they stand: each must hold someone.
            int empty = 0;
            for (int r = 1; r <= rows && empty == 0; ++r) {
                const int code = codeAt(team, r);
                const bool kept = (code >= 1 && code <= league.positionCount()) ||
                                  (code > SubCode && code - SubCode <= league.subCount());
                if (r != row && !kept) empty = r;
            }
            if (empty != 0) {
                out.problems.push_back(where + "row " + std::to_string(empty) + " of team " +
                                       teamNo + " holds nobody; set this lineup in the program");
                continue;
            }
        } else if (!byRow) {
            // A plain name is matched only against the people on this team's rows, as earlier
            // lines have left them. It must match exactly one row.
            const std::string key = nameKey(f[1]);
            std::vector<int> found;
            for (int r = 1; r <= rows; ++r) {
                const BowlerLine* person = personOf(league, team, codeAt(team, r));
                if (person && named(*person, key)) found.push_back(r);
            }
            if (found.empty()) {
                out.problems.push_back(where + "nobody named \"" + f[1] + "\" bowls for team " +
                                       std::to_string(team) + " this week");
                continue;
            }
            if (found.size() > 1) {
                out.problems.push_back(where + "\"" + f[1] + "\" matches " +
                                       std::to_string(found.size()) + " bowlers of team " +
                                       std::to_string(team));
                continue;
            }
            row = found[0];
        }
        // Duplicates are caught after the row is resolved. So "1,2,..." and "1,Ann,..." collide
        // when Ann is on team 1's row 2.
        if (auto s = seen.find({team, row}); s != seen.end()) {
            out.problems.push_back(where + "row " + std::to_string(row) + " of team " +
                                   std::to_string(team) + " already has its games on line " +
                                   std::to_string(s->second));
            continue;
        }
        // Games start at the third field. Trailing empty fields are dropped, so "3,1,180,,," holds
        // one game, while an empty field between games stays and leaves that game empty.
        std::vector<std::string> g(f.begin() + 2, f.end());
        while (!g.empty() && g.back().empty())
            g.pop_back();
        if (static_cast<int>(g.size()) > games) {
            out.problems.push_back(where + std::to_string(g.size()) + " games; the league bowls " +
                                   std::to_string(games));
            continue;
        }
        auto bad =
            std::find_if(g.begin(), g.end(), [](const std::string& s) { return !gameToken(s); });
        if (bad != g.end()) {
            out.problems.push_back(where + "\"" + *bad + "\" is not a score");
            continue;
        }
        // Only a line that passes every check is recorded. A rejected line's placement therefore
        // never affects the lineup that later lines are read against.
        seen[{team, row}] = lineNo;
        if (placed != 0) placedCode[{team, row}] = placed;
        out.lines.push_back({lineNo, team, row, std::move(g), placed});
    }
    return out;
}

void enterScores(WeekEntry& entry, const std::vector<ScoreLine>& lines) {
    // show(i) makes pair i current. placePeople, topTeam, bottomTeam and sheet all act on that
    // pair.
    for (int i = 0; i < entry.pairCount(); ++i) {
        entry.show(i);
        placePeople(entry, lines);
        PairSheet& sheet = entry.sheet();
        bool typed = false;
        // Each line is typed only in the pair holding its team. Lines for teams of other pairs are
        // skipped here.
        for (const ScoreLine& l : lines) {
            const int s = l.team == entry.topTeam()      ? PairSheet::Top
                          : l.team == entry.bottomTeam() ? PairSheet::Bottom
                                                         : -1;
            if (s < 0) continue;
            for (std::size_t g = 0; g < l.games.size(); ++g) {
                if (l.games[g].empty()) continue;
                sheet.moveTo(s, l.row, PairSheet::FirstGameCol + static_cast<int>(g));
                // Keys are upper-cased so b and v arrive as B and V, and '\r' closes the cell as
                // Enter would.
                for (char ch : l.games[g])
                    sheet.key(static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
                sheet.key('\r');
                typed = true;
            }
        }
        // A pair where nothing was typed is not recalculated.
        if (typed) sheet.autoCalculate();
    }
}

} // namespace tolvane
