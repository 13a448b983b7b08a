#pragma once
// Posting a week: the pairs the secretary typed become league results. Bowlers' games, pins,
// averages and handicaps, milestone counters, the teams' games and points by every point system,
// the vacant team's line, the season highs, the high-score lists and the week's date.
#include <string>
#include <vector>

#include "scoring/PairSheet.h"
#include "scoring/WeekPoints.h"
#include "session/Prompter.h"
#include "store/League.h"

namespace tolvane {

// The figures a pair's points of the week are decided on, from its sheet: the team games and
// handicaps, the won marks, the scratch results, the head-to-head rows' match points and the
// individual high-game bonus. `posted`: the bowlers' lines already hold the week's games (while
// posting); otherwise the bonus is judged on the games typed so far.
PairWeekFigures sheetWeekFigures(const League& league, const PairSheet& sheet, bool posted);

// What posting asks the secretary. Each may change the points it is given; the windows of the
// program and the tests implement it.
class PostingQuestions {
public:
    virtual ~PostingQuestions() = default;
    // The wins and losses of a pair, preset with the points posting computed.
    virtual void manualWins(const League& league, int topTeam, int bottomTeam,
                            PairPoints& points) = 0;
    // The points of the two bowlers of head-to-head row `row`.
    virtual void manualPoints(const League& league, int topTeam, int bottomTeam, int row,
                              PairPoints& points) = 0;
    // Handicap high series are not tracked until `games` games: true to track them now.
    virtual bool trackHighSeriesNow(int games) = 0;
};

// The names the manual wins and points windows show: a team of the pair, and the bowler of a
// head-to-head row ("Team N" or "Row N" when there is no name).
std::string postingTeamName(const League& league, int team);
std::string postingBowlerName(const League& league, int team, int row);

// The questions asked through a prompter: each number of the manual wins and points is asked in
// turn, preset with what posting computed (Cancel keeps it, a blank or unreadable answer is 0).
class PromptedPostingQuestions : public PostingQuestions {
public:
    explicit PromptedPostingQuestions(Prompter& prompter) : m_prompter(prompter) {}
    void manualWins(const League& league, int topTeam, int bottomTeam, PairPoints& points) override;
    void manualPoints(const League& league, int topTeam, int bottomTeam, int row,
                      PairPoints& points) override;
    bool trackHighSeriesNow(int games) override;

private:
    void ask(const std::string& left, const std::string& right, const std::string& heading,
             PairPoints& points);
    Prompter& m_prompter;
};

// The high-series question as it is asked.
std::string highSeriesQuestion(int games);

// Placeholders whose games carry over from week to week and who are not real people: names
// beginning with BLIND, VACANT or VACANCY in any case.
bool isPlaceholderPerson(std::string_view displayName);

// The temporary week file kept while teams were being removed is deleted once a week is posted.
// True when it was there and is gone: the current week file name must then be forgotten, so that
// the posted week is saved under its own name.
bool removeTemporaryWeekFile(const League& league);

// Steps of posting that a recomputation of saved weeks runs again on its own, asking nothing:
// the season's high games and series of every team, bowler and sub raised by the week's games
// (a person on two lines keeps one set); the milestone counters of every bowler and sub raised
// by the week's games and series.
void postSeasonHighs(League& league);
void countMilestones(League& league);

// Posts the week's pairs, in order. The week must have been reset when its entry began.
void PostWeek(League& league, const std::vector<const PairSheet*>& sheets,
              PostingQuestions& questions);

} // namespace tolvane
