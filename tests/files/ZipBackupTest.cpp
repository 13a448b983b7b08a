/*
 * Exercises backup to zip archives of a league folder and restore from them, building test
 * archives directly with libzip so that malformed or hostile members can be fed in. Each test
 * works in its own temporary folder: leagueWith fills a League subfolder, and makeArchive writes
 * arbitrary member names and bytes. The checks cover what gets copied, with the print settings
 * file travelling along without being listed. They also check that a refusal or abort writes
 * nothing to the league folder and leaves an older archive in place, and that member sizes are
 * bounded while unpacking.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include "files/ZipBackup.h"
#include "store/LeagueRecords.h"
#include "support/LeagueBuilder.h"

using namespace tolvane;

namespace {

// An archive with the given members (name, bytes) written by libzip itself.
void makeArchive(const fs::path& path,
                 const std::vector<std::pair<std::string, std::string>>& members) {
    int code = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, bytes] : members) {
        // With freep 0 libzip does not take the bytes, which stay alive in members until zip_close
        // writes the archive; ZIP_FL_ENC_RAW stores each name byte for byte, so names such as
        // "..\\01Sep05.Tvl" arrive unaltered.
        zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
        ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_RAW), 0) << name;
    }
    ASSERT_EQ(zip_close(z), 0);
}

fs::path leagueWith(const fs::path& root, const std::vector<std::string>& files) {
    // Each file holds "bytes of " plus its own name, so a restored file shows which member it came
    // from.
    fs::path league = root / "League";
    fs::create_directories(league);
    for (const std::string& f : files)
        EXPECT_EQ(writeFileAtomic(league / f, "bytes of " + f), "");
    return league;
}

} // namespace

TEST(ZipBackup, ABackupArchiveRestoresIntoAnotherLeague) {
    test::TempFolder root;
    fs::path league = leagueWith(root.path(), {"00Start.Tvl", "01Sep05.Tvl", "Constant.Tvk",
                                               PrintSettingsFileName, "Screen.Rtf"});
    fs::path zip = root.path() / "League.zip";
    // Three listed files plus PrintSettingsFileName make four; Screen.Rtf is present but not
    // listed, so it is not packed.
    CopyResult written =
        backupToZip(league, zip, {"00Start.Tvl", "01Sep05.Tvl", "Constant.Tvk"}, {});
    EXPECT_EQ(written.copied, 4); // with the settings file
    EXPECT_EQ(copySummary(written), " 4 Files Copied");

    ZipListing listing = listZipBackup(zip);
    EXPECT_EQ(listing.error, "");
    EXPECT_EQ(listing.members,
              (std::vector<std::string>{"00Start.Tvl", "01Sep05.Tvl", "Constant.Tvk"}));
    EXPECT_TRUE(listing.settings);

    fs::path other = root.path() / "Other";
    fs::create_directories(other);
    // A CONSTANT.TVK already present in another case must end up holding the archive's bytes under
    // its existing name.
    ASSERT_EQ(writeFileAtomic(other / "CONSTANT.TVK", "old"), "");
    CopyResult restored = restoreFromZip(other, zip, {"01Sep05.Tvl", "Constant.Tvk"}, {});
    // Two chosen members plus the settings file make three; 00Start.Tvl is in the archive but was
    // not chosen.
    EXPECT_EQ(restored.copied, 3);
    EXPECT_EQ(readWholeFile(other / "01Sep05.Tvl"), "bytes of 01Sep05.Tvl");
    EXPECT_EQ(readWholeFile(other / "CONSTANT.TVK"), "bytes of Constant.Tvk");
    EXPECT_EQ(readWholeFile(other / PrintSettingsFileName), "bytes of RtPrintIni.Ini");
    EXPECT_FALSE(fs::exists(other / "00Start.Tvl"));
}

TEST(ZipBackup, AnArchiveWithAMemberOutsideTheFolderIsRefusedWhole) {
    // Each name is a parent step, absolute path, subfolder, backslash path or drive prefix; one
    // such member beside a good one empties the listing and makes the restore refuse everything.
    for (const char* bad : {"../x", "../01Sep05.Tvl", "/tmp/01Sep05.Tvl", "sub/01Sep05.Tvl",
                            "..\\01Sep05.Tvl", "C:01Sep05.Tvl", ".."}) {
        SCOPED_TRACE(bad);
        test::TempFolder root;
        fs::path zip = root.path() / "Bad.zip";
        makeArchive(zip, {{"01Sep05.Tvl", "week"}, {bad, "escaped"}});
        ZipListing listing = listZipBackup(zip);
        EXPECT_TRUE(listing.members.empty());
        EXPECT_NE(listing.error.find("Bad.zip"), std::string::npos);

        fs::path league = root.path() / "League";
        fs::create_directories(league);
        CopyResult r = restoreFromZip(league, zip, {"01Sep05.Tvl"}, {});
        EXPECT_EQ(r.copied, 0);
        EXPECT_NE(r.refused, "");
        EXPECT_TRUE(fs::is_empty(league));
        // Neither the escaped name nor the good member may land beside the league folder.
        EXPECT_FALSE(fs::exists(root.path() / "x"));
        EXPECT_FALSE(fs::exists(root.path() / "01Sep05.Tvl"));
    }
}

TEST(ZipBackup, NoArchiveIsLeftWhenTheBackupIsAborted) {
    test::TempFolder root;
    fs::path league = leagueWith(root.path(), {"00Start.Tvl"});
    fs::path zip = root.path() / "League.zip";
    ASSERT_EQ(writeFileAtomic(zip, "the older backup"), "");
    int asked = 0;
    // Gone.Tvl does not exist, so the callback is asked once; choosing Abort must leave the older
    // archive byte for byte, even though 00Start.Tvl comes first in the list.
    CopyResult r = backupToZip(league, zip, {"00Start.Tvl", "Gone.Tvl"},
                               [&](const std::string& file, const std::string&) {
                                   EXPECT_EQ(file, "Gone.Tvl");
                                   ++asked;
                                   return CopyErrorChoice::Abort;
                               });
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(r.aborted);
    EXPECT_EQ(r.copied, 0);
    EXPECT_EQ(readWholeFile(zip), "the older backup");
}

TEST(ZipBackup, AnArchiveInTheLeagueFolderIsRefused) {
    test::TempFolder root;
    fs::path league = leagueWith(root.path(), {"00Start.Tvl"});
    // An archive placed inside the folder it backs up is refused before it is created.
    EXPECT_EQ(backupToZip(league, league / "League.zip", {"00Start.Tvl"}, {}).refused,
              SameFolderRefusal);
    EXPECT_FALSE(fs::exists(league / "League.zip"));
}

TEST(ZipBackup, AFileThatIsNoArchiveIsReportedByName) {
    test::TempFolder root;
    ASSERT_EQ(writeFileAtomic(root.path() / "Notes.zip", "plain text"), "");
    ZipListing listing = listZipBackup(root.path() / "Notes.zip");
    // rfind at position 0 checks that the message starts with the archive's name and the fixed
    // prefix; the reason after it is not pinned.
    EXPECT_EQ(listing.error.rfind("Notes.zip could not be opened: ", 0), 0u) << listing.error;
}

// Two names that differ only in case would be one file of the league folder: which one won would
// depend on the order of the archive.
TEST(ZipBackup, MembersWhoseNamesDifferOnlyInCaseRefuseTheArchive) {
    test::TempFolder root;
    fs::path zip = root.path() / "Twice.zip";
    makeArchive(zip, {{"01Sep05.Tvl", "one week"}, {"01SEP05.TVL", "another week"}});
    ZipListing listing = listZipBackup(zip);
    EXPECT_TRUE(listing.members.empty());
    EXPECT_EQ(listing.error, "Twice.zip holds the members \"01Sep05.Tvl\" and \"01SEP05.TVL\", "
                             "which would land on the same file of the league folder. Nothing "
                             "was restored.");
    fs::path league = root.path() / "League";
    fs::create_directories(league);
    CopyResult r = restoreFromZip(league, zip, {"01Sep05.Tvl"}, {});
    // The restore refuses with the very text the listing gave.
    EXPECT_EQ(r.refused, listing.error);
    EXPECT_TRUE(fs::is_empty(league));
}

// What a restore unpacks is bounded before anything is written: no member may be larger than a
// league file can be, and all of them together must fit in the free space.
TEST(ZipBackup, ARestoreThatWouldUnpackTooMuchWritesNothing) {
    test::TempFolder root;
    fs::path zip = root.path() / "Big.zip";
    // Zeros pack small: the archive is tiny, the member one byte larger than any league file.
    makeArchive(zip, {{"00Start.Tvl", std::string(10, 'w')},
                      {"BowlrRec.Tvk", std::string(LargestLeagueFile + 1, '\0')}});
    // The bound must come from the member's size, not from the archive's small size on disk.
    ASSERT_LT(fs::file_size(zip), 100'000u);
    ASSERT_EQ(listZipBackup(zip).error, "");
    fs::path league = root.path() / "League";
    fs::create_directories(league);
    CopyResult r = restoreFromZip(league, zip, {"00Start.Tvl", "BowlrRec.Tvk"}, {});
    EXPECT_EQ(r.copied, 0);
    // The reported size is the member's, LargestLeagueFile + 1.
    EXPECT_EQ(r.refused, "Big.zip holds BowlrRec.Tvk of 12582529 bytes, more than any league "
                         "file can be. Nothing was restored.");
    EXPECT_TRUE(fs::is_empty(league));

    struct Case {
        std::uint64_t freeSpace;
        int copied;
    };
    fs::path small = root.path() / "Small.zip";
    makeArchive(small, {{"00Start.Tvl", std::string(10, 'w')},
                        {"01Sep05.Tvl", std::string(10, 'w')},
                        {PrintSettingsFileName, std::string(5, 's')}});
    // The three members hold 10 + 10 + 5 = 25 bytes, so 24 free bytes refuse the restore and 25
    // let both chosen weeks and the settings file through.
    for (Case c : {Case{24, 0}, Case{25, 3}}) {
        SCOPED_TRACE(c.freeSpace);
        // A fresh league folder per case means the emptiness check sees only this case's writes.
        fs::remove_all(league);
        fs::create_directories(league);
        UnpackLimits limits;
        limits.freeSpace = c.freeSpace;
        r = restoreFromZip(league, small, {"00Start.Tvl", "01Sep05.Tvl"}, {}, limits);
        EXPECT_EQ(r.copied, c.copied);
        if (c.copied == 0) {
            EXPECT_EQ(r.refused, "Restoring from Small.zip needs 25 bytes, but only 24 bytes are "
                                 "free where the league folder is. Nothing was restored.");
            EXPECT_TRUE(fs::is_empty(league));
        }
    }
}

// The sizes an archive states can lie: a member that unpacks to more than its stated size is
// read no further and not written, whatever its stated size let through.
TEST(ZipBackup, AMemberLargerThanItsStatedSizeIsNotWritten) {
    test::TempFolder root;
    fs::path zip = root.path() / "Lies.zip";
    makeArchive(zip, {{"01Sep05.Tvl", std::string(1'000'000, '\0')}});
    // The uncompressed size of the local header (offset 22) and of the central directory entry
    // (offset 24) made to say 10 bytes.
    std::string bytes = readWholeFile(zip).value();
    auto sayTen = [&](std::size_t at) { bytes.replace(at, 4, std::string("\x0a\0\0\0", 4)); };
    sayTen(22);
    sayTen(bytes.find("PK\x01\x02") + 24);
    ASSERT_EQ(writeFileAtomic(zip, bytes), "");

    fs::path league = root.path() / "League";
    fs::create_directories(league);
    // The member states 10 bytes but unpacks to a million, so the callback must be offered exactly
    // this file and reason, and Abort ends the restore with nothing written.
    std::vector<std::string> asked;
    CopyResult r = restoreFromZip(league, zip, {"01Sep05.Tvl"},
                                  [&](const std::string& file, const std::string& reason) {
                                      asked.push_back(file + ": " + reason);
                                      return CopyErrorChoice::Abort;
                                  });
    EXPECT_EQ(asked,
              (std::vector<std::string>{
                  "01Sep05.Tvl: The member unpacks to more than the archive says it holds"}));
    EXPECT_TRUE(r.aborted);
    EXPECT_TRUE(fs::is_empty(league));
}
