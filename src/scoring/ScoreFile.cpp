#include "scoring/ScoreFile.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "store/LeagueRecords.h"
#include "store/RecordFile.h"

namespace tolvane {

namespace {

std::string trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

// Upper case without blanks: the form names are compared in.
std::string nameKey(std::string_view s) {
    std::string out;
    for (char ch : s)
        if (!std::isspace(static_cast<unsigned char>(ch)))
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return out;
}

std::vector<std::string> fields(std::string_view line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const auto comma = line.find(',', start);
        out.push_back(trim(line.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

bool wholeNumber(const std::string& s, int& value) {
    if (s.empty() || s.size() > 6) return false;
    std::size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    for (std::size_t k = i; k < s.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(s[k]))) return false;
    value = std::stoi(s);
    return true;
}

bool gameToken(const std::string& s) {
    if (s.empty() || s == "B" || s == "b" || s == "V" || s == "v") return true;
    int v = 0;
    return wholeNumber(s, v);
}

int lineupRows(const League& league, int team) {
    const int extra = static_cast<int>(league.Teams[team][TeamLine::ExtraRows]);
    return std::clamp(league.BowlersBowling + extra, 0, 9);
}

} // namespace

ScoreFileRead readScoreFile(const League& league, std::string_view text) {
    ScoreFileRead out;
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
    const int games = std::clamp<int>(league.constants.GamesPerSession(), 1, 6);
    const int teams = league.teamCount();
    std::map<std::pair<int, int>, int> seen; // (team, row) -> line number
    int lineNo = 0;
    bool first = true;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const auto nl = text.find('\n', pos);
        const std::string_view raw =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        const std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = fields(line);
        const std::string where = "line " + std::to_string(lineNo) + ": ";
        int team = 0;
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
        int row = 0;
        if (wholeNumber(f[1], row)) {
            if (row < 1 || row > rows) {
                out.problems.push_back(where + "team " + std::to_string(team) + " has no row " +
                                       f[1] + " in this week's lineup");
                continue;
            }
        } else {
            const std::string key = nameKey(f[1]);
            std::vector<int> found;
            for (int r = 1; r <= rows; ++r) {
                const int code = league.LineupFlags[r][team];
                const BowlerLine* person = nullptr;
                if (code > 1000 && code - 1000 < static_cast<int>(league.Subs.size()))
                    person = &league.Subs[code - 1000];
                else if (code >= 1 && code <= MaxPositions)
                    person = &league.Bowlers(code, team);
                if (!person) continue;
                const auto names = namesOf(*person);
                if (std::find(names.begin(), names.end(), key) != names.end()) found.push_back(r);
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
        if (auto s = seen.find({team, row}); s != seen.end()) {
            out.problems.push_back(where + "row " + std::to_string(row) + " of team " +
                                   std::to_string(team) + " already has its games on line " +
                                   std::to_string(s->second));
            continue;
        }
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
        seen[{team, row}] = lineNo;
        out.lines.push_back({lineNo, team, row, std::move(g)});
    }
    return out;
}

void enterScores(WeekEntry& entry, const std::vector<ScoreLine>& lines) {
    for (int i = 0; i < entry.pairCount(); ++i) {
        entry.show(i);
        PairSheet& sheet = entry.sheet();
        bool typed = false;
        for (const ScoreLine& l : lines) {
            const int s = l.team == entry.topTeam()      ? PairSheet::Top
                          : l.team == entry.bottomTeam() ? PairSheet::Bottom
                                                         : -1;
            if (s < 0) continue;
            for (std::size_t g = 0; g < l.games.size(); ++g) {
                if (l.games[g].empty()) continue;
                sheet.moveTo(s, l.row, PairSheet::FirstGameCol + static_cast<int>(g));
                for (char ch : l.games[g])
                    sheet.key(static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
                sheet.key('\r');
                typed = true;
            }
        }
        if (typed) sheet.autoCalculate();
    }
}

} // namespace tolvane
