#pragma once
// The league's own web pages: a small static site of plain HTML and one style sheet, readable on
// a phone and printable, without script. The index page gives the league, the week and its date,
// the standings, the week's highs, the coming weeks' pairs and links to the week's reports as web
// pages and PDF files. Every text is escaped; the same week gives the same bytes.

#include <map>
#include <string>
#include <vector>

#include "reports/SheetNames.h"
#include "setup/Schedule.h"
#include "store/League.h"

namespace tolvane {

// One report of the week in its two published forms.
struct SiteReport {
    std::string name;  // "standings": the files are reports/<name>.html and reports/<name>.pdf
    std::string title; // "Standing Sheet"
    std::string html;
    std::string pdf;
};

// The site's files by their path under the site's folder ("index.html", "reports/x.pdf").
using SiteFiles = std::map<std::string, std::string>;

// How many coming weeks the index page lists.
inline constexpr int SiteWeeksAhead = 4;

// The site of the week `league` holds (its folder and constants set; it is only read).
SiteFiles buildLeagueSite(const League& league, const SheetNames& names, const Schedule* schedule,
                          const std::vector<SiteReport>& reports);

// Writes every file (each whole, atomically) under `folder`, creating the folders it needs.
// Empty on success, else the file that failed and why.
[[nodiscard]] std::string writeLeagueSite(const fs::path& folder, const SiteFiles& files);

// A report name as a file name: lower-case letters, digits and "-" only.
std::string siteFileName(std::string_view name);

} // namespace tolvane
