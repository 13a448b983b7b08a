#pragma once
// The weekly check: every bowler's games of a week measured against the award rules, each earned
// award written as one award line. The check reads a week state and never changes it, so it runs
// as well on the open week as on private copies of saved weeks (the yearly check).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "awards/AwardRules.h"
#include "store/BowlrRec.h"
#include "store/LeagueConstants.h"
#include "store/LeagueFolder.h"
#include "store/WeekState.h"

namespace tolvane {

// Adults are judged on the book average until they have bowled more than this many games.
inline constexpr int AdultAwardAfterGames = 21;
// From this age on a bowler may earn the senior awards.
inline constexpr int SeniorAge = 55;

// The average a bowler is judged by: the whole part of the average going into the week (PriorAvg,
// "Cur.") once more than `afterGames` games are bowled, else the whole part of the book average
// ("Book").
struct AwardAverage {
    int average = 0;
    bool book = true;
};
AwardAverage awardAverage(const BowlerLine& line, int afterGames);

// What a bowler's week offers the rules. Blind and vacancy games are stored negative: they count
// 0, so they never earn an award and add nothing to the series.
struct WeekScores {
    int games[6] = {};  // the session's games, negative ones as 0
    int highGame = 0;   // the highest of the session's games
    int series = 0;     // games 1, 2 and 3, whatever the session's length
    int triplicate = 0; // the game bowled three times alike (0 when none)
};
WeekScores weekScores(const BowlerLine& line, int gamesPerSession);

// The score a rule measures and what the award line prints as the qualifier (the pins over
// average for over-average rules, else the score). Nothing when the rule is not earned.
struct AwardMeasure {
    int score = 0;
    int qualifier = 0;
};
std::optional<AwardMeasure> earnedMeasure(const AwardRule& rule, const WeekScores& scores,
                                          int average);

// The people of the league folder as the check needs them, read once from the person file.
struct AwardPerson {
    std::string name; // the display name (the nickname form only when asked for)
    int sexCode = 0;
    int age = 0; // from a valid birthday, else the age the record holds
    bool abcFlag = false;
    int storedAge = 0; // the age the record holds
};
class AwardPeople {
public:
    AwardPeople() = default;
    // Reads the person file of the folder. Ages are counted to `today` (a day number).
    static AwardPeople read(const fs::path& leagueFolder, bool useNicknames, std::int32_t today);

    const AwardPerson* find(int recNo) const;
    void add(int recNo, AwardPerson person);
    // Record numbers whose age counted from the birthday differs from the age the record holds.
    std::vector<int> agesToStore() const;

private:
    std::vector<std::optional<AwardPerson>> m_people; // by record number
};

// A person's age for the senior awards: counted to `today` from a valid birthday, else the age
// the record holds (a birthday that is not a date never turns an age into 0).
int awardAge(const BowlrRec& rec, std::int32_t today);

// Writes the ages counted from the birthdays into the person records that hold another one. An
// empty text on success, else why a record could not be written.
std::string storeAwardAges(const fs::path& leagueFolder, const AwardPeople& people);

// The day number of today's date on this computer.
std::int32_t todayDayNumber();

// One earned award: the rule it comes from, its measured score and its line of the awards file
// (the fields at their columns, trimmed at both ends; the award code at column 80).
struct EarnedAward {
    int ruleIndex = 0;
    int score = 0;
    std::string line;
    int recNo = 0; // the person who earned it
    bool operator==(const EarnedAward&) const = default;
};

// The award line: column 1 the sex code; 3 the first five characters of the date; 9 the name (20
// characters show); 29, 35, 41 games 1 to 3; 47 the series; 53 the games bowled before the week;
// 59 the score; 64 "Book" or "Cur."; 69 the average; 77 the qualifier; 80 the code. Every number
// right-aligned in three characters.
std::string awardLine(const AwardRule& rule, const AwardPerson& person, const BowlerLine& line,
                      std::string_view dateBowled, int gamesPerSession, const WeekScores& scores,
                      AwardAverage average, AwardMeasure measure);

// The weekly check of a week: every regular bowler of every team but the vacant team, then every
// sub, against the groups the league includes. Persons without a record are checked by the sex
// code of their line under no name.
std::vector<EarnedAward> checkWeekAwards(const WeekState& week, const LeagueConstants& c,
                                         const AwardPeople& people);

// The yearly check: the weekly check of every saved week of the season (every week file but the
// season start), each read into a private copy, in the order of the files. With `lastWeek` set,
// the weeks after that file are left out. A week file that cannot be read is named in
// `problems` and the others are checked.
struct YearlyAwardsRun {
    std::vector<EarnedAward> awards;
    std::vector<std::string> weeks;    // the week files checked
    std::vector<std::string> problems; // one message for each week file that could not be read
};
YearlyAwardsRun YearlyAwards(const fs::path& leagueFolder, const LeagueConstants& c,
                             const AwardPeople& people, std::string_view lastWeek = {});

} // namespace tolvane
