/*
 * Reads the league's team and person record files once and keeps their names and phones in vectors
 * indexed by record number, so later lookups never touch a file. A missing file, a record number
 * of 0 or one past the end gives a shared empty string.
 */
#include "reports/SheetNames.h"

#include "store/LeagueRecords.h"
#include "store/RecordFile.h"
#include "store/Text.h"

namespace tolvane {

namespace {
// One static empty string, so lookups can return a reference for an unknown record without a
// dangling temporary.
const std::string& blank() {
    static const std::string none;
    return none;
}
} // namespace

const std::string& SheetNames::at(const std::vector<std::string>& v, int recNo) {
    // Index 0 is never filled, because record numbers start at 1, so 0, negative and past-the-end
    // numbers all give the blank.
    if (recNo < 1 || recNo >= static_cast<int>(v.size())) return blank();
    return v[static_cast<std::size_t>(recNo)];
}

void SheetNames::put(std::vector<std::string>& v, int recNo, std::string text) {
    // Numbers above MaxRecNo are ignored rather than growing the vector without bound.
    if (recNo < 1 || recNo > MaxRecNo) return;
    // Grows to recNo + 1 entries; the gap is filled with empty names, so setting record 5 in an
    // empty list makes records 1 to 4 blank.
    if (static_cast<int>(v.size()) <= recNo) v.resize(static_cast<std::size_t>(recNo) + 1);
    v[static_cast<std::size_t>(recNo)] = std::move(text);
}

SheetNames SheetNames::load(const fs::path& leagueFolder, bool useNicknames) {
    SheetNames names;
    if (auto teams = RecordFile<TeamRec>(findInFolder(leagueFolder, TeamFileName)).readAll()) {
        // Slot i + 1 holds the file's i-th record, so record number 1 is the first record read.
        names.m_teams.resize(teams->size() + 1);
        for (std::size_t i = 0; i < teams->size(); ++i)
            names.m_teams[i + 1] = TrimName((*teams)[i].TeamName());
    }
    // When readAll gives nothing, the bowler and phone vectors stay empty and every lookup is
    // blank.
    if (auto people = RecordFile<BowlrRec>(findInFolder(leagueFolder, BowlerFileName)).readAll()) {
        names.m_bowlers.resize(people->size() + 1);
        names.m_phones.resize(people->size() + 1);
        for (std::size_t i = 0; i < people->size(); ++i) {
            names.m_bowlers[i + 1] = displayNames((*people)[i], useNicknames).BowlerName;
            names.m_phones[i + 1] = (*people)[i].Phone();
        }
    }
    return names;
}

} // namespace tolvane
