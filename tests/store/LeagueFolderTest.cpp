/*
 * Checks the helpers that find, read and write files in a league folder. One group covers
 * week-file listing, lookup without regard to case, duplicate week numbers, atomic replacement and
 * whole-file reads. Another covers block-wise record reading and undoing record writes. Folder and
 * file names and the MM-DD-YYYY date arithmetic and checks complete the set. Each test that
 * touches the disk works in its own TempFolder.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "store/BowlrRec.h"
#include "store/Dates.h"
#include "store/LeagueFolder.h"
#include "store/RecordFile.h"
#include "support/LeagueBuilder.h"

using namespace tolvane;

namespace {
// The stream is a temporary, so the file is written and closed by the end of the statement, and
// any old contents are replaced.
void touch(const fs::path& p, const std::string& text = "x") {
    std::ofstream(p) << text;
}
} // namespace

// Only regular files ending in .Tvl in any case are weeks, listed in name order. The part before
// the extension is not checked, so "99xxxxx.Tvl" counts, while the .$$$ file and the folder named
// like a week do not.
TEST(LeagueFolder, WeekFilesInNameOrderWithTheLatestLast) {
    test::TempFolder folder;
    for (const char* name : {"01Dec05.Tvl", "99xxxxx.Tvl", "00Start.Tvl", "02dec12.TVL",
                             "Constant.Tvk", "00Start.$$$", "notes.txt"})
        touch(folder.path() / name);
    fs::create_directory(folder.path() / "03Dec19.Tvl"); // a folder is not a week
    EXPECT_EQ(
        listWeekFiles(folder.path()),
        (std::vector<std::string>{"00Start.Tvl", "01Dec05.Tvl", "02dec12.TVL", "99xxxxx.Tvl"}));
}

TEST(LeagueFolder, NamesAreFoundWithoutRegardToCase) {
    test::TempFolder folder;
    touch(folder.path() / "00Start.Tvl");
    // A name found in the folder comes back in the spelling stored on disk.
    EXPECT_EQ(findInFolder(folder.path(), "00START.TVL"), folder.path() / "00Start.Tvl");
    EXPECT_TRUE(existsInFolder(folder.path(), "00start.tvl"));
    // A name that is absent comes back joined to the folder as given, which is why existsInFolder
    // is needed to tell the two apart.
    EXPECT_EQ(findInFolder(folder.path(), "Lanes.Tvk"), folder.path() / "Lanes.Tvk");
    EXPECT_FALSE(existsInFolder(folder.path(), "Lanes.Tvk"));
}

TEST(LeagueFolder, DuplicateWeekNumbers) {
    // Weeks are matched on the two-digit number that leads the name: 02Dec12 and 02Dec13 make one
    // pair, given in list order.
    auto dups = findDuplicateWeeks(
        {"00Start.Tvl", "01Dec05.Tvl", "02Dec12.Tvl", "02Dec13.Tvl", "03Dec19.Tvl"});
    ASSERT_EQ(dups.size(), 1u);
    EXPECT_EQ(dups[0].first, "02Dec12.Tvl");
    EXPECT_EQ(dups[0].second, "02Dec13.Tvl");
    // The season start is never compared; a lone week and an empty folder have none.
    EXPECT_TRUE(findDuplicateWeeks({"00Start.Tvl", "00Config.Tvl", "01Dec05.Tvl"}).empty());
    EXPECT_TRUE(findDuplicateWeeks({"00Start.Tvl"}).empty());
    EXPECT_TRUE(findDuplicateWeeks({}).empty());
}

TEST(LeagueFolder, AtomicWriteReplacesWholeOrNotAtAll) {
    test::TempFolder folder;
    fs::path target = folder.path() / "01Dec05.Tvl";
    touch(target, "old");
    EXPECT_EQ(writeFileAtomic(target, "new contents"), "");
    EXPECT_EQ(readWholeFile(target), "new contents");
    // Writing over a folder fails, says why, and leaves no temporary file behind.
    fs::create_directory(folder.path() / "busy");
    // A target that is a folder, or one whose parent folder is missing, makes the write fail with
    // a message.
    EXPECT_NE(writeFileAtomic(folder.path() / "busy", "x"), "");
    EXPECT_NE(writeFileAtomic(folder.path() / "missing" / "file", "x"), "");
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(folder.path()))
        ++entries;
    // Two entries, the replaced file and the folder, prove no temporary file outlived the failed
    // writes.
    EXPECT_EQ(entries, 2);
}

TEST(LeagueFolder, WholeFilesAreReadWhateverTheirSize) {
    test::TempFolder folder;
    // The sizes straddle 4096 and reach 400000, covering reads that end exactly on, just before
    // and just after a 4096-byte boundary.
    for (std::size_t size : {0u, 1u, 4095u, 4096u, 4097u, 400000u}) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>('a' + i % 26);
        touch(folder.path() / "f", bytes);
        EXPECT_EQ(readWholeFile(folder.path() / "f"), bytes) << size;
    }
    // A file that says it is empty but is not is read to its end.
    auto status = readWholeFile("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_NE(status->find("Name:"), std::string::npos);
    EXPECT_FALSE(readWholeFile(folder.path() / "missing"));
    // Reading a folder gives an empty optional, the same as a missing file.
    EXPECT_FALSE(readWholeFile(folder.path()));
}

// Records are read a block at a time: the records on either side of a block's end, and a torn
// last record, are where a reader goes wrong.
TEST(RecordFile, EveryWholeRecordInOrderAcrossBlocks) {
    test::TempFolder folder;
    std::string bytes;
    for (int r = 1; r <= 300; ++r) {
        BowlrRec rec;
        rec.setRecNo(static_cast<std::int16_t>(r));
        rec.setLastName("Person " + std::to_string(r));
        bytes.append(reinterpret_cast<const char*>(rec.bytes().data()), BowlrRec::Size);
    }
    bytes.append(100, 'x'); // torn
    touch(folder.path() / "BowlrRec.Tvk", bytes);
    RecordFile<BowlrRec> file(folder.path() / "BowlrRec.Tvk");
    auto all = file.readAll();
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), 300u);
    // Records 128/129 and 256/257 sit on either side of multiples of 128, and the 100 trailing
    // bytes are dropped because they make no whole record.
    for (int r : {1, 128, 129, 256, 257, 300}) {
        EXPECT_EQ((*all)[static_cast<std::size_t>(r - 1)].RecNo(), r);
        EXPECT_EQ((*all)[static_cast<std::size_t>(r - 1)].LastName(),
                  "Person " + std::to_string(r));
    }
    int visited = 0;
    EXPECT_TRUE(
        file.forEach([&](int recNo, const BowlrRec& rec) { visited += recNo == rec.RecNo(); }));
    EXPECT_EQ(visited, 300);
    EXPECT_FALSE(RecordFile<BowlrRec>(folder.path() / "missing").readAll());
    EXPECT_FALSE(RecordFile<BowlrRec>(folder.path()).readAll());
    touch(folder.path() / "empty", "");
    // An empty file reads as zero records, while missing paths and folders give an empty optional.
    EXPECT_EQ(RecordFile<BowlrRec>(folder.path() / "empty").readAll()->size(), 0u);
}

// Records written and then taken back: records inside the file get their old bytes, a file the
// writes made longer gets its old length, and a file the writes created goes again.
TEST(RecordFile, UndoPutsBackWhatTheWritesChanged) {
    test::TempFolder folder;
    const fs::path kept = folder.path() / "kept", created = folder.path() / "created";
    touch(kept, "aaaabbbb");
    RawRecordFile file(kept, 4), fresh(created, 4);
    RecordUndo undo;
    // Record 4 lies past the 8-byte end, so the file grows to 16 bytes with record 3 zero-filled.
    // Record 2 is remembered twice, the second time already holding "zzzz", yet undo must still
    // bring back "bbbb".
    for (int recNo : {2, 4, 2}) {
        undo.remember(kept, 4, recNo);
        ASSERT_EQ(file.write(recNo, "zzzz"), "");
    }
    undo.remember(created, 4, 1);
    ASSERT_EQ(fresh.write(1, "cccc"), "");
    ASSERT_EQ(readWholeFile(kept), std::string("aaaazzzz\0\0\0\0zzzz", 16));
    // An empty result means every change was put back: the file is cut back to its 8 bytes and the
    // created file is removed.
    EXPECT_TRUE(undo.undo().empty());
    EXPECT_EQ(readWholeFile(kept), "aaaabbbb");
    EXPECT_FALSE(fs::exists(created));
}

TEST(LeagueFolder, FolderNameOnly) {
    struct Case {
        const char *path, *name;
    };
    // Either separator is accepted and a trailing one is dropped before the last name is taken.
    for (Case c : {Case{"C:\\Program files\\Tolvane\\Monday Mixed", "Monday Mixed"},
                   {"Monday Mixed\\", "Monday Mixed"},
                   {"/home/ruth/Tolvane/Thursday/", "Thursday"},
                   {"Thursday", "Thursday"},
                   {"", ""}})
        EXPECT_EQ(FolderNameOnly(c.path), c.name) << c.path;
    EXPECT_TRUE(isPlainFileName("01Dec05.Tvl"));
    // A plain name has no separator of either kind and is not empty, "." or "..".
    for (const char* bad : {"", ".", "..", "../x.Tvl", "a/b", "a\\b"})
        EXPECT_FALSE(isPlainFileName(bad)) << bad;
}

TEST(Dates, DayNumbers) {
    // 2452641 is the Julian day number of January 1, 2003.
    EXPECT_EQ(DateToDayNumber("01-01-2003"), 2452641);
    EXPECT_EQ(DayNumberToDate(2452641), "01-01-2003");
    struct Case {
        const char* date;
        int days;
        const char* later;
    };
    // The steps cross a leap day, a year's end and month ends of different lengths.
    for (Case c : {Case{"02-28-2004", 1, "02-29-2004"},
                   {"02-28-2004", 2, "03-01-2004"},
                   {"12-31-2003", 1, "01-01-2004"},
                   {"12-28-2023", 7, "01-04-2024"},
                   {"02-26-2023", 7, "03-05-2023"},
                   {"05-20-2024", 35, "06-24-2024"}})
        EXPECT_EQ(DayNumberToDate(DateToDayNumber(c.date) + c.days), c.later) << c.date;
    // Every day of a few years round-trips and the numbers are consecutive.
    int start = DateToDayNumber("01-01-1999");
    // About four years, taking in the leap year 2000, must convert both ways without loss, so the
    // numbers are consecutive.
    for (int j = start; j < start + 3 * 366 + 400; ++j)
        EXPECT_EQ(DateToDayNumber(DayNumberToDate(j)), j);
}

TEST(Dates, CalendarDatesInTheLeaguesForm) {
    struct Case {
        const char* date;
        bool euro, valid;
    };
    // Dates must be two-digit month and day and a four-digit year joined by hyphens, with day
    // first when euro is set. The leap rule allows 02-29 in 2024 but not in 2025.
    for (Case c : {Case{"09-11-2025", false, true},
                   {"02-29-2024", false, true},
                   {"02-29-2025", false, false},
                   {"13-01-2025", false, false},
                   {"11-09-2025", true, true},
                   {"31-12-2025", true, true},
                   {"12-31-2025", true, false},
                   {"00-00-0000", false, false},
                   {"9-11-2025", false, false},
                   {"09/11/2025", false, false},
                   {"09-11-25", false, false},
                   {"", false, false}})
        EXPECT_EQ(isCalendarDate(c.date, c.euro), c.valid) << c.date << " " << c.euro;
}

TEST(Dates, MonthAbbrev) {
    struct Case {
        const char *date, *month;
    };
    // Any month outside 01 to 12, or a date not in the two-digit form, gives "?MonthName?".
    for (Case c : {Case{"01-05-2024", "Jan"},
                   {"12-17-2006", "Dec"},
                   {"06-24-2024", "Jun"},
                   {"13-01-2024", "?MonthName?"},
                   {"00-01-2024", "?MonthName?"},
                   {"1-5-2024", "?MonthName?"},
                   {"", "?MonthName?"}})
        EXPECT_EQ(MonthAbbrev(c.date), c.month) << c.date;
}
