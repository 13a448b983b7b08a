#pragma once
// Publishing the league's web pages of a week: the week's reports from the program's list of
// reports (each as a web page and a PDF file) and the site around them (shell/LeagueSite.h).
// tolvane-cli publish and League Web Site, Publish both use it. Only reads the league.

#include <string>
#include <string_view>

#include "shell/LeagueSite.h"
#include "store/League.h"

namespace tolvane {

// The site of the week `league` holds (its folder and constants set), saved as `weekFile` (empty
// for a week not saved yet). Every report of the program's list is built with its default
// options; a report with nothing to print for the week is left out.
SiteFiles publishedSite(const League& league, std::string_view weekFile);

// The message after a site was written into the folder `where` (as the user is to read it).
std::string publishedMessage(std::string_view where, const SiteFiles& files);

} // namespace tolvane
