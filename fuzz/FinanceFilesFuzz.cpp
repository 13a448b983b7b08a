// The treasurer's files as found in a league folder: the financial sheet "Finance.Tvk", the prize
// fund's "Prize.Tvk" and the prize amounts kept beside it. Each is read, its figures taken and
// written back.
#include "FuzzSupport.h"
#include "finance/FinanceSheet.h"
#include "finance/PrizeFund.h"

using namespace tolvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::asText(data, size);

    const FinanceSheet sheet = FinanceSheet::parse(text, FinanceSheet::fresh(8, 4, 2025, 2026));
    for (int box = 0; box < FinanceValueBoxes; ++box)
        (void)sheet.amount(box);
    (void)sheet.count(FinanceBox::NumTeams);
    (void)sheet.bytes();

    PrizeFile prize = PrizeFile::parse(text);
    for (const Denomination& d : prize.denominations)
        (void)d.amount();
    (void)prize.bytes();

    PrizeAmounts amounts = PrizeAmounts::parse(text);
    std::vector<PrizeLine> lines;
    for (const PrizeAmounts::Entry& e : amounts.entries)
        lines.push_back(e.line);
    (void)breakDown(lines, prize.denominations);
    (void)amounts.bytes();
    return 0;
}
