/*
 * Reads and writes the league's constants record and single team and person records, turning a
 * missing record into a cleared one. ReadConstants finds the constants file without regard to case
 * and loads its bytes. It marks a wrong size as damage with a message, then applies repairOnRead.
 * The repair is written back only to an intact file, and only when WriteBack is asked. Writers
 * return an empty string on success or the reason from the atomic write.
 */
#include "store/LeagueRecords.h"

#include <span>

#include "store/RecordFile.h"

namespace tolvane {

ConstantsRead ReadConstants(const fs::path& leagueFolder, ConstantsRepair repair) {
    ConstantsRead out;
    const fs::path path = findInFolder(leagueFolder, ConstantsFileName);
    std::error_code ec;
    const std::string name = path.filename().string();
    // A missing file leaves `found` false and the record at its zeros and blanks, with no message.
    if (fs::exists(path, ec)) {
        out.found = true;
        auto bytes = readWholeFile(path);
        if (!bytes) {
            out.damaged = true;
            out.message = "The league's settings file " + name +
                          " could not be read; the league is opened without its settings.";
        } else {
            // What the file holds, byte for byte; a short file is padded with zeros.
            out.constants.bytes().fill(0);
            out.constants.assign(
                std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
            // For example, a 1500-byte file keeps those bytes, has its last 548 bytes zero and is
            // marked damaged.
            if (bytes->size() != LeagueConstants::Size) {
                out.damaged = true;
                out.message = "The league's settings file " + name + " is " +
                              std::to_string(bytes->size()) + " bytes long instead of " +
                              std::to_string(LeagueConstants::Size) +
                              ", so it is damaged. The settings it still holds are used; check "
                              "them under Configure League Information before the next save, "
                              "which writes the file whole again.";
            }
        }
    }
    // The repair is written back only to a whole file: reading never creates a file, and a
    // damaged one is left for the user to see before anything writes over it.
    out.repaired = out.constants.repairOnRead();
    if (out.repaired && out.found && !out.damaged && repair == ConstantsRepair::WriteBack) {
        // If the write-back fails, the repaired values are still used in memory; only the message
        // changes.
        out.writeError = WriteConstants(leagueFolder, out.constants);
        if (!out.writeError.empty())
            out.message = "The league's settings file " + name +
                          " could not be written back after a correction (" + out.writeError +
                          "); the corrected settings are used but not yet saved.";
    }
    return out;
}

std::string WriteConstants(const fs::path& leagueFolder, const LeagueConstants& constants) {
    const auto& bytes = constants.bytes();
    return writeFileAtomic(
        findInFolder(leagueFolder, ConstantsFileName),
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

TeamRec GetTeamRec(const fs::path& leagueFolder, int recNo) {
    // The record file is opened anew on each call; a read that fails gives a cleared record
    // instead of an error.
    if (auto rec = RecordFile<TeamRec>(findInFolder(leagueFolder, TeamFileName)).read(recNo))
        return *rec;
    TeamRec blank;
    ClearTeamRec(blank);
    return blank;
}

std::string PutTeamRec(const fs::path& leagueFolder, int recNo, const TeamRec& rec) {
    return RecordFile<TeamRec>(findInFolder(leagueFolder, TeamFileName)).write(recNo, rec);
}

BowlrRec GetBowlerRec(const fs::path& leagueFolder, int recNo) {
    // Record number 0 stands for nobody and is never read; it gives a cleared record.
    if (recNo != 0)
        if (auto rec = RecordFile<BowlrRec>(findInFolder(leagueFolder, BowlerFileName)).read(recNo))
            return *rec;
    BowlrRec blank;
    ClearBowlerRec(blank);
    return blank;
}

std::string PutBowlerRec(const fs::path& leagueFolder, int recNo, BowlrRec rec) {
    // The record is taken by value, so its own number can be set without changing the caller's
    // copy; the stored number then matches the slot it is written to.
    rec.setRecNo(static_cast<std::int16_t>(recNo));
    return RecordFile<BowlrRec>(findInFolder(leagueFolder, BowlerFileName)).write(recNo, rec);
}

} // namespace tolvane
