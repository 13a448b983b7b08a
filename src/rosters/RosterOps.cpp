/*
 * Carries out roster changes on an in-memory League together with its person and team record
 * files. The record number kept in a line's RecNo element ties that line to its record, so swaps
 * and moves exchange whole lines and the record follows. Operations that can fail midway work on a
 * copy of the league, write the records, and move the copy back into the caller's league only when
 * every write has succeeded, so a refusal leaves the caller's lines as they were. AddTwoTeams is
 * used in order: begin, then storePage once per new team page, then finish or abort. begin saves
 * the old team count and last record numbers, and abort puts them back.
 */
#include "rosters/RosterOps.h"

#include <algorithm>
#include <cmath>

#include "scoring/Handicap.h"
#include "scoring/HighScores.h"
#include "session/WeekFileNames.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "store/RecordFile.h"
#include "store/Text.h"
#include "store/WeekFile.h"

namespace tolvane {

namespace {

// A refusal carries changed false, so the caller does not mark the week as changed; the title is
// empty unless one is given.
RosterResult refused(std::string message, std::string title = {}) {
    return {false, std::move(message), std::move(title)};
}

RosterResult done(std::string message, std::string title = {}) {
    return {true, std::move(message), std::move(title)};
}

int recNoOf(const BowlerLine& line) {
    return static_cast<int>(line[BowlerLine::RecNo]);
}

// Places are 1-based on both axes. The position is checked against the current roster size, not
// the storage, so lines left past a shortened roster cannot be chosen.
bool validPlace(const League& league, RosterPlace p) {
    return p.team >= 1 && p.team <= league.NumTeams && p.position >= 1 &&
           p.position <= league.BowlersPerTeam;
}

// Sub indices are 1-based and also capped by MaxSubs, so a NumSubs above the list's size cannot
// index past it.
bool validSub(const League& league, int sub) {
    return sub >= 1 && sub <= league.NumSubs && sub <= MaxSubs;
}

std::string writeFailed(const std::string& error) {
    return "The person records could not be written (" + error + "). Nothing was changed.";
}

std::string subListFull() {
    return "The sub list already holds " + std::to_string(MaxSubs) +
           " subs, the most a league can keep. Nothing was changed.";
}

// Exchanges the elements of two lines except those in [keepFrom, keepTo].
void exchangeLines(BowlerLine& a, BowlerLine& b, int keepFrom = LineElements,
                   int keepTo = LineElements) {
    // The defaults put the kept range at LineElements, one past the last index, so every element
    // is swapped. A range such as PlusMinus..PaidBefore leaves those elements where they were.
    for (int i = 0; i < LineElements; ++i)
        if (i < keepFrom || i > keepTo) std::swap(a[i], b[i]);
}

// The two records exchange PayOffset so that it stays with the place. Records of number 0 are
// not written. On a failed write the first record is put back.
std::string exchangePayOffsets(const League& league, int recA, int recB) {
    // The same record twice, or a number of 0 or below, means there is nothing to exchange, and
    // this counts as success.
    if (recA == recB || recA <= 0 || recB <= 0) return {};
    BowlrRec a = GetBowlerRec(league.folder, recA);
    BowlrRec b = GetBowlerRec(league.folder, recB);
    // Equal offsets need no write.
    if (a.PayOffset() == b.PayOffset()) return {};
    BowlrRec newA = a, newB = b;
    newA.setPayOffset(b.PayOffset());
    newB.setPayOffset(a.PayOffset());
    // Record A is written first. If writing B then fails, A is rewritten from its unchanged copy
    // so both records keep their old offsets; the result of that restore is not checked.
    if (std::string error = PutBowlerRec(league.folder, recA, newA); !error.empty()) return error;
    if (std::string error = PutBowlerRec(league.folder, recB, newB); !error.empty()) {
        (void)PutBowlerRec(league.folder, recA, a);
        return error;
    }
    return {};
}

BowlrRec blankRecord() {
    BowlrRec r;
    ClearBowlerRec(r);
    return r;
}

// The record filled from the boxes, the sex code as the league's categories allow.
BowlrRec recordFromEntry(const LeagueConstants& c, const PersonEntry& e) {
    // Starts from a cleared record, so any field the entry does not set keeps its cleared value.
    BowlrRec r = blankRecord();
    r.setFirstName(e.first);
    r.setMidInit(e.middle);
    r.setLastName(e.last);
    r.setSuffix(e.suffix);
    r.setPhone(e.phone);
    // The nickname is stored only when the league uses nicknames and one was typed.
    if (c.UseNicknames() == 1 && !e.nickname.empty()) r.setNickname(e.nickname);
    int sex = e.sexCode;
    // When the league has both adult male and female categories, the typed code is clamped to
    // 1..4, so 0 becomes 1 and 7 becomes 4. Otherwise the entry is ignored: the code is 1 when
    // males exist and 2 when they do not.
    if (c.HasAdultMales() != 0 && c.HasAdultFemales() != 0)
        sex = std::clamp(sex, 1, 4);
    else
        sex = c.HasAdultMales() != 0 ? 1 : 2;
    r.setSexCode(static_cast<std::int16_t>(sex));
    r.setEnteringAvg(e.average);
    return r;
}

std::string teamCountText(int n) {
    return std::to_string(n);
}

} // namespace

// The refusal helpers return an empty string when the operation may go ahead and the message to
// show when it may not.
std::string addSubRefusal(const League& league) {
    return league.NumSubs >= MaxSubs ? subListFull() : std::string();
}

std::string growRosterRefusal(const League& league) {
    if (league.BowlersPerTeam < MaxPositions) return {};
    return "The teams already have " + std::to_string(MaxPositions) +
           " bowlers each, the most a roster can hold. Nothing was changed.";
}

std::string shrinkRosterRefusal(const League& league) {
    if (league.BowlersPerTeam > 1) return {};
    return "A team must keep at least one bowler. Nothing was changed.";
}

std::string removeTeamsRefusal(const League& league, bool moveToSubs) {
    // Two teams leave at once, so at least 4 teams are needed: with 3 teams, 3 - 2 = 1 is below 2
    // and the removal is refused.
    if (league.NumTeams - 2 < 2) return "A league needs at least 2 teams. Nothing was changed.";
    // Both teams' positions would join the sub list. With 5 bowlers per team, 10 more subs must
    // fit under MaxSubs.
    if (moveToSubs && league.NumSubs + 2 * league.BowlersPerTeam > MaxSubs)
        return "The sub list has no room for the " + std::to_string(2 * league.BowlersPerTeam) +
               " bowlers of these teams (" + std::to_string(MaxSubs) +
               " subs at most). Nothing was changed.";
    return {};
}

std::string addTeamsRefusal(const League& league) {
    if (league.NumTeams + 2 <= MaxTeams) return {};
    return "The league already has " + std::to_string(league.NumTeams) + " teams; it can hold " +
           std::to_string(MaxTeams) + " at most. Nothing was changed.";
}

std::string personName(const League& league, int recNo) {
    // Record numbers of 0 or below name no person and give an empty name without reading any file.
    if (recNo <= 0) return {};
    return displayNames(GetBowlerRec(league.folder, recNo), league.constants.UseNicknames() == 1)
        .BowlerName;
}

std::string placeName(const League& league, RosterPlace place, bool dummyText) {
    // An empty name falls back to the placeholder: "Dummy3" for position 3 when dummyText is set,
    // otherwise "Vacant Bowler".
    std::string name = personName(league, recNoOf(league.Bowlers(place.position, place.team)));
    if (!name.empty()) return name;
    return dummyText ? "Dummy" + std::to_string(place.position) : "Vacant Bowler";
}

// Scans team by team, then position by position, and returns the first match. Only positions up to
// BowlersPerTeam are searched.
std::optional<RosterPlace> findPlace(const League& league, int recNo) {
    if (recNo <= 0) return std::nullopt;
    for (int t = 1; t <= league.NumTeams; ++t)
        for (int p = 1; p <= league.BowlersPerTeam; ++p)
            if (recNoOf(league.Bowlers(p, t)) == recNo) return RosterPlace{t, p};
    return std::nullopt;
}

std::string newPersonProblem(const PersonEntry& entry, bool blankAllowed) {
    // Names are trimmed first, so a box holding only spaces counts as blank.
    const bool first = !TrimName(entry.first).empty(), last = !TrimName(entry.last).empty();
    // When a blank place is allowed and every name box is blank, there is nobody to store and the
    // entry is accepted. Phone and average play no part in this check.
    if (blankAllowed && !first && !last && TrimName(entry.middle).empty() &&
        TrimName(entry.suffix).empty() && TrimName(entry.nickname).empty())
        return {};
    // When blank is allowed, a missing first name is accepted as long as a last name is there.
    if (!first && !blankAllowed) return "You must enter a first name.";
    if (!last) return "You must enter a last name.";
    return {};
}

RosterResult AddNewSub(League& league, const PersonEntry& entry, AverageEntryMode mode) {
    if (std::string why = newPersonProblem(entry, false); !why.empty()) return refused(why);
    if (std::string why = addSubRefusal(league); !why.empty()) return refused(why);
    // The record number is drawn on a copy, so the caller's league is untouched until the record
    // has been written.
    League trial = league;
    std::optional<int> recNo = trial.newBowlerRecNo();
    if (!recNo) return refused(NoRecordNumberLeft("sub"));
    BowlrRec record = recordFromEntry(league.constants, entry);
    BowlerLine line = emptyBowlerLine();
    line[BowlerLine::RecNo] = static_cast<float>(*recNo);
    // Team 0 and position 0 are passed because a sub has no roster place.
    ApplyStartupEntries(league.constants, mode, 0, 0, record, line);
    // The record is written before the sub list grows. A failed write returns before the copy
    // replaces the league.
    if (std::string error = PutBowlerRec(league.folder, *recNo, record); !error.empty())
        return refused(writeFailed(error));
    trial.NumSubs += 1;
    // The sub list is 1-based, so after the increment NumSubs is the index of the new last slot.
    trial.Subs[static_cast<std::size_t>(trial.NumSubs)] = line;
    // Stores the number just used as the last bowler record number.
    trial.constants.setLastBowlerRecNo(static_cast<std::int16_t>(*recNo));
    league = std::move(trial);
    return done(personName(league, *recNo) + " was added as a new sub");
}

RosterResult ReplaceWithNewestSub(League& league, RosterPlace place) {
    // The newest sub is the one at index NumSubs.
    if (!validPlace(league, place) || league.NumSubs < 1) return refused("No sub to swap.");
    BowlerLine& sub = league.Subs[static_cast<std::size_t>(league.NumSubs)];
    BowlerLine& bowler = league.Bowlers(place.position, place.team);
    // Both names are read before the exchange, because afterwards each line sits in the other's
    // slot.
    const std::string replaced = personName(league, recNoOf(bowler));
    const std::string added = personName(league, recNoOf(sub));
    // Nothing is kept back in this exchange, so averages and payments move with each person.
    exchangeLines(sub, bowler);
    // A blank place has nobody to keep on the sub list.
    if (replaced.empty()) {
        // The sub slot now holds the blank place's line. It is cleared and the list shortened so
        // no blank sub remains. The message then starts with " and", since the replaced name is
        // empty.
        sub = emptyBowlerLine();
        league.NumSubs -= 1;
    }
    return done(replaced + " and " + added + " were " + "Swapped Successfully");
}

RosterResult AddBowlerToEachTeam(League& league, std::span<const PersonEntry> entries) {
    if (std::string why = growRosterRefusal(league); !why.empty()) return refused(why);
    // entries[t - 1] belongs to team t, so the count must equal NumTeams exactly.
    if (static_cast<int>(entries.size()) != league.NumTeams)
        return refused("Every team needs its new bowler. Nothing was changed.");
    League trial = league;
    const int position = trial.BowlersPerTeam + 1;
    const LeagueConstants& c = trial.constants;
    std::optional<int> first = trial.newBowlerRecNo();
    // The new records are numbered consecutively from first. With first 120 and 8 teams they are
    // 120..127, and 127 must not exceed MaxRecNo.
    if (!first || *first + trial.NumTeams - 1 > MaxRecNo)
        return refused(NoRecordNumberLeft("bowler"));
    for (int t = 1; t <= trial.NumTeams; ++t) {
        const PersonEntry& e = entries[static_cast<std::size_t>(t - 1)];
        const int recNo = *first + t - 1;
        BowlrRec record = recordFromEntry(c, e);
        BowlerLine line = emptyBowlerLine();
        line[BowlerLine::RecNo] = static_cast<float>(recNo);
        line[BowlerLine::LineupTeam] = static_cast<float>(t);
        line[BowlerLine::LineupPos] = static_cast<float>(position);
        line[BowlerLine::SexCode] = static_cast<float>(record.SexCode());
        // BookAvg gets the average after Fix, while PriorAvg and CurAvg keep it as typed.
        line[BowlerLine::BookAvg] = Fix(e.average);
        line[BowlerLine::PriorAvg] = line[BowlerLine::CurAvg] = e.average;
        // With an average, the handicap comes from that average and the record's sex code, and
        // AvgMode is set to 2 when the league counts entering-average games. With no average,
        // AvgMode is 1.
        if (e.average > 0) {
            line[BowlerLine::CurHcp] = bowlerHandicap(c, e.average, record.SexCode());
            line[BowlerLine::PriorHcp] = line[BowlerLine::CurHcp];
            if (c.UseEnterAvgGames() > 0) line[BowlerLine::AvgMode] = 2;
        } else {
            line[BowlerLine::AvgMode] = 1;
        }
        // A failure partway leaves the earlier teams' records on disk, but the copy is dropped, so
        // the roster is unchanged.
        if (std::string error = PutBowlerRec(trial.folder, recNo, record); !error.empty())
            return refused(writeFailed(error));
        trial.Bowlers(position, t) = line;
    }
    // The last number used is first + NumTeams - 1, matching the last record written in the loop.
    trial.constants.setLastBowlerRecNo(static_cast<std::int16_t>(*first + trial.NumTeams - 1));
    trial.BowlersPerTeam = position;
    // BowlersBowling rises with the roster only while it is below MaxBowlersBowling.
    if (trial.BowlersBowling < MaxBowlersBowling) trial.BowlersBowling += 1;
    // The constants are written before the copy replaces the league, so a failed write leaves the
    // roster size as it was.
    if (std::string error = WriteConstants(trial.folder, trial.constants); !error.empty())
        return refused("The league's constants could not be written (" + error +
                       "). Nothing was changed.");
    league = std::move(trial);
    return done("   All teams have been increased to " + std::to_string(league.BowlersPerTeam) +
                " members\n        Additional edits may be make under\n\nEdit Teams Bowlers and "
                "Subs, from the main menu");
}

RosterResult RemoveLastPosition(League& league) {
    if (std::string why = shrinkRosterRefusal(league); !why.empty()) return refused(why);
    // Only the count shrinks; the last position's lines stay in storage past the roster.
    league.BowlersPerTeam -= 1;
    // BowlersBowling may not exceed the roster size. For example, a roster of 5 with 5 bowling
    // becomes 4 and 4, while 3 bowling stays 3.
    if (league.BowlersBowling > league.BowlersPerTeam)
        league.BowlersBowling = league.BowlersPerTeam;
    return done("All teams now have " + std::to_string(league.BowlersPerTeam) +
                " Bowlers on the roster");
}

RosterResult RemoveBowler(League& league, int recNo, RemovedBowler how, bool eraseHighs) {
    // The bowler must hold a roster place, and the sub list must have room, because he becomes a
    // sub.
    std::optional<RosterPlace> place = findPlace(league, recNo);
    if (!place) return refused("That bowler is not on a team. Nothing was changed.");
    if (std::string why = addSubRefusal(league); !why.empty()) return refused(why);
    League trial = league;
    std::optional<int> blankNo = trial.newBowlerRecNo();
    if (!blankNo) return refused(NoRecordNumberLeft("bowler"));
    // A blank record is written under the new number for the blank person who takes the place.
    if (std::string error = PutBowlerRec(trial.folder, *blankNo, blankRecord()); !error.empty())
        return refused(writeFailed(error));
    // The name is read while the record number still identifies the removed bowler.
    const std::string name = personName(trial, recNo);
    trial.NumSubs += 1;
    BowlerLine& sub = trial.Subs[static_cast<std::size_t>(trial.NumSubs)];
    sub = emptyBowlerLine();
    // The new sub slot starts as an empty line with the blank record number. The exchange then
    // sends the bowler's line to the sub list and the blank line to the place.
    sub[BowlerLine::RecNo] = static_cast<float>(*blankNo);
    // The payments of the place stay with it.
    exchangeLines(sub, trial.Bowlers(place->position, place->team), BowlerLine::PlusMinus,
                  BowlerLine::PaidBefore);
    // The enum values are the Hidden codes: 0 keeps the sub active, 1 hides it and 2 deletes it.
    sub[BowlerLine::Hidden] = static_cast<float>(static_cast<int>(how));
    trial.constants.setLastBowlerRecNo(static_cast<std::int16_t>(*blankNo));
    if (eraseHighs) RemoveHighs(trial.HighTable, trial.constants, recNo);
    league = std::move(trial);
    // The endings are indexed by the enum value, so their order must follow ToSubList, Hidden,
    // Deleted.
    static constexpr const char* endings[] = {
        "moved to the sub list and replaced with a blank record",
        "moved to the sub list and hidden", "moved to the sub list and deleted"};
    return done(name + " has been " + endings[static_cast<int>(how)]);
}

void RemoveHighs(HighTable& table, const LeagueConstants& c, int recNo) {
    if (recNo <= 0) return;
    // Only categories from 5 up are searched; categories 1..4 are left as they are. The cleared
    // entries are then closed up by ordering the table again.
    for (int k = 5; k <= HighTable::Categories; ++k)
        for (int r = 1; r <= HighTable::Ranks; ++r)
            if (table.at(k, r).recNo == recNo) table.at(k, r) = HighEntry{};
    OrderHighTable(table, c);
}

RosterResult SwapBowlers(League& league, RosterPlace first, RosterPlace second) {
    if (!validPlace(league, first) || !validPlace(league, second))
        return refused("Choose a bowler in each list.");
    BowlerLine& a = league.Bowlers(first.position, first.team);
    BowlerLine& b = league.Bowlers(second.position, second.team);
    // Names are read before the lines move.
    const std::string nameA = placeName(league, first, false);
    const std::string nameB = placeName(league, second, false);
    // Swapping a place with itself changes nothing but still reports success.
    if (first != second) {
        // The pay offsets are exchanged first. If that write fails, the lines are not exchanged,
        // so records and lines stay consistent.
        if (std::string error = exchangePayOffsets(league, recNoOf(a), recNoOf(b)); !error.empty())
            return refused(writeFailed(error));
        exchangeLines(a, b);
    }
    return done(nameA + " and " + nameB + " were " + "Swapped Successfully");
}

RosterResult SwapSubWithBowler(League& league, int sub, RosterPlace place) {
    if (!validSub(league, sub) || !validPlace(league, place))
        return refused("Choose a bowler and a sub.");
    BowlerLine& s = league.Subs[static_cast<std::size_t>(sub)];
    BowlerLine& b = league.Bowlers(place.position, place.team);
    const std::string nameB = placeName(league, place, false);
    std::string nameS = personName(league, recNoOf(s));
    // A sub line with no named record is shown as "Vacant Sub".
    if (nameS.empty()) nameS = "Vacant Sub";
    if (std::string error = exchangePayOffsets(league, recNoOf(s), recNoOf(b)); !error.empty())
        return refused(writeFailed(error));
    // Elements PaidToday through PaidBefore stay with their slots, on both the sub side and the
    // roster side.
    exchangeLines(s, b, BowlerLine::PaidToday, BowlerLine::PaidBefore);
    return done(nameB + " and " + nameS + " were " + "Swapped Successfully");
}

int activeSubCount(const League& league) {
    int n = 0;
    // Capped by MaxSubs. Only Hidden 1 (hidden) and 2 (deleted) are left out, so any other value
    // counts as active.
    for (int s = 1; s <= std::min(league.NumSubs, MaxSubs); ++s) {
        const float hidden = league.Subs[static_cast<std::size_t>(s)][BowlerLine::Hidden];
        n += hidden != 1 && hidden != 2;
    }
    return n;
}

RosterResult HideSub(League& league, int sub) {
    if (!validSub(league, sub)) return refused("No sub was chosen.");
    // The line stays in the list with Hidden 1, so RecallSub can make it active again by setting
    // 0.
    league.Subs[static_cast<std::size_t>(sub)][BowlerLine::Hidden] = 1;
    return done("               This sub was removed. Actually it was only (Hidden).\nSelect "
                "Restore Sub to recall the sub if you wish to restore this sub at a later time.",
                "Hide Sub");
}

RosterResult RecallSub(League& league, int sub) {
    if (!validSub(league, sub)) return refused("No sub was chosen.");
    league.Subs[static_cast<std::size_t>(sub)][BowlerLine::Hidden] = 0;
    return done(personName(league, recNoOf(league.Subs[static_cast<std::size_t>(sub)])) +
                " Sub was Recalled");
}

std::string deleteSubQuestion(const League& league, int sub) {
    // An invalid index gives an empty name inside the question.
    const std::string name =
        validSub(league, sub)
            ? personName(league, recNoOf(league.Subs[static_cast<std::size_t>(sub)]))
            : std::string();
    return "This will remove " + name +
           " and it can never be recalled\nTo be able to recall at a later time, Click No and "
           "select Hide Sub.\n\nDo you want to delete " +
           name + "?";
}

RosterResult DeleteSub(League& league, int sub, Answer answer) {
    if (!validSub(league, sub)) return refused("No sub was chosen.");
    // Any answer other than Yes sets Hidden to 0, which makes the sub active even if it was hidden
    // before.
    league.Subs[static_cast<std::size_t>(sub)][BowlerLine::Hidden] = answer == Answer::Yes ? 2 : 0;
    return done({});
}

RosterResult ArrangeTeams(League& league, std::span<const int> order, int vacantTeamNo) {
    const int n = league.NumTeams;
    // The team numbers are 1..n; index 0 is unused.
    std::vector<bool> seen(static_cast<std::size_t>(n) + 1, false);
    // order must list n teams, each of 1..n exactly once. For n = 3, {2,3,1} passes, while {2,2,1}
    // fails at the second 2.
    bool whole = static_cast<int>(order.size()) == n;
    for (int t : order) {
        if (t < 1 || t > n || seen[static_cast<std::size_t>(t)]) {
            whole = false;
            break;
        }
        seen[static_cast<std::size_t>(t)] = true;
    }
    if (!whole)
        return refused("You must arrange all teams and click OK for any action to be taken");
    // 0 means no blind team.
    if (vacantTeamNo < 0 || vacantTeamNo > n)
        return refused("Must be between and " + teamCountText(n));
    // Every read comes from this copy, so a place already overwritten in the loop is never read
    // again as a source.
    const League before = league;
    // With order {2,3,1}, place 1 gets old team 2, place 2 gets old team 3 and place 3 gets old
    // team 1. Each team line moves together with its roster positions.
    for (int i = 1; i <= n; ++i) {
        const int from = order[static_cast<std::size_t>(i - 1)];
        league.Teams[static_cast<std::size_t>(i)] = before.Teams[static_cast<std::size_t>(from)];
        for (int p = 1; p <= league.BowlersPerTeam; ++p)
            league.Bowlers(p, i) = before.Bowlers(p, from);
    }
    league.constants.setVacantTeamNo(static_cast<std::int16_t>(vacantTeamNo));
    return done({});
}

RosterResult ArrangeRoster(League& league, int team, std::span<const int> recNos) {
    if (team < 1 || team > league.NumTeams) return refused("No team was chosen.");
    const int size = league.BowlersPerTeam;
    // old is 0-based, so position p is at index p - 1.
    std::vector<BowlerLine> old;
    for (int p = 1; p <= size; ++p)
        old.push_back(league.Bowlers(p, team));
    std::vector<bool> taken(old.size(), false);
    std::vector<int> newOrder; // indices into `old`
    for (int recNo : recNos) {
        // Matches the first line with this record number that has not yet been taken, so two lines
        // with the same number each match a different request.
        auto it = std::find_if(old.begin(), old.end(), [&](const BowlerLine& l) {
            return recNoOf(l) == recNo && !taken[static_cast<std::size_t>(&l - old.data())];
        });
        // Any number not on the team, or listed more times than it appears, refuses before the
        // team is changed.
        if (it == old.end())
            return refused("That bowler is not on this team. Nothing was changed.");
        const auto i = static_cast<std::size_t>(it - old.begin());
        taken[i] = true;
        newOrder.push_back(static_cast<int>(i));
    }
    // Lines that were not listed follow in their old order.
    for (std::size_t i = 0; i < old.size(); ++i)
        if (!taken[i]) newOrder.push_back(static_cast<int>(i));
    for (int p = 1; p <= size; ++p)
        league.Bowlers(p, team) = old[static_cast<std::size_t>(newOrder[p - 1])];
    return done({});
}

void adjustSplitEndLane(LeagueConstants& c, int change) {
    // Split lanes are not in use when both lanes are 0. The ending lane is clamped at 0, so 1 with
    // a change of -2 becomes 0.
    if (c.SplitEndLane() == 0 && c.SplitNextLane() == 0) return;
    c.setSplitEndLane(static_cast<std::int16_t>(std::max(0, c.SplitEndLane() + change)));
}

RemoveTeamsResult RemoveLastTwoTeams(League& league, bool moveToSubs) {
    RemoveTeamsResult out;
    const int n = league.NumTeams;
    out.message = removeTeamsRefusal(league, moveToSubs);
    if (!out.message.empty()) return out;
    League trial = league;
    // Teams n-1 and n are appended to the sub list team by team, position by position, and their
    // roster lines are emptied.
    if (moveToSubs)
        for (int t = n - 1; t <= n; ++t)
            for (int p = 1; p <= trial.BowlersPerTeam; ++p) {
                trial.NumSubs += 1;
                trial.Subs[static_cast<std::size_t>(trial.NumSubs)] = trial.Bowlers(p, t);
                trial.Bowlers(p, t) = emptyBowlerLine();
            }
    trial.NumTeams = n - 2;
    // A blind team number past the new count is cleared. One that is still valid and not 0 sets
    // askBlindTeam, so the caller asks for the number again.
    const int vacant = trial.constants.VacantTeamNo();
    if (vacant > trial.NumTeams)
        trial.constants.setVacantTeamNo(0);
    else if (vacant > 0)
        out.askBlindTeam = true;
    adjustSplitEndLane(trial.constants, -2);
    trial.resetTeamOrder();
    // The constants are written before the copy replaces the league. On failure askBlindTeam is
    // reset, so the caller asks nothing.
    if (std::string error = WriteConstants(trial.folder, trial.constants); !error.empty()) {
        out.message =
            "The league's constants could not be written (" + error + "). Nothing was changed.";
        out.askBlindTeam = false;
        return out;
    }
    league = std::move(trial);
    out.changed = true;
    out.message = "Last teams Removed";
    return out;
}

RosterResult AddTwoTeams::begin(AverageEntryMode mode) {
    League& l = m_league;
    if (std::string why = addTeamsRefusal(l); !why.empty()) return refused(why);
    m_mode = mode;
    m_numTeams = l.NumTeams;
    // These are the values abort and every refusal below restore, because the Refresh calls change
    // the constants on the league itself.
    m_lastTeamRecNo = l.constants.LastTeamRecNo();
    m_lastBowlerRecNo = l.constants.LastBowlerRecNo();
    l.RefreshLastTeamRecNo();
    l.RefreshLastBowlerRecNo();
    // Team records are firstTeamRec and the one after it. Person records are consecutive: with the
    // last bowler at 200 and 5 per team, they are 201..210.
    const int firstTeamRec = l.constants.LastTeamRecNo() + 1;
    const int firstPersonRec = l.constants.LastBowlerRecNo() + 1;
    if (firstTeamRec + 1 > MaxRecNo || firstPersonRec + 2 * l.BowlersPerTeam - 1 > MaxRecNo) {
        l.constants.setLastTeamRecNo(static_cast<std::int16_t>(m_lastTeamRecNo));
        l.constants.setLastBowlerRecNo(static_cast<std::int16_t>(m_lastBowlerRecNo));
        return refused(NoRecordNumberLeft("team"));
    }
    int recNo = firstPersonRec;
    std::string error;
    // Each team record is written, then its positions' blank records. Both loops stop at the first
    // error.
    for (int k = 0; k < 2 && error.empty(); ++k) {
        TeamRec team;
        ClearTeamRec(team);
        error = PutTeamRec(l.folder, firstTeamRec + k, team);
        for (int p = 1; p <= l.BowlersPerTeam && error.empty(); ++p, ++recNo)
            error = PutBowlerRec(l.folder, recNo, blankRecord());
    }
    // The constants go back to their saved values; records already written stay in their files.
    if (!error.empty()) {
        l.constants.setLastTeamRecNo(static_cast<std::int16_t>(m_lastTeamRecNo));
        l.constants.setLastBowlerRecNo(static_cast<std::int16_t>(m_lastBowlerRecNo));
        return refused("The new teams' records could not be written (" + error +
                       "). The teams were not added.");
    }
    // The lines are filled only after every write has succeeded. recNo starts again so the lines
    // carry the numbers just written.
    recNo = firstPersonRec;
    for (int k = 1; k <= 2; ++k) {
        const int t = m_numTeams + k;
        l.Teams[static_cast<std::size_t>(t)] = emptyTeamLine();
        l.Teams[static_cast<std::size_t>(t)][TeamLine::RecNo] =
            static_cast<float>(firstTeamRec + k - 1);
        for (int p = 1; p <= l.BowlersPerTeam; ++p, ++recNo) {
            l.Bowlers(p, t) = emptyBowlerLine();
            l.Bowlers(p, t)[BowlerLine::RecNo] = static_cast<float>(recNo);
        }
    }
    l.constants.setLastTeamRecNo(static_cast<std::int16_t>(firstTeamRec + 1));
    l.constants.setLastBowlerRecNo(static_cast<std::int16_t>(recNo - 1));
    l.NumTeams = m_numTeams + 2;
    // The two new places take their own place numbers in the team order.
    l.TeamOrder[static_cast<std::size_t>(m_numTeams + 1)] =
        static_cast<std::int16_t>(m_numTeams + 1);
    l.TeamOrder[static_cast<std::size_t>(m_numTeams + 2)] =
        static_cast<std::int16_t>(m_numTeams + 2);
    // m_begun lets storePage and finish run and makes abort undo the teams.
    m_begun = true;
    return done({});
}

TeamPage AddTwoTeams::page(int team) const {
    return teamPageFromRecords(
        m_league, team,
        static_cast<int>(m_league.Teams[static_cast<std::size_t>(team)][TeamLine::RecNo]));
}

std::string AddTwoTeams::storePage(int team, const TeamPage& page) {
    // Only the two new teams accept a page, and only between begin and finish or abort.
    if (!m_begun || team <= m_numTeams || team > m_numTeams + 2) return "not a new team";
    const int teamRec =
        static_cast<int>(m_league.Teams[static_cast<std::size_t>(team)][TeamLine::RecNo]);
    TeamRec t = GetTeamRec(m_league.folder, teamRec);
    t.setTeamName(page.name);
    std::string error = PutTeamRec(m_league.folder, teamRec, t);
    // Rows past BowlersPerTeam are ignored, and with fewer rows the later records stay as they
    // are. The loop stops at the first failed write, after the team name is already stored.
    for (int p = 1;
         error.empty() && p <= m_league.BowlersPerTeam && p <= static_cast<int>(page.rows.size());
         ++p) {
        const BowlerEntry& e = page.rows[static_cast<std::size_t>(p - 1)];
        const int recNo = recNoOf(m_league.Bowlers(p, team));
        BowlrRec r = GetBowlerRec(m_league.folder, recNo);
        r.setFirstName(e.first);
        r.setMidInit(e.middle);
        r.setLastName(e.last);
        r.setSuffix(e.suffix);
        if (m_league.constants.UseNicknames() == 1) r.setNickname(e.nickname);
        // With ZeroBoth the typed average is not stored. The sex code is stored as typed, without
        // the clamp that new subs get.
        if (m_mode != AverageEntryMode::ZeroBoth) r.setEnteringAvg(e.average);
        r.setSexCode(static_cast<std::int16_t>(e.sexCode));
        error = PutBowlerRec(m_league.folder, recNo, r);
    }
    return error;
}

RosterResult AddTwoTeams::finish() {
    if (!m_begun) return refused("The teams were not added.");
    League& l = m_league;
    for (int t = m_numTeams + 1; t <= m_numTeams + 2; ++t)
        for (int p = 1; p <= l.BowlersPerTeam; ++p) {
            BowlerLine& line = l.Bowlers(p, t);
            // Each record is read back so that ApplyStartupEntries sees the names and averages
            // stored from the pages, now with its team and position.
            BowlrRec r = GetBowlerRec(l.folder, recNoOf(line));
            ApplyStartupEntries(l.constants, m_mode, t, p, r, line);
            // A failed write returns with m_begun still set, so abort can still take the teams
            // out.
            if (std::string error = PutBowlerRec(l.folder, recNoOf(line), r); !error.empty())
                return refused(writeFailed(error));
        }
    adjustSplitEndLane(l.constants, 2);
    // m_begun is cleared before the constants are written. A failed write is still reported as
    // changed, because the teams now exist in memory.
    m_begun = false;
    if (std::string error = WriteConstants(l.folder, l.constants); !error.empty())
        return {true,
                "The teams were added, but the league's constants could not be written (" + error +
                    "); save the week to keep them.",
                ""};
    return done({});
}

RosterResult AddTwoTeams::abort() {
    League& l = m_league;
    if (m_begun) {
        for (int t = m_numTeams + 1; t <= m_numTeams + 2; ++t) {
            // Zeroing RecNo detaches the lines from the records begin wrote; those records stay in
            // the files.
            l.Teams[static_cast<std::size_t>(t)][TeamLine::RecNo] = 0;
            for (int p = 1; p <= l.BowlersPerTeam; ++p)
                l.Bowlers(p, t)[BowlerLine::RecNo] = 0;
        }
        l.NumTeams = m_numTeams;
        l.constants.setLastTeamRecNo(static_cast<std::int16_t>(m_lastTeamRecNo));
        l.constants.setLastBowlerRecNo(static_cast<std::int16_t>(m_lastBowlerRecNo));
        l.TeamOrder[static_cast<std::size_t>(m_numTeams + 1)] = 0;
        l.TeamOrder[static_cast<std::size_t>(m_numTeams + 2)] = 0;
        m_begun = false;
    }
    // The result is a refusal even when there was nothing to undo.
    return refused("Add Two teams aborted. Teams were not added");
}

std::optional<int> blindTeamNumber(std::string_view text, int numTeams) {
    const std::string t = TrimName(text);
    // The trimmed text must be 1 to 3 digits with no sign. " 12 " gives 12, while "-1" and "1000"
    // are rejected; the length limit keeps stoi within int.
    if (t.empty() || t.size() > 3 ||
        !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int n = std::stoi(t);
    // The number must lie in 0..numTeams.
    if (n < 0 || n > numTeams) return std::nullopt;
    return n;
}

void AskBlindTeamNo(League& league, Prompter& prompter) {
    const std::string title = "Blind team number 0 -" + teamCountText(league.NumTeams);
    for (;;) {
        std::optional<std::string> typed = prompter.input(
            "Enter the blind team number if one still exists \nor enter 0 for no blind team.",
            title, "0");
        // Cancel leaves the present blind team number.
        if (!typed) return;
        if (std::optional<int> n = blindTeamNumber(*typed, league.NumTeams)) {
            league.constants.setVacantTeamNo(static_cast<std::int16_t>(*n));
            // On a failed write the new number stays in memory and the user is told to save the
            // week.
            if (std::string error = WriteConstants(league.folder, league.constants); !error.empty())
                prompter.message("The league's constants could not be written (" + error +
                                     "); save the week to keep the blind team number.",
                                 "", Icon::Exclamation);
            return;
        }
        // Invalid input beeps, shows the range and asks again.
        prompter.beep();
        prompter.message("Must be between and " + teamCountText(league.NumTeams));
    }
}

bool isSeasonStartFile(const Session& session) {
    // The comparison ignores case, so "00start.tvl" matches too.
    return equalsIgnoreCase(session.LeagueFile, "00START.TVL");
}

bool SaveTempWeek(League& league, Session& session, Prompter& prompter) {
    // Nothing is written for the season-start week, and this counts as success.
    if (isSeasonStartFile(session)) return true;
    // The whole week is written to TemporaryWeekFile in the league folder in one atomic write. On
    // failure the user is told and false is returned.
    const std::string bytes = writeWeekFile(league, session.VersionStr);
    fs::path target = league.file(TemporaryWeekFile);
    if (std::string error = writeFileAtomic(target, bytes); !error.empty()) {
        prompter.message(std::string("The week was not saved: ") + TemporaryWeekFile +
                             " could not be written (" + error + ").",
                         "Save Data", Icon::Stop);
        return false;
    }
    prompter.message(
        "To keep the current weeks number of teams the same until you enter scores for next "
        "week\nWe have saved the changes in 99xxxxx.Tvl. The next time you run Tolvane and enter "
        "scores\nyou will have the new number of teams. After you complete the data entry, we "
        "will remove it");
    return true;
}

} // namespace tolvane
