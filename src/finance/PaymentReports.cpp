/*
 * Builds the payments printouts from a PaymentsBook: the bowler's charges report with its sanction
 * table, the weekly payment sheets handed to each team, and the week those sheets are for. The
 * charges report and sanctionCounts filter bowlers and subs through the same printedBowler and
 * printedSub tests, so the table counts exactly the rows the report lists. comingWeek derives the
 * next week's number, date, team order and lanes from the lane schedule, or else from the last
 * week bowled. paymentSheetsText then prints one framed sheet per place in that order, taking
 * lineage and lump sum from the financial sheet when one can be read.
 */
#include "finance/PaymentReports.h"

#include <algorithm>

#include "finance/FinanceSheet.h"
#include "print/LeagueHeading.h"
#include "print/ReportText.h"
#include "reports/LaneSchedule.h"
#include "setup/Schedule.h"
#include "store/Dates.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

namespace {

std::string right(std::string_view text, int width) {
    return rightJustify(text, width);
}

// An amount with "+" in front when it is above 0.
std::string signedAmount(Cents amount, std::string_view pattern) {
    const std::string text = formatCents(amount, pattern);
    return amount > Cents() ? "+" + text : text;
}

// The name cut so that at least one blank is left before `column`.
std::string nameBefore(std::string_view name, int column) {
    // Keeps column - 2 characters: for column 23 the name is cut to 21 characters, ending at 21
    // with column 22 blank.
    return std::string(name.substr(0, static_cast<std::size_t>(std::max(0, column - 2))));
}

// The column of a sanction text in the bowlers' columns and in the left half of the subs list.
int sanctionColumn(int feesPaidIn, bool leftSub) {
    // Codes are 1 for this league ('T'), 2 for paid in another league ('O') and 3 for another
    // association ('L'); any other code means not paid. Each bowler and right-half column is the
    // left-half column plus 43.
    switch (feesPaidIn) {
    case 1:
        return leftSub ? 22 : 65;
    case 2:
        return leftSub ? 27 : 70;
    case 3:
        return leftSub ? 20 : 63;
    default:
        return leftSub ? 29 : 72;
    }
}

bool isMale(const BowlerLine& line) {
    // An odd sex code counts as male, and an even one, 0 included, as female.
    return static_cast<int>(line[BowlerLine::SexCode]) % 2 != 0;
}

// Who the charges report prints: the team's positions, a removed bowler or placeholder only when
// money was paid for the slot; subs with a name who are not hidden and are no placeholder.
bool printedBowler(const PaymentsBook& book, PaymentRow row) {
    return isChargedName(book.name(row)) || book.paidToDate(row) > Cents();
}
bool printedSub(const PaymentsBook& book, int s) {
    const PaymentRow row{true, 0, s};
    // Hidden subs are skipped even when named. Unlike team positions, a sub who has paid money but
    // has no charged name is not printed.
    return book.week().Subs[static_cast<std::size_t>(s)][BowlerLine::Hidden] == 0 &&
           isChargedName(book.name(row));
}

bool paidOnTheDay(std::string_view datePaid, std::string_view dateBowled, bool euro) {
    const std::string paid = TrimName(datePaid), bowled = TrimName(dateBowled);
    // Two real dates compare by day number, so different spellings of the same day match.
    // Otherwise the texts must be equal, non-empty and not NoDatePaid.
    if (isCalendarDate(paid, euro) && isCalendarDate(bowled, euro))
        return DateToDayNumber(paid, euro) == DateToDayNumber(bowled, euro);
    return !paid.empty() && paid != NoDatePaid && paid == bowled;
}

void countSanction(SanctionCounts& counts, const PaymentsBook& book, PaymentRow row) {
    const PaymentSettings& s = book.settings();
    const bool male = isMale(row.sub ? book.week().Subs[static_cast<std::size_t>(row.index)]
                                     : book.week().Bowlers(row.index, row.team));
    SanctionCounts::Row& r = male ? counts.male : counts.female;
    const bool today =
        paidOnTheDay(book.datePaid(row), book.week().DateBowled, book.constants().EuroDates() != 0);
    // Every fee goes into the to-date cell, and also into today's cell when it was paid on the day
    // bowled.
    auto add = [today](SanctionCounts::Cell& toDate, SanctionCounts::Cell& onDay, Cents fee) {
        ++toDate.count;
        toDate.amount += fee;
        if (today) {
            ++onDay.count;
            onDay.amount += fee;
        }
    };
    // Code 1 adds the league's own fee and code 3 the "other" fee. Code 2 counts only a card, with
    // no money, and any other code counts a bowler who has not paid.
    switch (book.feesPaidIn(row)) {
    case 1:
        add(r.thisToDate, r.thisToday, male ? s.maleSanctionFee : s.femaleSanctionFee);
        break;
    case 2:
        ++r.other;
        break;
    case 3:
        add(r.localToDate, r.localToday, male ? s.maleSanctionFeeOther : s.femaleSanctionFeeOther);
        break;
    default:
        ++r.notPaid;
        break;
    }
}

void sanctionTable(LinePrinter& out, const SanctionCounts& c) {
    // The heading is 31 + 17 + 31 = 79 characters wide.
    out.line(std::string(31, '=') + "[ Sanction Fees ]" + std::string(31, '='));
    out.line("                                   Where Paid");
    out.line("        |     This League        | Other League Other Assoc. |Paid Other|  Not|");
    out.line("        |        ['T']           |          ['L']            |     ['O']| Paid|");
    out.separator();
    out.line("        |    Today    |    To Date  |    Today    |    To Date   |      |     |");
    out.line("        | No.| Amount | No.| Amount | No.| Amount | No.| Amount  |  No. |  No.|");
    out.separator();
    auto n = [](int v, int width) { return right(std::to_string(v), width); };
    auto row = [&](const char* caption, const SanctionCounts::Row& r) {
        out.print(caption);
        out.tab(9).print("|" + n(r.thisToday.count, 4));
        out.tab(14).print("|" + right(formatCents(r.thisToday.amount, "#####.00"), 8));
        out.tab(23).print("|" + n(r.thisToDate.count, 4));
        out.tab(28).print("|" + right(formatCents(r.thisToDate.amount, "####.00"), 8));
        out.tab(37).print("|" + n(r.localToday.count, 4));
        out.tab(42).print("|" + right(formatCents(r.localToday.amount, "####.00"), 8));
        out.tab(51).print("|" + n(r.localToDate.count, 4));
        out.tab(56).print("|" + right(formatCents(r.localToDate.amount, "####.00"), 9));
        out.tab(66).print("|" + n(r.other, 6));
        out.tab(73).print("|" + n(r.notPaid, 5) + "|");
        out.endLine();
    };
    row("Male =", c.male);
    row("Female=", c.female);
    out.line("         ==== ======== ==== ======== ==== ======== ==== ========= ====== =====");
    auto amount = [](Cents a) { return right(formatCents(a, "####.00"), 7); };
    const SanctionCounts::Row& m = c.male;
    const SanctionCounts::Row& f = c.female;
    // The row lines put a bar one column before each figure. The Total line has no bars, so its
    // tabs start later to end each figure in the same column: counts in 10..13, and the first
    // amount in 16..22 under the rows' 15..22.
    out.print("Total =");
    out.tab(10).print(n(m.thisToday.count + f.thisToday.count, 4));
    out.tab(16).print(amount(m.thisToday.amount + f.thisToday.amount));
    out.tab(24).print(n(m.thisToDate.count + f.thisToDate.count, 4));
    out.tab(30).print(amount(m.thisToDate.amount + f.thisToDate.amount));
    out.tab(38).print(n(m.localToday.count + f.localToday.count, 4));
    out.tab(44).print(amount(m.localToday.amount + f.localToday.amount));
    out.tab(52).print(n(m.localToDate.count + f.localToDate.count, 4));
    out.tab(59).print(amount(m.localToDate.amount + f.localToDate.amount));
    out.tab(67).print(n(m.other + f.other, 6));
    out.tab(75).print(n(m.notPaid + f.notPaid, 4));
    out.endLine();

    // The cards and money for the local association: 'T' and 'L' to date.
    auto cards = [](const SanctionCounts::Row& r) {
        return r.thisToDate.count + r.localToDate.count;
    };
    auto money = [](const SanctionCounts::Row& r) {
        return r.thisToDate.amount + r.localToDate.amount;
    };
    out.line();
    out.line("Total number of cards and Amt. Collected To Date For Local Assoc. ['T']+['L']");
    out.separator();
    out.tab(25).print("| No.| Amount|").endLine();
    out.tab(25).print(std::string(15, '=')).endLine();
    // Captions are placed so their bar falls in column 25, under the heading's first bar: "Male |"
    // (6 characters) at 20, "Female |" (8) at 18 and "Total |" (7) at 19.
    auto assocRow = [&](int column, const char* caption, int count, Cents sum) {
        out.tab(column).print(caption);
        out.tab(26).print(right(formatCents(Cents::whole(count), "##0"), 4) + "|");
        out.tab(31).print(right(formatCents(sum, "####.00"), 7) + "|");
        out.endLine();
    };
    assocRow(20, "Male |", cards(m), money(m));
    assocRow(18, "Female |", cards(f), money(f));
    out.tab(25).print(std::string(15, '=')).endLine();
    assocRow(19, "Total |", cards(m) + cards(f), money(m) + money(f));

    // Every card turned in: 'T', 'L' and 'O'.
    out.line();
    out.tab(22).print("Total Cards Turned in to date: ['T']+['L']+['O']").endLine();
    out.tab(22).print(std::string(48, '=')).endLine();
    out.tab(35).print("| No. |").endLine();
    out.tab(35).print("=======").endLine();
    auto cardRow = [&](int column, const char* caption, int count) {
        // As above, but with the bar at column 35: 30 + 6, 28 + 8 and 29 + 7 each end there.
        out.tab(column).print(caption).tab(37).print(n(count, 4) + "|").endLine();
    };
    cardRow(30, "Male |", cards(m) + m.other);
    cardRow(28, "Female |", cards(f) + f.other);
    out.tab(35).print("=======").endLine();
    cardRow(29, "Total |", cards(m) + m.other + cards(f) + f.other);
}

} // namespace

SanctionCounts sanctionCounts(const PaymentsBook& book) {
    SanctionCounts counts;
    // Walks teams, positions and then subs with the same filters the charges report uses, so the
    // counts match the printed rows.
    for (int t = 1; t <= book.teamCount(); ++t)
        for (int p = 1; p <= book.week().positionCount(); ++p)
            if (printedBowler(book, {false, t, p})) countSanction(counts, book, {false, t, p});
    for (int s = 1; s <= book.week().subCount(); ++s)
        if (printedSub(book, s)) countSanction(counts, book, {true, 0, s});
    return counts;
}

std::string chargesReportText(const PaymentsBook& book, std::string_view versionStr) {
    const LeagueConstants& c = book.constants();
    const PaymentSettings& settings = book.settings();
    // With the charge column hidden, the title and the charge counts are left out and names may
    // run to column 26 instead of 23.
    const bool charges = !settings.hideChargeColumn;
    LinePrinter out;
    PrintLeagueHeading(out, c, book.week().DateBowled, versionStr);
    if (charges) out.tab(32).print(ChargesReportTitle);
    out.tab(65).print("Week Number " + std::to_string(book.weekNo())).endLine();
    out.line();

    if (charges) out.tab(19).print("No. of");
    out.tab(28).print("Paid").tab(36).print("Paid to").tab(46).print("+ or -");
    out.tab(56).print("Season").tab(71).print("Sanction").endLine();
    out.print("Name");
    if (charges) out.tab(18).print("Charges");
    out.tab(28).print("Today").tab(37).print("Date").tab(46).print("to date");
    out.tab(56).print("Payoff").tab(71).print("Date Paid").endLine();
    out.separator();

    // Each team whose sponsor fee is marked paid adds one team's share to the sponsors total
    // printed at the end.
    const Cents share = sponsorShare(settings.sponsorFeeTotal, book.week().NumTeams);
    Cents sponsors;
    PaymentTotals league;
    for (int t = 1; t <= book.teamCount(); ++t) {
        out.tab(4).print("Team # " + right(std::to_string(t), 2) + " " +
                         padField(book.teamName(t), 30) + " ");
        if (book.sponsorPaid(t)) {
            out.tab(57).print("Team's Sponsor Fee Paid");
            sponsors += share;
        } else {
            out.tab(58).print("Team's Sponsor Fee Due ");
        }
        out.endLine();
        PaymentTotals team;
        for (int p = 1; p <= book.week().positionCount(); ++p) {
            const PaymentRow row{false, t, p};
            if (!printedBowler(book, row)) continue;
            // A row printed only because money was paid shows as "Removed Bowler" instead of a
            // name.
            const std::string name =
                isChargedName(book.name(row)) ? book.name(row) : std::string("Removed Bowler");
            out.print(nameBefore(name, charges ? 23 : 26));
            if (charges) {
                const std::string count = book.chargeText(row);
                // Only the last two characters of the charge text fit between columns 23 and 25. A
                // shorter text prints whole.
                out.tab(23).print(count.substr(count.size() >= 2 ? count.size() - 2 : 0));
            }
            out.tab(26).print(right(formatCents(book.paidToday(row), "###.00"), 6));
            out.tab(35).print(right(formatCents(book.paidToDate(row), "###.00"), 7));
            out.tab(45).print(right(signedAmount(book.plusMinus(row), "###.00"), 7));
            out.tab(55).print(right(formatCents(book.payoff(row), "###.00"), 7));
            out.tab(sanctionColumn(book.feesPaidIn(row), false))
                .print(sanctionText(book.feesPaidIn(row), book.datePaid(row)));
            out.endLine();
            // The team sums take every printed row, then roll up into the league totals after the
            // team's rule.
            team.today += book.paidToday(row);
            team.toDate += book.paidToDate(row);
            team.plusMinus += book.plusMinus(row);
            team.payoff += book.payoff(row);
        }
        out.tab(26).print("======").tab(36).print("======").tab(46).print("======");
        out.tab(55).print("=======").endLine();
        out.tab(25).print(right(formatCents(team.today, "####.00"), 7));
        out.tab(35).print(right(formatCents(team.toDate, "####.00"), 7));
        out.tab(44).print(right(signedAmount(team.plusMinus, "####.00"), 8));
        out.tab(55).print(right(formatCents(team.payoff, "####.00"), 7)).endLine();
        league.today += team.today;
        league.toDate += team.toDate;
        league.plusMinus += team.plusMinus;
        league.payoff += team.payoff;
    }
    out.separator();
    out.print("League Totals");
    out.tab(22).print(right(formatCents(league.today, "##,####.00"), 10));
    out.tab(32).print(right(formatCents(league.toDate, "##,####.00"), 10));
    // Right in 8 like the teams' sums, so that the payoff keeps its column.
    out.tab(44).print(right(signedAmount(league.plusMinus, "##,###.00"), 8));
    out.tab(53).print(right(formatCents(league.payoff, "###,###.00"), 9)).endLine();
    out.line();

    // The subs, two to a line, with where their sanction fee was paid.
    bool heading = false, left = true;
    // left says which half of the line the next sub takes, and a right-half sub ends the line. The
    // heading is printed only once a sub is to be shown.
    for (int s = 1; s <= book.week().subCount(); ++s) {
        if (!printedSub(book, s)) continue;
        if (!heading) {
            out.line("[ Subs ]========= Sanction Date Paid * ===================== Sanction Date "
                     "Paid");
            heading = true;
        }
        const PaymentRow row{true, 0, s};
        const int where = book.feesPaidIn(row);
        const int column = sanctionColumn(where, left);
        if (left) {
            out.tab(1).print(nameBefore(book.name(row), column));
        } else {
            // The name starts at column 40, so its limit is measured from there: code 1 gives
            // column 65, and 65 - 39 = 26 allows a 24-character name ending at 63.
            out.tab(40).print(nameBefore(book.name(row), column - 39));
        }
        out.tab(column).print(sanctionText(where, book.datePaid(row)));
        if (!left) out.endLine();
        left = !left;
    }
    // An odd number of printed subs leaves the last line open in the left half.
    if (!left) out.endLine();
    if (heading) out.line();

    // The pot line appears only once something has been collected this season.
    if (book.potToDate() > Cents()) {
        out.print("50/50 or Special Fund Collected Today:");
        out.tab(40).print(formatCents(book.potToday(), "$####.00"));
        out.tab(53).print("Collected To Date:");
        out.tab(71).print(formatCents(book.potToDate(), "$####.00")).endLine();
    }

    sanctionTable(out, sanctionCounts(book));
    out.line();
    out.line("Total Sponsor Fees Paid to date " + formatCents(sponsors, "$###.00"));
    return out.text();
}

PaymentSheetWeek comingWeek(const League& league) {
    PaymentSheetWeek w;
    const int numTeams = league.teamCount();
    w.weekNo = league.WeekNo + 1;
    // Index 0 is unused. Until a schedule says otherwise, place k holds team k.
    w.order.resize(static_cast<std::size_t>(numTeams) + 1);
    for (int k = 1; k <= numTeams; ++k)
        w.order[static_cast<std::size_t>(k)] = k;
    std::optional<Schedule> schedule;
    if (!league.folder.empty() && existsInFolder(league.folder, LanesFileName)) {
        ScheduleRead read = Schedule::read(league.file(LanesFileName), numTeams);
        if (read.schedule) schedule = std::move(*read.schedule);
    }
    WeekPairing pairing;
    if (schedule) pairing = pairingForWeek(*schedule, league.WeekNo, -1, numTeams);
    int startLane = league.StartLane;
    if (pairing.found) {
        w.date = TrimName(pairing.date);
        if (pairing.startLane > 0) startLane = pairing.startLane;
        // The schedule's order replaces the default only when it covers every place, meaning it
        // has more than numTeams entries with index 0 counted.
        if (static_cast<int>(pairing.teamOrder.size()) > numTeams) w.order = pairing.teamOrder;
    } else {
        const bool euro = league.constants.EuroDates() != 0;
        // Without a schedule, the date is the last week bowled plus DaysBetween days, or 7 when
        // that setting is 0 or less. A week bowled that is not a calendar date leaves w.date
        // unset.
        const int days = league.constants.DaysBetween() > 0 ? league.constants.DaysBetween() : 7;
        const std::string last = TrimName(league.DateBowled);
        if (isCalendarDate(last, euro))
            w.date = DayNumberToDate(DateToDayNumber(last, euro) + days, euro);
    }
    std::vector<int> lanes = sheetLaneNumbers(schedule ? &*schedule : nullptr, numTeams, startLane);
    // A schedule without lane headings counts up from the week's starting lane.
    for (std::size_t k = 0; k < lanes.size(); ++k)
        if (lanes[k] == 0 && startLane > 0) lanes[k] = startLane + static_cast<int>(k);
    // A leading 0 is put in front so that lanes, like order, are indexed by place from 1.
    w.lanes.assign(1, 0);
    w.lanes.insert(w.lanes.end(), lanes.begin(), lanes.end());
    return w;
}

namespace {

// "|" + 77 c + "|".
std::string rule(char c) {
    return "|" + std::string(77, c) + "|";
}

// Ends a framed line: "|" at 79 unless the line already reaches it.
void frameEnd(LinePrinter& out) {
    if (out.column() <= 79) out.tab(79).print("|");
    out.endLine();
}

void sheetOf(LinePrinter& out, const PaymentsBook& book, const PaymentSheetWeek& week, int place,
             Cents lineage, Cents lumpSum, Cents teamSponsorFee) {
    const LeagueConstants& c = book.constants();
    const PaymentSettings& s = book.settings();
    // place indexes both order and lanes. A place beyond the lane list prints lane 0.
    const int team = week.order[static_cast<std::size_t>(place)];
    const int lane = place < static_cast<int>(week.lanes.size())
                         ? week.lanes[static_cast<std::size_t>(place)]
                         : 0;
    const std::string league = TrimName(c.LeagueName());
    // Centres the league name on column 40 with half-even rounding: 21 characters give 29.5,
    // rounded to 30, and 23 give 28.5, rounded to 28. Column 2 is the least, keeping clear of the
    // frame's bar.
    const int nameColumn =
        static_cast<int>(roundHalfEven(40.0f - static_cast<float>(league.size()) / 2.0f));
    out.print("|").tab(std::max(2, nameColumn)).print(league);
    frameEnd(out);
    out.line(rule('-'));
    out.print("|").tab(30).print("WEEKLY PAYMENT SHEET");
    frameEnd(out);
    out.print("|").tab(7).print("Team " + std::to_string(team));
    out.tab(18).print("Date: " + week.date);
    out.tab(50).print("Week # " + std::to_string(week.weekNo));
    out.tab(65).print("Lane " + std::to_string(lane));
    frameEnd(out);
    out.print("|").tab(6).print(book.teamName(team));
    frameEnd(out);
    out.line("|----------------------------One Time Team Charges----------------------------|");
    out.print("| Sponsor Fee ");
    // A paid sponsor fee shows the team's share. An unpaid one leaves a blank line to write the
    // amount on.
    if (book.sponsorPaid(team))
        out.print("( " + formatCents(teamSponsorFee, "$###.00") + " )");
    else
        out.print("(Due)_____");
    out.tab(26).print("|").tab(51).print("|");
    frameEnd(out);
    out.line("|----------------------------------Bowler Charges-----------------------------|");
    out.print("|Weekly Bowler Fee =" + right(plainCents(s.weeklyFee), 5));
    out.tab(26).print("|------Sanction Fee------|-----Weekly Bowler Fee-----|-----------|");
    out.endLine();
    out.print("|")
        .tab(5)
        .print("Lineage    =   $")
        .tab(21)
        .print(right(formatCents(lineage, "##.00"), 5));
    out.tab(26).print("| M=" + right(plainCents(s.maleSanctionFee), 5));
    out.tab(44).print("F=" + right(plainCents(s.femaleSanctionFee), 5));
    out.tab(51).print("| Paid  | + Or - | Amount   | Remaining |").endLine();
    out.print("|")
        .tab(5)
        .print("Bowler Fee =   $")
        .tab(21)
        .print(right(formatCents(lumpSum, "##.00"), 5));
    out.tab(26).print("|------------------------");
    out.tab(51).print("|  To   |Previous|  Paid    |To Pay Off |").endLine();
    out.print("| Subs Only Pay Lineage").tab(26).print("| Due |   Paid   |  Date ");
    out.tab(51).print("| Date  | Weeks  |This Week |Full Season|").endLine();

    for (int p = 1; p <= book.week().positionCount(); ++p) {
        const PaymentRow row{false, team, p};
        out.line(rule('-') + "-----------|");
        out.print("| |Reg|").tab(8).print(book.name(row).substr(0, 18));
        const bool male = isMale(book.week().Bowlers(p, team));
        const Cents fee = male ? s.maleSanctionFee : s.femaleSanctionFee;
        const std::string date = book.datePaid(row).substr(0, 5);
        // Code 0 shows the fee still due, and 1 shows the fee with the first five characters of
        // the paid date. Code 2 shows only "Other", and any other code shows "Local" with the
        // date.
        switch (book.feesPaidIn(row)) {
        case 0:
            out.tab(26).print("|").tab(27).print(right(formatCents(fee, "##.00"), 5) + "|");
            out.tab(43).print("|");
            break;
        case 1:
            out.tab(26).print("|PAID |").tab(35).print(right(formatCents(fee, "##.00"), 5));
            out.tab(43).print("|").tab(45).print(date);
            break;
        case 2:
            out.tab(26).print("|Other|").tab(43).print("|");
            break;
        default: // paid to the local association
            out.tab(26).print("|Local|").tab(43).print("|").tab(45).print(date);
            break;
        }
        out.tab(51).print("|");
        // Paid to date stays blank when it is zero or the settings hide it.
        if (book.paidToDate(row) != Cents() && !s.noPaidToDate)
            out.print(right(formatCents(book.paidToDate(row), "####.00"), 7));
        out.tab(59).print("|");
        if (book.plusMinus(row) != Cents())
            out.print(right(signedAmount(book.plusMinus(row), "###.00"), 8));
        out.tab(68).print("|").tab(79).print("|");
        // The season payoff sits outside the frame, from column 81 with its bar at 91.
        // paymentSheetsText cuts it off unless the payoff column is enabled.
        out.tab(81).print(right(formatCents(book.payoff(row), "#####.00"), 8) + "  |").endLine();
        // Each position gets a regular line and a sub line, with its number printed on the rule
        // between them.
        out.line("|" + std::to_string(p) + "|---------Or" + std::string(64, '-') + "|-----------|");
        out.print("| |Sub|").tab(26).print("|     |");
        for (int column : {43, 51, 59, 68, 79, 91})
            out.tab(column).print("|");
        out.endLine();
    }
    out.line(rule('=') + "===========|");
    out.print("| Total Sanction fees collected").tab(32).print("|");
    out.tab(43).print("| Bowler Fees Collected").tab(68).print("|");
    frameEnd(out);
    out.line(rule('='));
    out.print("|").tab(27).print(" Total One Time Team Charges Collected").tab(68).print("|");
    frameEnd(out);
    out.line(rule('='));
    out.print("|         Total Amount In Envelope (Sanction+Sponsor+Bowler Fees)  |");
    frameEnd(out);
    out.line(rule('='));
    out.line();
    out.tab(6)
        .print("Team Captain's Signature:_________________________________________")
        .endLine();
    out.tab(4).print("[Return This Sheet & The Money To The Treasurer By The End Of Game 2]");
    out.endLine();
    // The book's comment closes every sheet, one printed line per line of the comment.
    for (const std::string& l : splitLines(book.comment()))
        out.line(l);
}

} // namespace

std::string paymentSheetsText(const PaymentsBook& book, const PaymentSheetWeek& week) {
    const LeagueConstants& c = book.constants();
    Cents lineage, lumpSum;
    // A League is filled in only as far as ReadFinanceSheet needs, to take lineage and lump sum
    // from the financial sheet. Without a readable sheet, both stay at their defaults.
    League owner;
    owner.folder = book.folder();
    if (!book.folder().empty() && existsInFolder(book.folder(), FinanceFileName)) {
        owner.constants = c;
        owner.NumTeams = book.week().NumTeams;
        owner.BowlersPerTeam = book.week().BowlersPerTeam;
        const FinanceSheetRead read = ReadFinanceSheet(owner);
        if (read.found) {
            lineage = read.sheet.amount(FinanceBox::Lineage);
            lumpSum = read.sheet.amount(FinanceBox::LumpSum);
        }
    }
    const int numTeams = book.week().NumTeams;
    // The sponsor fees, shared by the teams to the nearest cent.
    const Cents total = book.settings().sponsorFeeTotal;
    const Cents teamFee = share(total, numTeams);
    LinePrinter out;
    for (int place = 1; place < static_cast<int>(week.order.size()); ++place) {
        const int team = week.order[static_cast<std::size_t>(place)];
        // Order entries outside 1..teamCount are skipped rather than printed.
        if (team < 1 || team > book.teamCount()) continue;
        // The page-break line goes between sheets, never before the first.
        if (!out.empty()) out.line(pageBreakLineFor(c.EditorPath()));
        sheetOf(out, book, week, place, lineage, lumpSum, teamFee);
    }
    if (book.settings().seasonPayoffColumn) return out.text();
    // Without the season payoff column every line stops at the sheet's frame.
    std::string cut;
    for (const std::string& l : splitLines(out.text()))
        cut += l.substr(0, 79) + "\r\n";
    return cut;
}

bool writeFinanceReport(ReportOutput& out, std::string_view text) {
    // The RTF copy is started before the report text is opened and finished after the text is
    // printed; the result of finishing it is returned.
    out.StartRtfCopy();
    out.OpenReportText();
    out.text().print(text);
    return out.FinishRtfCopy();
}

} // namespace tolvane
