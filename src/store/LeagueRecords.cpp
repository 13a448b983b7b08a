#include "store/LeagueRecords.h"

#include "store/RecordFile.h"

namespace tolvane {

ConstantsRead ReadConstants(const fs::path& leagueFolder) {
    ConstantsRead out;
    RecordFile<LeagueConstants> file(findInFolder(leagueFolder, ConstantsFileName));
    if (auto rec = file.read(1)) {
        out.constants = *rec;
        out.found = true;
    }
    // The repair is written back only to a file that exists: reading never creates one.
    if (out.constants.repairOnRead() && out.found) {
        out.repaired = true;
        out.writeError = WriteConstants(leagueFolder, out.constants);
    }
    return out;
}

std::string WriteConstants(const fs::path& leagueFolder, const LeagueConstants& constants) {
    const auto& bytes = constants.bytes();
    return writeFileAtomic(findInFolder(leagueFolder, ConstantsFileName),
                           std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

TeamRec GetTeamRec(const fs::path& leagueFolder, int recNo) {
    if (auto rec = RecordFile<TeamRec>(findInFolder(leagueFolder, TeamFileName)).read(recNo)) return *rec;
    TeamRec blank;
    ClearTeamRec(blank);
    return blank;
}

std::string PutTeamRec(const fs::path& leagueFolder, int recNo, const TeamRec& rec) {
    return RecordFile<TeamRec>(findInFolder(leagueFolder, TeamFileName)).write(recNo, rec);
}

BowlrRec GetBowlerRec(const fs::path& leagueFolder, int recNo) {
    if (recNo != 0)
        if (auto rec = RecordFile<BowlrRec>(findInFolder(leagueFolder, BowlerFileName)).read(recNo)) return *rec;
    BowlrRec blank;
    ClearBowlerRec(blank);
    return blank;
}

std::string PutBowlerRec(const fs::path& leagueFolder, int recNo, BowlrRec rec) {
    rec.setRecNo(static_cast<std::int16_t>(recNo));
    return RecordFile<BowlrRec>(findInFolder(leagueFolder, BowlerFileName)).write(recNo, rec);
}

} // namespace tolvane
