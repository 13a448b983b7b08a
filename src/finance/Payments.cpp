/*
 * Works out what each bowler owes and has paid each week, and keeps the treasurer's edits in a
 * PaymentsBook until they are written back. The free functions hold the arithmetic: weeks due,
 * charges, plus/minus, season payoff and the sponsor share. PaymentsBook works on a copy of the
 * league (m_work) plus the bowler and team records it loads, and keeps snapshots of those records
 * taken at open. commit compares against the snapshots so that only changed records are written,
 * and it copies the payment figures into the real league only after every file write has
 * succeeded.
 */
#include "finance/Payments.h"

#include <algorithm>

#include "print/ReportText.h"
#include "store/Numbers.h"
#include "store/RecordFile.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// The name is upper-cased before the search, so `word` must be given in upper case, and the match
// ignores the case of the name.
bool containsUpper(std::string_view name, std::string_view word) {
    return toUpper(name).find(word) != std::string::npos;
}

} // namespace

// Only a positive offset removes weeks; a zero or negative offset counts every week bowled. Week 5
// with offset 2 gives 3 weeks, and week 1 with offset 3 gives 0 rather than -2.
int weeksDue(int weekNo, int payOffset) {
    return std::max(0, payOffset > 0 ? weekNo - payOffset : weekNo);
}

// With a $12.00 fee and 3 weeks due this is $36.00.
Cents dueSoFar(Cents weeklyFee, int weekNo, int payOffset) {
    return weeklyFee * weeksDue(weekNo, payOffset);
}

// Returns how many whole fees are owed and whether part of another fee remains. Due $36.00, paid
// $10.00, fee $12.00: owed is 2600 cents, 2600 / 1200 = 2 with 200 left over, giving {2, true}. A
// zero or negative fee returns the default here, before any division.
ChargeCount chargeCount(Cents due, Cents paidToDate, Cents weeklyFee) {
    if (weeklyFee <= Cents()) return {};
    // The whole dollars owed, in cents, over the fee.
    const std::int64_t owed = (due - paidToDate).wholeUnits() * 100;
    // Nothing owed, or paid ahead, means no charge.
    if (owed <= 0) return {};
    return {owed / weeklyFee.cents(), owed % weeklyFee.cents() != 0};
}

// A part fee is marked by a leading "+": {2, true} prints "+ 2" and {2, false} prints " 2".
std::string chargeText(ChargeCount count) {
    const std::string digits = " " + std::to_string(count.whole);
    return count.fraction ? "+" + digits : digits;
}

// A positive result means the bowler is paid ahead.
Cents plusMinus(Cents paidToDate, Cents due) {
    return paidToDate - due;
}

// What is still owed for the whole season, where only a positive offset shortens it. Fee $12.00,
// 30 weeks, offset 2, paid $100.00 gives 12 × 28 − 100 = $236.00.
Cents seasonPayoff(Cents weeklyFee, int weeksInSeason, int payOffset, Cents paidToDate) {
    return weeklyFee * (weeksInSeason - std::max(0, payOffset)) - paidToDate;
}

// With no teams the share is zero, so nothing is divided by zero or by a negative count.
Cents sponsorShare(Cents sponsorFeeTotal, int numTeams) {
    if (numTeams <= 0) return {};
    // Whole dollars, halves to the even dollar.
    std::int64_t dollars = sponsorFeeTotal.cents() / 100;
    const std::int64_t rest = sponsorFeeTotal.cents() % 100;
    // $1250.50 stays at 1250 because 1250 is even, while $1251.50 rounds to 1252.
    if (rest > 50 || (rest == 50 && dollars % 2 != 0)) ++dollars;
    // C++ `%` keeps the sign of the dividend, so a negative total rounds the same way in the
    // negative direction.
    if (rest < -50 || (rest == -50 && dollars % 2 != 0)) --dollars;
    // The integer division drops any remainder: 1250 dollars over 8 teams gives $156.00 each.
    return Cents::whole(dollars / numTeams);
}

// Blank names, and names containing BLIND or VACANT in any case, are not charged and are skipped
// by fillWeek and setAllPaid.
bool isChargedName(std::string_view displayName) {
    return !TrimName(displayName).empty() && !containsUpper(displayName, "BLIND") &&
           !containsUpper(displayName, "VACANT");
}

// A DUMMY name still passes isChargedName, so fillWeek and setAllPaid fill its line. It is hidden
// from totals, though, and showTeam zeroes it.
bool isHiddenPaymentName(std::string_view displayName) {
    return !isChargedName(displayName) || containsUpper(displayName, "DUMMY");
}

// Code 1 is paid in this league and 3 is paid to the local association, both shown with the date.
// Code 2 is paid in another league. Any other value, including 0, reads "Not Paid".
std::string sanctionText(int feesPaidIn, std::string_view datePaid) {
    switch (feesPaidIn) {
    case 1:
        return "Paid " + std::string(datePaid);
    case 2:
        return "Paid Other";
    case 3:
        return "Paid L " + std::string(datePaid);
    default:
        return "Not Paid";
    }
}

// Money stored as float is converted to Cents, and any nonzero flag counts as on.
PaymentSettings PaymentSettings::fromConstants(const LeagueConstants& c) {
    PaymentSettings s;
    s.weeklyFee = Cents::fromFloat(c.WeeklyFee());
    s.weeksInSeason = c.WeeksInSeason();
    s.maleSanctionFee = Cents::fromFloat(c.MaleSanctionFee());
    s.femaleSanctionFee = Cents::fromFloat(c.FemaleSanctionFee());
    s.maleSanctionFeeOther = Cents::fromFloat(c.MaleSanctionFeeOther());
    s.femaleSanctionFeeOther = Cents::fromFloat(c.FemaleSanctionFeeOther());
    s.sponsorFeeTotal = Cents::fromFloat(c.SponsorFeeTotal());
    s.trackFinances = c.TrackFinances() != 0;
    s.hideChargeColumn = c.HideChargeColumn() != 0;
    s.askSpecialFund = c.AskSpecialFund() != 0;
    s.seasonPayoffColumn = c.SeasonPayoffColumn() != 0;
    s.noPaidToDate = c.NoPaidToDate() != 0;
    return s;
}

// Each field is written only when it differs, and money is compared after converting the stored
// float to Cents. An untouched value therefore stays bit-identical, and commit's `constants !=
// league.constants` test finds no change. The week count is clamped to the int16 range before it
// is stored.
void PaymentSettings::toConstants(LeagueConstants& c) const {
    auto money = [&c](float (LeagueConstants::*get)() const, void (LeagueConstants::*set)(float),
                      Cents v) {
        if (Cents::fromFloat((c.*get)()) != v) (c.*set)(v.toFloat());
    };
    auto flag = [&c](std::int16_t (LeagueConstants::*get)() const,
                     void (LeagueConstants::*set)(std::int16_t), bool on) {
        if (((c.*get)() != 0) != on) (c.*set)(on ? 1 : 0);
    };
    money(&LeagueConstants::WeeklyFee, &LeagueConstants::setWeeklyFee, weeklyFee);
    if (c.WeeksInSeason() != weeksInSeason)
        c.setWeeksInSeason(static_cast<std::int16_t>(std::clamp(weeksInSeason, -32768, 32767)));
    money(&LeagueConstants::MaleSanctionFee, &LeagueConstants::setMaleSanctionFee, maleSanctionFee);
    money(&LeagueConstants::FemaleSanctionFee, &LeagueConstants::setFemaleSanctionFee,
          femaleSanctionFee);
    money(&LeagueConstants::MaleSanctionFeeOther, &LeagueConstants::setMaleSanctionFeeOther,
          maleSanctionFeeOther);
    money(&LeagueConstants::FemaleSanctionFeeOther, &LeagueConstants::setFemaleSanctionFeeOther,
          femaleSanctionFeeOther);
    money(&LeagueConstants::SponsorFeeTotal, &LeagueConstants::setSponsorFeeTotal, sponsorFeeTotal);
    flag(&LeagueConstants::TrackFinances, &LeagueConstants::setTrackFinances, trackFinances);
    flag(&LeagueConstants::HideChargeColumn, &LeagueConstants::setHideChargeColumn,
         hideChargeColumn);
    flag(&LeagueConstants::AskSpecialFund, &LeagueConstants::setAskSpecialFund, askSpecialFund);
    flag(&LeagueConstants::SeasonPayoffColumn, &LeagueConstants::setSeasonPayoffColumn,
         seasonPayoffColumn);
    flag(&LeagueConstants::NoPaidToDate, &LeagueConstants::setNoPaidToDate, noPaidToDate);
}

// Returns an empty string when there is no folder, no comment file or the read fails. Lines are
// joined with "\n" and the last newline is dropped; commit writes them back with "\r\n".
std::string readPaymentComment(const fs::path& folder) {
    if (folder.empty() || !existsInFolder(folder, CommentFileName)) return {};
    const std::optional<std::string> text = readWholeFile(findInFolder(folder, CommentFileName));
    if (!text) return {};
    std::string joined;
    for (const std::string& l : splitLines(*text))
        joined += l + "\n";
    if (!joined.empty()) joined.pop_back();
    return joined;
}

// --- PaymentsBook

PaymentsBook::PaymentsBook(const League& league) : m_work(league) {
    m_settings = PaymentSettings::fromConstants(m_work.constants);
    ClearBowlerRec(m_blank);
    // Slot 0 is left unused so that team numbers 1..teamCount index the vector directly.
    m_teams.resize(static_cast<std::size_t>(m_work.teamCount()) + 1);
    // A league without a folder loads no records: every line then reads the blank record, and
    // teams are default records.
    if (!m_work.folder.empty()) {
        // If the read fails, m_people stays empty.
        if (auto all = RecordFile<BowlrRec>(m_work.file(BowlerFileName)).readAll())
            m_people = std::move(*all);
        for (int t = 1; t <= m_work.teamCount(); ++t)
            m_teams[static_cast<std::size_t>(t)] =
                GetTeamRec(m_work.folder, static_cast<int>(m_work.Teams[t][TeamLine::RecNo]));
    }
    // The snapshots taken here are what commit compares against to decide which records to write.
    m_peopleAtOpen = m_people;
    m_teamsAtOpen = m_teams;
    m_comment = m_commentAtOpen = readPaymentComment(m_work.folder);
    m_potEntered = m_work.PotToday != 0.0f;
    // The week is filled only when a fee is set and this week has not been filled. fillWeek then
    // marks it, so reopening after a commit does not charge the fee again.
    if (m_settings.weeklyFee != Cents() && m_work.PaymentsFilled == 0.0f) fillWeek();
    // Clears the payment figures of team 1's hidden lines.
    if (m_work.teamCount() >= 1) showTeam(1);
}

// Visits only the regular positions of each team, never the subs.
void PaymentsBook::eachSlot(const std::function<void(PaymentRow)>& visit) const {
    for (int t = 1; t <= m_work.teamCount(); ++t)
        for (int p = 1; p <= m_work.positionCount(); ++p)
            visit({false, t, p});
}

int PaymentsBook::recNo(PaymentRow row) const {
    return static_cast<int>(line(row)[BowlerLine::RecNo]);
}

// A record number of 0 or one past the loaded records reads the shared blank record.
const BowlrRec& PaymentsBook::record(PaymentRow row) const {
    const int n = recNo(row);
    if (n < 1 || n > static_cast<int>(m_people.size())) return m_blank;
    return m_people[static_cast<std::size_t>(n - 1)];
}

// Unlike record(), this grows m_people for numbers up to MaxRecNo. Numbers below 1 or above
// MaxRecNo get the scratch record, which is cleared on every call.
BowlrRec& PaymentsBook::mutableRecord(PaymentRow row) {
    const int n = recNo(row);
    if (n < 1 || n > MaxRecNo) {
        ClearBowlerRec(m_scratch); // a line without a record: changes to it go nowhere
        return m_scratch;
    }
    // A file with 40 records and a line pointing at 43 grows to 43, with records 41–43 blank.
    // commit writes all three, since they lie beyond the snapshot.
    if (n > static_cast<int>(m_people.size())) {
        // A line whose record is past the end of the file gets one when it is first changed.
        BowlrRec blank;
        ClearBowlerRec(blank);
        m_people.resize(static_cast<std::size_t>(n), blank);
    }
    return m_people[static_cast<std::size_t>(n - 1)];
}

// A sub row indexes Subs by its index alone and ignores the team. Bowlers takes the position
// first, then the team.
BowlerLine& PaymentsBook::line(PaymentRow row) {
    return row.sub ? m_work.Subs[static_cast<std::size_t>(row.index)]
                   : m_work.Bowlers(row.index, row.team);
}

const BowlerLine& PaymentsBook::line(PaymentRow row) const {
    return row.sub ? m_work.Subs[static_cast<std::size_t>(row.index)]
                   : m_work.Bowlers(row.index, row.team);
}

std::string PaymentsBook::teamName(int team) const {
    if (team < 1 || team >= static_cast<int>(m_teams.size())) return {};
    return m_teams[static_cast<std::size_t>(team)].TeamName();
}

// Lists the team's positions first, then its subs that are not hidden. The whole list is capped at
// MaxPositions entries, and a team out of range gives an empty list.
std::vector<PaymentRow> PaymentsBook::rows(int team) const {
    std::vector<PaymentRow> out;
    if (team < 1 || team > m_work.teamCount()) return out;
    for (int p = 1; p <= m_work.positionCount(); ++p)
        out.push_back({false, team, p});
    for (int s = 1; s <= m_work.subCount() && out.size() < MaxPositions; ++s) {
        const BowlerLine& sub = m_work.Subs[static_cast<std::size_t>(s)];
        if (static_cast<int>(sub[BowlerLine::LineupTeam]) == team && sub[BowlerLine::Hidden] == 0)
            out.push_back({true, team, s});
    }
    return out;
}

std::string PaymentsBook::name(PaymentRow row) const {
    // No record means no name, which isChargedName treats as not charged.
    if (recNo(row) == 0) return {};
    return displayNames(record(row), m_work.constants.UseNicknames() == 1).BowlerName;
}

bool PaymentsBook::hidden(PaymentRow row) const {
    return isHiddenPaymentName(name(row));
}

bool PaymentsBook::red(PaymentRow row) const {
    return !treasurerOnly() && line(row)[BowlerLine::ScrSeries] == 0.0f;
}

// Zeroes today's payment, plus/minus and paid to date on the team's hidden lines, but leaves
// PaidBefore as it is.
void PaymentsBook::showTeam(int team) {
    for (PaymentRow row : rows(team))
        if (hidden(row)) {
            BowlerLine& l = line(row);
            l[BowlerLine::PaidToday] = l[BowlerLine::PlusMinus] = l[BowlerLine::PaidToDate] = 0;
        }
}

// A sub pays for the weeks bowled as a sub and owes no season.
Cents PaymentsBook::due(PaymentRow row) const {
    if (row.sub) return {};
    return dueSoFar(m_settings.weeklyFee, weekNo(), payOffset(row));
}

Cents PaymentsBook::paidToday(PaymentRow row) const {
    return Cents::fromFloat(line(row)[BowlerLine::PaidToday]);
}

Cents PaymentsBook::paidToDate(PaymentRow row) const {
    return Cents::fromFloat(line(row)[BowlerLine::PaidToDate]);
}

Cents PaymentsBook::plusMinus(PaymentRow row) const {
    // Before week 1 nothing is due, so plus/minus is zero.
    return weekNo() == 0 ? Cents() : tolvane::plusMinus(paidToDate(row), due(row));
}

Cents PaymentsBook::payoff(PaymentRow row) const {
    // Subs owe no season, so their payoff is zero.
    if (row.sub) return {};
    return seasonPayoff(m_settings.weeklyFee, m_settings.weeksInSeason, payOffset(row),
                        paidToDate(row));
}

std::string PaymentsBook::chargeText(PaymentRow row) const {
    // An empty string when the column is hidden; in week 0 the charge count is the default.
    if (m_settings.hideChargeColumn) return {};
    const ChargeCount n = weekNo() == 0
                              ? ChargeCount{}
                              : chargeCount(due(row), paidToDate(row), m_settings.weeklyFee);
    return tolvane::chargeText(n);
}

int PaymentsBook::payOffset(PaymentRow row) const {
    return record(row).PayOffset();
}

int PaymentsBook::feesPaidIn(PaymentRow row) const {
    return record(row).FeesPaidIn();
}

std::string PaymentsBook::datePaid(PaymentRow row) const {
    return record(row).DatePaid();
}

void PaymentsBook::refresh(PaymentRow row) {
    // Called after every change to paid amounts or offset, because the stored plus/minus depends
    // on both.
    line(row)[BowlerLine::PlusMinus] = plusMinus(row).toFloat();
}

bool PaymentsBook::setPaidToday(PaymentRow row, Cents amount, Prompter& prompter) {
    // Payments are refused before week 1, with a message.
    if (weekNo() < 1) {
        prompter.message(NoPaymentsBeforeWeekOne);
        return false;
    }
    BowlerLine& l = line(row);
    // Paid to date moves by the change in today's amount. With $48.00 to date and today changing
    // from $12.00 to $20.00, it becomes $56.00.
    const Cents toDate = paidToDate(row) + (amount - paidToday(row));
    l[BowlerLine::PaidToday] = amount.toFloat();
    l[BowlerLine::PaidToDate] = toDate.toFloat();
    refresh(row);
    return true;
}

bool PaymentsBook::setPaidToDate(PaymentRow row, Cents amount, Prompter& prompter) {
    if (weekNo() < 1) {
        prompter.message(NoPaymentsBeforeWeekOne);
        return false;
    }
    // Today's amount is left as it is.
    line(row)[BowlerLine::PaidToDate] = amount.toFloat();
    refresh(row);
    return true;
}

void PaymentsBook::setPayOffset(PaymentRow row, int weeks) {
    BowlrRec& rec = mutableRecord(row);
    // Refreshed afterwards because what is due depends on the offset.
    const auto value = static_cast<std::int16_t>(std::clamp(weeks, -32768, 32767));
    if (rec.PayOffset() != value) rec.setPayOffset(value);
    refresh(row);
}

void PaymentsBook::setFeesPaidIn(PaymentRow row, int where) {
    BowlrRec& rec = mutableRecord(row);
    // Out-of-range codes are clamped to the nearest of 0..3.
    const auto value = static_cast<std::int16_t>(std::clamp(where, 0, 3));
    if (rec.FeesPaidIn() != value) rec.setFeesPaidIn(value);
}

void PaymentsBook::setDatePaid(PaymentRow row, std::string_view date) {
    BowlrRec& rec = mutableRecord(row);
    // The stored date is compared with the trimmed input, so only a change beyond what TrimName
    // removes is written.
    if (rec.DatePaid() != TrimName(date)) rec.setDatePaid(date);
}

PaymentTotals PaymentsBook::totals(int team) const {
    PaymentTotals t;
    // Includes the team's subs, whose due and payoff are zero. Hidden lines are skipped.
    for (PaymentRow row : rows(team)) {
        if (hidden(row)) continue;
        t.today += paidToday(row);
        t.toDate += paidToDate(row);
        t.plusMinus += plusMinus(row);
        t.payoff += payoff(row);
    }
    return t;
}

bool PaymentsBook::sponsorPaid(int team) const {
    if (team < 1 || team >= static_cast<int>(m_teams.size())) return false;
    // The flag is stored as the float 1.0.
    return m_teams[static_cast<std::size_t>(team)].SponsorPaid() == 1.0f;
}

void PaymentsBook::setSponsorPaid(int team, bool paid) {
    // Nothing is written when the value is unchanged, so the team record still matches its
    // snapshot.
    if (team < 1 || team >= static_cast<int>(m_teams.size()) || sponsorPaid(team) == paid) return;
    m_teams[static_cast<std::size_t>(team)].setSponsorPaid(paid ? 1.0f : 0.0f);
}

void PaymentsBook::setPotToday(Cents amount) {
    // Today's new amount replaces the old one in the total. With $300.00 to date and today
    // changing from $50.00 to $80.00, the total becomes $330.00.
    const Cents toDate = potToDate() - potToday() + amount;
    m_work.PotToday = amount.toFloat();
    m_work.PotToDate = toDate.toFloat();
    m_potEntered = true;
}

void PaymentsBook::askSpecialFund(Prompter& prompter) {
    // Asks at most once per book, and only when the setting is on. Cancelling leaves the pot as it
    // is, and a typed amount is added to today's.
    if (m_potEntered || !m_settings.askSpecialFund) return;
    const std::optional<std::string> typed =
        prompter.input("Enter todays 50/50 or Special Fund amount.", "Amount Collected Today", "0");
    if (typed) setPotToday(potToday() + Cents::parse(*typed));
}

// This week's fee from every paying bowler who still owes for the season; paid to date then
// holds what was paid before and today.
void PaymentsBook::fillWeek() {
    // Fee $12.00, 30 weeks, offset 0: the season is $360.00. With $348.00 paid before, today is
    // $12.00 and to date is $360.00; with $360.00 paid before, today is $0.00. Week 0 clears the
    // figures instead.
    eachSlot([this](PaymentRow row) {
        if (!isChargedName(name(row))) return;
        BowlerLine& l = line(row);
        if (weekNo() == 0) {
            l[BowlerLine::PaidToday] = l[BowlerLine::PlusMinus] = l[BowlerLine::PaidToDate] = 0;
            return;
        }
        const Cents season =
            m_settings.weeklyFee * (m_settings.weeksInSeason - std::max(0, payOffset(row)));
        const Cents before = Cents::fromFloat(l[BowlerLine::PaidBefore]);
        const Cents today = season > before ? m_settings.weeklyFee : Cents();
        l[BowlerLine::PaidToday] = today.toFloat();
        l[BowlerLine::PaidToDate] = (before + today).toFloat();
        refresh(row);
    });
    // Marks the week as filled; commit copies this marker into the league.
    m_work.PaymentsFilled = -1;
}

// Every paying bowler as paid up to this week, offsets cleared so that what is due and what is
// paid agree; subs start from nothing. Sanction fees go back to not paid.
void PaymentsBook::setAllPaid() {
    const Cents fee = m_settings.weeklyFee;
    // Week 5 with a $12.00 fee gives $48.00 before, $12.00 today and $60.00 to date.
    const int week = std::max(0, weekNo());
    auto resetRecord = [this](PaymentRow row) {
        // Lines without a record are skipped, so no record is created for them.
        if (recNo(row) == 0) return;
        BowlrRec& rec = mutableRecord(row);
        if (rec.FeesPaidIn() != 0) rec.setFeesPaidIn(0);
        if (rec.PayOffset() != 0) rec.setPayOffset(0);
        if (rec.DatePaid() != NoDatePaid) rec.setDatePaid(NoDatePaid);
    };
    eachSlot([&](PaymentRow row) {
        if (!isChargedName(name(row))) return;
        BowlerLine& l = line(row);
        l[BowlerLine::PaidBefore] = (fee * std::max(0, week - 1)).toFloat();
        l[BowlerLine::PaidToday] = (week > 0 ? fee : Cents()).toFloat();
        l[BowlerLine::PaidToDate] = (fee * week).toFloat();
        l[BowlerLine::PlusMinus] = 0;
        resetRecord(row);
    });
    for (int s = 1; s <= m_work.subCount(); ++s) {
        // Team 0 is harmless here, because line() ignores the team for sub rows.
        const PaymentRow row{true, 0, s};
        BowlerLine& l = line(row);
        l[BowlerLine::PaidBefore] = l[BowlerLine::PaidToday] = 0;
        l[BowlerLine::PlusMinus] = l[BowlerLine::PaidToDate] = 0;
        resetRecord(row);
    }
    m_work.PaymentsFilled = -1;
}

// True if any position or sub has a nonzero paid to date or paid-before amount.
bool PaymentsBook::paymentHistory() const {
    bool any = false;
    eachSlot([&](PaymentRow row) {
        const BowlerLine& l = line(row);
        any = any || l[BowlerLine::PaidToDate] != 0.0f || l[BowlerLine::PaidBefore] != 0.0f;
    });
    for (int s = 1; s <= m_work.subCount(); ++s) {
        const BowlerLine& l = m_work.Subs[static_cast<std::size_t>(s)];
        any = any || l[BowlerLine::PaidToDate] != 0.0f || l[BowlerLine::PaidBefore] != 0.0f;
    }
    return any;
}

void PaymentsBook::leaveSettings(const PaymentSettings& settings, Prompter& prompter) {
    const bool feeChanged = settings.weeklyFee != m_settings.weeklyFee;
    // The settings are always kept and copied into the working constants, whether or not anything
    // below runs.
    m_settings = settings;
    m_settings.toConstants(m_work.constants);
    // Payments are reset only when the fee changed, this week is not yet filled and the new fee is
    // positive.
    if (!feeChanged || m_work.PaymentsFilled != 0.0f || m_settings.weeklyFee <= Cents()) return;
    // With no history at all, every bowler is set as paid without asking.
    if (!paymentHistory()) {
        setAllPaid();
        return;
    }
    const Answer answer =
        prompter.askYesNo("Weekly Bowler Payments",
                          "Payments are already recorded for this season.\n"
                          "Set every bowler as paid up to week " +
                              std::to_string(weekNo()) +
                              " and replace what is recorded?\n"
                              "No keeps what was paid and charges this week's fee.",
                          Answer::No, Icon::Exclamation);
    // No is the default answer, and it keeps what was recorded while charging this week's fee.
    if (answer == Answer::Yes)
        setAllPaid();
    else
        fillWeek();
}

bool PaymentsBook::initializeAllPaid(Prompter& prompter) {
    prompter.beep();
    const Answer answer =
        prompter.askYesNo("Initialize all bowlers to paid",
                          "                   WARNING!!\n"
                          "This routine will set all bowlers to paid in full. \n"
                          "\n"
                          "Now just edit the bowlers with charges or over payment\n"
                          "         Do you wish to continue?",
                          Answer::No, Icon::Stop);
    // Any answer other than Yes leaves everything unchanged.
    if (answer != Answer::Yes) return false;
    setAllPaid();
    prompter.message("All bowlers have been initialized to amount that should have been paid\n"
                     "if they paid their weekly dues each week, now edit the bowlers\n"
                     "with charges or credits to bring these bowlers up to date");
    return true;
}

std::string PaymentsBook::commit(League& league) const {
    const fs::path& folder = league.folder;
    // Team and bowler writes are remembered before each is made, so a later failure rolls them
    // back. The returned text is the error followed by any problems from the undo; an empty string
    // means success.
    RecordUndo undo;
    auto fail = [&undo](std::string reason) {
        for (const std::string& problem : undo.undo())
            reason += "\n" + problem;
        return reason;
    };
    for (std::size_t t = 1; t < m_teams.size(); ++t) {
        if (m_teams[t] == m_teamsAtOpen[t]) continue;
        // The team's record number comes from the league's team line; a line without one is
        // skipped.
        const int n = static_cast<int>(league.Teams[t][TeamLine::RecNo]);
        if (n < 1) continue;
        undo.remember(league.file(TeamFileName), TeamRec::Size, n);
        if (std::string error = PutTeamRec(folder, n, m_teams[t]); !error.empty())
            return fail(error);
    }
    for (std::size_t i = 0; i < m_people.size(); ++i) {
        // Records beyond the snapshot are always written; others only when they changed.
        if (i < m_peopleAtOpen.size() && m_people[i] == m_peopleAtOpen[i]) continue;
        const int n = static_cast<int>(i) + 1;
        undo.remember(league.file(BowlerFileName), BowlrRec::Size, n);
        if (std::string error = PutBowlerRec(folder, n, m_people[i]); !error.empty())
            return fail(error);
    }
    LeagueConstants constants = league.constants;
    m_settings.toConstants(constants);
    // The constants file is written only when the settings changed it.
    if (constants != league.constants)
        if (std::string error = WriteConstants(folder, constants); !error.empty())
            return fail(error);
    if (m_comment != m_commentAtOpen) {
        std::string text;
        for (const std::string& l : splitLines(m_comment))
            text += l + "\r\n";
        // Drops the final "\r\n", so an empty comment writes an empty file.
        if (!text.empty()) text.erase(text.size() - 2);
        if (std::string error = writeFileAtomic(league.file(CommentFileName), text);
            !error.empty()) {
            const std::string reason = fail(error);
            // Constants are not part of the undo, so the league's own constants are written back
            // here.
            if (constants != league.constants) (void)WriteConstants(folder, league.constants);
            return reason;
        }
    }
    // The week's payment figures and the settings go to the league only once every file is
    // written.
    league.constants = constants;
    // Only the four payment fields are copied; the rest of each league line is left untouched.
    auto copyLine = [](BowlerLine& to, const BowlerLine& from) {
        for (int e : {BowlerLine::PaidToday, BowlerLine::PlusMinus, BowlerLine::PaidToDate,
                      BowlerLine::PaidBefore})
            to[e] = from[e];
    };
    for (int t = 1; t <= league.teamCount(); ++t)
        for (int p = 1; p <= league.positionCount(); ++p)
            copyLine(league.Bowlers(p, t), m_work.Bowlers(p, t));
    for (int s = 1; s <= league.subCount(); ++s)
        copyLine(league.Subs[static_cast<std::size_t>(s)],
                 m_work.Subs[static_cast<std::size_t>(s)]);
    league.PaymentsFilled = m_work.PaymentsFilled;
    league.PotToday = m_work.PotToday;
    league.PotToDate = m_work.PotToDate;
    return {};
}

} // namespace tolvane
