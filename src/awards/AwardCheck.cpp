/*
 * Measures each bowler's week against the league's award rules and formats an award line for every
 * rule earned. AwardPeople::read loads the person file once, indexed by record number.
 * checkWeekAwards then walks the teams (skipping the vacant one) and the subs. For each bowler,
 * checkPerson works out the sex to judge by, the week's scores and the average, then tests each
 * rule through checks() and earnedMeasure(). YearlyAwards repeats the weekly check over the saved
 * week files in order, collecting the awards, the weeks checked and a problem message for each
 * unreadable file. Separately, the person records whose stored age differs from the birthday age
 * can be rewritten.
 */
#include "awards/AwardCheck.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "rosters/RosterEditModel.h"
#include "session/WeekCycle.h"
#include "store/BowlrRec.h"
#include "store/Dates.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "store/RecordFile.h"
#include "store/Text.h"

namespace tolvane {

namespace {

int whole(float v) {
    return static_cast<int>(Fix(v));
}

// Writes `text` into the line from the 1-based column on, over what is there.
void place(std::string& line, int column, std::string_view text) {
    const auto at = static_cast<std::size_t>(column - 1);
    // Pads with blanks when the text runs past the end: placing "ab" at column 3 of a 2-character
    // line grows it to 4 characters. The column must be at least 1.
    if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
    line.replace(at, text.size(), text);
}

std::string number3(int v) {
    return rightJustify(std::to_string(v), 3);
}

// Which groups of rules a person is checked against.
bool checks(const AwardRule& rule, const LeagueConstants& c, int sex, const AwardPerson* person) {
    const bool abcFlag = person && person->abcFlag;
    switch (rule.group) {
    case AwardGroup::Men:
        // A person flagged abcFlag is checked against the men's rules whatever the sex code. The
        // senior case below needs a record, since the age comes only from it.
        return c.IncludeAbcAwards() == 1 && (sex == 1 || abcFlag);
    case AwardGroup::Women:
        return c.IncludeWibcAwards() == 1 && sex == 2;
    case AwardGroup::Youth:
        return c.IncludeYabaAwards() == 1 && (sex == 3 || sex == 4);
    case AwardGroup::Senior:
        return c.IncludeSeniorAwards() == 1 && person && person->age >= SeniorAge;
    case AwardGroup::MaleSpecial:
        return c.IncludeSpecMale() == 1 && sex == 1;
    case AwardGroup::FemaleSpecial:
        return c.IncludeSpecFemale() == 1 && sex == 2;
    }
    return false;
}

void checkPerson(const WeekState& week, const LeagueConstants& c, const AwardPeople& people,
                 const std::vector<AwardRule>& rules, const BowlerLine& line,
                 std::vector<EarnedAward>& out) {
    const int recNo = whole(line[BowlerLine::RecNo]);
    if (recNo <= 0) return; // an empty place
    const AwardPerson* person = people.find(recNo);
    // The week's line says which awards a person bowls for; the record stands in when the line
    // carries no sex code.
    const int lineSex = whole(line[BowlerLine::SexCode]);
    // Example: a line with sex code 0 for record 12 takes record 12's sex code, and with no record
    // the sex stays 0, so no sex-based group matches.
    const int sex = lineSex != 0 ? lineSex : (person ? person->sexCode : 0);
    const int gamesPerSession = c.GamesPerSession();
    const WeekScores scores = weekScores(line, gamesPerSession);
    // A high game of 0 also covers lines where every game is a blind or vacancy, since negative
    // games count as 0.
    if (scores.highGame <= 0) return; // did not bowl
    static const AwardPerson nobody;
    for (const AwardRule& rule : rules) {
        if (!checks(rule, c, sex, person)) continue;
        const AwardAverage average =
            awardAverage(line, rule.youth ? c.YabaAwardsAfterGames() : AdultAwardAfterGames);
        const auto measure = earnedMeasure(rule, scores, average.average);
        if (!measure) continue;
        AwardPerson shown = person ? *person : nobody;
        // The line prints the sex actually judged by, not the one stored in the record; a person
        // without a record prints an empty name.
        shown.sexCode = sex;
        out.push_back({rule.index, measure->score,
                       awardLine(rule, shown, line, week.DateBowled, gamesPerSession, scores,
                                 average, *measure),
                       recNo});
    }
}

} // namespace

AwardAverage awardAverage(const BowlerLine& line, int afterGames) {
    // Strictly more than: with afterGames 21, a bowler at 21 games is judged on the book average
    // and one at 22 on PriorAvg.
    if (line[BowlerLine::Games] > static_cast<float>(afterGames))
        return {whole(line[BowlerLine::PriorAvg]), false};
    return {whole(line[BowlerLine::BookAvg]), true};
}

WeekScores weekScores(const BowlerLine& line, int gamesPerSession) {
    WeekScores s;
    auto game = [&](int g) { return std::max(0, whole(line[BowlerLine::Game1 + g])); };
    // Clamped to 6 because games holds six entries. The series below still reads games 1 to 3
    // whatever the session length.
    const int n = std::clamp(gamesPerSession, 0, 6);
    for (int g = 0; g < n; ++g) {
        s.games[g] = game(g);
        s.highGame = std::max(s.highGame, s.games[g]);
    }
    s.series = game(0) + game(1) + game(2);
    auto alike = [&](int a) {
        // The game must be above 0, so three blind or zero games never make a triplicate. Example:
        // 150, 150, 150 gives 150. In a four-game session, games 2 to 4 are checked when games 1
        // to 3 differ.
        return game(a) > 0 && game(a) == game(a + 1) && game(a) == game(a + 2);
    };
    if (alike(0))
        s.triplicate = game(0);
    else if (gamesPerSession == 4 && alike(1))
        s.triplicate = game(1);
    return s;
}

std::optional<AwardMeasure> earnedMeasure(const AwardRule& rule, const WeekScores& scores,
                                          int average) {
    if (rule.usesAverage && average <= 0) return std::nullopt;
    // The average range is tested only when the rule narrows it, so a rule with the full range
    // accepts any average, even 0, unless usesAverage is set.
    if (rule.avgLow > 0 || rule.avgHigh < AnyAverage)
        if (average < rule.avgLow || average > rule.avgHigh) return std::nullopt;
    AwardMeasure m;
    int measured = 0;
    switch (rule.score) {
    case AwardScore::Game:
        m.score = m.qualifier = measured = scores.highGame;
        break;
    case AwardScore::Series:
        m.score = m.qualifier = measured = scores.series;
        break;
    case AwardScore::OverGame:
        m.score = scores.highGame;
        m.qualifier = measured = scores.highGame - average;
        break;
    case AwardScore::OverSeries:
        m.score = scores.series;
        // Example: a series of 600 at an average of 170 measures 600 - 510 = 90 pins over.
        m.qualifier = measured = scores.series - 3 * average;
        break;
    case AwardScore::Triplicate:
        if (scores.triplicate <= 0) return std::nullopt;
        m.score = m.qualifier = measured = scores.triplicate;
        break;
    }
    // The rule's low and high bound the measured value (pins over average for over-average rules),
    // and a score of 0 or less is never earned.
    if (m.score <= 0 || measured < rule.low || measured > rule.high) return std::nullopt;
    return m;
}

AwardPeople AwardPeople::read(const fs::path& leagueFolder, bool useNicknames, std::int32_t today) {
    AwardPeople people;
    RecordFile<BowlrRec>(findInFolder(leagueFolder, BowlerFileName))
        .forEach([&](int recNo, const BowlrRec& rec) {
            AwardPerson p;
            p.name = displayNames(rec, useNicknames).BowlerName;
            p.sexCode = rec.SexCode();
            p.storedAge = rec.Age();
            p.age = awardAge(rec, today);
            p.abcFlag = rec.AbcFlag() == 1;
            people.add(recNo, std::move(p));
        });
    return people;
}

const AwardPerson* AwardPeople::find(int recNo) const {
    // Record 0 and numbers past the table give no person; gaps in the table are empty optionals.
    if (recNo <= 0 || recNo >= static_cast<int>(m_people.size())) return nullptr;
    const auto& p = m_people[static_cast<std::size_t>(recNo)];
    return p ? &*p : nullptr;
}

void AwardPeople::add(int recNo, AwardPerson person) {
    // Numbers outside 1 to MaxRecNo are dropped; a repeated number replaces the earlier person.
    if (recNo <= 0 || recNo > MaxRecNo) return;
    if (static_cast<int>(m_people.size()) <= recNo)
        m_people.resize(static_cast<std::size_t>(recNo) + 1);
    m_people[static_cast<std::size_t>(recNo)] = std::move(person);
}

std::vector<int> AwardPeople::agesToStore() const {
    std::vector<int> out;
    for (std::size_t r = 1; r < m_people.size(); ++r)
        if (m_people[r] && m_people[r]->age != m_people[r]->storedAge)
            out.push_back(static_cast<int>(r));
    return out;
}

int awardAge(const BowlrRec& rec, std::int32_t today) {
    const std::string birthday = TrimName(rec.Birthday());
    // A birthday that is not date text falls back to the stored age rather than counting from it.
    return isDateText(birthday) ? ageOn(birthday, today) : rec.Age();
}

std::string storeAwardAges(const fs::path& leagueFolder, const AwardPeople& people) {
    // Walks ascending and stops at the first failed write, returning that error; records written
    // before it stay written.
    for (int recNo : people.agesToStore()) {
        BowlrRec rec = GetBowlerRec(leagueFolder, recNo);
        // The age is clamped to 0 to 32767 so it fits the record's 16-bit field.
        rec.setAge(static_cast<std::int16_t>(std::clamp(people.find(recNo)->age, 0, 32767)));
        if (std::string error = PutBowlerRec(leagueFolder, recNo, rec); !error.empty())
            return error;
    }
    return {};
}

std::int32_t todayDayNumber() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char date[48];
    // Builds MM-DD-YYYY text from the local date and hands it to DateToDayNumber.
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900);
    return DateToDayNumber(date);
}

std::string awardLine(const AwardRule& rule, const AwardPerson& person, const BowlerLine& line,
                      std::string_view dateBowled, int gamesPerSession, const WeekScores& scores,
                      AwardAverage average, AwardMeasure measure) {
    std::string out(82, ' ');
    place(out, 1, std::to_string(person.sexCode).substr(0, 1));
    place(out, 3, dateBowled.substr(0, std::min<std::size_t>(5, dateBowled.size())));
    // The name is padded to 27 characters (columns 9 to 35), but game 1 at column 29 overwrites
    // its tail, so 20 characters show.
    place(out, 9, padField(person.name, 27));
    // Games 1 to 3 as they counted: a blind or vacancy game shows as 0.
    for (int g = 0; g < 3; ++g)
        place(out, 29 + 6 * g, number3(std::max(0, whole(line[BowlerLine::Game1 + g]))));
    place(out, 47, number3(scores.series));
    // Games on the line already include this week: 24 games in a 3-game session prints 21.
    place(out, 53, number3(whole(line[BowlerLine::Games]) - gamesPerSession));
    place(out, 59, number3(measure.score));
    place(out, 64, average.book ? "Book" : "Cur.");
    place(out, 69, number3(average.average));
    place(out, 77, number3(measure.qualifier));
    place(out, 80, number3(rule.code));
    return trimBlanks(out);
}

std::vector<EarnedAward> checkWeekAwards(const WeekState& week, const LeagueConstants& c,
                                         const AwardPeople& people) {
    const std::vector<AwardRule> rules = awardRules(c);
    std::vector<EarnedAward> out;
    const int vacantTeam = c.VacantTeamNo();
    for (int t = 1; t <= week.teamCount(); ++t) {
        // Teams run from 1; subs also start at 1, so Subs[0] is never checked.
        if (t == vacantTeam) continue;
        for (int p = 1; p <= week.positionCount(); ++p)
            checkPerson(week, c, people, rules, week.Bowlers(p, t), out);
    }
    for (int s = 1; s <= week.subCount(); ++s)
        checkPerson(week, c, people, rules, week.Subs[static_cast<std::size_t>(s)], out);
    return out;
}

YearlyAwardsRun YearlyAwards(const fs::path& leagueFolder, const LeagueConstants& c,
                             const AwardPeople& people, std::string_view lastWeek) {
    YearlyAwardsRun run;
    for (const std::string& file : listWeekFiles(leagueFolder)) {
        // The season's start holds no games bowled; a season asked up to it has no awards.
        if (!equalsIgnoreCase(file, "00START.Tvl")) {
            const WeekFileRead read = readWeekState(leagueFolder, file);
            if (!read.week) {
                // Every problem names its file, also where the reader's message does not.
                run.problems.push_back(read.message.find(file) == std::string::npos
                                           ? file + ": " + read.message
                                           : read.message);
            } else {
                for (EarnedAward& a : checkWeekAwards(*read.week, c, people))
                    run.awards.push_back(std::move(a));
                run.weeks.push_back(file);
            }
        }
        // The stop comes after the named file is handled, so lastWeek itself is included; naming
        // the season start stops with no awards. An empty lastWeek checks every file.
        if (!lastWeek.empty() && equalsIgnoreCase(file, lastWeek)) break;
    }
    return run;
}

} // namespace tolvane
