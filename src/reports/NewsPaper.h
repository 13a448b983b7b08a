#pragma once
// The newspaper reports: the configured one (the week's team and bowler scores at or above the
// league's thresholds) and the preset one (league, date, first place and the week's own high
// scores). Both are plain text for the local paper. Another report may follow either one: the
// text given as `appended` is added after it unchanged (the earned-awards report joins them this
// way).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "reports/SheetNames.h"
#include "store/LeagueConstants.h"
#include "store/WeekState.h"

namespace tolvane {

inline constexpr std::string_view NewsPaperTitle = "News Paper Report";

// What the newspaper window sets, as the constants keep it.
struct NewsSettings {
    bool teamHighs = false, maleHighs = false, femaleHighs = false;
    int teamScores = 0; // how many team lines are printed
    int teamGameMin = 0, teamSeriesMin = 0;
    int maleGameMin = 0, maleSeriesMin = 0;
    int femaleGameMin = 0, femaleSeriesMin = 0;

    static NewsSettings fromConstants(const LeagueConstants& c);
    void store(LeagueConstants& c) const;
    bool any() const { return teamHighs || maleHighs || femaleHighs; }
};

// The news lines of the week, best first: teams by series (a 40-character line: name, the best
// game at 31 when it reaches the game threshold, the series at 36 when it reaches the series
// threshold); men and women by their best game and then their series, as numbers (the same line
// layout). A line without a figure is left out; juniors are not listed.
struct NewsLines {
    std::vector<std::string> teams, men, women;
};
NewsLines BuildNewsFiles(const WeekState& week, const LeagueConstants& c, const SheetNames& names,
                         const NewsSettings& settings);

// The configured report: the date, then the sections the settings ask for. Empty when no section
// is asked for.
std::string PrintNewsReport(const NewsLines& lines, const NewsSettings& settings,
                            std::string_view dateBowled, std::string_view appended = {});

// The configured report of a week with the league's stored settings.
std::string configuredNewsReport(const WeekState& week, const LeagueConstants& c,
                                 const SheetNames& names, std::string_view appended = {});

// The preset report: league, date and first place team from the standings, then the week's own
// high scores (a table built from the week's games alone; the league's high-score lists are not
// touched), scratch on the left and handicap on the right, for the teams and each class of
// bowler.
std::string PrintPresetNewsReport(const WeekState& week, const LeagueConstants& c,
                                  const SheetNames& names, std::string_view appended = {});

// The rules of the newspaper window: seven number boxes and three check boxes.
class NewsPaperForm {
public:
    enum Box {
        TeamGameMin,
        TeamSeriesMin,
        MaleGameMin,
        MaleSeriesMin,
        FemaleGameMin,
        FemaleSeriesMin,
        TeamScores,
        BoxCount
    };
    enum Check { TeamHighs, MaleHighs, FemaleHighs, CheckCount };

    explicit NewsPaperForm(const LeagueConstants& c);

    const std::string& text(int box) const { return m_text[box]; }
    void setText(int box, std::string text) { m_text[box] = std::move(text); }
    // Leaving a box: an empty box becomes "0".
    void leaveBox(int box);
    bool checked(int check) const { return m_checked[check]; }
    // Clicking a check box; the team box also runs the team-count rule.
    void setChecked(int check, bool on);
    // The team-count rule (also run on leaving the last series box): with team highs asked for,
    // a count of 0 becomes 1 (a count already typed stays); without them the count is 0.
    void testTeam();
    // OK is offered while at least one section is asked for.
    bool okEnabled() const;
    // The window opens with the focus on OK when a game threshold is already set.
    bool focusOnOk() const;
    // What OK stores.
    NewsSettings settings() const;

private:
    std::array<std::string, BoxCount> m_text;
    std::array<bool, CheckCount> m_checked{};
};

} // namespace tolvane
