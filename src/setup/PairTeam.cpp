/*
 * Shows a week's pairing before its scores are entered and, on OK, copies it into the league.
 * reload reads the schedule row through a scratch league, so m_league changes only in accept. The
 * split-season question is asked at most once per reload.
 */
#include "setup/PairTeam.h"

#include "setup/ScheduleReport.h"
#include "store/Dates.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

PairTeamPresenter::PairTeamPresenter(League& league, const PairingSource& source)
    : m_league(league), m_source(source) {
    reload();
}

void PairTeamPresenter::reload() {
    // The pairing is read into a copy of the league's order so that nothing changes before OK.
    League copy;
    copy.folder = m_league.folder;
    copy.NumTeams = m_league.NumTeams;
    copy.WeekNo = m_league.WeekNo;
    copy.Teams = m_league.Teams;
    m_pairing = LoadWeekPairing(copy, 0, m_source);
    copy.constants = m_league.constants;
    copy.DateBowled = m_league.DateBowled;
    m_proposedDate = asksDate() ? proposedWeekDate(copy, m_pairing) : std::string();
    const std::vector<std::string> names = TeamNames(m_league, m_league.NumTeams);
    auto item = [&](int team) {
        std::string name = team >= 1 && team < static_cast<int>(names.size()) ? names[team] : "";
        return "[" + rightJustify(std::to_string(team), 2) + "] " + name;
    };
    m_left.clear();
    m_right.clear();
    // Positions go in pairs, odd on the left and even on the right: with 6 teams the rows are
    // (1,2), (3,4) and (5,6).
    for (int k = 1; k + 1 <= m_league.NumTeams; k += 2) {
        m_left.push_back(item(m_pairing.teamOrder[k]));
        m_right.push_back(item(m_pairing.teamOrder[k + 1]));
    }
    m_splitAsked = false;
}

std::string PairTeamPresenter::description() const {
    return m_pairing.note.empty() ? "Regular Week" : m_pairing.note;
}

int PairTeamPresenter::leftLane() const {
    return m_league.StartLane > 0 ? m_league.StartLane : 1;
}

bool PairTeamPresenter::askSplitSeason(Prompter& prompter) {
    // Only a row whose note is the split-season note asks, and only on the first call after
    // reload; the default answer is No.
    if (m_splitAsked || m_pairing.note != SplitSeasonNote) return false;
    m_splitAsked = true;
    return prompter.askYesNo("Zero wins and losses",
                             "Do you wish do a split season now?\n"
                             "standings can be zeroed out to start the next session\n"
                             "\n"
                             "We will take you to the routine where the team\n"
                             "The schedule shows that this is a split season",
                             Answer::No) == Answer::Yes;
}

std::string PairTeamPresenter::accept(Session& session, std::string_view date) {
    const std::string typed = TrimName(date);
    const bool euro = m_league.constants.EuroDates() != 0;
    // A week the schedule pairs ignores `date`; the text is checked only for a week beyond the
    // rows.
    if (asksDate() && !isCalendarDate(typed, euro))
        return "Enter the date week " + std::to_string(m_league.WeekNo) + " is bowled on, as " +
               (euro ? "dd-mm-yyyy" : "mm-dd-yyyy") + ".";
    m_league.WeekStartLane = m_pairing.startLane;
    m_league.resetTeamOrder();
    for (int k = 1; k <= m_league.NumTeams && k < static_cast<int>(m_pairing.teamOrder.size()); ++k)
        m_league.TeamOrder[k] = static_cast<std::int16_t>(m_pairing.teamOrder[k]);
    // found and asksDate exclude each other. The date therefore comes either from the schedule
    // row, when the row has one, or from the typed text.
    if (m_pairing.found && !m_pairing.date.empty()) m_league.DateBowled = m_pairing.date;
    if (asksDate()) m_league.DateBowled = typed;
    // For a position round this also stores the order in each team line, where applyPairingSource
    // can read it back.
    recordPositionRoundOrder(m_league, m_pairing);
    session.ReportTitle = "Schedule Only";
    return {};
}

void PairTeamPresenter::splitSeasonButton(Prompter& prompter) {
    prompter.message("All schedule options must be done from the Lanes Tab in Edit Date and "
                     "Schedule");
}

} // namespace tolvane
