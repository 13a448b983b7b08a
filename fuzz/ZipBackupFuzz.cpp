// A ".zip" backup as a user may pick one to restore: listed, its member names checked, then
// every member it offers restored into an empty league folder. Nothing may be written anywhere
// but that folder, whatever the archive's names say.
#include <cstdlib>

#include "FuzzSupport.h"
#include "files/ZipBackup.h"

using namespace tolvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = fuzz::folderFor("zip");
    const fs::path zip = folder / "backup.zip";
    fuzz::writeBytes(zip, fuzz::asText(data, size));
    const ZipListing listing = listZipBackup(zip);
    if (!listing.error.empty()) return 0;
    const fs::path league = fuzz::freshFolder("zip-league");
    const CopyResult result =
        restoreFromZip(league, zip, listing.members, [](const std::string&, const std::string&) {
            return CopyErrorChoice::Ignore;
        });
    (void)copySummary(result);
    for (const fs::directory_entry& e : fs::directory_iterator(fuzz::scratchFolder()))
        if (e.path() != folder && e.path() != league) std::abort(); // a member escaped
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        if (e.path() != zip) std::abort();
    return 0;
}
