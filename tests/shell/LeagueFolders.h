#pragma once
// Program folders for the shell's tests: leagues made with the league builder, each with the
// week files named, and a scripted stand-in for the windows the league flows open.

#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "league/NewLeague.h"
#include "shell/Shell.h"
#include "store/LaneRec.h"
#include "store/RecordFile.h"
#include "store/WeekFile.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"

namespace tolvane::test {

struct WeekSpec {
    std::string file;
    int weekNo = 0;
    std::string date = "09-05-2024";
};

// A league folder `name` under `programDir` with two teams of two and the given week files.
// Returns the folder.
inline fs::path makeLeague(const fs::path& programDir, const std::string& name,
                           std::initializer_list<WeekSpec> weeks, bool treasurerOnly = false) {
    fs::path folder = programDir / name;
    fs::create_directories(folder);
    LeagueBuilder builder(folder);
    League league = builder.teams(2, 2).sub({"Sam", "Sub", 2, 140}).build();
    // A configured league has the date its season started (the configuration's OK insists on
    // one) and a lane schedule (here only its lane-heading record).
    league.constants.setStartDate("09-05-2024");
    if (treasurerOnly) league.constants.setTreasurerOnly(1);
    test::mustWrite(WriteConstants(folder, league.constants));
    LaneRec heading;
    heading.setSlot(1, LaneRec::HeadingMarker);
    test::mustWrite(writeFileAtomic(folder / "Lanes.Tvk", RecordFile<LaneRec>::toBytes({heading})));
    for (const WeekSpec& w : weeks) {
        league.WeekNo = w.weekNo;
        league.DateBowled = w.date;
        test::mustWrite(writeFileAtomic(folder / w.file, writeWeekFile(league, "7.1.01")));
    }
    return folder;
}

// The windows of the league flows, answering from queues and recording what was opened.
class FakeWindows : public ShellWindows {
public:
    std::deque<std::optional<std::string>> leagueChoices;
    std::deque<std::optional<std::string>> loadChoices;
    std::deque<std::optional<NewLeagueOption>> optionChoices;
    std::deque<DeleteFilesResult> deleteResults;
    std::optional<std::optional<CreateLeagueResult>> createResult; // set: Create League exists
    std::function<void()> onDeleteFiles;
    bool configured = false; // the configuration's final OK
    std::function<void()> onConfigure;
    std::optional<AverageEntryMode> averageMode;
    std::function<TeamEntryEnd(NewLeagueStartup&)> onEnterTeams;
    std::optional<LeagueType> typeChoice;
    int schedulesBuilt = 0;

    std::vector<std::string> opened; // "chooseLeagueFolder", "loadData", ...
    std::vector<std::string> offeredFolders;
    int progressSteps = 0;

    std::optional<std::string>
    chooseLeagueFolder(const std::vector<std::string>& folders) override {
        opened.push_back("chooseLeagueFolder");
        offeredFolders = folders;
        return next(leagueChoices);
    }
    std::optional<std::string> loadData() override {
        opened.push_back("loadData");
        return next(loadChoices);
    }
    std::optional<NewLeagueOption> newLeagueOptions() override {
        opened.push_back("newLeagueOptions");
        return next(optionChoices);
    }
    bool optionAvailable(NewLeagueOption) const override { return true; }
    bool configureNewLeague() override {
        opened.push_back("configureNewLeague");
        if (onConfigure) onConfigure();
        return configured;
    }
    void restoreBackup() override { opened.push_back("restoreBackup"); }
    void startConverter() override { opened.push_back("startConverter"); }
    bool createLeagueAvailable() const override { return createResult.has_value(); }
    std::optional<CreateLeagueResult> createLeague() override {
        opened.push_back("createLeague");
        return createResult ? *createResult : std::nullopt;
    }
    DeleteFilesResult deleteFiles() override {
        opened.push_back("deleteFiles");
        if (onDeleteFiles) onDeleteFiles();
        if (deleteResults.empty()) return DeleteFilesResult::NotAvailable;
        DeleteFilesResult r = deleteResults.front();
        deleteResults.pop_front();
        return r;
    }
    std::optional<AverageEntryMode> averageInformation() override {
        opened.push_back("averageInformation");
        return averageMode;
    }
    TeamEntryEnd enterTeams(NewLeagueStartup& startup) override {
        opened.push_back("enterTeams");
        return onEnterTeams ? onEnterTeams(startup) : TeamEntryEnd::Abandoned;
    }
    void buildNewLeagueSchedule() override { ++schedulesBuilt; }
    std::optional<LeagueType> leagueType() override {
        opened.push_back("leagueType");
        return typeChoice;
    }
    void stepProgressStrip() override { ++progressSteps; }

private:
    template <class T> static std::optional<T> next(std::deque<std::optional<T>>& queue) {
        if (queue.empty()) return std::nullopt;
        std::optional<T> v = std::move(queue.front());
        queue.pop_front();
        return v;
    }
};

} // namespace tolvane::test
