#pragma once
// The pairing shown before a week's scores are entered: the week, its date and description, and
// the teams that meet on each pair of lanes. It reads the week's row of the lane schedule into a
// copy; only OK gives the league the week's team order, starting lane and date.

#include <optional>
#include <string>
#include <vector>

#include "session/Prompter.h"
#include "session/Session.h"
#include "setup/Schedule.h"
#include "store/League.h"

namespace tolvane {

class PairTeamPresenter {
public:
    // The pairing of the league's week WeekNo (the week about to be entered).
    explicit PairTeamPresenter(League& league, const PairingSource& source = {});
    // Reads the schedule again (after the schedule was adjusted).
    void reload();

    int weekNo() const { return m_league.WeekNo; }
    const std::string& date() const { return m_pairing.date; }
    // What the schedule cannot give the week: a week beyond its rows, or a row without lanes (the
    // teams then meet in their numbered order). Empty for a week the schedule pairs.
    const std::string& notice() const { return m_pairing.message; }
    // A week beyond the schedule's rows has no date there: the secretary confirms one, proposed
    // as the last date bowled plus the days between weeks.
    bool asksDate() const { return !m_pairing.found; }
    const std::string& proposedDate() const { return m_proposedDate; }
    // The week's description, or "Regular Week".
    std::string description() const;
    int leftLane() const;
    int rightLane() const { return leftLane() + 1; }
    // "[" + team number right-aligned in two + "] " + name: the left list the teams of positions
    // 1, 3, 5, ..., the right list those of positions 2, 4, 6, ...
    const std::vector<std::string>& leftTeams() const { return m_left; }
    const std::vector<std::string>& rightTeams() const { return m_right; }
    const WeekPairing& pairing() const { return m_pairing; }

    // A "Split Season" week asks once per showing whether to split now. True: the split-season
    // routine is wanted instead of the entry.
    bool askSplitSeason(Prompter& prompter);
    // OK: the week's TeamOrder, WeekStartLane and DateBowled go to the league (a position round
    // also keeps its order in the team lines), and the report title becomes "Schedule Only". A
    // week that asks for its date takes `date`; a text that is not a date is refused: the reason
    // is returned and nothing changes. Empty when the pairing was taken.
    [[nodiscard]] std::string accept(Session& session, std::string_view date = {});
    // "&Split Season" button.
    static void splitSeasonButton(Prompter& prompter);

private:
    League& m_league;
    PairingSource m_source;
    WeekPairing m_pairing;
    std::string m_proposedDate;
    std::vector<std::string> m_left, m_right;
    bool m_splitAsked = false;
};

} // namespace tolvane
