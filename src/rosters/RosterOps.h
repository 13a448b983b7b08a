#pragma once
// Roster changes over the open league's working lines and record files: teams added and removed,
// subs added, hidden, recalled and deleted, bowlers added, removed and swapped, the roster grown
// and shrunk by one position, the team order and one team's roster order.
//
// A person's or team's identity is the record number in element 0 of its line; the place (team,
// position, sub index) is only where the line is now. Moving people or teams moves whole lines.
// Every operation checks its limits first (58 teams, 15 positions, 9 bowling, 100 subs, at least
// 2 teams and 1 position) and, when refused, changes neither the lines nor any file. None writes
// the week file: the caller marks the week changed and the save cycle stores it, except where a
// change of the number of teams also keeps a temporary week (SaveTempWeek).

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "league/NewLeague.h"
#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"

namespace tolvane {

inline constexpr int MaxBowlersBowling = 9;

// What an operation did: `changed` when the league changed (the caller sets DataChanged);
// `message` is what the window shows (a refusal says why and nothing changed).
struct RosterResult {
    bool changed = false;
    std::string message;
    std::string title;
    explicit operator bool() const { return changed; }
};

// A place on a roster.
struct RosterPlace {
    int team = 0;
    int position = 0;
    bool operator==(const RosterPlace&) const = default;
};

// The boxes of the new-sub and new-bowler window.
struct PersonEntry {
    std::string first, middle, last, suffix, nickname, phone;
    float average = 0;
    int sexCode = 0; // 1..4 from the sex boxes; 0 when the league shows none
};

// Why what was typed for a new person cannot be taken; empty when it can. A person needs a first
// and a last name; a new roster position may be left blank (`blankAllowed`: nobody there yet), but
// a person typed into it needs a last name.
std::string newPersonProblem(const PersonEntry& entry, bool blankAllowed);

// Why an operation cannot start, checked before any window opens; empty when it can.
std::string addSubRefusal(const League& league);       // the sub list is full
std::string growRosterRefusal(const League& league);   // the rosters have 15 positions
std::string shrinkRosterRefusal(const League& league); // the rosters have 1 position
std::string removeTeamsRefusal(const League& league, bool moveToSubs);
std::string addTeamsRefusal(const League& league);

// The display name of a person record number (nicknames as the league uses them); empty for a
// blank record or number 0.
std::string personName(const League& league, int recNo);
// What the lists show for a roster place: the name, or for a blank person `blankText` ("Dummy"
// followed by the position, or "Vacant Bowler").
std::string placeName(const League& league, RosterPlace place, bool dummyText);
// The roster place holding the person with this record number (positions 1..BowlersPerTeam).
std::optional<RosterPlace> findPlace(const League& league, int recNo);

// Adds a sub at the end of the sub list with the next record number: the record gets the boxes,
// the line the averages as the average choice says (as a new league's bowlers get them).
// Refused for a blank first name ("You must enter a first name."), a full sub list or no record
// number left. The message is the sub's name followed by " was added as a new sub".
RosterResult AddNewSub(League& league, const PersonEntry& entry, AverageEntryMode mode);

// The newest sub takes `place`: the two lines exchange all their elements, so the replaced
// bowler becomes the last sub with all his figures; a blank replaced position is dropped from the
// subs again. Message "<replaced> and <new> were Swapped Successfully".
RosterResult ReplaceWithNewestSub(League& league, RosterPlace place);

// One new position at the end of every team's roster, one entry per team in team order. The
// positions get new records; BowlersBowling goes up with the roster while it is below 9.
RosterResult AddBowlerToEachTeam(League& league, std::span<const PersonEntry> entries);
// The last position of every roster leaves it (the lines stay in memory outside the roster);
// BowlersBowling is lowered to the roster size when above it.
RosterResult RemoveLastPosition(League& league);

// How a removed bowler is kept on the sub list (the sub's Hidden value).
enum class RemovedBowler { ToSubList = 0, Hidden = 1, Deleted = 2 };
// The bowler with record number `recNo` leaves the roster for the end of the sub list, his place
// taking a new blank person; the position keeps elements 36-38 (its payments). With
// `eraseHighs` the bowler's entries leave the high-score lists.
RosterResult RemoveBowler(League& league, int recNo, RemovedBowler how, bool eraseHighs);
// Clears every entry of the person with `recNo` from the bowler categories and orders the table
// again with the league's rules, so that no place is left empty between others.
void RemoveHighs(HighTable& table, const LeagueConstants& c, int recNo);

// Two roster places exchange their lines (across teams or within one); the person records
// exchange PayOffset, so the offset stays with the place.
RosterResult SwapBowlers(League& league, RosterPlace first, RosterPlace second);
// A sub and a roster place exchange their lines except elements 35-38, which stay where they
// are; the records exchange PayOffset.
RosterResult SwapSubWithBowler(League& league, int sub, RosterPlace place);

// The active subs (Hidden 0), as the hide and delete commands count them.
int activeSubCount(const League& league);
RosterResult HideSub(League& league, int sub);
RosterResult RecallSub(League& league, int sub);
// The delete question for a sub and its answer: Yes deletes (Hidden 2), any other answer keeps
// the sub active.
std::string deleteSubQuestion(const League& league, int sub);
RosterResult DeleteSub(League& league, int sub, Answer answer);

// The team order: `order` lists every team once by its present place; place i then holds the
// i-th listed team with its roster. `vacantTeamNo` (0..NumTeams) becomes VacantTeamNo.
RosterResult ArrangeTeams(League& league, std::span<const int> order, int vacantTeamNo);
// One team's roster order: `recNos` lists the people of the team by record number in their new
// order; positions not listed keep their order after them. People are told apart by record
// number only, so two people of the same name both stay.
RosterResult ArrangeRoster(League& league, int team, std::span<const int> recNos);

// Removes the last two teams: with `moveToSubs` every position of both teams becomes a sub. When
// the blind team is one of them it becomes 0. `askBlindTeam` in the result: the blind team
// number must be asked again (AskBlindTeamNo).
struct RemoveTeamsResult : RosterResult {
    bool askBlindTeam = false;
};
RemoveTeamsResult RemoveLastTwoTeams(League& league, bool moveToSubs);

// Split lanes are in use when the ending and next lanes are not both 0; only then does a change
// of the number of teams move the ending lane.
void adjustSplitEndLane(LeagueConstants& c, int change);

// Two new teams at the end, each position with its own new record; the entries are typed on the
// team pages and applied by finish(). abort() puts everything back.
class AddTwoTeams {
public:
    explicit AddTwoTeams(League& league) : m_league(league) {}
    // Refused (message) when the league has no room for two more teams or record numbers ran
    // out; otherwise the teams exist, with blank records written.
    RosterResult begin(AverageEntryMode mode);
    int firstNewTeam() const { return m_numTeams + 1; }
    TeamPage page(int team) const;
    // Stores a page into the records; an empty string on success, else the reason.
    std::string storePage(int team, const TeamPage& page);
    // Applies the entries to both teams' lines and moves the split ending lane; the constants
    // are written. The caller then asks for the blind team, rebuilds the schedule and keeps the
    // temporary week.
    RosterResult finish();
    // The teams are not added: counts and record numbers as they were.
    RosterResult abort();

private:
    League& m_league;
    AverageEntryMode m_mode = AverageEntryMode::CopyToEntering;
    int m_numTeams = 0;
    int m_lastTeamRecNo = 0;
    int m_lastBowlerRecNo = 0;
    bool m_begun = false;
};
inline constexpr const char* AddTeamsAbortTitle = "MsgBox Abort Startup";
inline constexpr const char* AddTeamsAbortQuestion =
    "If you quit now, The two teams will not be added.\n\nWould you like quit now?";

// Asks for the blind team number until it is a whole number 0..NumTeams; Cancel keeps the
// present one. The value is written to the constants.
void AskBlindTeamNo(League& league, Prompter& prompter);
// The value of a typed blind team number, or nothing when it is not 0..numTeams.
std::optional<int> blindTeamNumber(std::string_view text, int numTeams);

// True when the current week file is the season start ("00START.TVL" in any case).
bool isSeasonStartFile(const Session& session);
// Keeps the week with its new number of teams as "99xxxxx.Tvl" (the current week file stays the
// current one) and says so. Nothing is written for the season-start week. False when the write
// failed (reported).
bool SaveTempWeek(League& league, Session& session, Prompter& prompter);

} // namespace tolvane
