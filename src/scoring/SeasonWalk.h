#pragma once
// Walking the season's week files to correct or recompute what each of them holds. Every week
// file is a snapshot of the season so far, so a change of an old week, or of a rule, must reach
// every later file. A walk reads each week file on its own (the open league is not touched),
// changes the copy, and keeps the new bytes; only when every week was read and changed are the
// files that really change copied into a dated folder of the league folder and written, the
// oldest first. A write that fails puts back the files already written, so the league is never
// left half corrected.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "scoring/WeekRewrite.h"
#include "session/Backup.h"
#include "store/League.h"

namespace tolvane {

// The season's week files in order: the season start ("00Start.Tvl") first, the newest week
// last. Only files named as weeks (two digits, then the name) belong to the season; the
// temporary "99xxxxx.Tvl" kept while teams are removed does not.
std::vector<std::string> seasonWeekFiles(const fs::path& leagueFolder);
// The week number a week file's name begins with (the season start is 0).
int weekNumberOf(std::string_view file);

// What a walk says when the league has no week file: there is nothing to correct.
inline constexpr const char* NoWeekFilesMessage = "Can't update 00start.tvl";

struct WalkResult {
    std::vector<std::string> changed; // files written, in the order written
    std::vector<std::string> skipped; // week files left as they were
    std::string failed;               // the file that could not be read or written
    std::string message;              // why the walk stopped (naming the file); empty when done
    std::string backupFolder;         // the dated folder holding the changed files as they were
    bool ok() const { return message.empty(); }
};

struct WalkOptions {
    // The command, naming the dated folder of the files as they were ("Update High Scores
    // 2026-10-04 201512").
    std::string what;
    std::string version; // the program version every written week file carries
    // A file that could not be copied aside: Retry, or Abort (also without a handler).
    CopyErrorHandler onError;
    // Called after each week file read and each file written: done so far, of total.
    std::function<void(int done, int total)> progress;
};

// One week of a walk: the week's lines and globals, the league folder and the constants the walk
// works with. Returns false when the walk leaves the week alone.
using WeekChange = std::function<bool(League& week, std::size_t index)>;

class SeasonWalk {
public:
    // The constants are written with the weeks when they differ from the league's file; every
    // walk sets RecapFileCount to 0, so that the recap data is built again from the new weeks.
    SeasonWalk(fs::path leagueFolder, const LeagueConstants& constants, WalkOptions options);

    const fs::path& folder() const { return m_folder; }
    const std::vector<std::string>& files() const { return m_files; }
    LeagueConstants& constants() { return m_constants; }

    // Reads every week file in order, as a load does (the people's sex codes refreshed from
    // their records, the teams' handicap series summed), and runs `change` over each. False when
    // a file could not be read: nothing will be written, and the result says which file and why.
    bool visit(const WeekChange& change);
    // Another whole file of the league folder the walk rewrites with the weeks (written first).
    void alsoWrite(std::string file, std::string bytes);
    // Copies the files that change into the dated folder, then writes them, the oldest week
    // first. The result lists what was written and what was left as it was. Called once: the
    // new bytes are handed on to the writer.
    WalkResult write();
    // visit, then write.
    WalkResult run(const WeekChange& change);

private:
    fs::path m_folder;
    LeagueConstants m_constants;
    WalkOptions m_options;
    std::vector<std::string> m_files;
    std::vector<WeekFileBytes> m_weeks;  // the new bytes of the weeks that change
    std::vector<WeekFileBytes> m_others; // other files that change
    WalkResult m_result;
};

} // namespace tolvane
