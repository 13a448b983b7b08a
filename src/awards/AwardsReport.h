#pragma once
// The earned-awards report: the league heading, then every rule that was earned under its own
// heading line with its award lines in ascending order of score, each line once; and, when the
// league asks for it, the newspaper report after them.

#include <string>
#include <string_view>
#include <vector>

#include "awards/AwardCheck.h"
#include "awards/AwardRules.h"
#include "store/LeagueConstants.h"

namespace tolvane {

// What the user is told when no award was earned.
inline constexpr const char* NoAwardsPendingMessage =
    "No Awards Pending for this week or category not checked";
inline constexpr const char* NoAwardsPendingTitle = "No Awards Pending";

// The report's titles (the running report's name; the PDF names it).
inline constexpr const char* WeeklyAwardsTitle = "Earned Awards";
inline constexpr const char* YearlyAwardsTitle = "Yearly Awards";

// A rule's heading line: 82 "=" with the title centred on 80 columns (from column
// Fix(40 - length / 2)) and the award code less one at the end.
std::string awardHeadingLine(const AwardRule& rule);

// The lines below the report heading: the awards sorted by rule, then score, then line; each
// rule's heading before its first award; every line cut to 79 characters (the code is not
// printed), and a line equal to the one before it left out.
std::vector<std::string> awardReportLines(std::vector<EarnedAward> awards,
                                          const std::vector<AwardRule>& rules);

struct AwardsReportText {
    std::string text;      // the report, every line ended by CR LF
    bool anyAward = false; // false: the user is told NoAwardsPendingMessage
};

// The whole report: the league heading for the week's date, the award lines, then `newsLines`
// (the newspaper report; empty when the league does not ask for it or it is not at hand).
AwardsReportText awardsReportText(const LeagueConstants& c, std::string_view dateBowled,
                                  std::string_view versionStr,
                                  const std::vector<EarnedAward>& awards,
                                  const std::vector<std::string>& newsLines = {});

} // namespace tolvane
