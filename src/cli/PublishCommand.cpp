// tolvane-cli publish LEAGUE_FOLDER --out DIR [--week FILE]: the league's web pages of a week (the
// latest unless named) written into DIR: index.html, style.css and the week's reports as web
// pages and PDF files under reports/. The league's files are only read; the same week gives the
// same bytes.

#include <ostream>

#include "cli/CliCommands.h"
#include "cli/CliLeague.h"
#include "shell/PublishSite.h"

namespace tolvane {

int runPublish(const CommandLine& line, CliContext& context) {
    if (auto refused = context.refuseWordCount(line, 1, 1)) return *refused;
    if (auto refused = context.refuseUnknownOptions(line, {"--out", "--week"})) return *refused;
    const fs::path out = line.option("--out").value_or("");
    if (out.empty()) return context.usage("publish needs --out DIR");
    League league;
    Session session;
    if (!openLeague(line.word(0), line.option("--week").value_or(""), league, session,
                    context.prompter, context.err))
        return 1;
    const SiteFiles site = publishedSite(league, session.LeagueFile);
    if (const std::string error = writeLeagueSite(out, site); !error.empty()) {
        context.err << error << "\n";
        return 1;
    }
    context.out << publishedMessage(out.string(), site) << "\n";
    return 0;
}

} // namespace tolvane
