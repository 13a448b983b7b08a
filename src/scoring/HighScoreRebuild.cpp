/*
 * Rebuilds a season's highs week by week. rebuildHighScores walks the week files through
 * SeasonWalk, and for each week from the chosen file on, rebuildWeek first seeds the week's highs,
 * milestone counters and high-score table from a SeasonSoFar carried across the callbacks. It then
 * folds the week's games in and copies the results back into that state for the next week. Skipped
 * files add nothing to the carried state, so it starts empty at the first rebuilt week.
 * HighsUpdateForm holds the window's text and check-box settings and, on confirm, turns them into
 * a copy of the constants and a HighsRebuild.
 */
#include "scoring/HighScoreRebuild.h"

#include <algorithm>
#include <array>

#include "scoring/ByRecord.h"
#include "scoring/HighScores.h"
#include "scoring/Posting.h"
#include "store/Numbers.h"

namespace tolvane {

namespace {

// Texts of precedence rules 1..10 in order; precedenceRuleText reads entry rule - 1, so rule 2 is
// the second string.
constexpr std::string_view PrecedenceRules[] = {
    "One award in each category",           "HSeries HGame SSeries SGame",
    "SSeries SGame HSeries HGame",          "HGame HSeries SGame SSeries",
    "SGame SSeries HGame HSeries",          "No precedence win all awards",
    "SGame and SSeries No Handicap Scores", "HGame and HSeries No Scratch Scores",
    "HSeries SSeries and HGame SGame",      "SSeries HSeries and SGame HGame",
};

// The record number a line keeps in its first element, truncated toward zero; it is the key of
// every SeasonSoFar map.
int rec(const std::array<float, LineElements>& line) {
    return static_cast<int>(line[0]);
}

// Visits every position of every team, team by team, then every sub, all 1-based, passing each
// line by reference so f may change it.
template <class F> void forEachPerson(WeekState& week, F f) {
    for (int t = 1; t <= week.teamCount(); ++t)
        for (int p = 1; p <= week.positionCount(); ++p)
            f(week.Bowlers(p, t));
    for (int s = 1; s <= week.subCount(); ++s)
        f(week.Subs[s]);
}

// What the rebuilt weeks carry from one to the next, by record number: the season highs of
// teams and people and the people's milestone counters.
struct SeasonSoFar {
    // Four highs per record, copied to and from the four elements from HiGameScr on; teams and
    // people have separate maps, so a team and a bowler with the same record number share nothing.
    ByRecord<std::array<float, 4>> teamHighs, personHighs;
    // Six counters per record, matching the six elements from Count1; read and written only when
    // milestones are recounted.
    ByRecord<std::array<float, 6>> counts;
    HighTable table;
};

// Every bowler of a team who bowled this week takes the team's won and lost: the current ones
// while they are ahead of the season's, else the season's.
void bowlerWinsFromTeam(WeekState& week, int games) {
    for (int t = 1; t <= week.teamCount(); ++t) {
        const TeamLine& team = week.Teams[t];
        // Only a strictly higher current count wins: with WonCur 5 and WonYear 5 the season's
        // WonYear and LostYear are taken.
        const bool current = team[TeamLine::WonCur] > team[TeamLine::WonYear];
        const float won = team[current ? TeamLine::WonCur : TeamLine::WonYear];
        const float lost = team[current ? TeamLine::LostCur : TeamLine::LostYear];
        for (int p = 1; p <= week.positionCount(); ++p) {
            BowlerLine& l = week.Bowlers(p, t);
            float sum = 0;
            for (int g = 0; g < games; ++g)
                sum += l[BowlerLine::Game1 + g];
            // A bowler whose first `games` games add to 0 or less did not bowl this week and keeps
            // their own won and lost.
            if (sum <= 0) continue;
            l[BowlerLine::GamesWon] = won;
            l[BowlerLine::GamesLost] = lost;
        }
    }
}

// Order matters: the week is reset to the season so far, then its games are folded in, and only
// then are the results stored back into season; storing first would keep this week's scores from
// every later week.
void rebuildWeek(League& week, const HighsRebuild& r, SeasonSoFar& season) {
    const LeagueConstants& c = week.constants;
    // Limits GamesPerSession to 1..6, so 0 sums one game and 9 sums six.
    const int games = std::clamp<int>(c.GamesPerSession(), 1, 6);
    // A threshold is written only when the window changed it; otherwise each week keeps the one it
    // holds.
    if (r.teamHcpHighAfter) week.TeamHcpHighAfter = *r.teamHcpHighAfter;
    if (r.bowlerHcpHighAfter) week.BowlerHcpHighAfter = *r.bowlerHcpHighAfter;

    // The week's own highs are replaced by the season's so far; its games raise them.
    for (int t = 1; t <= week.teamCount(); ++t) {
        TeamLine& l = week.Teams[t];
        const std::array<float, 4> highs = season.teamHighs.get(rec(l));
        for (int i = 0; i < 4; ++i)
            l[TeamLine::HiGameScr + i] = highs[static_cast<std::size_t>(i)];
    }
    forEachPerson(week, [&](BowlerLine& l) {
        const std::array<float, 4> highs = season.personHighs.get(rec(l));
        for (int i = 0; i < 4; ++i)
            l[BowlerLine::HiGameScr + i] = highs[static_cast<std::size_t>(i)];
        // Without recounting, the week's own counters stay as stored.
        if (!r.recountMilestones) return;
        const std::array<float, 6> counted = season.counts.get(rec(l));
        for (int i = 0; i < 6; ++i)
            l[BowlerLine::Count1 + i] = counted[static_cast<std::size_t>(i)];
    });

    // The list starts as the last rebuilt week's, or empty with ZeroHighsWeekly, so that week
    // ranks only its own scores.
    week.HighTable = season.table;
    if (c.ZeroHighsWeekly() == 1) week.HighTable.clear();
    // Wins are copied only when there is no match point system, whatever was asked.
    if (r.bowlerWinsFromTeams && c.MatchPointSystem() == 0) bowlerWinsFromTeam(week, games);
    postSeasonHighs(week);
    // UpdateHighTable must come before OrderHighTable: it makes every hidden entry visible again
    // and adds the week's scores, which the ordering then hides by precedence.
    UpdateHighTable(week, c);
    OrderHighTable(week, c);
    if (r.recountMilestones) countMilestones(week);

    for (int t = 1; t <= week.teamCount(); ++t) {
        const TeamLine& l = week.Teams[t];
        auto& highs = season.teamHighs[rec(l)];
        for (int i = 0; i < 4; ++i)
            highs[static_cast<std::size_t>(i)] = l[TeamLine::HiGameScr + i];
    }
    forEachPerson(week, [&](BowlerLine& l) {
        // Lines whose record number is below 1 are not stored, so they never seed a later week.
        if (rec(l) < 1) return;
        auto& highs = season.personHighs[rec(l)];
        for (int i = 0; i < 4; ++i)
            highs[static_cast<std::size_t>(i)] = l[BowlerLine::HiGameScr + i];
        if (!r.recountMilestones) return;
        auto& counts = season.counts[rec(l)];
        for (int i = 0; i < 6; ++i)
            counts[static_cast<std::size_t>(i)] = l[BowlerLine::Count1 + i];
    });
    season.table = week.HighTable;

    // Raises LastBowlerRecNo to the number of team positions, capped at the int16 maximum: 10
    // teams of 4 with LastBowlerRecNo 30 gives 40, while 45 stays 45.
    const int slots = week.NumTeams * week.BowlersPerTeam;
    if (week.constants.LastBowlerRecNo() < slots)
        week.constants.setLastBowlerRecNo(static_cast<std::int16_t>(std::min(slots, 32767)));
}

} // namespace

std::string_view precedenceRuleText(int rule) {
    // Any rule outside 1..10, 0 included, gives an empty view instead of reading past the table.
    return rule >= 1 && rule <= 10 ? PrecedenceRules[rule - 1] : std::string_view();
}

// Returns the first match in list order: with week numbers 0, 1, 2, 3, week 2 gives index 2 and
// week 0 gives index 0, the season start, which rebuildHighScores passes over.
std::size_t firstFileOfWeek(const std::vector<std::string>& files, int week) {
    for (std::size_t i = 0; i < files.size(); ++i)
        if (weekNumberOf(files[i]) >= week) return i;
    return files.size();
}

WalkResult rebuildHighScores(const fs::path& leagueFolder, const LeagueConstants& constants,
                             const HighsRebuild& rebuild, const WalkOptions& options) {
    SeasonWalk walk(leagueFolder, constants, options);
    SeasonSoFar season;
    // season outlives each callback, so every rebuilt week starts from the weeks rebuilt before
    // it; the callback answers false for weeks left as they are and true for rebuilt ones.
    return walk.run([&](League& week, std::size_t i) {
        if (i < rebuild.from || weekNumberOf(walk.files()[i]) == 0) return false;
        rebuildWeek(week, rebuild, season);
        return true;
    });
}

HighsUpdateForm::HighsUpdateForm(const LeagueConstants& constants, int teamHcpHighAfter,
                                 int bowlerHcpHighAfter)
    : m_opened(constants), m_teamHcpHighAfter(teamHcpHighAfter),
      m_bowlerHcpHighAfter(bowlerHcpHighAfter), m_teamMethod4(constants.TeamHdcpMethod() == 4),
      m_noMatchPoints(constants.MatchPointSystem() == 0) {
    HighsSettings& s = m_settings;
    s.seriesGames = std::to_string(constants.HighSeriesGames());
    s.highsToPrint = std::to_string(constants.HighsToPrint());
    // Clamped so the lists always show a rule: a stored 0 shows as 1.
    s.teamPrecedence = std::clamp<int>(constants.TeamPrecedence(), 1, 10);
    s.bowlerPrecedence = std::clamp<int>(constants.BowlerPrecedence(), 1, 10);
    s.teamHcpHighAfter = std::to_string(teamHcpHighAfter);
    s.bowlerHcpHighAfter = std::to_string(bowlerHcpHighAfter);
    s.zeroWeekly = constants.ZeroHighsWeekly() == 1;
    s.skipTeamHdcpIfZero = m_teamMethod4 && constants.SkipTeamHdcpHighIfZero() == 1;
    s.includeSubs = constants.HighsIncludeSubs() == 1;
}

HighsUpdateForm::Confirmed HighsUpdateForm::confirm(Prompter& prompter,
                                                    const std::vector<std::string>& files) {
    HighsSettings& s = m_settings;
    // The result starts as a copy of the opened constants; only the highs settings set below
    // differ from them.
    Confirmed out{m_opened, {}, 0};
    LeagueConstants& c = out.constants;
    auto whole = [](const std::string& text) {
        return static_cast<int>(Fix(static_cast<float>(Val(text))));
    };

    int series = whole(s.seriesGames);
    if (series == 0) prompter.message(SeriesZeroMessage);
    // A series above GamesPerSession is lowered to it: 5 with 3 games becomes 3, while -2 becomes
    // 0 with no warning.
    series = std::clamp<int>(series, 0, std::max<int>(c.GamesPerSession(), 0));
    s.seriesGames = std::to_string(series);
    int highs = whole(s.highsToPrint);
    if (highs < 0 || highs > 12) {
        prompter.message(HighsCountMessage);
        highs = 3;
        s.highsToPrint = std::to_string(highs);
    }
    // The series is compared after clamping; the number of highs is not compared, though No
    // restores it too.
    const bool changed = s.teamPrecedence != m_opened.TeamPrecedence() ||
                         s.bowlerPrecedence != m_opened.BowlerPrecedence() ||
                         series != m_opened.HighSeriesGames();
    if (changed &&
        prompter.askYesNo("Keep Precedence", KeepPrecedenceQuestion, Answer::Yes) == Answer::No) {
        s.teamPrecedence = m_opened.TeamPrecedence();
        s.bowlerPrecedence = m_opened.BowlerPrecedence();
        series = m_opened.HighSeriesGames();
        highs = m_opened.HighsToPrint();
        s.seriesGames = std::to_string(series);
        s.highsToPrint = std::to_string(highs);
    }
    c.setHighSeriesGames(static_cast<std::int16_t>(series));
    c.setHighsToPrint(static_cast<std::int16_t>(highs));
    c.setTeamPrecedence(static_cast<std::int16_t>(s.teamPrecedence));
    c.setBowlerPrecedence(static_cast<std::int16_t>(s.bowlerPrecedence));
    c.setZeroHighsWeekly(s.zeroWeekly ? 1 : 0);
    c.setSkipTeamHdcpHighIfZero(m_teamMethod4 && s.skipTeamHdcpIfZero ? 1 : 0);
    c.setHighsIncludeSubs(s.includeSubs ? 1 : 0);

    // Negative start weeks become 0, which selects the first file whose week number is at least 0.
    out.startWeek = std::max(0, whole(s.startWeek));
    out.rebuild.from = firstFileOfWeek(files, out.startWeek);
    out.rebuild.recountMilestones = s.recount;
    out.rebuild.bowlerWinsFromTeams = m_noMatchPoints && s.winsFromTeams;
    const int team = std::max(0, whole(s.teamHcpHighAfter));
    const int bowler = std::max(0, whole(s.bowlerHcpHighAfter));
    // A threshold goes into the rebuild only when it differs from the one the window opened with,
    // after negatives are raised to 0.
    if (team != m_teamHcpHighAfter) out.rebuild.teamHcpHighAfter = team;
    if (bowler != m_bowlerHcpHighAfter) out.rebuild.bowlerHcpHighAfter = bowler;
    return out;
}

} // namespace tolvane
