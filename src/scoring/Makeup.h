#pragma once
// Makeup games: a team that did not bowl on its night (its scratch series for that week is 0)
// bowls its games later. The pair is entered with the same PairSheet and posted with the same
// PostWeek as a normal week, on a copy of the week it belongs to; what posting changed for the
// pair (the MakeupDelta) then goes into that week's file and, because every week file holds the
// season so far, into every later week file as well.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scoring/Posting.h"
#include "scoring/WeekEntry.h"
#include "session/Backup.h"
#include "store/League.h"

namespace tolvane {

// One entry of the makeup team list: the team name in 30 characters, "[", the team number
// right-aligned in two, "] ".
struct MakeupTeamItem {
    int team = 0;
    std::string text;
};

// The teams a makeup may be for, from the makeup week's lines. Only makeup teams: those whose
// won + lost (season columns, or the current ones when the standings sort on current wins) is
// below the largest of all teams. The vacant team is never listed.
std::vector<MakeupTeamItem> makeupTeamItems(const League& week, bool onlyMakeupTeams);

inline constexpr const char* NoMakeupTeamsMessage =
    "We can't find the makeup teams with fewer wins and losses than the rest.\n\n"
    "Another problem may be that you are trying to choose the blind team\n"
    "Pick the teams and then edit the wins and losses when you are through.";
inline constexpr const char* NoZeroSeriesMessage =
    "One or more teams must have a zero series in order to do a makeup for this week.";
inline constexpr const char* MakeupCompleteMessage = "Makeup has been completed";

// What posting the makeup pair changed: the lines of the pair's teams and people before and
// after. A side that bowled its makeup games books games, pins, milestones and highs; the other
// side (its games were posted on its night) books only the points the pair now gives it.
struct MakeupDelta {
    struct Person {
        int recNo = 0;
        bool bowled = false;
        BowlerLine before{}, after{};
    };
    struct Team {
        int team = 0;
        bool bowled = false;
        bool points = true; // false: a field-system league's team that bowled on its night
        TeamLine before{}, after{};
    };
    std::vector<Team> teams;
    std::vector<Person> people;
    bool excludeHighs = false;
    // The high-score list offer: the makeup week after posting with every line but the makeup
    // games' emptied.
    std::shared_ptr<const WeekState> offer;
};

// Applies the delta to one week file's state: the makeup week itself (`makeupWeek`: the games
// are stored there) or a later one (only the season figures change). Averages and handicaps of
// the people are posted again. The record numbers of people not found in the week are returned
// (their figures are skipped there).
std::vector<int> applyMakeupDelta(WeekState& week, const MakeupDelta& delta,
                                  const LeagueConstants& c, bool makeupWeek);

// Sub lines the newest week has and an older week does not yet: added to the older week with
// their statistics cleared, so that a sub who joined later can bowl a makeup for it.
void addLaterSubs(WeekState& week, const WeekState& newest);

struct MakeupResult {
    std::vector<std::string> written; // the week files changed, oldest first
    std::string backupFolder;         // where the files were copied before they were changed
    std::vector<std::string> skipped; // "name: file" for people not found in a week file
};

// One makeup from the choice of the week to the files written. The open league is not touched:
// the session reads the week files itself and writes them at the end; the caller then loads the
// newest week again.
class MakeupSession {
public:
    MakeupSession(const League& open, std::string versionStr, Prompter& prompter);
    MakeupSession(const MakeupSession&) = delete;
    MakeupSession& operator=(const MakeupSession&) = delete;

    // The league's week files, oldest first.
    const std::vector<std::string>& weekFiles() const { return m_files; }
    // Reads the newest week and the week of the makeup. False (the user told) when either cannot
    // be read.
    bool chooseWeek(const std::string& file);
    const std::string& weekFile() const { return m_weekFile; }
    const League& week() const { return *m_week; }
    std::vector<MakeupTeamItem> teamItems(bool onlyMakeupTeams) const {
        return makeupTeamItems(*m_week, onlyMakeupTeams);
    }

    // The pair, top team first. False (the user told) when neither team has a zero series that
    // week. The entry then holds the pair: the side that bowled shows its games and is fixed, the
    // makeup side has its default lineup and the latest averages and handicaps.
    bool chooseTeams(int top, int bottom, bool excludeHighs);
    bool makeupSide(int side) const { return m_makeupSide[static_cast<std::size_t>(side)]; }
    WeekEntry& entry() { return *m_entry; }
    League& entryLeague() { return *m_entryLeague; }

    // Posts the pair and computes what it changed (done once; later calls return the same).
    const MakeupDelta& post(PostingQuestions& questions);
    // The files the makeup changes, by name, oldest first.
    std::vector<std::string> filesToChange() const;
    // Posts (when not done yet), copies the files it changes into the dated folder
    // `backupFolderName` of the league folder and writes them. The makeup week keeps who bowled
    // the makeup on which row; a row that bowled no game leaves the lineup. Nothing on failure
    // (the user told; every file as it was).
    std::optional<MakeupResult> complete(PostingQuestions& questions,
                                         const std::string& backupFolderName,
                                         const CopyErrorHandler& onError);

private:
    void setLineups();
    void setAverages();
    void enterFixedGames();

    fs::path m_folder;
    LeagueConstants m_constants;
    std::string m_version;
    Prompter& m_prompter;
    std::vector<std::string> m_files;
    std::string m_weekFile;
    std::unique_ptr<League> m_week; // the makeup week as read, later subs added
    std::unique_ptr<WeekState> m_newest;
    std::unique_ptr<League> m_entryLeague;
    std::unique_ptr<WeekEntry> m_entry;
    std::array<int, 2> m_teams{};
    std::array<bool, 2> m_makeupSide{};
    bool m_excludeHighs = false;
    int m_numTeams = 0;
    std::optional<MakeupDelta> m_delta;
};

} // namespace tolvane
