/*
 * Lets the secretary correct one team's or one person's figures in a single saved week and carry
 * the change through the later weeks of the season. readSeasonWeeks loads every week file, and
 * teamChoices and personChoices list who can be picked. A ScoreCorrection built from those weeks
 * holds one row per week with the picked line copied out. setText edits only the first row touched
 * and keeps a copy of it as it was, so later rows can show their running totals shifted by the
 * edit. commit then replays the edit on the week files through a SeasonWalk, from the edited week
 * to the end.
 */
#include "scoring/ScoreCorrection.h"

#include <algorithm>

#include "scoring/Averages.h"
#include "scoring/Handicap.h"
#include "session/WeekCycle.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "store/RecordFile.h"
#include "store/Text.h"

namespace tolvane {

namespace {

using T = TeamLine;
using B = BowlerLine;

using Line = std::array<float, LineElements>;

// The line of the team or person in a week, or nullptr when the week does not hold it.
Line* lineOf(WeekState& week, CorrectionKind kind, int recNo) {
    // Element 0 of every team, bowler and sub line holds its record number; the first matching
    // line is taken, so a record on two lines is found only on its first.
    auto is = [recNo](const Line& l) { return static_cast<int>(l[0]) == recNo; };
    switch (kind) {
    case CorrectionKind::Team:
        for (int t = 1; t <= week.teamCount(); ++t)
            if (is(week.Teams[t])) return &week.Teams[t];
        break;
    case CorrectionKind::Bowler:
        for (int t = 1; t <= week.teamCount(); ++t)
            for (int p = 1; p <= week.positionCount(); ++p)
                if (is(week.Bowlers(p, t))) return &week.Bowlers(p, t);
        break;
    case CorrectionKind::Sub:
        for (int s = 1; s <= week.subCount(); ++s)
            if (is(week.Subs[s])) return &week.Subs[s];
        break;
    }
    return nullptr;
}

const Line* lineOf(const WeekState& week, CorrectionKind kind, int recNo) {
    // The search itself modifies nothing, so the cast only reuses it for const weeks.
    return lineOf(const_cast<WeekState&>(week), kind, recNo); // reads only
}

// A person's line: lineOf found it among the bowler or sub lines.
BowlerLine& personLine(Line* line) {
    // Valid only for a line lineOf found among bowler or sub lines, never for a team line.
    return static_cast<BowlerLine&>(*line);
}

LineKind lineKind(CorrectionKind kind) {
    return kind == CorrectionKind::Sub ? LineKind::Sub : LineKind::Bowler;
}

void postHandicap(const LeagueConstants& c, BowlerLine& line, CorrectionKind kind) {
    if (kind == CorrectionKind::Sub)
        postSubHandicap(c, line);
    else
        postBowlerHandicap(c, line);
}

} // namespace

SeasonWeeks readSeasonWeeks(const fs::path& leagueFolder) {
    SeasonWeeks out;
    out.files = seasonWeekFiles(leagueFolder);
    out.weeks.reserve(out.files.size());
    for (const std::string& file : out.files) {
        WeekState week;
        // Any unreadable week aborts the whole read: the message is kept and the weeks are
        // emptied, while the file list stays.
        if (std::string why = readWeekInto(leagueFolder, file, week); !why.empty()) {
            out.message = why;
            out.weeks.clear();
            return out;
        }
        out.weeks.push_back(std::move(week));
    }
    return out;
}

std::vector<CorrectionChoice> teamChoices(const League& league) {
    std::vector<CorrectionChoice> out;
    // An unreadable team file gives no records, so every team then falls back to its "Team N"
    // name.
    std::vector<TeamRec> teams =
        RecordFile<TeamRec>(league.file(TeamFileName)).readAll().value_or(std::vector<TeamRec>{});
    for (int t = 1; t <= league.teamCount(); ++t) {
        const int recNo = static_cast<int>(league.Teams[t][T::RecNo]);
        // Record numbers are 1-based positions in the team file; a zero or out-of-range number, or
        // a blank name, gives "Team N" by line position, e.g. the third team line shows "Team 3".
        std::string name = recNo >= 1 && recNo <= static_cast<int>(teams.size())
                               ? TrimName(teams[static_cast<std::size_t>(recNo - 1)].TeamName())
                               : std::string();
        if (name.empty()) name = "Team " + std::to_string(t);
        out.push_back({name, CorrectionKind::Team, recNo});
    }
    return out;
}

// Bowlers without a readable name are left out, and so are subs marked hidden.
std::vector<CorrectionChoice> personChoices(const League& league, bool separateSubs) {
    std::vector<BowlrRec> people = RecordFile<BowlrRec>(league.file(BowlerFileName))
                                       .readAll()
                                       .value_or(std::vector<BowlrRec>{});
    const bool nicknames = league.constants.UseNicknames() == 1;
    auto nameOf = [&](float recValue) {
        const int recNo = static_cast<int>(recValue);
        if (recNo < 1 || recNo > static_cast<int>(people.size())) return std::string();
        return TrimName(
            displayNames(people[static_cast<std::size_t>(recNo - 1)], nicknames).BowlerName);
    };
    std::vector<CorrectionChoice> out;
    for (int t = 1; t <= league.teamCount(); ++t)
        for (int p = 1; p <= league.positionCount(); ++p) {
            const BowlerLine& l = league.Bowlers(p, t);
            const std::string name = nameOf(l[B::RecNo]);
            if (name.empty()) continue;
            // With separateSubs a bowler's text ends in a space and a sub's in "<S>", so one
            // person on a bowler line and a sub line gets two distinct entries; the space sorts
            // before "<", putting the bowler first.
            out.push_back({separateSubs ? name + " " : name, CorrectionKind::Bowler,
                           static_cast<int>(l[B::RecNo])});
        }
    for (int s = 1; s <= league.subCount(); ++s) {
        const BowlerLine& l = league.Subs[s];
        const std::string name = nameOf(l[B::RecNo]);
        if (name.empty() || l[B::Hidden] != 0) continue;
        out.push_back({separateSubs ? name + "<S>" : name, CorrectionKind::Sub,
                       static_cast<int>(l[B::RecNo])});
    }
    // The sort ignores case and is stable, so without separateSubs equal names keep bowlers ahead
    // of subs, in lineup order.
    std::stable_sort(out.begin(), out.end(),
                     [](const CorrectionChoice& a, const CorrectionChoice& b) {
                         return toUpper(a.text) < toUpper(b.text);
                     });
    return out;
}

std::string oneWeekAtATimeMessage(int week) {
    return "You may only modify one week at a time, and that is week " + std::to_string(week) +
           "\nUpdate this week and then return to update more if desired\n";
}

ScoreCorrection::ScoreCorrection(const SeasonWeeks& season, const LeagueConstants& constants,
                                 const CorrectionChoice& who)
    : m_constants(constants), m_who(who),
      m_games(std::clamp<int>(constants.GamesPerSession(), 1, 6)) {
    m_columns.push_back({"File", "Name"});
    // All six game columns always exist so column numbers stay fixed; the third value marks the
    // ones in use, e.g. with 3 games per session games 4 to 6 are marked off. The handicap-pins
    // and Peterson columns are marked by the league's constants the same way.
    for (int g = 1; g <= 6; ++g)
        m_columns.push_back({"Game", "   " + std::to_string(g), g <= m_games});
    m_columns.push_back({"Scratch", "Series"});
    if (isTeam()) {
        m_columns.push_back({"Total", "PinsS"});
        m_columns.push_back({"Total", "PinsH", constants.teamHdcpMethodRead() != 1});
        m_columns.push_back({"  Won", "Current"});
        m_columns.push_back({" Lost", "Current"});
        m_columns.push_back({"Won", "Year"});
        m_columns.push_back({"Lost", "Year"});
        m_columns.push_back({"Petersn.", "Points", constants.PetersonPoints() == 1});
        m_columns.push_back({"Games", "Bowled"});
    } else {
        m_columns.push_back({"Total", "PinsS"});
        m_columns.push_back({"Games", "Bowled"});
        m_columns.push_back({"Current", "Average"});
        m_columns.push_back({"Games", "Won"});
        m_columns.push_back({"Games", "Lost"});
        m_columns.push_back({"Book", "Average"});
        m_columns.push_back({"Calculate", "Average"});
    }
    for (std::size_t i = 0; i < season.weeks.size(); ++i) {
        Row row;
        row.file = toUpper(season.files[i]);
        // A week that does not hold the picked line gives a row with found false and a zero
        // series; text shows only its file name.
        if (const Line* line = lineOf(season.weeks[i], who.kind, who.recNo)) {
            row.found = true;
            row.line = *line;
            // The series sums only the session's games and counts negative entries as 0.
            for (int g = 0; g < m_games; ++g)
                row.series += std::max(0.0f, row.line[static_cast<std::size_t>(T::Game1 + g)]);
        }
        m_rows.push_back(row);
    }
}

int ScoreCorrection::elementOf(int column) const {
    // Game columns map onto the game elements by position, and the team game elements serve
    // persons too; the file and series columns have no element and give -1.
    if (column >= FirstGameCol && column < FirstGameCol + 6) return T::Game1 + column - 1;
    if (isTeam()) {
        static constexpr int team[] = {T::PinsScr, T::PinsHcp,  T::WonCur,      T::LostCur,
                                       T::WonYear, T::LostYear, T::PetersonPts, T::GamesBowled};
        return column >= PinsS && column <= TeamGames ? team[column - PinsS] : -1;
    }
    static constexpr int person[] = {B::TotalPins, B::Games,   B::CurAvg, B::GamesWon,
                                     B::GamesLost, B::BookAvg, B::AvgMode};
    return column >= Pins && column <= Calculate ? person[column - Pins] : -1;
}

// Running season totals, which a change in one week shifts by the same amount in every later week;
// a person's average is not among them because it is recomputed instead.
std::vector<int> ScoreCorrection::carriedElements() const {
    if (isTeam())
        return {T::PinsScr, T::PinsHcp,  T::WonCur,      T::LostCur,
                T::WonYear, T::LostYear, T::PetersonPts, T::GamesBowled};
    return {B::TotalPins, B::Games, B::GamesWon, B::GamesLost};
}

// Only rows after the edited one are carried, and only those holding the line.
bool ScoreCorrection::carried(int row) const {
    return m_edited >= 0 && row > m_edited && hasLine(row);
}

float ScoreCorrection::shownValue(int row, int column) const {
    const Row& r = m_rows[static_cast<std::size_t>(row)];
    if (column == SeriesCol) return r.series;
    const int e = elementOf(column);
    float v = r.line[static_cast<std::size_t>(e)];
    // The later weeks show what the correction will make of them.
    const std::vector<int> carriedOn = carriedElements();
    if (carried(row) && std::find(carriedOn.begin(), carriedOn.end(), e) != carriedOn.end())
        v += m_rows[static_cast<std::size_t>(m_edited)].line[static_cast<std::size_t>(e)] -
             m_before.line[static_cast<std::size_t>(e)];
    return v;
}

std::string ScoreCorrection::text(int row, int column) const {
    const Row& r = m_rows[static_cast<std::size_t>(row)];
    if (column == FileCol) return r.file;
    if (!r.found) return {};
    const float v = shownValue(row, column);
    // Won and lost points show one decimal; the Calculate column shows Keep for average mode 2 and
    // Calc for anything else.
    if (isTeam() && column >= WonCur && column <= LostYear) return formatNumber(v, "###.0");
    if (!isTeam() && column == Calculate) return v == 2 ? "Keep" : "Calc";
    return numberDigits(v);
}

std::optional<std::string> ScoreCorrection::refusal(int row, int column) const {
    // An empty message refuses silently: out of range, the file column, or a week without the
    // line. The Calculate column and rows other than the edited one are refused with a message to
    // show.
    if (row < 0 || row >= rowCount() || column <= FileCol ||
        column >= static_cast<int>(m_columns.size()) || !hasLine(row))
        return std::string();
    if (!isTeam() && column == Calculate) return std::string(NotEditableMessage);
    if (m_edited >= 0 && row != m_edited)
        return oneWeekAtATimeMessage(weekNumberOf(m_rows[static_cast<std::size_t>(m_edited)].file));
    return std::nullopt;
}

void ScoreCorrection::setText(int row, int column, std::string_view text) {
    if (refusal(row, column)) return;
    Row& r = m_rows[static_cast<std::size_t>(row)];
    // The first accepted edit fixes the one week that may be edited and keeps its row as it was,
    // which shownValue and commit use for the differences.
    if (m_edited < 0) {
        m_edited = row;
        m_before = r;
    }
    m_selected = row;
    const float value = static_cast<float>(Val(text));
    const int pinsElement = isTeam() ? int{T::PinsScr} : int{B::TotalPins};
    const int gamesElement = isTeam() ? int{T::GamesBowled} : int{B::Games};
    auto at = [&r](int e) -> float& { return r.line[static_cast<std::size_t>(e)]; };
    auto bowled = [&] {
        float n = 0;
        for (int g = 0; g < m_games; ++g)
            if (at(T::Game1 + g) > 0) n += 1;
        return n;
    };
    float seriesBefore = r.series;
    if (column >= FirstGameCol && column < FirstGameCol + 6) {
        const float gamesBefore = bowled();
        at(elementOf(column)) = value;
        r.series = 0;
        for (int g = 0; g < m_games; ++g)
            r.series += std::max(0.0f, at(T::Game1 + g));
        // Editing a game recomputes the series and moves the games-bowled count by the change in
        // games above zero: a game typed into an empty slot adds 1, clearing one takes 1 away.
        at(gamesElement) += bowled() - gamesBefore;
    } else if (column == SeriesCol) {
        r.series = value;
    } else {
        at(elementOf(column)) = value;
        // Any other column leaves the series as it is, so the pins below do not change.
        seriesBefore = r.series;
    }
    // The pins follow the series.
    const float change = r.series - seriesBefore;
    at(pinsElement) += change;
    if (isTeam()) at(T::PinsHcp) += change;
    // A person's average follows the pins and games, as posting computes it, unless it is kept
    // or was typed.
    if (!isTeam() && column != CurAvg) {
        BowlerLine figures;
        std::copy(r.line.begin(), r.line.end(), figures.begin());
        postAverageAndHandicap(m_constants, figures, lineKind(m_who.kind));
        if (r.line[B::AvgMode] != 2) at(B::CurAvg) = figures[B::CurAvg];
    }
}

// Without an edit, OK is still allowed for a person when the book average is to be zeroed and a
// row was selected.
bool ScoreCorrection::okEnabled() const {
    return m_edited >= 0 || (!isTeam() && m_zeroBook && m_selected >= 0);
}

WalkResult ScoreCorrection::commit(const fs::path& leagueFolder, const WalkOptions& options) const {
    const int from = m_edited >= 0 ? m_edited : m_selected;
    if (!okEnabled() || from < 0) return {};
    const Row& row = m_rows[static_cast<std::size_t>(from)];
    const std::string fromFile = row.file;
    // The differences are taken once, against the row as it was before the first edit, and added
    // to each later week.
    std::vector<std::pair<int, float>> diffs;
    if (m_edited >= 0)
        for (int e : carriedElements())
            diffs.emplace_back(e, row.line[static_cast<std::size_t>(e)] -
                                      m_before.line[static_cast<std::size_t>(e)]);

    SeasonWalk walk(leagueFolder, m_constants, options);
    bool reached = false;
    return walk.run([&](League& week, std::size_t i) {
        const bool corrected = equalsIgnoreCase(walk.files()[i], fromFile);
        reached = reached || corrected;
        // Weeks before the corrected one are not touched, and weeks without the line are passed
        // over.
        if (!reached) return false;
        Line* found = lineOf(week, m_who.kind, m_who.recNo);
        if (!found) return false;
        Line& line = *found;
        const LeagueConstants& c = week.constants;
        if (corrected) {
            // With only the book average to zero, the corrected week takes nothing else from the
            // row.
            if (m_edited < 0) { // only the book average from this row down
                personLine(found)[B::BookAvg] = 0;
                return true;
            }
            // All six games are copied, unused ones included, with the series and the row's own
            // figures; only a person's handicap is then computed from the average.
            for (int g = 0; g < 6; ++g)
                line[static_cast<std::size_t>(T::Game1 + g)] =
                    row.line[static_cast<std::size_t>(T::Game1 + g)];
            line[T::ScrSeries] = row.series;
            const std::vector<int> own =
                isTeam() ? carriedElements()
                         : std::vector<int>{B::TotalPins, B::Games,     B::CurAvg,
                                            B::GamesWon,  B::GamesLost, B::BookAvg};
            for (int e : own)
                line[static_cast<std::size_t>(e)] = row.line[static_cast<std::size_t>(e)];
            if (isTeam()) return true;
            BowlerLine& l = personLine(found);
            if (m_zeroBook) l[B::BookAvg] = 0;
            // The week's handicap goes with its average.
            postHandicap(c, l, m_who.kind);
            return true;
        }
        // Later weeks: each carried total moves by the correction's difference, e.g. +20 pins and
        // +1 game.
        for (const auto& [e, d] : diffs)
            line[static_cast<std::size_t>(e)] += d;
        if (isTeam()) return true;
        BowlerLine& l = personLine(found);
        if (m_zeroBook)
            l[B::BookAvg] = 0;
        else if (row.line[B::BookAvg] > 0 && m_edited >= 0)
            l[B::BookAvg] = Fix(row.line[B::BookAvg]);
        postAverageAndHandicap(c, l, lineKind(m_who.kind));
        // A kept average (mode 2) still within the league's entering-average games keeps the
        // edited week's average in later weeks, with the handicap redone from it.
        if (l[B::AvgMode] == 2 && l[B::Games] <= static_cast<float>(c.UseEnterAvgGames()) &&
            m_edited >= 0) {
            l[B::CurAvg] = row.line[B::CurAvg];
            postHandicap(c, l, m_who.kind);
        }
        return true;
    });
}

} // namespace tolvane
