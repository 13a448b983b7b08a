#pragma once
// Making a new league: its folder, the practice-league copy, the blank team and bowler records,
// the team-by-team entry of names and averages (which may be suspended and resumed) and the first
// week file "00Start.Tvl". No windows: the entry windows read and store pages through
// NewLeagueStartup, and everything can be driven from a test.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "session/LeagueType.h"
#include "session/Prompter.h"
#include "session/Session.h"
#include "store/BowlrRec.h"
#include "store/League.h"

namespace tolvane {

inline constexpr const char* StartWeekFile = "00Start.Tvl";
inline constexpr const char* SuspendedStartFile = "00Start.$$$";
inline constexpr const char* TestLeagueName = "Test League";
inline constexpr int LeagueNameMax = 50;

// How the averages typed with the teams are used.
enum class AverageEntryMode {
    CopyToEntering = 6, // the average, copied to the entering (book) average
    EnteringOnly = 96,  // the entering average; the current average stays 0
    CurrentOnly = 99,   // the current average; the entering average stays 0
    ZeroBoth = 100,     // nothing typed: both stay as they are
};

// The choices of New League Options, in their order.
enum class NewLeagueOption { StartNewLeague = 0, RestoreBackup = 1, ConvertFiles = 2 };

// What the Create League window reports when it was not cancelled.
struct CreateLeagueResult {
    bool newEmptyFolder = false; // a folder was made for a league that still has to be filled
    bool finished = false;       // the window ended with its "finished" code
    std::string folder;          // the folder made, by its name under the program folder
    bool practice = false;       // the folder holds the practice league, copied from templates
    bool resume = false;         // the folder holds a suspended start-up, to be resumed
};

// How the Teams and Bowlers window ended.
enum class TeamEntryEnd {
    Finished,  // the last page's OK: the entries are to be applied and saved
    Suspended, // saved as "00Start.$$$" for a later resume
    Abandoned, // Abort, Suspend then No, or any other end: the start-up is cancelled
};

// The characters a league name may be typed with: backspace, space, '-', digits, '@', capitals,
// '_' and 'a'..'~'.
bool isLeagueNameKey(int code);

// Why `name` cannot name a new league folder of `programDir` (blank, blanks around it, too long,
// a character that cannot be typed, or a folder of that name in any letter case exists); empty
// when it can.
std::string leagueNameProblem(const fs::path& programDir, const std::string& name);

// The message for a league folder that cannot be made.
std::string unableToCreateMessage(const std::string& name);

// Makes the folder `name` in `programDir`. Refused (with the reason in `message`, nothing made)
// for a name leagueNameProblem refuses or when the folder cannot be made.
struct MadeFolder {
    bool made = false;
    fs::path folder;
    std::string message;
};
MadeFolder MakeLeagueFolder(const fs::path& programDir, const std::string& name);

// The practice templates missing from `programFilesDir`, by their file names.
std::vector<std::string> missingPracticeTemplates(const fs::path& programFilesDir);

// The files a new league's creation writes into its folder; clean-up deletes these and no other.
std::vector<std::string> newLeagueFileNames();
// Deletes those files of `leagueFolder`. A folder that is not a league folder of `programDir`
// (the program folder itself, or a folder outside it) is left alone. Returns how many went.
int deleteNewLeagueFiles(const fs::path& programDir, const fs::path& leagueFolder);

// The folder of `programDir` named `name` (in any letter case) when it holds a start-up that was
// suspended before its first week was saved ("00Start.$$$" and no week file): its name as it is on
// disk. Create League offers to resume it rather than calling the name taken.
std::optional<std::string> suspendedStartupFolder(const fs::path& programDir,
                                                  const std::string& name);

// Takes back the folder Create League made for a league whose start-up was cancelled before
// anything was saved: the files a new league's creation and its configuration window write
// (newLeagueFileNames and the report files), then the folder itself when nothing else is in it.
// A folder that is not directly inside `programDir`, or that holds a week file, is left alone.
// True when the folder is gone.
bool removeUnstartedLeagueFolder(const fs::path& programDir, const fs::path& leagueFolder);

// The entries of one bowler row of a team page.
struct BowlerEntry {
    std::string first, middle, last, suffix, nickname;
    float average = 0; // the average box, stored as the entering average
    int sexCode = 1;   // 1 M, 2 F, 3 JM, 4 JF
    bool operator==(const BowlerEntry&) const = default;
};
struct TeamPage {
    std::string name;
    std::vector<BowlerEntry> rows; // BowlersPerTeam of them
    bool operator==(const TeamPage&) const = default;
};
// A team page left without a team name is asked about before the start-up goes on: true when the
// page has a name or the secretary goes on without one (the question defaults to No).
bool goOnWithoutTeamName(int team, const TeamPage& page, Prompter& prompter);

// The page of team place `team` as the records hold it: the name of team record `teamRecNo` and
// the person of each roster position (a sex code below 2 shown as 1).
TeamPage teamPageFromRecords(const League& league, int team, int teamRecNo);

// One bowler's line made from what was typed for it: the lineup place, the sex code (from the
// record when the league has both adult men and women, else the league's one sex, written back to
// the record), the averages by `mode` and the handicap. Depends on nothing else.
void ApplyStartupEntries(const LeagueConstants& c, AverageEntryMode mode, int team, int position,
                         BowlrRec& record, BowlerLine& line);

// Bowlers(p, t).RecNo = 1, 2, 3... in team order, position order.
void RenumberBowlers(League& league);

// The start-up of one new league: from the configured constants to "00Start.Tvl".
class NewLeagueStartup {
public:
    NewLeagueStartup(League& league, Session& session, Prompter& prompter);

    // True when a suspended start-up ("00Start.$$$", already loaded) is being resumed.
    bool resuming() const { return m_resuming; }

    // Creates the blank records (unless resuming). False when a record could not be written
    // (reported).
    bool begin();
    // The average choice: recorded, and LastBowlerRecNo = NumTeams x BowlersPerTeam.
    void setAverageMode(AverageEntryMode mode);
    AverageEntryMode averageMode() const { return m_mode; }

    // The team page as the records hold it, and the page written back to them. A suffix keeps
    // its three characters; an empty average is 0. storePage returns false when a record could
    // not be written (reported).
    TeamPage page(int team) const;
    bool storePage(int team, const TeamPage& page);

    // Saves the week as "00Start.$$$" so that the next opening of the folder resumes. False when
    // the save failed (reported).
    bool suspend();
    // Applies the entries, renumbers, saves "00Start.Tvl", removes "00Start.$$$" and shows the
    // closing message. False when the save failed (reported; the data stay unsaved).
    bool finish();
    // Abandons the start-up: the files the creation wrote are deleted.
    void discard();
    // Abort: a suspended start-up ("00Start.$$$" present) is discarded; a fresh one keeps the
    // configuration and records, so that the folder's next opening offers New League Options.
    void abort();

private:
    League& m_league;
    Session& m_session;
    Prompter& m_prompter;
    bool m_resuming = false;
    AverageEntryMode m_mode = AverageEntryMode::CopyToEntering;
};

// The closing message of a finished start-up, in reading order.
std::string startupCompleteMessage();

} // namespace tolvane
