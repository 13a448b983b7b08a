// The rich-text reader on any bytes. A document it reads is written and read again: the writing
// must read back, keep every font name the document uses, and after that first round trip (which
// may merge runs that differ only in what the writer does not keep) stay exactly the same.
#include <cstdlib>
#include <set>

#include "FuzzSupport.h"
#include "reports/Rtf.h"

using namespace tolvane;

namespace {

std::set<std::string> fontsOf(const RtfDocument& doc) {
    std::set<std::string> fonts;
    for (const RtfParagraph& p : doc.paragraphs) {
        fonts.insert(p.mark.font);
        for (const RtfRun& r : p.runs)
            fonts.insert(r.format.font);
    }
    fonts.erase("");
    return fonts;
}

RtfDocument readBack(const std::string& written) {
    std::optional<RtfDocument> doc = readRtf(written);
    if (!doc) std::abort();
    return *doc;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<RtfDocument> doc = readRtf(fuzz::asText(data, size));
    if (!doc) return 0;
    (void)doc->plainText();
    const RtfDocument first = readBack(writeRtf(*doc));
    const std::set<std::string> before = fontsOf(*doc), after = fontsOf(first);
    for (const std::string& font : before)
        if (!after.count(font)) std::abort();
    const std::string written = writeRtf(first);
    if (writeRtf(readBack(written)) != written) std::abort();
    return 0;
}
