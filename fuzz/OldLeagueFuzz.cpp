// A whole old-edition league folder converted: one week file, the team, bowler and sub record
// files and the constants record, each taken from a part of the input.
#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzSupport.h"
#include "converter/Conversion.h"

using namespace tolvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::filesystem::path source = fuzz::freshFolder("old-source");
    const std::filesystem::path destination = fuzz::freshFolder("old-destination");
    fuzz::writeBytes(source / "01Sep03.Trl", in.ConsumeRandomLengthString(1 << 20));
    fuzz::writeBytes(source / "TeamRec.Trk", in.ConsumeRandomLengthString(1 << 20));
    fuzz::writeBytes(source / "BowlrRec.Trk", in.ConsumeRandomLengthString(1 << 20));
    fuzz::writeBytes(source / "SubRec.Trk", in.ConsumeRandomLengthString(1 << 20));
    fuzz::writeBytes(source / "Constant.trk", in.ConsumeRemainingBytesAsString());
    upvane::ConversionReport report = upvane::convertLeague(source, destination, {"01Sep03.Trl"});
    (void)upvane::conversionSummary(report);
    return 0;
}
