/*
 * Builds the league's static web site in memory as a map from relative path to bytes, and writes
 * that map to disk in a separate step. buildLeagueSite reuses buildLeagueGlance for the index
 * page's standings and highs, and weekAhead for the coming weeks. It also copies each report's
 * HTML and PDF under reports/. League text goes through esc; only the fixed markup is written as
 * it stands.
 */
#include "shell/LeagueSite.h"

#include <system_error>

#include "shell/LeagueGlance.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// League text (Windows-1252) as escaped UTF-8.
std::string esc(std::string_view text) {
    // The text is converted to UTF-8 first and then escaped, to match the utf-8 charset the index
    // page declares.
    return escapeHtml(cp1252ToUtf8(text));
}

// This is written as style.css and linked from the index page. Printing hides the footer and shows
// links as plain text.
constexpr std::string_view StyleSheet =
    "body { font-family: sans-serif; margin: 0 auto; max-width: 48em; padding: 0 1em;\n"
    "       line-height: 1.4; color: #111; background: #fff; }\n"
    "h1 { font-size: 1.6em; margin-bottom: 0.2em; }\n"
    "h2 { font-size: 1.2em; border-bottom: 1px solid #888; margin-top: 1.5em; }\n"
    "h3 { font-size: 1em; margin-bottom: 0.3em; }\n"
    "table { border-collapse: collapse; width: 100%; }\n"
    "th, td { text-align: left; padding: 0.2em 0.5em; border-bottom: 1px solid #ddd; }\n"
    "td.number, th.number { text-align: right; }\n"
    "ul { padding-left: 1.2em; }\n"
    "footer { margin: 2em 0 1em; font-size: 0.8em; color: #555; }\n"
    "@media print { a { color: inherit; text-decoration: none; } footer { display: none; } }\n";

void standings(std::string& out, const LeagueGlance& g) {
    out += "<section>\n<h2>Standings</h2>\n";
    if (g.standings.empty()) {
        out += "<p>Nothing won or lost yet.</p>\n</section>\n";
        return;
    }
    out += "<table>\n<thead><tr><th class=\"number\">Place</th><th>Team</th>"
           "<th class=\"number\">Won</th><th class=\"number\">Lost</th></tr></thead>\n<tbody>\n";
    for (const GlanceStanding& s : g.standings)
        out += "<tr><td class=\"number\">" + std::to_string(s.place) + "</td><td>" + esc(s.team) +
               "</td><td class=\"number\">" + esc(numberDigits(s.won)) +
               "</td><td class=\"number\">" + esc(numberDigits(s.lost)) + "</td></tr>\n";
    out += "</tbody>\n</table>\n</section>\n";
}

void highs(std::string& out, const LeagueGlance& g) {
    out += "<section>\n<h2>This week's highs</h2>\n";
    if (g.highs.empty()) {
        out += "<p>No scores yet.</p>\n</section>\n";
        return;
    }
    out += "<ul>\n";
    for (const GlanceHigh& h : g.highs)
        out += "<li>" + esc(h.what) + ": <strong>" + esc(h.name) + "</strong> " +
               std::to_string(h.score) + "</li>\n";
    out += "</ul>\n</section>\n";
}

// Lists up to SiteWeeksAhead weeks but stops after the first week the schedule has no row for.
// That week still gets its heading, which says why it has no pairs.
void comingWeeks(std::string& out, const League& league, const SheetNames& names,
                 const Schedule* schedule) {
    out += "<section>\n<h2>Coming weeks</h2>\n";
    for (int ahead = 1; ahead <= SiteWeeksAhead; ++ahead) {
        GlanceWeek week = weekAhead(league, names, schedule, ahead);
        std::string line = week.line;
        // Turns weekAhead's "Next: week 7, ..." into "Week 7, ..."; rfind at position 0 only tests
        // the prefix, and substr(7) drops "Next: w".
        if (line.rfind("Next: w", 0) == 0) line = "W" + line.substr(7);
        out += "<h3>" + esc(line) + "</h3>\n";
        if (!week.pairs.empty()) {
            out += "<table>\n<thead><tr><th>Lanes</th><th>Teams</th></tr></thead>\n<tbody>\n";
            for (const GlancePair& p : week.pairs)
                out += "<tr><td>" + esc(p.lanes) + "</td><td>" + esc(p.top) + " v " +
                       esc(p.bottom) + "</td></tr>\n";
            out += "</tbody>\n</table>\n";
        }
        if (!week.scheduled) break;
    }
    out += "</section>\n";
}

// Link paths are built exactly as buildLeagueSite builds its file keys, so each link names a file
// in the map. siteFileName leaves only characters that need no escaping in an attribute.
void reportLinks(std::string& out, const League& league, const std::vector<SiteReport>& reports) {
    out += "<section>\n<h2>Reports of week " + std::to_string(league.WeekNo) + "</h2>\n<ul>\n";
    for (const SiteReport& r : reports) {
        const std::string file = "reports/" + siteFileName(r.name);
        out += "<li>" + esc(r.title) + ": <a href=\"" + file + ".html\">web page</a>, <a href=\"" +
               file + ".pdf\">PDF</a></li>\n";
    }
    out += "</ul>\n</section>\n";
}

} // namespace

// Each byte becomes one character: capitals are lowered, letters and digits are kept, and anything
// else, including spaces and non-ASCII bytes, becomes "-". For example, "Standing Sheet" gives
// "standing-sheet". An empty name gives "report".
std::string siteFileName(std::string_view name) {
    std::string out;
    for (char ch : name) {
        const char lower = (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
        const bool kept = (lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9');
        out += kept ? lower : '-';
    }
    return out.empty() ? "report" : out;
}

SiteFiles buildLeagueSite(const League& league, const SheetNames& names, const Schedule* schedule,
                          const std::vector<SiteReport>& reports) {
    // MaxTeams places lists every team in the standings. The empty checklist is unused because the
    // site shows no steps.
    const LeagueGlance g = buildLeagueGlance(league, names, schedule, WeekChecklist{}, MaxTeams);
    std::string index = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                        "<title>" +
                        esc(g.leagueName) + " - " + esc(g.weekLine) +
                        "</title>\n<link rel=\"stylesheet\" href=\"style.css\">\n</head>\n<body>\n";
    index += "<header>\n<h1>" + esc(g.leagueName) + "</h1>\n<p>" + esc(g.weekLine) +
             "</p>\n</header>\n<main>\n";
    standings(index, g);
    highs(index, g);
    comingWeeks(index, league, names, schedule);
    reportLinks(index, league, reports);
    index += "</main>\n<footer>\n<p>Published with Tolvane.</p>\n</footer>\n</body>\n</html>\n";

    // Keys are sorted in std::map, so the same week and reports give the same files in the same
    // order.
    SiteFiles files;
    files["index.html"] = std::move(index);
    files["style.css"] = std::string(StyleSheet);
    for (const SiteReport& r : reports) {
        const std::string file = "reports/" + siteFileName(r.name);
        files[file + ".html"] = r.html;
        files[file + ".pdf"] = r.pdf;
    }
    return files;
}

// Files are written in the map's key order, and writing stops at the first failure, so files
// written before it stay on disk. create_directories is called for each file's folder, and a
// folder that already exists is not an error.
std::string writeLeagueSite(const fs::path& folder, const SiteFiles& files) {
    for (const auto& [name, bytes] : files) {
        const fs::path path = folder / fs::path(name);
        std::error_code ec;
        fs::create_directories(path.parent_path(), ec);
        if (ec) return path.parent_path().string() + ": " + ec.message();
        if (std::string error = writeFileAtomic(path, bytes); !error.empty())
            return path.string() + ": " + error;
    }
    return {};
}

} // namespace tolvane
