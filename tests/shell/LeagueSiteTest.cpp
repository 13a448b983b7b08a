// The league's web pages: every page parses, every link resolves to a file of the site, every
// team and this week's high scorers appear, texts are escaped and two runs give the same bytes.

#include "shell/LeagueSite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "reports/StandingSheet.h"
#include "session/WeekCycle.h"
#include "shell/LeagueGlance.h"
#include "shell/PublishSite.h"
#include "shell/Reports.h"
#include "support/LeagueBuilder.h"
#include "support/PracticeWeek.h"

namespace tolvane {
namespace {

// What a page's markup holds: its links, and the first fault of its structure (empty when it is
// well formed: every element closed in order, every "&" an entity, no stray "<" or ">").
struct ParsedPage {
    std::vector<std::string> links;
    std::string fault;
};

// Scans the page once from left to right and keeps a stack of open element names. It handles an
// entity, a stray ">" or a whole tag at each step and returns at the first fault it meets. Void
// elements are never pushed, so they need no closing tag.
ParsedPage parsePage(const std::string& page) {
    // Only these names may stay open. Any other opening tag is pushed and must be closed in order.
    static const std::vector<std::string> voidElements = {"meta", "link", "br", "img", "hr"};
    ParsedPage out;
    std::vector<std::string> open;
    for (std::size_t at = 0; at < page.size();) {
        const char ch = page[at];
        if (ch == '&') {
            // Takes the run of letters, digits and "#" after "&". For example, "&amp;" ends at the
            // ";" four bytes on and is accepted, "& " gives an empty run and fails, and "&amp" at
            // the end of the page has no ";" and fails.
            std::size_t end = at + 1;
            while (end < page.size() &&
                   (std::isalnum(static_cast<unsigned char>(page[end])) || page[end] == '#'))
                ++end;
            if (end == at + 1 || end >= page.size() || page[end] != ';')
                return {out.links, "a bare & at " + std::to_string(at)};
            at = end + 1;
            continue;
        }
        // Tags are consumed whole from "<" to the next ">", so any ">" seen here lies outside a
        // tag.
        if (ch == '>') return {out.links, "a stray > at " + std::to_string(at)};
        if (ch != '<') {
            ++at;
            continue;
        }
        // The tag ends at the first ">" after its "<". A raw ">" inside an attribute value would
        // therefore cut the tag short, and the rest of the tag would be read as text.
        const std::size_t end = page.find('>', at);
        if (end == std::string::npos) return {out.links, "an unclosed tag"};
        std::string tag = page.substr(at + 1, end - at - 1);
        at = end + 1;
        // A tag starting with "!" is skipped without a name and without a push, so it needs no
        // closing tag.
        if (tag.rfind("!", 0) == 0) continue; // the doctype
        // A "<" inside the tag means an earlier "<" was unescaped text.
        if (tag.find('<') != std::string::npos) return {out.links, "a < inside a tag"};
        const bool closing = !tag.empty() && tag[0] == '/';
        std::string name;
        // The name is the leading run of letters and digits, lowercased. For example, "<TD
        // class=x>" gives "td" and "</Td>" gives "td".
        for (std::size_t k = closing ? 1 : 0;
             k < tag.size() && std::isalnum(static_cast<unsigned char>(tag[k])); ++k)
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(tag[k])));
        if (name.empty()) return {out.links, "a tag without a name: <" + tag + ">"};
        if (closing) {
            // A closing tag must match the top of the stack. For example, "<p><b></p>" fails with
            // "</p> closes b".
            if (open.empty() || open.back() != name)
                return {out.links,
                        "</" + name + "> closes " + (open.empty() ? "nothing" : open.back())};
            open.pop_back();
            continue;
        }
        // Only the first href and the first src of a tag are taken. If the closing quote is
        // missing, find returns npos and substr takes the rest of the tag.
        for (const char* attribute : {"href=\"", "src=\""}) {
            const std::size_t a = tag.find(attribute);
            if (a == std::string::npos) continue;
            const std::size_t from = a + std::string(attribute).size();
            out.links.push_back(tag.substr(from, tag.find('"', from) - from));
        }
        if (std::find(voidElements.begin(), voidElements.end(), name) == voidElements.end())
            open.push_back(name);
    }
    // Reports the innermost element that is still open at the end of the page.
    if (!open.empty()) out.fault = "<" + open.back() + "> is never closed";
    return out;
}

// Builds a site from the league's standing-sheet files and the given reports without publishing a
// week. The schedule is passed as a pointer, or as null when the files hold none.
SiteFiles siteOf(const League& league, const std::vector<SiteReport>& reports) {
    const StandingSheetFiles files =
        readStandingSheetFiles(league.folder, league.constants, league.NumTeams);
    return buildLeagueSite(league, files.names, files.schedule ? &*files.schedule : nullptr,
                           reports);
}

// The site as published: every report of the program's list for the week, as a web page and a
// PDF file, linked from the index.
TEST(LeagueSite, PracticeLeaguePagesParseAndLinksResolve) {
    test::TempFolder folder;
    const League league = test::practiceLeagueAt(folder.path());
    const SiteFiles site = publishedSite(league, "06Jun24.Tvl");
    ASSERT_TRUE(site.count("index.html"));
    ASSERT_TRUE(site.count("style.css"));
    for (const auto& [name, bytes] : site) {
        if (!name.ends_with(".html")) continue;
        const ParsedPage page = parsePage(bytes);
        EXPECT_EQ(page.fault, "") << name;
        // Links are relative to the page's own folder. For example, "../style.css" in
        // "reports/standings.html" normalizes to "style.css", which must be a key of the site.
        const fs::path base = fs::path(name).parent_path();
        for (const std::string& link : page.links) {
            // A colon would start a scheme such as "http:" or "mailto:", which points away from
            // the site's own files.
            EXPECT_EQ(link.find(':'), std::string::npos) << name << " links outside: " << link;
            const std::string target = (base / link).lexically_normal().generic_string();
            EXPECT_TRUE(site.count(target)) << name << " links to " << link;
        }
    }
    const std::string& index = site.at("index.html");
    std::vector<std::string> expectedLinks = {"style.css"};
    const ReportOptions none;
    // Builds the expected links of the index: the stylesheet first, then each report's page and
    // PDF in the order of allReports. A report that its build refuses for this week gets no link.
    for (const ReportKind& kind : allReports()) {
        if (kind.build({league.folder, league.constants, league, "06Jun24.Tvl", none}).isRefused())
            continue;
        const std::string file = "reports/" + siteFileName(kind.name);
        expectedLinks.push_back(file + ".html");
        expectedLinks.push_back(file + ".pdf");
        EXPECT_EQ(site.at(file + ".pdf").rfind("%PDF-", 0), 0u) << kind.name;
    }
    // Compared whole, so a link that is missing, extra or out of order fails the test.
    EXPECT_EQ(parsePage(index).links, expectedLinks);
    EXPECT_TRUE(site.count("reports/standings.html"));
    EXPECT_TRUE(site.count("reports/recap.pdf"));
    // Every team, and this week's high scorers.
    const SheetNames names = SheetNames::load(league.folder, false);
    // Teams are counted from 1, and each team's RecNo column picks its name from the sheet names.
    for (int t = 1; t <= league.NumTeams; ++t) {
        const std::string team = names.teamName(
            static_cast<int>(league.Teams[static_cast<std::size_t>(t)][TeamLine::RecNo]));
        ASSERT_FALSE(team.empty());
        EXPECT_NE(index.find("<td>" + team + "</td>"), std::string::npos) << team;
    }
    // Computes the high scorers independently of the site, with no schedule and no reports, so the
    // index is checked against a second source.
    const LeagueGlance glance = buildLeagueGlance(league, names, nullptr, {});
    ASSERT_FALSE(glance.highs.empty());
    for (const GlanceHigh& h : glance.highs)
        EXPECT_NE(index.find("<strong>" + h.name + "</strong> " + std::to_string(h.score)),
                  std::string::npos)
            << h.what;
    EXPECT_NE(index.find("<h3>Week 7, 07-01-2024</h3>"), std::string::npos);
    EXPECT_NE(index.find("<td>1-2</td><td>Pin Pals v Gutter Gang</td>"), std::string::npos);

    // The same week gives the same bytes, written or not.
    EXPECT_EQ(publishedSite(league, "06Jun24.Tvl"), site);
    test::TempFolder out;
    // An empty string from writeLeagueSite means success. The file is read in binary so its bytes
    // compare without any line-ending translation.
    ASSERT_EQ(writeLeagueSite(out.path() / "site", site), "");
    std::ifstream in(out.path() / "site" / "reports" / "standings.html", std::ios::binary);
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_EQ(written.str(), site.at("reports/standings.html"));
}

// Names typed by the secretary are text, never markup; report names become plain file names.
TEST(LeagueSite, TextIsEscapedAndFileNamesArePlain) {
    test::TempFolder folder;
    League league = test::LeagueBuilder(folder.path()).teams(2, 1).build();
    // A name holding "&", "<" and ">" must reach the page as entities.
    league.constants.setLeagueName("Bowl & <Roll>");
    // The first field of the report becomes its file name and the second its shown title, as the
    // checks below show.
    const SiteFiles site = siteOf(league, {{"../../evil name", "\"Title\" <b>", "<p>", "%PDF-"}});
    const std::string& index = site.at("index.html");
    EXPECT_EQ(parsePage(index).fault, "");
    EXPECT_NE(index.find("<h1>Bowl &amp; &lt;Roll&gt;</h1>"), std::string::npos);
    // Each of the six characters of "../../" and the space become "-". The quotes in the title
    // stay as they are, while "<" and ">" are escaped.
    EXPECT_NE(index.find("\"Title\" &lt;b&gt;: <a href=\"reports/------evil-name.html\">"),
              std::string::npos);
    EXPECT_TRUE(site.count("reports/------evil-name.html"));
    // No file name may hold "..", so writing the site cannot place a file outside its folder.
    for (const auto& [name, bytes] : site)
        EXPECT_EQ(name.find(".."), std::string::npos) << name;
}

} // namespace
} // namespace tolvane
