#pragma once
// The rules of the standing sheet's configuration window ("Configure Standing Sheets"): its four
// lists of options, its sort options, number boxes and choices, and how one option pulls others
// along. The window works on a copy of the open league (StandingSheetConfig), rebuilds its preview
// from that copy after every change, and hands the settings to the league only on OK; Cancel
// drops the copy, so the constants file, the week file and the open league stay as they were.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/RichSheet.h"
#include "reports/SheetNames.h"
#include "scoring/HighScoreRebuild.h"
#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"

namespace tolvane {

// ---- The team tab: nine options and four sort options, bound by rules -------------------------

inline constexpr int TeamListItems = 9;
enum TeamItem {
    TwoColumnsItem = 0,
    ZeroCurrentItem = 1,
    SortOnCurrentItem = 2,
    ScratchPinsItem = 3,
    PointsOnlyItem = 4,
    NoPercentItem = 5,
    NoAveragesItem = 6,
    FreezeSeasonItem = 7,
    DoubleSpaceItem = 8,
};

struct TeamListOptions {
    std::array<bool, TeamListItems> items{};
    int sortOption = 0; // 0..3: StandingsSortKey 1..4 (a key of 0 is shown as option 0)
    bool operator==(const TeamListOptions&) const = default;
};
TeamListOptions teamListOptions(const LeagueConstants& c, const WeekState& week);
void storeTeamListOptions(const TeamListOptions& o, LeagueConstants& c, WeekState& week);

// A click on the list (an item toggled) or on a sort option (chosen).
struct TeamListClick {
    enum Kind { Item, Sort } kind = Item;
    int index = 0;
};
struct TeamListResult {
    TeamListOptions options;
    std::vector<std::string> messages; // each shown after a beep, in this order
};
// The click and then the rules: zeroing the current won/lost needs two columns and no
// percentage, and excludes sorting on current wins and the frozen season; a percentage, division
// or Peterson sort turns off two columns, zeroing, percentage removal and the frozen season.
TeamListResult applyTeamListClick(TeamListOptions before, TeamListClick click);

// ---- Zeroing the current won and lost ---------------------------------------------------------

// What zeroing replaced: the current won and lost of each team it changed, so that turning it
// off puts back exactly those columns and nothing else of the week.
struct ZeroedWonLost {
    struct Team {
        int team;
        float wonCur, lostCur;
    };
    std::vector<Team> teams;
};
// With no Peterson points and no bonus points, every team with games bowled gets the week's wins
// as its current won and the rest of the week's points as its current lost. Nothing (and no
// change) otherwise.
std::optional<ZeroedWonLost> zeroCurrentWonLost(WeekState& week, const LeagueConstants& c);
void restoreCurrentWonLost(WeekState& week, const ZeroedWonLost& zeroed);

// ---- The officers' teams ----------------------------------------------------------------------

// The team of the first roster bowler (teams in number order, then positions) whose first and last
// names both occur in `officerName`; 0 when none does. Bowlers without a first or a last name
// never match.
int findOfficerTeam(const fs::path& leagueFolder, const WeekState& week,
                    std::string_view officerName);
inline int FindSecretary(const League& league) {
    return findOfficerTeam(league.folder, league, league.constants.SecretaryName());
}
inline int FindTreasurer(const League& league) {
    return findOfficerTeam(league.folder, league, league.constants.TreasurerName());
}

// ---- The other lists, boxes and choices -------------------------------------------------------

enum class ConfigList { Highs, Bowlers, Subs };
std::vector<std::string_view> configListTexts(ConfigList list);
std::vector<std::string_view> teamListTexts();
std::vector<std::string_view> sortOptionTexts();
std::vector<std::string_view> precedenceTexts();
std::vector<std::string_view> lastColumnTexts();

enum class ConfigBox {
    SecretaryTeam,
    TreasurerTeam,
    ScheduleWeeks,
    TeamHcpAfter,
    BowlerHcpAfter,
    HighSeriesGames,
    HighsToPrint
};
struct BoxCheck {
    bool accepted = true;
    std::string message;   // shown after a beep when refused
    std::string valueText; // what the box shows afterwards
};

// The message the bowling-order rule asks with, and its default answer (turning bowling order
// on loses nothing, so Enter says Yes).
inline constexpr std::string_view BowlingOrderQuestion =
    "We must have the teams in the order they bowl to print the team handicaps.\r\n"
    "Place the teams in bowling order now?";

// Asked before the highs are rebuilt from the window: the rebuild writes files Cancel cannot take
// back, so Enter says No.
inline constexpr const char* RecomputeHighsTitle = "Recompute High Games";
inline constexpr const char* RecomputeHighsQuestion =
    "Recomputing the high games rewrites the week files with the settings shown here, and the "
    "settings are written too: Cancel cannot undo that afterwards. The files as they were are "
    "kept in a dated folder of the league folder.\r\nRecompute the high games now?";

enum class PreviewPart { WholeSheet, Highs, Bowlers, Subs };

// The window's working copy of the league and everything it changes.
class StandingSheetConfig {
public:
    // Copies the league; with officer lanes printed, an officer team of 0 is found from the
    // officer's name.
    explicit StandingSheetConfig(const League& open);

    const League& working() const { return m_work; }

    // Team tab.
    TeamListOptions teamList() const { return teamListOptions(m_work.constants, m_work); }
    std::vector<std::string> clickTeamList(TeamListClick click);

    // The highs, bowlers and subs lists.
    bool listItem(ConfigList list, int item) const;
    void setListItem(ConfigList list, int item, bool on);
    // After "Print team handicaps" or bowling order changed: whether to ask BowlingOrderQuestion.
    bool bowlingOrderNeeded() const;
    void turnOnBowlingOrder() { setListItem(ConfigList::Bowlers, 4, true); }

    // Check boxes and choices.
    bool printOfficerLanes() const { return m_work.constants.PrintOfficerLanes() != 0; }
    void setPrintOfficerLanes(bool on);
    bool colored() const { return m_work.constants.ColorStandings() != 0; }
    void setColored(bool on) { m_work.constants.setColorStandings(on ? 1 : 0); }
    bool highestOverrides() const { return m_work.constants.HighestOverridesPrecedence() != 0; }
    void setHighestOverrides(bool on) {
        m_work.constants.setHighestOverridesPrecedence(on ? 1 : 0);
    }
    bool totalEnteringAvgs() const { return m_work.constants.TotalEnteringAvgs() != 0; }
    void setTotalEnteringAvgs(bool on) { m_work.constants.setTotalEnteringAvgs(on ? 1 : 0); }
    // The choices as list positions (0-based).
    int teamPrecedence() const { return choice(m_work.constants.TeamPrecedence(), 10); }
    int bowlerPrecedence() const { return choice(m_work.constants.BowlerPrecedence(), 10); }
    int lastColumn() const { return choice(m_work.LastColumnKind, 16); }
    void setTeamPrecedence(int i) { m_work.constants.setTeamPrecedence(toInt16(i + 1)); }
    void setBowlerPrecedence(int i) { m_work.constants.setBowlerPrecedence(toInt16(i + 1)); }
    void setLastColumn(int i) { m_work.LastColumnKind = i + 1; }
    // The entering-averages total is offered only while the column shows entering averages.
    bool totalEnteringVisible() const { return lastColumn() == 10; }

    // Number boxes.
    std::string boxText(ConfigBox box) const;
    // Leaving a box with `text`: stores an accepted value; a refused one puts a value back.
    BoxCheck enterBox(ConfigBox box, std::string_view text);

    // The preview of the part of the sheet the tab shown belongs to.
    RichSheet preview(PreviewPart part) const;

    // After the season's highs were rebuilt and the open league `reloaded` from the rewritten
    // files (with the constants the rebuild wrote): the copy starts again from it, keeping the
    // week settings and zeroing changed here and not yet in the week file.
    void rebase(const League& reloaded, const HighsRebuild& rebuilt);

    // Whether the week's own settings (week file) differ from the open league's.
    bool weekChanged(const League& open) const;

    // OK: the constants written (told and kept unwritten on failure), the week's settings and
    // any zeroed won/lost given to the open league; when the league then has unsaved data the
    // save question is asked (Yes saves the week file). False when the constants could not be
    // written.
    bool commit(League& open, Session& session, Prompter& prompter) const;

private:
    static int choice(int stored, int count) {
        return stored >= 1 && stored <= count ? stored - 1 : 0;
    }
    static std::int16_t toInt16(int v) { return static_cast<std::int16_t>(v); }

    League m_work;
    SheetNames m_names;
    std::optional<ZeroedWonLost> m_zeroed;
};

} // namespace tolvane
