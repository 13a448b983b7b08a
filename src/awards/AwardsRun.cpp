/*
 * Makes one earned-awards report. It reads the people once and, if asked, writes their ages back.
 * It takes the awards either from the yearly check of the saved weeks or from the weekly check of
 * `week`. It prints them, followed by the newspaper lines when both the league setting and a
 * supplied function ask for them.
 */
#include "awards/AwardsRun.h"

#include "print/ReportText.h"

namespace tolvane {

AwardsRunResult runAwards(const fs::path& leagueFolder, const LeagueConstants& c,
                          const WeekState& week, std::string_view versionStr,
                          const AwardsRunRequest& request) {
    AwardsRunResult result;
    const AwardPeople people = AwardPeople::read(leagueFolder, request.useNicknames, request.today);
    // ageError stays empty when storeAges is false.
    if (request.storeAges) result.ageError = storeAwardAges(leagueFolder, people);
    std::vector<EarnedAward> awards;
    if (request.yearly) {
        YearlyAwardsRun run = YearlyAwards(leagueFolder, c, people, request.lastWeek);
        awards = std::move(run.awards);
        result.problems = std::move(run.problems);
    } else {
        awards = checkWeekAwards(week, c, people);
    }
    std::vector<std::string> news;
    // Both conditions are needed; an empty function skips the newspaper report even when the
    // league asks for it.
    if (c.IncludeNewsReport() == 1 && request.newsReport)
        news = splitLines(request.newsReport(leagueFolder, c, week));
    // The heading takes the date from `week`, in the yearly run as well.
    result.report = awardsReportText(c, week.DateBowled, versionStr, awards, news);
    return result;
}

} // namespace tolvane
