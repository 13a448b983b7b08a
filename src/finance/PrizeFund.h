#pragma once
// The prize fund: what each team, bowler and sub is paid at the season's end (games won and lost
// times an amount a game, place money and money for highs, less charges), broken down into the
// bills and coins to fetch from the bank. The denominations and the window's settings are kept in
// "Prize.Tvk"; the amounts typed for the payees are kept beside it in "PrizeAmounts.Tvk", so the
// breakdown and the labels can be printed again after the window has closed.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "finance/Cents.h"
#include "session/Prompter.h"
#include "store/League.h"

namespace tolvane {

inline constexpr const char* PrizeFileName = "Prize.Tvk";
inline constexpr const char* PrizeAmountsFileName = "PrizeAmounts.Tvk";
inline constexpr int DenominationCount = 16;

enum class PrizeCategory { Teams = 0, Bowlers = 1, Subs = 2 };
inline constexpr std::array<PrizeCategory, 3> PrizeCategories = {
    PrizeCategory::Teams, PrizeCategory::Bowlers, PrizeCategory::Subs};

// One payee's money line. Games won and lost are counts held in hundredths (half points).
struct PrizeLine {
    Cents wins, losses, perWin, perLoss, place, highs, charges;
    Cents remainder; // what the chosen denominations could not make up of the total

    // Games won and lost at their amounts, place money and highs money.
    Cents subTotal() const;
    Cents total() const { return subTotal() - charges; }
    bool operator==(const PrizeLine&) const = default;
};

// The seven entry boxes of a payee: 0 wins, 1 losses, 2 per win, 3 per loss, 4 place money,
// 5 highs money, 6 charges.
using PrizeBoxes = std::array<std::string, 7>;
// A box's text as the window shows it after leaving it: 0 and 1 "####.0", the others "####.00".
std::string formatPrizeBox(int box, std::string_view typed);
PrizeBoxes boxesOf(const PrizeLine& line);
PrizeLine lineOf(const PrizeBoxes& boxes);

struct Denomination {
    std::string name;
    std::string value; // as typed
    bool use = false;
    Cents amount() const { return Cents::parse(value); }
    bool operator==(const Denomination&) const = default;
};
using Denominations = std::array<Denomination, DenominationCount>;
// The bills from 100 down to 1, two spare bills, the coins from half dollars down to pennies and
// three spare coins; none of them in use.
Denominations defaultDenominations();

// The settings tab's nine boxes: 0..2 disable the team, bowler and sub prize money, 3..8 supply
// the team, bowler and sub wins and losses from the standings.
enum PrizeSetting : int {
    DisableTeams = 0,
    DisableBowlers,
    DisableSubs,
    SupplyTeamWins,
    SupplyTeamLosses,
    SupplyBowlerWins,
    SupplyBowlerLosses,
    SupplySubWins,
    SupplySubLosses,
};
using PrizeSettings = std::array<bool, 9>;

// "Prize.Tvk": 80 lines of one value each: the use boxes (1..16), 0 (17..20), the names (21..36),
// "Temp" (37..40), the values as typed (41..56), ".00" (57..60), the settings (61..69) and 0
// (70..80). Numbers have a blank before and after them.
struct PrizeFile {
    Denominations denominations = defaultDenominations();
    PrizeSettings settings{};
    std::string bytes() const;
    // Lines the text lacks keep the defaults.
    static PrizeFile parse(std::string_view text);
};
// The league's file, or the defaults when it is missing; `message` names a file that cannot be
// read.
PrizeFile ReadPrizeFile(const fs::path& folder, std::string* message = nullptr);
[[nodiscard]] std::string WritePrizeFile(const fs::path& folder, const PrizeFile& file);

// The amounts kept for the payees, by category and record number, for one season (named by the
// date of the lane schedule's first week): a new season starts them empty.
struct PrizeAmounts {
    std::string season;
    bool current = false; // team wins and losses from the current standings, not the season's
    struct Entry {
        PrizeCategory category = PrizeCategory::Teams;
        int recNo = 0;
        PrizeLine line;
    };
    std::vector<Entry> entries;
    std::string bytes() const;
    // Lines that are not entries are passed over; what they held is lost, never misread.
    static PrizeAmounts parse(std::string_view text);
};
// The season mark of the league: the date of its lane schedule's first week ("" without one).
std::string prizeSeason(const League& league);
PrizeAmounts ReadPrizeAmounts(const fs::path& folder, std::string* message = nullptr);
[[nodiscard]] std::string WritePrizeAmounts(const fs::path& folder, const PrizeAmounts& amounts);

// The breakdown of a category's totals into the denominations in use, taken from the highest value
// down: how many pieces of each, and what they could not cover.
struct Breakdown {
    std::array<std::int64_t, DenominationCount> count{};
    Cents uncovered;
};
// Every payee's remainder is set; a total below 0 takes no pieces and leaves nothing uncovered.
Breakdown breakDown(std::vector<PrizeLine>& lines, const Denominations& denominations);

// The prize fund of an open league: the payees of each category with their lines, the
// denominations and the settings, and what the window's entry boxes show.
class PrizeFund {
public:
    // Reads "Prize.Tvk" and the kept amounts (those of this season), then supplies the team wins
    // and losses and whatever else the settings supply.
    explicit PrizeFund(const League& league);

    int payeeCount(PrizeCategory c) const;
    // Teams by their stored name, bowlers and subs by their display name.
    std::string payeeName(PrizeCategory c, int payee) const;
    const PrizeLine& line(PrizeCategory c, int payee) const;
    const std::vector<PrizeLine>& lines(PrizeCategory c) const;

    Denominations& denominations() { return m_file.denominations; }
    const Denominations& denominations() const { return m_file.denominations; }
    const PrizeSettings& settings() const { return m_file.settings; }
    bool disabled(PrizeCategory c) const { return m_file.settings[static_cast<int>(c)]; }
    // Checking a settings box supplies what the checked supply boxes ask for.
    void setSetting(int index, bool on);
    bool current() const { return m_current; }
    // "Season" or "Current": the team wins and losses are supplied again.
    void setCurrent(bool current);
    // "Set Currency to default": the denominations go back to the defaults in place.
    void resetDenominations();
    // The denominations were edited: every category is broken down again.
    void denominationsChanged();

    // Wins or losses from the week's standings: team lines' season or current columns, the
    // bowlers' and subs' games won and lost.
    enum class Tally { Wins, Losses };
    void supplyTally(PrizeCategory c, Tally tally);
    void supplyTeamTallies();

    // --- entry, one payee of each category at a time
    int currentPayee(PrizeCategory c) const { return entry(c).current; }
    const PrizeBoxes& boxes(PrizeCategory c) const { return entry(c).boxes; }
    // A box is left: the boxes are formatted, the payee's line stored and the category broken
    // down again.
    void leaveBox(PrizeCategory c, int box, std::string_view typed);
    // Moving: the shown payee is stored first. Previous and Next show the payee's stored line,
    // except the amounts per game won and lost, which stay as they are on the screen; Copy
    // carries everything shown to the next payee. False (with a beep) when there is no payee to
    // move to; Next and Copy at the last payee return false and set `printReady`.
    bool previous(PrizeCategory c, Prompter& prompter);
    bool next(PrizeCategory c, Prompter& prompter);
    bool copyToNext(PrizeCategory c, Prompter& prompter);
    bool atFirst(PrizeCategory c) const { return entry(c).current == 0; }
    bool atLast(PrizeCategory c) const { return entry(c).atLast; }
    // The category's printouts are offered once its last payee has been passed.
    bool printReady(PrizeCategory c) const { return entry(c).printReady; }
    // "Begin Prize Fund Entry": the first payee of every category.
    void begin();

    const Breakdown& breakdown(PrizeCategory c) const { return entry(c).breakdown; }
    Cents grandTotal(PrizeCategory c) const;

    // What OK keeps: "Prize.Tvk" and the amounts file, each whole and atomically. An empty
    // string on success, else the reason.
    [[nodiscard]] std::string save(const fs::path& folder) const;
    const PrizeFile& file() const { return m_file; }
    PrizeAmounts amounts() const;

private:
    struct Payee {
        std::string name;
        int recNo = 0;
        int team = 0;  // teams and bowlers
        int index = 0; // a bowler's position, a sub's number
    };
    struct Entry {
        std::vector<Payee> payees;
        std::vector<PrizeLine> lines;
        int current = 0;
        bool atLast = false;
        bool printReady = false;
        PrizeBoxes boxes;
        Breakdown breakdown;
    };
    Entry& entry(PrizeCategory c) { return m_entries[static_cast<std::size_t>(c)]; }
    const Entry& entry(PrizeCategory c) const { return m_entries[static_cast<std::size_t>(c)]; }
    void store(PrizeCategory c);
    void show(PrizeCategory c, bool keepPerGame);
    void applySupply();

    WeekState m_week;
    PrizeFile m_file;
    std::string m_season;
    bool m_current = false;
    std::array<Entry, 3> m_entries;
};

} // namespace tolvane
