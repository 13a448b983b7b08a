/*
 * Turns the earned awards into the report's lines. awardReportLines sorts the awards, prints each
 * rule's heading line before that rule's first award, and leaves out a line equal to the one
 * before it. awardsReportText sends the league heading, those lines and then the newspaper lines
 * through one LinePrinter. Rules are found by index, so an award whose index is not among
 * awardRules(c) is not printed.
 */
#include "awards/AwardsReport.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "print/LeagueHeading.h"
#include "print/ReportText.h"
#include "store/Numbers.h"

namespace tolvane {

std::string awardHeadingLine(const AwardRule& rule) {
    std::string line(82, '=');
    // Columns count from 1. A title of 20 characters gives 40 - 10 = 30, so it starts at column
    // 30, which is string index 29.
    const float start = Fix(40.0f - static_cast<float>(rule.title.size()) / 2.0f);
    // The max(1, …) stops a title longer than 78 characters from starting before column 1. For
    // example, a 90-character title gives 40 - 45 = -5, which is raised to column 1, index 0.
    const auto at = static_cast<std::size_t>(std::max(1, static_cast<int>(start)) - 1);
    // Only as many '=' are replaced as the title has characters, so the line stays 82 wide while
    // the title fits; a longer title makes the line longer.
    line.replace(at, std::min(rule.title.size(), line.size() - at), rule.title);
    // The code is printed less one: 224 prints as "223". At most three characters are written from
    // index 79, over the last '=' characters.
    const std::string code = std::to_string(rule.code - 1);
    line.replace(79, std::min<std::size_t>(code.size(), 3), code.substr(0, 3));
    return line;
}

std::vector<std::string> awardReportLines(std::vector<EarnedAward> awards,
                                          const std::vector<AwardRule>& rules) {
    // If two rules share an index, the later one in `rules` is the one kept.
    std::map<int, const AwardRule*> byIndex;
    for (const AwardRule& r : rules)
        byIndex[r.index] = &r;
    // Sorting by line text as the last key puts identical lines for the same rule and score next
    // to each other, which is what lets add() drop them.
    std::sort(awards.begin(), awards.end(), [](const EarnedAward& a, const EarnedAward& b) {
        return std::tie(a.ruleIndex, a.score, a.line) < std::tie(b.ruleIndex, b.score, b.line);
    });
    std::vector<std::string> lines;
    // The line is cut before it is compared, so two lines that differ only past ReportWidth count
    // as equal. Only a line equal to the one just added is dropped.
    auto add = [&lines](std::string line) {
        if (line.size() > ReportWidth) line.resize(ReportWidth);
        if (lines.empty() || lines.back() != line) lines.push_back(std::move(line));
    };
    // Holds the index of the rule whose heading was printed last; it is 0 before any heading.
    int heading = 0;
    for (const EarnedAward& a : awards) {
        auto rule = byIndex.find(a.ruleIndex);
        // An award whose rule is unknown gets neither its heading nor its line.
        if (rule == byIndex.end()) continue;
        if (a.ruleIndex != heading) {
            add(awardHeadingLine(*rule->second));
            heading = a.ruleIndex;
        }
        add(a.line);
    }
    return lines;
}

AwardsReportText awardsReportText(const LeagueConstants& c, std::string_view dateBowled,
                                  std::string_view versionStr,
                                  const std::vector<EarnedAward>& awards,
                                  const std::vector<std::string>& newsLines) {
    LinePrinter out;
    PrintLeagueHeading(out, c, dateBowled, versionStr);
    for (const std::string& line : awardReportLines(awards, awardRules(c)))
        out.line(line);
    for (const std::string& line : newsLines)
        out.line(line);
    // Ends a line the printer has started but not finished, so the text closes with a complete
    // line.
    if (out.column() > 1) out.endLine();
    // anyAward comes from the awards that were handed in, so it is true even if none of them
    // matched a rule.
    return {out.text(), !awards.empty()};
}

} // namespace tolvane
