// "TeamRec.Tvk" as found in a league folder: any length, any bytes.
#include "FuzzSupport.h"
#include "store/LeagueRecords.h"
#include "store/RecordFile.h"

using namespace tolvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = fuzz::folderFor("teams");
    fuzz::writeBytes(folder / TeamFileName, fuzz::asText(data, size));
    // The file is rewritten for each input in a folder reused across inputs, then opened by the
    // name found in that folder.
    RecordFile<TeamRec> file(findInFolder(folder, TeamFileName));
    const int count = file.count();
    (void)file.readAll();
    // Record numbers run from −1 to count + 1, so GetTeamRec also meets numbers before the first
    // record and past the last.
    for (int recNo = -1; recNo <= count + 1; ++recNo) {
        TeamRec rec = GetTeamRec(folder, recNo);
        (void)rec.TeamName();
        (void)rec.TeamDate();
        (void)rec.SponsorPaid();
    }
    return 0;
}
