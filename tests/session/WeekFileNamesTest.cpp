#include <gtest/gtest.h>

#include "session/WeekFileNames.h"
#include "shell/LeagueFolders.h"
#include "store/LaneRec.h"
#include "store/RecordFile.h"
#include "support/MustWrite.h"

using namespace tolvane;

namespace {

void writeLanes(const fs::path& folder,
                std::initializer_list<std::pair<const char*, const char*>> weeks) {
    std::vector<LaneRec> recs;
    for (auto [week, date] : weeks) {
        LaneRec r;
        r.setLaneWeek(week);
        r.setLaneDate(date);
        recs.push_back(r);
    }
    test::mustWrite(writeFileAtomic(folder / "Lanes.Tvk", RecordFile<LaneRec>::toBytes(recs)));
}

} // namespace

TEST(WeekFileNames, SaveDataProposals) {
    test::TempFolder folder;
    writeLanes(folder.path(), {{" 1", "12-10-2006"}, {" 2", "12-17-2006"}});
    League league;
    league.folder = folder.path();
    constexpr SaveDataPurpose Posting = SaveDataPurpose::Posting, SaveAs = SaveDataPurpose::SaveAs;
    struct Case {
        const char* leagueFile;
        int weekNo;
        const char* dateBowled;
        bool reInput;
        SaveDataPurpose purpose;
        const char* week;
        const char* name;
        bool temporary;
    };
    const Case cases[] = {
        {"00Start.Tvl", 0, "09-05-2006", false, Posting, "00", "Start", false},
        // The month from the week's lane record, the day from the date bowled.
        {"01Dec10.Tvl", 2, "12-17-2006", false, Posting, "02", "Dec17", false},
        // No lane record for the week: the date bowled gives the month.
        {"02Dec17.Tvl", 3, "01-07-2007", false, Posting, "03", "Jan07", false},
        {"99XXXXX.TVL", 5, "01-07-2007", false, Posting, "99", "xxxxx", true},
        {"99xxxxx.Tvl", 5, "01-07-2007", false, SaveAs, "99", "xxxxx", true},
        {"06Jun24.Tvl", 6, "06-24-2024", false, SaveAs, "06", "Jun24", false},
        {"05Nov03.Tvl", 9, "11-10-2006", true, Posting, "05", "Nov03", false},
        // No month to be had ("?MonthName?"): a day-first date, or none. The name box stays
        // empty rather than holding "?Mont".
        {"02Dec17.Tvl", 3, "17-12-2006", false, Posting, "03", "", false},
        {"02Dec17.Tvl", 3, "", false, Posting, "03", "", false},
        // Names the boxes would not take as typed.
        {"03De_17.Tvl", 3, "12-24-2006", false, SaveAs, "03", "", false},
        {"3Dec17.Tvl", 3, "12-24-2006", false, SaveAs, "", "", false},
        {"", 3, "12-24-2006", false, SaveAs, "", "", false},
        {"07Oct3.Tvl", 9, "11-10-2006", true, Posting, "07", "", false},
        {"100Week.Tvl", 100, "12-10-2006", false, Posting, "", "Dec10", false},
    };
    for (const Case& c : cases) {
        Session session;
        session.LeagueFile = c.leagueFile;
        session.ReportTitle = "Standing Sheet";
        league.WeekNo = c.weekNo;
        league.DateBowled = c.dateBowled;
        SaveDataProposal p = proposeSaveData(league, session, c.purpose, c.reInput);
        EXPECT_EQ(p.week, c.week) << c.leagueFile << " " << c.dateBowled;
        EXPECT_EQ(p.name, c.name) << c.leagueFile << " " << c.dateBowled;
        EXPECT_EQ(p.temporary, c.temporary) << c.leagueFile;
        EXPECT_EQ(session.ReportTitle, "Standing Sheet") << c.leagueFile; // not read, not cleared
    }
}

TEST(WeekFileNames, OkNamesAndCancel) {
    EXPECT_EQ(saveDataFileName("", "Dec17"), std::nullopt);
    EXPECT_EQ(saveDataFileName("7", "Dec17"), "07Dec17.Tvl");
    EXPECT_EQ(saveDataFileName("12", "Dec17"), "12Dec17.Tvl");
    EXPECT_EQ(saveDataFileName("0", "Start"), "00Start.Tvl");
    // A name or week the boxes would not take is refused, never saved under.
    for (const char* name : {"?Mont", "Dec1", "Dec177", "De 17", "De.17", "Dec1\xe9", ""})
        EXPECT_EQ(saveDataFileName("03", name), std::nullopt) << name;
    for (const char* week : {"a", "-1", "123", " 3"})
        EXPECT_EQ(saveDataFileName(week, "Dec17"), std::nullopt) << week;

    // At the end of a posting a complete name becomes LeagueFile once a week was bowled.
    League league;
    Session session;
    session.LeagueFile = "01Dec10.Tvl";
    league.WeekNo = 0;
    cancelSaveData(league, session, SaveDataPurpose::Posting, "02", "Dec17");
    EXPECT_EQ(session.LeagueFile, "01Dec10.Tvl");
    league.WeekNo = 2;
    cancelSaveData(league, session, SaveDataPurpose::Posting, "2", "Dec17"); // ten characters
    EXPECT_EQ(session.LeagueFile, "01Dec10.Tvl");
    cancelSaveData(league, session, SaveDataPurpose::Posting, "02", "?Mont");
    EXPECT_EQ(session.LeagueFile, "01Dec10.Tvl");
    // Save As cancelled changes nothing, whatever the boxes hold.
    cancelSaveData(league, session, SaveDataPurpose::SaveAs, "02", "Copy1");
    EXPECT_EQ(session.LeagueFile, "01Dec10.Tvl");
    cancelSaveData(league, session, SaveDataPurpose::Posting, "02", "Dec17");
    EXPECT_EQ(session.LeagueFile, "02Dec17.Tvl");

    for (char c : std::string("09"))
        EXPECT_TRUE(weekBoxAccepts(c));
    for (char c : std::string("aZ09"))
        EXPECT_TRUE(nameBoxAccepts(c));
    for (char c : std::string(" .-_/\\*?"))
        EXPECT_FALSE(nameBoxAccepts(c)) << c;
    EXPECT_FALSE(weekBoxAccepts('a'));
}

TEST(WeekFileNames, OnlySaveAsOntoAnotherExistingWeekAsks) {
    test::TempFolder folder;
    for (const char* name : {"00Start.Tvl", "01Dec10.Tvl", "02Dec17.Tvl"})
        test::mustWrite(writeFileAtomic(folder.path() / name, "TV\r\n"));
    Session session;
    session.LeagueFile = "02Dec17.Tvl";
    struct Case {
        SaveDataPurpose purpose;
        const char* file;
        bool asks;
    };
    const Case cases[] = {
        {SaveDataPurpose::SaveAs, "01Dec10.Tvl", true},
        {SaveDataPurpose::SaveAs, "01DEC10.Tvl", true},  // found whatever its capitals
        {SaveDataPurpose::SaveAs, "02Dec17.Tvl", false}, // the open week under its own name
        {SaveDataPurpose::SaveAs, "02DEC17.Tvl", false},
        {SaveDataPurpose::SaveAs, "03Dec24.Tvl", false}, // a new file
        // A posted or re-entered week is named by the program and saved without a question.
        {SaveDataPurpose::Posting, "01Dec10.Tvl", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(saveReplacesAnotherWeek(folder.path(), session, c.purpose, c.file), c.asks)
            << c.file;
    EXPECT_EQ(replaceWeekQuestion("01Dec10.Tvl"),
              "The week file 01Dec10.Tvl already exists.\nDo you want to replace it?");
}
