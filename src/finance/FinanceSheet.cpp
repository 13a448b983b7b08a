/*
 * Stores, reads, writes and computes the league financial sheet, keeping every box as text. fresh
 * builds the defaults, parse lays a file's lines over them, and bytes writes them back line for
 * line in the same order. ReadFinanceSheet chooses the season's years through seasonYears before
 * parsing, then overwrites the sponsor fees from the league settings. computeFinance turns the
 * typed boxes into FinanceTotals and writes the derived boxes back, so callers that must keep a
 * sheet unchanged pass it a copy.
 */
#include "finance/FinanceSheet.h"

#include <ctime>

#include "print/ReportText.h"
#include "setup/Schedule.h"
#include "store/Dates.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// No sheet's file comes near this; a larger file is not a financial sheet.
constexpr std::size_t MaxFinanceFileSize = 256 * 1024;

// Keeps the trimmed text as typed unless both number readers see zero, in which case it becomes
// "0". For example, " 12.50 " is stored as "12.50".
std::string valueText(std::string_view typed) {
    std::string text = TrimName(typed);
    return Val(text) == 0.0 && Cents::parse(text) == Cents() ? "0" : text;
}

// The year is read from characters 6..9 whichever order the date uses. Anything that is not a
// calendar date gives 0.
int yearOf(std::string_view date, bool euro) {
    if (!isCalendarDate(date, euro)) return 0;
    return static_cast<int>(Val(date.substr(6, 4)));
}

} // namespace

int FinanceBox::expenseBoxOf(int perPersonBox) {
    // Items 2..7 map to 21..26 (+19), so Trophies (6) goes to 25. The named items 8..10 map to
    // 55..57 (+47), the first three named expense boxes.
    return perPersonBox <= PlaceMoney ? perPersonBox + 19 : perPersonBox + 47;
}

FinanceSheet FinanceSheet::fresh(int numTeams, int bowlersPerTeam, int yearFrom, int yearTo) {
    FinanceSheet s;
    s.values.fill("0");
    s.texts.fill("0");
    for (int k = 0; k < FinanceTextBoxes; ++k)
        s.texts[static_cast<std::size_t>(k)].clear();
    s.values[FinanceBox::YearFrom] = std::to_string(yearFrom);
    s.values[FinanceBox::YearTo] = std::to_string(yearTo);
    s.values[FinanceBox::NumTeams] = valueText(std::to_string(numTeams));
    s.values[FinanceBox::BowlersPerTeam] = valueText(std::to_string(bowlersPerTeam));
    return s;
}

std::string FinanceSheet::bytes() const {
    std::string out;
    for (const std::string& v : values)
        out += v + "\r\n";
    for (const std::string& t : texts)
        out += t + "\r\n";
    return out;
}

FinanceSheet FinanceSheet::parse(std::string_view text, const FinanceSheet& defaults) {
    FinanceSheet s = defaults;
    const std::vector<std::string> lines = splitLines(text);
    // Lines past 202 are ignored, and missing lines keep the defaults' values. Value lines are
    // normalised like typed input; text lines are kept verbatim.
    for (std::size_t i = 0; i < lines.size() && i < FinanceValueLines + FinanceTextLines; ++i) {
        if (i < FinanceValueLines)
            s.values[i] = valueText(lines[i]);
        else
            s.texts[i - FinanceValueLines] = lines[i];
    }
    // The lump-sum mode is not stored on its own. It follows box 68, so any positive amount there
    // switches it on.
    s.lumpSum = s.amount(FinanceBox::LumpSum) > Cents();
    return s;
}

int FinanceSheet::count(int box) const {
    const double v = Val(values[static_cast<std::size_t>(box)]);
    // Clamped to ±1,000,000 before the conversion so a huge typed number stays within int.
    // Fractions are cut toward zero, so "4.9" gives 4.
    return v > 1e6 ? 1000000 : v < -1e6 ? -1000000 : static_cast<int>(v);
}

void FinanceSheet::setAmount(int box, Cents amount) {
    // Zero is written as "0", the same form valueText produces, so a cleared box reads back the
    // same way.
    values[static_cast<std::size_t>(box)] =
        amount == Cents() ? std::string("0") : formatCents(amount, "0.00");
}

void FinanceSheet::setValue(int box, std::string_view typed) {
    values[static_cast<std::size_t>(box)] = valueText(typed);
}

std::pair<int, int> seasonYears(const League& league) {
    const bool euro = league.constants.EuroDates() != 0;
    if (!league.folder.empty() && existsInFolder(league.folder, LanesFileName)) {
        const ScheduleRead read =
            Schedule::read(league.file(LanesFileName), std::max(2, league.teamCount()));
        if (read.schedule) {
            const Schedule& s = *read.schedule;
            const int first = s.firstScheduledRow(), last = s.lastScheduledRow();
            if (first >= 0 && last >= 0) {
                const int from = yearOf(s.rows[static_cast<std::size_t>(first)].date, euro);
                const int to = yearOf(s.rows[static_cast<std::size_t>(last)].date, euro);
                // The schedule's years are used only if both are found and they do not run
                // backwards. Otherwise the week bowled decides.
                if (from > 0 && to >= from) return {from, to};
            }
        }
    }
    int year = yearOf(TrimName(league.DateBowled), euro);
    int month = 1;
    if (year == 0) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        year = local.tm_year + 1900;
        month = local.tm_mon + 1;
    } else {
        // The month sits at characters 0..1 in month-first dates and at 3..4 in day-first ones.
        month = static_cast<int>(Val(league.DateBowled.substr(euro ? 3 : 0, 2)));
    }
    // A season bowled from late summer on ends the next year.
    return month >= 7 ? std::pair{year, year + 1} : std::pair{year - 1, year};
}

FinanceSheetRead ReadFinanceSheet(const League& league) {
    FinanceSheetRead r;
    const auto [from, to] = seasonYears(league);
    r.sheet = FinanceSheet::fresh(league.NumTeams, league.BowlersPerTeam, from, to);
    // A missing file is not an error: the fresh sheet is used and message stays empty.
    if (!league.folder.empty() && existsInFolder(league.folder, FinanceFileName)) {
        const fs::path file = league.file(FinanceFileName);
        std::error_code ec;
        const auto size = fs::file_size(file, ec);
        std::optional<std::string> text;
        // A file larger than MaxFinanceFileSize, or whose size cannot be read, is treated like an
        // unreadable one and sets the message.
        if (!ec && size <= MaxFinanceFileSize) text = readWholeFile(file);
        if (text) {
            r.sheet = FinanceSheet::parse(*text, r.sheet);
            r.found = true;
        } else {
            r.message = file.string() + " cannot be read; the financial sheet starts anew.";
        }
    }
    // Applied after parsing, so the settings' sponsor total replaces whatever the file held in box
    // 12.
    r.sheet.setAmount(FinanceBox::SponsorFees,
                      Cents::fromFloat(league.constants.SponsorFeeTotal()));
    return r;
}

std::string WriteFinanceSheet(const fs::path& folder, const FinanceSheet& sheet) {
    return writeFileAtomic(findInFolder(folder, FinanceFileName), sheet.bytes());
}

FinanceTotals computeFinance(FinanceSheet& sheet) {
    using namespace FinanceBox;
    FinanceTotals t;
    auto sum = [&sheet](int first, int last) {
        Cents s;
        for (int b = first; b <= last; ++b)
            s += sheet.amount(b);
        return s;
    };
    // Bowler-weeks for the season, in 64 bits: 10 teams x 4 bowlers x 30 weeks = 1,200.
    t.totalBowlers = static_cast<std::int64_t>(sheet.count(NumTeams)) *
                     sheet.count(BowlersPerTeam) * sheet.count(WeeksBowled);
    // In lump-sum mode boxes 3..7 are skipped and the lump sum (box 68) stands in for them.
    // Otherwise boxes 2..10 are summed.
    t.perPersonWeek = sheet.lumpSum ? sum(PerPersonMisc, PerPersonLast) + sheet.amount(Lineage) +
                                          sheet.amount(LumpSum)
                                    : sum(Lineage, PerPersonLast);
    t.bowlingFees = t.perPersonWeek * t.totalBowlers;
    // Written back before the income sum below, because that sum includes box 11.
    sheet.setAmount(BowlingFees, t.bowlingFees);
    t.totalIncome = sum(BowlingFees, IncomeLast);
    for (int item = Lineage; item <= PerPersonLast; ++item) {
        const Cents each = sheet.amount(item);
        const int box = expenseBoxOf(item);
        // Only a positive item overwrites its expense box: with 1,200 bowler-weeks, a 12.00
        // lineage puts 14,400.00 in box 21. An item of 0 leaves whatever was typed in the expense
        // box. Named items also copy their name to the matching expense text.
        if (each > Cents()) {
            sheet.setAmount(box, each * t.totalBowlers);
            if (item >= PerPersonMisc)
                sheet.texts[static_cast<std::size_t>(FinanceText::ExpenseMisc + item -
                                                     PerPersonMisc)] =
                    sheet.texts[static_cast<std::size_t>(FinanceText::PerPersonMisc + item -
                                                         PerPersonMisc)];
        }
        t.itemExpenses[static_cast<std::size_t>(item - Lineage)] = sheet.amount(box);
    }
    t.pointFund = sheet.amount(expenseBoxOf(PointFund));
    t.placeMoney = sheet.amount(expenseBoxOf(PlaceMoney));
    // The point fund and place money expense boxes (24 and 26) are left out of expenses and
    // counted in the prize fund instead.
    t.expenses = sheet.amount(expenseBoxOf(Lineage)) + sheet.amount(expenseBoxOf(Secretary)) +
                 sheet.amount(expenseBoxOf(Treasurer)) + sheet.amount(expenseBoxOf(Trophies)) +
                 sum(ExpenseMisc, ExpenseMiscLast);
    t.available = t.totalIncome - t.expenses;
    t.prizes = sum(PrizeFirst, PrizeLast);
    t.prizeFund = t.prizes + t.placeMoney + t.pointFund;
    t.unallocated = t.available - t.prizeFund;
    return t;
}

} // namespace tolvane
