/*
 * Keeps a two-team score sheet as text cells, with one grid for the top side and one for the
 * bottom. Rows 1 to 9 hold bowlers, followed by the scratch, handicap, totals and sums rows.
 * loadSheetTeam reads a team's lineup from the league, and fill puts two such teams on the sides.
 * key and commit take keystrokes into the current cell, move the cursor, and recompute series,
 * team scratch, team handicaps and win marks. weekFigures and showMatchWins then hand the sheet to
 * the point calculations. m_locked stops the automatic team totals after the secretary types team
 * figures, until recalculateButton clears it; m_preview blocks input while showMatchWins has
 * changed the cells, and hideMatchWins restores them.
 */
#include "scoring/PairSheet.h"

#include <algorithm>
#include <cmath>

#include "scoring/Averages.h"
#include "scoring/BlindVacancy.h"
#include "scoring/Handicap.h"
#include "scoring/MatchPoints.h"
#include "scoring/TeamHandicap.h"
#include "scoring/WeekPoints.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"

namespace tolvane {

namespace {

// Both marks are exactly four characters long. toggleMarker, fill and bowlerSeries step over them
// four at a time, so they must stay that length.
constexpr const char* PacerMark = "<PA>";
constexpr const char* PreBowlMark = "<PB>";

bool startsWith(const std::string& s, std::string_view prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

float num(const std::string& text) {
    return static_cast<float>(Val(text));
}

// The two trailing spaces match the "0  " the constructor writes into every series cell.
std::string seriesText(float v) {
    return numberDigits(v) + "  ";
}

enum class Result { None, Top, Bottom, Tie };

// Both sides marked counts as a tie.
Result resultOf(std::pair<bool, bool> marks) {
    const auto [top, bottom] = marks;
    return top && bottom ? Result::Tie : top ? Result::Top : bottom ? Result::Bottom : Result::None;
}

} // namespace

// Lineup codes 1 to MaxPositions pick the team's own bowler at that position, and codes above 1000
// pick the sub at index code minus 1000. Any other code leaves the row's person empty, and fill
// then shows such a row as "Vacant Bowler".
SheetTeam loadSheetTeam(const League& league, int team, int rowsShown, bool lineupChanged) {
    SheetTeam t;
    t.team = team;
    t.lineupChanged = lineupChanged;
    const bool nicknames = league.constants.UseNicknames() == 1;
    if (team >= 1 && team < static_cast<int>(league.Teams.size())) {
        const int teamRec = static_cast<int>(league.Teams[team][TeamLine::RecNo]);
        t.name = GetTeamRec(league.folder, teamRec).TeamName();
    }
    // A team number of 0 is never the vacant team, whatever VacantTeamNo holds.
    t.vacantTeam = team > 0 && team == league.constants.VacantTeamNo();
    // The sheet has nine bowler rows, so at most nine are read.
    rowsShown = std::clamp(rowsShown, 0, 9);
    for (int r = 1; r <= rowsShown; ++r) {
        SheetPerson p;
        p.code = team >= 0 && team <= MaxTeams ? league.LineupFlags[r][team] : 0;
        const BowlerLine* line = nullptr;
        if (p.code >= 1 && p.code <= MaxPositions && team >= 1 && team <= MaxTeams)
            line = &league.Bowlers(p.code, team);
        else if (p.code > 1000 && p.code - 1000 < static_cast<int>(league.Subs.size()))
            line = &league.Subs[p.code - 1000];
        if (line) {
            p.recNo = static_cast<int>((*line)[BowlerLine::RecNo]);
            p.sex = static_cast<int>((*line)[BowlerLine::SexCode]);
            p.average = (*line)[BowlerLine::CurAvg];
            p.handicap = (*line)[BowlerLine::CurHcp];
            // A record number of 0 leaves the name empty.
            if (p.recNo > 0)
                p.name = displayNames(GetBowlerRec(league.folder, p.recNo), nicknames).BowlerName;
        }
        t.rows.push_back(std::move(p));
    }
    return t;
}

// Games per session are clamped to 1 through 6. The sheet counts as a handicap sheet only when the
// method is not 1 and the male and female bases add up to more than 0.
PairSheet::PairSheet(const LeagueConstants& constants, int bowlersBowling, Prompter& prompter)
    : m_c(constants), m_prompter(prompter), m_bowlersBowling(bowlersBowling) {
    m_games = std::clamp<int>(m_c.GamesPerSession(), 1, 6);
    m_method = m_c.teamHdcpMethodRead();
    m_hasHandicap = m_method != 1 && m_c.MaleHdcpBase() + m_c.FemaleHdcpBase() > 0;
    // A stored maximum of 0 means the usual 300; the constants are left as they are.
    m_maxGame = m_c.MaxGameScore() == 0 ? 300.0f : static_cast<float>(m_c.MaxGameScore());
    // Method 1 leagues decide wins on the scratch row; fill also switches to it for a vacant pair.
    m_totalRow = m_method == 1 ? ScratchRow : TotalsRow;
    for (Side& sd : m_sides) {
        sd.cells[0][AvgCol] = " Avg";
        sd.cells[0][HndCol] = "Hnd";
        for (int k = 0; k < 6; ++k)
            sd.cells[0][FirstGameCol + k] = " G" + std::to_string(k + 1);
        sd.cells[0][SeriesCol] = "  Total";
        sd.cells[ScratchRow][0] = " Scratch Scores";
        sd.cells[HandicapRow][0] = " Team Handicap";
        sd.cells[TotalsRow][0] = " Total";
        // Every figure cell of the bowler and team rows starts as "0" so that value always reads a
        // number.
        for (int r = 1; r <= TotalsRow; ++r) {
            for (int col = FirstGameCol; col < SeriesCol; ++col)
                sd.cells[r][col] = "0";
            sd.cells[r][SeriesCol] = "0  ";
        }
        sd.wonCaption.fill(" ");
    }
}

float PairSheet::value(int s, int row, int col) const {
    return num(m_sides[s].cells[row][col]);
}

void PairSheet::setValue(int s, int row, int col, float v) {
    m_sides[s].cells[row][col] = col == SeriesCol ? seriesText(v) : numberDigits(v);
}

bool PairSheet::isPacer(int s, int row) const {
    return m_sides[s].cells[row][0].find(PacerMark) != std::string::npos;
}

void PairSheet::fill(const SheetTeam& top, const SheetTeam& bottom) {
    const SheetTeam* teams[2] = {&top, &bottom};
    for (int s = 0; s < 2; ++s) {
        const SheetTeam& t = *teams[s];
        Side& sd = m_sides[s];
        sd.team = t.team;
        sd.vacantTeam = t.vacantTeam;
        // A vacant team's grid and a fixed side (the games already posted) take no typing.
        sd.enabled = !t.vacantTeam && !m_fixed[s];
        sd.cells[0][0] = " " + t.name;
        sd.rowsShown = std::clamp(static_cast<int>(t.rows.size()), 0, 9);
        for (int r = 1; r <= 9; ++r) {
            // For example, a lineup of 5 clears rows 6 to 9 along with their record numbers and
            // flags.
            if (r > sd.rowsShown) {
                // Rows beyond the lineup are hidden: nothing in them may count for the team.
                sd.cells[r][0].clear();
                sd.cells[r][AvgCol].clear();
                sd.cells[r][HndCol].clear();
                for (int col = FirstGameCol; col < SeriesCol; ++col)
                    sd.cells[r][col] = "0";
                sd.cells[r][SeriesCol] = "0  ";
                sd.recNo[r] = 0;
                sd.provisional[r] = false;
                sd.vacancyHandicapSet[r] = false;
                continue;
            }
            const SheetPerson& p = t.rows[r - 1];
            // samePerson compares the record number this row held before the refill.
            const bool samePerson = sd.recNo[r] == p.recNo;
            // When the lineup has not changed and the row already has a series, the average and
            // handicap in the cells are kept. Otherwise they are reset from the person's line,
            // which also drops any provisional or vacancy flags.
            const bool keep = !t.lineupChanged && value(s, r, SeriesCol) != 0;
            if (!keep) {
                setValue(s, r, AvgCol, Fix(p.average));
                setValue(s, r, HndCol, Fix(p.handicap));
                sd.provisional[r] = false;
                sd.vacancyHandicapSet[r] = false;
            }
            // The pacer and pre-bowl marks typed for a person stay with that person.
            std::string marks;
            // Only leading marks are carried over, read four characters at a time.
            if (samePerson) {
                const std::string& old = sd.cells[r][0];
                std::size_t i = 0;
                while (old.compare(i, 4, PacerMark) == 0 || old.compare(i, 4, PreBowlMark) == 0)
                    i += 4;
                marks = old.substr(0, i);
            }
            sd.cells[r][0] = marks + " " + (p.name.empty() ? std::string("Vacant Bowler") : p.name);
            sd.recNo[r] = p.recNo;
            sd.sex[r] = p.sex;
            sd.rowAvg[r] = p.average;
            sd.rowHcp[r] = p.handicap;
            // A vacancy person is recognised by its display name, and only on rows within the
            // bowlers bowling and not on the vacant team. For example, a vacancy score of 150 over
            // 3 games writes -150 in each game and 450 as the series; the negative signs mark the
            // games as vacancy.
            const bool vacancyMale = p.name == "Vacancy Male";
            const bool vacancyFemale = p.name == "Vacancy Female";
            if (r <= m_bowlersBowling && !t.vacantTeam && (vacancyMale || vacancyFemale)) {
                const VacancyValues v = vacancyRowValues(m_c, vacancyMale ? 1 : 2);
                const float score = std::fabs(v.score);
                setValue(s, r, AvgCol, score);
                if (v.handicap) setValue(s, r, HndCol, *v.handicap);
                for (int col = FirstGameCol; col < FirstGameCol + m_games; ++col)
                    setValue(s, r, col, -score);
                setValue(s, r, SeriesCol, static_cast<float>(m_games) * score);
            } else {
                // Any cell that reads as zero (for example an empty one) is written back as "0".
                for (int col = FirstGameCol; col < SeriesCol; ++col)
                    if (value(s, r, col) == 0) sd.cells[r][col] = "0";
            }
        }
    }
    // A vacant pair decides wins on scratch pins, as method 1 does.
    m_totalRow = (m_method == 1 || vacantPair()) ? ScratchRow : TotalsRow;
    // The vacant team's games are filled before autoCalculate so that the totals and win colours
    // include them.
    fillVacant();
    autoCalculate();
    m_onButtons = false;
    focusGrid(m_sides[Top].enabled ? Top : Bottom);
}

// When this side stops taking input, focus moves to the other side if that side can take it.
void PairSheet::setSideFixed(int s, bool fixed) {
    m_fixed[s] = fixed;
    m_sides[s].enabled = !m_sides[s].vacantTeam && !fixed;
    if (!m_sides[s].enabled && m_sides[1 - s].enabled) focusGrid(1 - s);
}

// The reason stays until the next key, move or commit clears it.
void PairSheet::refuse(std::string why) {
    m_prompter.beep();
    m_refusal = std::move(why);
}

// The cursor never lands on the sums row, the label column or the series column; those are
// computed. m_fresh makes the next digit replace the cell instead of appending to it.
void PairSheet::moveTo(int s, int row, int col) {
    m_refusal.clear();
    m_curSide = std::clamp(s, 0, 1);
    m_curRow = std::clamp(row, 1, SumsRow - 1);
    m_curCol = std::clamp(col, 1, SeriesCol - 1);
    m_fresh = true;
    m_typed = false;
    m_onButtons = false;
    totalAvgHndcp();
}

// A click on the team handicap row locks the automatic totals, just as typing there does in
// commit.
void PairSheet::press(int s, int row, int col) {
    moveTo(s, row, col);
    if (m_curRow == HandicapRow) m_locked = true;
}

// Focus always starts on the first bowler row and the first game.
void PairSheet::focusGrid(int s) {
    m_refusal.clear();
    m_curSide = s;
    m_curRow = 1;
    m_curCol = FirstGameCol;
    m_fresh = true;
    m_typed = false;
    m_onButtons = false;
    totalAvgHndcp();
}

// If the mark leads the name, it is removed. If the other mark leads and this one follows it, this
// one is removed from the second place. Otherwise the mark is put in front. For example, pressing
// A on "<PB><PA> Ann" gives "<PB> Ann", and pressing A on "<PB> Ann" gives "<PA><PB> Ann". The
// current cell is then reset to 0.
void PairSheet::toggleMarker(const char* mark, const char* other) {
    std::string& name = m_sides[m_curSide].cells[m_curRow][0];
    if (startsWith(name, mark)) {
        name.erase(0, 4);
    } else if (startsWith(name, other) && name.compare(4, 4, mark) == 0) {
        name.erase(4, 4);
    } else {
        name.insert(0, mark);
    }
    m_sides[m_curSide].cells[m_curRow][m_curCol] = "0";
    m_fresh = true;
}

PairSheet::Action PairSheet::key(char ch) {
    // Typing is ignored while the preview shows handicapped games or while focus is on the
    // buttons.
    if (m_preview || m_onButtons) return Action::None;
    m_refusal.clear();
    Side& sd = m_sides[m_curSide];
    std::string& text = sd.cells[m_curRow][m_curCol];
    const bool bowlerRow = m_curRow >= 1 && m_curRow <= 9;
    const bool handicapRow = m_curRow == HandicapRow;
    switch (ch) {
    case '!':
        return Action::Back;
    case '"':
        return Action::Next;
    case '\r':
    case '\n':
        return commit();
    // Escape recomputes the sheet, which has no effect while the totals are locked.
    case 27:
        autoCalculate();
        return Action::None;
    case 8:
        if (!text.empty()) text.pop_back();
        m_fresh = false;
        m_typed = true;
        return Action::None;
    case 'B':
    case 'b': {
        if (!bowlerRow) return Action::None;
        const float avg = value(m_curSide, m_curRow, AvgCol);
        // A blind score is worked out from the bowler's average, so a row with no average cannot
        // get one this way.
        if (avg == 0) {
            m_prompter.beep();
            m_prompter.message(
                "Pressing 'B' for Blind scores may only be entered if the bowler has an "
                "established average.         Manually enter the blind score now as a negative "
                "number, ie       -153");
            return Action::None;
        }
        text = numberDigits(-blindScore(m_c, avg, sd.sex[m_curRow]));
        m_typed = true;
        return commit();
    }
    case 'V':
    case 'v': {
        if (!bowlerRow) return Action::None;
        const VacancyValues v = vacancyKeyValues(m_c, sd.sex[m_curRow]);
        // vacancyHandicapSet stops entryRules from overwriting the vacancy handicap with one
        // worked out from the row's games.
        if (v.handicap) {
            setValue(m_curSide, m_curRow, HndCol, *v.handicap);
            sd.vacancyHandicapSet[m_curRow] = true;
        }
        if (v.average) setValue(m_curSide, m_curRow, AvgCol, *v.average);
        text = numberDigits(-std::fabs(v.score));
        m_typed = true;
        return commit();
    }
    case 'A':
    case 'a':
        if (bowlerRow) toggleMarker(PacerMark, PreBowlMark);
        return Action::None;
    case 'P':
    case 'p':
        if (bowlerRow) toggleMarker(PreBowlMark, PacerMark);
        return Action::None;
    case '=':
        if (handicapRow) return Action::None;
        // Each press writes the counter and then increases it, so the rows get ascending scores.
        text = std::to_string(testScore++);
        m_typed = true;
        return commit();
    case '[':
        text = "120";
        m_typed = true;
        return commit();
    case '`': {
        if (handicapRow) return Action::None;
        // A random score from 85 to 200, both ends included.
        std::uniform_int_distribution<int> d(85, 200);
        text = std::to_string(d(m_random));
        m_typed = true;
        return commit();
    }
    default:
        break;
    }
    const bool digit = ch >= '0' && ch <= '9';
    // Only digits and a leading minus sign change the cell.
    if (!digit && ch != '-') return Action::None;
    const bool wasFresh = m_fresh;
    // The first keystroke on a fresh cell replaces whatever the cell showed.
    if (wasFresh) text.clear();
    // A minus sign only leads a number.
    if (ch == '-' && !text.empty()) {
        refuse("A minus sign (a blind or vacancy score) can only begin a score.");
        return Action::None;
    }
    text.push_back(ch);
    m_fresh = false;
    m_typed = true;
    const bool turbo = m_c.TurboKey() != 0;
    // A 0 typed on a fresh cell leaves the cell fresh. With the turbo key it commits at once, so a
    // zero game moves on; without it, the next digit replaces the 0.
    if (ch == '0' && wasFresh) {
        m_fresh = true;
        if (turbo) return commit();
        return Action::None;
    }
    // With turbo on and a maximum game of 300, a score commits once it passes 30. So 45 commits
    // after two keys and 150 after three, but 25 needs Enter.
    if (turbo && !handicapRow && std::fabs(num(text)) > m_maxGame / 10) return commit();
    return Action::None;
}

PairSheet::Action PairSheet::commit() {
    if (m_onButtons || m_preview) return Action::None;
    m_refusal.clear();
    const int s = m_curSide, row = m_curRow, col = m_curCol;
    const bool typed = m_typed;
    m_typed = false;
    Side& sd = m_sides[s];
    std::string& text = sd.cells[row][col];
    // An empty cell, or a lone minus outside the handicap row, commits as 0.
    if (text.empty()) text = "0";
    if (row != HandicapRow && text == "-") text = "0";
    // A bowler's game bigger than the league allows is refused, whatever its sign. A team's game
    // typed by hand is not one bowler's game and is not held to it.
    if (row >= 1 && row <= 9 && col >= FirstGameCol && col < SeriesCol) {
        if (std::fabs(num(text)) > m_maxGame) {
            refuse(text + " is more than the highest game of " + numberDigits(m_maxGame) + ".");
            text = "0";
            m_fresh = true;
            return Action::None;
        }
    }
    m_fresh = true;
    // Figures typed into the team rows are the secretary's own: the automatic totals leave them
    // alone until "&Recalculate". Walking through the rows with Enter or the arrows locks nothing.
    if (typed && (row == ScratchRow || row == HandicapRow)) m_locked = true;
    // The handicap row's totals are worked out here at once, because the automatic totals may be
    // locked.
    if (row == HandicapRow) {
        setValue(s, TotalsRow, col, value(s, ScratchRow, col) + value(s, HandicapRow, col));
        float hcp = 0, total = 0;
        for (int c = FirstGameCol; c < FirstGameCol + m_games; ++c) {
            hcp += value(s, HandicapRow, c);
            total += value(s, TotalsRow, c);
        }
        setValue(s, HandicapRow, SeriesCol, hcp);
        setValue(s, TotalsRow, SeriesCol, total);
    }
    // Until the cursor reaches column m_games + 2, a commit just moves one column right and
    // refreshes the team scratch.
    if (col < m_games + 2) {
        m_curCol = col + 1;
        teamScratch(s);
        totalAvgHndcp();
        return Action::None;
    }
    // Finishing the handicap row sets the win marks. Focus then goes to the bottom grid, or to the
    // buttons if this is the bottom side or the bottom side cannot take input.
    if (row == HandicapRow) {
        setupColorWins();
        if (s == Bottom || !m_sides[Bottom].enabled) {
            m_onButtons = true;
            return Action::FocusButtons;
        }
        focusGrid(Bottom);
        return Action::None;
    }
    Action action = Action::None;
    // Finishing a bowler row works out its series, asks about triplicate blinds, sets a
    // provisional average and refills the vacant team from the new averages. The cursor then moves
    // to the next shown row.
    if (row >= 1 && row <= 9) {
        bowlerSeries(s, row, true);
        entryRules(s, row);
        fillVacant();
        if (row < sd.rowsShown) {
            m_curRow = row + 1;
            m_curCol = FirstGameCol;
        } else if (s == Top) {
            // With a vacant pair the sheet is recomputed as soon as the top team is done.
            if (vacantPair()) autoCalculate();
            if (m_sides[Bottom].enabled) {
                focusGrid(Bottom);
            } else {
                m_onButtons = true;
                action = Action::FocusButtons;
            }
        } else {
            // The last bowler row of the bottom side recomputes the whole sheet before focus goes
            // to the buttons.
            autoCalculate();
            m_onButtons = true;
            action = Action::FocusButtons;
        }
    }
    teamScratch(s);
    totalAvgHndcp();
    return action;
}

// Sums the absolute games of every row that is not a pacer, so blind and vacancy scores count as
// pins: -150 and 180 make 330. Every game column is summed, but only the session's games go into
// the series. Nothing changes while the totals are locked.
void PairSheet::teamScratch(int s) {
    if (m_locked) return;
    float series = 0;
    for (int col = FirstGameCol; col < SeriesCol; ++col) {
        float sum = 0;
        for (int r = 1; r <= 9; ++r)
            if (!isPacer(s, r)) sum += std::fabs(value(s, r, col));
        setValue(s, ScratchRow, col, sum);
        if (col < FirstGameCol + m_games) series += sum;
    }
    setValue(s, ScratchRow, SeriesCol, series);
}

// The series is the sum of the absolute values of the session's games.
void PairSheet::bowlerSeries(int s, int row, bool ask) {
    Side& sd = m_sides[s];
    float series = 0;
    for (int col = FirstGameCol; col < FirstGameCol + m_games; ++col)
        series += std::fabs(value(s, row, col));
    setValue(s, row, SeriesCol, series);
    // The blind question needs three games and is skipped when ask is false, as recalculate
    // passes.
    if (!ask || m_games < 3) return;
    const float g1 = value(s, row, 3), g2 = value(s, row, 4), g3 = value(s, row, 5);
    const float avg = value(s, row, AvgCol);
    // Three equal positive games that match the blind score for the row's average look like blinds
    // typed without a minus sign, so the user is asked about them.
    if (!(g1 > 0 && g1 == g2 && g2 == g3 && avg > 0)) return;
    const float blind = blindScore(m_c, avg, sd.sex[row]);
    if (g1 != blind) return;
    std::string name = sd.cells[row][0];
    // The marks and the leading space are stripped so that the question shows the bare name.
    while (startsWith(name, PacerMark) || startsWith(name, PreBowlMark))
        name.erase(0, 4);
    if (!name.empty() && name[0] == ' ') name.erase(0, 1);
    const std::string question = "Should " + name + "'s three games of " + numberDigits(g1) +
                                 " be blind scores, instead of a triplicate?";
    if (m_prompter.askYesNo("Blind Scores", question, Answer::No) != Answer::Yes) return;
    // Only after a yes are all the session's games made negative.
    for (int col = FirstGameCol; col < FirstGameCol + m_games; ++col)
        setValue(s, row, col, -std::fabs(value(s, row, col)));
    m_prompter.message(
        "All blind scores must be entered as a negative number, or bowlers will receive these "
        "scores.\nTo properly enter a blind score, press the letter B for their score and let us "
        "enter it for you.\nOr enter the score as a negative number, ie -150 for a 150 blind "
        "score.");
}

void PairSheet::entryRules(int s, int row) {
    Side& sd = m_sides[s];
    // Only a bowler without an established average: the average cell is 0, or it holds what
    // this rule put there on an earlier commit of the row.
    if (value(s, row, AvgCol) != 0 && !sd.provisional[row]) return;
    std::array<float, 6> games{};
    for (int g = 0; g < m_games; ++g)
        games[g] = value(s, row, FirstGameCol + g);
    const float series = value(s, row, SeriesCol);
    // entryAverage gets only the games the session holds, together with the series.
    const float avg = entryAverage(std::span<const float>(games.data(), m_games), series);
    // The handicap follows from that average by the posting rule, so a bowler who bowled fewer
    // games than the session holds is not handicapped on a lowered average.
    if (m_hasHandicap && !sd.vacancyHandicapSet[row])
        setValue(s, row, HndCol, series == 0 ? 0.0f : bowlerHandicap(m_c, avg, sd.sex[row]));
    setValue(s, row, AvgCol, avg);
    // The average is flagged provisional so that a later commit of the same row works it out again
    // from the changed games.
    sd.provisional[row] = avg != 0;
}

// When exactly one side is the vacant team, each of its rows gets a score from the average on the
// same row of the other side. When both sides are vacant, nothing is filled.
void PairSheet::fillVacant() {
    for (int v = 0; v < 2; ++v) {
        if (!m_sides[v].vacantTeam || m_sides[1 - v].vacantTeam) continue;
        const int o = 1 - v;
        for (int r = 1; r <= m_sides[v].rowsShown; ++r) {
            const VacantTeamScore score = vacantTeamScore(m_c, value(o, r, AvgCol));
            for (int col = FirstGameCol; col < FirstGameCol + m_games; ++col)
                setValue(v, r, col, score.game);
            setValue(v, r, SeriesCol, score.series);
            // A vacant team in the top grid bowls without an average or a handicap of its own.
            if (v == Top) {
                setValue(v, r, AvgCol, 0);
                setValue(v, r, HndCol, 0);
            }
        }
    }
}

// Does nothing while the totals are locked. Otherwise it refreshes the team scratch and every
// row's series (without the blind question), then works out the team handicap for the method.
void PairSheet::recalculate(int s) {
    if (m_locked) return;
    teamScratch(s);
    for (int r = 1; r <= 9; ++r)
        bowlerSeries(s, r, false);
    for (int col = FirstGameCol; col < SeriesCol; ++col) {
        float sum = 0;
        for (int r = 1; r <= 9; ++r) {
            // A row counts in a column only where it has a game, so an empty game adds no average
            // or handicap to that column's sum.
            if (isPacer(s, r) || value(s, r, col) == 0) continue;
            sum += value(s, r, m_method == 2 ? HndCol : AvgCol);
        }
        // Only methods 2 and above keep a sums row; method 2 adds handicaps and the others add
        // averages.
        if (m_method >= 2) setValue(s, SumsRow, col, sum);
    }
    const float scratchSeries = value(s, ScratchRow, SeriesCol);
    for (int col = FirstGameCol; col < FirstGameCol + m_games; ++col) {
        if (m_method == 2) {
            setValue(s, HandicapRow, col, teamHandicapMethod2(m_c, value(s, SumsRow, col)));
        } else if (m_method == 3) {
            // Method 3 leaves a handicap cell as it is when no handicap comes back.
            if (auto h = teamHandicapMethod3(m_c, value(s, SumsRow, col), scratchSeries))
                setValue(s, HandicapRow, col, *h);
        } else if (m_method == 4 && s == Bottom) {
            const auto [t, b] =
                teamHandicapMethod4(m_c, value(Top, SumsRow, col), value(Bottom, SumsRow, col));
            setValue(Top, HandicapRow, col, t);
            setValue(Bottom, HandicapRow, col, b);
        }
    }
    totalAvgHndcp();
}

void PairSheet::autoCalculate() {
    recalculate(Top);
    recalculate(Bottom);
    // The totals row is always scratch plus handicap, even while locked, so figures typed by hand
    // are added up too.
    for (int s = 0; s < 2; ++s) {
        float hcp = 0, total = 0;
        for (int col = FirstGameCol; col < FirstGameCol + m_games; ++col) {
            setValue(s, TotalsRow, col, value(s, ScratchRow, col) + value(s, HandicapRow, col));
            hcp += value(s, HandicapRow, col);
            total += value(s, TotalsRow, col);
        }
        setValue(s, HandicapRow, SeriesCol, hcp);
        setValue(s, TotalsRow, SeriesCol, total);
    }
    // The minimum team average raises a low average sum before the method-3 handicap is taken.
    if (m_method == 3 && m_c.MinTeamAvgPins() > 0 && !m_locked) {
        // The sum shown is that of the game under the cursor, or of the first game when the cursor
        // is elsewhere.
        const int col =
            m_curCol >= FirstGameCol && m_curCol < FirstGameCol + m_games ? m_curCol : FirstGameCol;
        for (int s = 0; s < 2; ++s) {
            TeamGames team;
            team.scratchSeries = value(s, ScratchRow, SeriesCol);
            for (int g = 0; g < 6; ++g) {
                team.sums[g] = value(s, SumsRow, FirstGameCol + g);
                team.handicaps[g] = value(s, HandicapRow, FirstGameCol + g);
            }
            float shown = value(s, SumsRow, col);
            // A side whose sums are not raised keeps its handicaps and totals.
            if (!applyMinimumTeamAverage(m_c, shown, team)) continue;
            float hcp = 0, total = 0;
            for (int g = 0; g < m_games; ++g) {
                const int c = FirstGameCol + g;
                setValue(s, SumsRow, c, team.sums[g]);
                setValue(s, HandicapRow, c, team.handicaps[g]);
                setValue(s, TotalsRow, c, value(s, ScratchRow, c) + team.handicaps[g]);
                hcp += team.handicaps[g];
                total += value(s, TotalsRow, c);
            }
            setValue(s, HandicapRow, SeriesCol, hcp);
            setValue(s, TotalsRow, SeriesCol, total);
        }
        totalAvgHndcp();
    }
    setupColorWins();
}

// Clears the lock set by typing or clicking in the team rows, then recomputes everything.
void PairSheet::recalculateButton() {
    m_locked = false;
    autoCalculate();
}

// Shows the current game's sum from the sums row in the total row's Hnd column (method 2) or Avg
// column (other methods from 2 up). It is refreshed whenever the cursor moves.
void PairSheet::totalAvgHndcp() {
    if (m_method < 2) return;
    if (m_curCol < FirstGameCol || m_curCol >= FirstGameCol + m_games) return;
    for (int s = 0; s < 2; ++s)
        m_sides[s].cells[m_totalRow][m_method == 2 ? HndCol : AvgCol] =
            m_sides[s].cells[SumsRow][m_curCol];
}

void PairSheet::clearWinColours(int row) {
    for (Side& sd : m_sides)
        for (int col = FirstGameCol; col < Cols; ++col)
            sd.colours[row][col] = CellColour::Default;
}

// Marks and colours one game (k 0..5) or the series (k 6) from a result on a row.
static void applyResult(std::array<PairSheet::Side, 2>& sides, int row, int col, int k, Result r,
                        bool mark) {
    auto& top = sides[0];
    auto& bottom = sides[1];
    // Both cells default to white with no marks. The winner is yellow with W against L, and a tie
    // colours both green and marks both as won. When mark is false only the colours change, so the
    // won marks and captions are kept.
    CellColour ct = CellColour::White, cb = CellColour::White;
    int wt = 0, wb = 0;
    const char* capT = " ";
    const char* capB = " ";
    switch (r) {
    case Result::Top:
        ct = CellColour::Yellow;
        wt = 1;
        capT = "W";
        capB = "L";
        break;
    case Result::Bottom:
        cb = CellColour::Yellow;
        wb = 1;
        capT = "L";
        capB = "W";
        break;
    case Result::Tie:
        ct = cb = CellColour::Green;
        wt = wb = 1;
        capT = capB = "T";
        break;
    case Result::None:
        break;
    }
    top.colours[row][col] = ct;
    bottom.colours[row][col] = cb;
    if (!mark) return;
    top.won[k] = wt;
    bottom.won[k] = wb;
    top.wonCaption[k] = capT;
    bottom.wonCaption[k] = capB;
}

void PairSheet::setupColorWins() {
    // A field-system league gets no win marks or colours from the sheet.
    if (m_c.FieldSystem() == 1) return;
    const float tSer = value(Top, ScratchRow, SeriesCol);
    const float bSer = value(Bottom, ScratchRow, SeriesCol);
    // Wins are decided only when both sides have pins.
    const bool both = tSer > 0 && bSer > 0;
    if (vacantPair()) {
        const int vacantSide = m_sides[Top].vacantTeam ? Top : Bottom;
        // With a vacant pair, results are decided when either side has pins, and decideResult is
        // told which side is vacant.
        const bool decided = tSer + bSer > 0;
        for (int k = 0; k < m_games; ++k) {
            const int col = FirstGameCol + k;
            const Result r = resultOf(decideResult(std::fabs(value(Top, ScratchRow, col)),
                                                   std::fabs(value(Bottom, ScratchRow, col)),
                                                   decided, vacantSide));
            applyResult(m_sides, ScratchRow, col, k, r, true);
        }
        if (m_c.PointsPerSeries() > 0) {
            const Result r = resultOf(decideResult(tSer, bSer, decided, vacantSide));
            applyResult(m_sides, ScratchRow, SeriesCol, 6, r, true);
        }
        return;
    }
    auto pass = [&](int row) {
        for (int k = 0; k < m_games; ++k) {
            const int col = FirstGameCol + k;
            // Marks set by hand for a forfeit stay until a team has pins on both sides.
            if (m_winsByHand && !both) continue;
            const Result r =
                resultOf(decideResult(value(Top, row, col), value(Bottom, row, col), both));
            applyResult(m_sides, row, col, k, r, true);
        }
        if (m_c.PointsPerSeries() > 0 && !(m_winsByHand && !both)) {
            const Result r = resultOf(
                decideResult(value(Top, row, SeriesCol), value(Bottom, row, SeriesCol), both));
            applyResult(m_sides, row, SeriesCol, 6, r, true);
        }
    };
    // The won marks come from the total row, which is the scratch row for method 1 or a vacant
    // pair.
    pass(m_totalRow);
    // A league that pays scratch points besides the handicap result sees on the Scratch Scores
    // row who earns them; the marks keep the result game and series points follow.
    if (m_c.ScratchAndHdcpPoints() == 1 && m_totalRow != ScratchRow) {
        for (int k = 0; k < m_games; ++k)
            applyResult(m_sides, ScratchRow, FirstGameCol + k, k, resultOf(scratchResult(k)),
                        false);
        if (m_c.PointsPerSeries() > 0)
            applyResult(m_sides, ScratchRow, SeriesCol, 6, resultOf(scratchResult(6)), false);
    }
}

// k runs from 0 to 5 for games and is 6 for the series; anything else is no result. The result is
// decided when either side has scratch pins.
std::pair<bool, bool> PairSheet::scratchResult(int k) const {
    if (k < 0 || k > 6) return {false, false};
    const bool anyPins =
        value(Top, ScratchRow, SeriesCol) != 0 || value(Bottom, ScratchRow, SeriesCol) != 0;
    const int col = k == 6 ? SeriesCol : FirstGameCol + k;
    return decideResult(value(Top, ScratchRow, col), value(Bottom, ScratchRow, col), anyPins);
}

PairWeekFigures PairSheet::weekFigures() const {
    PairWeekFigures f;
    f.games = m_games;
    // vacantSide is -1 when neither team is vacant.
    f.vacantSide = m_sides[Top].vacantTeam ? Top : m_sides[Bottom].vacantTeam ? Bottom : -1;
    for (int s = 0; s < 2; ++s) {
        TeamWeekFigures& t = f.teams[static_cast<std::size_t>(s)];
        for (int g = 0; g < m_games; ++g) {
            const auto gi = static_cast<std::size_t>(g);
            t.games[gi] = value(s, ScratchRow, FirstGameCol + g);
            // A method-1 sheet passes no handicap even when the handicap cells hold figures.
            t.hcps[gi] = m_method == 1 ? 0.0f : value(s, HandicapRow, FirstGameCol + g);
        }
    }
    for (std::size_t k = 0; k < 7; ++k) {
        bool top = m_sides[Top].won[k] == 1;
        bool bottom = m_sides[Bottom].won[k] == 1;
        // A tie against the vacant team is not shared: the vacant side's mark is dropped and the
        // real team keeps its win mark alone.
        if (top && bottom) {
            if (m_sides[Top].vacantTeam) top = false;
            if (m_sides[Bottom].vacantTeam) bottom = false;
        }
        f.teams[0].marked[k] = top;
        f.teams[1].marked[k] = bottom;
        f.scratch[k] = scratchResult(static_cast<int>(k));
    }
    return f;
}

void PairSheet::colourFromMarks(int k) {
    const bool t = m_sides[Top].won[k] != 0, b = m_sides[Bottom].won[k] != 0;
    const Result r = t && b ? Result::Tie : t ? Result::Top : b ? Result::Bottom : Result::None;
    applyResult(m_sides, m_totalRow, k == 6 ? SeriesCol : FirstGameCol + k, k, r, true);
}

// Flips the side's mark for game k, or the series when k is 6, and recolours from the marks. When
// either side has no scratch series, the marks count as set by hand, and setupColorWins leaves
// them alone until both sides have pins.
void PairSheet::clickWon(int s, int k) {
    if (k < 0 || k > 6) return;
    m_sides[s].won[k] = m_sides[s].won[k] ? 0 : 1;
    colourFromMarks(k);
    if (value(Top, ScratchRow, SeriesCol) == 0 || value(Bottom, ScratchRow, SeriesCol) == 0)
        m_winsByHand = true;
}

// Works only for the match point system. The sides are saved first so that hideMatchWins can
// restore every cell, colour and mark.
void PairSheet::showMatchWins() {
    if (m_preview || m_c.MatchPointSystem() != 1) return;
    m_saved = m_sides;
    m_preview = true;
    // The team's own points, as posting books them, from the sheet before the preview changes it.
    const PairWeekPoints team = pairWeekPoints(m_c, weekFigures());
    m_topPoints = m_bottomPoints = 0;
    // Only the rows of the bowlers bowling score head to head.
    const int rows = std::clamp(m_bowlersBowling, 0, 9);
    // Head to head on the rows as posting will award them, from the games as typed.
    for (int r = 1; r <= rows; ++r) {
        MatchRow mr;
        for (int g = 0; g < m_games; ++g) {
            mr.topGames[g] = value(Top, r, FirstGameCol + g);
            mr.bottomGames[g] = value(Bottom, r, FirstGameCol + g);
            mr.topMarked[g] = m_sides[Top].won[g] != 0;
            mr.bottomMarked[g] = m_sides[Bottom].won[g] != 0;
        }
        mr.topSeries = value(Top, r, SeriesCol);
        mr.bottomSeries = value(Bottom, r, SeriesCol);
        mr.topHcp = value(Top, r, HndCol);
        mr.bottomHcp = value(Bottom, r, HndCol);
        const MatchRowPoints p = matchRowPoints(m_c, mr, vacantPair());
        m_topPoints += p.topWon;
        m_bottomPoints += p.bottomWon;
        for (int g = 0; g < m_games; ++g)
            applyResult(m_sides, r, FirstGameCol + g, g, static_cast<Result>(p.games[g]), false);
        if (m_c.IndPointsPerSeries() > 0)
            applyResult(m_sides, r, SeriesCol, 6, static_cast<Result>(p.series), false);
    }
    // The games shown with each row's handicap added.
    if (!vacantPair()) {
        for (int s = 0; s < 2; ++s)
            for (int r = 1; r <= m_sides[s].rowsShown; ++r) {
                const float h = value(s, r, HndCol);
                for (int col = FirstGameCol; col < FirstGameCol + m_games; ++col) {
                    const float g = value(s, r, col);
                    // A blind or vacancy game stays negative with the handicap added to its size:
                    // -150 with a handicap of 20 shows -170, and 180 shows 200. The series grows
                    // by the handicap times the games.
                    setValue(s, r, col, g < 0 ? -(std::fabs(g) + h) : g + h);
                }
                setValue(s, r, SeriesCol, value(s, r, SeriesCol) + h * static_cast<float>(m_games));
            }
    }
    // Both sums of the team points are added to the head-to-head points for the captions.
    for (bool paidOnTop : {false, true}) {
        const PairPoints p = team.sum(paidOnTop);
        m_topPoints += p.leftWon;
        m_bottomPoints += p.rightWon;
    }
}

void PairSheet::hideMatchWins() {
    if (!m_preview) return;
    m_sides = m_saved;
    m_preview = false;
}

// For example, "Top  " with 12 points becomes "Top     12" once padded to ten characters; "Bottom"
// plus four characters already fills ten.
static std::string pointsCaption(std::string head, float points) {
    std::string s = head + rightJustify(numberDigits(points), 4);
    s.resize(10, ' ');
    return s;
}

std::string PairSheet::topButtonCaption() const {
    return pointsCaption("Top  ", m_topPoints);
}

std::string PairSheet::bottomButtonCaption() const {
    return pointsCaption("Bottom", m_bottomPoints);
}

bool confirmBlankTeams(const PairSheet& sheet, Prompter& prompter) {
    // A handicap league asks about the total series only: a team with no pins but a handicap
    // (a forfeit) has a total and is not blank.
    bool blank = false;
    // A team counts as blank when its total series is 0, or, in a scratch league, when its scratch
    // series is 0. Any one blank team asks the question, and the answer defaults to No.
    for (int s = 0; s < 2; ++s)
        blank = blank ||
                (sheet.scratchLeague() &&
                 sheet.value(s, PairSheet::ScratchRow, PairSheet::SeriesCol) == 0) ||
                sheet.value(s, PairSheet::TotalsRow, PairSheet::SeriesCol) == 0;
    if (!blank) return true;
    return prompter.askYesNo("One or more blank teams",
                             "You have not entered scores for both teams\nDo you really wish to "
                             "continue?",
                             Answer::No) == Answer::Yes;
}

// Returns null for a team number outside the team lines, so the callers can skip it.
static float* winOverride(League& league, int team) {
    if (team < 1 || team >= static_cast<int>(league.Teams.size())) return nullptr;
    return &league.Teams[team][TeamLine::WinOverride];
}

std::string overrideWinsCaption(const League& league, int topTeam) {
    const bool on = topTeam >= 1 && topTeam < static_cast<int>(league.Teams.size()) &&
                    league.Teams[topTeam][TeamLine::WinOverride] == -1;
    return on ? OverrideWinsOnCaption : OverrideWinsOffCaption;
}

// An override of 0 becomes -1 on both teams, and -1 goes back to 0. Any other value is left alone
// and only the caption is returned. The bottom team is changed only when its number is in range.
std::string toggleOverrideWins(League& league, int topTeam, int bottomTeam, Prompter& prompter) {
    float* top = winOverride(league, topTeam);
    float* bottom = winOverride(league, bottomTeam);
    // Without a valid top team nothing changes.
    if (!top) return overrideWinsCaption(league, topTeam);
    if (*top == 0) {
        prompter.message("When all teams are entered, you will be allowed to enter wins and "
                         "losses.");
        *top = -1;
        if (bottom) *bottom = -1;
        return OverrideOnCaption;
    }
    if (*top == -1) {
        *top = 0;
        if (bottom) *bottom = 0;
        return OverrideWinsOffCaption;
    }
    return overrideWinsCaption(league, topTeam);
}

// Each side prints its header row, its shown bowler rows and its scratch row, and a handicap
// league adds the handicap and total rows. Each side ends with three empty lines.
std::vector<PrintedLine> printForm(const PairSheet& sheet) {
    std::vector<PrintedLine> lines;
    auto won = [&](int s, int row, int col) {
        const CellColour c = sheet.colour(s, row, col);
        return c == CellColour::Yellow || c == CellColour::Green;
    };
    for (int s = 0; s < 2; ++s) {
        std::vector<int> rows{0};
        for (int r = 1; r <= sheet.side(s).rowsShown; ++r)
            rows.push_back(r);
        rows.push_back(PairSheet::ScratchRow);
        if (!sheet.scratchLeague()) {
            rows.push_back(PairSheet::HandicapRow);
            rows.push_back(PairSheet::TotalsRow);
        }
        for (int r : rows) {
            PrintedLine line;
            std::string name = sheet.cell(s, r, 0);
            name.resize(30, ' ');
            line.text = name;
            // Columns run from the average up to the last game of the session. The handicap column
            // is left out when the sheet has no handicap, and cells are right-justified to four
            // characters after two spaces.
            for (int col = 1; col < PairSheet::FirstGameCol + sheet.gamesPerSession(); ++col) {
                if (col == PairSheet::HndCol && !sheet.hasHandicap()) continue;
                line.text += "  ";
                const std::string cell = rightJustify(sheet.cell(s, r, col), 4);
                // A won cell (yellow or green) is underlined at its offset in the line and over
                // its width.
                if (won(s, r, col))
                    line.underline.push_back(
                        {static_cast<int>(line.text.size()), static_cast<int>(cell.size())});
                line.text += cell;
            }
            line.text += "   ";
            const std::string series = rightJustify(sheet.cell(s, r, PairSheet::SeriesCol), 6);
            if (won(s, r, PairSheet::SeriesCol))
                line.underline.push_back(
                    {static_cast<int>(line.text.size()), static_cast<int>(series.size())});
            line.text += series + "   ";
            lines.push_back(std::move(line));
        }
        for (int i = 0; i < 3; ++i)
            lines.push_back({});
    }
    lines.push_back({"Wins are shown as underlined", {}});
    return lines;
}

// The pair takes two lanes, pairPos + startLane - 1 and pairPos + startLane; pair 1 with a start
// lane of 1 is lanes 1 and 2.
std::string pairCaption(int topTeam, int bottomTeam, int pairPos, int startLane) {
    return "Teams" + numberText(static_cast<float>(topTeam)) + " and" +
           numberText(static_cast<float>(bottomTeam)) + " on Lanes {" +
           numberText(static_cast<float>(pairPos + startLane - 1)) + " - " +
           numberText(static_cast<float>(pairPos + startLane)) + " }";
}

} // namespace tolvane
