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
// incomplete.
struct Stop {
    Prompter& prompter;
    bool stopped = false;

    void noNumberLeft(std::string_view what) {
        prompter.message(NoRecordNumberLeft(what), "", Icon::Stop);
        stopped = true;
    }
    // Reports a failed record write; true when it failed.
    bool failed(const std::string& error, const char* file, int recNo) {
        if (error.empty()) return false;
        prompter.message("Record " + std::to_string(recNo) + " of " + file +
                             " could not be written (" + error + "). The repair stopped.",
                         "", Icon::Stop);
        stopped = true;
        return true;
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
            if (stop.failed(PutBowlerRec(league.folder, *fresh, blank), BowlerFileName, *fresh))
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
            if (stop.failed(PutTeamRec(league.folder, *fresh, rec), TeamFileName, *fresh)) break;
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
        if (stop.failed(PutBowlerRec(league.folder, *fresh, rec), BowlerFileName, *fresh)) break;
        (*line)[RecNo] = static_cast<float>(*fresh);
        league.RefreshLastBowlerRecNo();
        corrected = true;
    }
    return corrected;
}

} // namespace

RepairResult RepairRecords(League& league, Session& session, Prompter& prompter, bool silent) {
    RepairResult result;
    if (!silent)
        prompter.message("This routine will remove all deleted subs or any sub with a blank name "
                         "and zero scores");
    int subsBefore = league.subCount();
    league.RefreshLastBowlerRecNo();
    Stop stop{prompter};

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
