#pragma once
// "&Update High Scores": the season's high games and series, the high-score lists and, when
// asked, the milestone counters built again week by week from the games the week files hold,
// from a chosen week on. Weeks before it keep what they hold. Also the rules of its window: the
// settings it shows, what OK checks and the question about keeping changed settings.
#include <optional>
#include <string>
#include <vector>

#include "scoring/SeasonWalk.h"
#include "session/Prompter.h"

namespace tolvane {

// The precedence rule's text as the lists offer it, 1..10; empty outside.
std::string_view precedenceRuleText(int rule);

struct HighsRebuild {
    // The first week file rebuilt (an index into the season's files); the season start is
    // never rebuilt: it holds no games.
    std::size_t from = 0;
    bool recountMilestones = false;   // "Re count number of 175 200's"
    bool bowlerWinsFromTeams = false; // "Make bowlers wins same as teams"
    // Thresholds for handicap highs stored in every rebuilt week; nothing keeps each week's own.
    std::optional<int> teamHcpHighAfter;
    std::optional<int> bowlerHcpHighAfter;
};

// The first of `files` whose week number is at least `week` (files.size() when none is).
std::size_t firstFileOfWeek(const std::vector<std::string>& files, int week);

// Rebuilds the highs with the settings of `constants` (written with the weeks). Starting from an
// empty list, each week from `from` on: its highs and (when recounting) its counters are the
// season's so far, from the week's games alone and the weeks rebuilt before it; the high-score
// lists are those weeks' scores, folded in week by week (or the week's own with
// ZeroHighsWeekly); with bowlerWinsFromTeams every bowler who bowled takes the team's won and
// lost. LastBowlerRecNo is raised to at least NumTeams x BowlersPerTeam.
WalkResult rebuildHighScores(const fs::path& leagueFolder, const LeagueConstants& constants,
                             const HighsRebuild& rebuild, const WalkOptions& options);

// The window's settings, as boxes and check boxes show them.
struct HighsSettings {
    std::string startWeek = "0";
    std::string seriesGames;  // HighSeriesGames
    std::string highsToPrint; // HighsToPrint
    int teamPrecedence = 1;   // 1..10
    int bowlerPrecedence = 1; // 1..10
    std::string teamHcpHighAfter;
    std::string bowlerHcpHighAfter;
    bool zeroWeekly = false;
    bool skipTeamHdcpIfZero = false; // only for TeamHdcpMethod 4
    bool includeSubs = false;
    bool recount = false;
    bool winsFromTeams = false; // only without the match point system
};

class HighsUpdateForm {
public:
    HighsUpdateForm(const LeagueConstants& constants, int teamHcpHighAfter, int bowlerHcpHighAfter);

    const HighsSettings& settings() const { return m_settings; }
    HighsSettings& settings() { return m_settings; }
    bool skipTeamHdcpEnabled() const { return m_teamMethod4; }
    bool winsFromTeamsEnabled() const { return m_noMatchPoints; }

    // OK: the boxes checked and taken into a copy of the constants. A series of 0 games is said
    // (the series is then not tracked) and more than GamesPerSession taken as GamesPerSession; a
    // number of highs outside 0..12 is said and becomes 3. When the precedence rules or the
    // series games differ from what the window opened with, the user is asked whether to keep
    // them; No puts back those two rules, the series games and the number of highs before the
    // rebuild starts. The settings to rebuild with.
    struct Confirmed {
        LeagueConstants constants;
        HighsRebuild rebuild;
        int startWeek = 0;
    };
    Confirmed confirm(Prompter& prompter, const std::vector<std::string>& files);

private:
    LeagueConstants m_opened;
    HighsSettings m_settings;
    int m_teamHcpHighAfter, m_bowlerHcpHighAfter;
    bool m_teamMethod4, m_noMatchPoints;
};

inline constexpr const char* UpdateHighsText =
    "This will allow you to update the high games from week 1 and update each week thereafter "
    "saving each week and re calculating the high games and series for each week.";
inline constexpr const char* SeriesZeroMessage =
    "If you do, go back and set it to the 3 or the number of games bowled\n"
    "This is okay if you do not want to track the series\n"
    "Base high series on how many games has been set to 0\n";
inline constexpr const char* HighsCountMessage = "Please enter a number between 0 and 12";
inline constexpr const char* KeepPrecedenceQuestion = "Would you like to keep the new settings?";

} // namespace tolvane
