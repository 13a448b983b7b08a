// The joined list of reports: what tolvane-cli lists and the Print menu runs must be one entry a
// name, each complete, each menu item a real item of the Print menu and used by one report only.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "awards/AwardsRun.h"
#include "print/ReportText.h"
#include "reports/NewsPaper.h"
#include "reports/OtherPrintouts.h"
#include "shell/MainMenu.h"
#include "shell/Reports.h"
#include "support/LeagueBuilder.h"
#include "support/PracticeWeek.h"

using namespace tolvane;

TEST(Reports, EveryReportIsCompleteAndFoundByItsName) {
    std::set<std::string_view> names;
    for (const ReportKind& kind : allReports()) {
        SCOPED_TRACE(std::string(kind.name));
        EXPECT_TRUE(names.insert(kind.name).second) << "listed twice";
        EXPECT_FALSE(kind.name.empty());
        EXPECT_EQ(kind.name.find_first_of(" \t"), std::string_view::npos);
        EXPECT_FALSE(kind.title.empty());
        EXPECT_NE(kind.build, nullptr);
        EXPECT_EQ(findReport(kind.name), &kind);
        for (const ReportOption& option : kind.options) {
            EXPECT_EQ(option.flag.rfind("--", 0), 0u) << option.flag;
            for (std::string_view own : {"--week", "--format", "--out"})
                EXPECT_NE(option.flag, own) << "taken by every report";
            EXPECT_FALSE(option.value.empty()) << option.flag;
        }
    }
    for (std::string_view name :
         {"standings", "recap", "true-recap", "handicap-table", "average-table", "lane-efficiency",
          "captains", "nicknames", "newspaper", "score-sheets"})
        EXPECT_NE(findReport(name), nullptr) << name;
    EXPECT_EQ(findReport("summary"), nullptr);
    EXPECT_EQ(findReport(""), nullptr);
}

TEST(Reports, MenuItemsAreItemsOfThePrintMenu) {
    std::set<std::string> printItems;
    for (std::string_view menu : {"mnuPrintMain", "mnuNews", "mnuFinance", "Awards"})
        if (const MenuDef* def = findMenu(menu))
            for (const MenuItemDef& item : def->items)
                if (!item.separator() && item.submenu.empty())
                    printItems.insert(menuItemName(def->itemArray, item.index));
    ASSERT_FALSE(printItems.empty());
    std::set<std::string_view> used;
    for (const ReportKind& kind : allReports()) {
        if (kind.menuItem.empty()) continue;
        EXPECT_TRUE(printItems.count(std::string(kind.menuItem))) << kind.menuItem;
        EXPECT_TRUE(used.insert(kind.menuItem).second) << kind.menuItem << " runs two reports";
    }
}

// The earned awards end with the week's configured newspaper report as the "newspaper" report
// builds it (what tolvane-cli prints for that name), when the league asks for it; a league whose
// newspaper settings ask for no section adds nothing.
TEST(Reports, TheAwardsEndWithTheConfiguredNewspaperReport) {
    test::TempFolder folder;
    const League week = test::practiceLeagueAt(folder.path());
    LeagueConstants c = week.constants;

    const std::string news = configuredNewspaperText(folder.path(), c, week);
    EXPECT_EQ(news, newsPaperReport(folder.path(), c, week));
    EXPECT_NE(news.find("Ten Pin Titans                 793 2320"), std::string::npos) << news;

    AwardsRunRequest request;
    request.newsReport = configuredNewspaperText;
    c.setIncludeNewsReport(1);
    const std::vector<std::string> lines =
        splitLines(runAwards(folder.path(), c, week, "7.1.01", request).report.text);
    const std::vector<std::string> newsLines = splitLines(news);
    ASSERT_GT(lines.size(), newsLines.size());
    EXPECT_TRUE(std::equal(newsLines.begin(), newsLines.end(), lines.end() - newsLines.size()));

    NewsSettings{}.store(c);
    EXPECT_EQ(configuredNewspaperText(folder.path(), c, week), "");
}
