#include "league/RepairRecords.h"

#include <algorithm>
#include <optional>

#include "store/LeagueRecords.h"
#include "store/Numbers.h"

namespace tolvane {

namespace {

using enum BowlerLine::Element;

int recNoOf(const BowlerLine& line) {
    return static_cast<int>(line[RecNo]);
}

// Tells why the routine stops; shown also when it runs silently, because the repair is then
// incomplete. A trial run (on a copy of the league) writes no record and shows nothing: it only
// finds out whether every renumbering gets its number.
struct Stop {
    Prompter& prompter;
    bool trial = false;
    bool stopped = false;
    std::string noNumberFor; // what a trial found no record number for

    void noNumberLeft(std::string_view what) {
        stopped = true;
        if (trial)
            noNumberFor = what;
        else
            prompter.message(NoRecordNumberLeft(what), "", Icon::Stop);
    }
    // Runs a record write (not in a trial); false, after saying why, when the write failed.
    template <class Write> bool put(const char* file, int recNo, Write write) {
        if (trial) return true;
        const std::string error = write();
        if (error.empty()) return true;
        prompter.message("Record " + std::to_string(recNo) + " of " + file +
                             " could not be written (" + error + "). The repair stopped.",
                         "", Icon::Stop);
        stopped = true;
        return false;
    }
};

// Empty bowler slots get the next free record number and a blank record. A slot gets its number
// only once its record is written.
int fillEmptySlots(League& league, Stop& stop) {
    int filled = 0;
    for (int t = 1; t <= league.NumTeams && !stop.stopped; ++t) {
        for (int p = 1; p <= league.BowlersPerTeam; ++p) {
            BowlerLine& line = league.Bowlers(p, t);
            if (recNoOf(line) != 0) continue;
            std::optional<int> fresh = league.newBowlerRecNo();
            if (!fresh) {
                stop.noNumberLeft("bowler");
                break;
            }
            BowlrRec blank;
            ClearBowlerRec(blank);
            if (!stop.put(BowlerFileName, *fresh,
                          [&] { return PutBowlerRec(league.folder, *fresh, blank); }))
                break;
            line.fill(0);
            line[RecNo] = static_cast<float>(*fresh);
            ++filled;
        }
    }
    if (filled > 0) league.RefreshLastBowlerRecNo();
    return filled;
}

// Subs without a record, or with no name, pins or games, are marked deleted; deleted subs move
// behind the others (which keep their order) and leave the count. Returns how many left.
int dropDeletedSubs(League& league, int subsBefore) {
    bool useNicknames = league.constants.UseNicknames() == 1;
    for (int s = 1; s <= league.NumSubs; ++s) {
        BowlerLine& sub = league.Subs[s];
        if (recNoOf(sub) == 0) {
            sub[Hidden] = 2;
            continue;
        }
        std::string name =
            displayNames(GetBowlerRec(league.folder, recNoOf(sub)), useNicknames).BowlerName;
        if (sub[TotalPins] + sub[Games] + static_cast<float>(name.size()) == 0) sub[Hidden] = 2;
    }
    int deleted = 0;
    for (int s = 1; s <= league.NumSubs; ++s)
        if (league.Subs[s][Hidden] == 2) ++deleted;
    league.NumSubs -= deleted;
    for (int i = 1; i <= subsBefore - 1; ++i)
        for (int j = i + 1; j <= subsBefore; ++j)
            if (league.Subs[i][Hidden] == 2) std::swap(league.Subs[i], league.Subs[j]);
    return subsBefore - league.NumSubs;
}

bool renumberDuplicateTeams(League& league, Prompter& prompter, bool silent, Stop& stop) {
    bool corrected = false;
    for (int i = 1; i <= league.NumTeams && !stop.stopped; ++i) {
        for (int k = i + 1; k <= league.NumTeams; ++k) {
            if (league.Teams[k][TeamLine::RecNo] != league.Teams[i][TeamLine::RecNo]) continue;
            std::optional<int> fresh = league.newTeamRecNo();
            if (!fresh) {
                stop.noNumberLeft("team");
                break;
            }
            if (!silent)
                prompter.message(
                    "Tolvane has found a corrupted Team record number, and corrected, it, "
                    "please replace the team name");
            TeamRec rec = GetTeamRec(league.folder, *fresh);
            rec.setTeamName("What's my name");
            if (!stop.put(TeamFileName, *fresh,
                          [&] { return PutTeamRec(league.folder, *fresh, rec); }))
                break;
            league.Teams[k][TeamLine::RecNo] = static_cast<float>(*fresh);
            league.RefreshLastTeamRecNo();
            corrected = true;
        }
    }
    return corrected;
}

// The first number held twice among the bowler slots (teams and positions in order) and the
// active subs.
std::optional<int> firstDuplicatePerson(const League& league) {
    std::vector<int> numbers;
    for (int t = 1; t <= league.NumTeams; ++t)
        for (int p = 1; p <= league.BowlersPerTeam; ++p)
            numbers.push_back(recNoOf(league.Bowlers(p, t)));
    for (int s = 1; s <= league.NumSubs; ++s)
        if (league.Subs[s][Hidden] == 0) numbers.push_back(recNoOf(league.Subs[s]));
    for (std::size_t j = 0; j < numbers.size(); ++j)
        for (std::size_t k = j + 1; k < numbers.size(); ++k)
            if (numbers[j] == numbers[k]) return numbers[j];
    return std::nullopt;
}

// The line that gives up a shared number: the last active sub holding it, else the bowler slot
// found first from the last team and the last position.
BowlerLine* lineToRenumber(League& league, int recNo) {
    for (int s = league.NumSubs; s >= 1; --s)
        if (league.Subs[s][Hidden] == 0 && recNoOf(league.Subs[s]) == recNo) return &league.Subs[s];
    for (int t = league.NumTeams; t >= 1; --t)
        for (int p = league.BowlersPerTeam; p >= 1; --p)
            if (recNoOf(league.Bowlers(p, t)) == recNo) return &league.Bowlers(p, t);
    return nullptr;
}

bool renumberDuplicatePeople(League& league, Prompter& prompter, bool silent, Stop& stop) {
    bool corrected = false;
    // Each pass gives one holder a number above every number in use, so each pass leaves one
    // sharing fewer; a number held three times takes two passes. A pass that cannot hand out a
    // number or write the record stops the loop.
    while (auto duplicate = firstDuplicatePerson(league)) {
        int shared = *duplicate;
        BowlerLine* line = lineToRenumber(league, shared);
        if (!line) break;
        std::optional<int> fresh = league.newBowlerRecNo();
        if (!fresh) {
            stop.noNumberLeft("bowler or sub");
            break;
        }
        if (!silent)
            prompter.message(
                "Tolvane has found a corrupted bowler or sub record number, and corrected, it, "
                "please replace this person's name with the correct one.");
        BowlrRec rec = GetBowlerRec(league.folder, shared);
        rec.setFirstName("Who Am I");
        rec.setLastName("");
        rec.setMidInit("");
        rec.setNickname("");
        rec.setSuffix("");
        if (!stop.put(BowlerFileName, *fresh,
                      [&] { return PutBowlerRec(league.folder, *fresh, rec); }))
            break;
        (*line)[RecNo] = static_cast<float>(*fresh);
        league.RefreshLastBowlerRecNo();
        corrected = true;
    }
    return corrected;
}

// Whether the whole repair finds the record numbers it needs, tried on a copy of the league:
// what it would run out of, or nothing. Stopping part-way would leave some renumbered and some
// not, so a repair that cannot finish starts nothing.
std::optional<std::string> numberRunsOut(const League& league, Prompter& prompter) {
    League copy = league;
    Stop trial{prompter, true, false, {}};
    const int subsBefore = copy.subCount();
    fillEmptySlots(copy, trial);
    if (!trial.stopped) dropDeletedSubs(copy, subsBefore);
    if (!trial.stopped) renumberDuplicateTeams(copy, prompter, true, trial);
    if (!trial.stopped) renumberDuplicatePeople(copy, prompter, true, trial);
    if (trial.noNumberFor.empty()) return std::nullopt;
    return trial.noNumberFor;
}

} // namespace

RepairResult RepairRecords(League& league, Session& session, Prompter& prompter, bool silent) {
    RepairResult result;
    if (!silent)
        prompter.message("This routine will remove all deleted subs or any sub with a blank name "
                         "and zero scores");
    if (std::optional<std::string> what = numberRunsOut(league, prompter)) {
        prompter.message(NoRecordNumberLeft(*what), "", Icon::Stop);
        result.stopped = true;
        return result;
    }
    int subsBefore = league.subCount();
    league.RefreshLastBowlerRecNo();
    Stop stop{prompter, false, false, {}};

    result.emptySlotsFilled = fillEmptySlots(league, stop);
    if (!silent && result.emptySlotsFilled == 1)
        prompter.message("We found an empty record and correct it");
    if (!silent && result.emptySlotsFilled > 1)
        prompter.message("We found " + numberText(static_cast<float>(result.emptySlotsFilled)) +
                         " empty record's and correct them");

    if (!stop.stopped) {
        result.subsRemoved = dropDeletedSubs(league, subsBefore);
        if (!silent && result.subsRemoved > 0)
            prompter.message("Removed " + numberText(static_cast<float>(result.subsRemoved)) +
                             " Deleted Subs");
    }

    bool teams = !stop.stopped && renumberDuplicateTeams(league, prompter, silent, stop);
    bool people = !stop.stopped && renumberDuplicatePeople(league, prompter, silent, stop);
    result.numbersCorrected = teams || people;
    result.openRosterEditor = result.numbersCorrected;
    result.stopped = stop.stopped;
    if (!silent && !stop.stopped)
        prompter.message(result.numbersCorrected
                             ? "All team and bowler's records have been corrected"
                             : "All Team and bowler records were correct");
    if (result.emptySlotsFilled > 0 || result.subsRemoved > 0 || result.numbersCorrected)
        session.DataChanged = true;
    return result;
}

} // namespace tolvane
