/*
 * Builds the two newspaper reports and holds the settings and window rules behind the configured
 * one. NewsSettings moves between the league constants and the form. BuildNewsFiles turns a week's
 * team, bowler and sub lines into formatted entries that pass the thresholds and sorts them, and
 * PrintNewsReport lays those entries out under section headings with the caller's appended text
 * after them. The preset report instead takes first place from the standings and the scores from a
 * high-score table built from the week alone. NewsPaperForm keeps the seven box texts and three
 * checks and turns them back into settings when OK is pressed.
 */
#include "reports/NewsPaper.h"

#include <algorithm>
#include <tuple>

#include "print/LeagueHeading.h"
#include "print/ReportText.h"
#include "reports/RecapCommon.h"
#include "reports/TeamStandings.h"
#include "reports/WeeklyHighs.h"
#include "store/BowlrRec.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

// Each flag is on for any nonzero stored value; the team count and thresholds are taken as they
// are.
NewsSettings NewsSettings::fromConstants(const LeagueConstants& c) {
    NewsSettings s;
    s.teamHighs = c.NewsTeamHighs() != 0;
    s.maleHighs = c.NewsMaleHighs() != 0;
    s.femaleHighs = c.NewsFemaleHighs() != 0;
    s.teamScores = c.NewsTeamScores();
    s.teamGameMin = c.NewsTeamGameMin();
    s.teamSeriesMin = c.NewsTeamSeriesMin();
    s.maleGameMin = c.NewsMaleGameMin();
    s.maleSeriesMin = c.NewsMaleSeriesMin();
    s.femaleGameMin = c.NewsFemaleGameMin();
    s.femaleSeriesMin = c.NewsFemaleSeriesMin();
    return s;
}

void NewsSettings::store(LeagueConstants& c) const {
    // Values outside the 16-bit range are pinned to its ends before storing, so a typed 40000 is
    // kept as 32767 and -40000 as -32768.
    auto integer = [](int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); };
    c.setNewsTeamHighs(teamHighs ? 1 : 0);
    c.setNewsMaleHighs(maleHighs ? 1 : 0);
    c.setNewsFemaleHighs(femaleHighs ? 1 : 0);
    c.setNewsTeamScores(integer(teamScores));
    c.setNewsTeamGameMin(integer(teamGameMin));
    c.setNewsTeamSeriesMin(integer(teamSeriesMin));
    c.setNewsMaleGameMin(integer(maleGameMin));
    c.setNewsMaleSeriesMin(integer(maleSeriesMin));
    c.setNewsFemaleGameMin(integer(femaleGameMin));
    c.setNewsFemaleSeriesMin(integer(femaleSeriesMin));
}

namespace {

// The best game of the week of a team or person line (game elements 3..8 are the same in both).
float bestGame(const std::array<float, LineElements>& line, int games) {
    // Starts from game 1 and scans the rest of the session's games; with games of 1 the loop does
    // not run and game 1 is the result.
    float best = line[TeamLine::Game1];
    for (int g = 1; g < games; ++g)
        best = std::max(best, line[static_cast<std::size_t>(TeamLine::Game1 + g)]);
    return best;
}

// A news entry: the name in 30 characters, the game at 31 and the series at 36 (each right in 4)
// when they reach their thresholds.
struct NewsEntry {
    std::string line;
    float game = 0;   // the game shown, else 0
    float series = 0; // the series shown, else 0
    bool anyShown = false;
    int sex = 0;
};

// A figure below its threshold leaves four blanks in its column and 0 in the entry, so it neither
// prints nor counts in sorting. With a game minimum of 200 and a series minimum of 600, a 212 game
// and a 580 series give a line showing 212 and a blank series, with anyShown true. Names longer
// than 30 characters are cut.
NewsEntry newsEntry(const std::string& name, float game, float series, float gameMin,
                    float seriesMin) {
    NewsEntry e;
    e.line = leftJustify(name, 30).substr(0, 30);
    std::string gameText(4, ' '), seriesText(4, ' ');
    if (game >= gameMin) {
        e.game = game;
        e.anyShown = true;
        gameText = rightJustify(numberDigits(game), 4);
    }
    if (series >= seriesMin) {
        e.series = series;
        e.anyShown = true;
        seriesText = rightJustify(numberDigits(series), 4);
    }
    e.line += gameText + " " + seriesText + " ";
    return e;
}

// The exchange sort the lists have always been ordered by, best first: an entry found later
// that is at least as good takes the place.
template <typename Key> void exchangeSort(std::vector<NewsEntry>& entries, const Key& key) {
    // Every later entry whose key is greater or equal swaps into place i, so ties do not keep
    // their input order.
    for (std::size_t i = 0; i + 1 < entries.size(); ++i)
        for (std::size_t j = i + 1; j < entries.size(); ++j)
            if (key(entries[j]) >= key(entries[i])) std::swap(entries[i], entries[j]);
}

} // namespace

NewsLines BuildNewsFiles(const WeekState& week, const LeagueConstants& c, const SheetNames& names,
                         const NewsSettings& settings) {
    NewsLines out;
    // The session's game count, held to 1..6, bounds how many game columns bestGame reads.
    const int games = recapGamesPerSession(c);
    if (settings.teamHighs) {
        std::vector<NewsEntry> teams;
        // Teams are indexed from 1; a team whose game and series both miss the thresholds is
        // dropped here.
        for (int t = 1; t <= week.teamCount(); ++t) {
            const TeamLine& line = week.Teams[static_cast<std::size_t>(t)];
            NewsEntry e =
                newsEntry(names.teamName(lineInt(line[TeamLine::RecNo])), bestGame(line, games),
                          line[TeamLine::ScrSeries], static_cast<float>(settings.teamGameMin),
                          static_cast<float>(settings.teamSeriesMin));
            if (!e.anyShown) continue;
            teams.push_back(std::move(e));
        }
        // Teams are ranked by the series shown, so a team listed only for its game sorts with
        // series 0, below every team whose series reached the threshold.
        exchangeSort(teams, [](const NewsEntry& e) { return e.series; });
        for (const NewsEntry& e : teams)
            out.teams.push_back(e.line);
    }
    if (settings.maleHighs || settings.femaleHighs) {
        std::vector<NewsEntry> people;
        // Regulars and subs go through the same steps; a line with no name or a placeholder name
        // is skipped before any threshold is applied.
        auto add = [&](const BowlerLine& line) {
            const std::string name = names.bowlerName(lineInt(line[BowlerLine::RecNo]));
            if (name.empty() || isPlaceholderName(name)) return;
            const int sex = lineInt(line[BowlerLine::SexCode]);
            // An odd sex code takes the men's thresholds and any other code the women's; the code
            // itself is kept to choose the output list below.
            const bool male = sex % 2 != 0;
            NewsEntry e = newsEntry(
                name, bestGame(line, games), line[BowlerLine::ScrSeries],
                static_cast<float>(male ? settings.maleGameMin : settings.femaleGameMin),
                static_cast<float>(male ? settings.maleSeriesMin : settings.femaleSeriesMin));
            e.sex = sex;
            people.push_back(std::move(e));
        };
        for (int t = 1; t <= week.teamCount(); ++t)
            for (int p = 1; p <= week.positionCount(); ++p)
                add(week.Bowlers(p, t));
        for (int s = 1; s <= week.subCount(); ++s)
            add(week.Subs[static_cast<std::size_t>(s)]);
        // Best game first, then best series, compared as numbers.
        exchangeSort(people, [](const NewsEntry& e) { return std::tuple(e.game, e.series); });
        for (const NewsEntry& e : people) {
            // Entries with neither figure shown are dropped here; only codes 1 and 2 are listed,
            // so a line with any other code is not printed even though it was measured against
            // thresholds by parity.
            if (!(e.game > 0 || e.series > 0)) continue;
            if (e.sex == 1) out.men.push_back(e.line);
            if (e.sex == 2) out.women.push_back(e.line);
        }
    }
    return out;
}

std::string PrintNewsReport(const NewsLines& lines, const NewsSettings& settings,
                            std::string_view dateBowled, std::string_view appended) {
    // With no section asked for, the date line is not printed either and only the appended text
    // comes back, which is empty when nothing was appended.
    if (!settings.any()) return std::string(appended);
    LinePrinter out;
    out.line(dateBowled);
    // A team count of 0 hides the team section even with team highs on; otherwise at most that
    // many of the sorted team lines print.
    if (settings.teamHighs && settings.teamScores > 0) {
        out.tab(13).line("Team High Scores");
        out.separator(39);
        const std::size_t count =
            std::min(lines.teams.size(), static_cast<std::size_t>(settings.teamScores));
        for (std::size_t i = 0; i < count; ++i)
            out.line(lines.teams[i]);
    }
    auto section = [&](bool on, int column, std::string_view title,
                       const std::vector<std::string>& entries) {
        // A bowler section is skipped when it is off or when no one qualified; each opens with a
        // blank line to part it from what comes before.
        if (!on || entries.empty()) return;
        out.line();
        out.tab(column).line(title);
        out.separator(39);
        for (const std::string& e : entries)
            out.line(e);
    };
    section(settings.maleHighs, 10, "Male Bowler High Scores", lines.men);
    section(settings.femaleHighs, 12, "Female High Scores", lines.women);
    return out.text() + std::string(appended);
}

// The stored settings are read once, and the same copy both builds the lines and chooses the
// sections.
std::string configuredNewsReport(const WeekState& week, const LeagueConstants& c,
                                 const SheetNames& names, std::string_view appended) {
    const NewsSettings settings = NewsSettings::fromConstants(c);
    return PrintNewsReport(BuildNewsFiles(week, c, names, settings), settings, week.DateBowled,
                           appended);
}

namespace {

// Each group covers four consecutive categories starting at first, which the loop below pairs as
// scratch and handicap game, then scratch and handicap series.
struct HighGroup {
    int first; // the group's scratch game category
    std::string_view label;
};
constexpr HighGroup HighGroups[] = {
    {1, "Teams"}, {5, "Men"}, {9, "Women"}, {13, "Boys"}, {17, "Girls"}};

} // namespace

std::string PrintPresetNewsReport(const WeekState& week, const LeagueConstants& c,
                                  const SheetNames& names, std::string_view appended) {
    const TeamStandings standings = BuildTeamStandings(week, c, names);
    LinePrinter out;
    out.tab(32).line("News Paper Report");
    out.line();
    out.print("League Name:      " + TrimName(c.LeagueName()));
    out.tab(58).line("Date Bowled:" + headingDate(week.DateBowled, c.EuroDates() != 0));
    // First place is read from the first formatted standings line at characters 5..24; an empty
    // standings list or a line of five characters or fewer leaves the name blank.
    const std::string first = standings.lines.empty() ? std::string() : standings.lines.front();
    out.line("First Place Team: " + (first.size() > 5 ? first.substr(5, 20) : std::string()));
    out.line();
    out.tab(10).print("Scratch Game/Series").tab(34).print("Teams/Bowlers");
    out.tab(50).line("Handicap Game/Series");
    out.separator();

    // The week's own high scores, from a table of this week's games alone.
    const HighTable table = lastWeekHighTable(week, c);
    // A league without a positive rank count shows three ranks per category.
    const int ranks = highsRanks(c) > 0 ? highsRanks(c) : 3;
    auto shown = [&](int category, int rank) {
        const HighEntry& e = table.at(category, rank);
        // A zero or negative score counts as empty.
        return e.score > 0 ? e.score : 0;
    };
    auto name = [&](int category, int rank) {
        const int recNo = table.at(category, rank).recNo;
        // Categories 1 to 4 belong to the Teams group and take team names; higher ones take bowler
        // names.
        return category <= 4 ? names.teamName(recNo) : names.bowlerName(recNo);
    };
    for (const HighGroup& group : HighGroups) {
        bool any = false;
        // A group with no positive score in any of its four categories at any rank prints nothing,
        // not even its label.
        for (int k = 0; k < 4; ++k)
            for (int r = 1; r <= ranks; ++r)
                any = any || shown(group.first + k, r) > 0;
        if (!any) continue;
        out.tab(34).line(group.label);
        // Games, then series: scratch on the left, handicap on the right.
        for (int kind = 0; kind < 2; ++kind) {
            // For the Men group (first 5), games pair categories 5 and 6, and series pair 7 and 8.
            const int scratch = group.first + 2 * kind, handicap = scratch + 1;
            bool labelled = false;
            for (int r = 1; r <= ranks; ++r) {
                // A rank that is empty on both sides prints no line; the Game or Series label goes
                // only on the first line printed for its kind.
                if (shown(scratch, r) == 0 && shown(handicap, r) == 0) continue;
                if (shown(scratch, r) > 0) {
                    out.print(name(scratch, r).substr(0, 23));
                    out.tab(25).print(rightJustify(std::to_string(shown(scratch, r)), 4));
                }
                if (!labelled) out.tab(34).print(kind == 0 ? "Game" : "Series");
                labelled = true;
                if (shown(handicap, r) > 0) {
                    out.tab(50).print(name(handicap, r).substr(0, 24));
                    out.tab(76).print(rightJustify(std::to_string(shown(handicap, r)), 4));
                }
                out.endLine();
            }
        }
        out.line();
    }
    return out.text() + std::string(appended);
}

NewsPaperForm::NewsPaperForm(const LeagueConstants& c) {
    const NewsSettings s = NewsSettings::fromConstants(c);
    // The order of this array follows the Box enumeration, so box index b gets its own stored
    // value.
    const int values[BoxCount] = {s.teamGameMin,   s.teamSeriesMin, s.maleGameMin,
                                  s.maleSeriesMin, s.femaleGameMin, s.femaleSeriesMin,
                                  s.teamScores};
    for (int b = 0; b < BoxCount; ++b)
        m_text[b] = std::to_string(values[b]);
    m_checked = {s.teamHighs, s.maleHighs, s.femaleHighs};
}

void NewsPaperForm::leaveBox(int box) {
    // Only a box that is empty or blank after trimming becomes "0"; any other text is kept as
    // typed.
    if (TrimName(m_text[box]).empty()) m_text[box] = "0";
}

void NewsPaperForm::setChecked(int check, bool on) {
    m_checked[check] = on;
    if (check == TeamHighs) testTeam();
}

void NewsPaperForm::testTeam() {
    if (m_checked[TeamHighs]) {
        // A count already above zero stays as it is; any text that reads as 0 becomes 1.
        if (static_cast<int>(Val(m_text[TeamScores])) == 0) m_text[TeamScores] = "1";
    } else {
        m_text[TeamScores] = "0";
    }
}

bool NewsPaperForm::okEnabled() const {
    return m_checked[TeamHighs] || m_checked[MaleHighs] || m_checked[FemaleHighs];
}

// The series boxes and the team count play no part in where the focus goes.
bool NewsPaperForm::focusOnOk() const {
    return Val(m_text[TeamGameMin]) > 0 || Val(m_text[MaleGameMin]) > 0 ||
           Val(m_text[FemaleGameMin]) > 0;
}

NewsSettings NewsPaperForm::settings() const {
    auto value = [&](int box) {
        // Box text is read as a number and pinned to the 16-bit range, the same range that store
        // keeps.
        return static_cast<int>(std::clamp(Val(m_text[box]), -32768.0, 32767.0));
    };
    NewsSettings s;
    s.teamHighs = m_checked[TeamHighs];
    s.maleHighs = m_checked[MaleHighs];
    s.femaleHighs = m_checked[FemaleHighs];
    s.teamGameMin = value(TeamGameMin);
    s.teamSeriesMin = value(TeamSeriesMin);
    s.maleGameMin = value(MaleGameMin);
    s.maleSeriesMin = value(MaleSeriesMin);
    s.femaleGameMin = value(FemaleGameMin);
    s.femaleSeriesMin = value(FemaleSeriesMin);
    s.teamScores = value(TeamScores);
    return s;
}

} // namespace tolvane
