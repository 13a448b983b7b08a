#pragma once
// The weekly bowler payments: what each bowler owes and has paid, the sanction fees, the team
// sponsor fees and the 50/50 pot. The rules are free functions; `PaymentsBook` is the payments
// window's working copy of the week's figures and the records they touch, so that Exit commits
// every change at once and Cancel leaves the league, its records and its week as they were.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "finance/Cents.h"
#include "session/Prompter.h"
#include "store/League.h"
#include "store/LeagueRecords.h"

namespace tolvane {

// --- the rules

// The weeks a bowler owes for so far: the week number less the weeks before the bowler started
// (the payment offset; 0 or less means none), never below 0.
int weeksDue(int weekNo, int payOffset);
// What a bowler should have paid so far.
Cents dueSoFar(Cents weeklyFee, int weekNo, int payOffset);

// The weekly charges a bowler owes: the whole dollars owed divided by the weekly fee. `fraction`
// is set when that leaves a part of a charge; nothing is owed when the fee is not above 0.
struct ChargeCount {
    std::int64_t whole = 0;
    bool fraction = false;
};
ChargeCount chargeCount(Cents due, Cents paidToDate, Cents weeklyFee);
// The count as the page shows it: " 2" (a blank in the sign's place), or "+ 0" when a part of a
// charge is left (a plus sign, then the whole charges written the same way).
std::string chargeText(ChargeCount count);

// Paid to date less what is due; with an offset beyond the week nothing is due yet, so this is
// the paid-to-date amount itself.
Cents plusMinus(Cents paidToDate, Cents due);
// What is left to pay off the season: the fee for every week of the season the bowler bowls
// (all of them less the offset) less what has been paid.
Cents seasonPayoff(Cents weeklyFee, int weeksInSeason, int payOffset, Cents paidToDate);

// A team's share of the sponsor fees on the charges report: the total rounded to whole dollars,
// divided among the teams, the whole dollars of that.
Cents sponsorShare(Cents sponsorFeeTotal, int numTeams);

// Names of the payments page: a bowler who pays is named and is no BLIND or VACANT placeholder;
// a row is hidden when it is empty or a placeholder (DUMMY included). Compared in capitals.
bool isChargedName(std::string_view displayName);
bool isHiddenPaymentName(std::string_view displayName);

// Where the sanction fee was paid (the person record's FeesPaidIn).
enum class FeesPaid { NotPaid = 0, ThisLeague = 1, OtherLeague = 2, LocalAssociation = 3 };
// The report text: "Not Paid", "Paid " and the date, "Paid Other", "Paid L " and the date.
std::string sanctionText(int feesPaidIn, std::string_view datePaid);

inline constexpr const char* NoDatePaid = "00-00-0000";
inline constexpr const char* CommentFileName = "Comment3.Txt";

// The league's finance settings, as the settings page edits them (amounts in cents).
struct PaymentSettings {
    Cents weeklyFee;
    int weeksInSeason = 0;
    Cents maleSanctionFee, femaleSanctionFee;
    Cents maleSanctionFeeOther, femaleSanctionFeeOther;
    Cents sponsorFeeTotal;
    bool trackFinances = false;
    bool hideChargeColumn = false;
    bool askSpecialFund = false;
    bool seasonPayoffColumn = false;
    bool noPaidToDate = false;

    static PaymentSettings fromConstants(const LeagueConstants& c);
    // Stores the settings; a field whose value is unchanged keeps its stored bytes.
    void toConstants(LeagueConstants& c) const;
    bool operator==(const PaymentSettings&) const = default;
};

// --- the working copy

// A row of the payments page: a roster position of the team, or a sub who bowled for it.
struct PaymentRow {
    bool sub = false;
    int team = 0;  // the team whose page shows the row
    int index = 0; // the position, or the sub's number
    bool operator==(const PaymentRow&) const = default;
};

struct PaymentTotals {
    Cents today, toDate, plusMinus, payoff;
};

inline constexpr const char* NoPaymentsBeforeWeekOne =
    "No payments can be made until after the scores have been entered for the first week";

class PaymentsBook {
public:
    // Opens the payments of the league's week: reads the person and team records and the comment,
    // and, when the league charges a fee and this week is not filled in yet, fills it in (every
    // paying bowler who still owes for the season pays this week's fee).
    explicit PaymentsBook(const League& league);

    // The settings page comes first while no weekly fee is set.
    bool startsOnSettings() const { return m_settings.weeklyFee == Cents(); }

    const LeagueConstants& constants() const { return m_work.constants; }
    const PaymentSettings& settings() const { return m_settings; }
    const WeekState& week() const { return m_work; }
    const fs::path& folder() const { return m_work.folder; }
    int weekNo() const { return m_work.WeekNo; }
    bool treasurerOnly() const { return m_work.constants.isTreasurerOnly(); }

    // --- the payments page, one team at a time
    int teamCount() const { return m_work.teamCount(); }
    std::string teamName(int team) const;
    // The team's roster positions, then the subs who bowled for it this week; at most 15.
    std::vector<PaymentRow> rows(int team) const;
    // Showing a team: its hidden rows (empty slots and placeholders) hold no payments.
    void showTeam(int team);

    std::string name(PaymentRow row) const;
    const BowlrRec& record(PaymentRow row) const;
    bool hidden(PaymentRow row) const;
    // Red: the bowler bowled no pins this week (not in a treasurer-only league).
    bool red(PaymentRow row) const;
    // Empty when the league hides the charge column.
    std::string chargeText(PaymentRow row) const;
    Cents due(PaymentRow row) const;
    Cents paidToday(PaymentRow row) const;
    Cents paidToDate(PaymentRow row) const;
    Cents plusMinus(PaymentRow row) const;
    Cents payoff(PaymentRow row) const;
    int payOffset(PaymentRow row) const;
    int feesPaidIn(PaymentRow row) const;
    std::string datePaid(PaymentRow row) const;

    // Typing today's payment moves paid to date by the difference. Refused (false, after saying
    // so) before week 1 has been posted.
    bool setPaidToday(PaymentRow row, Cents amount, Prompter& prompter);
    bool setPaidToDate(PaymentRow row, Cents amount, Prompter& prompter);
    void setPayOffset(PaymentRow row, int weeks);
    void setFeesPaidIn(PaymentRow row, int where);
    void setDatePaid(PaymentRow row, std::string_view date);

    PaymentTotals totals(int team) const;

    bool sponsorPaid(int team) const;
    void setSponsorPaid(int team, bool paid);

    // --- the 50/50 pot
    Cents potToday() const { return Cents::fromFloat(m_work.PotToday); }
    Cents potToDate() const { return Cents::fromFloat(m_work.PotToDate); }
    // Today's amount replaces the one typed before in the to-date amount.
    void setPotToday(Cents amount);
    bool potEntered() const { return m_potEntered; }
    // When the league always asks and no amount was entered yet: "Amount Collected Today".
    void askSpecialFund(Prompter& prompter);

    // --- the settings page
    // Leaving a box of the settings page stores the settings. While this week is not filled in,
    // a new fee fills it: as paid up to this week when nobody has paid anything yet; when
    // payments are recorded, only after asking (No fills in this week's fee alone).
    void leaveSettings(const PaymentSettings& settings, Prompter& prompter);
    // "Initialize everyone as being paid up to the current week", after its warning (default
    // No). True when it was done.
    bool initializeAllPaid(Prompter& prompter);

    const std::string& comment() const { return m_comment; }
    void setComment(std::string text) { m_comment = std::move(text); }

    // Exit: writes the changed person and team records, the constants and the comment, then
    // hands the week's payment figures to the league. An empty string on success; otherwise the
    // reason, and the records and the league are as they were.
    [[nodiscard]] std::string commit(League& league) const;

private:
    BowlerLine& line(PaymentRow row);
    const BowlerLine& line(PaymentRow row) const;
    BowlrRec& mutableRecord(PaymentRow row);
    int recNo(PaymentRow row) const;
    void fillWeek();
    void setAllPaid();
    bool paymentHistory() const;
    void refresh(PaymentRow row);
    void eachSlot(const std::function<void(PaymentRow)>& visit) const;

    League m_work;
    PaymentSettings m_settings;
    std::vector<BowlrRec> m_people, m_peopleAtOpen; // record n at n - 1
    std::vector<TeamRec> m_teams, m_teamsAtOpen;    // team t at t (0 unused)
    std::string m_comment, m_commentAtOpen;
    BowlrRec m_blank, m_scratch;
    bool m_potEntered = false;
};

// The comment kept with the payments window ("Comment3.Txt"): its lines joined by line breaks,
// without the last one. Empty when there is none.
std::string readPaymentComment(const fs::path& folder);

} // namespace tolvane
