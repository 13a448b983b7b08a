#pragma once
// Re-input of a week: the league goes back to the week file before it, the week's games are
// typed into the entry again as they were saved (by team and lineup row, each row checked against
// the person who bowled it), the secretary corrects what is wrong, and the week is posted again
// and saved under its own name.
#include <optional>
#include <string>
#include <vector>

#include "scoring/ScoreFile.h"
#include "session/Backup.h"
#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"

namespace tolvane {

struct ReInputPlan {
    std::string weekFile;                // the week entered again
    std::string earlierFile;             // the week file listed just before it
    std::vector<std::string> laterWeeks; // week files after it, left as they are
    WeekState week;                      // the week as it stands in memory
};

// Checks that the open week can be entered again. Refused (the user told, nothing returned):
// the season start, a week that is not a saved week file, and an earlier week that is the
// temporary copy "99xxxxx.Tvl". A week that is not the newest is entered again only after the
// user was warned which later weeks stay as they are.
std::optional<ReInputPlan> planReInput(const League& league, const Session& session,
                                       Prompter& prompter);

inline constexpr const char* ReInputTemporaryRefusal =
    "You cannot do a re input weekly scores using ";

struct ReInputEntry {
    std::vector<ScoreLine> games;       // the week's saved games, by team and lineup row
    std::vector<std::string> notPlaced; // rows whose person is not in the earlier week
};

// Loads the earlier week in place of the week and prepares it for entry: the week's number,
// date and subs; the start-of-week reset of a re-input; the week's lineup put back person by
// person, each with the average and handicap the week was posted with (a person who had no
// average going into the week gets it from the games again). Nothing when the earlier week
// cannot be loaded (the league and session as they were).
std::optional<ReInputEntry> prepareReInput(League& league, Session& session, Prompter& prompter,
                                           const ReInputPlan& plan);

// After posting: the week file as it was is copied into the dated folder `backupFolderName`, then
// the week is saved under its own name. False (the user told) when either failed.
bool saveReInput(League& league, Session& session, Prompter& prompter, const ReInputPlan& plan,
                 const std::string& backupFolderName, const CopyErrorHandler& onError,
                 std::string* backupFolder = nullptr);

} // namespace tolvane
